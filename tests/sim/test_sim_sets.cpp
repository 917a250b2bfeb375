// vrx-sim writes like the switch: errors by the rules of SNMPv2 (and their
// SNMPv1 forms), a request changes all it names or nothing, and tables with
// a RowStatus column gain and lose rows.
#include "SimToolCalls.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

const QString SysName = QStringLiteral("1.3.6.1.2.1.1.5.0");
const QString SysLocation = QStringLiteral("1.3.6.1.2.1.1.6.0");
// StaticEntry and CurrentEntry are entry prefixes, and a cell appends .column.index to one of
// them. The current table's index has two parts, so VLAN 30 appears as CurrentEntry + ".6.0.30",
// while in the static table it is just ".30".
const QString StaticEntry = QStringLiteral("1.3.6.1.2.1.17.7.1.4.3.1");
const QString CurrentEntry = QStringLiteral("1.3.6.1.2.1.17.7.1.4.2.1");
// The tests read this scalar back as INTEGER: 3 once VLAN 2 has been created, and as INTEGER: 2
// again after rows 2 and 3 are destroyed.
const QString NextFreeVlan = QStringLiteral("1.3.6.1.2.1.17.7.1.4.4.0");
const QString NumDeletes = QStringLiteral("1.3.6.1.2.1.17.7.1.4.1.0");

// Builds StaticEntry.column.vlan; for example, staticCell(5, 77) yields StaticEntry + ".5.77".
// Column 5 is the row's status in these tests, as the MIB written below also declares.
QString staticCell(int column, int vlan)
{
    return StaticEntry + QStringLiteral(".%1.%2").arg(column).arg(vlan);
}

class SimSets : public ::testing::Test {
protected:
    // gtest builds a new fixture for every test, so each test starts its own VrxSimFixture. The
    // checks assume its starting values, such as the name VRX-9000-S. The ASSERT ends the test at
    // once if the start fails and prints the simulator's output.
    void SetUp() override { ASSERT_TRUE(sim.start()) << sim.output().toStdString(); }

    // Bindings are flat triples of OID, type letter and value, in the form snmpset takes them.
    // Without arguments a call writes with SNMPv2c and the write community.
    ToolResult set(const QStringList& bindings, const char* version = "-v2c",
                   const QString& community = VrxSimFixture::WriteCommunity)
    {
        return simSet(sim, bindings, version, community);
    }
    QString get(const QString& oid) { return simGet(sim, oid); }
    std::vector<std::pair<QString, QString>> walk(const QString& oid) { return simWalk(sim, oid); }

    VrxSimFixture sim;
};

