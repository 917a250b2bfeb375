/*
 * Builds the LLDP data in the store and keeps the parts that depend on other tables in step.
 * install registers one consistency check on the configuration scalars, then writes the
 * configuration and per-port rows, the local system data and a set of remote neighbours, and
 * finally runs follow. follow rebuilds the local link aggregation rows from the trunk table and
 * the VLAN name rows from the static VLAN table, emptying each target table first.
 * learnRemoteSystems likewise replaces both remote tables.
 */
#include "sim/LldpRules.h"

#include "sim/DeviceBehaviour.h"
#include "sim/MibStore.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

const OidVector LldpConfiguration = {1, 0, 8802, 1, 1, 2, 1, 1};
const OidVector TxInterval = {1, 0, 8802, 1, 1, 2, 1, 1, 1, 0};
const OidVector TxDelay = {1, 0, 8802, 1, 1, 2, 1, 1, 4, 0};
constexpr std::int64_t IntervalPerDelay = 4;

const OidVector LocalSystemData = {1, 0, 8802, 1, 1, 2, 1, 3};
const OidVector PortConfigEntry = {1, 0, 8802, 1, 1, 2, 1, 1, 6, 1};
const OidVector RemoteEntry = {1, 0, 8802, 1, 1, 2, 1, 4, 1, 1};
const OidVector Dot3PortConfigEntry = {1, 0, 8802, 1, 1, 2, 1, 5, 4623, 1, 1, 1, 1};
const OidVector Dot3LocalLinkAggEntry = {1, 0, 8802, 1, 1, 2, 1, 5, 4623, 1, 2, 3, 1};
const OidVector Dot3RemoteLinkAggEntry = {1, 0, 8802, 1, 1, 2, 1, 5, 4623, 1, 3, 3, 1};
const OidVector VlanNameEntry = {1, 0, 8802, 1, 1, 2, 1, 5, 32962, 1, 1, 2, 1};

const OidVector IfOperStatus = {1, 3, 6, 1, 2, 1, 2, 2, 1, 8};
const OidVector VlanStaticEntry = {1, 3, 6, 1, 2, 1, 17, 7, 1, 4, 3, 1};
constexpr std::uint32_t StaticEgress = 2;
const OidVector TrunkEntry = {1, 3, 6, 1, 4, 1, 32473, 11, 113, 1, 2, 2, 4, 3, 1};
constexpr std::uint32_t TrunkMasterPort = 2;
constexpr std::uint32_t TrunkPortList = 3;

constexpr std::int32_t OperUp = 1;
constexpr std::int32_t TxTrue = 1;
constexpr std::int32_t TxFalse = 2;
// System capabilities: bridge and router supported, bridge enabled.
constexpr char BridgeRouter = 0x28;
constexpr char Bridge = 0x20;
// Link aggregation status bits.
constexpr unsigned char AggCapable = 0x80;
constexpr unsigned char AggEnabled = 0x40;
// The 802.3 TLVs a port sends at first: MAC/PHY, link aggregation, maximum frame size.
constexpr char Dot3TlvsDefault = char(0xB0);
constexpr std::int32_t TxAndRx = 3;

// Appends column and instance to the entry. cell(LldpConfiguration, 1, {0}) is TxInterval, and an
// empty instance gives the column's own OID, as used by column() and linkedPorts.
OidVector cell(const OidVector& entry, std::uint32_t column, const OidVector& instance)
{
    OidVector oid = entry;
    oid.push_back(column);
    oid.insert(oid.end(), instance.begin(), instance.end());
    return oid;
}

// Objects are read-only by default. The constraint is one profile-style token such as
// "range=2..10".
MibObject object(MibValue value, MibAccess access = MibAccess::ReadOnly, const char* constraint = nullptr)
{
    MibObject made{std::move(value), access, {}, {}};
    if (constraint) {
        std::string error;
        made.constraint.addToken(constraint, &error);
    }
    return made;
}

