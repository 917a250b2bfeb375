// Access profiles as the simulated switch keeps them, seen through
// Net-SNMP's snmpset, snmpget and snmpwalk: rules need their mask and room
// in their profile, masks are never changed in place and take their rules
// along when they go, the ACL counters and the totals of used and unused
// rule entries follow the rules, and the DHCP offer permits are indexed by
// server address and client MAC.
#include "SimToolCalls.h"

#include <QFile>
#include <QTextStream>
#include <gtest/gtest.h>

#include <memory>

namespace {

const QString IpMask = QStringLiteral("1.3.6.1.4.1.32473.12.9.2.2.1");
const QString IpRule = QStringLiteral("1.3.6.1.4.1.32473.12.9.3.2.1");
const QString CpuEthernetMask = QStringLiteral("1.3.6.1.4.1.32473.12.9.4.1.1");
const QString CpuEthernetRule = QStringLiteral("1.3.6.1.4.1.32473.12.9.5.1.1");
const QString Counter = QStringLiteral("1.3.6.1.4.1.32473.12.9.3.8.1");
const QString Permit = QStringLiteral("1.3.6.1.4.1.32473.12.37.1.1.1");
const QString EthernetMask = QStringLiteral("1.3.6.1.4.1.32473.12.9.2.1.1");
const QString EthernetRule = QStringLiteral("1.3.6.1.4.1.32473.12.9.3.1.1");
const QString UsedEntries = QStringLiteral("1.3.6.1.4.1.32473.12.9.1.2.0");
const QString UnusedEntries = QStringLiteral("1.3.6.1.4.1.32473.12.9.1.3.0");
constexpr int EthernetMaskStatus = 8;
constexpr int EthernetRuleStatus = 15;
constexpr int CpuEthernetMaskStatus = 8;
constexpr int CpuEthernetRuleStatus = 9;
constexpr int IpMaskStatus = 19;
constexpr int IpRuleStatus = 22;

class AccessProfileSim : public ::testing::Test {
protected:
    void start(const QStringList& arguments = {})
    {
        sim = std::make_unique<VrxSimFixture>(arguments);
        ASSERT_TRUE(sim->start()) << sim->output().toStdString();
    }
    // The default profile with one more line (a later limit line wins).
    void startWithProfileLine(const QByteArray& line)
    {
        QFile source(VrxSimFixture::defaultProfile());
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        const QString path = folder.filePath("changed.profile");
        QFile changed(path);
        ASSERT_TRUE(changed.open(QIODevice::WriteOnly));
        changed.write(source.readAll() + "\n" + line + "\n");
        changed.close();
        start({"--profile", path});
    }
    ToolResult set(const QStringList& bindings)
    {
        return runSnmpTool(QStringLiteral("snmpset"), v2c(*sim, QLatin1String(VrxSimFixture::WriteCommunity)) + bindings);
    }
    // The value without its type ("1" of "INTEGER: 1"), or the text of
    // an exception ("No Such Instance ...").
    QString get(const QString& oid)
    {
        const auto bindings = bindingsOf(runSnmpTool(QStringLiteral("snmpget"), v2c(*sim) << oid).out);
        if (bindings.size() != 1)
            return QString();
        const QString& value = bindings[0].second;
        const qsizetype colon = value.indexOf(QStringLiteral(": "));
        return colon < 0 || value.startsWith(QStringLiteral("No Such")) ? value : value.mid(colon + 2);
    }
    // The objects below oid (a walk of nothing reads the OID itself: left out).
    std::vector<std::pair<QString, QString>> walk(const QString& oid)
    {
        std::vector<std::pair<QString, QString>> found;
        for (auto& binding : bindingsOf(runSnmpTool(QStringLiteral("snmpbulkwalk"), v2c(*sim) << oid).out))
            if (!binding.second.startsWith("No Such"))
                found.push_back(std::move(binding));
        return found;
    }
    static QString cell(const QString& entry, int column, const QString& instance)
    {
        return entry + "." + QString::number(column) + "." + instance;
    }
    ToolResult createIpMask(int profile) { return set({cell(IpMask, IpMaskStatus, QString::number(profile)), "i", "4"}); }
    ToolResult createIpRule(int profile, int access)
    {
        return set({cell(IpRule, IpRuleStatus, QStringLiteral("%1.%2").arg(profile).arg(access)), "i", "4"});
    }

