#pragma once
// The variable bindings of one set request against the store: all are
// checked before any is written, and a commit can be undone, so a request
// changes everything it names or nothing. Rows of tables with a RowStatus
// column are created (createAndGo, createAndWait, filled from the column
// defaults) and destroyed here, as are rows of tables with an entry-status
// column; the device's consistency checks run last.
#include "sim/MibObject.h"
#include "sim/MibOid.h"
#include "sim/SnmpErrorStatus.h"

#include <optional>
#include <vector>

class MibStore;
class MibTable;

class SetTransaction {
public:
    struct Failure {
        int binding = 0; // position of the failing binding, from 0
        SnmpErrorStatus status = SnmpErrorStatus::NoError;
    };
    struct RowChange {
        const MibTable* table = nullptr;
        OidVector instance;
        enum class Kind { Created, Changed, Destroyed } kind = Kind::Changed;
    };

    explicit SetTransaction(MibStore& store);

    void add(OidVector oid, MibValue value);
    std::size_t size() const { return m_bindings.size(); }
    const OidVector& oidAt(std::size_t binding) const { return m_bindings[binding].oid; }
    const MibValue& valueAt(std::size_t binding) const { return m_bindings[binding].value; }

    // Checks every binding; nothing in the store changes.
    std::optional<Failure> validate() const;
    // Writes the bindings (call after validate() found nothing).
    void commit();
    // Puts back what commit() changed.
    void undo();

    // Scalars written by commit(), and the rows it created, changed or destroyed.
    const std::vector<OidVector>& changedScalars() const { return m_changedScalars; }
    const std::vector<RowChange>& rowChanges() const { return m_rowChanges; }

private:
    struct Binding {
        OidVector oid;
        MibValue value;
    };
    struct RowGroup {
        MibTable* table = nullptr;
        OidVector instance;
        std::vector<int> bindings;
        std::optional<int> statusBinding;
    };

    std::optional<Failure> checkBinding(int index, const Binding& binding) const;
    std::vector<RowGroup> rowGroups() const;
    std::optional<Failure> checkRow(const RowGroup& group) const;
    bool destroysRow(const RowGroup& group) const;
    std::optional<Failure> checkConsistency(const std::vector<RowGroup>& groups) const;
    bool rowComplete(const RowGroup& group) const;
    void remember(const OidVector& oid);
    void writeCell(const OidVector& oid, MibObject object);

    MibStore& m_store;
    std::vector<Binding> m_bindings;
    std::vector<std::pair<OidVector, std::optional<MibObject>>> m_undo;
    std::vector<OidVector> m_changedScalars;
    std::vector<RowChange> m_rowChanges;
};