TEST_F(SimSets, RefusedWritesGetTheErrorOfTheirCause)
{
    struct Case {
        const char* what;
        QStringList bindings;
        const char* v2Reason;
        const char* v1Reason;
    };
    // 256 characters, refused as too long for the name, so the case must come back as wrongLength
    // (v2c) or badValue (v1).
    const QString tooLong(256, QLatin1Char('x'));
    const Case cases[] = {
        {"read-only object", {QStringLiteral("1.3.6.1.2.1.1.1.0"), "s", "x"}, "notWritable", "noSuchName"},
        {"dynamic object", {QStringLiteral("1.3.6.1.2.1.1.3.0"), "t", "5"}, "notWritable", "noSuchName"},
        {"wrong type", {SysName, "i", "5"}, "wrongType", "badValue"},
        {"string too long", {SysName, "s", tooLong}, "wrongLength", "badValue"},
        {"value outside the enumeration", {QStringLiteral("1.3.6.1.4.1.32473.11.113.1.2.2.1.2.16.0"), "i", "5"},
         "wrongValue", "badValue"},
        {"value outside the range", {QStringLiteral("1.3.6.1.2.1.17.2.2.0"), "i", "70000"}, "wrongValue", "badValue"},
        {"scalar, other instance", {QStringLiteral("1.3.6.1.2.1.1.5.1"), "s", "x"}, "noCreation", "noSuchName"},
        {"unknown object", {QStringLiteral("1.3.6.1.4.1.99999.1.0"), "i", "1"}, "notWritable", "noSuchName"},
        {"row outside the index range", {staticCell(5, 5000), "i", "4"}, "noCreation", "noSuchName"},
        {"row without its status", {staticCell(1, 77), "s", "x"}, "noCreation", "noSuchName"},
        {"status notReady", {staticCell(5, 77), "i", "3"}, "wrongValue", "badValue"},
        {"status out of range", {staticCell(5, 77), "i", "9"}, "wrongValue", "badValue"},
        {"creating an existing row", {staticCell(5, 1), "i", "4"}, "inconsistentValue", "badValue"},
        {"activating a missing row", {staticCell(5, 77), "i", "1"}, "inconsistentValue", "badValue"},
        {"port list too long", {staticCell(2, 1), "x", "FFFFFFFFFFFFFFFFFF"}, "wrongLength", "badValue"},
        {"column without instances", {StaticEntry + QStringLiteral(".9.1"), "i", "1"}, "notWritable", "noSuchName"},
    };
    for (const Case& c : cases) {
        // Each case is sent in both versions. SNMPv1 has fewer error statuses, so each v2 status
        // is expected in its v1 form, as the two reason columns list.
        for (const char* version : {"-v2c", "-v1"}) {
            SCOPED_TRACE(std::string(c.what) + " " + version);
            const ToolResult result = set(c.bindings, version);
            EXPECT_NE(result.code, 0);
            // version is a const char*, so it is wrapped in QByteArray to compare text rather than
            // pointers.
            const char* reason = QByteArray(version) == "-v1" ? c.v1Reason : c.v2Reason;
            // Both the "Reason: " label and the status name must appear in the tool's stderr. A
            // bare status name somewhere else in the output would not be enough.
            EXPECT_TRUE(result.err.contains(QStringLiteral("Reason: ")) && result.err.contains(QString::fromLatin1(reason)))
                << result.all().toStdString();
            // Each case has exactly one binding, so the error index must point at bindings[0]. The
            // tool prints OIDs with a leading dot, hence ". " plus the OID.
            EXPECT_TRUE(result.err.contains(QStringLiteral("Failed object: .") + c.bindings[0]))
                << result.all().toStdString();
        }
    }
    // Nothing of all that reached the store.
    EXPECT_EQ(get(SysName), QStringLiteral("STRING: \"VRX-9000-S\""));
    // chopped(2) drops ".0" from staticCell(5, 0), leaving the status column's prefix. Two rows
    // there means none of the refused creations, such as row 77, was left behind.
    EXPECT_EQ(walk(staticCell(5, 0).chopped(2)).size(), 2u);
}

TEST_F(SimSets, ReadCommunityCannotWrite)
{
    // With only read access, a write is noAccess in v2c and becomes noSuchName in v1. The name
    // must stay unchanged afterwards.
    const ToolResult v2 = set({SysName, "s", "x"}, "-v2c", VrxSimFixture::ReadCommunity);
    EXPECT_NE(v2.code, 0);
    EXPECT_TRUE(v2.err.contains(QStringLiteral("noAccess"))) << v2.all().toStdString();
    const ToolResult v1 = set({SysName, "s", "x"}, "-v1", VrxSimFixture::ReadCommunity);
    EXPECT_NE(v1.code, 0);
    EXPECT_TRUE(v1.err.contains(QStringLiteral("noSuchName"))) << v1.all().toStdString();
    EXPECT_EQ(get(SysName), QStringLiteral("STRING: \"VRX-9000-S\""));
}

