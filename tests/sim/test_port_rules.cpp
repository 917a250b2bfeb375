// The switch's rules for its port features, as Net-SNMP's snmpset and
// snmpget see them: a mirror target is never a mirrored port, trunk groups
// of two to eight ports that no other group uses with their active ports
// following the links, pause modes and counters that follow the link, and
// CoS rates of 0 (no limit) or 64 to 1024000.
#include "SimToolCalls.h"

#include <gtest/gtest.h>

namespace {

const QString Mirror = QStringLiteral("1.3.6.1.4.1.32473.11.113.1.2.2.6.");
const QString Trunk = QStringLiteral("1.3.6.1.4.1.32473.11.113.1.2.2.4.3.1.");
const QString Pause = QStringLiteral("1.3.6.1.2.1.10.7.10.1.");
const QString Cos = QStringLiteral("1.3.6.1.4.1.32473.12.61.3.9.1.3.");
const QString IfAdminStatus = QStringLiteral("1.3.6.1.2.1.2.2.1.7.");

QString trunk(int column, int group)
{
    return Trunk + QString::number(column) + QLatin1Char('.') + QString::number(group);
}

// A port list of the device's eight octets with these ports (1 = top bit of the first octet).
QString ports(std::initializer_list<int> list)
{
    QByteArray octets(8, '\0');
    for (int port : list)
        octets[(port - 1) / 8] = char(octets[(port - 1) / 8] | (0x80 >> ((port - 1) % 8)));
    return QString::fromLatin1(octets.toHex());
}

class PortRules : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(sim.start()) << sim.output().toStdString(); }

    ToolResult set(const QStringList& bindings) { return simSet(sim, bindings); }
    QString get(const QString& oid) { return simGet(sim, oid); }
    QByteArray octets(const QString& oid) { return hexBytesOf(get(oid)); }
    qulonglong counter(const QString& oid)
    {
        QString text = get(oid);
        return text.remove(QStringLiteral("Counter32:")).trimmed().toULongLong();
    }
    QStringList createGroup(int group, int master, std::initializer_list<int> members)
    {
        return {trunk(2, group), "i", QString::number(master), trunk(3, group), "x", ports(members),
                trunk(4, group), "i", "1", trunk(6, group), "i", "4"};
    }

    VrxSimFixture sim;
};

