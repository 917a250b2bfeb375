// A port-list window end to end: the grid's 64 boxes bound to the egress
// ports of the static VLAN table, read from and written to vrx-sim while
// only the model's 18 ports are shown; and port lists of the wrong length
// from an agent, served by Net-SNMP's snmpd.
#include "mgmtlib/NmDefaultDevice.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "mgmtlib/NmSNMPSession.h"
#include "mgmtlib/NmSNMPVarDescriptor.h"
#include "panel/StackingPortUitFormUnit.h"
#include "panel/TBasicFormUnit.h"
#include "platform/GuiDialogs.h"

#include <QCheckBox>
#include <QLabel>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

#include "support/AgentProcess.h"
#include "support/EngineSessionSuite.h"
#include "support/QtPrinters.h"
#include "support/SnmpdFixture.h"
#include "support/VrxSimFixture.h"

namespace {

using namespace NmSyntax;
using namespace NmVarFlag;

const char egressColumn[] = "1.3.6.1.2.1.17.7.1.4.3.1.2";

const NmSNMPVarDescriptor vlanEgressTable[] = {
    {" ", "VLAN Index", Gauge32, Index},
    {"1.3.6.1.2.1.17.7.1.4.3.1.1", "Name", DisplayString, ReadWrite},
    {egressColumn, "Egress Ports", PortList, ReadWrite},
    {}};

// The same table as an agent serving only the ports column has it.
const NmSNMPVarDescriptor egressOnlyTable[] = {
    {" ", "VLAN Index", Gauge32, Index},
    {egressColumn, "Egress Ports", PortList, ReadWrite},
    {}};

const QString outOfRange =
    QStringLiteral("Out of range for the bit(byte) index of the associated SNMP variable's (partial) data!");
const QRegularExpression getOk(QStringLiteral("^Get: Ok!"));

// A window of the port-list family: list view, grid, status line.
struct VlanPortsWindow : TBasicForm {
    QTreeWidget* LV_Vlan = new QTreeWidget(this);
    QWidget* StackingPortPanel = new QWidget(this);
    QStatusBar* StatusBar1 = new QStatusBar(this);
    QLabel* statusPanel = new QLabel(StatusBar1);
    std::unique_ptr<NmSNMPRequest2Edits> binding;

    VlanPortsWindow(const NmSNMPVarDescriptor* table, int portsColumn) : TBasicForm(nullptr, QSize(560, 420))
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(LV_Vlan);
        layout->addWidget(StackingPortPanel);
        layout->addWidget(StatusBar1);
        StatusBar1->addWidget(statusPanel, 1);
        EmbedPortGrid(StackingPortPanel);
        binding = std::make_unique<NmSNMPRequest2Edits>(this);
        binding->Asynchronous = false;
        binding->Request.varList = NmSNMPVarList(table, NmSNMPVarList::Table, 1);
        binding->BindListView(LV_Vlan, false);
        binding->BindBits(portsColumn, BitNumbers, PortGrid->UnitPortControls());
        binding->SetStatusPanel(statusPanel);
    }
    ~VlanPortsWindow() override
    {
        binding->Request.active = false;
        binding->WaitWhileBusy(15000);
    }

    bool select(const QString& vlan)
    {
        for (int i = 0; i < LV_Vlan->topLevelItemCount(); ++i)
            if (LV_Vlan->topLevelItem(i)->text(0) == vlan) {
                LV_Vlan->setCurrentItem(LV_Vlan->topLevelItem(i));
                return true;
            }
        return false;
    }
    QList<int> checkedPorts() const
    {
        QList<int> ports;
        for (int i = 0; i < PortGrid->PortBoxes.size(); ++i)
            if (PortGrid->PortBoxes[i]->isChecked())
                ports << i + 1;
        return ports;
    }
    QCheckBox* port(int number) const { return PortGrid->PortBoxes[number - 1]; }
    QString status() const { return statusPanel->text(); }
};

class PortGridAgainstAgent : public EngineSessionSuite {
protected:
    void SetUp() override
    {
        NmDialogs::setHook([this](const NmDialogs::Record& record) {
            messages << record.text;
            return QMessageBox::Ok;
        });
    }
    void TearDown() override { NmDialogs::setHook({}); }

