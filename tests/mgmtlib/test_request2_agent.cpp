// The bindings end to end against vrx-sim: a small VLAN window walks the
// static VLAN table into its list view, a selected row goes into the edits,
// the status combo box and the untagged-port check boxes, is changed,
// written with Set and read back; failures show their boxes and status
// lines; asynchronous walks end, stop and fail as a window sees them.
#include "mgmtlib/NmDefaultDevice.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmOptionList.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "mgmtlib/NmSNMPSession.h"
#include "mgmtlib/NmSNMPVarDescriptor.h"
#include "platform/GuiDialogs.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "support/EngineSessionSuite.h"
#include "support/AgentProcess.h"
#include "support/FreePort.h"
#include "support/QtPrinters.h"
#include "support/VrxSimFixture.h"

namespace {

using namespace NmSyntax;
using namespace NmVarFlag;

// Row status names that column 5 of the VLAN table converts to and from, and that its combo box
// lists in this order.
const NmOptionPair rowStatusPairs[] = {{1, "active"},       {2, "notInService"}, {3, "notReady"}, {4, "createAndGo"},
                                       {5, "createAndWait"}, {6, "destroy"},      {0, nullptr}};
const NmOptionList rowStatusOptions(rowStatusPairs);

// The static VLAN table, with "Egress Ports" shown as a port list.
const NmSNMPVarDescriptor vlanStaticTable[] = {
    {" ", "VLAN Index", Gauge32, Index},
    {"1.3.6.1.2.1.17.7.1.4.3.1.1", "Name", DisplayString, ReadWrite},
    {"1.3.6.1.2.1.17.7.1.4.3.1.2", "Egress Ports", PortList, ReadWrite},
    {"1.3.6.1.2.1.17.7.1.4.3.1.3", "Forbidden Egress Ports", BitString, ReadWrite},
    {"1.3.6.1.2.1.17.7.1.4.3.1.4", "Untagged Ports", BitString, ReadWrite},
    {"1.3.6.1.2.1.17.7.1.4.3.1.5", "Row Status", Integer, ReadWrite, &rowStatusOptions},
    {}};

// A listed table whose walk the stop and close tests end part way, before all 18 port rows arrive.
const NmSNMPVarDescriptor interfaceTable[] = {
    {" ", "Port", Integer, Index},
    {"1.3.6.1.2.1.2.2.1.2", "Description", DisplayString, Readable},
    {"1.3.6.1.2.1.2.2.1.5", "Speed", Gauge32, Readable},
    {}};

const NmSNMPVarDescriptor systemGroup[] = {
    {"1.3.6.1.2.1.1.5", "Name", DisplayString, ReadWrite},
    {"1.3.6.1.2.1.1.3", "Up Time", TimeTicks, Readable},
    {}};

// The status line a successful Get leaves: the catalogue's "Ok!" and the time of day of the reply.
const QRegularExpression getOk(QStringLiteral(R"(^Get: Ok! Receive at \d\d:\d\d:\d\d\.$)"));

// Upper bound in milliseconds for every wait on the binding and the event loops here.
constexpr int waitMs = 15000;
// One untagged check box per port of the simulated device.
constexpr int portCount = 18;

// A VLAN window as the feature windows build one.
struct VlanWindow {
    // Every widget is created with form as its parent, so form deletes them; only the binding is
    // released by hand.
    QDialog form;
    QTreeWidget* list = new QTreeWidget(&form);
    QLineEdit* vlanId = new QLineEdit(&form);
    QLineEdit* name = new QLineEdit(&form);
    QLineEdit* egress = new QLineEdit(&form);
    QList<QCheckBox*> untagged;
    QComboBox* status = new QComboBox(&form);
    QStatusBar* bar = new QStatusBar(&form);
    QLabel* panel = new QLabel(bar);
    std::unique_ptr<NmSNMPRequest2Edits> binding;

