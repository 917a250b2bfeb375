/*
 * Checks and applies the bindings of one SET request against a MibStore. validate() works in three
 * stages and stops at the first failure: each binding alone (checkBinding), then each table row
 * the bindings touch (rowGroups, checkRow), then the device rules' consistency checks against the
 * store as the set would leave it. commit() writes row groups first, creating, destroying or
 * updating rows with their RowStatus handling, and lone scalars last. Every cell's old contents
 * are saved the first time commit() touches it, so undo() can put them back in reverse order.
 * commit() relies on validate() having passed; for instance, every new table cell must have a
 * declared column.
 */
#include "sim/SetTransaction.h"

#include "sim/MibStore.h"
#include "sim/MibTable.h"

#include <algorithm>

namespace {

// RowStatus values (RFC 2579).
constexpr std::int32_t Active = 1;
constexpr std::int32_t NotInService = 2;
constexpr std::int32_t NotReady = 3;
constexpr std::int32_t CreateAndGo = 4;
constexpr std::int32_t CreateAndWait = 5;
constexpr std::int32_t Destroy = 6;

} // namespace

// Holds a reference to the store, so the store must outlive the transaction.
SetTransaction::SetTransaction(MibStore& store) : m_store(store) {}

// Bindings keep request order; their position is the index reported in a Failure.
void SetTransaction::add(OidVector oid, MibValue value)
{
    m_bindings.push_back({std::move(oid), std::move(value)});
}

// The checks run in a fixed order, and the first that fails gives the status. First, an existing
// object must be writable and take the value's type. Otherwise the OID must be a cell of a table
// that declares that column, the column must not be read-only, the instance must be valid, and the
// value must satisfy the column's constraint. A value of the wrong type gives WrongType before the
// constraint is asked.
std::optional<SetTransaction::Failure> SetTransaction::checkBinding(int index, const Binding& binding) const
{
    const auto failure = [index](SnmpErrorStatus status) { return Failure{index, status}; };
    const auto checkValue = [&](MibType type, const ValueConstraint& constraint) -> std::optional<Failure> {
        if (binding.value.type() != type)
            return failure(SnmpErrorStatus::WrongType);
        const SnmpErrorStatus status = constraint.check(binding.value);
        if (status != SnmpErrorStatus::NoError)
            return failure(status);
        return std::nullopt;
    };

    if (const MibObject* existing = m_store.find(binding.oid)) {
        if (!existing->writable())
            return failure(SnmpErrorStatus::NotWritable);
        return checkValue(existing->value.type(), existing->constraint);
    }
    // Only table cells that do not exist yet get past this point; a missing scalar or unknown name
    // is rejected here.
    const auto cell = m_store.cellAddress(binding.oid);
    if (!cell) {
        // A scalar has exactly one instance; an unknown name has none.
        return failure(m_store.knowsObjectOf(binding.oid) ? SnmpErrorStatus::NoCreation
                                                          : SnmpErrorStatus::NotWritable);
    }
    // A column the table knows but does not declare may not be created (NoCreation); a column it
    // does not know at all is NotWritable.
    const MibTable::Column* column = cell->table->declaredColumn(cell->column);
    if (!column)
        return failure(cell->table->knownColumns().count(cell->column) ? SnmpErrorStatus::NoCreation
                                                                       : SnmpErrorStatus::NotWritable);
    if (column->access == MibAccess::ReadOnly)
        return failure(SnmpErrorStatus::NotWritable);
    if (!cell->table->validInstance(cell->instance))
        return failure(SnmpErrorStatus::NoCreation);
    if (auto bad = checkValue(column->type, column->constraint))
        return bad;
    // A missing cell of an existing row may be filled in (a notReady row);
    // a missing row needs a status column, checked with its row.
    if (!m_store.rowExists(*cell->table, cell->instance) && !cell->table->statusColumn())
        return failure(SnmpErrorStatus::NoCreation);
    return std::nullopt;
}