void eraseBelow(MibStore& store, const OidVector& prefix)
{
    // The OIDs are gathered before any erase, so the walk never continues from an entry already
    // removed.
    std::vector<OidVector> doomed;
    for (auto it = store.next(prefix, false); it != store.end() && MibOid::isPrefixOf(prefix, it->first); ++it)
        doomed.push_back(it->first);
    for (const OidVector& oid : doomed)
        store.erase(oid);
}

// The table (kept when the store has it) emptied of its rows.
void emptyTable(MibStore& store, const OidVector& entry, const char* index)
{
    // A table the store already has keeps its own index declaration; the spec here serves only a
    // missing one. A spec that fails to parse adds no table, but the rows are still erased.
    if (!store.table(entry)) {
        std::string error;
        if (auto parts = MibTable::parseIndexSpec(index, &error))
            store.addTable(std::make_unique<MibTable>(entry, *parts, std::nullopt));
    }
    eraseBelow(store, entry);
}

std::vector<std::uint32_t> linkedPorts(const MibStore& store)
{
    std::vector<std::uint32_t> ports;
    for (std::uint32_t port = 1; port <= DeviceBehaviour::PortCount; ++port) {
        const MibObject* oper = store.find(cell(IfOperStatus, port, {}));
        if (oper && oper->value.type() == MibType::Integer && oper->value.asInteger() == OperUp)
            ports.push_back(port);
    }
    return ports;
}

bool portInList(const std::string& list, std::uint32_t port)
{
    // The high bit comes first: port 1 is 0x80 of octet 0, and port 10 is 0x40 of octet 1. Ports
    // past the list's end read as absent.
    const std::size_t octet = (port - 1) / 8;
    return octet < list.size() && (static_cast<unsigned char>(list[octet]) & (0x80 >> ((port - 1) % 8)));
}

// Rows below the entry as their instance after the column.
std::map<OidVector, const MibObject*> column(const MibStore& store, const OidVector& entry, std::uint32_t number)
{
    std::map<OidVector, const MibObject*> cells;
    const OidVector prefix = cell(entry, number, {});
    for (auto it = store.next(prefix, false); it != store.end() && MibOid::isPrefixOf(prefix, it->first); ++it)
        cells.emplace(OidVector(it->first.begin() + long(prefix.size()), it->first.end()), &it->second);
    return cells;
}

SnmpErrorStatus delayWithinInterval(const DeviceRules::ProposedValues& values, const OidVector&)
{
    const auto interval = values.number(TxInterval);
    const auto delay = values.number(TxDelay);
    // With the defaults, interval 30 and delay 2, the check computes 4 × 2 = 8 and passes. A delay
    // of 8 gives 32 > 30 and fails the set. A missing or non-numeric value lets the set through.
    if (interval && delay && IntervalPerDelay * *delay > *interval)
        return SnmpErrorStatus::InconsistentValue;
    return SnmpErrorStatus::NoError;
}

void fillConfiguration(MibStore& store)
{
    struct Scalar {
        std::uint32_t number;
        std::int32_t value;
        const char* range;
    };
    // Each scalar is column N, instance 0, below the configuration group. Entries 1 and 4 are the
    // TxInterval and TxDelay that delayWithinInterval reads.
    for (const Scalar& s : {Scalar{1, 30, "range=5..32768"}, Scalar{2, 4, "range=2..10"}, Scalar{3, 2, "range=1..10"},
                            Scalar{4, 2, "range=1..8192"}, Scalar{5, 5, "range=5..3600"}})
        store.put(cell(LldpConfiguration, s.number, {0}),
                  object(MibValue::integer(s.value), MibAccess::ReadWrite, s.range));
    // The tables are emptied first, so any per-port rows from the profile are replaced by exactly
    // ports 1 to PortCount.
    emptyTable(store, PortConfigEntry, "int:1..4096");
    emptyTable(store, Dot3PortConfigEntry, "int:1..4096");
    for (std::uint32_t port = 1; port <= DeviceBehaviour::PortCount; ++port) {
        store.put(cell(PortConfigEntry, 2, {port}), object(MibValue::integer(TxAndRx), MibAccess::ReadWrite, "enum=1,2,3,4"));
        store.put(cell(PortConfigEntry, 3, {port}), object(MibValue::integer(TxFalse), MibAccess::ReadWrite, "enum=1,2"));
        store.put(cell(PortConfigEntry, 4, {port}), object(MibValue::octets(std::string(1, '\0')), MibAccess::ReadWrite, "size=1"));
        store.put(cell(Dot3PortConfigEntry, 1, {port}),
                  object(MibValue::octets(std::string(1, Dot3TlvsDefault)), MibAccess::ReadWrite, "size=1"));
    }
}

