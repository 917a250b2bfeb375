// vrx-sim answers reads like the switch: every object once and in OID order
// whatever the protocol version, the right exception for what is missing,
// and the device state the main window and the front panel read.
#include "SimToolCalls.h"

#include <gtest/gtest.h>
#include <set>

namespace {

const QString SysDescr = QStringLiteral("1.3.6.1.2.1.1.1.0");
// One octet-string object holds the state of every front-panel LED. ledOctets reads it, and the
// LED tests index into its 42 octets.
const QString LedOid = QStringLiteral("1.3.6.1.4.1.32473.11.113.1.2.2.1.1.5.0");

// Splits an OID into its numeric arcs so walks can be checked in true OID order. std::vector
// compares element by element, which puts .2.9 before .2.10, where a text comparison would not.
// SkipEmptyParts drops the empty part before a leading dot, and a non-numeric arc becomes 0.
std::vector<quint32> numbersOf(const QString& oid)
{
    std::vector<quint32> numbers;
    for (const QString& part : oid.split(QLatin1Char('.'), Qt::SkipEmptyParts))
        numbers.push_back(part.toUInt());
    return numbers;
}

// The number of objects vrx-sim --check reports for the default profile.
int objectCount(const QStringList& extra)
{
    const ToolResult check = runSnmpTool(VrxSimFixture::binary(), QStringList{QStringLiteral("--check")} + extra);
    // The count is the text after the last ": " up to the next space, so output ending in ": 1234
    // objects" gives 1234. A failed run, or no such separator, gives -1, which the caller's check
    // for more than 1000 rejects.
    const qsizetype colon = check.out.lastIndexOf(QStringLiteral(": "));
    return check.code == 0 && colon > 0 ? check.out.mid(colon + 2).section(QLatin1Char(' '), 0, 0).toInt() : -1;
}

QByteArray ledOctets(const VrxSimFixture& sim)
{
    // -Ox makes snmpget print the value as hex octets, the form hexBytesOf takes apart. Anything
    // but a successful run with exactly one binding yields an empty array, which each caller's
    // check for 42 octets catches.
    const ToolResult get = runSnmpTool(QStringLiteral("snmpget"), v2c(sim) << QStringLiteral("-Ox") << LedOid);
    const auto bindings = bindingsOf(get.out);
    return get.code == 0 && bindings.size() == 1 ? hexBytesOf(bindings[0].second) : QByteArray();
}

// All SimReads tests share one simulator started once per suite. A test that changes device state
// must put it back, as the admin-status test does for port 3. Otherwise the LED and activity tests
// could see a port down.
class SimReads : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        sim = new VrxSimFixture();
        ASSERT_TRUE(sim->start()) << sim->output().toStdString();
        // The profile grows with the windows: take its first and last objects from a walk.
        auto bindings = bindingsOf(
            runSnmpTool(QStringLiteral("snmpbulkwalk"), v2c(*sim) << QStringLiteral("-Cr50") << QStringLiteral(".1")).out);
        // A v2c bulk walk of the whole tree ends with an endOfMibView binding, which is not an
        // object and must not become lastObject.
        if (!bindings.empty() && bindings.back().second.contains(QStringLiteral("No more variables")))
            bindings.pop_back();
        // Guards the front() and back() calls below, and ensures the first and last objects are
        // distinct.
        ASSERT_GT(bindings.size(), 2u);
        // The leading dot of the printed OID is dropped so the value can go to snmpgetnext as is.
        // Tests that compare with walk output put it back.
        firstObject = bindings.front().first.mid(1);
        lastObject = bindings.back().first.mid(1);
    }
    static void TearDownTestSuite()
    {
        delete sim;
        sim = nullptr;
    }
    static VrxSimFixture* sim;
    static QString firstObject;
    static QString lastObject;
};
// Static members of the suite need one definition outside the class. They stay null and empty
// until SetUpTestSuite fills them.
VrxSimFixture* SimReads::sim = nullptr;
QString SimReads::firstObject;
QString SimReads::lastObject;

