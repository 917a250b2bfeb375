#pragma once
// The switch's objects in OID order (a sorted map, so get-next is one
// lookup even with tens of thousands of table cells), the tables that
// give those cells their row structure, and the rules its sets follow.
#include "sim/DeviceRules.h"
#include "sim/MibObject.h"
#include "sim/MibOid.h"
#include "sim/MibTable.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

class MibStore {
public:
    using Map = std::map<OidVector, MibObject>;

    struct CellAddress {
        MibTable* table = nullptr;
        std::uint32_t column = 0;
        OidVector instance;
    };

    const MibObject* find(const OidVector& oid) const;
    MibObject* find(const OidVector& oid);
    // The first object after oid, or at oid when inclusive; end() when none.
    Map::const_iterator next(const OidVector& oid, bool inclusive) const;
    Map::const_iterator begin() const { return m_objects.begin(); }
    Map::const_iterator end() const { return m_objects.end(); }
    std::size_t size() const { return m_objects.size(); }

    // Inserts or replaces.
    void put(const OidVector& oid, MibObject object);
    bool erase(const OidVector& oid);

    // False when the entry OID lies inside or above another table.
    bool addTable(std::unique_ptr<MibTable> table);
    MibTable* table(const OidVector& entry) const;
    // The table, column and instance of an OID below a table entry, also for
    // cells that do not exist.
    std::optional<CellAddress> cellAddress(const OidVector& oid) const;
    bool rowExists(const MibTable& table, const OidVector& instance) const;
    // Instances of the rows that hold at least one cell, in order.
    std::vector<OidVector> rowInstances(const MibTable& table) const;

    // The distinct prefixes of at most `length` sub-identifiers of every
    // object and table, in order: the arcs an agent must serve.
    std::vector<OidVector> topArcs(std::size_t length) const;

    // True when oid names an instance of an object the store knows (a scalar
    // or a table column) even though that instance is missing: the answer is
    // then noSuchInstance rather than noSuchObject.
    bool knowsObjectOf(const OidVector& oid) const;

    DeviceRules& rules() { return m_rules; }
    const DeviceRules& rules() const { return m_rules; }

private:
    DeviceRules m_rules;
    Map m_objects;
    std::map<OidVector, std::unique_ptr<MibTable>> m_tables;
    // OIDs of scalar objects (the instance without its last sub-identifier).
    std::set<OidVector> m_scalarObjects;
};
