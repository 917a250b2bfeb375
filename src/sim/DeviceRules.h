#pragma once
// The switch's own rules for sets, beyond each object's type and values:
//
// - consistency checks, each over one table (per row a set touches) or one
//   group of scalars (the OID above them), run before a set commits; a
//   check answers noError or the status the whole set fails with
//   (inconsistentValue, wrongValue, resourceUnavailable, ...);
// - action objects: a write triggers something on the device and the
//   object then reads its resting value again ("start" reads back "none").
//
// Tables whose rows come and go through a status column other than
// RowStatus are set on the table itself (MibTable::setEntryStatus).
// The device's own rules are installed in one place, SwitchRules.
#include "sim/MibOid.h"
#include "sim/MibValue.h"
#include "sim/SnmpErrorStatus.h"

#include <functional>
#include <optional>
#include <vector>

class MibStore;

class DeviceRules {
public:
    // What the store would hold once the set is written: the value a
    // binding of the request gives, else the stored value.
    class ProposedValues {
    public:
        virtual ~ProposedValues() = default;
        virtual std::optional<MibValue> value(const OidVector& oid) const = 0;
        // The value of a numeric object as a number; nothing for others.
        std::optional<std::int64_t> number(const OidVector& oid) const;
    };
    // row: the instance of the row checked; empty for a group of scalars.
    using ConsistencyCheck = std::function<SnmpErrorStatus(const ProposedValues& values, const OidVector& row)>;
    struct Consistency {
        OidVector group; // a table's entry OID, or the OID above a group of scalars
        ConsistencyCheck check;
    };

    struct Action {
        OidVector object; // a scalar instance (ending in .0), or a column: every cell of it
        MibValue resting; // what the object reads after every write
        // Runs once the set is committed, with the instance and the value
        // written, before the object goes back to rest; may be empty.
        std::function<void(MibStore& store, const OidVector& instance, const MibValue& written)> effect;
    };

    // Runs once a set has created a row of the table (its entry OID), with
    // the row's instance: for columns the device fills itself, such as one
    // that repeats a part of the index.
    struct RowCreation {
        OidVector entry;
        std::function<void(MibStore& store, const OidVector& instance)> fill;
    };

    void addConsistencyCheck(OidVector group, ConsistencyCheck check);
    void addRowCreation(RowCreation creation);
    const std::vector<RowCreation>& rowCreations() const { return m_rowCreations; }
    // A second action for the same object replaces the first.
    void addAction(Action action);

    const std::vector<Consistency>& consistencyChecks() const { return m_checks; }
    // The action whose object is the instance or its column; null when none.
    const Action* actionFor(const OidVector& instance) const;

private:
    std::vector<Consistency> m_checks;
    std::vector<Action> m_actions;
    std::vector<RowCreation> m_rowCreations;
};