void fillLocalSystemData(MibStore& store)
{
    constexpr std::int32_t MacAddressSubtype = 4;
    store.put(cell(LocalSystemData, 1, {0}), object(MibValue::integer(MacAddressSubtype)));
    store.put(cell(LocalSystemData, 2, {0}), object(MibValue::octets(std::string("\x00\x1A\x2B\x00\x00\x01", 6))));
    store.put(cell(LocalSystemData, 3, {0}), object(MibValue::octets("VRX-9000-S")));
    store.put(cell(LocalSystemData, 4, {0}), object(MibValue::octets("VRX-9000-S 18-port managed Ethernet switch")));
    store.put(cell(LocalSystemData, 5, {0}), object(MibValue::octets(std::string(1, BridgeRouter))));
    store.put(cell(LocalSystemData, 6, {0}), object(MibValue::octets(std::string(1, Bridge))));
}

void deriveLinkAggregation(MibStore& store)
{
    std::map<std::uint32_t, std::int32_t> aggregatedBy; // port -> the trunk's master port
    const auto masters = column(store, TrunkEntry, TrunkMasterPort);
    for (const auto& [row, members] : column(store, TrunkEntry, TrunkPortList)) {
        const auto master = masters.find(row);
        // A row with no master cell gets id 0. Ids of 0 or below mark no port, so the members of
        // such a trunk stay unaggregated.
        const std::int32_t id = master != masters.end() ? master->second->value.asInteger() : 0;
        for (std::uint32_t port = 1; port <= DeviceBehaviour::PortCount; ++port)
            if (portInList(members->value.bytes(), port) && id > 0)
                aggregatedBy.emplace(port, id);
    }
    // Example: master port 5 with members 0x30 gives ports 3 and 4 capable plus enabled and id 5.
    // Every other port is only capable, with id 0.
    emptyTable(store, Dot3LocalLinkAggEntry, "int:1..4096");
    for (std::uint32_t port = 1; port <= DeviceBehaviour::PortCount; ++port) {
        const auto trunk = aggregatedBy.find(port);
        const bool aggregated = trunk != aggregatedBy.end();
        const char status = char(aggregated ? AggCapable | AggEnabled : AggCapable);
        store.put(cell(Dot3LocalLinkAggEntry, 1, {port}), object(MibValue::octets(std::string(1, status))));
        store.put(cell(Dot3LocalLinkAggEntry, 2, {port}), object(MibValue::integer(aggregated ? trunk->second : 0)));
    }
}

void deriveVlanNames(MibStore& store)
{
    std::map<OidVector, std::int32_t> transmit; // (port, VLAN) -> the row's choice
    // The choices are copied out as integers because emptyTable below erases the cells these
    // pointers refer to.
    for (const auto& [row, choice] : column(store, VlanNameEntry, 1))
        transmit.emplace(row, choice->value.asInteger());
    std::vector<OidVector> rows;
    // Only VLAN rows indexed by a single number count. Each port in the egress list gives a row
    // (port, VLAN), so VLAN 10 with egress 0xC0 gives (1, 10) and (2, 10).
    for (const auto& [vlan, egress] : column(store, VlanStaticEntry, StaticEgress))
        if (vlan.size() == 1)
            for (std::uint32_t port = 1; port <= DeviceBehaviour::PortCount; ++port)
                if (portInList(egress->value.bytes(), port))
                    rows.push_back({port, vlan[0]});
    emptyTable(store, VlanNameEntry, "int:1..4096,int:1..4094");
    for (const OidVector& row : rows) {
        const auto kept = transmit.find(row);
        // A row that existed before keeps its transmit choice, and a new one starts at TxTrue.
        // Rows whose port has left the egress list disappear.
        store.put(cell(VlanNameEntry, 1, row),
                  object(MibValue::integer(kept != transmit.end() ? kept->second : TxTrue), MibAccess::ReadWrite,
                         "enum=1,2"));
    }
}

} // namespace

