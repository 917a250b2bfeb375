/*
 * Holds and queries the descriptors of one request. The constructor copies a table that ends at a
 * null OID into owned items, and further append calls add table records or single descriptors. The
 * predicates read each item's flags, together with the list kind and index count, to decide
 * reading, writing and list layout.
 */
#include "mgmtlib/NmSNMPVarList.h"
#include "mgmtlib/NmSNMPVarDescriptor.h"

NmSNMPVarList::NmSNMPVarList(const NmSNMPVarDescriptor* table, std::uint8_t kind, std::int32_t indexCount)
    : m_indexCount(indexCount), m_kind(kind)
{
    append(table);
}

void NmSNMPVarList::append(const NmSNMPVarDescriptor* table)
{
    if (!table)
        return;
    // Counting the records first lets the vector grow once; a table whose first record has a null
    // OID adds nothing.
    std::size_t n = 0;
    while (table[n].oid)
        ++n;
    m_items.reserve(m_items.size() + n);
    for (std::size_t i = 0; i < n; ++i)
        m_items.emplace_back(table[i]);
}

void NmSNMPVarList::append(const QString& oid, const QString& label, std::uint32_t syntax, std::uint32_t flags,
                           const NmOptionList* options, const QString& readExpression,
                           const QString& writeExpression, const QString& spare)
{
    NmSNMPVarItem item;
    item.oid = oid;
    item.label = label;
    item.syntax = syntax;
    item.flags = flags;
    item.options = options;
    item.readExpression = readExpression;
    item.writeExpression = writeExpression;
    item.spare = spare;
    m_items.push_back(std::move(item));
}

void NmSNMPVarList::appendInstanceSuffix(const QString& suffix)
{
    for (NmSNMPVarItem& item : m_items)
        item.oid += QLatin1Char('.') + suffix;
}

void NmSNMPVarList::assign(const NmSNMPVarList& other)
{
    // Self-assignment returns at once, so the items and their values are left untouched.
    if (this == &other)
        return;
    m_kind = other.m_kind;
    m_indexCount = other.m_indexCount;
    m_listName = other.m_listName;
    m_items = other.m_items;
}

bool NmSNMPVarList::isImplied(int i) const
{
    return at(i).has(NmVarFlag::Implied);
}

bool NmSNMPVarList::isReadable(int i) const
{
    const NmSNMPVarItem& item = at(i);
    return !item.has(NmVarFlag::Excluded) && item.has(NmVarFlag::Readable);
}

bool NmSNMPVarList::isWritable(int i) const
{
    const NmSNMPVarItem& item = at(i);
    if (item.has(NmVarFlag::Excluded))
        return false;
    // With indexCount 2 in a kind 2 or 3 list, positions 0 and 1 count as writable without the
    // Writable flag; in the other kinds the index count plays no part.
    return item.has(NmVarFlag::Writable) || (isTable() && i < m_indexCount);
}

bool NmSNMPVarList::isListed(int i) const
{
    const NmSNMPVarItem& item = at(i);
    if (item.has(NmVarFlag::Excluded) || item.has(NmVarFlag::Hidden))
        return false;
    // has() is true when any one of the three bits is set, so a write-only item is not listed.
    return item.has(NmVarFlag::Index | NmVarFlag::Displayed | NmVarFlag::Readable);
}

bool NmSNMPVarList::isZeroWidth(int i) const
{
    const NmSNMPVarItem& item = at(i);
    // The exact comparison means Writable | Displayed (12) is not zero-width, while Writable alone
    // (4) is.
    return item.flags == NmVarFlag::Writable || item.has(NmVarFlag::Excluded) || item.has(NmVarFlag::Hidden);
}

int NmSNMPVarList::listedCount() const
{
    int n = 0;
    for (int i = 0; i < count(); ++i)
        n += isListed(i) ? 1 : 0;
    return n;
}

int NmSNMPVarList::zeroWidthCount() const
{
    int n = 0;
    for (int i = 0; i < count(); ++i)
        n += isZeroWidth(i) ? 1 : 0;
    return n;
}
