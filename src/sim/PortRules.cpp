#include "sim/PortRules.h"

#include "sim/DeviceBehaviour.h"
#include "sim/MibStore.h"

#include <chrono>
#include <map>
#include <memory>
#include <set>

namespace {

constexpr std::uint32_t PortCount = DeviceBehaviour::PortCount;

const OidVector IfEntry = {1, 3, 6, 1, 2, 1, 2, 2, 1};
constexpr std::uint32_t IfOperStatus = 8;
constexpr std::int32_t OperUp = 1;

OidVector append(OidVector oid, std::initializer_list<std::uint32_t> tail)
{
    oid.insert(oid.end(), tail);
    return oid;
}

bool linked(const MibStore& store, std::uint32_t port)
{
    const MibObject* oper = store.find(append(IfEntry, {IfOperStatus, port}));
    return oper && oper->value.isNumeric() && oper->value.numericValue() == OperUp;
}

// The ports of a port list: bit 0 (the top bit of the first octet) is port 1.
std::set<std::uint32_t> portsOf(const std::string& octets)
{
    std::set<std::uint32_t> ports;
    for (std::size_t bit = 0; bit < octets.size() * 8; ++bit)
        if (static_cast<unsigned char>(octets[bit / 8]) & (0x80u >> (bit % 8)))
            ports.insert(std::uint32_t(bit + 1));
    return ports;
}

std::string portListOf(const std::set<std::uint32_t>& ports)
{
    std::string octets(DeviceBehaviour::PortListOctets, '\0');
    for (const std::uint32_t port : ports)
        if (port >= 1 && port <= octets.size() * 8)
            octets[(port - 1) / 8] = char(static_cast<unsigned char>(octets[(port - 1) / 8]) | (0x80u >> ((port - 1) % 8)));
    return octets;
}

std::set<std::uint32_t> portsAt(const DeviceRules::ProposedValues& values, const OidVector& oid)
{
    const auto value = values.value(oid);
    return value ? portsOf(value->bytes()) : std::set<std::uint32_t>{};
}

// ---- port mirroring: the target port may not be one of the mirrored
// (source) ports of either direction.
const OidVector MirrorGroup = {1, 3, 6, 1, 4, 1, 32473, 11, 113, 1, 2, 2, 6};
const OidVector MirrorRxPorts = append(MirrorGroup, {2, 0});
const OidVector MirrorTxPorts = append(MirrorGroup, {3, 0});
const OidVector MirrorTarget = append(MirrorGroup, {4, 0});

SnmpErrorStatus mirrorTargetIsNoSource(const DeviceRules::ProposedValues& values, const OidVector&)
{
    const auto target = values.number(MirrorTarget);
    if (!target)
        return SnmpErrorStatus::NoError;
    const std::uint32_t port = std::uint32_t(*target);
    if (portsAt(values, MirrorRxPorts).count(port) || portsAt(values, MirrorTxPorts).count(port))
        return SnmpErrorStatus::InconsistentValue;
    return SnmpErrorStatus::NoError;
}

// ---- trunk groups: 2 to 8 member ports of the device, the master one of
// them; no port (master or member) in two groups. The active ports are the
// members with a link, the flooding port is the master.
const OidVector TrunkEntry = {1, 3, 6, 1, 4, 1, 32473, 11, 113, 1, 2, 2, 4, 3, 1};
constexpr std::uint32_t TrunkMaster = 2;
constexpr std::uint32_t TrunkMembers = 3;
constexpr std::uint32_t TrunkActive = 5;
constexpr std::uint32_t TrunkFlooding = 7;
constexpr std::size_t TrunkMinMembers = 2;
constexpr std::size_t TrunkMaxMembers = 8;

SnmpErrorStatus trunkGroupValid(const MibStore& store, const DeviceRules::ProposedValues& values, const OidVector& row)
{
    const MibTable* table = store.table(TrunkEntry);
    if (!table)
        return SnmpErrorStatus::NoError;
    const auto master = values.number(table->cellOid(TrunkMaster, row));
    const std::set<std::uint32_t> members = portsAt(values, table->cellOid(TrunkMembers, row));
    if (!master || *master < 1 || *master > PortCount || !members.count(std::uint32_t(*master)))
        return SnmpErrorStatus::InconsistentValue;
    if (members.size() < TrunkMinMembers || members.size() > TrunkMaxMembers || *members.rbegin() > PortCount)
        return SnmpErrorStatus::InconsistentValue;
    for (const OidVector& other : store.rowInstances(*table)) {
        if (other == row)
            continue;
        if (values.number(table->cellOid(TrunkMaster, other)) == master)
            return SnmpErrorStatus::InconsistentValue;
        for (const std::uint32_t port : portsAt(values, table->cellOid(TrunkMembers, other)))
            if (members.count(port))
                return SnmpErrorStatus::InconsistentValue;
    }
    return SnmpErrorStatus::NoError;
}

void followTrunkLinks(MibStore& store)
{
    const MibTable* table = store.table(TrunkEntry);
    if (!table)
        return;
    for (const OidVector& row : store.rowInstances(*table)) {
        const MibObject* members = store.find(table->cellOid(TrunkMembers, row));
        const MibObject* master = store.find(table->cellOid(TrunkMaster, row));
        std::set<std::uint32_t> active;
        if (members)
            for (const std::uint32_t port : portsOf(members->value.bytes()))
                if (port <= PortCount && linked(store, port))
                    active.insert(port);
        if (MibObject* cell = store.find(table->cellOid(TrunkActive, row)))
            cell->value = MibValue::octets(portListOf(active));
        if (MibObject* cell = store.find(table->cellOid(TrunkFlooding, row)); cell && master)
            cell->value = MibValue::integer(master->value.asInteger());
    }
}

// ---- IEEE 802.3 pause: the operating mode is the admin mode on a port
// with a link and "disabled" without one; pause frames are counted while
// the port has a link.
const OidVector PauseEntry = {1, 3, 6, 1, 2, 1, 10, 7, 10, 1};
constexpr std::uint32_t PauseAdminMode = 1;
constexpr std::uint32_t PauseOperMode = 2;
constexpr std::uint32_t PauseInFrames = 3;
constexpr std::uint32_t PauseOutFrames = 4;
constexpr std::int32_t PauseDisabled = 1;
// Frames a linked port receives and sends per second.
constexpr std::uint64_t InPausePerSecond = 3;
constexpr std::uint64_t OutPausePerSecond = 2;

void followPauseAdmin(MibStore& store)
{
    for (std::uint32_t port = 1; port <= PortCount; ++port) {
        const MibObject* admin = store.find(append(PauseEntry, {PauseAdminMode, port}));
        MibObject* oper = store.find(append(PauseEntry, {PauseOperMode, port}));
        if (admin && oper)
            oper->value = MibValue::integer(linked(store, port) ? admin->value.asInteger() : PauseDisabled);
    }
}

// How long each port has had a link since the simulator started, kept up
// to date whenever a set may have changed a link.
class LinkClock {
public:
    using Clock = std::chrono::steady_clock;