    explicit VlanWindow(bool asynchronous, bool withStatus = true)
    {
        form.setObjectName(QStringLiteral("TVlanStaticForm"));
        list->setObjectName(QStringLiteral("LV_dot1qVlanStaticEntry"));
        vlanId->setObjectName(QStringLiteral("ED_VLANID"));
        name->setObjectName(QStringLiteral("ED_VLANName"));
        egress->setObjectName(QStringLiteral("ED_EgressPorts"));
        status->setObjectName(QStringLiteral("Status"));
        bar->addWidget(panel);
        // bits lists the bit numbers 0 to 17, so box p stands for bit p of the Untagged Ports
        // value while its caption shows port p+1.
        QStringList bits;
        QList<QWidget*> boxes;
        for (int p = 0; p < portCount; ++p) {
            auto* box = new QCheckBox(QString::number(p + 1), &form);
            untagged << box;
            boxes << box;
            bits << QString::number(p);
        }
        binding = std::make_unique<NmSNMPRequest2Edits>(&form);
        binding->Request.varList = NmSNMPVarList(vlanStaticTable, NmSNMPVarList::Table, 1);
        binding->BindListView(list);
        // Controls are bound by position in vlanStaticTable: 0 the index, 1 the name, 2 the egress
        // port list, 4 the untagged bits and 5 the row status. Column 3 has no control.
        binding->BindEdit(0, QStringLiteral("%i{n1x4094l4}"), vlanId);
        binding->BindEdit(1, QStringLiteral("%s{l32}"), name);
        binding->BindEdit(2, QString(), egress);
        binding->BindBits(4, bits.join(QLatin1Char(',')), boxes);
        binding->BindDropDownList(5, status);
        // Without a status panel the binding has no status target; a later test shows that a
        // successful Set then reads nothing again.
        if (withStatus)
            binding->SetStatusPanel(panel);
        binding->Asynchronous = asynchronous;
    }
    ~VlanWindow()
    {
        // As a closing window does: stop, wait while busy, then delete.
        binding->Request.active = false;
        binding->WaitWhileBusy(waitMs);
        binding.reset();
    }

    // Returns the row whose first column, the VLAN index, equals vlan, or null.
    QTreeWidgetItem* row(const QString& vlan) const
    {
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (list->topLevelItem(i)->text(0) == vlan)
                return list->topLevelItem(i);
        return nullptr;
    }
    // The window's way of choosing what a write sends.
    void leaveOut(std::initializer_list<int> columns)
    {
        for (int c : columns)
            binding->Request.varList.at(c).flags = Excluded;
    }
    void takeInAll()
    {
        for (int c = 1; c <= 5; ++c)
            binding->Request.varList.at(c).flags = ReadWrite;
    }
    // Joins the checked boxes as 1-based ports. With boxes 2 and 3 checked this gives "3,4".
    QString untaggedPorts() const
    {
        QStringList on;
        for (int p = 0; p < portCount; ++p)
            if (untagged[p]->isChecked())
                on << QString::number(p + 1);
        return on.join(QLatin1Char(','));
    }
};

// Each test starts its own simulator and points the default device at its port. Message boxes are
// swapped for a hook that records their text and answers Ok, so an error box is counted instead of
// waiting for a click.
class BindingsAgainstVrxSim : public EngineSessionSuite {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sim.start()) << sim.output().toStdString();
        pointDefaultDeviceAtVrxSim(sim.port());
        NmDialogs::setHook([this](const NmDialogs::Record& record) {
            boxes << record.text;
            return QMessageBox::Ok;
        });
    }
    void TearDown() override { NmDialogs::setHook({}); }

    VrxSimFixture sim;
    QStringList boxes;
};


