// The switch's LLDP agent as Net-SNMP's tools see it: the transmit delay
// within a quarter of the interval, neighbours on linked ports only, the
// local link aggregation after the trunk groups, the 802.1 VLAN name rows
// after the static VLANs, and --lldp-remotes.
#include "SimToolCalls.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

const QString TxInterval = QStringLiteral("1.0.8802.1.1.2.1.1.1.0");
const QString TxDelay = QStringLiteral("1.0.8802.1.1.2.1.1.4.0");
const QString RemoteSystemName = QStringLiteral("1.0.8802.1.1.2.1.4.1.1.9");
const QString RemoteLinkAggStatus = QStringLiteral("1.0.8802.1.1.2.1.5.4623.1.3.3.1.1");
const QString LocalLinkAggStatus = QStringLiteral("1.0.8802.1.1.2.1.5.4623.1.2.3.1.1");
const QString LocalLinkAggPortId = QStringLiteral("1.0.8802.1.1.2.1.5.4623.1.2.3.1.2");
const QString VlanNameTx = QStringLiteral("1.0.8802.1.1.2.1.5.32962.1.1.2.1.1");
const QString IfOperStatus = QStringLiteral("1.3.6.1.2.1.2.2.1.8");
const QString TrunkEntry = QStringLiteral("1.3.6.1.4.1.32473.11.113.1.2.2.4.3.1");
const QString VlanStaticEntry = QStringLiteral("1.3.6.1.2.1.17.7.1.4.3.1");

// start replaces whatever simulator is running. This lets one test body restart it with other
// arguments, as the neighbour test does once per case.
class LldpRulesTest : public ::testing::Test {
protected:
    void start(const QStringList& arguments = {})
    {
        sim = std::make_unique<VrxSimFixture>(arguments);
        ASSERT_TRUE(sim->start()) << sim->output().toStdString();
    }
    ToolResult set(const QStringList& bindings) { return simSet(*sim, bindings); }
    QString get(const QString& oid) { return simGet(*sim, oid); }
    std::vector<std::pair<QString, QString>> walk(const QString& oid) { return simWalk(*sim, oid); }
    // The instance parts after the column OID, of every row of the walk.
    QList<QStringList> instances(const QString& column)
    {
        QList<QStringList> rows;
        // A walk of an empty column prints the column OID itself with a "No Such" value, so that
        // line is skipped. mid skips the leading dot of the -On output plus the dot after the
        // column: ".C.0.5.1" under column "C" gives ["0","5","1"].
        for (const auto& [oid, value] : walk(column))
            if (!value.startsWith(QLatin1String("No Such"))) // an empty column
                rows << oid.mid(column.size() + 2).split('.');
        return rows;
    }

    std::unique_ptr<VrxSimFixture> sim;
};

