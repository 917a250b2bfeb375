// The switch's own rules for sets, as Net-SNMP's snmpset and snmpget see
// them: values that must agree with each other, action objects that go
// back to rest, and tables whose rows come and go through a status column
// that is not a RowStatus.
#include "SimToolCalls.h"

#include <gtest/gtest.h>

namespace {

const QString MaxAge = QStringLiteral("1.3.6.1.2.1.17.2.12.0");
const QString HelloTime = QStringLiteral("1.3.6.1.2.1.17.2.13.0");
const QString ForwardDelay = QStringLiteral("1.3.6.1.2.1.17.2.14.0");

class SimRules : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(sim.start()) << sim.output().toStdString(); }

    ToolResult set(const QStringList& bindings, const char* version = "-v2c") { return simSet(sim, bindings, version); }
    QString get(const QString& oid) { return simGet(sim, oid); }
    std::vector<std::pair<QString, QString>> walk(const QString& oid) { return simWalk(sim, oid); }

    VrxSimFixture sim;
};

// The bridge's timers keep 2 x (forward delay - 1 s) >= max age >=
// 2 x (hello time + 1 s): a set that would break it changes nothing.
TEST_F(SimRules, SpanningTreeTimersMustAgree)
{
    struct Case {
        const char* what;
        QStringList bindings;
        QString failedObject;
    };
    // The device starts at max age 20 s, hello 2 s, forward delay 15 s.
    const Case refused[] = {
        {"max age above what the forward delay allows", {MaxAge, "i", "2900"}, MaxAge},
        {"hello time too long for the max age", {HelloTime, "i", "1000"}, HelloTime},
        {"forward delay too short for the max age", {ForwardDelay, "i", "1000"}, ForwardDelay},
        {"both changed, still apart", {ForwardDelay, "i", "1600", MaxAge, "i", "3100"}, ForwardDelay},
    };
    for (const Case& c : refused) {
        for (const char* version : {"-v2c", "-v1"}) {
            SCOPED_TRACE(std::string(c.what) + " " + version);
            const ToolResult result = set(c.bindings, version);
            EXPECT_NE(result.code, 0);
            const char* reason = QByteArray(version) == "-v1" ? "badValue" : "inconsistentValue";
            EXPECT_TRUE(result.err.contains(QString::fromLatin1(reason))) << result.all().toStdString();
            EXPECT_TRUE(result.err.contains(QStringLiteral("Failed object: .") + c.failedObject)) << result.all().toStdString();
        }
    }
    EXPECT_EQ(get(MaxAge), QStringLiteral("INTEGER: 2000"));
    EXPECT_EQ(get(HelloTime), QStringLiteral("INTEGER: 200"));
    EXPECT_EQ(get(ForwardDelay), QStringLiteral("INTEGER: 1500"));

    // Moved together, the timers may go where neither could go alone.
    const ToolResult together = set({MaxAge, "i", "4000", ForwardDelay, "i", "2100"});
    ASSERT_EQ(together.code, 0) << together.all().toStdString();
    EXPECT_EQ(get(MaxAge), QStringLiteral("INTEGER: 4000"));
    EXPECT_EQ(get(ForwardDelay), QStringLiteral("INTEGER: 2100"));
    // A set of another spanning tree object is not held up by the timers.
    EXPECT_EQ(set({QStringLiteral("1.3.6.1.2.1.17.2.2.0"), "i", "4096"}).code, 0);
}