TEST_F(BindingsAgainstVrxSim, SynchronousWalkFillsTheListView)
{
    VlanWindow w(false);
    // With Asynchronous false, Get returns after the walk, so rows, RowCount and the status line
    // can be checked straight away.
    ASSERT_TRUE(w.binding->Get());
    EXPECT_EQ(w.binding->RowCount, 2);
    EXPECT_FALSE(w.binding->Busy);
    ASSERT_EQ(w.list->topLevelItemCount(), 2);
    EXPECT_EQ(w.list->headerItem()->text(2), QStringLiteral("Egress Ports"));
    QTreeWidgetItem* first = w.list->topLevelItem(0);
    EXPECT_EQ(first->text(0), QStringLiteral("1"));
    EXPECT_EQ(first->text(1), QStringLiteral("default"));
    // A PortList column shows the port list followed by the bitmap in brackets, while the
    // BitString column 4 shows only the hex; FF FF C0 sets ports 1 to 18.
    EXPECT_EQ(first->text(2), QStringLiteral("1-18[FFFFC00000000000]"));
    EXPECT_EQ(first->text(4), QStringLiteral("FFFFC00000000000"));
    EXPECT_EQ(first->text(5), QStringLiteral("active"));
    // C0 00 80 sets ports 1, 2 and 17.
    EXPECT_EQ(w.list->topLevelItem(1)->text(2), QStringLiteral("1-2,17[C000800000000000]"));
    EXPECT_TRUE(getOk.match(w.panel->text()).hasMatch()) << w.panel->text().toStdString();
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(BindingsAgainstVrxSim, SelectedRowIsChangedWrittenAndReadBack)
{
    VlanWindow w(false);
    ASSERT_TRUE(w.binding->Get());
    ASSERT_NE(w.row(QStringLiteral("100")), nullptr);
    // Selecting a row copies its values into the bound controls; the egress edit gets the port
    // list without the bracketed hex.
    w.list->setCurrentItem(w.row(QStringLiteral("100")));
    EXPECT_EQ(w.vlanId->text(), QStringLiteral("100"));
    EXPECT_EQ(w.name->text(), QStringLiteral("servers"));
    EXPECT_EQ(w.egress->text(), QStringLiteral("1-2,17"));
    EXPECT_EQ(w.untaggedPorts(), QString());
    EXPECT_EQ(w.status->currentText(), QStringLiteral("active"));

    w.name->setText(QStringLiteral("backbone"));
    w.egress->setText(QStringLiteral("1-4,18"));
    // Boxes 2 and 3 stand for ports 3 and 4.
    w.untagged[2]->setChecked(true);
    w.untagged[3]->setChecked(true);
    // Forbidden ports and the row status stay as they are.
    w.leaveOut({3, 5});
    const bool written = w.binding->Set(true, true);
    w.takeInAll();
    ASSERT_TRUE(written) << w.panel->text().toStdString() << boxes.join(u'|').toStdString();
    EXPECT_TRUE(boxes.isEmpty());

    // The table was read again: the list shows what the agent now holds.
    EXPECT_TRUE(getOk.match(w.panel->text()).hasMatch()) << w.panel->text().toStdString();
    QTreeWidgetItem* row = w.row(QStringLiteral("100"));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text(1), QStringLiteral("backbone"));
    // F0 sets ports 1 to 4, the second octet is empty, and 40 is the second bit of the third
    // octet, port 18.
    EXPECT_EQ(row->text(2), QStringLiteral("1-4,18[F000400000000000]"));
    // Ports 3 and 4 are bits 0x20 and 0x10 of the first octet, together 30.
    EXPECT_EQ(row->text(4), QStringLiteral("3000000000000000"));
    // snmpget asks the simulator directly, bypassing the binding; the instance is the name
    // column's identifier followed by index 100.
    EXPECT_EQ(sim.snmpget(QStringLiteral("1.3.6.1.2.1.17.7.1.4.3.1.1.100")), QStringLiteral("\"backbone\""));

    w.list->setCurrentItem(row);
    EXPECT_EQ(w.untaggedPorts(), QStringLiteral("3,4"));
    EXPECT_EQ(w.egress->text(), QStringLiteral("1-4,18"));
}

TEST_F(BindingsAgainstVrxSim, AddingARowWithCreateAndGo)
{
    VlanWindow w(false);
    ASSERT_TRUE(w.binding->Get());
    // With no row selected, the new index 12 comes from the VLAN ID edit.
    w.list->clearSelection();
    w.vlanId->setText(QStringLiteral("12"));
    w.name->setText(QStringLiteral("VLAN12"));
    // Position 3 of the status list is createAndGo, value 4.
    w.status->setCurrentIndex(3); // createAndGo
    // The port lists take the agent's defaults for a new row.
    w.leaveOut({2, 3, 4});
    ASSERT_TRUE(w.binding->Set(true, true)) << boxes.join(u'|').toStdString();
    w.takeInAll();
    EXPECT_EQ(w.binding->RowCount, 3);
    QTreeWidgetItem* row = w.row(QStringLiteral("12"));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text(1), QStringLiteral("VLAN12"));
    // Once the row exists the agent reports it as active.
    EXPECT_EQ(row->text(5), QStringLiteral("active"));

    // Deleting it: only the index and the row status "destroy" go out.
    w.list->setCurrentItem(row);
    // Position 5 is destroy, value 6.
    w.status->setCurrentIndex(5);
    w.leaveOut({1, 2, 3, 4});
    ASSERT_TRUE(w.binding->Set(true, true)) << boxes.join(u'|').toStdString();
    w.takeInAll();
    EXPECT_EQ(w.binding->RowCount, 2);
    EXPECT_EQ(w.row(QStringLiteral("12")), nullptr);
}

