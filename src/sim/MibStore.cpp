/*
 * Keeps every object instance in one sorted map and the tables in a second map keyed by entry OID.
 * put records which scalar objects and table columns exist, so knowsObjectOf can later tell a
 * missing instance from a missing object. cellAddress splits an OID into table, column and
 * instance with one lookup in the table map, which depends on addTable refusing nested entries.
 * rowInstances and topArcs walk ranges of the object map instead of testing every object.
 */
#include "sim/MibStore.h"

#include <algorithm>

const MibObject* MibStore::find(const OidVector& oid) const
{
    const auto it = m_objects.find(oid);
    return it == m_objects.end() ? nullptr : &it->second;
}

MibObject* MibStore::find(const OidVector& oid)
{
    const auto it = m_objects.find(oid);
    return it == m_objects.end() ? nullptr : &it->second;
}

MibStore::Map::const_iterator MibStore::next(const OidVector& oid, bool inclusive) const
{
    return inclusive ? m_objects.lower_bound(oid) : m_objects.upper_bound(oid);
}

void MibStore::put(const OidVector& oid, MibObject object)
{
    // A cell marks its column known even when that column is undeclared. Any other OID records its
    // parent as a scalar object: for example, 1.3.6.1.2.1.1.5.0 records 1.3.6.1.2.1.1.5.
    if (const auto cell = cellAddress(oid))
        cell->table->noteColumn(cell->column);
    else if (!oid.empty())
        m_scalarObjects.insert(OidVector(oid.begin(), oid.end() - 1));
    m_objects.insert_or_assign(oid, std::move(object));
}

bool MibStore::erase(const OidVector& oid)
{
    return m_objects.erase(oid) > 0;
}

bool MibStore::addTable(std::unique_ptr<MibTable> table)
{
    const OidVector& entry = table->entry();
    for (const auto& [otherEntry, other] : m_tables)
        if (MibOid::isPrefixOf(otherEntry, entry) || MibOid::isPrefixOf(entry, otherEntry))
            return false;
    m_tables.emplace(entry, std::move(table));
    return true;
}

MibTable* MibStore::table(const OidVector& entry) const
{
    const auto it = m_tables.find(entry);
    return it == m_tables.end() ? nullptr : it->second.get();
}

std::optional<MibStore::CellAddress> MibStore::cellAddress(const OidVector& oid) const
{
    if (m_tables.empty())
        return std::nullopt;
    // The table whose entry is the longest proper prefix; tables never nest.
    const auto after = m_tables.upper_bound(oid);
    if (after == m_tables.begin())
        return std::nullopt;
    const auto candidate = std::prev(after);
    const OidVector& entry = candidate->first;
    // The column and at least one instance sub-identifier must follow the entry, hence
    // entry.size() + 2. For example, entry 1.3.6.1.2.1.2.2.1 and OID 1.3.6.1.2.1.2.2.1.2.5 give
    // column 2 and instance 5.
    if (!MibOid::isPrefixOf(entry, oid) || oid.size() < entry.size() + 2)
        return std::nullopt;
    CellAddress address;
    address.table = candidate->second.get();
    address.column = oid[entry.size()];
    address.instance.assign(oid.begin() + std::ptrdiff_t(entry.size()) + 1, oid.end());
    return address;
}

bool MibStore::rowExists(const MibTable& table, const OidVector& instance) const
{
    for (const std::uint32_t column : table.knownColumns())
        if (m_objects.count(table.cellOid(column, instance)))
            return true;
    return false;
}

std::vector<OidVector> MibStore::rowInstances(const MibTable& table) const
{
    std::set<OidVector> instances;
    for (const std::uint32_t column : table.knownColumns()) {
        OidVector columnOid = table.entry();
        columnOid.push_back(column);
        // Each column's cells form one contiguous run in the map, starting at the lower_bound of
        // the column OID. The set merges instances shared by several columns and sorts them.
        for (auto it = m_objects.lower_bound(columnOid); it != m_objects.end() && MibOid::isPrefixOf(columnOid, it->first);
             ++it)
            instances.emplace(it->first.begin() + std::ptrdiff_t(columnOid.size()), it->first.end());
    }
    return {instances.begin(), instances.end()};
}

bool MibStore::knowsObjectOf(const OidVector& oid) const
{
    if (const auto cell = cellAddress(oid))
        return cell->table->knownColumns().count(cell->column) > 0;
    OidVector prefix;
    prefix.reserve(oid.size());
    // Tries each proper prefix, shortest first. So 1.3.6.1.2.1.1.5.7 counts as known once
    // 1.3.6.1.2.1.1.5 is a scalar object.
    for (std::size_t i = 0; i + 1 < oid.size(); ++i) {
        prefix.push_back(oid[i]);
        if (m_scalarObjects.count(prefix))
            return true;
    }
    return false;
}

std::vector<OidVector> MibStore::topArcs(std::size_t length) const
{
    std::set<OidVector> arcs;
    const auto add = [&](const OidVector& oid) {
        arcs.emplace(oid.begin(), oid.begin() + std::ptrdiff_t(std::min(length, oid.size())));
    };
    for (const auto& [entry, table] : m_tables)
        add(entry);
    // Objects come in long runs below one arc: skip each run in one step.
    for (auto it = m_objects.begin(); it != m_objects.end();) {
        add(it->first);
        OidVector arc(it->first.begin(), it->first.begin() + std::ptrdiff_t(std::min(length, it->first.size())));
        // No sub-identifier exceeds 0xFFFFFFFF, so upper_bound on the arc plus that value jumps
        // past every object under the arc in one step.
        arc.push_back(0xFFFFFFFFu);
        it = m_objects.upper_bound(arc);
    }
    return {arcs.begin(), arcs.end()};
}
