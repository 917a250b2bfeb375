/*
 * Seeds the multicast snooping tables with learned groups, VLAN group ranges and router ports,
 * then registers the device rules that keep those tables consistent. install runs on a filled
 * store. It replaces the rows of the group tables and adds router-port columns to each VLAN row
 * already present. It then registers a consistency check and a row follower for the VLAN group
 * ranges, plus two write actions that clear learned groups. fillSnoopingGroups replaces the IGMP
 * group rows with a generated set of the requested size.
 */
#include "sim/MulticastRules.h"

#include "sim/DeviceBehaviour.h"
#include "sim/DeviceRules.h"
#include "sim/MibStore.h"

#include <stdexcept>
#include <string>

namespace {

// These entry OIDs must match tables the store already holds; each seeding step does nothing when
// its table is missing.
const OidVector IsmVlanEntry = {1, 3, 6, 1, 4, 1, 32473, 11, 113, 1, 2, 2, 7, 8, 1};
const OidVector VlanGroupEntry = {1, 3, 6, 1, 4, 1, 32473, 11, 113, 1, 2, 2, 7, 9, 1};
constexpr std::uint32_t GroupToIp = 3;
constexpr std::uint32_t GroupStatus = 4;

const OidVector ClearVlan = {1, 3, 6, 1, 4, 1, 32473, 11, 113, 1, 2, 2, 7, 12, 2, 1, 0};
const OidVector ClearIp = {1, 3, 6, 1, 4, 1, 32473, 11, 113, 1, 2, 2, 7, 12, 2, 2, 0};
const OidVector ClearAction = {1, 3, 6, 1, 4, 1, 32473, 11, 113, 1, 2, 2, 7, 12, 2, 3, 0};
enum ClearKind : std::int32_t { ClearAll = 1, ClearVlanGroups = 2, ClearOneGroup = 3, ClearNothing = 4 };

const OidVector IgmpGroupEntry = {1, 3, 6, 1, 4, 1, 32473, 12, 73, 2, 1, 2, 1};
constexpr std::uint32_t IgmpInclude = 3, IgmpExclude = 4, IgmpRouter = 5, IgmpUpTime = 6, IgmpExpiry = 7,
                        IgmpReports = 8;

const OidVector DataDrivenEntry = {1, 3, 6, 1, 4, 1, 32473, 12, 73, 3, 1, 3, 1};
constexpr std::uint32_t DataDrivenRouter = 2, DataDrivenUpTime = 3, DataDrivenExpiry = 4, DataDrivenClear = 100;
enum GroupClear : std::int32_t { NoClear = 1, ClearIt = 2 };

const OidVector IgmpRouterEntry = {1, 3, 6, 1, 4, 1, 32473, 12, 73, 3, 1, 4, 1};
constexpr std::uint32_t IgmpStaticRouter = 5, IgmpDynamicRouter = 10, IgmpForbiddenRouter = 15;

const OidVector MldGroupEntry = {1, 3, 6, 1, 4, 1, 32473, 12, 34, 3, 5, 1};
constexpr std::uint32_t MldInclude = 4, MldExclude = 5;

const OidVector MldRouterEntry = {1, 3, 6, 1, 4, 1, 32473, 12, 34, 3, 4, 1};
constexpr std::uint32_t MldStaticRouter = 2, MldDynamicRouter = 3, MldForbiddenRouter = 4;

constexpr std::int32_t RowActive = 1;
constexpr std::uint32_t FirstMulticast = 224u << 24;
constexpr std::uint32_t LastMulticast = (240u << 24) - 1;

// A port list of the device's length holding the given ports (from 1).
std::string portList(std::initializer_list<int> ports)
{
    std::string octets(std::size_t(DeviceBehaviour::PortListOctets), '\0');
    // Port 1 is bit 0x80 of the first octet. For example, ports {1, 3} set 0xA0 in octet 0.
    for (const int port : ports)
        octets[std::size_t(port - 1) / 8] = char(octets[std::size_t(port - 1) / 8] | (0x80 >> ((port - 1) % 8)));
    return octets;
}

OidVector ipv4(std::uint32_t address)
{
    return {address >> 24, (address >> 16) & 0xFF, (address >> 8) & 0xFF, address & 0xFF};
}

std::uint32_t addressOf(const OidVector& parts, std::size_t at)
{
    // Reads the four sub-identifiers starting at position at as one address, most significant
    // first.
    return (parts[at] << 24) | (parts[at + 1] << 16) | (parts[at + 2] << 8) | parts[at + 3];
}

MibValue ipv4Value(std::uint32_t address)
{
    return MibValue::ipAddress({char(address >> 24), char((address >> 16) & 0xFF), char((address >> 8) & 0xFF),
                                char(address & 0xFF)});
}

void putCell(MibStore& store, const MibTable& table, std::uint32_t column, const OidVector& instance, MibValue value)
{
    const MibTable::Column* spec = table.declaredColumn(column);
    // Columns the table does not declare are skipped silently, so a cell takes its access and
    // constraint only from a declared spec.
    if (!spec)
        return;
    store.put(table.cellOid(column, instance), MibObject{std::move(value), spec->access, spec->constraint, {}});
}

void eraseRow(MibStore& store, const MibTable& table, const OidVector& instance)
{
    // Every known column is erased, whether or not the row has a cell there; erase simply returns
    // false for absent cells.
    for (const std::uint32_t column : table.knownColumns())
        store.erase(table.cellOid(column, instance));
}

void eraseRows(MibStore& store, const MibTable& table)
{
    // rowInstances returns its own vector, so erasing rows during the loop does not disturb the
    // iteration.
    for (const OidVector& row : store.rowInstances(table))
        eraseRow(store, table, row);
}

// A learned IGMP group: {VLAN, source, group}.
void putIgmpGroup(MibStore& store, const MibTable& table, std::uint32_t vlan, std::uint32_t group,
                  std::initializer_list<int> include, std::uint32_t seconds)
{
    OidVector instance = {vlan, 0, 0, 0, 0};
    const OidVector address = ipv4(group);
    instance.insert(instance.end(), address.begin(), address.end());
    putCell(store, table, IgmpInclude, instance, MibValue::octets(portList(include)));
    putCell(store, table, IgmpExclude, instance, MibValue::octets(portList({})));
    putCell(store, table, IgmpRouter, instance, MibValue::octets(portList({17})));
    putCell(store, table, IgmpUpTime, instance, MibValue::integer(std::int32_t(seconds)));
    putCell(store, table, IgmpExpiry, instance, MibValue::integer(260));
    // Reports grow by one per 125 seconds of uptime: 300 seconds gives 1 + 2 = 3.
    putCell(store, table, IgmpReports, instance, MibValue::integer(std::int32_t(1 + seconds / 125)));
}

void seedIgmpGroups(MibStore& store)
{
    const MibTable* table = store.table(IgmpGroupEntry);
    if (!table)
        return;
    eraseRows(store, *table);
    putIgmpGroup(store, *table, 1, (239u << 24) | (1 << 16) | (1 << 8) | 1, {1, 3}, 125);
    putIgmpGroup(store, *table, 1, (239u << 24) | (1 << 16) | (1 << 8) | 2, {2}, 300);
    putIgmpGroup(store, *table, 10, (239u << 24) | (1 << 16) | (1 << 8) | 1, {5, 6}, 45);
    putIgmpGroup(store, *table, 10, (239u << 24) | (255 << 16) | (255 << 8) | 250, {9}, 610);
}

void seedDataDrivenGroups(MibStore& store)
{
    const MibTable* table = store.table(DataDrivenEntry);
    if (!table)
        return;
    eraseRows(store, *table);
    const std::pair<std::uint32_t, std::uint32_t> groups[] = {
        {1, (239u << 24) | (10 << 16) | 1}, {1, (239u << 24) | (10 << 16) | 2}, {10, (239u << 24) | (10 << 16) | 3}};
    // Each group is 40 seconds older than the one before, giving uptimes 30, 70 and 110 and
    // expiries 230, 190 and 150.
    std::int32_t seconds = 30;
    for (const auto& [vlan, group] : groups) {
        OidVector instance = {vlan};
        const OidVector address = ipv4(group);
        instance.insert(instance.end(), address.begin(), address.end());
        putCell(store, *table, DataDrivenRouter, instance, MibValue::octets(portList({17})));
        putCell(store, *table, DataDrivenUpTime, instance, MibValue::integer(seconds));
        putCell(store, *table, DataDrivenExpiry, instance, MibValue::integer(260 - seconds));
        putCell(store, *table, DataDrivenClear, instance, MibValue::integer(NoClear));
        seconds += 40;
    }
}

// Group ranges of the multicast VLANs 10 and 20 (the filler's rows).
void seedVlanGroups(MibStore& store)
{
    const MibTable* table = store.table(VlanGroupEntry);
    if (!table)
        return;
    eraseRows(store, *table);
    const std::tuple<std::uint32_t, std::uint32_t, std::uint32_t> ranges[] = {
        {10, (239u << 24) | (1 << 16) | (1 << 8) | 1, (239u << 24) | (1 << 16) | (1 << 8) | 10},
        {20, (239u << 24) | (2 << 16) | (2 << 8) | 1, (239u << 24) | (2 << 16) | (2 << 8) | 100}};
    for (const auto& [vlan, from, to] : ranges) {
        // The index is the VLAN, then the first address, then the last address: 1 + 4 + 4 = 9
        // sub-identifiers, the size that vlanGroupRangeHolds and the row follower require.
        OidVector instance = {vlan};
        for (const std::uint32_t address : {from, to}) {
            const OidVector parts = ipv4(address);
            instance.insert(instance.end(), parts.begin(), parts.end());
        }
        putCell(store, *table, GroupToIp, instance, ipv4Value(to));
        putCell(store, *table, GroupStatus, instance, MibValue::integer(RowActive));
    }
}

// Router ports of each VLAN row the filler made: the querier behind port 17
// is learned, port 18 is a configured router port.
void seedRouterPorts(MibStore& store, const OidVector& entry, std::uint32_t staticColumn, std::uint32_t dynamicColumn,
                     std::uint32_t forbiddenColumn)
{
    const MibTable* table = store.table(entry);
    if (!table)
        return;
    // Rows are taken as they stand, with none added or erased; each row gets its three port-list
    // columns replaced.
    for (const OidVector& row : store.rowInstances(*table)) {
        putCell(store, *table, staticColumn, row, MibValue::octets(portList({18})));
        putCell(store, *table, dynamicColumn, row, MibValue::octets(portList({17})));
        putCell(store, *table, forbiddenColumn, row, MibValue::octets(portList({})));
    }
}

// Learned MLD groups: {VLAN, group, source}, the source :: for any-source.
void seedMldGroups(MibStore& store)
{
    const MibTable* table = store.table(MldGroupEntry);
    if (!table)
        return;
    eraseRows(store, *table);
    const std::uint32_t groups[][3] = {{1, 0x0E, 1}, {1, 0x0E, 2}, {10, 0x05, 0x1C}};
    for (const auto& group : groups) {
        // FF<scope>::<last>
        OidVector instance = {group[0], 0xFF, group[1], 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, group[2]};
        instance.insert(instance.end(), 16, 0);
        // Each group joins one port derived from its last octet: 1 gives port 2, 2 gives port 3,
        // and 0x1C gives port 5.
        putCell(store, *table, MldInclude, instance, MibValue::octets(portList({int(group[2] % 8) + 1})));
        putCell(store, *table, MldExclude, instance, MibValue::octets(portList({})));
    }
}

// A group range is a multicast range from low to high, in a multicast VLAN.
SnmpErrorStatus vlanGroupRangeHolds(const MibStore& store, const OidVector& row)
{
    // Anything other than a VLAN plus two addresses is refused here, before addressOf reads up to
    // row[8].
    if (row.size() != 9)
        return SnmpErrorStatus::InconsistentValue;
    const std::uint32_t from = addressOf(row, 1);
    const std::uint32_t to = addressOf(row, 5);
    // Both ends must be multicast and in order. A single-address range, with from equal to to,
    // passes.
    if (from < FirstMulticast || from > LastMulticast || to < FirstMulticast || to > LastMulticast || from > to)
        return SnmpErrorStatus::InconsistentValue;
    const MibTable* vlans = store.table(IsmVlanEntry);
    // The VLAN must already have a row in the multicast VLAN table, found through any of that
    // table's known columns.
    if (!vlans || !store.rowExists(*vlans, {row[0]}))
        return SnmpErrorStatus::InconsistentValue;
    return SnmpErrorStatus::NoError;
}

// Whether a learned group's row {VLAN, ..., group address at groupAt} is one the clear action names.
bool named(std::int32_t kind, const OidVector& row, std::size_t groupAt, std::int64_t vlan, std::uint32_t group)
{
    switch (kind) {
    case ClearAll:
        return true;
    case ClearVlanGroups:
        return row[0] == vlan;
    case ClearOneGroup:
        // Only the VLAN and the group are compared, so an IGMP row's source part is ignored. The
        // size test guards the read of four sub-identifiers.
        return row[0] == vlan && row.size() >= groupAt + 4 && addressOf(row, groupAt) == group;
    default:
        return false;
    }
}

void clearDynamicGroups(MibStore& store, const OidVector&, const MibValue& written)
{
    // Reads the VLAN and IP held by the clear scalars. A missing VLAN object gives -1, which
    // matches no row, and an IP that is not four octets leaves group 0.
    const MibObject* vlanObject = store.find(ClearVlan);
    const MibObject* ipObject = store.find(ClearIp);
    const std::int64_t vlan = vlanObject ? vlanObject->value.numericValue() : -1;
    std::uint32_t group = 0;
    if (ipObject && ipObject->value.bytes().size() == 4)
        for (const char octet : ipObject->value.bytes())
            group = (group << 8) | std::uint8_t(octet);
    // IGMP groups are {VLAN, source, group}, data-driven ones {VLAN, group}.
    for (const auto& [entry, groupAt] : {std::pair{IgmpGroupEntry, std::size_t(5)}, std::pair{DataDrivenEntry, std::size_t(1)}}) {
        const MibTable* table = store.table(entry);
        if (!table)
            continue;
        // ClearNothing and any unknown kind erase nothing, through the default case of named.
        for (const OidVector& row : store.rowInstances(*table))
            if (named(written.asInteger(), row, groupAt, vlan, group))
                eraseRow(store, *table, row);
    }
}

void clearDataDrivenGroup(MibStore& store, const OidVector& instance, const MibValue& written)
{
    const MibTable* table = store.table(DataDrivenEntry);
    // instance is the full OID of the written cell. The row instance follows the entry and the
    // column sub-identifier, and must have at least one sub-identifier.
    if (written.asInteger() != ClearIt || !table || instance.size() <= DataDrivenEntry.size() + 1)
        return;
    eraseRow(store, *table, OidVector(instance.begin() + std::ptrdiff_t(DataDrivenEntry.size() + 1), instance.end()));
}

} // namespace

