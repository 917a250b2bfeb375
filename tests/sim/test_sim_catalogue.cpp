// vrx-sim serves every descriptor table of the module's generated windows:
// each one is read through the module's own request engine, as the window
// reads it, and must give values without errors.
#include "data/MenuCatalogue.h"
#include "EngineOnSim.h"
#include "SimToolCalls.h"

#include <gtest/gtest.h>

namespace {

class CatalogueOnSim : public EngineOnSim {
protected:
    static ReadResult readView(const MenuView& view) { return readTable(view.table, view.listKind, view.indexCount); }
};

TEST_F(CatalogueOnSim, StartsWithoutLeavingAnyTableOut)
{
    EXPECT_FALSE(sim->output().contains(QStringLiteral("not served"))) << sim->output().toStdString();
}

TEST_F(CatalogueOnSim, EveryViewOfTheMenuReadsWithValues)
{
    int views = 0;
    for (const MenuCommand& command : MenuCatalogue::commands()) {
        if (command.opens != MenuOpens::Editor && command.opens != MenuOpens::List && command.opens != MenuOpens::Pages)
            continue;
        for (const MenuView& view : command.viewList()) {
            ++views;
            SCOPED_TRACE(MenuCatalogue::pathText(command).toStdString() + " / "
                         + (view.pageCaption ? view.pageCaption : "") + " " + view.firstOid);
            const ReadResult result = readView(view);
            EXPECT_TRUE(result.errors.isEmpty()) << result.errors.join(QStringLiteral("; ")).toStdString();
            if (view.listKind >= 2)
                EXPECT_GE(result.rows, 2) << "a table should show several rows";
            else
                EXPECT_EQ(result.rows, 1);
        }
    }
    EXPECT_GT(views, 200);
}

// The values are those of an 18-port switch: per-port tables have a row per
// port, port lists fit 18 ports, addresses are well formed.
TEST_F(CatalogueOnSim, ValuesLookLikeTheSwitch)
{
    const auto walk = [](const QString& oid) {
        return bindingsOf(runSnmpTool(QStringLiteral("snmpwalk"), v2c(*sim) << oid).out);
    };
    // "BPDU Protection" > "Port Table": one row per port.
    EXPECT_EQ(walk(QStringLiteral("1.3.6.1.4.1.32473.12.76.3.1.1.2")).size(), 18u);
    // "VLAN Multiply Management": the port bit map in the device's eight
    // octets (64 port slots, the first 18 bits its ports).
    const auto bitmap = walk(QStringLiteral("1.3.6.1.4.1.32473.11.113.1.2.2.23.2.3"));
    ASSERT_EQ(bitmap.size(), 1u);
    EXPECT_TRUE(bitmap[0].second.startsWith(QStringLiteral("Hex-STRING:"))) << bitmap[0].second.toStdString();
    EXPECT_EQ(hexBytesOf(bitmap[0].second), QByteArray::fromHex("FFFFC00000000000"));
    // BPDU recovery time inside what the window accepts.
    const auto recovery = walk(QStringLiteral("1.3.6.1.4.1.32473.12.76.1.2"));
    ASSERT_EQ(recovery.size(), 1u);
    EXPECT_EQ(recovery[0].second, QStringLiteral("INTEGER: 60"));
    // "Port Management" > "Port Control Table" and "Port Information Table",
    // indexed by port and medium: a row per port too.
    EXPECT_EQ(walk(QStringLiteral("1.3.6.1.4.1.32473.11.113.1.2.2.2.2.1.3")).size(), 18u);
    EXPECT_EQ(walk(QStringLiteral("1.3.6.1.4.1.32473.11.113.1.2.2.2.1.1.4")).size(), 18u);
    // The SNMPv3 user table's protocols are protocol identifiers the window
    // names ("None", "MD5", "SHA"; "None", "DES"), not any OID.
    const auto authProtocols = walk(QStringLiteral("1.3.6.1.6.3.15.1.2.2.1.5"));
    ASSERT_FALSE(authProtocols.empty());
    for (const auto& [oid, value] : authProtocols)
        EXPECT_TRUE(value.startsWith(QStringLiteral("OID: .1.3.6.1.6.3.10.1.1.")) || value.startsWith(QStringLiteral("OID: 1.3.6.1.6.3.10.1.1.")))
            << value.toStdString();
    for (const auto& [oid, value] : walk(QStringLiteral("1.3.6.1.6.3.15.1.2.2.1.8")))
        EXPECT_TRUE(value.contains(QStringLiteral("1.3.6.1.6.3.10.1.2."))) << value.toStdString();
    // "Trusted Host Table": IP addresses.
    for (const auto& [oid, value] : walk(QStringLiteral("1.3.6.1.4.1.32473.12.1.2.10.1.1.2")))
        EXPECT_TRUE(value.startsWith(QStringLiteral("IpAddress: 10.90.90."))) << value.toStdString();
}

// Tables with a row-status column create and destroy rows, with the
// defaults filling the columns the set leaves out.
TEST_F(CatalogueOnSim, GeneratedTableCreatesAndDestroysRows)
{
    // "SMTP Management" > "Mail Receiver Table": rows via its status column 3.
    const QString entry = QStringLiteral("1.3.6.1.4.1.32473.12.29.3.1.1");
    const QString row = QStringLiteral(".9");
    const auto set = runSnmpTool(QStringLiteral("snmpset"),
                                 v2c(*sim, QLatin1String(VrxSimFixture::WriteCommunity))
                                     << entry + QStringLiteral(".3") + row << QStringLiteral("i") << QStringLiteral("4"));
    ASSERT_EQ(set.code, 0) << set.all().toStdString();
    const auto created = runSnmpTool(QStringLiteral("snmpget"), v2c(*sim) << entry + QStringLiteral(".2") + row
                                                                          << entry + QStringLiteral(".3") + row);
    const auto bindings = bindingsOf(created.out);
    ASSERT_EQ(bindings.size(), 2u) << created.all().toStdString();
    EXPECT_TRUE(bindings[0].second.startsWith(QStringLiteral("STRING:"))) << bindings[0].second.toStdString();
    EXPECT_EQ(bindings[1].second, QStringLiteral("INTEGER: 1"));

    const auto destroy = runSnmpTool(QStringLiteral("snmpset"),
                                     v2c(*sim, QLatin1String(VrxSimFixture::WriteCommunity))
                                         << entry + QStringLiteral(".3") + row << QStringLiteral("i") << QStringLiteral("6"));
    ASSERT_EQ(destroy.code, 0) << destroy.all().toStdString();
    const auto gone = runSnmpTool(QStringLiteral("snmpget"), v2c(*sim) << entry + QStringLiteral(".3") + row);
    EXPECT_TRUE(gone.out.contains(QStringLiteral("No Such Instance"))) << gone.all().toStdString();
}

// Writable enumerations accept only the values of their option list;
// read-only objects refuse writes.
TEST_F(CatalogueOnSim, GeneratedObjectsCheckWrites)
{
    const auto trySet = [](const QString& oid, const QString& value) {
        return runSnmpTool(QStringLiteral("snmpset"), v2c(*sim, QLatin1String(VrxSimFixture::WriteCommunity))
                                                          << oid << QStringLiteral("i") << value);
    };
    // "BPDU Protection" > "Global Settings" > "Administration State": enabled 1 / disabled 2.
    const QString state = QStringLiteral("1.3.6.1.4.1.32473.12.76.1.1.0");
    EXPECT_EQ(trySet(state, QStringLiteral("2")).code, 0);
    const auto wrong = trySet(state, QStringLiteral("7"));
    EXPECT_NE(wrong.code, 0);
    EXPECT_TRUE(wrong.all().contains(QStringLiteral("wrongValue"))) << wrong.all().toStdString();
    // "Agent Management" > "CPU Utilization": read-only.
    const auto readOnly = trySet(QStringLiteral("1.3.6.1.4.1.32473.12.1.1.6.1.0"), QStringLiteral("5"));
    EXPECT_NE(readOnly.code, 0);
    EXPECT_TRUE(readOnly.all().contains(QStringLiteral("notWritable"))) << readOnly.all().toStdString();
}

} // namespace
