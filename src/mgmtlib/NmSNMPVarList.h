#pragma once
// The variables of one request: run-time descriptors built from a static
// descriptor table, with the list kind and the number of leading index
// columns. Table lists start with their index columns in INDEX order.
#include "mgmtlib/NmSNMPVarItem.h"

#include <QString>
#include <cstdint>
#include <vector>

class NmOptionList;
struct NmSNMPVarDescriptor;

class NmSNMPVarList {
public:
    enum Kind : std::uint8_t {
        ScalarGroup = 0,    // one get of OID + ".0"
        SingleInstance = 1, // one get (or get-next) at OID + suffix
        ListedTable = 2,    // get-next walk, rows shown but not edited
        Table = 3,          // get-next walk, rows edited, created and deleted
    };

    // Kind 0, no index columns, no descriptors.
    NmSNMPVarList() = default;
    NmSNMPVarList(const NmSNMPVarDescriptor* table, std::uint8_t kind, std::int32_t indexCount);
    NmSNMPVarList(const NmSNMPVarList&) = default;
    // Assignment as assign(): the instance suffix stays this list's own.
    NmSNMPVarList& operator=(const NmSNMPVarList& other) { assign(other); return *this; }

    // Adds copies of the table's records up to the one with a null OID.
    void append(const NmSNMPVarDescriptor* table);
    // Adds one descriptor; an empty expression or spare text means absent.
    void append(const QString& oid, const QString& label, std::uint32_t syntax, std::uint32_t flags,
                const NmOptionList* options = nullptr, const QString& readExpression = QString(),
                const QString& writeExpression = QString(), const QString& spare = QString());
    // Every OID becomes OID + "." + suffix, for good.
    void appendInstanceSuffix(const QString& suffix);

    // Drops the own descriptors, then copies kind, index count, list name
    // and every descriptor with its value text and instance OID. The
    // instance suffix is left as it is.
    void assign(const NmSNMPVarList& other);

    int count() const { return static_cast<int>(m_items.size()); }
    // No bounds check: callers stay below count().
    NmSNMPVarItem& at(int i) { return m_items[static_cast<std::size_t>(i)]; }
    const NmSNMPVarItem& at(int i) const { return m_items[static_cast<std::size_t>(i)]; }
    NmSNMPVarItem& operator[](int i) { return at(i); }
    const NmSNMPVarItem& operator[](int i) const { return at(i); }

    std::uint8_t kind() const { return m_kind; }
    void setKind(std::uint8_t kind) { m_kind = kind; }
    bool isTable() const { return m_kind == ListedTable || m_kind == Table; }
    std::int32_t indexCount() const { return m_indexCount; }
    void setIndexCount(std::int32_t n) { m_indexCount = n; }
    const QString& instanceSuffix() const { return m_instanceSuffix; }
    void setInstanceSuffix(const QString& suffix) { m_instanceSuffix = suffix; }
    const QString& listName() const { return m_listName; }
    void setListName(const QString& name) { m_listName = name; }

    // Predicates by position.
    bool isImplied(int i) const;
    bool isReadable(int i) const;   // not excluded and readable
    bool isWritable(int i) const;   // not excluded and writable, or an index column of a table
    bool isListed(int i) const;     // not excluded, not hidden, and index, displayed or readable
    bool isZeroWidth(int i) const;  // flags exactly writable, or excluded, or hidden
    int listedCount() const;
    int zeroWidthCount() const;

private:
    QString m_instanceSuffix;
    std::int32_t m_indexCount = 0;
    std::uint8_t m_kind = ScalarGroup;
    QString m_listName;
    std::vector<NmSNMPVarItem> m_items;
};
