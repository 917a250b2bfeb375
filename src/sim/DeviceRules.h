#pragma once
// The switch's own rules for sets, beyond each object's type and values:
//
// - consistency checks, each over one table (per row a set touches) or one
//   group of scalars (the OID above them), run before a set commits; a
//   check answers noError or the status the whole set fails with
//   (inconsistentValue, wrongValue, resourceUnavailable, ...);
// - action objects: a write triggers something on the device and the
//   object then reads its resting value again ("start" reads back "none");
// - write effects: what the device does once an object was written (a
//   clock set now runs from the time written);
// - read views: objects whose reads the device computes from what it
//   holds (a clock that runs, a key that reads back empty).
// - row followers: a table whose rows come and go with those of another
//   (a vendor extension keyed like a standard table), kept in step after
//   a set is committed.
// - followers: state the device derives from other objects (a trunk's
//   active ports from its members' links), brought up to date after every
//   set that wrote below their groups;
// - computed values: objects whose value is worked out when read (counters
//   that grow while a port has a link).
//
// Tables whose rows come and go through a status column other than
// RowStatus are set on the table itself (MibTable::setEntryStatus).
// The device's own rules are installed in one place, SwitchRules.
#include "sim/MibOid.h"
#include "sim/MibValue.h"
#include "sim/SnmpErrorStatus.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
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
        // Rows a set destroys are left out unless the check guards their going.
        bool checksDestroyedRows = false;
    };

    struct Action {
        OidVector object; // a scalar instance (ending in .0), or a column: every cell of it
        MibValue resting; // what the object reads after every write
        // Runs once the set is committed, with the instance and the value
        // written, before the object goes back to rest; may be empty.
        std::function<void(MibStore& store, const OidVector& instance, const MibValue& written)> effect;
    };

    // instance: the object written; written: its new value.
    using WriteEffect = std::function<void(MibStore& store, const OidVector& instance, const MibValue& written)>;
    // instance: the object read; stored: what the store holds for it.
    using ReadView = std::function<MibValue(const MibStore& store, const OidVector& instance, const MibValue& stored)>;
    // What follows a row of a table coming or going (rows of other tables
    // that depend on it, or columns the device fills itself, such as one
    // that repeats a part of the index); runs once a set is committed.
    enum class RowEvent { Created, Destroyed };
    using RowEffect = std::function<void(MibStore& store, const OidVector& instance, RowEvent event)>;
    struct RowFollower {
        OidVector entry; // the table's entry OID
        RowEffect effect;
    };

    void addRowFollower(OidVector entry, RowEffect effect);
    const std::vector<RowFollower>& rowFollowers() const { return m_followers; }
    // Named capacities of the device, from "limit NAME VALUE" lines of the
    // profile; a later line replaces an earlier one.
    void setLimit(const std::string& name, std::int64_t value) { m_limits[name] = value; }
    std::optional<std::int64_t> limit(const std::string& name) const;
    struct GroupFollower {
        std::vector<OidVector> groups; // a set that wrote below any of them wakes the follower
        std::function<void(MibStore& store)> effect;
    };

    void addConsistencyCheck(OidVector group, ConsistencyCheck check, bool checksDestroyedRows = false);
    // A second action for the same object replaces the first.
    void addAction(Action action);
    // object: a scalar instance or a column (every cell of it).
    void addWriteEffect(OidVector object, WriteEffect effect);
    void addReadView(OidVector object, ReadView view);
    void addGroupFollower(GroupFollower follower);
    const std::vector<GroupFollower>& groupFollowers() const { return m_groupFollowers; }

    const std::vector<Consistency>& consistencyChecks() const { return m_checks; }
    // The action whose object is the instance or its column; null when none.
    const Action* actionFor(const OidVector& instance) const;
    // The effects of a write of the instance, in the order they were added.
    std::vector<const WriteEffect*> writeEffectsFor(const OidVector& instance) const;
    // The view of the instance or its column; null when it reads as stored.
    const ReadView* readViewFor(const OidVector& instance) const;

private:
    std::vector<Consistency> m_checks;
    std::vector<Action> m_actions;
    std::vector<std::pair<OidVector, WriteEffect>> m_writeEffects;
    std::vector<std::pair<OidVector, ReadView>> m_readViews;
    std::vector<RowFollower> m_followers;
    std::map<std::string, std::int64_t> m_limits;
    std::vector<GroupFollower> m_groupFollowers;
};