// Groups the bindings by table row, in the order each row first appears. A binding that
// cellAddress() does not map to a table cell belongs to no group; commit() writes such bindings as
// scalars. Each group holds binding indexes, plus the index of its status-column binding if there
// is one.
std::vector<SetTransaction::RowGroup> SetTransaction::rowGroups() const
{
    std::vector<RowGroup> groups;
    for (int i = 0; i < int(m_bindings.size()); ++i) {
        const auto cell = m_store.cellAddress(m_bindings[std::size_t(i)].oid);
        if (!cell)
            continue;
        auto group = std::find_if(groups.begin(), groups.end(), [&](const RowGroup& g) {
            return g.table == cell->table && g.instance == cell->instance;
        });
        if (group == groups.end()) {
            groups.push_back({cell->table, cell->instance, {}, std::nullopt});
            group = std::prev(groups.end());
        }
        group->bindings.push_back(i);
        if (cell->table->statusColumn() == cell->column)
            group->statusBinding = i; // the last one wins, as for any repeated name
    }
    return groups;
}

// A row is complete when every declared column except the RowStatus column is named in the
// request, already stored, or will get a default. Defaults count only when the group writes its
// status and the row does not exist yet. commit() calls this again with an empty group to test the
// cells already stored.
bool SetTransaction::rowComplete(const RowGroup& group) const
{
    const MibTable& table = *group.table;
    for (const auto& [number, column] : table.declaredColumns()) {
        if (table.rowStatusColumn() == number)
            continue;
        const OidVector oid = table.cellOid(number, group.instance);
        const bool named = std::any_of(group.bindings.begin(), group.bindings.end(),
                                       [&](int i) { return m_bindings[std::size_t(i)].oid == oid; });
        if (named || m_store.find(oid))
            continue;
        // A row about to be created gets the column's default.
        const bool creating = group.statusBinding && !m_store.rowExists(table, group.instance);
        if (!(creating && column.defaultValue))
            return false;
    }
    return true;
}

// The status value that deletes a row comes from the table's entry status if it has one, and is
// otherwise RowStatus destroy (6). A group without a status binding never destroys.
bool SetTransaction::destroysRow(const RowGroup& group) const
{
    if (!group.statusBinding)
        return false;
    const std::int32_t status = m_bindings[std::size_t(*group.statusBinding)].value.asInteger();
    if (const auto& entryStatus = group.table->entryStatus())
        return status == entryStatus->deleteValue;
    return status == Destroy;
}

// Tables with an entry status follow their own rules: a new row needs its status written and every
// column filled, unless that write deletes it. For RowStatus tables, a new row needs a status
// binding too. Example: createAndGo (4) on an existing row, or active (1) on a missing one, gives
// InconsistentValue.
std::optional<SetTransaction::Failure> SetTransaction::checkRow(const RowGroup& group) const
{
    const bool exists = m_store.rowExists(*group.table, group.instance);
    if (group.table->entryStatus()) {
        // Rows come with a write of the status, and need every column.
        if (!group.statusBinding)
            return exists ? std::nullopt : std::optional(Failure{group.bindings.front(), SnmpErrorStatus::NoCreation});
        if (!exists && !destroysRow(group) && !rowComplete(group))
            return Failure{*group.statusBinding, SnmpErrorStatus::InconsistentValue};
        return std::nullopt;
    }
    if (!group.table->rowStatusColumn())
        return std::nullopt;
    if (!group.statusBinding) {
        if (!exists)
            return Failure{group.bindings.front(), SnmpErrorStatus::NoCreation};
        return std::nullopt;
    }
    const int at = *group.statusBinding;
    const std::int32_t status = m_bindings[std::size_t(at)].value.asInteger();
    // Values outside 1 to 6 and notReady (3), which a manager may not write, give WrongValue.
    if (status < Active || status > Destroy || status == NotReady)
        return Failure{at, SnmpErrorStatus::WrongValue};
    if (status == Destroy)
        return std::nullopt;
    const bool creating = status == CreateAndGo || status == CreateAndWait;
    if (creating == exists)
        return Failure{at, SnmpErrorStatus::InconsistentValue};
    // createAndWait may leave columns empty; the row then waits in notReady until commit() finds
    // it complete.
    if (status != CreateAndWait && !rowComplete(group))
        return Failure{at, SnmpErrorStatus::InconsistentValue};
    return std::nullopt;
}

