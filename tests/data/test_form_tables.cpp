// The descriptor tables of the dedicated windows, as the form table
// directory lists them: the shape every table must have so that a window and
// the simulated switch can both build variable lists from it, and a few rows
// checked against the device's definition of them.
#include "data/DataSharedOptions.h"
#include "data/FormTableDirectory.h"
#include "data/MenuCatalogue.h"
#include "data/MenuCommand.h"
#include "mgmtlib/NmOptionList.h"
#include "mgmtlib/NmSNMPVarDescriptor.h"
#include "mgmtlib/NmSNMPVarList.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/QtPrinters.h"

namespace {

// Counts descriptors by walking forward until the entry whose oid is null, which ends every table.
// A table whose first entry is that terminator counts as zero. A table without a terminator would
// be read past its end.
int descriptorCount(const NmSNMPVarDescriptor* table)
{
    int n = 0;
    while (table[n].oid != nullptr)
        ++n;
    return n;
}

// Flags are compared for equality, so a column counts as an index only when its flags are exactly
// one of the two index values. Readable, ReadWrite or any other value gives false.
bool isIndexFlags(std::uint32_t flags)
{
    return flags == NmVarFlag::Index || flags == NmVarFlag::ImpliedIndex;
}

// Builds "class::table" for SCOPED_TRACE and failure messages. A null name becomes "(null)" so
// that a broken entry still prints instead of handing a null pointer to std::string.
std::string traceOf(const FormTableInfo& info)
{
    return std::string(info.formClass ? info.formClass : "(null)") + "::" + (info.name ? info.name : "(null)");
}

// Index columns that are also requested as readable columns (flags 2
// instead of 1): the window class, the table and the column's position.
struct ReadableIndex {
    const char* formClass;
    const char* table;
    int position;
};
// Each row names one index column that RecordsAreWellFormed lets carry Readable instead of an
// index flag. Without a row here, that test demands an index flag at every position below
// indexCount.
const ReadableIndex readableIndexColumns[] = {{"TIGMPMulticastVlanForm", "multicastVlanGroupTable", 2}};

// Scans the exceptions linearly and matches class, table and position exactly with strcmp. Both
// name pointers in info must be non-null, which RecordsAreWellFormed asserts before it gets here.
bool isReadableIndex(const FormTableInfo& info, int position)
{
    for (const ReadableIndex& r : readableIndexColumns) {
        if (std::strcmp(r.formClass, info.formClass) == 0 && std::strcmp(r.table, info.name) == 0 && r.position == position)
            return true;
    }
    return false;
}

// Searches only the run that tablesOf returns for the class and compares table names. Returns the
// address of the matching entry in that run, or null when either the class or the table is
// unknown.
const FormTableInfo* findTable(const char* formClass, const char* name)
{
    for (const FormTableInfo& info : FormTableDirectory::tablesOf(formClass)) {
        if (std::strcmp(info.name, name) == 0)
            return &info;
    }
    return nullptr;
}

TEST(FormTables, RecordsAreWellFormed)
{
    // Requires a leading 1 and at least one more dotted sub-identifier. "1" alone, a leading or
    // trailing dot, and an empty part all fail.
    const QRegularExpression dotted(QStringLiteral("^1(\\.[0-9]+)+$"));
    // Every syntax a column may use. A table that uses any syntax left out of this set fails the
    // per-column check below until the set is extended.
    const std::set<std::uint32_t> syntaxes{NmSyntax::Integer,     NmSyntax::BitString,   NmSyntax::OctetString,
                                           NmSyntax::ObjectId,    NmSyntax::IpAddress,   NmSyntax::Counter32,
                                           NmSyntax::Gauge32,     NmSyntax::TimeTicks,   NmSyntax::Counter64,
                                           NmSyntax::MacAddress,  NmSyntax::DateAndTime, NmSyntax::DisplayString,
                                           NmSyntax::Ipv6Address, NmSyntax::InetAddress};
    // A column's flags must equal one of these four values exactly.
    const std::set<std::uint32_t> flagValues{NmVarFlag::Index, NmVarFlag::ImpliedIndex, NmVarFlag::Readable,
                                             NmVarFlag::ReadWrite};
    // Without this check an empty directory would pass every loop below without testing anything.
    ASSERT_FALSE(FormTableDirectory::tables().empty());
    for (const FormTableInfo& info : FormTableDirectory::tables()) {
        SCOPED_TRACE(traceOf(info));
        // These ASSERTs return from the whole test, so a broken entry stops the checks of every
        // table after it, not just this one.
        ASSERT_NE(info.formClass, nullptr);
        ASSERT_NE(info.name, nullptr);
        ASSERT_NE(info.table, nullptr);
        const int count = descriptorCount(info.table);
        // A table with indexCount 1 needs at least two descriptors before its terminator.
        ASSERT_GT(count, info.indexCount) << "a table needs a column besides its index columns";

        // Compares kind values numerically, so Table is treated as the largest valid kind.
        EXPECT_LE(info.listKind, NmSNMPVarList::Table);
        // Scalar groups take no index, and SingleInstance lists may take any index count. Every
        // other kind, Table included, needs at least one index column.
        if (info.listKind == NmSNMPVarList::ScalarGroup) {
            EXPECT_EQ(info.indexCount, 0);
        } else if (info.listKind != NmSNMPVarList::SingleInstance) {
            EXPECT_GE(info.indexCount, 1);
        }

        // Collected per table, so the same OID may appear in two different tables but not twice in
        // one.
        std::set<QString> oids;
        for (int i = 0; i < count; ++i) {
            const NmSNMPVarDescriptor& d = info.table[i];
            const QString oid = QString::fromUtf8(d.oid);
            const bool index = isIndexFlags(d.flags);
            // An exception column must still lie inside the index range, yet be flagged Readable,
            // so isIndexFlags is false for it.
            if (isReadableIndex(info, i)) {
                EXPECT_LT(i, info.indexCount) << "column " << i << ": listed as an index column";
                EXPECT_EQ(d.flags, NmVarFlag::Readable) << "column " << i;
            } else {
                // With indexCount 2, columns 0 and 1 must carry an index flag and every later
                // column must not. An index column after a data column therefore fails.
                EXPECT_EQ(index, i < info.indexCount) << "column " << i << " flags " << d.flags
                                                      << ": index columns come first and match the index count";
            }
            // A single-space OID is accepted only on index columns. Such columns skip the pattern
            // and duplicate checks, so several of them may share " ".
            if (oid == QLatin1String(" ")) {
                EXPECT_TRUE(index) << "column " << i << ": only an index column goes without an OID";
            } else {
                EXPECT_TRUE(dotted.match(oid).hasMatch()) << "column " << i << ": '" << d.oid << "'";
                EXPECT_TRUE(oids.insert(oid).second) << "column " << i << ": OID repeated";
                if (info.listKind == NmSNMPVarList::ScalarGroup) {
                    EXPECT_FALSE(oid.endsWith(QLatin1String(".0"))) << "column " << i << ": the instance is added when read";
                }
            }
            // An ASSERT, because strlen on a null label would crash. Like the ASSERTs above, it
            // ends the whole test.
            ASSERT_NE(d.label, nullptr) << "column " << i;
            EXPECT_GT(std::strlen(d.label), 0u) << "column " << i;
            EXPECT_EQ(syntaxes.count(d.syntax), 1u) << "column " << i << " syntax " << d.syntax;
            EXPECT_EQ(flagValues.count(d.flags), 1u) << "column " << i << " flags " << d.flags;
            // With indexCount 3, only column 2 may carry ImpliedIndex.
            if (d.flags == NmVarFlag::ImpliedIndex) {
                EXPECT_EQ(i + 1, info.indexCount) << "IMPLIED only on the last index column";
            }
            if (d.options != nullptr) {
                // Option names map integer values, so a list needs at least one entry and only an
                // Integer column may have one.
                EXPECT_GT(d.options->count(), 0) << "column " << i << ": empty option list";
                EXPECT_EQ(d.syntax, NmSyntax::Integer) << "column " << i << ": options name integer values";
                std::set<QString> names;
                for (int k = 0; k < d.options->count(); ++k) {
                    // Names are lowered before insertion, so "Enabled" and "enabled" count as a
                    // repeat. Option numbers are not checked for uniqueness here.
                    EXPECT_TRUE(names.insert(d.options->at(k).name.toLower()).second)
                        << "column " << i << ": option name repeated " << d.options->at(k).name.toStdString();
                }
            }
            // No table in the directory may set expressions or an initial value. Any non-null
            // pointer here fails.
            EXPECT_EQ(d.readExpression, nullptr);
            EXPECT_EQ(d.writeExpression, nullptr);
            EXPECT_EQ(d.initialValue, nullptr);
        }
    }
}

TEST(FormTables, BuildVariableListsAsTheWindowsDo)
{
    for (const FormTableInfo& info : FormTableDirectory::tables()) {
        SCOPED_TRACE(traceOf(info));
        // Built from the same three directory fields the windows pass. The checks that follow
        // confirm that the list keeps each column, its kind and its index count.
        const NmSNMPVarList list(info.table, info.listKind, info.indexCount);
        ASSERT_EQ(list.count(), descriptorCount(info.table));
        EXPECT_EQ(list.kind(), info.listKind);
        EXPECT_EQ(list.indexCount(), info.indexCount);
        bool anyReadable = false;
        for (int i = 0; i < list.count(); ++i) {
            // A pointer comparison: the list must hand out the descriptor's own option list
            // object, not a copy with equal entries.
            EXPECT_EQ(list.at(i).options, info.table[i].options);
            anyReadable = anyReadable || list.isReadable(i);
        }
        // At least one column must report isReadable. What counts as readable is decided by
        // NmSNMPVarList, not by this test.
        EXPECT_TRUE(anyReadable) << "a read would carry no variable";
    }
}

TEST(FormTables, EachWindowClassIsOneRunOfAMenuForm)
{
    std::set<std::string> menuForms;
    // Only commands that open a window class are collected, and commands with a null formClass are
    // skipped.
    for (const MenuCommand& command : MenuCatalogue::commands()) {
        if (command.formClass != nullptr)
            menuForms.insert(command.formClass);
    }

    std::set<std::pair<std::string, std::string>> names;
    std::set<std::string> classes;
    const auto all = FormTableDirectory::tables();
    for (const FormTableInfo& info : all) {
        SCOPED_TRACE(traceOf(info));
        // The class and table pair must be unique across the whole directory, while the same table
        // name may appear under two classes.
        EXPECT_TRUE(names.insert({info.formClass, info.name}).second) << "listed twice";
        // Every window class in the directory must be opened by at least one menu command.
        EXPECT_EQ(menuForms.count(info.formClass), 1u) << "no menu command opens this window class";

        // tablesOf() finds this entry inside its class's run.
        const auto own = FormTableDirectory::tablesOf(info.formClass);
        ASSERT_FALSE(own.empty());
        // The address check passes only if tablesOf returns a view into the same storage that
        // tables() returns, with this entry lying inside it.
        EXPECT_TRUE(&info >= own.data() && &info < own.data() + own.size());
        for (const FormTableInfo& sibling : own)
            EXPECT_STREQ(sibling.formClass, info.formClass);
        classes.insert(info.formClass);
    }
    // The runs of the classes cover the whole directory, so no class is split.
    std::size_t covered = 0;
    // Each distinct class is summed once because classes is a set. Runs that overlapped or left
    // entries out would make the total differ from the directory size.
    for (const std::string& formClass : classes)
        covered += FormTableDirectory::tablesOf(formClass.c_str()).size();
    EXPECT_EQ(covered, all.size());
    // An unknown class yields an empty run rather than an error.
    EXPECT_TRUE(FormTableDirectory::tablesOf("TNoSuchForm").empty());
}

// Compares counts, then number and name position by position. The same entries in a different
// order count as different.
bool sameEntries(const NmOptionList& a, const NmOptionList& b)
{
    if (a.count() != b.count())
        return false;
    for (int k = 0; k < a.count(); ++k) {
        if (a.at(k).number != b.at(k).number || a.at(k).name != b.at(k).name)
            return false;
    }
    return true;
}

// An option list that a shared list already holds is that shared object,
// not a copy of it.
TEST(FormTables, SharedOptionListsAreNotCopied)
{
    using namespace DataSharedOptions;
    // The shared lists that the directory's columns are expected to point at rather than
    // duplicate.
    const NmOptionList* const shared[] = {
        &enabledDisabled, &trueFalse,    &disabledEnabledFrom2, &rowStatus,      &rowStatusCreateDestroy,
        &storageType,     &otherStart,   &serverProtocol,       &disabledEnabled, &otherDisabledEnabled,
        &cablePairStatus, &enableDisable, &otherEnabledDisabled, &saveTarget,    &securityLevel,
        &paeState,        &backendAuthState, &sessionTerminateCause, &lldpManAddrIfSubtype, &attackTrapMode,
        &groupPriority,
    };
    for (const FormTableInfo& info : FormTableDirectory::tables()) {
        // Walks each table up to its null-oid terminator, as descriptorCount does.
        for (int i = 0; info.table[i].oid != nullptr; ++i) {
            const NmOptionList* options = info.table[i].options;
            if (options == nullptr)
                continue;
            for (const NmOptionList* list : shared) {
                // Address equality lets the shared object itself pass. Any other list whose
                // entries match a shared list exactly, in the same order, is reported once for
                // each shared list it matches.
                if (options != list && sameEntries(*options, *list)) {
                    ADD_FAILURE() << traceOf(info) << " column " << i << " copies a shared option list";
                }
            }
        }
    }
}

// One expected descriptor: the window class and table that hold it, its zero-based position
// counting index columns, and the values it must hold.
struct RowCase {
    const char* formClass;
    const char* table;
    int position;
    const char* oid;
    const char* label;
    std::uint32_t syntax;
    std::uint32_t flags;
    std::vector<std::pair<int, const char*>> options; // empty: no option list
};

// Any ASSERT failure here returns only from expectRow, so the remaining cases of the calling test
// still run.
void expectRow(const RowCase& c)
{
    SCOPED_TRACE(std::string(c.formClass) + "::" + c.table + " column " + std::to_string(c.position));
    const FormTableInfo* info = findTable(c.formClass, c.table);
    ASSERT_NE(info, nullptr);
    // Keeps a position past the table's end from reading beyond the terminator.
    ASSERT_LT(c.position, descriptorCount(info->table));
    const NmSNMPVarDescriptor& d = info->table[c.position];
    EXPECT_STREQ(d.oid, c.oid);
    EXPECT_STREQ(d.label, c.label);
    EXPECT_EQ(d.syntax, c.syntax);
    EXPECT_EQ(d.flags, c.flags);
    // An empty expectation means the descriptor must have no option list at all, not an empty one.
    if (c.options.empty()) {
        EXPECT_EQ(d.options, nullptr);
        return;
    }
    ASSERT_NE(d.options, nullptr);
    // The count must match before the pairwise loop, so a longer or shorter list fails here
    // instead of indexing out of range.
    ASSERT_EQ(d.options->count(), static_cast<int>(c.options.size()));
    for (int k = 0; k < d.options->count(); ++k) {
        EXPECT_EQ(d.options->at(k).number, c.options[static_cast<std::size_t>(k)].first) << "option " << k;
        EXPECT_EQ(d.options->at(k).name, QString::fromUtf8(c.options[static_cast<std::size_t>(k)].second)) << "option " << k;
    }
}

// Rows whose exact contents the windows depend on: combo boxes pick items by
// position, writes pick columns by position.
TEST(FormTables, TableEditorRowsHoldTheirDefinition)
{
    using namespace NmSyntax;
    // Local aliases keep the case rows short. read is the Readable flag.
    constexpr std::uint32_t index = NmVarFlag::Index, read = NmVarFlag::Readable, rw = NmVarFlag::ReadWrite;
    // Positions include index columns. For example, "VLAN Index" is column 0 with the " " OID.
    // Option numbers need not be contiguous or start at 1, as in the {2, 3} status lists and the
    // list that starts at -1. An index column may carry options when it is Integer, as the IP Type
    // row shows.
    const std::vector<RowCase> cases{
        {"TVlanStaticForm", "dot1qVlanStaticTable", 0, " ", "VLAN Index", Gauge32, index, {}},
        {"TVlanStaticForm", "dot1qVlanStaticTable", 3, "1.3.6.1.2.1.17.7.1.4.3.1.3", "Forbidden Egress Ports", BitString, rw, {}},
        {"TVlanStaticForm", "dot1qVlanStaticTable", 5, "1.3.6.1.2.1.17.7.1.4.3.1.5", "Row Status", Integer, rw,
         {{1, "active"}, {2, "notInService"}, {3, "notReady"}, {4, "createAndGo"}, {5, "createAndWait"}, {6, "destroy"}}},
        {"TVlanStaticForm", "dot1qNextFreeLocalVlanIndex", 0, "1.3.6.1.2.1.17.7.1.4.4", "Next Free Local VLAN Index", Integer, read, {}},
        {"TVLanCurrentTableForm", "dot1qVlanCurrentScalars", 3, "1.3.6.1.2.1.17.7.1.4.10", "Constraint Type Default", Integer, rw,
         {{1, "independent"}, {2, "shared"}}},
        {"TVLanCurrentTableForm", "dot1qVlanCurrentTable", 5, "1.3.6.1.2.1.17.7.1.4.2.1.6", "Status", Integer, read,
         {{1, "other"}, {2, "permanent"}, {3, "dynamicGvrp"}}},
        {"TVLanPortInfomationForm", "dot1qPortVlanTable", 2, "1.3.6.1.2.1.17.7.1.4.5.1.2", "Acceptable Frame Types", Integer, rw,
         {{1, "admitAll"}, {2, "admitOnlyVlanTagged"}}},
        {"TUnicastFilterInformationForm", "dot1qStaticUnicastTable", 4, "1.3.6.1.2.1.17.7.1.3.1.1.4", "Status", Integer, rw,
         {{2, "invalid"}, {3, "permanent"}}},
        {"TMulticastFilterInformationForm", "dot1qStaticMulticastTable", 4, "1.3.6.1.2.1.17.7.1.3.2.1.5", "Status", Integer, rw,
         {{2, "invalid"}, {3, "permanent"}}},
        {"TNLBMulticastFDBForm", "nlbMulticastFdbTable", 3, "1.3.6.1.4.1.32473.12.77.3.2.1.4", "Row Status", Integer, rw,
         {{1, "active"}, {4, "createAndGo"}, {6, "destroy"}}},
        {"TARPConfigForm", "ipNetToPhysicalTable", 1, "1.3.6.1.2.1.4.35.1.2", "IP Type", Integer, index,
         {{0, "unknown"}, {1, "ipv4"}, {2, "ipv6"}, {3, "ipv4z"}, {4, "ipv6z"}, {16, "dns"}}},
        {"TARPConfigForm", "ipNetToPhysicalTable", 4, "1.3.6.1.2.1.4.35.1.6", "Type", Integer, rw,
         {{1, "other"}, {2, "invalid"}, {3, "dynamic"}, {4, "static"}, {5, "local"}}},
        {"TIpv6StaticRouteForm", "ipv6StaticRouteTable", 0, "1.3.6.1.4.1.32473.12.26.3.1.1.1", "Destination", Ipv6Address, index, {}},
        {"Tdot1vProtocolPortForm", "dot1vProtocolPortTable", 3, "1.3.6.1.4.1.32473.12.16.1.2.1.1", "Group Priority", Integer, rw,
         {{-1, "-"}, {0, "0"}, {1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "5"}, {6, "6"}, {7, "7"}}},
        {"Tdot1vProtocolPortForm", "dot1vProtocolPortTable", 4, "1.3.6.1.2.1.17.7.1.5.2.1.3", "Row Status", Integer, rw,
         {{1, "active"}, {4, "createAndGo"}, {6, "destroy"}}},
        {"TBOOTCtrlTableForm", "dhcpRelayControlTable", 1, "1.3.6.1.4.1.32473.12.42.3.1.1.2", "DHCP Server IP", IpAddress, index, {}},
        {"TMacStatisticTableForm", "macBasedAuthStatsTable", 2, "1.3.6.1.4.1.32473.12.3.6.2.1.1", "Authtication EAPOL Frames RX", Counter32, read, {}},
        {"TDiagnosticsInformationForm", "macBasedAuthDiagTable", 19, "1.3.6.1.4.1.32473.12.3.6.3.1.18", "Backend Authtication Fails", Counter32, read, {}},
    };
    // Every case is checked even after an earlier one fails, because expectRow's ASSERTs end only
    // that call.
    for (const RowCase& c : cases)
        expectRow(c);
}

TEST(FormTables, TimeAndAccessProfileRowsHoldTheirDefinition)
{
    using namespace NmSyntax;
    // The same aliases as the previous test.
    constexpr std::uint32_t index = NmVarFlag::Index, read = NmVarFlag::Readable, rw = NmVarFlag::ReadWrite;
    // The three-value row status expected by several tables. These vectors compare contents only,
    // so reusing one says nothing about whether the columns share an NmOptionList object.
    const std::vector<std::pair<int, const char*>> shortRowStatus{{1, "active"}, {4, "createAndGo"}, {6, "destroy"}};
    // Expected both for the rule table's read-only Protocol column and for the mask table's
    // writable Use Protocol Type column.
    const std::vector<std::pair<int, const char*>> ipProtocol{{1, "none"}, {2, "icmp"}, {3, "igmp"},
                                                              {4, "tcp"},  {5, "udp"},  {6, "protocolId"}};
    // The four port-option values, expected for both the UDP Option and TCP Option columns.
    const std::vector<std::pair<int, const char*>> portOption{{1, "other"}, {2, "dst-addr"}, {3, "src-addr"}, {4, "dst-src-addr"}};
    // The expected OIDs are taken exactly as stored, including columns whose last sub-identifier
    // is out of step with their position. For example, ipMaskTable column 17 ends in .24, while
    // column 18 ends in .19.
    const std::vector<RowCase> cases{
        {"TCurrentTimeForm", "currentTime", 0, "1.3.6.1.4.1.32473.12.10.1", "Time Capacity", BitString, read, {}},
        {"TCurrentTimeForm", "currentTime", 1, "1.3.6.1.4.1.32473.12.10.2", "Current Clock(Example 1992-5-26,13:30:15.0)",
         DateAndTime, rw, {}},
        {"TfrmNetwroktime", "networkTime", 0, "1.3.6.1.4.1.32473.12.10.11.1", "Network Time State", Integer, rw,
         {{2, "disabled"}, {3, "enabled"}}},
        {"TfrmNetwroktime", "networkTime", 1, "1.3.6.1.4.1.32473.12.10.11.2", "Time Source", Integer, read,
         {{0, "system"}, {1, "server1"}, {2, "server2"}}},
        {"TfrmNetwroktime", "networkTime", 3, "1.3.6.1.4.1.32473.12.10.11.4", "Server2 IP Address", IpAddress, rw, {}},
        {"TfrmSummerTime", "summerTimeStatus", 0, "1.3.6.1.4.1.32473.12.10.12.1", "Summer Time Status", Integer, rw,
         {{0, "disable"}, {1, "repeating"}, {2, "annual"}}},
        {"TfrmSummerTime", "summerTimeAnnual", 1, "1.3.6.1.4.1.32473.12.10.12.6", "Annual Summer Time End", OctetString, rw, {}},
        {"TTimeRangeForm", "timeRangeTable", 0, "1.3.6.1.4.1.32473.12.50.3.1.1.1", "Range Name", DisplayString, index, {}},
        {"TTimeRangeForm", "timeRangeTable", 4, "1.3.6.1.4.1.32473.12.50.3.1.1.5", "Status", Integer, rw, shortRowStatus},

        // Rules: sub-identifiers that skip, the read-only protocol, the port list.
        {"TIPRuleForm", "ipRuleTable", 6, "1.3.6.1.4.1.32473.12.9.3.2.1.7", "Protocol", Integer, read, ipProtocol},
        {"TIPRuleForm", "ipRuleTable", 13, "1.3.6.1.4.1.32473.12.9.3.2.1.15", "Enable Priority", Integer, rw,
         {{1, "enabled"}, {2, "disabled"}}},
        {"TIPRuleForm", "ipRuleTable", 18, "1.3.6.1.4.1.32473.12.9.3.2.1.20", "Permit", Integer, rw,
         {{1, "deny"}, {2, "permit"}, {3, "mirror"}}},
        {"TIPRuleForm", "ipRuleTable", 19, "1.3.6.1.4.1.32473.12.9.3.2.1.21", "Port", BitString, rw, {}},
        {"TIPRuleForm", "ipRuleTable", 21, "1.3.6.1.4.1.32473.12.9.3.2.1.24", "RX Rate", Integer, rw, {}},
        {"TIPRuleForm", "ipRuleTable", 26, "1.3.6.1.4.1.32473.12.9.3.2.1.34", "Mask Destination Port", OctetString, rw, {}},
        {"TEthernetInformationRuleForm", "ethernetRuleTable", 16, "1.3.6.1.4.1.32473.12.9.3.1.1.22", "Mask VLAN", OctetString, rw, {}},
        {"TEthernetInformationRuleForm", "ethernetRuleTable", 18, "1.3.6.1.4.1.32473.12.9.3.1.1.24", "Mask Destination MAC",
         MacAddress, rw, {}},
        {"TIpv6RuleForm", "ipv6RuleTable", 10, "1.3.6.1.4.1.32473.12.9.3.4.1.11", "Row Status", Integer, rw,
         {{1, "active"}, {2, "notInService"}, {3, "notReady"}, {4, "createAndGo"}, {5, "createAndWait"}, {6, "destroy"}}},
        {"TIpv6RuleForm", "ipv6RuleTable", 16, "1.3.6.1.4.1.32473.12.9.3.4.1.23", "Mask Sourec IPv6 Address", Ipv6Address, rw, {}},
        {"TIpv6RuleForm", "ipv6RuleTable", 17, "1.3.6.1.4.1.32473.12.9.3.4.1.25", "Mask Source Port", OctetString, rw, {}},
        {"TPacketContentRuleForm", "packetContentRuleTable", 13, "1.3.6.1.4.1.32473.12.9.3.10.1.1.21", "Row Status", Integer, rw,
         {{1, "active"}, {2, "notInService"}, {3, "notReady"}, {4, "createAndGo"}, {5, "createAndWait"}, {6, "destroy"}}},
        {"TCPUEthernetInformationRuleForm", "cpuEthernetRuleTable", 7, "1.3.6.1.4.1.32473.12.9.5.1.1.8", "Permit", Integer, rw,
         {{1, "deny"}, {2, "permit"}}},
        {"TCPUIPRuleForm", "cpuIpRuleTable", 12, "1.3.6.1.4.1.32473.12.9.5.2.1.13", "Protocol ID", Integer, rw, {}},
        {"TCPUIPRuleForm", "cpuIpRuleTable", 13, "1.3.6.1.4.1.32473.12.9.5.2.1.14", "User Mask", OctetString, rw, {}},
        {"TCPUUserMaskRuleForm", "cpuPacketContentRuleTable", 6, "1.3.6.1.4.1.32473.12.9.5.3.1.7", "Payload Offset (64-79)",
         OctetString, rw, {}},
        {"TCPUFilterIPV6RuleForm", "cpuIpv6RuleTable", 5, "1.3.6.1.4.1.32473.12.9.5.4.1.6", "Destination IPv6 Address",
         Ipv6Address, rw, {}},

        // Masks: columns out of sub-identifier order, labels as the device names them.
        {"TIPMaskInformationForm", "ipMaskTable", 2, "1.3.6.1.4.1.32473.12.9.2.2.1.3", "Address Mask State", Integer, rw,
         {{1, "other"}, {2, "dst-ip-addr"}, {3, "src-ip-addr"}, {4, "dst-src-ip-addr"}}},
        {"TIPMaskInformationForm", "ipMaskTable", 6, "1.3.6.1.4.1.32473.12.9.2.2.1.7", "Use Protocol Type", Integer, rw, ipProtocol},
        {"TIPMaskInformationForm", "ipMaskTable", 7, "1.3.6.1.4.1.32473.12.9.2.2.1.8", "ICMP Option", Integer, rw,
         {{1, "none"}, {2, "type"}, {3, "code"}, {4, "type-code"}}},
        {"TIPMaskInformationForm", "ipMaskTable", 10, "1.3.6.1.4.1.32473.12.9.2.2.1.11", "UDP Option", Integer, rw, portOption},
        {"TIPMaskInformationForm", "ipMaskTable", 13, "1.3.6.1.4.1.32473.12.9.2.2.1.14", "TCP Flag Bit", Integer, rw,
         {{1, "enable"}, {2, "disable"}}},
        {"TIPMaskInformationForm", "ipMaskTable", 17, "1.3.6.1.4.1.32473.12.9.2.2.1.24", "VLAN Mask", OctetString, rw, {}},
        {"TIPMaskInformationForm", "ipMaskTable", 18, "1.3.6.1.4.1.32473.12.9.2.2.1.19", "Row Status", Integer, rw, shortRowStatus},
        {"TEthernetMaskInformationForm", "ethernetMaskTable", 0, "1.3.6.1.4.1.32473.12.9.2.1.1.1", "Ethernet Mask ID ", Integer, index, {}},
        {"TEthernetMaskInformationForm", "ethernetMaskTable", 3, "1.3.6.1.4.1.32473.12.9.2.1.1.4", "MAC Address Mask Sourcc",
         MacAddress, rw, {}},
        {"TEthernetMaskInformationForm", "ethernetMaskTable", 7, "1.3.6.1.4.1.32473.12.9.2.1.1.12", "VLAN Mask", OctetString, rw, {}},
        {"TEthernetMaskInformationForm", "ethernetMaskTable", 8, "1.3.6.1.4.1.32473.12.9.2.1.1.8", "Row Status", Integer, rw, shortRowStatus},
        {"TCPUEthernetInformationForm", "cpuEthernetMaskTable", 2, "1.3.6.1.4.1.32473.12.9.4.1.1.3", "MAC Address Mask State",
         Integer, rw, {{1, "other"}, {2, "dst-mac-addr"}, {3, "src-mac-addr"}, {4, "dst-src-mac-addr"}}},
        {"TCPUIPMaskInformationForm", "cpuIpMaskTable", 11, "1.3.6.1.4.1.32473.12.9.4.2.1.12", "TCP or UDP Source Port Mask",
         DisplayString, rw, {}},
        {"TCPUIPMaskInformationForm", "cpuIpMaskTable", 17, "1.3.6.1.4.1.32473.12.9.4.2.1.18", "User Mask", DisplayString, rw, {}},
        {"TIPv6MaskInfoForm", "ipv6MaskTable", 3, "1.3.6.1.4.1.32473.12.9.2.4.1.4", "IP Address Mask State", Integer, rw,
         {{1, "other"}, {3, "src-ipv6-addr"}}},
        {"TIPv6MaskInfoForm", "ipv6MaskTable", 6, "1.3.6.1.4.1.32473.12.9.2.4.1.11", "Use Proto Type", Integer, rw,
         {{1, "none"}, {2, "tcp"}, {3, "udp"}}},
        {"TIPv6MaskInfoForm", "ipv6MaskTable", 7, "1.3.6.1.4.1.32473.12.9.2.4.1.12", "TCP Option", Integer, rw, portOption},
        {"TCPUUserMaskInfoForm", "cpuPacketContentMaskTable", 6, "1.3.6.1.4.1.32473.12.9.4.3.1.7", "Row Status", Integer, rw,
         shortRowStatus},

        {"TFilterDHCPPermitForm", "offerPermitTable", 1, "1.3.6.1.4.1.32473.12.37.1.1.1.2", "Client MAC", MacAddress, index, {}},
        {"TFilterDHCPPermitForm", "offerPermitTable", 3, "1.3.6.1.4.1.32473.12.37.1.1.1.4", "Status", Integer, rw,
         {{1, "active"}, {2, "notInService"}, {3, "notReady"}, {4, "createAndGo"}, {5, "createAndWait"}, {6, "destroy"}}},
    };
    // Runs every case through expectRow, as the table editor test does, so one wrong row does not
    // hide later ones.
    for (const RowCase& c : cases)
        expectRow(c);
}

} // namespace