    // Net-SNMP's own tools, for what the agent really holds.
    static QString hexOf(const QString& agent, const QString& oid)
    {
        QString out;
        runTool(QStringLiteral("snmpget"),
                {QStringLiteral("-v2c"), QStringLiteral("-c"), QLatin1String(VrxSimFixture::ReadCommunity),
                 QStringLiteral("-Oqvx"), agent, oid},
                &out);
        return out.remove(QLatin1Char(' ')).remove(QLatin1Char('"')).trimmed().toUpper();
    }
    static int setHex(const QString& agent, const QString& oid, const QString& hex)
    {
        QString err;
        return runTool(QStringLiteral("snmpset"),
                       {QStringLiteral("-v2c"), QStringLiteral("-c"), QLatin1String(VrxSimFixture::WriteCommunity),
                        agent, oid, QStringLiteral("x"), hex},
                       nullptr, &err);
    }

    QStringList messages;
};


TEST_F(PortGridAgainstAgent, HiddenPortsKeepTheirBitsThroughReadAndWrite)
{
    VrxSimFixture sim;
    ASSERT_TRUE(sim.start()) << sim.output().toStdString();
    pointDefaultDeviceAtVrxSim(sim.port());
    const QString vlan1 = QLatin1String(egressColumn) + QStringLiteral(".1");
    // Ports 3 and 18 (shown), 20, 40 and 64 (not shown).
    ASSERT_EQ(setHex(sim.agent(), vlan1, QStringLiteral("2000500001000001")), 0);

    VlanPortsWindow window(vlanEgressTable, 2);
    ASSERT_TRUE(window.binding->Get()) << window.status().toStdString();
    EXPECT_TRUE(window.status().contains(getOk)) << window.status().toStdString();
    ASSERT_TRUE(window.select(QStringLiteral("1")));
    EXPECT_EQ(window.checkedPorts(), (QList<int>{3, 18, 20, 40, 64}));
    EXPECT_TRUE(window.port(18)->isVisibleTo(&window));
    EXPECT_FALSE(window.port(20)->isVisibleTo(&window));

    // The user takes port 3 out and puts port 5 in; only the ports are written.
    window.port(3)->setChecked(false);
    window.port(5)->setChecked(true);
    window.binding->Request.varList.at(1).flags = Excluded;
    ASSERT_TRUE(window.binding->Set(true, true)) << messages.join(u'|').toStdString();
    window.binding->Request.varList.at(1).flags = ReadWrite;
    EXPECT_EQ(hexOf(sim.agent(), vlan1), QStringLiteral("0800500001000001"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();

    // Read again, the window shows what the switch now holds.
    ASSERT_TRUE(window.select(QStringLiteral("1")));
    EXPECT_EQ(window.checkedPorts(), (QList<int>{5, 18, 20, 40, 64}));
}

TEST_F(PortGridAgainstAgent, PortListsOfTheWrongLengthFromTheAgent)
{
    // VLAN 1: two octets, shorter than the 64 bits the grid binds; VLAN 2:
    // ten octets, ports 3 and 64 within the first eight.
    SnmpdFixture snmpd;
    ASSERT_TRUE(snmpd.start({QStringLiteral("override %1.1 octet_str 0x8040").arg(QLatin1String(egressColumn)),
                             QStringLiteral("override %1.2 octet_str 0x2000000000000001FFFF").arg(QLatin1String(egressColumn))}))
        << snmpd.output().toStdString();
    pointDefaultDeviceAtVrxSim(snmpd.port());

    VlanPortsWindow window(egressOnlyTable, 1);
    ASSERT_TRUE(window.binding->Get()) << window.status().toStdString();
    EXPECT_TRUE(window.status().contains(getOk)) << window.status().toStdString();
    ASSERT_EQ(window.LV_Vlan->topLevelItemCount(), 2);
    EXPECT_EQ(window.LV_Vlan->topLevelItem(0)->text(1), QStringLiteral("1,10[8040]"));

    // The long list is read for the 64 bits bound.
    ASSERT_TRUE(window.select(QStringLiteral("2")));
    EXPECT_EQ(window.checkedPorts(), (QList<int>{3, 64}));
    EXPECT_TRUE(window.status().contains(getOk)) << window.status().toStdString();

    // The short one: its ports are shown, the boxes past its end show no
    // port (not port 64 of the row before), and the status line tells.
    ASSERT_TRUE(window.select(QStringLiteral("1")));
    EXPECT_EQ(window.checkedPorts(), (QList<int>{1, 10}));
    EXPECT_TRUE(window.status().contains(outOfRange)) << window.status().toStdString();
    EXPECT_TRUE(messages.isEmpty()) << "the status line tells, no box";

    // The window goes on.
    ASSERT_TRUE(window.select(QStringLiteral("2")));
    EXPECT_EQ(window.checkedPorts(), (QList<int>{3, 64}));
    ASSERT_TRUE(window.binding->Get());
    EXPECT_TRUE(window.status().contains(getOk)) << window.status().toStdString();
}

} // namespace
