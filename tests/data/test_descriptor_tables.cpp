// The static descriptor tables against the menu catalogue's statement of
// them, the shape rules every table follows, and the option lists.
#include "data/DataCfmMib.h"
#include "data/DataDismanMib.h"
#include "data/DataDot1xMib.h"
#include "data/DataLinkAggregationMib.h"
#include "data/DataSharedOptions.h"
#include "data/DataSnmpV3Mib.h"
#include "data/DataTableDirectory.h"
#include "data/MenuCatalogue.h"
#include "mgmtlib/NmOptionList.h"
#include "mgmtlib/NmSNMPVarDescriptor.h"
#include "mgmtlib/NmSNMPVarList.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "support/QtPrinters.h"

namespace {

// Index columns that are also requested as readable columns (flag 2
// instead of 1): the table's path and the column's position.
struct ReadableIndex {
    QStringList path;
    int position;
};
// AgreeWithTheCatalogue counts each hit against this list and compares the total with its size. An
// entry whose table or column changes therefore fails that test instead of staying here unused.
const std::vector<ReadableIndex> readableIndexColumns{
    {{"Layer 2", "Port Management", "Port Control Table"}, 0},
    {{"Layer 2", "Port Management", "Port Control Table"}, 1},
    {{"Layer 2", "IGMP Snooping", "Host Table"}, 3},
    {{"Layer 2", "ACL", "Packet Content Rule", "Offsets Table"}, 2},
    {{"Layer 3", "IPv6 Management", "Neighbor Cache Table"}, 2},
};

// Matches a command's full caption path and a column position against the list above.
bool isReadableIndex(const MenuCommand& command, int position)
{
    for (const ReadableIndex& r : readableIndexColumns) {
        if (r.path == command.captions() && r.position == position)
            return true;
    }
    return false;
}

// A column that carries the index flag without being one of the table's
// index columns: the RADIUS server key, which is therefore never requested
// nor written and shows empty.
struct StrayIndexFlag {
    const NmSNMPVarDescriptor* table;
    int position;
};
// Matched by descriptor pointer, so only this exact table object is excused.
const StrayIndexFlag strayIndexFlags[] = {{DataDot1xMib::radiusRadiusServerTable, 2}};

bool isStrayIndexFlag(const NmSNMPVarDescriptor* table, int position)
{
    for (const StrayIndexFlag& s : strayIndexFlags) {
        if (s.table == table && s.position == position)
            return true;
    }
    return false;
}

bool isIndexFlags(std::uint32_t flags)
{
    // This is exact equality: a value with any other bit added does not count as index flags here.
    return flags == NmVarFlag::Index || flags == NmVarFlag::ImpliedIndex;
}

QString firstOidOf(const NmSNMPVarDescriptor* table)
{
    // Walks up to the terminating record with a null OID and skips blank (one-space) OIDs, which
    // belong to index columns without an object. For the ping results table, the first two OIDs
    // are blank and the third is returned. An empty string comes back when every OID is blank.
    for (int i = 0; table[i].oid != nullptr; ++i) {
        if (QString::fromUtf8(table[i].oid) != QLatin1String(" "))
            return QString::fromUtf8(table[i].oid);
    }
    return {};
}

// Every distinct option list the tables point at.
std::vector<const NmOptionList*> allOptionLists()
{
    // Deduplicated by pointer. The vector keeps the order in which lists are first seen, and null
    // options are skipped.
    std::set<const NmOptionList*> seen;
    std::vector<const NmOptionList*> lists;
    for (const DataTableInfo& info : DataTableDirectory::tables()) {
        for (int i = 0; info.table[i].oid != nullptr; ++i) {
            const NmOptionList* options = info.table[i].options;
            if (options != nullptr && seen.insert(options).second)
                lists.push_back(options);
        }
    }
    return lists;
}

// The catalogue gives, for each generated window, the first OID, the number
// of descriptors, the list kind and the index count; the tables must agree.
TEST(DescriptorTables, AgreeWithTheCatalogue)
{
    int views = 0;
    int readableIndexesSeen = 0;
    for (const MenuCommand& command : MenuCatalogue::commands()) {
        for (const MenuView& view : command.viewList()) {
            ++views;
            // A null pageCaption is traced as an empty text.
            SCOPED_TRACE(MenuCatalogue::pathText(command).toStdString() + " " + (view.pageCaption ? view.pageCaption : ""));
            const NmSNMPVarDescriptor* table = view.table;
            EXPECT_EQ(DataTableDirectory::descriptorCount(table), view.descriptorCount);
            EXPECT_EQ(firstOidOf(table), QString::fromUtf8(view.firstOid));
            // A listKind above 3 fails. Only a scalar group may have no index columns; every other
            // kind needs at least one.
            EXPECT_LE(view.listKind, 3);
            if (view.listKind == NmSNMPVarList::ScalarGroup) {
                EXPECT_EQ(view.indexCount, 0);
            } else {
                EXPECT_GE(view.indexCount, 1);
            }

            // Each of the first indexCount columns must carry exactly an index flag, unless it is
            // listed in readableIndexColumns, in which case it must be exactly Readable. Later
            // columns must not have the Index bit, except the RADIUS key.
            for (int i = 0; i < view.descriptorCount; ++i) {
                const std::uint32_t flags = table[i].flags;
                if (i < view.indexCount) {
                    if (isReadableIndex(command, i)) {
                        EXPECT_EQ(flags, NmVarFlag::Readable) << "column " << i;
                        ++readableIndexesSeen;
                    } else {
                        EXPECT_TRUE(isIndexFlags(flags)) << "column " << i << " flags " << flags;
                    }
                } else if (!isStrayIndexFlag(table, i)) {
                    EXPECT_FALSE(flags & NmVarFlag::Index) << "column " << i << " after the index columns";
                }
            }
        }
    }
    EXPECT_EQ(readableIndexesSeen, static_cast<int>(readableIndexColumns.size()));
    EXPECT_EQ(views, 214); // 209 single-table windows, two page windows of two tables, the reboot scalar
}

TEST(DescriptorTables, RecordsAreWellFormed)
{
    // Requires at least two numeric parts joined by single dots: "1.3" matches, while "1" and
    // "1.3." do not.
    const QRegularExpression dotted(QStringLiteral("^[0-9]+(\\.[0-9]+)+$"));
    const std::set<std::uint32_t> syntaxes{NmSyntax::Integer, NmSyntax::BitString, NmSyntax::OctetString,
                                           NmSyntax::ObjectId, NmSyntax::IpAddress, NmSyntax::Counter32,
                                           NmSyntax::Gauge32, NmSyntax::TimeTicks, NmSyntax::Counter64,
                                           NmSyntax::MacAddress, NmSyntax::DisplayString, NmSyntax::Ipv6Address};
    const std::set<std::uint32_t> flagValues{NmVarFlag::Index, NmVarFlag::Readable, NmVarFlag::ReadWrite,
                                             NmVarFlag::ImpliedIndex};
    std::set<QString> names;
    for (const DataTableInfo& info : DataTableDirectory::tables()) {
        SCOPED_TRACE(std::string(info.group) + "::" + info.name);
        // The name group::name must be unique across the directory.
        EXPECT_TRUE(names.insert(QString::fromUtf8(info.group) + "::" + info.name).second);
        const int count = DataTableDirectory::descriptorCount(info.table);
        // An ASSERT here ends the whole test, not just the checks for this table.
        ASSERT_GT(count, 0);
        bool pastIndexColumns = false;
        for (int i = 0; i < count; ++i) {
            const NmSNMPVarDescriptor& d = info.table[i];
            const QString oid = QString::fromUtf8(d.oid);
            const bool index = isIndexFlags(d.flags);
            // A one-space OID is allowed only on index columns.
            if (oid == QLatin1String(" ")) {
                EXPECT_TRUE(index) << "column " << i << ": only index columns go without an OID";
            } else {
                EXPECT_TRUE(dotted.match(oid).hasMatch()) << "column " << i << ": " << d.oid;
            }
            EXPECT_NE(d.label, nullptr);
            EXPECT_EQ(syntaxes.count(d.syntax), 1u) << "column " << i << " syntax " << d.syntax;
            // Flags must equal one of the four values exactly; combinations fail.
            EXPECT_EQ(flagValues.count(d.flags), 1u) << "column " << i << " flags " << d.flags;
            // Once a value column has been seen, a later index column fails, except the listed
            // stray flag. Index columns therefore form one leading block.
            if (!index) {
                pastIndexColumns = true;
            } else if (!isStrayIndexFlag(info.table, i)) {
                EXPECT_FALSE(pastIndexColumns) << "index column " << i << " after a value column";
            }
            if (d.flags == NmVarFlag::ImpliedIndex) {
                // An IMPLIED index must be the last of the index block: the next column, if there
                // is one, may not be an index.
                EXPECT_FALSE(i + 1 < count && isIndexFlags(info.table[i + 1].flags)) << "IMPLIED on a non-last index";
            }
            // No record may use a read expression, a write expression or an initial value.
            EXPECT_EQ(d.readExpression, nullptr);
            EXPECT_EQ(d.writeExpression, nullptr);
            EXPECT_EQ(d.initialValue, nullptr);
        }
    }
}

// No table is left out of the menu and every window's table is listed.
TEST(DescriptorTables, DirectoryAndCatalogueHoldTheSameTables)
{
    std::set<const NmSNMPVarDescriptor*> listed;
    for (const DataTableInfo& info : DataTableDirectory::tables())
        listed.insert(info.table);
    std::set<const NmSNMPVarDescriptor*> used;
    for (const MenuCommand& command : MenuCatalogue::commands()) {
        for (const MenuView& view : command.viewList())
            used.insert(view.table);
    }
    // Compared as sets of pointers: each directory table is used by some view, and each view's
    // table is in the directory.
    EXPECT_EQ(listed, used);
    // A set drops repeats, so this size check catches a table listed twice in the directory.
    EXPECT_EQ(listed.size(), DataTableDirectory::tables().size());
}

TEST(DescriptorTables, BuildVariableListsAsTheWindowsDo)
{
    for (const MenuCommand& command : MenuCatalogue::commands()) {
        for (const MenuView& view : command.viewList()) {
            SCOPED_TRACE(MenuCatalogue::pathText(command).toStdString());
            // Built with the same table, kind and index count that a window passes.
            const NmSNMPVarList list(view.table, view.listKind, view.indexCount);
            // An ASSERT, because the loop below indexes both sides by position.
            ASSERT_EQ(list.count(), view.descriptorCount);
            EXPECT_EQ(list.kind(), view.listKind);
            EXPECT_EQ(list.indexCount(), view.indexCount);
            for (int i = 0; i < list.count(); ++i) {
                EXPECT_EQ(list.at(i).oid, QString::fromUtf8(view.table[i].oid));
                // Must be the same option list object, compared by pointer.
                EXPECT_EQ(list.at(i).options, view.table[i].options);
                // For list kinds numbered ListedTable or higher, each index column must be
                // writable.
                if (view.listKind >= NmSNMPVarList::ListedTable && i < view.indexCount) {
                    EXPECT_TRUE(list.isWritable(i)) << "index column " << i << " is part of a row's identity";
                }
            }
        }
    }
}

TEST(OptionLists, NamesAreUniqueAndLookupsWorkBothWays)
{
    const std::vector<const NmOptionList*> lists = allOptionLists();
    int textValued = 0;
    for (const NmOptionList* list : lists) {
        // Every list must hold at least one entry and must compare names without regard to case.
        ASSERT_GT(list->count(), 0);
        EXPECT_FALSE(list->isCaseSensitive());
        if (list->kind() == NmOptionList::TextValues) {
            ++textValued;
        } else {
            EXPECT_EQ(list->kind(), NmOptionList::IntegerValues);
        }
        std::set<QString> names;
        for (int i = 0; i < list->count(); ++i) {
            const NmOptionList::Entry& e = list->at(i);
            SCOPED_TRACE(e.name.toStdString());
            // Names are unique ignoring case, which fits the case-insensitive lookups checked
            // next.
            EXPECT_TRUE(names.insert(e.name.toLower()).second) << "name repeated";
            // Each entry round-trips: its name, its upper-case name and its value all find its
            // position, and value and name convert into each other, lower-case names included.
            EXPECT_EQ(list->indexOfName(e.name), i);
            EXPECT_EQ(list->indexOfName(e.name.toUpper()), i);
            EXPECT_EQ(list->indexOfValue(e.value), i);
            EXPECT_EQ(list->valueToName(e.value), e.name);
            EXPECT_EQ(list->nameToValue(e.name), e.value);
            EXPECT_EQ(list->nameToValue(e.name.toLower()), e.value);
        }
    }
    // The SNMPv3 authentication and privacy protocols.
    EXPECT_EQ(textValued, 2);
}

// A shared list together with its expected number and name pairs, in order.
struct SharedListCase {
    const char* what;
    const NmOptionList* list;
    std::vector<std::pair<int, const char*>> entries;
};

TEST(OptionLists, SharedListsHoldTheirEntries)
{
    const std::vector<SharedListCase> cases{
        {"RowStatus", &DataSharedOptions::rowStatus,
         {{1, "active"}, {2, "notInService"}, {3, "notReady"}, {4, "createAndGo"}, {5, "createAndWait"}, {6, "destroy"}}},
        {"short RowStatus", &DataSharedOptions::rowStatusCreateDestroy, {{1, "active"}, {4, "createAndGo"}, {6, "destroy"}}},
        {"disabled 2, enabled 3", &DataSharedOptions::disabledEnabledFrom2, {{2, "disabled"}, {3, "enabled"}}},
        {"cable pair status from 0", &DataSharedOptions::cablePairStatus,
         {{0, "ok"}, {1, "open"}, {2, "short"}, {3, "open-short"}, {4, "crosstalk"}, {5, "unknown"}, {6, "count"},
          {7, "no-cable"}, {8, "other"}}},
        {"terminate cause up to 999", &DataSharedOptions::sessionTerminateCause,
         {{1, "supplicantLogoff"}, {2, "portFailure"}, {3, "supplicantRestart"}, {4, "reauthFailed"},
          {5, "authControlForceUnauth"}, {6, "portReInit"}, {7, "portAdminDisabled"}, {999, "notTerminatedYet"}}},
        {"security level", &DataSharedOptions::securityLevel, {{1, "noAuthNoPriv"}, {2, "authNoPriv"}, {3, "authPriv"}}},
    };
    for (const SharedListCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The length is checked first, then each position's number and name, so order counts as
        // well as content.
        ASSERT_EQ(c.list->count(), static_cast<int>(c.entries.size()));
        for (int i = 0; i < c.list->count(); ++i) {
            EXPECT_EQ(c.list->at(i).number, c.entries[static_cast<std::size_t>(i)].first);
            EXPECT_EQ(c.list->at(i).name, QString::fromUtf8(c.entries[static_cast<std::size_t>(i)].second));
        }
    }
    // Value 0 is an entry, not the end of the table; "(NULL)" is no value.
    EXPECT_EQ(DataSharedOptions::cablePairStatus.valueToName(QStringLiteral("0")), QStringLiteral("ok"));
    EXPECT_EQ(DataSharedOptions::cablePairStatus.valueToName(QStringLiteral("(NULL)")), QStringLiteral("(NULL)"));
}

TEST(OptionLists, TablesShareOneObjectPerSharedList)
{
    // Every RowStatus column points at the one shared list.
    int rowStatusColumns = 0;
    for (const DataTableInfo& info : DataTableDirectory::tables()) {
        for (int i = 0; info.table[i].oid != nullptr; ++i) {
            const NmOptionList* options = info.table[i].options;
            // A RowStatus list is recognised by its shape: six entries with createAndGo at
            // position 3. The three-entry short list does not match.
            if (options != nullptr && options->count() == 6 && options->at(3).name == QLatin1String("createAndGo")) {
                EXPECT_EQ(options, &DataSharedOptions::rowStatus) << info.name;
                ++rowStatusColumns;
            }
        }
    }
    // More than 20 such columns are expected, and every one must point at the single shared list.
    EXPECT_GT(rowStatusColumns, 20);
}

TEST(DescriptorTables, IndexColumnsWithoutAnObject)
{
    // The owner index and test name of a ping result come only from the
    // instance OID: their OID is one blank and they lead the table.
    const NmSNMPVarDescriptor* t = DataDismanMib::pingResultsTable;
    EXPECT_STREQ(t[0].oid, " ");
    EXPECT_STREQ(t[0].label, "Owner Index");
    EXPECT_EQ(t[0].syntax, NmSyntax::DisplayString);
    EXPECT_STREQ(t[1].oid, " ");
    EXPECT_STREQ(t[1].label, "Test Name");
    // The third column is the first with an object, so firstOidOf returns this OID for the table.
    EXPECT_STREQ(t[2].oid, "1.3.6.1.2.1.80.1.3.1.1");
    EXPECT_EQ(t[2].options, &DataSharedOptions::enabledDisabled);

    // The CFM component table has an object for its first index column only.
    const NmSNMPVarDescriptor* c = DataCfmMib::maComponentTable;
    EXPECT_STREQ(c[0].oid, "1.3.111.2.802.1.1.8.1.6.2.1.1");
    EXPECT_STREQ(c[1].oid, " ");
    EXPECT_STREQ(c[2].oid, " ");
}

TEST(DescriptorTables, KeepTheirExactTexts)
{
    // Labels are compared byte for byte, leading and trailing spaces included.
    EXPECT_STREQ(DataLinkAggregationMib::aggregatorPortList[0].label, "    Index ");
    EXPECT_STREQ(DataLinkAggregationMib::aggregatorPortList[1].label, "     Ports    ");
    EXPECT_STREQ(DataLinkAggregationMib::aggregatorPortList[1].oid, "1.3.6.1.4.1.32473.12.4.1.1.2.1.1");

    // The three 802.1X port tables are separate objects that start alike.
    const NmSNMPVarDescriptor* tables[] = {DataDot1xMib::dot1xPortTable, DataDot1xMib::dot1xPortConfiguration,
                                           DataDot1xMib::dot1xPortStatistics};
    // The tables are distinct objects, checked by pointer, even though their first records match.
    EXPECT_NE(tables[0], tables[1]);
    EXPECT_NE(tables[1], tables[2]);
    for (const NmSNMPVarDescriptor* t : tables) {
        EXPECT_STREQ(t[0].oid, "1.0.8802.1.1.1.1.1.2.1.1");
        EXPECT_STREQ(t[0].label, "Port Number");
    }
    EXPECT_EQ(DataTableDirectory::descriptorCount(tables[0]), 5);
    EXPECT_EQ(DataTableDirectory::descriptorCount(tables[1]), 14);
    EXPECT_EQ(DataTableDirectory::descriptorCount(tables[2]), 13);

    // The RADIUS server key carries the index flag past the one index
    // column: the list neither reads nor writes it.
    const NmSNMPVarList radius(DataDot1xMib::radiusRadiusServerTable, NmSNMPVarList::ListedTable, 1);
    EXPECT_STREQ(DataDot1xMib::radiusRadiusServerTable[2].label, "Key");
    EXPECT_FALSE(radius.isReadable(2));
    EXPECT_FALSE(radius.isWritable(2));

    // Text-valued protocols of the USM user table.
    const NmSNMPVarDescriptor& auth = DataSnmpV3Mib::userBasedSecurityModelUserTable[4];
    EXPECT_STREQ(auth.label, "Authentication Protocol");
    EXPECT_EQ(auth.syntax, NmSyntax::ObjectId);
    ASSERT_NE(auth.options, nullptr);
    EXPECT_EQ(auth.options->kind(), NmOptionList::TextValues);
    // Lookups work both ways on text values. nameToValue accepts "sha" in lower case because
    // option lists ignore case.
    EXPECT_EQ(auth.options->valueToName(QStringLiteral("1.3.6.1.6.3.10.1.1.2")), QStringLiteral("MD5"));
    EXPECT_EQ(auth.options->nameToValue(QStringLiteral("sha")), QStringLiteral("1.3.6.1.6.3.10.1.1.3"));
    const NmSNMPVarDescriptor& priv = DataSnmpV3Mib::userBasedSecurityModelUserTable[7];
    ASSERT_NE(priv.options, nullptr);
    EXPECT_EQ(priv.options->nameToValue(QStringLiteral("DES")), QStringLiteral("1.3.6.1.6.3.10.1.2.2"));

    // An IMPLIED index of a text name.
    EXPECT_EQ(DataSnmpV3Mib::communityCommunityStringTable[0].flags, NmVarFlag::ImpliedIndex);
}

} // namespace