// Safeguard thresholds: the falling one never lies above the rising one,
// so lowering both works falling first, raising both rising first.
TEST_F(SimRules, SafeguardFallingThresholdStaysAtOrBelowRising)
{
    const QString rising = QStringLiteral("1.3.6.1.4.1.32473.12.19.2.1.0");
    const QString falling = QStringLiteral("1.3.6.1.4.1.32473.12.19.2.2.0");
    struct Step {
        const char* what;
        QStringList bindings;
        bool accepted;
    };
    // From rising 80 and falling 20.
    const Step steps[] = {
        {"falling above rising", {falling, "i", "90"}, false},
        {"rising below falling, together", {rising, "i", "50", falling, "i", "60"}, false},
        {"falling up to rising", {falling, "i", "80"}, true},
        {"rising below it now", {rising, "i", "70"}, false},
        {"lowering both: falling first", {falling, "i", "30"}, true},
        {"then rising", {rising, "i", "40"}, true},
        {"raising both in one request", {rising, "i", "100", falling, "i", "90"}, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const ToolResult result = set(step.bindings);
        EXPECT_EQ(result.code == 0, step.accepted) << result.all().toStdString();
        if (!step.accepted) {
            EXPECT_TRUE(result.err.contains(QStringLiteral("inconsistentValue"))) << result.all().toStdString();
        }
    }
    EXPECT_EQ(get(rising), QStringLiteral("INTEGER: 100"));
    EXPECT_EQ(get(falling), QStringLiteral("INTEGER: 90"));
}

// "Delete All Trusted Host": "start" empties the trusted host table, and
// the state reads "none" again; "none" deletes nothing. The guest VLAN's
// delete state works alike on its name and ports.
TEST_F(SimRules, ActionObjectsActAndGoBackToRest)
{
    const QString deleteAll = QStringLiteral("1.3.6.1.4.1.32473.12.1.2.10.2.0");
    const QString trustedHosts = QStringLiteral("1.3.6.1.4.1.32473.12.1.2.10.1.1.3");
    const auto hosts = walk(trustedHosts).size();
    ASSERT_GE(hosts, 2u);

    ASSERT_EQ(set({deleteAll, "i", "1"}).code, 0);
    EXPECT_EQ(walk(trustedHosts).size(), hosts);
    EXPECT_EQ(get(deleteAll), QStringLiteral("INTEGER: 1"));

    const ToolResult start = set({deleteAll, "i", "2"});
    ASSERT_EQ(start.code, 0) << start.all().toStdString();
    EXPECT_EQ(get(deleteAll), QStringLiteral("INTEGER: 1"));
    for (const auto& [oid, value] : walk(QStringLiteral("1.3.6.1.4.1.32473.12.1.2.10.1.1")))
        EXPECT_TRUE(value.startsWith(QStringLiteral("No Such Object"))) << oid.toStdString() << " " << value.toStdString();

    // Guest VLAN: "start" removes it, name and ports, and rests at "none".
    const QString guestName = QStringLiteral("1.3.6.1.4.1.32473.12.30.1.1.0");
    const QString guestPorts = QStringLiteral("1.3.6.1.4.1.32473.12.30.1.2.0");
    const QString guestDelete = QStringLiteral("1.3.6.1.4.1.32473.12.30.1.3.0");
    ASSERT_EQ(set({guestName, "s", "default", guestPorts, "x", "0F"}).code, 0);
    ASSERT_EQ(set({guestDelete, "i", "2"}).code, 0);
    EXPECT_EQ(get(guestName), QStringLiteral("\"\""));
    EXPECT_EQ(get(guestPorts), QStringLiteral("Hex-STRING: 00 00 00 00 00 00 00 00"));
    EXPECT_EQ(get(guestDelete), QStringLiteral("INTEGER: 1"));

    // Its values are checked as any other object's.
    const ToolResult wrong = set({deleteAll, "i", "9"});
    EXPECT_TRUE(wrong.err.contains(QStringLiteral("wrongValue"))) << wrong.all().toStdString();
}

// Static filtering entries: a write of the status creates the entry (the
// other columns take their defaults), "invalid" removes it; other columns
// of a missing entry cannot be written alone. The unicast table is declared
// by the device profile, the multicast one comes from its window's
// descriptor table alone.
TEST_F(SimRules, EntryStatusCreatesAndRemovesRows)
{
    struct Table {
        const char* what;
        QString entry;
        int portsColumn;
        int statusColumn;
    };
    const Table tables[] = {
        {"static unicast (profile)", QStringLiteral("1.3.6.1.2.1.17.7.1.3.1.1"), 3, 4},
        {"static multicast (window's table)", QStringLiteral("1.3.6.1.2.1.17.7.1.3.2.1"), 3, 5},
    };
    for (const Table& t : tables) {
        SCOPED_TRACE(t.what);
        const QString row = QStringLiteral(".10.1.0.94.1.2.3.5");
        const QString ports = t.entry + QStringLiteral(".%1").arg(t.portsColumn) + row;
        const QString status = t.entry + QStringLiteral(".%1").arg(t.statusColumn) + row;
        const QString statusColumn = t.entry + QStringLiteral(".%1").arg(t.statusColumn);
        const auto before = walk(statusColumn).size();
        ASSERT_GE(before, 1u);

        ToolResult result = set({ports, "x", "C0"});
        EXPECT_TRUE(result.err.contains(QStringLiteral("noCreation"))) << result.all().toStdString();
        EXPECT_TRUE(get(status).contains(QStringLiteral("No Such Instance")));

        result = set({status, "i", "7"});
        EXPECT_TRUE(result.err.contains(QStringLiteral("wrongValue"))) << result.all().toStdString();

        result = set({status, "i", "3"});
        ASSERT_EQ(result.code, 0) << result.all().toStdString();
        EXPECT_EQ(get(status), QStringLiteral("INTEGER: 3"));
        EXPECT_EQ(hexBytesOf(get(ports)).size(), 8);
        EXPECT_EQ(walk(statusColumn).size(), before + 1);

        // Changing an existing entry keeps it; its port list keeps the
        // device's length.
        result = set({ports, "x", "C0"});
        ASSERT_EQ(result.code, 0) << result.all().toStdString();
        EXPECT_EQ(get(ports), QStringLiteral("Hex-STRING: C0 00 00 00 00 00 00 00"));
        EXPECT_EQ(get(status), QStringLiteral("INTEGER: 3"));

        result = set({status, "i", "2"});
        ASSERT_EQ(result.code, 0) << result.all().toStdString();
        EXPECT_TRUE(get(ports).contains(QStringLiteral("No Such Instance")));
        EXPECT_EQ(walk(statusColumn).size(), before);
        // Removing an entry that is not there is quietly done.
        EXPECT_EQ(set({status, "i", "2"}).code, 0);
        EXPECT_EQ(walk(statusColumn).size(), before);
    }
    // The unicast status may also move between its kinds of entry.
    const QString existing = QStringLiteral("1.3.6.1.2.1.17.7.1.3.1.1.4.1.0.26.43.0.0.153.0");
    ASSERT_EQ(set({existing, "i", "4"}).code, 0);
    EXPECT_EQ(get(existing), QStringLiteral("INTEGER: 4"));
}

// A profile sets up both kinds of its own: an action line and a table
// with an entry-status column.
TEST(SimProfileRules, ProfileDeclaresActionsAndEntryStatusTables)
{
    ProfileSim device("table 1.3.6.1.4.1.32473.99.2.1 int:1..10 entrystatus=3:6\n"
                      "column 1.3.6.1.4.1.32473.99.2.1.2 string rc - size=0..8\n"
                      "column 1.3.6.1.4.1.32473.99.2.1.3 integer rc 1 enum=1,6\n"
                      "1.3.6.1.4.1.32473.99.3.0 integer rw 1 enum=1,2,3\n"
                      "action 1.3.6.1.4.1.32473.99.3.0 integer 1\n"
                      "1.3.6.1.2.1.1.1.0 string ro \"small device\"\n");
    ASSERT_TRUE(device.start()) << device.why().toStdString();
    const auto set = [&](const QStringList& bindings) { return simSet(device.sim, bindings); };
    const auto get = [&](const QString& oid) { return simGet(device.sim, oid); };

    ASSERT_EQ(set({QStringLiteral("1.3.6.1.4.1.32473.99.3.0"), "i", "3"}).code, 0);
    EXPECT_EQ(get(QStringLiteral("1.3.6.1.4.1.32473.99.3.0")), QStringLiteral("INTEGER: 1"));

    // The name column has no default: the entry needs it in the same request.
    const QString name = QStringLiteral("1.3.6.1.4.1.32473.99.2.1.2.4");
    const QString status = QStringLiteral("1.3.6.1.4.1.32473.99.2.1.3.4");
    ToolResult result = set({status, "i", "1"});
    EXPECT_TRUE(result.err.contains(QStringLiteral("inconsistentValue"))) << result.all().toStdString();
    ASSERT_EQ(set({status, "i", "1", name, "s", "four"}).code, 0);
    EXPECT_EQ(get(name), QStringLiteral("STRING: \"four\""));
    ASSERT_EQ(set({status, "i", "6"}).code, 0);
    EXPECT_TRUE(get(name).contains(QStringLiteral("No Such Instance")));
}

} // namespace
