// The switch's rules for the tables the table-editor windows change, as
// Net-SNMP's tools see them: relay servers per interface, ARP addresses
// that fit their type, IPv6 routes whose next hop is elsewhere, protocol
// VLAN priorities that follow their port rows, and a large static VLAN
// table made with --vlans that the current VLAN table and the next free
// index follow.
#include "SimToolCalls.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString RelayStatus = QStringLiteral("1.3.6.1.4.1.32473.12.42.3.1.1.3");
const QString ArpStatus = QStringLiteral("1.3.6.1.2.1.4.35.1.8");
const QString ArpMac = QStringLiteral("1.3.6.1.2.1.4.35.1.4");
const QString RouteStatus = QStringLiteral("1.3.6.1.4.1.32473.12.26.3.1.1.7");
const QString PortGroupVid = QStringLiteral("1.3.6.1.2.1.17.7.1.5.2.1.2");
const QString PortStatus = QStringLiteral("1.3.6.1.2.1.17.7.1.5.2.1.3");
const QString GroupPriority = QStringLiteral("1.3.6.1.4.1.32473.12.16.1.2.1.1");
const QString StaticVlanStatus = QStringLiteral("1.3.6.1.2.1.17.7.1.4.3.1.5");
const QString CurrentVlanStatus = QStringLiteral("1.3.6.1.2.1.17.7.1.4.2.1.6");
const QString NextFreeVlan = QStringLiteral("1.3.6.1.2.1.17.7.1.4.4.0");

// "System" as a length-prefixed index.
const QString System = QStringLiteral("6.83.121.115.116.101.109");

QString ipv6Index(int last)
{
    return QStringLiteral("254.128.0.0.0.0.0.0.2.26.43.255.254.0.0.%1").arg(last);
}

class TableEditorRules : public ::testing::Test {
protected:
    void start(const QStringList& arguments = {})
    {
        sim = std::make_unique<VrxSimFixture>(arguments);
        ASSERT_TRUE(sim->start()) << sim->output().toStdString();
    }
    ToolResult set(const QStringList& bindings) { return simSet(*sim, bindings); }
    QString get(const QString& oid) { return simGet(*sim, oid); }
    std::size_t rows(const QString& column)
    {
        return simWalk(*sim, column).size();
    }

    std::unique_ptr<VrxSimFixture> sim;
};

TEST_F(TableEditorRules, AnInterfaceRelaysToFourServersAtMost)
{
    start();
    // Fill the interface up to four servers, whatever it starts with.
    const std::size_t before = rows(RelayStatus);
    int server = 1;
    for (; server <= 4; ++server) {
        const ToolResult result =
            set({RelayStatus + "." + System + QStringLiteral(".10.1.1.%1").arg(server), "i", "4"});
        if (result.code != 0) {
            EXPECT_TRUE(result.err.contains(QStringLiteral("resourceUnavailable"))) << result.all().toStdString();
            break;
        }
    }
    const std::size_t held = rows(RelayStatus);
    ASSERT_GT(held, before);
    const ToolResult fifth = set({RelayStatus + "." + System + ".10.1.1.99", "i", "4"});
    EXPECT_NE(fifth.code, 0);
    EXPECT_TRUE(fifth.err.contains(QStringLiteral("resourceUnavailable"))) << fifth.all().toStdString();
    EXPECT_EQ(rows(RelayStatus), held);

    // Another interface is not limited by the full one, and a server that
    // goes makes room again.
    EXPECT_EQ(set({RelayStatus + ".4.118.108.97.110.10.1.1.1", "i", "4"}).code, 0);
    EXPECT_EQ(set({RelayStatus + "." + System + ".10.1.1.1", "i", "6"}).code, 0);
    EXPECT_EQ(set({RelayStatus + "." + System + ".10.1.1.99", "i", "4"}).code, 0);
}