TEST_F(BindingsAgainstVrxSim, TheRowConditionPicksTheRowsShown)
{
    for (const bool asynchronous : {false, true}) {
        VlanWindow w(asynchronous);
        // The condition compares column 0 with 1, so only VLAN 100 is shown in both modes.
        w.binding->Request.rowCondition = QStringLiteral("$0<>1");
        ASSERT_TRUE(w.binding->Get());
        ASSERT_TRUE(w.binding->WaitWhileBusy(waitMs));
        EXPECT_EQ(w.binding->RowCount, 1);
        ASSERT_EQ(w.list->topLevelItemCount(), 1);
        EXPECT_EQ(w.list->topLevelItem(0)->text(0), QStringLiteral("100"));
        EXPECT_TRUE(getOk.match(w.panel->text()).hasMatch()) << w.panel->text().toStdString();
    }
}

TEST_F(BindingsAgainstVrxSim, AFailedSetShowsItsBoxAndStatusLineAndStillRefreshes)
{
    VlanWindow w(false);
    int walks = 0;
    // Counts every walk, including a refresh started by Set.
    w.binding->OnBeforeGet = [&walks] { ++walks; };
    ASSERT_TRUE(w.binding->Get());
    ASSERT_NE(w.row(QStringLiteral("1")), nullptr);
    w.list->setCurrentItem(w.row(QStringLiteral("1")));
    // Longer than the agent allows: the program may set what typing could not.
    w.name->setText(QStringLiteral("a name far longer than thirty-two characters"));
    w.leaveOut({2, 3, 4, 5});

    // With false as the first argument no refresh follows, so walks stays at 1. The agent's error
    // arrives as one box and one status line.
    EXPECT_FALSE(w.binding->Set(false, true));
    const QString wrongLength = QStringLiteral("(SNMP) Cannot create/set variable, Wrong Length!");
    ASSERT_EQ(boxes, QStringList {wrongLength});
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^Set: \(SNMP\) Cannot create/set variable, Wrong Length! Receive at \d\d:\d\d:\d\d\.$)"))
                    .match(w.panel->text())
                    .hasMatch())
        << w.panel->text().toStdString();
    EXPECT_EQ(walks, 1);

    // With refresh on, a failed set reads the table again too.
    EXPECT_FALSE(w.binding->Set(true, true));
    w.takeInAll();
    // The second failure adds a second box.
    EXPECT_EQ(boxes.size(), 2);
    EXPECT_EQ(walks, 2);
    EXPECT_TRUE(getOk.match(w.panel->text()).hasMatch());
    ASSERT_NE(w.row(QStringLiteral("1")), nullptr);
    // The refresh still shows "default", since the failed set changed nothing on the agent.
    EXPECT_EQ(w.row(QStringLiteral("1"))->text(1), QStringLiteral("default"));
}

TEST_F(BindingsAgainstVrxSim, ASuccessfulSetRefreshesOnlyWithAStatusTarget)
{
    VlanWindow w(false, false);
    int walks = 0;
    w.binding->OnBeforeGet = [&walks] { ++walks; };
    ASSERT_TRUE(w.binding->Get());
    w.list->setCurrentItem(w.row(QStringLiteral("1")));
    w.name->setText(QStringLiteral("main"));
    w.leaveOut({2, 3, 4, 5});
    EXPECT_TRUE(w.binding->Set(true, true));
    w.takeInAll();
    // The value reached the agent, but with no status panel no refresh ran, so the first Get is
    // the only walk.
    EXPECT_EQ(walks, 1);
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(sim.snmpget(QStringLiteral("1.3.6.1.2.1.17.7.1.4.3.1.1.1")), QStringLiteral("\"main\""));
}