TEST_F(SimSets, RequestWithOneBadBindingChangesNothing)
{
    // The bad binding comes last, after two that alone would succeed.
    const ToolResult scalars = set({SysName, "s", "core-1", SysLocation, "s", "rack 4", QStringLiteral("1.3.6.1.2.1.1.1.0"),
                                    "s", "x"});
    // The error index names the third binding, so the failure is reported at the object that
    // caused it, not at the first binding.
    EXPECT_TRUE(scalars.err.contains(QStringLiteral("notWritable"))) << scalars.all().toStdString();
    EXPECT_TRUE(scalars.err.contains(QStringLiteral("Failed object: .1.3.6.1.2.1.1.1.0"))) << scalars.all().toStdString();
    EXPECT_EQ(get(SysName), QStringLiteral("STRING: \"VRX-9000-S\""));
    // The location reads back as an empty string, not "rack 4". The two good bindings before the
    // bad one were not kept.
    EXPECT_EQ(get(SysLocation), QStringLiteral("\"\""));

    // A row creation together with a bad binding leaves no row behind.
    const ToolResult row = set({staticCell(5, 30), "i", "4", staticCell(1, 30), "s", "lab", SysName, "i", "1"});
    // Writing an integer to the string-typed name is wrongType. That failure also undoes the
    // createAndGo and the name of row 30 in the same request.
    EXPECT_TRUE(row.err.contains(QStringLiteral("wrongType"))) << row.all().toStdString();
    EXPECT_TRUE(get(staticCell(5, 30)).contains(QStringLiteral("No Such Instance")));
    // Row 30 must be missing from the current table as well, at index 0.30, not only from the
    // static table.
    EXPECT_TRUE(get(CurrentEntry + QStringLiteral(".6.0.30")).contains(QStringLiteral("No Such Instance")));

    // The same request without the bad binding does all of it.
    const ToolResult good = set({SysName, "s", "core-1", SysLocation, "s", "rack 4"});
    // The same two scalar bindings succeed once the bad binding is left out. This shows it was the
    // bad binding alone that blocked them before.
    ASSERT_EQ(good.code, 0) << good.all().toStdString();
    EXPECT_EQ(get(SysName), QStringLiteral("STRING: \"core-1\""));
    EXPECT_EQ(get(SysLocation), QStringLiteral("STRING: \"rack 4\""));
}