TEST_F(LldpRulesTest, TransmitDelayIsAtMostAQuarterOfTheInterval)
{
    start();
    // The switch starts at interval 30, delay 2.
    struct Step {
        const char* what;
        QStringList bindings;
        bool accepted;
    };
    // The steps run in order on one simulator, so each accepted step changes what the next is
    // judged against. Interval 31 with delay 8 is refused because 31 < 32. Interval 32 with delay
    // 8 passes at exactly 4 × 8. Interval 40 alone then passes because 40 ≥ 32. Delay 0 is outside
    // its own range whatever the interval.
    const Step steps[] = {
        {"delay 8 under interval 30", {TxDelay, "i", "8"}, false},
        {"interval below four delays", {TxInterval, "i", "7"}, false},
        {"both, still apart", {TxInterval, "i", "31", TxDelay, "i", "8"}, false},
        {"both, exactly four times", {TxInterval, "i", "32", TxDelay, "i", "8"}, true},
        {"interval alone, still enough", {TxInterval, "i", "40"}, true},
        {"delay out of its range", {TxDelay, "i", "0"}, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const ToolResult result = set(step.bindings);
        EXPECT_EQ(result.code == 0, step.accepted) << result.all().toStdString();
    }
    // With the interval at 40, delay 11 would need 44, so it is refused. The final values show the
    // last two accepted steps held.
    EXPECT_TRUE(set({TxDelay, "i", "11"}).err.contains("inconsistentValue"));
    EXPECT_EQ(get(TxInterval), "INTEGER: 40");
    EXPECT_EQ(get(TxDelay), "INTEGER: 8");
}

TEST_F(LldpRulesTest, NeighboursAreLearnedOnLinkedPortsOnly)
{
    struct Case {
        QStringList arguments;
        int remotes;
    };
    // With no option there are four remote rows. --lldp-remotes sets the count, including zero.
    // Each case restarts the simulator, and linked is rebuilt from the ifIndex values whose
    // ifOperStatus reads 1.
    for (const Case& c : {Case{{}, 4}, Case{{"--lldp-remotes", "7"}, 7}, Case{{"--lldp-remotes", "0"}, 0}}) {
        SCOPED_TRACE(c.remotes);
        start(c.arguments);
        QSet<QString> linked;
        for (const auto& [oid, value] : walk(IfOperStatus))
            if (value == "INTEGER: 1")
                linked << oid.section('.', -1);
        ASSERT_FALSE(linked.isEmpty());
        const QList<QStringList> rows = instances(RemoteSystemName);
        EXPECT_EQ(rows.size(), c.remotes);
        for (const QStringList& row : rows) {
            // A remote row has three index parts, and the second names the local port. The remote
            // link-aggregation table must have exactly the same rows.
            ASSERT_EQ(row.size(), 3);
            EXPECT_TRUE(linked.contains(row[1])) << row.join('.').toStdString();
        }
        EXPECT_EQ(instances(RemoteLinkAggStatus), rows);
    }
    QString out;
    QString err;
    // --check with a count that is not a number must exit with code 2 and name the option in
    // stderr.
    EXPECT_EQ(runTool(VrxSimFixture::binary(), {"--lldp-remotes", "many", "--check"}, &out, &err), 2);
    EXPECT_TRUE(err.contains("--lldp-remotes")) << err.toStdString();
}

TEST_F(LldpRulesTest, LocalLinkAggregationFollowsTheTrunkGroups)
{
    start();
    // Every port can aggregate; the ports of a trunk group are aggregated,
    // with the group's master port as their aggregated port.
    const auto memberOf = [this](int port) { return get(LocalLinkAggStatus + '.' + QString::number(port)); };
    const auto trunkRows = instances(TrunkEntry + ".3");
    ASSERT_FALSE(trunkRows.isEmpty());
    const QString trunk = trunkRows.first().join('.');
    // The first existing trunk row gets master port 5 and port list 0C. The assertions below show
    // that these are ports 5 and 6: both read aggregation status C0, and port 6 reports 5 as its
    // aggregated port.
    const ToolResult grouped = set({TrunkEntry + ".2." + trunk, "i", "5", TrunkEntry + ".3." + trunk, "x", "0C"});
    ASSERT_EQ(grouped.code, 0) << grouped.all().toStdString();
    EXPECT_EQ(hexBytesOf(memberOf(5)), QByteArray::fromHex("C0"));
    EXPECT_EQ(hexBytesOf(memberOf(6)), QByteArray::fromHex("C0"));
    EXPECT_EQ(get(LocalLinkAggPortId + ".6"), "INTEGER: 5");

    // The group removed (row status destroy; a group keeps 2 to 8 members).
    ASSERT_EQ(set({TrunkEntry + ".6." + trunk, "i", "6"}).code, 0);
    // Ports 5 and 6 are checked after the destroy only when no other trunk holds them. Another
    // trunk counts as holding them when the first octet of its port list is not zero. A port
    // checked must read status 80 and aggregated port 0.
    for (int port : {5, 6}) {
        bool inOtherTrunk = false;
        for (const QStringList& row : trunkRows)
            inOtherTrunk = inOtherTrunk
                || (row.join('.') != trunk && (hexBytesOf(get(TrunkEntry + ".3." + row.join('.'))).left(1).toHex() != "00"));
        if (!inOtherTrunk) {
            EXPECT_EQ(hexBytesOf(memberOf(port)), QByteArray::fromHex("80")) << port;
            EXPECT_EQ(get(LocalLinkAggPortId + '.' + QString::number(port)), "INTEGER: 0");
        }
    }
}

TEST_F(LldpRulesTest, VlanNameRowsFollowStaticVlanMembership)
{
    start();
    // VLAN name rows are indexed by port then VLAN. vlanRows collects the port part of each
    // two-part row whose VLAN part matches, in walk order.
    const auto vlanRows = [this](const QString& vlan) {
        QStringList ports;
        for (const QStringList& row : instances(VlanNameTx))
            if (row.size() == 2 && row[1] == vlan)
                ports << row[0];
        return ports;
    };
    EXPECT_EQ(vlanRows("1").size(), 18);
    EXPECT_TRUE(vlanRows("7").isEmpty());

    // The egress list C0 followed by zero octets puts ports 1 and 2 in VLAN 7, and row status 4
    // creates the VLAN in the same request. Rows 1.7 and 2.7 appear at once.
    const ToolResult created = set({VlanStaticEntry + ".2.7", "x", "C000000000000000", VlanStaticEntry + ".5.7", "i", "4"});
    ASSERT_EQ(created.code, 0) << created.all().toStdString();
    EXPECT_EQ(vlanRows("7"), (QStringList{"1", "2"}));
    // A row's transmit choice stays while its port stays a member.
    ASSERT_EQ(set({VlanNameTx + ".1.7", "i", "2"}).code, 0);
    // Adding port 3 with E0 gives it a new row whose transmit value reads 1. Port 1 keeps the 2
    // set before because it stayed a member. Destroying the VLAN at 775 removes every row of VLAN
    // 7.
    ASSERT_EQ(set({VlanStaticEntry + ".2.7", "x", "E000000000000000"}).code, 0);
    EXPECT_EQ(vlanRows("7"), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(get(VlanNameTx + ".1.7"), "INTEGER: 2");
    EXPECT_EQ(get(VlanNameTx + ".3.7"), "INTEGER: 1");

    ASSERT_EQ(set({VlanStaticEntry + ".5.7", "i", "6"}).code, 0);
    EXPECT_TRUE(vlanRows("7").isEmpty());
}

} // namespace