TEST_F(TableEditorRules, ArpEntriesCarryTheirAddressLength)
{
    start();
    // The profile's entries read with their length-prefixed addresses.
    EXPECT_EQ(get(ArpStatus + ".1.1.4.10.90.90.1"), "INTEGER: 1");
    struct Case {
        const char* what;
        QString instance;
        const char* failure; // null: accepted
    };
    const Case cases[] = {
        {"IPv4 with four octets", QStringLiteral(".1.1.4.10.90.90.30"), nullptr},
        {"IPv4 with three octets", QStringLiteral(".1.1.3.10.90.90"), "inconsistentName"},
        {"IPv6 with four octets", QStringLiteral(".1.2.4.10.90.90.31"), "inconsistentName"},
        {"IPv4 without its length", QStringLiteral(".1.1.10.90.90.32"), "noCreation"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ToolResult result = set({ArpStatus + c.instance, "i", "4", ArpMac + c.instance, "x", "001A2B900030"});
        if (!c.failure) {
            EXPECT_EQ(result.code, 0) << result.all().toStdString();
            EXPECT_EQ(get(ArpStatus + c.instance), "INTEGER: 1");
        } else {
            EXPECT_NE(result.code, 0);
            EXPECT_TRUE(result.err.contains(QLatin1String(c.failure))) << result.all().toStdString();
        }
    }
}

TEST_F(TableEditorRules, ARouteNeverLeadsToItsOwnDestination)
{
    start();
    const QString zeros = QStringLiteral("0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0");
    const QString toItself = RouteStatus + "." + ipv6Index(9) + ".64." + System + "." + ipv6Index(9);
    const ToolResult refused = set({toItself, "i", "4"});
    EXPECT_NE(refused.code, 0);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("inconsistentName"))) << refused.all().toStdString();

    const QString route = RouteStatus + "." + zeros + ".0." + System + "." + ipv6Index(9);
    ASSERT_EQ(set({route, "i", "4"}).code, 0);
    EXPECT_EQ(get(route), "INTEGER: 1");
    // A metric is 1 to 65535.
    const QString metric = QStringLiteral("1.3.6.1.4.1.32473.12.26.3.1.1.5.") + zeros + ".0." + System + "." + ipv6Index(9);
    EXPECT_EQ(get(metric), "INTEGER: 1");
    EXPECT_NE(set({metric, "i", "0"}).code, 0);
    EXPECT_EQ(set({route, "i", "6"}).code, 0);
    EXPECT_TRUE(get(route).contains(QStringLiteral("No Such Instance")));
}

TEST_F(TableEditorRules, GroupPrioritiesComeAndGoWithTheirPortRows)
{
    start();
    EXPECT_EQ(get(GroupPriority + ".1.1"), "INTEGER: 3");
    // No priority for a row that does not exist.
    EXPECT_NE(set({GroupPriority + ".3.7", "i", "5"}).code, 0);
    ASSERT_EQ(set({PortGroupVid + ".3.7", "i", "30", PortStatus + ".3.7", "i", "4"}).code, 0);
    EXPECT_EQ(get(GroupPriority + ".3.7"), "INTEGER: -1");
    ASSERT_EQ(set({GroupPriority + ".3.7", "i", "5"}).code, 0);
    EXPECT_EQ(get(GroupPriority + ".3.7"), "INTEGER: 5");
    EXPECT_NE(set({GroupPriority + ".3.7", "i", "8"}).code, 0);
    ASSERT_EQ(set({PortStatus + ".3.7", "i", "6"}).code, 0);
    EXPECT_TRUE(get(GroupPriority + ".3.7").contains(QStringLiteral("No Such Instance")));
    // A VLAN outside 1-4094 makes no row.
    EXPECT_NE(set({PortGroupVid + ".3.8", "i", "4095", PortStatus + ".3.8", "i", "4"}).code, 0);
}

TEST_F(TableEditorRules, VlansOptionFillsTheStaticTableThatTheCurrentOneFollows)
{
    struct Case {
        int vlans;
        std::size_t rows;
        const char* nextFree;
    };
    // The profile holds VLANs 1 and 100; the added ones fill from 2 upwards.
    for (const Case& c : {Case{50, 50, "INTEGER: 50"}, Case{4094, 4094, "INTEGER: 0"}}) {
        SCOPED_TRACE(c.vlans);
        start({QStringLiteral("--vlans"), QString::number(c.vlans)});
        EXPECT_EQ(rows(StaticVlanStatus), c.rows);
        EXPECT_EQ(rows(CurrentVlanStatus), c.rows);
        EXPECT_EQ(get(NextFreeVlan), QLatin1String(c.nextFree));
        EXPECT_EQ(get(QStringLiteral("1.3.6.1.2.1.17.7.1.4.3.1.1.7")), "STRING: \"VLAN7\"");
        // The profile's own VLANs are kept as they are.
        EXPECT_EQ(get(QStringLiteral("1.3.6.1.2.1.17.7.1.4.3.1.1.100")), "STRING: \"servers\"");
    }
    VrxSimFixture tooMany({QStringLiteral("--vlans"), QStringLiteral("4095")});
    EXPECT_FALSE(tooMany.start(10000));
    EXPECT_TRUE(tooMany.output().contains(QStringLiteral("--vlans takes a number from 0 to 4094")))
        << tooMany.output().toStdString();
}

} // namespace