TEST_F(SimSets, StaticVlanRowsAreCreatedActivatedAndDestroyed)
{
    // createAndGo with a name: the other columns take their defaults.
    ToolResult result = set({staticCell(5, 2), "i", "4", staticCell(1, 2), "s", "VLAN2",
                             staticCell(2, 2), "x", "C000000000000000"});
    // Status 4 is createAndGo. Columns 3 and 4 are not named here, so they must come from
    // defaults; column 4 is checked below.
    ASSERT_EQ(result.code, 0) << result.all().toStdString();
    EXPECT_EQ(get(staticCell(1, 2)), QStringLiteral("STRING: \"VLAN2\""));
    EXPECT_EQ(get(staticCell(4, 2)), QStringLiteral("Hex-STRING: 00 00 00 00 00 00 00 00"));
    EXPECT_EQ(get(staticCell(5, 2)), QStringLiteral("INTEGER: 1"));
    // An active static row appears in the current table at index 0.2. Its column 4 there carries
    // the egress list written to static column 2.
    EXPECT_EQ(get(CurrentEntry + QStringLiteral(".4.0.2")), QStringLiteral("Hex-STRING: C0 00 00 00 00 00 00 00"));
    EXPECT_EQ(get(NextFreeVlan), QStringLiteral("INTEGER: 3"));

    // createAndWait: complete with defaults, so notInService until activated;
    // only active VLANs are current.
    result = set({staticCell(5, 3), "i", "5"});
    // Status 5 is createAndWait. The row has every value it needs from defaults, so it reads 2
    // (notInService) rather than 3 (notReady).
    ASSERT_EQ(result.code, 0) << result.all().toStdString();
    EXPECT_EQ(get(staticCell(5, 3)), QStringLiteral("INTEGER: 2"));
    EXPECT_TRUE(get(CurrentEntry + QStringLiteral(".6.0.3")).contains(QStringLiteral("No Such Instance")));
    // Setting 1 activates the row, and only from then on does it show in the current table.
    ASSERT_EQ(set({staticCell(5, 3), "i", "1"}).code, 0);
    EXPECT_EQ(get(CurrentEntry + QStringLiteral(".6.0.3")), QStringLiteral("INTEGER: 2"));
    // Setting 2 takes the row out of service in the same request that renames it. Its current
    // entry goes away while the static row stays.
    ASSERT_EQ(set({staticCell(5, 3), "i", "2", staticCell(1, 3), "s", "parked"}).code, 0);
    EXPECT_TRUE(get(CurrentEntry + QStringLiteral(".6.0.3")).contains(QStringLiteral("No Such Instance")));
    EXPECT_EQ(get(QStringLiteral("1.3.6.1.2.1.17.7.1.1.4.0")), QStringLiteral("Gauge32: 3"));

    // The table as Net-SNMP's snmptable shows it, with a MIB of its columns.
    const QString mibDir = sim.folder() + QStringLiteral("/mibs");
    // snmptable needs column names, so a small MIB for the static table is written under the
    // simulator's folder. It is handed to the tool with -M and -m.
    ASSERT_TRUE(QDir().mkpath(mibDir));
    QFile mib(mibDir + QStringLiteral("/VRX-SIM-TEST-MIB.txt"));
    ASSERT_TRUE(mib.open(QIODevice::WriteOnly));
    mib.write(R"(VRX-SIM-TEST-MIB DEFINITIONS ::= BEGIN
vlanStaticTable OBJECT-TYPE
    SYNTAX SEQUENCE OF VlanStaticEntry
    MAX-ACCESS not-accessible
    STATUS current
    DESCRIPTION "Static VLANs."
    ::= { iso 3 6 1 2 1 17 7 1 4 3 }
vlanStaticEntry OBJECT-TYPE
    SYNTAX VlanStaticEntry
    MAX-ACCESS not-accessible
    STATUS current
    DESCRIPTION "A VLAN."
    INDEX { vlanIndex }
    ::= { vlanStaticTable 1 }
VlanStaticEntry ::= SEQUENCE { vlanName OCTET STRING, vlanEgress OCTET STRING,
    vlanForbidden OCTET STRING, vlanUntagged OCTET STRING, vlanStatus INTEGER }
vlanName OBJECT-TYPE SYNTAX OCTET STRING MAX-ACCESS read-create STATUS current
    DESCRIPTION "Name." ::= { vlanStaticEntry 1 }
vlanEgress OBJECT-TYPE SYNTAX OCTET STRING MAX-ACCESS read-create STATUS current
    DESCRIPTION "Egress ports." ::= { vlanStaticEntry 2 }
vlanForbidden OBJECT-TYPE SYNTAX OCTET STRING MAX-ACCESS read-create STATUS current
    DESCRIPTION "Forbidden ports." ::= { vlanStaticEntry 3 }
vlanUntagged OBJECT-TYPE SYNTAX OCTET STRING MAX-ACCESS read-create STATUS current
    DESCRIPTION "Untagged ports." ::= { vlanStaticEntry 4 }
vlanStatus OBJECT-TYPE SYNTAX INTEGER MAX-ACCESS read-create STATUS current
    DESCRIPTION "Row status." ::= { vlanStaticEntry 5 }
END
)");
    mib.close();
    // -Ci prints each row's index as the first field and -Cf "," separates fields with commas.
    // This gives lines like "2,\"VLAN2\",...".
    const ToolResult table = runSnmpTool(QStringLiteral("snmptable"),
                                         {QStringLiteral("-M"), mibDir, QStringLiteral("-m"), QStringLiteral("VRX-SIM-TEST-MIB"),
                                          QStringLiteral("-v2c"), QStringLiteral("-c"), VrxSimFixture::ReadCommunity,
                                          QStringLiteral("-Ci"), QStringLiteral("-Cf"), QStringLiteral(","), sim.agent(),
                                          QStringLiteral("VRX-SIM-TEST-MIB::vlanStaticTable")});
    ASSERT_EQ(table.code, 0) << table.all().toStdString();
    // Keeps only lines that begin with digits and a comma, which are the data rows. The table's
    // heading lines are dropped.
    const QStringList rows = table.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).filter(QRegularExpression("^\\d+,"));
    // Four rows: the two the simulator starts with (1 and 100) and rows 2 and 3 made above.
    ASSERT_EQ(rows.size(), 4) << table.out.toStdString();
    EXPECT_TRUE(rows[0].startsWith(QStringLiteral("1,\"default\",")));
    // snmptable prints each hex string with a trailing space inside the quotes. The expected text
    // must include it.
    EXPECT_EQ(rows[1], QStringLiteral("2,\"VLAN2\",\"C0 00 00 00 00 00 00 00 \",\"00 00 00 00 00 00 00 00 \","
                                      "\"00 00 00 00 00 00 00 00 \",1"));
    // Row 3 still carries its new name and ends in status 2, notInService.
    EXPECT_TRUE(rows[2].startsWith(QStringLiteral("3,\"parked\",")) && rows[2].endsWith(QStringLiteral(",2")));
    EXPECT_TRUE(rows[3].startsWith(QStringLiteral("100,\"servers\",")));

    // destroy: the rows and their current entries go; so does a missing row, quietly.
    result = set({staticCell(5, 2), "i", "6", staticCell(5, 3), "i", "6", staticCell(5, 50), "i", "6"});
    // Status 6 is destroy. Row 50 was never created, yet its destroy does not fail the request.
    ASSERT_EQ(result.code, 0) << result.all().toStdString();
    // Walking column 1 leaves two rows, back to the starting set. Column 6 of the current table
    // likewise keeps two entries.
    EXPECT_EQ(walk(StaticEntry + QStringLiteral(".1")).size(), 2u);
    EXPECT_EQ(walk(CurrentEntry + QStringLiteral(".6")).size(), 2u);
    EXPECT_EQ(get(NumDeletes), QStringLiteral("Counter32: 2"));
    EXPECT_EQ(get(NextFreeVlan), QStringLiteral("INTEGER: 2"));
}