void LldpRules::install(MibStore& store)
{
    store.rules().addConsistencyCheck(LldpConfiguration, delayWithinInterval);
    fillConfiguration(store);
    fillLocalSystemData(store);
    // learnRemoteSystems reads link status and follow reads the trunk and VLAN rows, so these must
    // already be in the store when install runs.
    learnRemoteSystems(store, DefaultRemoteSystems);
    follow(store);
}

void LldpRules::follow(MibStore& store)
{
    deriveLinkAggregation(store);
    deriveVlanNames(store);
}

void LldpRules::learnRemoteSystems(MibStore& store, int count)
{
    // Both remote tables are emptied first, so a later call with another count replaces every
    // neighbour. With no linked port they stay empty.
    emptyTable(store, RemoteEntry, "int,int:1..4096,int:1..2147483647");
    emptyTable(store, Dot3RemoteLinkAggEntry, "int,int:1..4096,int:1..2147483647");
    const std::vector<std::uint32_t> ports = linkedPorts(store);
    if (ports.empty())
        return;
    constexpr std::uint32_t TimeMark = 0;
    constexpr std::int32_t MacAddressSubtype = 4;
    constexpr std::int32_t InterfaceNameSubtype = 5;
    for (int i = 0; i < count; ++i) {
        // Neighbours go round-robin over the linked ports, with indexes from 1. Ports [2, 7] and
        // count 3 give rows {0, 2, 1}, {0, 7, 2}, {0, 2, 3}.
        const std::uint32_t port = ports[std::size_t(i) % ports.size()];
        const std::uint32_t index = std::uint32_t(i + 1);
        const OidVector row = {TimeMark, port, index};
        const std::string number = std::to_string(index);
        // The last three MAC octets hold the index high byte first.
        const std::string mac = {'\x00', '\x1C', '\x3D', char((index >> 16) & 0xFF), char((index >> 8) & 0xFF),
                                 char(index & 0xFF)};
        // Every fourth neighbour is a router as well as a bridge.
        const char capabilities = (i % 4 == 3) ? BridgeRouter : Bridge;
        store.put(cell(RemoteEntry, 4, row), object(MibValue::integer(MacAddressSubtype)));
        store.put(cell(RemoteEntry, 5, row), object(MibValue::octets(mac)));
        store.put(cell(RemoteEntry, 6, row), object(MibValue::integer(InterfaceNameSubtype)));
        // Interface names cycle from eth1 to eth48, so i = 48 reads eth1 again.
        store.put(cell(RemoteEntry, 7, row), object(MibValue::octets("eth" + std::to_string(1 + i % 48))));
        store.put(cell(RemoteEntry, 8, row), object(MibValue::octets("uplink to vrx port " + std::to_string(port))));
        store.put(cell(RemoteEntry, 9, row), object(MibValue::octets("neighbour-" + number)));
        store.put(cell(RemoteEntry, 10, row), object(MibValue::octets("Simulated LLDP neighbour " + number)));
        store.put(cell(RemoteEntry, 11, row), object(MibValue::octets(std::string(1, BridgeRouter))));
        store.put(cell(RemoteEntry, 12, row), object(MibValue::octets(std::string(1, capabilities))));
        // Every second neighbour reports aggregation, using its own index as the id. For example,
        // i = 1 gives index 2, capable plus enabled, and id 2.
        const bool aggregated = i % 2 == 1;
        store.put(cell(Dot3RemoteLinkAggEntry, 1, row),
                  object(MibValue::octets(std::string(1, char(aggregated ? AggCapable | AggEnabled : AggCapable)))));
        store.put(cell(Dot3RemoteLinkAggEntry, 2, row), object(MibValue::integer(aggregated ? std::int32_t(index) : 0)));
    }
}