TEST_F(BindingsAgainstVrxSim, BadInputInAControlStopsTheSetBeforeAnythingIsSent)
{
    VlanWindow w(false);
    ASSERT_TRUE(w.binding->Get());
    w.list->setCurrentItem(w.row(QStringLiteral("1")));
    w.egress->setText(QStringLiteral("1-99")); // 64 ports in eight octets
    w.leaveOut({3, 4, 5});
    try {
        // Port 99 cannot be placed in the egress value, so Set throws before any request is sent.
        w.binding->Set(true, true);
        ADD_FAILURE() << "a port beyond the value was sent";
    } catch (const NmException& e) {
        // What a window does with it.
        w.binding->ShowStatus(e.message());
    }
    w.takeInAll();
    EXPECT_FALSE(w.binding->Busy);
    EXPECT_TRUE(w.panel->text().contains(QStringLiteral("Bad value of the associated SNMP variable's (partial) data!")));
    // The agent still holds ports 1 to 18, proving nothing was written.
    EXPECT_TRUE(sim.snmpget(QStringLiteral("1.3.6.1.2.1.17.7.1.4.3.1.2.1")).contains(QStringLiteral("FF FF C0 00 00 00 00 00")));
}

TEST_F(BindingsAgainstVrxSim, AsynchronousWalkEndsWithOkAndTheFinishedHandler)
{
    VlanWindow w(true);
    QList<int> results;
    // The handler receives the binding and the result; code 0 means success.
    w.binding->OnGetResult = [&results](NmSNMPRequest2Controls*, const NmSNMPError& r) { results << r.code; };
    ASSERT_TRUE(w.binding->Get());
    // Asynchronous Get returns true once the walk has started, and Busy stays set until it ends.
    EXPECT_TRUE(w.binding->Busy);
    ASSERT_TRUE(w.binding->WaitWhileBusy(waitMs));
    EXPECT_EQ(w.binding->RowCount, 2);
    EXPECT_EQ(w.list->topLevelItemCount(), 2);
    EXPECT_EQ(results, QList<int> {0});
    EXPECT_TRUE(getOk.match(w.panel->text()).hasMatch()) << w.panel->text().toStdString();

    // An asynchronous set, then the refresh it starts.
    w.list->setCurrentItem(w.row(QStringLiteral("100")));
    w.name->setText(QStringLiteral("storage"));
    w.leaveOut({2, 3, 4, 5});
    QList<int> sets;
    w.binding->OnSetResult = [&sets](NmSNMPRequest2Controls*, const NmSNMPError& r) { sets << r.code; };
    // True means the set was started; its result arrives later through OnSetResult.
    ASSERT_TRUE(w.binding->Set(true, true));
    w.takeInAll();
    ASSERT_TRUE(w.binding->WaitWhileBusy(waitMs));
    EXPECT_EQ(sets, QList<int> {0});
    // The refresh was started by the set's reply; wait for it as well.
    ASSERT_TRUE(w.binding->WaitWhileBusy(waitMs));
    EXPECT_EQ(results.size(), 2);
    ASSERT_NE(w.row(QStringLiteral("100")), nullptr);
    EXPECT_EQ(w.row(QStringLiteral("100"))->text(1), QStringLiteral("storage"));

    // A failing asynchronous set comes to the window's handler.
    w.list->setCurrentItem(w.row(QStringLiteral("100")));
    w.name->setText(QStringLiteral("a name far longer than thirty-two characters"));
    w.leaveOut({2, 3, 4, 5});
    ASSERT_TRUE(w.binding->Set(true, true));
    w.takeInAll();
    ASSERT_TRUE(w.binding->WaitWhileBusy(waitMs));
    // The failing set's code reaches OnSetResult, and no message box appears.
    EXPECT_EQ(sets, (QList<int> {0, -108}));
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(BindingsAgainstVrxSim, AsynchronousWalkStoppedByClearingTheActiveFlag)
{
    // Runs once with a status panel and once without; the finished handler is expected to be
    // called only when one is set.
    for (const bool withStatus : {true, false}) {
        QDialog form;
        auto* list = new QTreeWidget(&form);
        QLabel panel(&form);
        NmSNMPRequest2Edits binding(&form);
        binding.Request.varList = NmSNMPVarList(interfaceTable, NmSNMPVarList::ListedTable, 1);
        binding.BindListView(list);
        if (withStatus)
            binding.SetStatusPanel(&panel);
        int finished = 0;
        binding.OnGetResult = [&finished](NmSNMPRequest2Controls*, const NmSNMPError&) { ++finished; };
        // The Stop button, pressed once the first rows are shown (rows go
        // into the list in batches): the walk ends there, every row received
        // is shown, none comes after.
        int shownAtStop = 0;
        // The slot runs when rows reach the list model. Clearing active at the first batch, and
        // noting how many rows are shown, marks where the walk must end.
        QObject::connect(list->model(), &QAbstractItemModel::rowsInserted, list, [&] {
            if (binding.Request.active) {
                binding.Request.active = false;
                shownAtStop = list->topLevelItemCount();
            }
        });
        ASSERT_TRUE(binding.Get());
        ASSERT_TRUE(binding.WaitWhileBusy(waitMs));
        ASSERT_GE(shownAtStop, 1);
        // Fewer than the 18 interface rows, so the walk did stop early.
        EXPECT_LT(shownAtStop, 18);
        EXPECT_EQ(binding.RowCount, shownAtStop);
        EXPECT_EQ(list->topLevelItemCount(), shownAtStop);
        EXPECT_EQ(list->topLevelItem(0)->text(1), QStringLiteral("VRX-9000-S Port 1"));
        if (withStatus) {
            EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^Get: Stop, SNMP Request is not active\. Receive at \d\d:\d\d:\d\d\.$)"))
                            .match(panel.text())
                            .hasMatch())
                << panel.text().toStdString();
            EXPECT_EQ(finished, 1);
        } else {
            EXPECT_EQ(finished, 0);
        }
        EXPECT_TRUE(boxes.isEmpty());

        // A stopped request starts nothing and reports success at once.
        EXPECT_TRUE(binding.Get());
        EXPECT_FALSE(binding.Busy);
        EXPECT_EQ(list->topLevelItemCount(), 0);
    }
}