void MulticastRules::install(MibStore& store)
{
    seedVlanGroups(store);
    seedIgmpGroups(store);
    seedDataDrivenGroups(store);
    seedMldGroups(store);
    // Router ports come last among the seeding steps and only touch rows that are already in their
    // tables.
    seedRouterPorts(store, IgmpRouterEntry, IgmpStaticRouter, IgmpDynamicRouter, IgmpForbiddenRouter);
    seedRouterPorts(store, MldRouterEntry, MldStaticRouter, MldDynamicRouter, MldForbiddenRouter);

    DeviceRules& rules = store.rules();
    // The lambda keeps a reference to store. It ignores the proposed values and checks only the
    // row index.
    rules.addConsistencyCheck(VlanGroupEntry, [&store](const DeviceRules::ProposedValues&, const OidVector& row) {
        return vlanGroupRangeHolds(store, row);
    });
    // A new range's "To IP" is the last part of its index.
    rules.addRowFollower(VlanGroupEntry,
                         [](MibStore& target, const OidVector& instance, DeviceRules::RowEvent event) {
                             const MibTable* table = target.table(VlanGroupEntry);
                             // Created rows get GroupToIp from index positions 5 to 8, the to
                             // address. For example, 10.239.1.1.1.239.1.1.10 gives 239.1.1.10.
                             if (event == DeviceRules::RowEvent::Created && table && instance.size() == 9)
                                 putCell(target, *table, GroupToIp, instance, ipv4Value(addressOf(instance, 5)));
                         });
    if (MibObject* action = store.find(ClearAction)) {
        // The action scalar starts at ClearNothing, the same value the action is registered with.
        action->value = MibValue::integer(ClearNothing);
        rules.addAction({ClearAction, MibValue::integer(ClearNothing), clearDynamicGroups});
    }
    // This action is registered even when the data-driven table is absent; clearDataDrivenGroup
    // then does nothing.
    rules.addAction({MibOid::concat(DataDrivenEntry, {DataDrivenClear}), MibValue::integer(NoClear), clearDataDrivenGroup});
}

void MulticastRules::fillSnoopingGroups(MibStore& store, std::size_t count)
{
    // The limit is checked before anything is erased, so a refused count leaves the table as it
    // was.
    if (count > MaxSnoopingGroups)
        throw std::runtime_error("at most " + std::to_string(MaxSnoopingGroups) + " IGMP snooping groups can be simulated");
    const MibTable* table = store.table(IgmpGroupEntry);
    if (!table)
        throw std::runtime_error("the device serves no IGMP snooping group table");
    eraseRows(store, *table);
    for (std::size_t i = 1; i <= count; ++i)
        putIgmpGroup(store, *table, i % 2 ? 1 : 10, (239u << 24) | std::uint32_t(i), {int(i % 8) + 1},
                     std::uint32_t(i % 600));
}
