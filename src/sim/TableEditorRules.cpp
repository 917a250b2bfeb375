#include "sim/TableEditorRules.h"

#include "sim/MibStore.h"

namespace {

// DHCP relay control, by interface name and server address.
const OidVector RelayEntry = {1, 3, 6, 1, 4, 1, 32473, 12, 42, 3, 1, 1};
constexpr std::size_t ServersPerInterface = 4;

// ARP entries (ipNetToPhysicalTable), by interface, address type and the
// address with its length.
const OidVector ArpEntry = {1, 3, 6, 1, 2, 1, 4, 35, 1};
constexpr std::uint32_t AddressTypeIpv4 = 1;
constexpr std::uint32_t AddressTypeIpv6 = 2;

// IPv6 static routes, by destination, prefix length, interface and next hop.
const OidVector Ipv6RouteEntry = {1, 3, 6, 1, 4, 1, 32473, 12, 26, 3, 1, 1};
constexpr std::size_t RouteDestination = 0;
constexpr std::size_t RouteNextHop = 3;

// Protocol VLAN ports (dot1vProtocolPortTable) and the vendor's group
// priority of the same rows; -1 means no priority is given.
const OidVector ProtocolPortEntry = {1, 3, 6, 1, 2, 1, 17, 7, 1, 5, 2, 1};
const OidVector GroupPriorityEntry = {1, 3, 6, 1, 4, 1, 32473, 12, 16, 1, 2, 1};
constexpr std::uint32_t GroupPriorityColumn = 1;
constexpr std::int32_t NoPriority = -1;

// The index parts of a row of the table at entry; nothing when either is missing.
std::optional<std::vector<OidVector>> partsOf(const MibStore& store, const OidVector& entry, const OidVector& row)
{
    const MibTable* table = store.table(entry);
    return table ? table->splitInstance(row) : std::nullopt;
}

// A new server for an interface that relays to four already is refused.
DeviceRules::ConsistencyCheck relayServersAtMostFour(const MibStore& store)
{
    return [&store](const DeviceRules::ProposedValues&, const OidVector& row) {
        const MibTable* table = store.table(RelayEntry);
        const auto parts = partsOf(store, RelayEntry, row);
        if (!table || !parts || parts->empty() || store.rowExists(*table, row))
            return SnmpErrorStatus::NoError;
        std::size_t servers = 0;
        for (const OidVector& other : store.rowInstances(*table)) {
            const auto otherParts = table->splitInstance(other);
            servers += otherParts && !otherParts->empty() && otherParts->front() == parts->front() ? 1 : 0;
        }
        return servers >= ServersPerInterface ? SnmpErrorStatus::ResourceUnavailable : SnmpErrorStatus::NoError;
    };
}

// An IPv4 entry names four octets, an IPv6 entry sixteen.
DeviceRules::ConsistencyCheck arpAddressFitsItsType(const MibStore& store)
{
    return [&store](const DeviceRules::ProposedValues&, const OidVector& row) {
        const auto parts = partsOf(store, ArpEntry, row);
        if (!parts || parts->size() != 3 || (*parts)[1].size() != 1)
            return SnmpErrorStatus::NoError;
        const std::uint32_t type = (*parts)[1][0];
        const std::size_t octets = (*parts)[2].size();
        if ((type == AddressTypeIpv4 && octets != 4) || (type == AddressTypeIpv6 && octets != 16))
            return SnmpErrorStatus::InconsistentName;
        return SnmpErrorStatus::NoError;
    };
}

// A route leads somewhere else than where it goes.
DeviceRules::ConsistencyCheck routeNextHopIsNotItsDestination(const MibStore& store)
{
    return [&store](const DeviceRules::ProposedValues&, const OidVector& row) {
        const auto parts = partsOf(store, Ipv6RouteEntry, row);
        if (parts && parts->size() > RouteNextHop && (*parts)[RouteDestination] == (*parts)[RouteNextHop])
            return SnmpErrorStatus::InconsistentName;
        return SnmpErrorStatus::NoError;
    };
}

void followProtocolPortRow(MibStore& store, const OidVector& instance, DeviceRules::RowEvent event)
{
    MibTable* priorities = store.table(GroupPriorityEntry);
    if (!priorities)
        return;
    const OidVector cell = priorities->cellOid(GroupPriorityColumn, instance);
    if (event == DeviceRules::RowEvent::Destroyed) {
        store.erase(cell);
        return;
    }
    const MibTable::Column* column = priorities->declaredColumn(GroupPriorityColumn);
    if (column && !store.find(cell))
        store.put(cell, MibObject{MibValue::integer(NoPriority), column->access, column->constraint, {}});
}

} // namespace

void TableEditorRules::install(MibStore& store)
{
    DeviceRules& rules = store.rules();
    rules.addConsistencyCheck(RelayEntry, relayServersAtMostFour(store));
    rules.addConsistencyCheck(ArpEntry, arpAddressFitsItsType(store));
    rules.addConsistencyCheck(Ipv6RouteEntry, routeNextHopIsNotItsDestination(store));
    rules.addRowFollower(ProtocolPortEntry, followProtocolPortRow);
}
