/*
 * Exercises NmSNMPVarList, which builds its items from descriptor tables that end with an empty
 * entry. Building and appending copy each descriptor's fields into an item, while the kind and the
 * index count are kept as settings of the list. Per-item predicates work out readable, writable,
 * listed, zero-width and implied from three things: the item's flags, the list kind, and whether
 * the item's position is below the index count. The tests also check that an empty or null table
 * adds nothing and that an instance suffix is added to every OID. Assignment deep-copies the items
 * but leaves the target's suffix in place, while copy construction takes the source's suffix.
 */
#include "mgmtlib/NmOptionList.h"
#include "mgmtlib/NmSNMPVarDescriptor.h"
#include "mgmtlib/NmSNMPVarList.h"

#include <gtest/gtest.h>

#include "support/QtPrinters.h"

namespace {

// The pair list ends with a {0, nullptr} entry. The option list built from it is shared by pointer
// with the Status descriptor below, and BuildsFromATable checks that by address.
const NmOptionPair enabledPairs[] = {{1, "enabled"}, {2, "disabled"}, {0, nullptr}};
const NmOptionList enabledOptions(enabledPairs);

using namespace NmSyntax;
using namespace NmVarFlag;

// The empty {} entry ends the table, so it yields four items. Only VID carries Index, which
// matches the index count of 1 used with this table.
const NmSNMPVarDescriptor vlanTable[] = {
    {"1.3.6.1.2.1.17.7.1.4.3.1.0", "VID", Gauge32, Index},
    {"1.3.6.1.2.1.17.7.1.4.3.1.1", "Name", DisplayString, ReadWrite},
    {"1.3.6.1.2.1.17.7.1.4.3.1.2", "Egress", PortList, ReadWrite},
    {"1.3.6.1.2.1.17.7.1.4.3.1.5", "Status", Integer, ReadWrite, &enabledOptions},
    {}};

// Fills all ten descriptor fields in this order: OID, label, syntax, flags, options, read
// expression, write expression, spare, value and instance OID. CopiesAllTenFields reads them back
// in the same order.
const NmSNMPVarDescriptor fullRecord[] = {
    {"1.3.6.1.2.1.1.3", "Up", TimeTicks, Readable, nullptr, "$0+1", "$0-1", "spare", "12", "1.3.6.1.2.1.1.3.0"},
    {}};

// Holds only the terminator, so building from it or appending it adds no item.
const NmSNMPVarDescriptor emptyTable[] = {{}};

TEST(VarList, BuildsFromATable)
{
    NmSNMPVarList list(vlanTable, NmSNMPVarList::Table, 1);
    ASSERT_EQ(list.count(), 4);
    EXPECT_EQ(list.kind(), NmSNMPVarList::Table);
    EXPECT_EQ(list.indexCount(), 1);
    // Index 1 is the second descriptor, Name, because items keep the table order.
    EXPECT_EQ(list[1].oid, QStringLiteral("1.3.6.1.2.1.17.7.1.4.3.1.1"));
    EXPECT_EQ(list[1].label, QStringLiteral("Name"));
    EXPECT_EQ(list[3].options, &enabledOptions); // shared, not copied
    // Fields the descriptor leaves out come through as empty strings.
    EXPECT_TRUE(list[3].value.isEmpty());
    EXPECT_TRUE(list[3].instanceOid.isEmpty());
    EXPECT_TRUE(list[3].readExpression.isEmpty());
}

TEST(VarList, CopiesAllTenFields)
{
    NmSNMPVarList list(fullRecord, NmSNMPVarList::ScalarGroup, 0);
    ASSERT_EQ(list.count(), 1);
    const NmSNMPVarItem& item = list[0];
    EXPECT_EQ(item.syntax, TimeTicks);
    EXPECT_EQ(item.flags, Readable);
    EXPECT_EQ(item.readExpression, QStringLiteral("$0+1"));
    EXPECT_EQ(item.writeExpression, QStringLiteral("$0-1"));
    EXPECT_EQ(item.spare, QStringLiteral("spare"));
    EXPECT_EQ(item.value, QStringLiteral("12"));
    EXPECT_EQ(item.instanceOid, QStringLiteral("1.3.6.1.2.1.1.3.0"));
}

TEST(VarList, EmptyTableChangesNothing)
{
    NmSNMPVarList list(emptyTable, 0, 0);
    EXPECT_EQ(list.count(), 0);
    list.append(vlanTable);
    list.append(emptyTable);
    // A null table pointer is accepted. Like the terminator-only table, it leaves the count at the
    // four items taken from vlanTable.
    list.append(static_cast<const NmSNMPVarDescriptor*>(nullptr));
    EXPECT_EQ(list.count(), 4);
    // A default-built list has no items, and its kind and index count are both 0.
    NmSNMPVarList none;
    EXPECT_EQ(none.count(), 0);
    EXPECT_EQ(none.kind(), 0);
    EXPECT_EQ(none.indexCount(), 0);
}

TEST(VarList, AppendOneDescriptorAndSuffix)
{
    NmSNMPVarList list(vlanTable, 2, 1);
    // The trailing arguments follow the descriptor order, so the empty first QString is the read
    // expression and "x" is the write expression. The new item lands at position 4.
    list.append(QStringLiteral("1.3.6.1.2.1.1.5"), QStringLiteral("sysName"), DisplayString, ReadWrite, nullptr,
                QString(), QStringLiteral("\"x\""), QString());
    ASSERT_EQ(list.count(), 5);
    EXPECT_TRUE(list[4].readExpression.isEmpty());
    EXPECT_EQ(list[4].writeExpression, QStringLiteral("\"x\""));
    // The suffix is joined with a dot to the OID of every item, table items and appended item
    // alike. For example, ...3.1.0 becomes ...3.1.0.7 and 1.3.6.1.2.1.1.5 becomes ...1.5.7.
    list.appendInstanceSuffix(QStringLiteral("7"));
    EXPECT_EQ(list[0].oid, QStringLiteral("1.3.6.1.2.1.17.7.1.4.3.1.0.7"));
    EXPECT_EQ(list[4].oid, QStringLiteral("1.3.6.1.2.1.1.5.7"));
}

TEST(VarList, AssignKeepsTheTargetsSuffix)
{
    NmSNMPVarList source(vlanTable, 3, 1);
    source.setListName(QStringLiteral("VLANs"));
    source.setInstanceSuffix(QStringLiteral("9"));
    source[1].value = QStringLiteral("default");
    source[1].instanceOid = QStringLiteral("1.3.6.1.2.1.17.7.1.4.3.1.1.1");

    // The target starts with other contents and suffix 2, so each value checked after the
    // assignment shows what came from source.
    NmSNMPVarList target(fullRecord, 0, 0);
    target.setInstanceSuffix(QStringLiteral("2"));
    // Takes the items, kind, index count and list name from source, but the target keeps its own
    // suffix 2.
    target = source;
    EXPECT_EQ(target.count(), 4);
    EXPECT_EQ(target.kind(), 3);
    EXPECT_EQ(target.indexCount(), 1);
    EXPECT_EQ(target.listName(), QStringLiteral("VLANs"));
    EXPECT_EQ(target.instanceSuffix(), QStringLiteral("2"));
    EXPECT_EQ(target[1].value, QStringLiteral("default"));
    EXPECT_EQ(target[1].instanceOid, QStringLiteral("1.3.6.1.2.1.17.7.1.4.3.1.1.1"));
    // Deep copy: changing the copy leaves the source alone.
    target[1].value = QStringLiteral("other");
    EXPECT_EQ(source[1].value, QStringLiteral("default"));

    // Unlike assignment, copy construction takes the source's suffix 9.
    NmSNMPVarList copy(source);
    EXPECT_EQ(copy.instanceSuffix(), QStringLiteral("9"));
}

// One row of the predicate table. The flags go on the item at position, the other item gets a
// neutral flag, and the five booleans are the expected predicate results.
struct PredicateCase {
    std::uint32_t flags;
    int position;  // below the index count (1) or not
    std::uint8_t kind;
    bool readable, writable, listed, zeroWidth, implied;
};

class VarListPredicates : public ::testing::TestWithParam<PredicateCase> {};

TEST_P(VarListPredicates, FollowTheFlags)
{
    const PredicateCase& c = GetParam();
    NmSNMPVarList list;
    list.setKind(c.kind);
    list.setIndexCount(1);
    // Item 0 is below the index count of 1. When it is not under test it gets Index, and item 1
    // then gets plain Readable.
    list.append(QStringLiteral("1.1"), QStringLiteral("a"), Integer, c.position == 0 ? c.flags : Index);
    list.append(QStringLiteral("1.2"), QStringLiteral("b"), Integer, c.position == 1 ? c.flags : Readable);
    const int i = c.position;
    EXPECT_EQ(list.isReadable(i), c.readable) << c.flags;
    EXPECT_EQ(list.isWritable(i), c.writable) << c.flags;
    EXPECT_EQ(list.isListed(i), c.listed) << c.flags;
    EXPECT_EQ(list.isZeroWidth(i), c.zeroWidth) << c.flags;
    EXPECT_EQ(list.isImplied(i), c.implied) << c.flags;
}

// The kind matters only for an index item: Index is writable for kinds 3 and 2 but not for kind 1.
// Excluded clears read, write and listed and makes the item zero-width. Hidden keeps read and
// write but unlists the item and makes it zero-width. A bare Writable item is unlisted and
// zero-width.
INSTANTIATE_TEST_SUITE_P(
    Table, VarListPredicates,
    ::testing::Values(
        //            flags                pos kind  read   write  listed zero   implied
        PredicateCase{Readable, 1, 3, true, false, true, false, false},
        PredicateCase{ReadWrite, 1, 3, true, true, true, false, false},
        PredicateCase{Writable, 1, 3, false, true, false, true, false},
        PredicateCase{Index, 0, 3, false, true, true, false, false},        // table index is written
        PredicateCase{Index, 0, 2, false, true, true, false, false},
        PredicateCase{Index, 0, 1, false, false, true, false, false},       // not for a single instance
        PredicateCase{ImpliedIndex, 0, 3, false, true, true, false, true},
        PredicateCase{Displayed, 1, 3, false, false, true, false, false},
        PredicateCase{ReadWrite | Hidden, 1, 3, true, true, false, true, false},
        PredicateCase{ReadWrite | Excluded, 1, 3, false, false, false, true, false},
        PredicateCase{Index | Excluded, 0, 3, false, false, false, true, false},
        PredicateCase{0, 1, 3, false, false, false, false, false}));

TEST(VarList, ListedAndZeroWidthCounts)
{
    NmSNMPVarList list(vlanTable, 3, 1);
    list.append(QStringLiteral("1.9"), QStringLiteral("w"), Integer, Writable);
    list.append(QStringLiteral("1.10"), QStringLiteral("h"), Integer, Readable | Hidden);
    // Overwriting the flags drops ReadWrite entirely, so Egress stops being readable or listed and
    // counts toward zero width.
    list[2].flags = Excluded;
    EXPECT_EQ(list.listedCount(), 3);    // VID, Name, Status
    EXPECT_EQ(list.zeroWidthCount(), 3); // Egress (excluded), w, h
}

} // namespace