    std::unique_ptr<VrxSimFixture> sim;
    QTemporaryDir folder;
};

TEST_F(AccessProfileSim, ARuleNeedsTheMaskOfItsProfile)
{
    start();
    const ToolResult orphan = createIpRule(300, 1);
    EXPECT_NE(orphan.code, 0);
    EXPECT_TRUE(orphan.all().contains("inconsistentValue")) << orphan.all().toStdString();
    EXPECT_TRUE(get(cell(IpRule, IpRuleStatus, "300.1")).contains("No Such Instance"));

    ASSERT_EQ(createIpMask(300).code, 0);
    const ToolResult rule = createIpRule(300, 1);
    EXPECT_EQ(rule.code, 0) << rule.all().toStdString();
    EXPECT_EQ(get(cell(IpRule, IpRuleStatus, "300.1")), "1");
    // A CPU rule looks for its mask among the CPU masks.
    ASSERT_EQ(set({cell(CpuEthernetMask, 8, "2"), "i", "6"}).code, 0);
    const ToolResult cpu = set({cell(CpuEthernetRule, 9, "2.5"), "i", "4"});
    EXPECT_TRUE(cpu.all().contains("inconsistentValue")) << cpu.all().toStdString();
}

TEST_F(AccessProfileSim, AMaskIsNeverChangedInPlace)
{
    start();
    ASSERT_EQ(createIpMask(300).code, 0);
    const QString useVlan = cell(IpMask, 2, "300");
    const QString before = get(useVlan);
    const ToolResult change = set({useVlan, "i", before == "1" ? "2" : "1"});
    EXPECT_TRUE(change.all().contains("inconsistentValue")) << change.all().toStdString();
    EXPECT_EQ(get(useVlan), before);
    // Writing what it holds changes nothing and is taken.
    EXPECT_EQ(set({useVlan, "i", before}).code, 0);
}

TEST_F(AccessProfileSim, AProfileHoldsAsManyRulesAsTheProfileFileAllows)
{
    // The default profile with a capacity of two rules a profile.
    startWithProfileLine("limit acl-rules-per-profile 2");

    ASSERT_EQ(createIpMask(300).code, 0);
    EXPECT_EQ(createIpRule(300, 1).code, 0);
    EXPECT_EQ(createIpRule(300, 2).code, 0);
    const ToolResult third = createIpRule(300, 3);
    EXPECT_TRUE(third.all().contains("resourceUnavailable")) << third.all().toStdString();
    // Another profile has room of its own.
    ASSERT_EQ(createIpMask(301).code, 0);
    EXPECT_EQ(createIpRule(301, 1).code, 0);
}

TEST_F(AccessProfileSim, DestroyingAMaskTakesItsRulesAndTheirCountersAlong)
{
    start();
    ASSERT_EQ(createIpMask(300).code, 0);
    ASSERT_EQ(createIpMask(301).code, 0);
    ASSERT_EQ(createIpRule(300, 1).code, 0);
    ASSERT_EQ(createIpRule(300, 7).code, 0);
    ASSERT_EQ(createIpRule(301, 1).code, 0);
    // The counter table has a row per rule.
    EXPECT_EQ(get(cell(Counter, 3, "300.7")), "1");
    ASSERT_EQ(set({cell(IpRule, IpRuleStatus, "300.1"), "i", "6"}).code, 0);
    EXPECT_TRUE(get(cell(Counter, 3, "300.1")).contains("No Such Instance"));

    ASSERT_EQ(set({cell(IpMask, IpMaskStatus, "300"), "i", "6"}).code, 0);
    EXPECT_TRUE(walk(cell(IpRule, IpRuleStatus, "300")).empty());
    EXPECT_TRUE(get(cell(Counter, 3, "300.7")).contains("No Such Instance"));
    EXPECT_EQ(get(cell(IpRule, IpRuleStatus, "301.1")), "1");
}

TEST_F(AccessProfileSim, AclRulesOptionFillsTheIpRuleTable)
{
    start({"--acl-rules", "600"});
    EXPECT_EQ(walk(IpRule + "." + QString::number(IpRuleStatus)).size(), 600u);
    // 256 a profile: profiles 1 to 3, each with its mask.
    EXPECT_EQ(get(cell(IpRule, IpRuleStatus, "3.88")), "1");
    EXPECT_TRUE(get(cell(IpRule, IpRuleStatus, "3.89")).contains("No Such Instance"));
    EXPECT_EQ(get(cell(IpMask, IpMaskStatus, "3")), "1");
    EXPECT_EQ(get(cell(Counter, 3, "2.256")), "1");
}

TEST_F(AccessProfileSim, UsedAndUnusedRuleEntriesFollowTheAclRules)
{
    startWithProfileLine("limit acl-rule-entries 1000");
    const int used = get(UsedEntries).toInt();
    EXPECT_EQ(used, walk(IpRule + "." + QString::number(IpRuleStatus)).size() +
                        walk(EthernetRule + "." + QString::number(EthernetRuleStatus)).size() +
                        walk(QStringLiteral("1.3.6.1.4.1.32473.12.9.3.4.1.11")).size() +
                        walk(QStringLiteral("1.3.6.1.4.1.32473.12.9.3.10.1.1.21")).size());
    EXPECT_EQ(get(UnusedEntries).toInt(), 1000 - used);

    // IP and Ethernet rules take entries; a CPU interface rule does not.
    ASSERT_EQ(createIpMask(300).code, 0);
    ASSERT_EQ(createIpRule(300, 1).code, 0);
    ASSERT_EQ(createIpRule(300, 2).code, 0);
    ASSERT_EQ(set({cell(EthernetMask, EthernetMaskStatus, "300"), "i", "4"}).code, 0);
    ASSERT_EQ(set({cell(EthernetRule, EthernetRuleStatus, "300.1"), "i", "4"}).code, 0);
    if (get(cell(CpuEthernetMask, CpuEthernetMaskStatus, "3")).contains("No Such")) {
        ASSERT_EQ(set({cell(CpuEthernetMask, CpuEthernetMaskStatus, "3"), "i", "4"}).code, 0);
    }
    if (get(cell(CpuEthernetRule, CpuEthernetRuleStatus, "3.5")).contains("No Such")) {
        ASSERT_EQ(set({cell(CpuEthernetRule, CpuEthernetRuleStatus, "3.5"), "i", "4"}).code, 0);
    }
    EXPECT_EQ(get(UsedEntries).toInt(), used + 3);
    EXPECT_EQ(get(UnusedEntries).toInt(), 1000 - used - 3);

    // A rule destroyed, and a mask destroyed with its rule, give theirs back.
    ASSERT_EQ(set({cell(IpRule, IpRuleStatus, "300.2"), "i", "6"}).code, 0);
    ASSERT_EQ(set({cell(EthernetMask, EthernetMaskStatus, "300"), "i", "6"}).code, 0);
    EXPECT_EQ(get(UsedEntries).toInt(), used + 1);
    EXPECT_EQ(get(UnusedEntries).toInt(), 1000 - used - 1);
}

TEST_F(AccessProfileSim, ARuleBeyondTheAclRuleEntriesIsRefused)
{
    start();
    const int used = get(UsedEntries).toInt();
    sim.reset();
    // Room for two rules more.
    startWithProfileLine("limit acl-rule-entries " + QByteArray::number(used + 2));
    ASSERT_EQ(createIpMask(300).code, 0);
    EXPECT_EQ(createIpRule(300, 1).code, 0);
    EXPECT_EQ(createIpRule(300, 2).code, 0);
    EXPECT_EQ(get(UnusedEntries), "0");
    const ToolResult past = createIpRule(300, 3);
    EXPECT_TRUE(past.all().contains("resourceUnavailable")) << past.all().toStdString();
    EXPECT_EQ(get(UsedEntries).toInt(), used + 2);
    // A rule destroyed frees its entry again.
    ASSERT_EQ(set({cell(IpRule, IpRuleStatus, "300.1"), "i", "6"}).code, 0);
    EXPECT_EQ(createIpRule(300, 3).code, 0);
}

TEST_F(AccessProfileSim, AclMasksOptionLeavesExactlyTheIpMasksAsked)
{
    start({"--acl-masks", "512"});
    EXPECT_EQ(walk(IpMask + "." + QString::number(IpMaskStatus)).size(), 512u);
    EXPECT_EQ(get(cell(IpMask, IpMaskStatus, "512")), "1");
    // New rules find their mask.
    EXPECT_EQ(createIpRule(512, 1).code, 0);
    sim.reset();

    // No masks: the IP rules under them and their counters are gone too.
    start({"--acl-masks", "0"});
    EXPECT_TRUE(walk(IpMask + "." + QString::number(IpMaskStatus)).empty());
    EXPECT_TRUE(walk(IpRule + "." + QString::number(IpRuleStatus)).empty());
    sim.reset();

    // Masks first, then the rules add the masks they need.
    start({"--acl-masks", "2", "--acl-rules", "600"});
    EXPECT_EQ(walk(IpMask + "." + QString::number(IpMaskStatus)).size(), 3u);
    EXPECT_EQ(walk(IpRule + "." + QString::number(IpRuleStatus)).size(), 600u);
    sim.reset();

    VrxSimFixture tooMany({"--acl-masks", "513"});
    EXPECT_FALSE(tooMany.start(10000));
    EXPECT_TRUE(tooMany.output().contains("--acl-masks takes a number from 0 to 512")) << tooMany.output().toStdString();
}

TEST_F(AccessProfileSim, DhcpOfferPermitsAreIndexedByServerAndClient)
{
    start();
    // 10.1.2.3 and 00:11:22:AA:BB:CC.
    const QString instance = QStringLiteral("10.1.2.3.0.17.34.170.187.204");
    const ToolResult created = set({cell(Permit, 3, instance), "x", "C0000000000000", cell(Permit, 4, instance), "i", "4"});
    EXPECT_EQ(created.code, 0) << created.all().toStdString();
    EXPECT_EQ(get(cell(Permit, 4, instance)), "1");
    EXPECT_TRUE(set({cell(Permit, 4, "10.1.2.3.0.17.34.170.187"), "i", "4"}).all().contains("noCreation"));
    ASSERT_EQ(set({cell(Permit, 4, instance), "i", "6"}).code, 0);
    EXPECT_TRUE(get(cell(Permit, 4, instance)).contains("No Such Instance"));
}

} // namespace