TEST_F(SimReads, WalksVisitEveryObjectOnceInOidOrderInEveryVersion)
{
    // The walk must match the object count that --check reports for the same default profile, so a
    // skipped or repeated object shows as a difference.
    const int expected = objectCount({});
    ASSERT_GT(expected, 1000);
    // Each walk starts at .1, the root every object lies under, and returns the bindings with the
    // endOfMibView marker removed.
    const auto walkAll = [&](const char* tool, const QStringList& arguments) {
        const ToolResult result = runSnmpTool(QString::fromLatin1(tool), arguments + QStringList{QStringLiteral(".1")});
        EXPECT_EQ(result.code, 0) << result.all().toStdString();
        auto bindings = bindingsOf(result.out);
        // A v2c walk of the whole tree ends on endOfMibView after the last object.
        if (!bindings.empty() && bindings.back().second.contains(QStringLiteral("No more variables")))
            bindings.pop_back();
        return bindings;
    };

    const auto v2Walk = walkAll("snmpwalk", v2c(*sim));
    ASSERT_EQ(int(v2Walk.size()), expected);
    EXPECT_EQ(v2Walk.front().first, QLatin1Char('.') + firstObject);
    EXPECT_EQ(v2Walk.back().first, QLatin1Char('.') + lastObject);
    // Strictly increasing neighbours prove both the OID order and that no object comes twice.
    for (std::size_t i = 1; i < v2Walk.size(); ++i)
        ASSERT_LT(numbersOf(v2Walk[i - 1].first), numbersOf(v2Walk[i].first))
            << v2Walk[i - 1].first.toStdString() << " then " << v2Walk[i].first.toStdString();

    // Get-bulk sees the same; SNMPv1 the same except Counter64 objects,
    // which it cannot carry.
    const auto bulkWalk = walkAll("snmpbulkwalk", v2c(*sim) << QStringLiteral("-Cr25"));
    // With 25 repetitions per get-bulk request, the bulk walk must return the same OIDs in the
    // same positions, so request boundaries lose or repeat nothing.
    ASSERT_EQ(bulkWalk.size(), v2Walk.size());
    for (std::size_t i = 0; i < v2Walk.size(); ++i)
        ASSERT_EQ(bulkWalk[i].first, v2Walk[i].first);
    std::vector<QString> withoutCounter64;
    for (const auto& binding : v2Walk)
        if (!binding.second.startsWith(QStringLiteral("Counter64:")))
            withoutCounter64.push_back(binding.first);
    // At least one Counter64 object must exist, or the SNMPv1 comparison below would show nothing
    // that v2c does not.
    ASSERT_LT(withoutCounter64.size(), v2Walk.size());
    const auto v1Walk = walkAll("snmpwalk", v1(*sim));
    // SNMPv1 must skip exactly the Counter64 objects and keep the rest in the v2c order.
    ASSERT_EQ(v1Walk.size(), withoutCounter64.size());
    for (std::size_t i = 0; i < v1Walk.size(); ++i)
        ASSERT_EQ(v1Walk[i].first, withoutCounter64[i]);
}

