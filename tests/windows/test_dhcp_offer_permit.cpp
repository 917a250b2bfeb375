// The DHCP offer permit window against vrx-sim: an entry made with
// Net-SNMP's snmpset shows in the window, Add writes the ports and the
// status under the server address and client MAC typed, bad input is
// refused before any traffic, and Delete sends the status alone.
#include "AccessProfileTestSupport.h"

#include "panel/FormInputChecks.h"
#include "panel/PortUnitFormUnit.h"
#include "sim/SimToolCalls.h"
#include "windows/FilterDHCPPermitFormUnit.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace AccessProfileTest;

// Entry OID of the permit table: column 3 holds the port bitmap as an octet string and column 4
// the row status, which takes the standard RowStatus values (4 createAndGo, 6 destroy, 1 active).
const QString PermitEntry = QStringLiteral("1.3.6.1.4.1.32473.12.37.1.1.1");
const QStringList PermitPath = {"Security", "DHCP Server Screening", "DHCP Offer Permit Entry Settings "};
// 10.1.2.3 and 00:11:22:AA:BB:CC as an instance.
const QString MadeOutside = QStringLiteral("10.1.2.3.0.17.34.170.187.204");

class DhcpOfferPermitTest : public WindowFixture {};

TEST_F(DhcpOfferPermitTest, ShowsAnEntryMadeWithSnmpset)
{
    // Creates the row outside the window, so the window must read an entry it never wrote: ports
    // C0 as hex, status createAndGo.
    const ToolResult made = runSnmpTool(
        QStringLiteral("snmpset"), v2c(*sim, QLatin1String(VrxSimFixture::WriteCommunity))
                                       << PermitEntry + ".3." + MadeOutside << "x" << "C0" << PermitEntry + ".4." + MadeOutside
                                       << "i" << "4");
    ASSERT_EQ(made.code, 0) << made.all().toStdString();

    auto* form = open<TFilterDHCPPermitForm>(PermitPath);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(status().startsWith("Get: Ok!")) << status().toStdString();
    // The counter label must match the number of rows the list shows.
    EXPECT_EQ(form->StaticText1->text(), QString::number(form->LV_Permit->topLevelItemCount()));
    QTreeWidgetItem* entry = row(form->LV_Permit, "10.1.2.3");
    ASSERT_NE(entry, nullptr);
    // Selecting the row fills the edits from it and locks the IP edit, since the address is part
    // of the row's index.
    form->LV_Permit->setCurrentItem(entry);
    EXPECT_EQ(form->edtIpAddr->text(), "10.1.2.3");
    EXPECT_EQ(form->edtMacAddr->text().toUpper(), "001122AABBCC");
    EXPECT_FALSE(form->edtIpAddr->isEnabled());
    EXPECT_TRUE(form->btnDelete->isEnabled());
    // C0: ports 1 and 2.
    EXPECT_EQ(form->PortGrid->CheckedCount(1, TFilterDHCPPermitForm::PortBits), 2);
    EXPECT_TRUE(form->PortGrid->PortBoxes[0]->isChecked());

    form->btnDelete->click();
    ASSERT_TRUE(settle());
    // The outside snmpset is the first set the simulator logged, so the window's Delete is the
    // second.
    const auto sets = sim->sets();
    ASSERT_EQ(sets.size(), 2);
    ASSERT_EQ(sets[1].bindings.size(), 1);
    // Delete sends one binding only, the status column set to destroy (6), with no ports.
    EXPECT_EQ(sets[1].value(PermitEntry + ".4." + MadeOutside), "6");
    EXPECT_EQ(row(form->LV_Permit, "10.1.2.3"), nullptr);
    EXPECT_TRUE(form->edtIpAddr->isEnabled());
}

TEST_F(DhcpOfferPermitTest, AddWritesThePortsAndTheStatusUnderTheKeysTyped)
{
    auto* form = open<TFilterDHCPPermitForm>(PermitPath);
    ASSERT_NE(form, nullptr);
    form->edtIpAddr->setText("10.9.9.9");
    // Mixed case is accepted; the MAC bytes 00 11 22 AA BB CC become the instance's last six
    // numbers, 0.17.34.170.187.204.
    form->edtMacAddr->setText("001122AaBbCc");
    // The fifth box is port 5: counted from the high bit of the first octet, as C0 gives ports 1
    // and 2, it sets 08.
    form->PortGrid->PortBoxes[4]->setChecked(true);
    form->btnAdd->click();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    const QString instance = QStringLiteral("10.9.9.9.0.17.34.170.187.204");
    const QList<QStringList> columns = setColumns(PermitEntry);
    ASSERT_EQ(columns.size(), 1);
    // Add sends a single set, with the ports column before the status column.
    EXPECT_EQ(columns[0], QStringList({"3." + instance, "4." + instance}));
    EXPECT_EQ(sim->sets()[0].value(PermitEntry + ".3." + instance).value_or("").left(2), "08");
    EXPECT_EQ(sim->sets()[0].value(PermitEntry + ".4." + instance), "4");
    // After createAndGo the agent reports the row as active (1).
    EXPECT_EQ(sim->snmpget(PermitEntry + ".4." + instance), "1");
    EXPECT_NE(row(form->LV_Permit, "10.9.9.9"), nullptr);
    EXPECT_TRUE(form->edtIpAddr->text().isEmpty());
}

TEST_F(DhcpOfferPermitTest, BadInputIsRefusedBeforeAnyTraffic)
{
    auto* form = open<TFilterDHCPPermitForm>(PermitPath);
    ASSERT_NE(form, nullptr);
    // Each case must bring up exactly one box, with that case's message.
    struct Case {
        const char* ip;
        const char* mac;
        bool port;
        QString message;
    };
    const QString ip = FormInputChecks::ValidIpUpper;
    const QString mac = FormInputChecks::InvalidMacAddress;
    // The first case only lacks a port; every other case has a port checked and fails on the IP or
    // the MAC alone.
    const Case cases[] = {
        {"10.9.9.9", "001122AABBCC", false, TFilterDHCPPermitForm::SelectPorts},
        {"10.9.9.9.9", "001122AABBCC", true, ip},
        {"10.9.9", "001122AABBCC", true, ip},
        {"10.9.9.256", "001122AABBCC", true, ip},
        {"", "001122AABBCC", true, ip},
        {"10.9.9.9", "00112233445", true, mac},
        {"10.9.9.9", "0011223344556", true, mac},
        {"10.9.9.9", "0011-2233-44", true, mac},
        {"10.9.9.9", "00:11-22:334", true, mac},
        {"10.9.9.9", "00112233445G", true, mac},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ip) + " " + c.mac);
        boxes.clear();
        form->edtIpAddr->setText(c.ip);
        form->edtMacAddr->setText(c.mac);
        // Only the first box is toggled, so the first case is the only one with no port at all.
        form->PortGrid->PortBoxes[0]->setChecked(c.port);
        form->btnAdd->click();
        EXPECT_EQ(boxes, QStringList{c.message});
    }
    // No case, refused or not, may reach the agent.
    EXPECT_TRUE(sim->sets().isEmpty());
}

} // namespace