namespace {

// The store as the set would leave it, for the device's consistency checks.
class ValuesAfterSet : public DeviceRules::ProposedValues {
public:
    // Holds references only: the store, and the pairs that point into the transaction's own
    // bindings. It must not outlive either.
    ValuesAfterSet(const MibStore& store, const std::vector<std::pair<const OidVector*, const MibValue*>>& bindings)
        : m_store(store), m_bindings(bindings)
    {
    }
    std::optional<MibValue> value(const OidVector& oid) const override
    {
        // The last binding of a name wins, as it does when written.
        for (auto it = m_bindings.rbegin(); it != m_bindings.rend(); ++it)
            if (*it->first == oid)
                return *it->second;
        if (const MibObject* object = m_store.find(oid))
            return object->value;
        return std::nullopt;
    }

private:
    const MibStore& m_store;
    const std::vector<std::pair<const OidVector*, const MibValue*>>& m_bindings;
};

} // namespace

// Each rule applies to the bindings under its group OID. For a table group, each row touched is
// checked once against the proposed values, and a failure is blamed on that row's first binding.
// For a scalar group, there is no table, every matching binding shares the empty row key, and the
// group is checked once.
std::optional<SetTransaction::Failure> SetTransaction::checkConsistency(const std::vector<RowGroup>& groups) const
{
    const auto& checks = m_store.rules().consistencyChecks();
    if (checks.empty())
        return std::nullopt;
    // The pairs point into m_bindings, which does not change during this const call.
    std::vector<std::pair<const OidVector*, const MibValue*>> proposed;
    for (const Binding& binding : m_bindings)
        proposed.emplace_back(&binding.oid, &binding.value);
    const ValuesAfterSet values(m_store, proposed);

    for (const DeviceRules::Consistency& consistency : checks) {
        const MibTable* table = m_store.table(consistency.group);
        // Each row (or the scalar group) once, blamed on its first binding.
        std::vector<std::pair<OidVector, int>> targets;
        for (int i = 0; i < int(m_bindings.size()); ++i) {
            const OidVector& oid = m_bindings[std::size_t(i)].oid;
            if (!MibOid::isPrefixOf(consistency.group, oid))
                continue;
            OidVector row;
            if (table) {
                const auto cell = m_store.cellAddress(oid);
                if (!cell || cell->table != table)
                    continue;
                const auto group = std::find_if(groups.begin(), groups.end(), [&](const RowGroup& g) {
                    return g.table == table && g.instance == cell->instance;
                });
                // A row that goes has nothing left to agree with, unless
                // the check guards its going.
                if (group != groups.end() && destroysRow(*group) && !consistency.checksDestroyedRows)
                    continue;
                row = cell->instance;
            }
            if (std::none_of(targets.begin(), targets.end(), [&](const auto& t) { return t.first == row; }))
                targets.emplace_back(std::move(row), i);
        }
        for (const auto& [row, binding] : targets) {
            const SnmpErrorStatus status = consistency.check(values, row);
            if (status != SnmpErrorStatus::NoError)
                return Failure{binding, status};
        }
    }
    return std::nullopt;
}

// Per-binding checks run first, so row and consistency checks can rely on every named cell being
// writable and of the right type.
std::optional<SetTransaction::Failure> SetTransaction::validate() const
{
    for (int i = 0; i < int(m_bindings.size()); ++i)
        if (auto failure = checkBinding(i, m_bindings[std::size_t(i)]))
            return failure;
    const std::vector<RowGroup> groups = rowGroups();
    for (const RowGroup& group : groups)
        if (auto failure = checkRow(group))
            return failure;
    return checkConsistency(groups);
}

// Only the first snapshot of a cell is kept, so undo() restores the value from before commit()
// even when a cell is written several times. A cell that did not exist is saved as nullopt and is
// erased on undo.
void SetTransaction::remember(const OidVector& oid)
{
    for (const auto& [saved, object] : m_undo)
        if (saved == oid)
            return;
    const MibObject* existing = m_store.find(oid);
    m_undo.emplace_back(oid, existing ? std::optional<MibObject>(*existing) : std::nullopt);
}

void SetTransaction::writeCell(const OidVector& oid, MibObject object)
{
    remember(oid);
    m_store.put(oid, std::move(object));
}