// Port lists keep the device's length of eight octets (the 64 boxes of a
// port grid): a shorter write is padded with zero octets, in the store and
// in what follows from it.
TEST_F(SimSets, ShortPortListsArePaddedToTheDeviceLength)
{
    struct Case {
        const char* what;
        QString oid;
        const char* written;
        const char* readBack;
    };
    // The cases run in order on row 1's columns 2, 3 and 4. The check after the loop relies on the
    // first case having written C0 01 to the egress list.
    const Case cases[] = {
        {"two octets into a static VLAN", staticCell(2, 1), "C0 01", "C0 01 00 00 00 00 00 00"},
        {"no octet at all", staticCell(3, 1), "", "00 00 00 00 00 00 00 00"},
        {"the full length", staticCell(4, 1), "80 00 00 00 00 00 00 01", "80 00 00 00 00 00 00 01"},
        {"a generated window's port list", QStringLiteral("1.3.6.1.4.1.32473.11.113.1.2.2.23.2.3.0"), "F0",
         "F0 00 00 00 00 00 00 00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The "x" type takes hex. An empty value writes zero octets, which must still read back as
        // eight zero octets.
        const ToolResult result = set({c.oid, "x", QString::fromLatin1(c.written)});
        ASSERT_EQ(result.code, 0) << result.all().toStdString();
        EXPECT_EQ(get(c.oid), QStringLiteral("Hex-STRING: ") + QString::fromLatin1(c.readBack));
    }
    // The current VLAN follows its static entry at the full length.
    EXPECT_EQ(get(CurrentEntry + QStringLiteral(".4.0.1")), QStringLiteral("Hex-STRING: C0 01 00 00 00 00 00 00"));
    // A row created with a short list gets the full length too.
    ASSERT_EQ(set({staticCell(5, 40), "i", "4", staticCell(2, 40), "x", "FF"}).code, 0);
    // The padding also applies when the list is written as part of a createAndGo of row 40.
    EXPECT_EQ(get(staticCell(2, 40)), QStringLiteral("Hex-STRING: FF 00 00 00 00 00 00 00"));
}

TEST(SimRowStatus, RowWaitsInNotReadyUntilItsColumnsHaveValues)
{
    // A table whose second column has no default: createAndWait leaves the
    // row notReady; it can become active only once the column is set.
    ProfileSim device("table 1.3.6.1.4.1.32473.99.1.1 int:1..10 rowstatus=3\n"
                      "column 1.3.6.1.4.1.32473.99.1.1.1 string rc \"unnamed\" size=0..16\n"
                      "column 1.3.6.1.4.1.32473.99.1.1.2 ipaddress rc -\n"
                      "column 1.3.6.1.4.1.32473.99.1.1.3 integer rc -\n"
                      "1.3.6.1.2.1.1.1.0 string ro \"small device\"\n");
    // rowstatus=3 makes column 3 the status column, as the sets on entry.3.N show. The "-" in
    // place of a value leaves column 2 with no default, while column 1 defaults to "unnamed".
    ASSERT_TRUE(device.start()) << device.why().toStdString();
    const auto set = [&](const QStringList& bindings) { return simSet(device.sim, bindings); };
    const auto get = [&](const QString& oid) { return simGet(device.sim, oid); };
    const QString entry = QStringLiteral("1.3.6.1.4.1.32473.99.1.1");

    // createAndGo on row 4 is refused as inconsistentValue, because column 2 has no value and no
    // default.
    ToolResult result = set({entry + ".3.4", "i", "4"});
    EXPECT_TRUE(result.err.contains(QStringLiteral("inconsistentValue"))) << result.all().toStdString();

    ASSERT_EQ(set({entry + ".3.4", "i", "5"}).code, 0);
    // createAndWait succeeds but leaves the row notReady (3). Column 1 takes its default and
    // column 2 has no instance yet.
    EXPECT_EQ(get(entry + ".3.4"), QStringLiteral("INTEGER: 3"));
    EXPECT_EQ(get(entry + ".1.4"), QStringLiteral("STRING: \"unnamed\""));
    EXPECT_TRUE(get(entry + ".2.4").contains(QStringLiteral("No Such Instance")));
    // A notReady row cannot be activated, so this too is inconsistentValue.
    result = set({entry + ".3.4", "i", "1"});
    EXPECT_TRUE(result.err.contains(QStringLiteral("inconsistentValue"))) << result.all().toStdString();

    // Giving column 2 a value moves the row from notReady to notInService (2) without any write to
    // the status. Only then does setting 1 activate it.
    ASSERT_EQ(set({entry + ".2.4", "a", "192.168.7.1"}).code, 0);
    EXPECT_EQ(get(entry + ".3.4"), QStringLiteral("INTEGER: 2"));
    ASSERT_EQ(set({entry + ".3.4", "i", "1"}).code, 0);
    EXPECT_EQ(get(entry + ".3.4"), QStringLiteral("INTEGER: 1"));

    // createAndGo that names the missing column works at once.
    ASSERT_EQ(set({entry + ".3.5", "i", "4", entry + ".2.5", "a", "10.0.0.5"}).code, 0);
    // Naming the missing column together with createAndGo lets row 5 become active in a single
    // request.
    EXPECT_EQ(get(entry + ".3.5"), QStringLiteral("INTEGER: 1"));
}

} // namespace
