// The switch's multicast rules as Net-SNMP's snmpset and snmpwalk see them:
// multicast VLAN group ranges, the clear actions, read-only learned router
// ports, and a group table filled for load tests.
#include "SimToolCalls.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString GroupToIp = QStringLiteral("1.3.6.1.4.1.32473.11.113.1.2.2.7.9.1.3.");
const QString GroupStatus = QStringLiteral("1.3.6.1.4.1.32473.11.113.1.2.2.7.9.1.4.");
// These two column OIDs have no trailing dot because walkedInstances adds the separating dots
// itself and strips the whole prefix.
const QString IgmpGroupInclude = QStringLiteral("1.3.6.1.4.1.32473.12.73.2.1.2.1.3");
const QString DataDrivenRouter = QStringLiteral("1.3.6.1.4.1.32473.12.73.3.1.3.1.2");
// The three clear objects are scalar instances ending in .0. One set request writes all three
// together.
const QString ClearVlan = QStringLiteral("1.3.6.1.4.1.32473.11.113.1.2.2.7.12.2.1.0");
const QString ClearIp = QStringLiteral("1.3.6.1.4.1.32473.11.113.1.2.2.7.12.2.2.0");
const QString ClearAction = QStringLiteral("1.3.6.1.4.1.32473.11.113.1.2.2.7.12.2.3.0");

// Each test calls start itself, so the simulator can be launched with extra options, or launched
// again for every case.
class MulticastRules : public ::testing::Test {
protected:
    // Assigning a new fixture releases the previous one, so every call to start works on a
    // simulator of its own.
    void start(QStringList arguments = {})
    {
        sim = std::make_unique<VrxSimFixture>(arguments);
        ASSERT_TRUE(sim->start()) << sim->output().toStdString();
    }
    ToolResult set(const QStringList& bindings) { return simSet(*sim, bindings); }
    std::vector<std::pair<QString, QString>> walk(const QString& oid)
    {
        // snmpbulkwalk runs with the fixture's v2c arguments, and only its standard output is
        // parsed into OID and value pairs.
        return bindingsOf(runSnmpTool(QStringLiteral("snmpbulkwalk"), v2c(*sim) << oid).out);
    }
    QString get(const QString& oid) { return simGet(*sim, oid); }
    // The instances of the column's cells, in order.
    QStringList walkedInstances(const QString& column)
    {
        QStringList instances;
        // The prefix expects walked OIDs written with a leading dot. Bindings outside the column
        // are skipped, and ".<column>.1.0.0.0.0.239.1.1.1" yields "1.0.0.0.0.239.1.1.1".
        const QString prefix = QLatin1Char('.') + column + QLatin1Char('.');
        for (const auto& [oid, value] : walk(column))
            if (oid.startsWith(prefix))
                instances << oid.mid(prefix.size());
        return instances;
    }

    std::unique_ptr<VrxSimFixture> sim;
};

// A range lies within 224.0.0.0-239.255.255.255, runs from low to high and
// belongs to a multicast VLAN (10, 20 and 30 exist).
TEST_F(MulticastRules, MulticastVlanGroupRangesMustBeMulticastAscendingAndOfAMulticastVlan)
{
    start();
    struct Case {
        const char* instance;
        bool accepted;
    };
    // The refused cases test one rule each: a low end below 224, a high end above 239, addresses
    // outside the multicast block, a low end above the high end, and VLAN 99.
    const Case cases[] = {
        {"30.239.5.0.1.239.5.0.9", true},
        {"30.224.0.0.0.224.0.0.0", true},
        {"30.239.255.255.255.239.255.255.255", true},
        {"30.223.255.255.255.224.0.0.1", false},
        {"30.239.0.0.1.240.0.0.0", false},
        {"30.10.0.0.1.10.0.0.9", false},
        {"30.239.5.0.9.239.5.0.1", false},
        {"99.239.5.0.1.239.5.0.9", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.instance);
        // Status 4 is the standard RowStatus createAndGo, and the row then reads 1 (active). Value
        // 6 below is destroy.
        const ToolResult result = set({GroupStatus + c.instance, "i", "4"});
        if (c.accepted) {
            EXPECT_EQ(result.code, 0) << result.all().toStdString();
            EXPECT_EQ(get(GroupStatus + c.instance), "INTEGER: 1");
            // The last part of the index reads as the range's end.
            const QStringList parts = QString::fromLatin1(c.instance).split('.');
            // parts.mid(5) drops the VLAN and the four parts of the low address. For the first
            // case it leaves 239.5.0.9.
            EXPECT_EQ(get(GroupToIp + c.instance), "IpAddress: " + parts.mid(5).join('.'));
        } else {
            EXPECT_NE(result.code, 0);
            EXPECT_TRUE(result.err.contains("inconsistentValue")) << result.all().toStdString();
            // A refused create must leave no row behind, so the get returns no INTEGER value.
            EXPECT_FALSE(get(GroupStatus + c.instance).startsWith("INTEGER"));
        }
    }
    // Destroying a range is never held up by the rule.
    EXPECT_EQ(set({GroupStatus + "30.239.5.0.1.239.5.0.9", "i", "6"}).code, 0);
}