// The device starts mirroring ports 2 and 3 (received) and 2 (sent) to port 1.
TEST_F(PortRules, MirrorTargetIsNeverASourcePort)
{
    struct Case {
        const char* what;
        QStringList bindings;
        bool accepted;
    };
    const Case cases[] = {
        {"target among the received ports", {Mirror + "4.0", "i", "3"}, false},
        {"target among the sent ports", {Mirror + "4.0", "i", "2"}, false},
        {"source list that takes in the target", {Mirror + "3.0", "x", ports({1, 2})}, false},
        {"target and sources moved together", {Mirror + "4.0", "i", "2", Mirror + "2.0", "x", ports({5}), Mirror + "3.0", "x", ports({6})}, true},
        {"a free target", {Mirror + "4.0", "i", "9"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ToolResult result = set(c.bindings);
        if (c.accepted) {
            EXPECT_EQ(result.code, 0) << result.all().toStdString();
        } else {
            EXPECT_NE(result.code, 0);
            EXPECT_TRUE(result.err.contains("inconsistentValue")) << result.all().toStdString();
        }
    }
    EXPECT_EQ(get(Mirror + "4.0"), "INTEGER: 9");
    EXPECT_EQ(octets(Mirror + "2.0").toHex(), ports({5}));
}

// Group 1 holds ports 9 and 10 with master 9.
TEST_F(PortRules, TrunkGroupsHoldTwoToEightPortsOfTheirOwn)
{
    struct Case {
        const char* what;
        int master;
        std::initializer_list<int> members;
    };
    const Case refused[] = {
        {"one member", 1, {1}},
        {"nine members", 1, {1, 2, 3, 4, 5, 6, 7, 8, 11}},
        {"master not a member", 3, {1, 2}},
        {"master of another group", 9, {9, 1}},
        {"member of another group", 1, {1, 10}},
        {"a port the device does not have", 1, {1, 19}},
        {"no master", 0, {1, 2}},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        const ToolResult result = set(createGroup(2, c.master, c.members));
        EXPECT_NE(result.code, 0);
        EXPECT_TRUE(result.err.contains("inconsistentValue")) << result.all().toStdString();
        EXPECT_EQ(get(trunk(6, 2)), "No Such Instance currently exists at this OID");
    }

    const ToolResult created = set(createGroup(2, 1, {1, 2, 11, 12, 13, 14, 15, 16}));
    ASSERT_EQ(created.code, 0) << created.all().toStdString();
    // Ports 11-16 have no cable: only 1 and 2 carry traffic; the master floods.
    EXPECT_EQ(octets(trunk(5, 2)).toHex(), ports({1, 2}));
    EXPECT_EQ(get(trunk(7, 2)), "INTEGER: 1");
    EXPECT_EQ(octets(trunk(5, 1)).toHex(), ports({9, 10}));

    // A port taken down leaves the active ports; a changed group is checked again.
    ASSERT_EQ(set({IfAdminStatus + "2", "i", "2"}).code, 0);
    EXPECT_EQ(octets(trunk(5, 2)).toHex(), ports({1}));
    EXPECT_NE(set({trunk(3, 1), "x", ports({9, 10, 1})}).code, 0);
    EXPECT_EQ(set({trunk(2, 1), "i", "10"}).code, 0);
    EXPECT_EQ(get(trunk(7, 1)), "INTEGER: 10");

    // Destroying needs nothing else.
    ASSERT_EQ(set({trunk(6, 2), "i", "6"}).code, 0);
    EXPECT_EQ(get(trunk(2, 2)), "No Such Instance currently exists at this OID");
}

// Ports 1-10 and 17 have a link, 11-16 and 18 none.
TEST_F(PortRules, PauseFollowsTheAdminModeAndCountsWhileLinked)
{
    ASSERT_EQ(set({Pause + "1.1", "i", "2", Pause + "1.11", "i", "3"}).code, 0);
    EXPECT_EQ(get(Pause + "2.1"), "INTEGER: 2");
    EXPECT_EQ(get(Pause + "2.11"), "INTEGER: 1");
    // Taken down, port 1 stops pausing and counting.
    // A linked port counts three received and two sent pause frames a second.
    const qulonglong linkedBefore = counter(Pause + "3.1");
    const qulonglong unlinkedBefore = counter(Pause + "3.11");
    pollUntil([&] { return counter(Pause + "3.1") >= linkedBefore + 3 && counter(Pause + "4.1") >= 107u + 2; });
    EXPECT_GE(counter(Pause + "3.1"), linkedBefore + 3);
    EXPECT_GE(counter(Pause + "4.1"), 107u + 2);
    EXPECT_EQ(counter(Pause + "3.11"), unlinkedBefore);

    ASSERT_EQ(set({IfAdminStatus + "1", "i", "2"}).code, 0);
    EXPECT_EQ(get(Pause + "2.1"), "INTEGER: 1");
    const qulonglong stopped = counter(Pause + "3.1");
    // Once port 2, still linked, has counted a second's frames, port 1
    // would have counted too.
    const qulonglong linkedPort = counter(Pause + "3.2");
    ASSERT_TRUE(pollUntil([&] { return counter(Pause + "3.2") >= linkedPort + 3; }));
    EXPECT_EQ(counter(Pause + "3.1"), stopped);
}

TEST_F(PortRules, CosRateIsNoLimitOrWithinItsRange)
{
    struct Case {
        int rate;
        bool accepted;
    };
    for (const Case& c : {Case{0, true}, Case{64, true}, Case{1024000, true}, Case{63, false}, Case{1, false},
                          Case{1024001, false}, Case{-5, false}}) {
        SCOPED_TRACE(c.rate);
        const ToolResult result = set({Cos + "3.2", "i", QString::number(c.rate)});
        EXPECT_EQ(result.code == 0, c.accepted) << result.all().toStdString();
        if (c.accepted) {
            EXPECT_EQ(get(Cos + "3.2"), "INTEGER: " + QString::number(c.rate));
        }
    }
    EXPECT_EQ(get(Cos + "1.7"), "INTEGER: 2048");
}

TEST_F(PortRules, PortSecurityDeleteActivityGoesBackToNone)
{
    const QString activity = QStringLiteral("1.3.6.1.4.1.32473.11.113.1.2.2.15.3.4.0");
    ASSERT_EQ(set({activity, "i", "2"}).code, 0);
    EXPECT_EQ(get(activity), "INTEGER: 1");
}

} // namespace