    // Milliseconds the port has been linked.
    std::uint64_t linkedMs(const MibStore& store, std::uint32_t port)
    {
        settle(store, port);
        const Port& state = m_ports[port];
        std::uint64_t ms = state.linkedBeforeMs;
        if (state.linked)
            ms += std::uint64_t(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - state.since).count());
        return ms;
    }
    void settleAll(const MibStore& store)
    {
        for (std::uint32_t port = 1; port <= PortCount; ++port)
            settle(store, port);
    }

private:
    struct Port {
        bool known = false;
        bool linked = false;
        Clock::time_point since;
        std::uint64_t linkedBeforeMs = 0;
    };
    void settle(const MibStore& store, std::uint32_t port)
    {
        Port& state = m_ports[port];
        const bool now = linked(store, port);
        const Clock::time_point at = Clock::now();
        if (!state.known) {
            state = {true, now, m_started, 0};
            return;
        }
        if (state.linked == now)
            return;
        if (state.linked)
            state.linkedBeforeMs += std::uint64_t(std::chrono::duration_cast<std::chrono::milliseconds>(at - state.since).count());
        state.linked = now;
        state.since = at;
    }

    Clock::time_point m_started = Clock::now();
    std::map<std::uint32_t, Port> m_ports;
};

// A read view of a pause counter column: the instance is the column's OID
// and the port.
DeviceRules::ReadView pauseFrames(std::shared_ptr<LinkClock> clock, std::uint64_t perSecond)
{
    return [clock, perSecond](const MibStore& store, const OidVector& instance, const MibValue& stored) {
        if (instance.size() != PauseEntry.size() + 2 || instance.back() < 1 || instance.back() > PortCount)
            return stored;
        const std::uint64_t grown = clock->linkedMs(store, instance.back()) * perSecond / 1000;
        return MibValue::unsignedNumber(stored.type(), (stored.asUnsigned() + grown) & 0xFFFFFFFFu);
    };
}