// The clear action removes the learned groups it names (the IGMP snooping
// groups and the data-driven ones) and reads "other" again.
TEST_F(MulticastRules, ClearDynamicIpMulticastRemovesTheGroupsItNames)
{
    struct Case {
        const char* what;
        const char* action;
        const char* vlan;
        const char* group;
        QStringList igmpLeft;
        QStringList dataDrivenLeft;
    };
    // The lists hold the instances expected to remain, in walk order. For "vlan 10", every
    // instance that starts with 10 disappears from both tables. Action 4 leaves the full starting
    // set.
    const Case cases[] = {
        {"all", "1", "1", "0.0.0.0", {}, {}},
        {"vlan 10", "2", "10", "0.0.0.0", {"1.0.0.0.0.239.1.1.1", "1.0.0.0.0.239.1.1.2"}, {"1.239.10.0.1", "1.239.10.0.2"}},
        {"group 239.1.1.1 of vlan 1", "3", "1", "239.1.1.1",
         {"1.0.0.0.0.239.1.1.2", "10.0.0.0.0.239.1.1.1", "10.0.0.0.0.239.255.255.250"},
         {"1.239.10.0.1", "1.239.10.0.2", "10.239.10.0.3"}},
        {"other", "4", "1", "239.1.1.1",
         {"1.0.0.0.0.239.1.1.1", "1.0.0.0.0.239.1.1.2", "10.0.0.0.0.239.1.1.1", "10.0.0.0.0.239.255.255.250"},
         {"1.239.10.0.1", "1.239.10.0.2", "10.239.10.0.3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting inside the loop gives every case the simulator's initial groups rather than
        // whatever the previous clear left.
        start();
        const ToolResult result = set({ClearVlan, "i", c.vlan, ClearIp, "a", c.group, ClearAction, "i", c.action});
        ASSERT_EQ(result.code, 0) << result.all().toStdString();
        EXPECT_EQ(walkedInstances(IgmpGroupInclude), c.igmpLeft);
        EXPECT_EQ(walkedInstances(DataDrivenRouter), c.dataDrivenLeft);
        EXPECT_EQ(get(ClearAction), "INTEGER: 4");
    }
}

TEST_F(MulticastRules, LearnedRouterPortsAreReadOnly)
{
    start();
    // Both objects must refuse an eight-octet port list with notWritable, while the configured
    // column set after the loop accepts one.
    for (const char* dynamicPorts : {"1.3.6.1.4.1.32473.12.73.3.1.4.1.10.1", "1.3.6.1.4.1.32473.12.34.3.4.1.3.1"}) {
        SCOPED_TRACE(dynamicPorts);
        const ToolResult result = set({dynamicPorts, "x", "FFFFFFFFFFFFFFFF"});
        EXPECT_NE(result.code, 0);
        EXPECT_TRUE(result.err.contains("notWritable")) << result.all().toStdString();
    }
    // The configured ones are writable.
    EXPECT_EQ(set({"1.3.6.1.4.1.32473.12.73.3.1.4.1.5.1", "x", "2000000000000000"}).code, 0);
}

TEST_F(MulticastRules, IgmpGroupsOptionFillsTheGroupTable)
{
    // The option passes through to the simulator's command line before it starts.
    start({"--igmp-groups", "500"});
    const QStringList groups = walkedInstances(IgmpGroupInclude);
    ASSERT_EQ(groups.size(), 500);
    EXPECT_TRUE(groups.contains("1.0.0.0.0.239.0.0.1"));
    EXPECT_TRUE(groups.contains("10.0.0.0.0.239.0.1.244"));
}

TEST_F(MulticastRules, IgmpGroupsOptionRefusesAnImpossibleCount)
{
    // The three counts are a negative value, one too large to be accepted, and text that is not a
    // number. Each must keep the simulator from starting.
    for (const char* count : {"-1", "16777216", "many"}) {
        SCOPED_TRACE(count);
        VrxSimFixture refused({"--igmp-groups", count});
        EXPECT_FALSE(refused.start(5000));
        EXPECT_TRUE(refused.output().contains("--igmp-groups takes a number")) << refused.output().toStdString();
    }
}

} // namespace