TEST_F(BindingsAgainstVrxSim, ClosingTheWindowWhileRowsAppear)
{
    for (const bool asynchronous : {false, true}) {
        QDialog form;
        auto* list = new QTreeWidget(&form);
        // Created with new so the queued close can delete it while the form stays alive.
        auto* binding = new NmSNMPRequest2Edits(&form);
        binding->Request.varList = NmSNMPVarList(interfaceTable, NmSNMPVarList::ListedTable, 1);
        binding->BindListView(list);
        binding->Asynchronous = asynchronous;
        bool closed = false;
        bool idle = false;
        // The Close button, pressed while the walk processes messages after
        // the first rows shown: stop, wait while busy, delete.
        int shownAtClose = 0;
        // Only the first insertion arranges the close.
        QObject::connect(list->model(), &QAbstractItemModel::rowsInserted, list, [&] {
            if (shownAtClose > 0)
                return;
            shownAtClose = list->topLevelItemCount();
            // Posted like the click, so it runs among the messages processed after the row.
            QMetaObject::invokeMethod(
                list,
                [&] {
                    // Same order as the VlanWindow destructor: stop, wait while busy, delete.
                    binding->Request.active = false;
                    idle = binding->WaitWhileBusy(waitMs);
                    delete binding;
                    closed = true;
                },
                Qt::QueuedConnection);
        });
        // The result is not checked; the loop below runs events so either mode reaches the queued
        // close.
        binding->Get();
        QElapsedTimer waited;
        waited.start();
        // Events are run in 20 ms steps until the close has happened or waitMs has passed.
        while (!closed && waited.elapsed() < waitMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_TRUE(closed);
        EXPECT_TRUE(idle);
        ASSERT_GE(shownAtClose, 1);
        EXPECT_LT(list->topLevelItemCount(), 18);
        // Rows added after the close still count, but the list never reaches 18.
        EXPECT_GE(list->topLevelItemCount(), shownAtClose);
        // Replies still on their way find nothing to call.
        QElapsedTimer settle;
        settle.start();
        // Another 300 ms of events lets late replies arrive after the binding is gone.
        while (settle.elapsed() < 300)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

TEST_F(BindingsAgainstVrxSim, ScalarsGoIntoControlsAndBack)
{
    QDialog form;
    QLineEdit name(&form);
    QLabel upTime(&form);
    QLabel panel(&form);
    NmSNMPRequest2Edits binding(&form);
    binding.Request.varList = NmSNMPVarList(systemGroup, NmSNMPVarList::ScalarGroup, 0);
    binding.BindEdit(0, QStringLiteral("%s{l255}"), &name);
    // Up Time is Readable and goes into a label.
    binding.BindControl(1, &upTime);
    binding.SetStatusPanel(&panel);
    binding.Asynchronous = false;
    int walks = 0;
    binding.OnBeforeGet = [&walks] { ++walks; };
    ASSERT_TRUE(binding.Get());
    EXPECT_EQ(name.text(), QStringLiteral("VRX-9000-S"));
    // The label holds the up time as a leading number and three two-digit fields, as the pattern
    // gives.
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^\d+:\d\d:\d\d\.\d\d$)")).match(upTime.text()).hasMatch())
        << upTime.text().toStdString();

    name.setText(QStringLiteral("core-switch"));
    ASSERT_TRUE(binding.Set(true, true));
    EXPECT_EQ(walks, 1); // a scalar group is not read again
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^Set: Ok! Receive at \d\d:\d\d:\d\d\.$)")).match(panel.text()).hasMatch());
    // A scalar's instance is its identifier followed by 0.
    EXPECT_EQ(sim.snmpget(QStringLiteral("1.3.6.1.2.1.1.5.0")), QStringLiteral("\"core-switch\""));
    ASSERT_TRUE(binding.Get());
    EXPECT_EQ(name.text(), QStringLiteral("core-switch"));
}

TEST_F(BindingsAgainstVrxSim, AValueThatDoesNotFitItsControlIsAStatusLineNotACrash)
{
    // The port's MAC address has six octets; an address field at offset 4 needs four.
    const NmSNMPVarDescriptor macTable[] = {{"1.3.6.1.2.1.2.2.1.6.1", "MAC", OctetString, Readable}, {}};
    QDialog form;
    QLabel address(&form);
    QLabel panel(&form);
    NmSNMPRequest2Edits binding(&form);
    binding.Request.varList = NmSNMPVarList(macTable, NmSNMPVarList::SingleInstance, 0);
    binding.BindPart(0, 4, IpAddress, nullptr, &address);
    binding.SetStatusPanel(&panel);
    ASSERT_TRUE(binding.Get());
    // Run asynchronously, the error ends the request and shows on the status line, and the label
    // stays empty.
    ASSERT_TRUE(binding.WaitWhileBusy(waitMs));
    EXPECT_TRUE(panel.text().startsWith(QStringLiteral(
        "Get: Out of range for the bit(byte) index of the associated SNMP variable's (partial) data!")))
        << panel.text().toStdString();
    EXPECT_TRUE(address.text().isEmpty());

    // Synchronously the exception reaches the window, which shows it alike.
    binding.Asynchronous = false;
    try {
        binding.Get();
        ADD_FAILURE() << "no error";
    } catch (const NmException& e) {
        // Only the help context is checked here.
        EXPECT_EQ(e.helpContext(), -519);
    }
    // Busy is cleared even though Get was left by an exception.
    EXPECT_FALSE(binding.Busy);
}

TEST_F(BindingsAgainstVrxSim, AnAgentThatDoesNotAnswer)
{
    // No agent listens on this free UDP port, so no request gets a reply.
    const std::uint16_t silentPort = freeLoopbackUdpPort();
    pointDefaultDeviceAtVrxSim(silentPort);
    for (const bool asynchronous : {false, true}) {
        VlanWindow w(asynchronous);
        // 20 hundredths is 0.2 s, and with no retries each request is tried once.
        w.binding->Request.timeout = 20; // hundredths of a second
        w.binding->Request.retries = 0;
        QList<int> results;
        if (asynchronous)
            w.binding->OnGetResult = [&results](NmSNMPRequest2Controls*, const NmSNMPError& r) { results << r.code; };
        const bool got = w.binding->Get();
        ASSERT_TRUE(w.binding->WaitWhileBusy(waitMs));
        if (asynchronous) {
            // The timeout reaches OnGetResult as a nonzero code.
            EXPECT_TRUE(got); // started
            EXPECT_EQ(results, QList<int> {-405});
        } else {
            // Synchronously, Get reports the timeout as false and on the status line.
            EXPECT_FALSE(got);
            // The catalogue's text, then the agent that did not answer and how it was asked.
            EXPECT_TRUE(w.panel->text().startsWith(
                QStringLiteral("Get: (SNMPClass) SNMP request timed out! (no answer from 127.0.0.1:%1, SNMPv2c, 1 try) Receive at")
                    .arg(silentPort)))
                << w.panel->text().toStdString();
        }
        // Nothing arrives, so the list stays empty in both modes.
        EXPECT_EQ(w.list->topLevelItemCount(), 0);
    }
    // A timeout in either mode opens no message box.
    EXPECT_TRUE(boxes.isEmpty());
}

} // namespace