// ---- CoS bandwidth: a class's maximum rate is 0 (no limit) or 64 to
// 1024000 Kbit/s.
const OidVector CosBandwidthEntry = {1, 3, 6, 1, 4, 1, 32473, 12, 61, 3, 9, 1};
constexpr std::uint32_t CosMaximumRate = 3;
constexpr std::int64_t CosNoLimit = 0;
constexpr std::int64_t CosMinimumRate = 64;
constexpr std::int64_t CosMaximumRateKbit = 1024000;

SnmpErrorStatus cosRateValid(const MibStore& store, const DeviceRules::ProposedValues& values, const OidVector& row)
{
    const MibTable* table = store.table(CosBandwidthEntry);
    if (!table)
        return SnmpErrorStatus::NoError;
    const auto rate = values.number(table->cellOid(CosMaximumRate, row));
    if (!rate || *rate == CosNoLimit || (*rate >= CosMinimumRate && *rate <= CosMaximumRateKbit))
        return SnmpErrorStatus::NoError;
    return SnmpErrorStatus::WrongValue;
}

// ---- port security: "start" (2) deletes the entry named by the other
// scalars; the activity reads "none" (1) again.
const OidVector PortSecurityDeleteActivity = {1, 3, 6, 1, 4, 1, 32473, 11, 113, 1, 2, 2, 15, 3, 4, 0};
constexpr std::int32_t ActivityNone = 1;

} // namespace

void PortRules::install(MibStore& store)
{
    DeviceRules& rules = store.rules();
    rules.addConsistencyCheck(MirrorGroup, mirrorTargetIsNoSource);

    rules.addConsistencyCheck(TrunkEntry, [&store](const DeviceRules::ProposedValues& values, const OidVector& row) {
        return trunkGroupValid(store, values, row);
    });
    rules.addGroupFollower({{TrunkEntry, IfEntry}, followTrunkLinks});

    auto clock = std::make_shared<LinkClock>();
    rules.addGroupFollower({{PauseEntry, IfEntry}, [clock](MibStore& changed) {
                           clock->settleAll(changed);
                           followPauseAdmin(changed);
                       }});
    rules.addReadView(append(PauseEntry, {PauseInFrames}), pauseFrames(clock, InPausePerSecond));
    rules.addReadView(append(PauseEntry, {PauseOutFrames}), pauseFrames(clock, OutPausePerSecond));

    rules.addConsistencyCheck(CosBandwidthEntry, [&store](const DeviceRules::ProposedValues& values, const OidVector& row) {
        return cosRateValid(store, values, row);
    });

    rules.addAction({PortSecurityDeleteActivity, MibValue::integer(ActivityNone), nullptr});

    // The derived state agrees with the profile's wiring from the start.
    followTrunkLinks(store);
    followPauseAdmin(store);
}