// Rows are written group by group, then lone scalars in request order. Every change goes through
// writeCell() or remember(), so undo() can reverse it.
void SetTransaction::commit()
{
    // An existing object keeps its access and constraint; a new cell takes them from its declared
    // column. The constraint's stored() decides the value actually kept.
    const auto writeValue = [&](const OidVector& oid, const MibValue& value) {
        MibObject object;
        if (const MibObject* existing = m_store.find(oid)) {
            object = *existing;
        } else if (const auto cell = m_store.cellAddress(oid)) {
            const MibTable::Column* column = cell->table->declaredColumn(cell->column);
            object.access = column->access;
            object.constraint = column->constraint;
        }
        object.value = object.constraint.stored(value);
        writeCell(oid, std::move(object));
    };

    // Marks the bindings handled with a row, so the scalar pass at the end skips them.
    std::vector<bool> inRow(m_bindings.size(), false);
    for (const RowGroup& group : rowGroups()) {
        for (const int i : group.bindings)
            inRow[std::size_t(i)] = true;
        MibTable& table = *group.table;
        const bool existed = m_store.rowExists(table, group.instance);
        const bool entryTable = table.entryStatus().has_value();
        // 0 when the request does not name the row's status.
        const std::int32_t status =
            group.statusBinding ? m_bindings[std::size_t(*group.statusBinding)].value.asInteger() : 0;

        // Erases every known column's cell, not only the columns named in the request. A Destroyed
        // change is recorded only when the row was there before, so destroying a missing row is
        // silent.
        if (destroysRow(group)) {
            for (const std::uint32_t column : table.knownColumns()) {
                const OidVector oid = table.cellOid(column, group.instance);
                if (m_store.find(oid)) {
                    remember(oid);
                    m_store.erase(oid);
                }
            }
            if (existed)
                m_rowChanges.push_back({&table, group.instance, RowChange::Kind::Destroyed});
            continue;
        }
        // An entry-status table creates a missing row whenever its status is written; a RowStatus
        // table creates only on createAndGo or createAndWait.
        const bool creating = entryTable ? group.statusBinding && !existed
                                         : status == CreateAndGo || status == CreateAndWait;
        // Defaults go in before the bindings, so a value the request names overrides its column's
        // default.
        if (creating) {
            for (const auto& [number, column] : table.declaredColumns()) {
                if (table.rowStatusColumn() == number || !column.defaultValue)
                    continue;
                writeCell(table.cellOid(number, group.instance),
                          MibObject{*column.defaultValue, column.access, column.constraint, {}});
            }
        }
        // An entry status is stored as written; a RowStatus follows below.
        for (const int i : group.bindings)
            if (entryTable || !group.statusBinding || i != *group.statusBinding)
                writeValue(m_bindings[std::size_t(i)].oid, m_bindings[std::size_t(i)].value);

        // The RowStatus cell is never stored as written; its new value comes from the request and
        // the row's state. createAndGo and active give active, and notInService stays
        // notInService. Otherwise the stored status is kept, or notReady is used for a row being
        // created. Example: createAndWait on a row whose columns all have defaults ends
        // notInService; missing one column, it ends notReady. A 0 means no status to write.
        if (const auto statusColumn = table.rowStatusColumn()) {
            const OidVector statusOid = table.cellOid(*statusColumn, group.instance);
            std::int32_t newStatus = 0;
            if (status == CreateAndGo || status == Active)
                newStatus = Active;
            else if (status == NotInService)
                newStatus = NotInService;
            else if (const MibObject* current = m_store.find(statusOid); current || creating)
                newStatus = current ? current->value.asInteger() : NotReady;
            // A row waiting for values moves on once it has them all.
            if ((status == CreateAndWait || newStatus == NotReady))
                newStatus = rowComplete({group.table, group.instance, {}, std::nullopt}) ? NotInService : NotReady;
            if (newStatus != 0)
                writeValue(statusOid, MibValue::integer(newStatus));
        }
        m_rowChanges.push_back({&table, group.instance, creating ? RowChange::Kind::Created : RowChange::Kind::Changed});
    }
    // Bindings outside any row are written and listed as changed scalars; a name repeated in the
    // request appears once per binding.
    for (std::size_t i = 0; i < m_bindings.size(); ++i) {
        if (inRow[i])
            continue;
        writeValue(m_bindings[i].oid, m_bindings[i].value);
        m_changedScalars.push_back(m_bindings[i].oid);
    }
}

// Restores the saved cells newest first and then clears the undo log and change lists, so a second
// call changes nothing.
void SetTransaction::undo()
{
    for (auto it = m_undo.rbegin(); it != m_undo.rend(); ++it) {
        if (it->second)
            m_store.put(it->first, *it->second);
        else
            m_store.erase(it->first);
    }
    m_undo.clear();
    m_changedScalars.clear();
    m_rowChanges.clear();
}