TEST_F(SimReads, MissingObjectsGetTheExceptionOfTheirKind)
{
    // failsAsError is set only for the SNMPv1 cases: there a missing object comes back as a
    // noSuchName error and the tool exits non-zero. In v2c the exception is a value and the tool
    // exits with 0.
    struct Case {
        const char* what;
        const char* version;
        QString command;
        QString oid;
        QString expected;
        bool failsAsError;
    };
    // lastObject and firstObject are read here at run time, after SetUpTestSuite has taken them
    // from the walk. The last case asks for the successor of 0.0, which lies before every object,
    // and expects the first object back.
    const Case cases[] = {
        {"present scalar", "-v2c", "snmpget", SysDescr, "STRING: \"VRX-9000-S 18-Port Gigabit Managed Switch\"", false},
        {"unknown object", "-v2c", "snmpget", "1.3.6.1.2.1.1.9.0", "No Such Object available", false},
        {"unknown enterprise", "-v2c", "snmpget", "1.3.6.1.4.1.99999.1.0", "No Such Object available", false},
        {"scalar, wrong instance", "-v2c", "snmpget", "1.3.6.1.2.1.1.1.1", "No Such Instance", false},
        {"column, missing row", "-v2c", "snmpget", "1.3.6.1.2.1.2.2.1.2.19", "No Such Instance", false},
        {"next after the last", "-v2c", "snmpgetnext", lastObject, "No more variables left", false},
        {"v1 unknown object", "-v1", "snmpget", "1.3.6.1.2.1.1.9.0", "noSuchName", true},
        {"v1 next after the last", "-v1", "snmpgetnext", lastObject, "noSuchName", true},
        {"next before the first", "-v2c", "snmpgetnext", "0.0", QLatin1Char('.') + firstObject + " = ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ToolResult result =
            runSnmpTool(c.command, communityArgs(*sim, c.version) << c.oid);
        EXPECT_EQ(result.code != 0, c.failsAsError) << result.all().toStdString();
        // all() takes both output streams, so the expected text is found whichever one the tool
        // prints it on.
        EXPECT_TRUE(result.all().contains(c.expected)) << result.all().toStdString();
    }
}

TEST_F(SimReads, MainWindowStatesHaveTheirTypesAndValues)
{
    // One request carries all six OIDs. The bindings come back in request order, so index i checks
    // the i-th OID.
    const ToolResult result = runSnmpTool(
        QStringLiteral("snmpget"),
        v2c(*sim) << QStringLiteral("1.3.6.1.4.1.32473.11.113.1.2.2.1.2.16.0") << QStringLiteral("1.3.6.1.4.1.32473.12.15.1.2.0")
                  << QStringLiteral("1.0.8802.1.1.1.1.1.1.0") << QStringLiteral("1.3.6.1.2.1.17.7.1.4.4.0")
                  << QStringLiteral("1.3.6.1.2.1.17.7.1.1.4.0") << QStringLiteral("1.3.6.1.2.1.1.2.0"));
    ASSERT_EQ(result.code, 0) << result.all().toStdString();
    const auto bindings = bindingsOf(result.out);
    ASSERT_EQ(bindings.size(), 6u);
    EXPECT_EQ(bindings[0].second, QStringLiteral("INTEGER: 3")); // RMON enabled
    EXPECT_EQ(bindings[1].second, QStringLiteral("INTEGER: 1")); // rstp
    EXPECT_EQ(bindings[2].second, QStringLiteral("INTEGER: 2")); // 802.1X disabled
    EXPECT_EQ(bindings[3].second, QStringLiteral("INTEGER: 2")); // next free VLAN after VLAN 1
    EXPECT_EQ(bindings[4].second, QStringLiteral("Gauge32: 2")); // VLANs 1 and 100
    EXPECT_EQ(bindings[5].second, QStringLiteral("OID: .1.3.6.1.4.1.32473.10.113.2"));
}

TEST_F(SimReads, FrontPanelLedsShowTheWiring)
{
    const QByteArray leds = ledOctets(*sim);
    // 42 octets: two for the power LED, two for each of ports 1 to 16 at offset 2 x port, then
    // copper and fibre pairs for ports 17 and 18 from offset 34. That gives 2 + 32 + 8.
    ASSERT_EQ(leds.size(), 42);
    // The top bit of a pair's first octet is cleared because it shows activity, which changes with
    // traffic. The remaining bits and the second octet carry the link state and speed.
    const auto pair = [&](int at) { return qMakePair(quint8(leds[at]) & 0x7F, quint8(leds[at + 1])); };
    EXPECT_EQ(quint8(leds[0]), 0x02); // power green
    EXPECT_EQ(pair(2), qMakePair(0x02, quint8(0x02)));  // port 1: 1000M link
    EXPECT_EQ(pair(18), qMakePair(0x02, quint8(0x01))); // port 9: 100M link
    EXPECT_EQ(pair(22), qMakePair(0x01, quint8(0x01))); // port 11: no cable
    EXPECT_EQ(pair(34), qMakePair(0x02, quint8(0x03))); // port 17 copper: 1000M link
    EXPECT_EQ(pair(36), qMakePair(0x01, quint8(0x01))); // port 17 fibre
    EXPECT_EQ(pair(38), qMakePair(0x01, quint8(0x01))); // port 18 copper
    EXPECT_EQ(pair(40), qMakePair(0x01, quint8(0x01))); // port 18 fibre
}

TEST_F(SimReads, PortTakenDownByItsAdminStatusLosesLinkAndLed)
{
    const QString admin = QStringLiteral("1.3.6.1.2.1.2.2.1.7.3");
    const QString oper = QStringLiteral("1.3.6.1.2.1.2.2.1.8.3");
    const auto setAdmin = [&](const char* value) {
        const ToolResult set = runSnmpTool(QStringLiteral("snmpset"),
                                           v2c(*sim, VrxSimFixture::WriteCommunity)
                                               << admin << QStringLiteral("i") << QString::fromLatin1(value));
        ASSERT_EQ(set.code, 0) << set.all().toStdString();
    };
    const auto operStatus = [&]() {
        const auto bindings = bindingsOf(runSnmpTool(QStringLiteral("snmpget"), v2c(*sim) << oper).out);
        return bindings.empty() ? QString() : bindings[0].second;
    };
    // Admin status 2 takes the port down, and the agent must drop its oper status with it.
    setAdmin("2");
    EXPECT_EQ(operStatus(), QStringLiteral("INTEGER: 2"));
    QByteArray leds = ledOctets(*sim);
    ASSERT_EQ(leds.size(), 42);
    // Port 3's pair starts at offset 2 x 3 = 6. With the port down it reads 01 01, the same
    // pattern as a port with no cable.
    EXPECT_EQ(leds.mid(6, 2), QByteArray::fromHex("0101"));

    // Setting admin status back to 1 restores the port for the tests that share this simulator.
    setAdmin("1");
    EXPECT_EQ(operStatus(), QStringLiteral("INTEGER: 1"));
    leds = ledOctets(*sim);
    ASSERT_EQ(leds.size(), 42);
    // Only the link bits of the first octet are checked here, since the activity bit follows the
    // traffic of the moment.
    EXPECT_EQ(quint8(leds[6]) & 0x7F, 0x02);
}

TEST_F(SimReads, ActivityBitsChangeWhileLinksStay)
{
    // Activity follows the traffic of the moment; read until it changes.
    std::set<QByteArray> activityPatterns;
    // Starts at 42 so the assertion after the loop passes unless a read really came back short.
    qsizetype ledCount = 42;
    pollUntil([&] {
        const QByteArray leds = ledOctets(*sim);
        ledCount = leds.size();
        // Returning true ends the polling at once. The bad size is then reported by the assertion
        // after the loop, instead of indexing past the array.
        if (ledCount != 42)
            return true;
        QByteArray activity;
        for (int port = 1; port <= 16; ++port) {
            // On every read, ports 1 to 10 must stay linked and 11 to 16 unlinked; only the
            // activity bit may change.
            EXPECT_EQ(quint8(leds[2 * port]) & 0x7F, port <= 10 ? 0x02 : 0x01) << "port " << port;
            // Only the 0x80 bit of each port goes into the pattern, so two reads differ only when
            // some port's activity changed.
            activity += char(quint8(leds[2 * port]) & 0x80);
        }
        activityPatterns.insert(activity);
        // Polling stops once two different activity patterns have been seen.
        return activityPatterns.size() >= 2;
    });
    ASSERT_EQ(ledCount, 42);
    EXPECT_GE(activityPatterns.size(), 2u);
}

TEST(SimForwardingTable, HoldsTheRequestedNumberOfLearnedEntries)
{
    // This test starts its own simulator, so the entry count depends only on this option and not
    // on the shared suite's simulator.
    VrxSimFixture sim({QStringLiteral("--fdb-entries"), QStringLiteral("10000")});
    ASSERT_TRUE(sim.start()) << sim.output().toStdString();
    const ToolResult walk = runSnmpTool(QStringLiteral("snmpbulkwalk"),
                                        v2c(sim) << QStringLiteral("-Cr50") << QStringLiteral("1.3.6.1.2.1.17.7.1.2.2.1.2"));
    ASSERT_EQ(walk.code, 0) << walk.err.toStdString();
    const auto bindings = bindingsOf(walk.out);
    // Each learned entry gives one binding, so the count must equal the option's value.
    ASSERT_EQ(bindings.size(), 10000u);
    // VLAN 1, hosts 00:1B:2C:00:00:01 upwards, on the linked ports only.
    EXPECT_EQ(bindings.front().first, QStringLiteral(".1.3.6.1.2.1.17.7.1.2.2.1.2.1.0.27.44.0.0.1"));
    // The last six index arcs are the MAC address after VLAN 1. The first host ends in 0.0.1 and
    // the last in 0.39.16, which is 39 x 256 + 16 = 10000, so the 10000 distinct hosts cover 1 to
    // 10000.
    EXPECT_EQ(bindings.back().first, QStringLiteral(".1.3.6.1.2.1.17.7.1.2.2.1.2.1.0.27.44.0.39.16"));
    std::set<QString> ports;
    for (const auto& binding : bindings)
        ports.insert(binding.second);
    // Eleven distinct port values match the linked ports of the LED tests: ports 1 to 10 and port
    // 17. Port 11, which has no cable, must hold none.
    EXPECT_EQ(ports.size(), 11u);
    EXPECT_EQ(ports.count(QStringLiteral("INTEGER: 11")), 0u);
}

} // namespace
