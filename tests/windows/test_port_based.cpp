// The port-based windows against vrx-sim: what each shows, the checks that
// refuse bad input before anything is sent, and what their writes really
// send (the simulator's set log).
#include "WindowTestSupport.h"

#include "generator/WindowBindings.h"
#include "mgmtlib/NmSNMPVarDescriptor.h"
#include "panel/FormInputChecks.h"
#include "panel/PortUnitFormUnit.h"
#include "panel/StackPortNumber.h"
#include "support/QtPrinters.h"
#include "support/SetLog.h"
#include "windows/DigitKeyFilter.h"
#include "windows/FormRegistry.h"
#include "windows/PortMirror.h"
#include "windows/PortTrunkFormUnit.h"
#include "windows/CoSBrandWidthNewRequest2Edits.h"
#include "windows/CoSBrandwidthctrlFormUnit.h"
#include "windows/PortCapabilities8021dFormUnit.h"
#include "windows/PrtSecDelCtrlFormUnit.h"
#include "windows/TrafficSegmentationFormUnit.h"
#include "windows/dot3ControlFormUnit.h"
#include "windows/dot3PauseFormUnit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <memory>

namespace {

using namespace WindowTest;

// OID prefix of the mirror scalars; tests append the column and the .0 instance, so Mirror + "2.0"
// is the ingress port list and Mirror + "3.0" the egress one, going by the grids the set test
// fills.
const QString Mirror = QStringLiteral("1.3.6.1.4.1.32473.11.113.1.2.2.6.");
// OID prefix of the trunk table columns; trunk() appends the column and then the group index.
const QString Trunk = QStringLiteral("1.3.6.1.4.1.32473.11.113.1.2.2.4.3.1.");

// Builds a trunk cell OID with the column first and the group index last: trunk(3, 2) gives Trunk
// + "3.2", the member list of group 2.
QString trunk(int column, int group)
{
    return Trunk + QString::number(column) + QLatin1Char('.') + QString::number(group);
}

// Eight port-list octets with these ports (1 = top bit of the first octet).
QByteArray ports(std::initializer_list<int> list)
{
    // The eight octets give room for 64 ports. Port p sets bit 0x80 >> ((p - 1) % 8) of octet (p -
    // 1) / 8. For example, port 11 gives octet 1 and mask 0x80 >> 2 = 0x20, and port 1 gives octet
    // 0 and mask 0x80. Duplicates just set the same bit again.
    QByteArray octets(8, '\0');
    for (int port : list)
        octets[(port - 1) / 8] = char(octets[(port - 1) / 8] | (0x80 >> ((port - 1) % 8)));
    return octets;
}

// Clears the whole grid first, so afterwards exactly the listed ports are checked. PortBoxes is
// zero-based, so port p is box p - 1.
void check(TPortUitForm* grid, std::initializer_list<int> list)
{
    grid->ClearAll();
    for (int port : list)
        grid->PortBoxes[port - 1]->setChecked(true);
}

using PortBasedTest = FormSuite;

// Split maps a global port onto a unit of 64 ports and Global maps it back. For example, 65 gives
// unit 2, port 1, and 768 gives unit 12, port 64. Zero and negative numbers give {0, 0}.
TEST(StackPortNumber, SplitsGlobalPortsIntoUnitsOf64AndBack)
{
    struct Case {
        int global;
        UnitPort split;
    };
    for (const Case& c : {Case{1, {1, 1}}, Case{18, {1, 18}}, Case{64, {1, 64}}, Case{65, {2, 1}}, Case{128, {2, 64}},
                          Case{768, {12, 64}}, Case{0, {0, 0}}, Case{-3, {0, 0}}}) {
        SCOPED_TRACE(c.global);
        const UnitPort split = StackPortNumber::Split(c.global);
        EXPECT_EQ(split.unit, c.split.unit);
        EXPECT_EQ(split.port, c.split.port);
        // The round trip is checked only for positive numbers, because {0, 0} has no global number
        // to return to.
        if (c.global > 0) {
            EXPECT_EQ(StackPortNumber::Global(split.unit, split.port), c.global);
        }
    }
}

// ---- port mirror ----

class PortMirrorTest : public PortBasedTest {
protected:
    // Opens the window through its menu path; the tests below compare it with null before using
    // it.
    TPortMirrorForm* openMirror()
    {
        return open<TPortMirrorForm>({"Layer 2", "Port Management", "Port Mirror Table"});
    }
};

// The simulator's mirror target is port 1, its ingress ports are 2 and 3, and its egress port is
// 2. The unit edit is read-only and no message may appear.
TEST_F(PortMirrorTest, ShowsTheDevicesMirrorSettings)
{
    auto* form = openMirror();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), "Port Mirror: 127.0.0.1");
    EXPECT_TRUE(status().startsWith("Get: Ok!")) << status().toStdString();
    EXPECT_EQ(form->UnitEdit->text(), "1");
    EXPECT_FALSE(form->UnitEdit->isEnabled());
    EXPECT_EQ(form->PortEdit->text(), "1");
    EXPECT_EQ(checkedPorts(form->IngressGrid), (QList<int>{2, 3}));
    EXPECT_EQ(checkedPorts(form->EgressGrid), (QList<int>{2}));
    EXPECT_FALSE(form->CK_Status->isChecked());
    EXPECT_EQ(form->BT_Set->text(), "Set Member");
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
}

// Set Member first writes all four columns in one request and then writes each port list in a
// request of its own. The set log must therefore hold exactly three entries in this order.
TEST_F(PortMirrorTest, SetMemberSendsAllFourThenEachPortListAlone)
{
    auto* form = openMirror();
    ASSERT_NE(form, nullptr);
    form->PortEdit->setText("7");
    check(form->IngressGrid, {4, 5});
    check(form->EgressGrid, {5});
    form->CK_Status->setChecked(true);
    form->BT_Set->click();
    ASSERT_TRUE(settle());

    const auto sets = sim->sets();
    ASSERT_EQ(sets.size(), 3);
    ASSERT_EQ(sets[0].bindings.size(), 4);
    EXPECT_EQ(sets[0].find(Mirror + "2.0")->octets(), ports({4, 5}));
    EXPECT_EQ(sets[0].find(Mirror + "3.0")->octets(), ports({5}));
    // The target port goes out as the typed number 7, and the checked status box as the value 3.
    EXPECT_EQ(sets[0].value(Mirror + "4.0"), "7");
    EXPECT_EQ(sets[0].value(Mirror + "5.0"), "3");
    ASSERT_EQ(sets[1].bindings.size(), 1);
    EXPECT_EQ(sets[1].bindings[0].oid, Mirror + "2.0");
    ASSERT_EQ(sets[2].bindings.size(), 1);
    EXPECT_EQ(sets[2].bindings[0].oid, Mirror + "3.0");
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();

    // Read back from the device; every column is writable again.
    EXPECT_TRUE(status().startsWith("Get: Ok!")) << status().toStdString();
    EXPECT_EQ(form->PortEdit->text(), "7");
    EXPECT_TRUE(form->CK_Status->isChecked());
    EXPECT_EQ(sim->snmpget(Mirror + "4.0"), "7");
    // After the sequence, all four bindings must be writable again, or the next Set Member would
    // leave columns out.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(form->MirrorBinding()->Request.varList[i].flags, NmVarFlag::ReadWrite) << i;
}

// The device refuses a target that is itself an ingress port. Only the first request reaches the
// log, the device's message is shown, and the form is read again, so the port edit goes back to
// the device's 1.
TEST_F(PortMirrorTest, ARefusedWriteEndsTheSequenceAndShowsTheDevicesState)
{
    auto* form = openMirror();
    ASSERT_NE(form, nullptr);
    // Port 3 is mirrored: the device will not copy it to itself.
    form->PortEdit->setText("3");
    form->BT_Set->click();
    ASSERT_TRUE(settle());

    EXPECT_EQ(sim->sets().size(), 1);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains("inconsistent", Qt::CaseInsensitive)) << boxes[0].toStdString();
    EXPECT_EQ(form->PortEdit->text(), "1");
    // The refusal must not leave any of the four bindings in a narrowed state.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(form->MirrorBinding()->Request.varList[i].flags, NmVarFlag::ReadWrite) << i;
}

// The unit has 18 ports, so 19 and 64 are refused even though 64 fits a unit in StackPortNumber.
// Empty input and 0 are refused too. Each click must show only InputValidPort.
TEST_F(PortMirrorTest, ATargetOutsideTheUnitsPortsIsRefusedBeforeSending)
{
    auto* form = openMirror();
    ASSERT_NE(form, nullptr);
    for (const char* typed : {"19", "0", "", "64"}) {
        SCOPED_TRACE(typed);
        // Cleared on each pass so that each input is checked against exactly one message.
        boxes.clear();
        form->PortEdit->setText(typed);
        form->BT_Set->click();
        EXPECT_EQ(boxes, QStringList{FormInputChecks::InputValidPort});
    }
    EXPECT_TRUE(sim->sets().isEmpty());
}

// ---- port trunk ----

class PortTrunkTest : public PortBasedTest {
protected:
    // Set by openTrunk and shared by the helpers below.
    TPortTrunkForm* form = nullptr;

    // With arguments, the simulator is started with them before the window opens. Without them,
    // the fixture's running simulator is used.
    void openTrunk(const QStringList& arguments = {})
    {
        if (!arguments.isEmpty())
            startSim(arguments);
        form = open<TPortTrunkForm>({"Layer 2", "Port Management", "Port Trunk Table"});
        ASSERT_NE(form, nullptr);
    }
    // Selecting a row fills the detail area from it. ASSERT_TRUE ends only this helper on failure,
    // not the test that called it.
    void select(const QString& group)
    {
        ASSERT_TRUE(FormSuite::select(form->LV_PortTrunk, {group})) << "no trunk group " << group.toStdString();
    }
    // The detail area of a new group.
    void type(const QString& index, const QString& master, int typeIndex, std::initializer_list<int> members)
    {
        // typeIndex -1 leaves no type chosen, which the "no type" case uses.
        form->ED_Index->setText(index);
        form->PortEdit->setText(master);
        form->Combo_Type->setCurrentIndex(typeIndex);
        check(form->MemberGrid, members);
    }
};

// With no group selected, only the add button (BT_Set) is usable. Selecting a group reverses that
// and locks the index, because an existing group's index cannot be changed here.
TEST_F(PortTrunkTest, ShowsTheGroupsAndTheSelectedGroupsMasterAsUnitAndPort)
{
    openTrunk();
    EXPECT_EQ(form->windowTitle(), "Port Trunk: 127.0.0.1");
    EXPECT_TRUE(status().startsWith("Get: Ok!")) << status().toStdString();
    EXPECT_EQ(form->LB_Index->text(), "Index(1-9)");
    // The trunk binding's request carries a timeout of 300.
    EXPECT_EQ(form->TrunkBinding()->Request.timeout, 300);
    EXPECT_TRUE(form->BT_Set->isEnabled());
    EXPECT_FALSE(form->SetBtn->isEnabled());
    EXPECT_FALSE(form->BT_Delete->isEnabled());
    EXPECT_FALSE(form->ActiveGrid->isEnabled());

    select("1");
    EXPECT_EQ(form->ED_Index->text(), "1");
    EXPECT_FALSE(form->ED_Index->isEnabled());
    EXPECT_EQ(form->UnitEdit->text(), "1");
    EXPECT_EQ(form->PortEdit->text(), "9");
    EXPECT_EQ(form->ST_FloodingPort->text(), "9");
    EXPECT_EQ(form->Combo_Type->currentText(), "static");
    EXPECT_EQ(checkedPorts(form->MemberGrid), (QList<int>{9, 10}));
    EXPECT_EQ(checkedPorts(form->ActiveGrid), (QList<int>{9, 10}));
    EXPECT_TRUE(form->SetBtn->isEnabled());
    EXPECT_TRUE(form->BT_Delete->isEnabled());
    EXPECT_FALSE(form->BT_Set->isEnabled());

    // Clicking beside the rows: a new group can be typed.
    form->LV_PortTrunk->clearSelection();
    EXPECT_TRUE(form->ED_Index->isEnabled());
    EXPECT_EQ(form->ED_Index->text(), "");
    EXPECT_EQ(form->PortEdit->text(), "");
    EXPECT_TRUE(checkedPorts(form->MemberGrid).isEmpty());
    EXPECT_TRUE(form->BT_Set->isEnabled());
}

TEST_F(PortTrunkTest, AMasterPortIsShownAsUnitAndPortOfItsGlobalNumber)
{
    openTrunk();
    struct Case {
        const char* global;
        const char* unit;
        const char* port;
    };
    // A global master of 65 shows as unit 2, port 1, and 0 shows as 0 / 0, the same split as
    // StackPortNumber.
    for (const Case& c : {Case{"64", "1", "64"}, Case{"65", "2", "1"}, Case{"0", "0", "0"}}) {
        SCOPED_TRACE(c.global);
        // Clearing first makes the following select a real selection change, so the detail area is
        // refilled from the edited text.
        form->LV_PortTrunk->clearSelection();
        QTreeWidgetItem* item = row(form->LV_PortTrunk, "1");
        ASSERT_NE(item, nullptr);
        item->setText(1, c.global); // the "Master Port" column as a device could send it
        select("1");
        EXPECT_EQ(form->UnitEdit->text(), c.unit);
        EXPECT_EQ(form->PortEdit->text(), c.port);
    }
}

// The cases run in the order the window checks them. Each input is valid up to the fault it names,
// so exactly one message is expected per click.
TEST_F(PortTrunkTest, AddRefusesEachFaultWithItsMessageAndSendsNothing)
{
    openTrunk();
    struct Case {
        const char* what;
        const char* index;
        const char* master;
        int type;
        std::initializer_list<int> members;
        const char* message;
    };
    // Group 1 already exists with master 9 and members 9 and 10. That is why index 1 and master 9
    // are refused, and why a group of nine members exceeds the limit of eight.
    const Case cases[] = {
        {"no index", "", "1", 0, {1, 2}, TPortTrunkForm::IndexEmpty},
        {"index of a group", "1", "1", 0, {1, 2}, TPortTrunkForm::IndexNotUnique},
        {"no master port", "2", "", 0, {1, 2}, TPortTrunkForm::PortEmpty},
        {"master port beyond the unit", "2", "19", 0, {1, 2}, TPortTrunkForm::InvalidMasterPort},
        {"master port 0", "2", "0", 0, {1, 2}, TPortTrunkForm::InvalidMasterPort},
        {"no type", "2", "1", -1, {1, 2}, TPortTrunkForm::TypeNotChosen},
        {"master of another group", "2", "9", 0, {9, 1}, TPortTrunkForm::MasterNotUnique},
        {"master not a member", "2", "1", 0, {2, 3}, TPortTrunkForm::MasterNotMember},
        {"one member", "2", "1", 0, {1}, TPortTrunkForm::TooFewMembers},
        {"nine members", "2", "1", 1, {1, 2, 3, 4, 5, 6, 7, 8, 11}, TPortTrunkForm::TooManyMembers},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.clear();
        type(c.index, c.master, c.type, c.members);
        form->BT_Set->click();
        EXPECT_EQ(boxes, QStringList{c.message});
    }
    // The ninth member was unchecked again: eight stay, port 1 among them.
    EXPECT_EQ(checkedPorts(form->MemberGrid), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(sim->sets().isEmpty());
}

// An accepted add is one request of four cells for group 2: master, member list, type and column
// 6. Combo index 1 goes out as type 2.
TEST_F(PortTrunkTest, AddCreatesTheGroupInOneRequest)
{
    openTrunk();
    type("2", "1", 1, {1, 2, 11});
    form->BT_Set->click();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();

    const auto sets = sim->sets();
    ASSERT_EQ(sets.size(), 1);
    EXPECT_EQ(sets[0].bindings.size(), 4);
    EXPECT_EQ(sets[0].value(trunk(2, 2)), "1");
    EXPECT_EQ(sets[0].find(trunk(3, 2))->octets(), ports({1, 2, 11}));
    EXPECT_EQ(sets[0].value(trunk(4, 2)), "2");
    // Column 6 is written with the value 4 when a group is added.
    EXPECT_EQ(sets[0].value(trunk(6, 2)), "4");

    // Read again: the new group with its active ports; the detail area is empty.
    ASSERT_NE(row(form->LV_PortTrunk, "2"), nullptr);
    EXPECT_EQ(form->ED_Index->text(), "");
    select("2");
    EXPECT_EQ(form->ST_FloodingPort->text(), "1");
    EXPECT_EQ(checkedPorts(form->ActiveGrid), (QList<int>{1, 2}));
}

// The form cannot see that port 10 already belongs to group 1, so the request is sent and the
// device refuses it. The detail area keeps the typed values for correcting, and no row for group 2
// appears.
TEST_F(PortTrunkTest, AGroupTheDeviceRefusesKeepsWhatWasTyped)
{
    openTrunk();
    // Port 10 belongs to group 1: only the device knows members of other groups.
    type("2", "1", 0, {1, 10});
    form->BT_Set->click();
    ASSERT_TRUE(settle());
    EXPECT_EQ(sim->sets().size(), 1);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(row(form->LV_PortTrunk, "2"), nullptr);
    EXPECT_EQ(form->ED_Index->text(), "2");
    EXPECT_EQ(checkedPorts(form->MemberGrid), (QList<int>{1, 10}));
    // After the failure, the binding's flags must be back to their normal state: the active-port
    // and flooding-port columns read-only, and the others writable.
    for (int i = 1; i < 7; ++i)
        EXPECT_EQ(form->TrunkBinding()->Request.varList[i].flags,
                  i == TPortTrunkForm::ActivePort || i == TPortTrunkForm::FloodingPort ? NmVarFlag::Readable
                                                                                       : NmVarFlag::ReadWrite)
            << i;
}

// Master 10 plus the extra port 3 rewrites group 1 in one request. Column 6 gets 1 here, where an
// add sends 4.
TEST_F(PortTrunkTest, SetRewritesTheSelectedGroup)
{
    openTrunk();
    select("1");
    form->PortEdit->setText("10");
    // Box index 2 is port 3, so the members become 3, 9 and 10.
    form->MemberGrid->PortBoxes[2]->setChecked(true);
    form->SetBtn->click();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();

    const auto sets = sim->sets();
    ASSERT_EQ(sets.size(), 1);
    EXPECT_EQ(sets[0].value(trunk(2, 1)), "10");
    EXPECT_EQ(sets[0].find(trunk(3, 1))->octets(), ports({3, 9, 10}));
    EXPECT_EQ(sets[0].value(trunk(6, 1)), "1");
    // After a set, the detail area is emptied and unlocked. Reselecting group 1 shows the new
    // flooding port read from the device.
    EXPECT_EQ(form->ED_Index->text(), "");
    EXPECT_TRUE(form->ED_Index->isEnabled());
    select("1");
    EXPECT_EQ(form->ST_FloodingPort->text(), "10");
}

TEST_F(PortTrunkTest, SetAndDeleteNeedAGroupAndSetChecksLikeAdd)
{
    openTrunk();
    struct Case {
        const char* what;
        // A pointer to a button member, so that one table can drive both SetBtn and BT_Delete.
        QPushButton* TPortTrunkForm::*button;
        bool groupSelected;
        std::function<void(TPortTrunkForm*)> change;
        const char* message;
    };
    const auto nothing = [](TPortTrunkForm*) {};
    const Case cases[] = {
        {"Set without a group", &TPortTrunkForm::SetBtn, false, nothing, TPortTrunkForm::NoGroupSelected},
        {"Delete without a group", &TPortTrunkForm::BT_Delete, false, nothing, TPortTrunkForm::NoGroupSelected},
        {"Set without a master", &TPortTrunkForm::SetBtn, true, [](TPortTrunkForm* f) { f->PortEdit->clear(); },
         TPortTrunkForm::PortEditEmpty},
        {"Set with master 19", &TPortTrunkForm::SetBtn, true, [](TPortTrunkForm* f) { f->PortEdit->setText("19"); },
         TPortTrunkForm::InvalidMasterPort},
        {"Set with the master unchecked", &TPortTrunkForm::SetBtn, true,
         [](TPortTrunkForm* f) { f->MemberGrid->PortBoxes[8]->setChecked(false); }, TPortTrunkForm::MasterNotMember},
        {"Set with one member", &TPortTrunkForm::SetBtn, true,
         [](TPortTrunkForm* f) { f->MemberGrid->PortBoxes[9]->setChecked(false); }, TPortTrunkForm::TooFewMembers},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.clear();
        // Each case starts from no selection, and only the cases that need a group select group 1
        // again.
        form->LV_PortTrunk->clearSelection();
        if (c.groupSelected)
            select("1");
        c.change(form);
        QPushButton* button = form->*c.button;
        // A disabled button ignores click(), so the button is enabled to reach the handler's own
        // check.
        button->setEnabled(true);
        button->click();
        EXPECT_EQ(boxes, QStringList{c.message});
    }
    EXPECT_TRUE(sim->sets().isEmpty());
}

// Deleting group 1 sends a single cell, column 6 of that group with the value 6, and no other
// column.
TEST_F(PortTrunkTest, DeleteSendsTheIndexAndDestroyOnly)
{
    openTrunk();
    select("1");
    form->BT_Delete->click();
    ASSERT_TRUE(settle());
    const auto sets = sim->sets();
    ASSERT_EQ(sets.size(), 1);
    ASSERT_EQ(sets[0].bindings.size(), 1);
    EXPECT_EQ(sets[0].bindings[0].oid, trunk(6, 1));
    EXPECT_EQ(sets[0].bindings[0].value, "6");
    EXPECT_EQ(row(form->LV_PortTrunk, "1"), nullptr);
    // After the delete, the active-port column remains read-only and the master column writable.
    EXPECT_EQ(form->TrunkBinding()->Request.varList[TPortTrunkForm::ActivePort].flags, NmVarFlag::Readable);
    EXPECT_EQ(form->TrunkBinding()->Request.varList[TPortTrunkForm::MasterPort].flags, NmVarFlag::ReadWrite);
}

TEST_F(PortTrunkTest, UnitAndPortEditsTakeOnlyDigits)
{
    openTrunk();
    form->show();
    // Counts the keys the digit filter throws away.
    QSignalSpy refused(form->DigitKeys, &DigitKeyFilter::keyRefused);
    form->PortEdit->clear();
    // The letter, the space and the minus are refused (three refusals) and only 1 and 7 reach the
    // edit.
    QTest::keyClicks(form->PortEdit, "1a7 -");
    EXPECT_EQ(form->PortEdit->text(), "17");
    EXPECT_EQ(refused.count(), 3);
    // Backspace is passed through without being counted as a refusal.
    QTest::keyClick(form->PortEdit, Qt::Key_Backspace);
    EXPECT_EQ(form->PortEdit->text(), "1");
    EXPECT_EQ(refused.count(), 3);
}

// ---- traffic segmentation ----

TEST_F(PortBasedTest, SegmentationShowsEachPortAndWritesItsForwardPorts)
{
    // The menu entry is matched with its trailing space as it stands.
    auto* form = open<TTrafficSegmentationForm>({"Layer 2", "Traffic Segmentation Table "});
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), "Traffic Segmentation Table: 127.0.0.1");
    EXPECT_TRUE(status().startsWith("Get: Ok!")) << status().toStdString();
    EXPECT_EQ(form->LV_TrafficForward->topLevelItemCount(), 18);
    // One row per port of the 18-port unit, and the count label agrees. Set stays disabled until a
    // row is selected.
    EXPECT_EQ(form->StaticText1->text(), "18");
    EXPECT_FALSE(form->BT_Set->isEnabled());

    QTreeWidgetItem* item = row(form->LV_TrafficForward, "3");
    ASSERT_NE(item, nullptr);
    form->LV_TrafficForward->setCurrentItem(item);
    EXPECT_EQ(form->Combo_Unit->text(), "1");
    EXPECT_EQ(form->Combo_Port->text(), "3");
    EXPECT_TRUE(form->BT_Set->isEnabled());
    // The forward list of port 3 becomes ports 1, 2 and 18.
    check(form->ForwardGrid, {1, 2, 18});
    form->BT_Set->click();
    ASSERT_TRUE(settle());

    const auto sets = sim->sets();
    ASSERT_EQ(sets.size(), 1);
    ASSERT_EQ(sets[0].bindings.size(), 1);
    // The written cell is indexed by the selected port, 3, and carries the port-list octets.
    EXPECT_EQ(sets[0].bindings[0].oid, "1.3.6.1.4.1.32473.11.113.1.2.2.12.1.1.2.3");
    EXPECT_EQ(sets[0].bindings[0].octets(), ports({1, 2, 18}));
    // After writing, the window drops the selection state: Set is disabled, the grid is empty and
    // the port field is blank.
    EXPECT_FALSE(form->BT_Set->isEnabled());
    EXPECT_TRUE(checkedPorts(form->ForwardGrid).isEmpty());
    EXPECT_EQ(form->Combo_Port->text(), "");
}

TEST_F(PortBasedTest, SegmentationRefusesRefreshAndSetUntilItsReadHasEnded)
{
    // The simulator answers after 300 ms, so the window's first read is still running when it is
    // used.
    startSim({"--delay-ms", "300"});
    // create is used rather than open, so the test does not wait for the read to finish.
    auto* form = create<TTrafficSegmentationForm>({"Layer 2", "Traffic Segmentation Table "});
    ASSERT_NE(form, nullptr);
    ASSERT_FALSE(form->Bindings()->ready());
    form->BT_Get->click();
    // Refresh is refused while the read is pending, and nothing is sent.
    EXPECT_EQ(boxes, QStringList{TTrafficSegmentationForm::RefreshNotComplete});
    // Stop makes the window ready again at once.
    form->StopBtn->click();
    EXPECT_TRUE(form->Bindings()->ready());
    // Even after settling, the log must be empty: stopping the read must not lead to a write.
    ASSERT_TRUE(settle());
    EXPECT_TRUE(sim->sets().isEmpty());
}

// ---- port security delete ----

class PortSecurityDeleteTest : public PortBasedTest {
protected:
    // Set by openForm and used by type().
    TPrtSecDelCtrlForm* form = nullptr;
    void openForm()
    {
        form = open<TPrtSecDelCtrlForm>({"Layer 2", "Port Management", "Port Security Table", "Port Security Delete Table"});
        ASSERT_NE(form, nullptr);
    }
    void type(const char* vlan, const char* port, const char* mac)
    {
        form->edtVlan->setText(vlan);
        form->PortEdit->setText(port);
        form->edtMac->setText(mac);
    }
};

// No entry port yet means global port 0, which shows as unit 0, port 0. The separate port field
// stays hidden.
TEST_F(PortSecurityDeleteTest, ShowsTheGlobalPortAsUnitAndPort)
{
    openForm();
    EXPECT_EQ(form->windowTitle(), "Port Security Delete: 127.0.0.1");
    EXPECT_TRUE(status().startsWith("Get: Ok!")) << status().toStdString();
    // No port yet: global port 0.
    EXPECT_EQ(form->UnitEdit->text(), "0");
    EXPECT_EQ(form->PortEdit->text(), "0");
    EXPECT_FALSE(form->edtPort->isVisible());
}

TEST_F(PortSecurityDeleteTest, RefusesEachFaultWithItsMessageAndSendsNothing)
{
    openForm();
    struct Case {
        const char* vlan;
        const char* port;
        const char* mac;
        const char* message;
    };
    // A VLAN name is required, then a port on the 18-port unit, then a MAC of exactly 12 hex
    // digits with no separators. "x1" is refused as a port, and "FG" or an 11-digit MAC is refused
    // as a MAC.
    const Case cases[] = {
        {"", "1", "0011223344FF", TPrtSecDelCtrlForm::NoVlanName},
        {"default", "19", "0011223344FF", FormInputChecks::InputValidPort},
        {"default", "0", "0011223344FF", FormInputChecks::InputValidPort},
        {"default", "", "0011223344FF", FormInputChecks::InputValidPort},
        {"default", "x1", "0011223344FF", FormInputChecks::InputValidPort},
        {"default", "1", "00-11-22-33-44-FF", FormInputChecks::InputValidMacAddress},
        {"default", "1", "0011223344F", FormInputChecks::InputValidMacAddress},
        {"default", "1", "0011223344FG", FormInputChecks::InputValidMacAddress},
        {"default", "1", "", FormInputChecks::InputValidMacAddress},
    };
    for (const Case& c : cases) {
        // The VLAN case shares its port and MAC with others, so the trace names the input by port
        // and MAC only.
        SCOPED_TRACE(std::string(c.port) + " " + c.mac);
        boxes.clear();
        type(c.vlan, c.port, c.mac);
        form->btnSet->click();
        EXPECT_EQ(boxes, QStringList{c.message});
        // What was typed stays for correcting.
        EXPECT_EQ(form->PortEdit->text(), c.port);
    }
    EXPECT_TRUE(sim->sets().isEmpty());
}

// Each pass writes one entry: VLAN name, global port, MAC octets and 2 in column 4. Global ports
// 18 and 1 both lie in unit 1.
TEST_F(PortSecurityDeleteTest, SetWritesTheEntryWithItsGlobalPortAndStart)
{
    openForm();
    for (const char* port : {"18", "1"}) {
        SCOPED_TRACE(port);
        // The MAC is typed in lower case; it must still reach the device as the same six bytes.
        type("default", port, "0011223344ff");
        form->btnSet->click();
        ASSERT_TRUE(settle());
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
        const auto sets = sim->sets();
        ASSERT_FALSE(sets.isEmpty());
        // Only the last entry is checked, because the log keeps the writes from earlier passes.
        const SetLog::Entry& written = sets.last();
        const QString scalars = QStringLiteral("1.3.6.1.4.1.32473.11.113.1.2.2.15.3.");
        EXPECT_EQ(written.bindings.size(), 4);
        EXPECT_EQ(written.value(scalars + "1.0"), "default");
        EXPECT_EQ(written.value(scalars + "2.0"), port);
        ASSERT_NE(written.find(scalars + "3.0"), nullptr);
        EXPECT_EQ(written.find(scalars + "3.0")->octets(), QByteArray::fromHex("0011223344FF"));
        EXPECT_EQ(written.value(scalars + "4.0"), "2");
        // Read back: the device keeps the port; the activity is at rest again.
        EXPECT_EQ(form->UnitEdit->text(), "1");
        EXPECT_EQ(form->PortEdit->text(), port);
        EXPECT_EQ(form->cbxOper->currentText(), "none");
    }
}

// ---- CoS bandwidth ----

class CosBandwidthTest : public PortBasedTest {
protected:
    // Set by openForm and used by the row helpers.
    TCoSBrandwidthctrlForm* form = nullptr;
    void openForm()
    {
        form = open<TCoSBrandwidthctrlForm>({"Layer 2", "QoS", "CoS Bandwidth Control Table"});
        ASSERT_NE(form, nullptr);
    }
    // Finds a row by its port text and CoS text.
    QTreeWidgetItem* cosRow(const QString& port, const QString& cos) const { return row(form->ListView1, port, cos); }
    void select(const QString& port, const QString& cos)
    {
        ASSERT_TRUE(FormSuite::select(form->ListView1, {port, cos}));
    }
};

// There are 18 ports with 8 CoS queues each, so 144 rows. A stored rate of 0 is listed as
// NoLimitText. Selecting such a row checks No Limit and locks the rate edit, while a row with 2048
// unlocks it with the rate shown.
TEST_F(CosBandwidthTest, ARateOfZeroIsShownAsNoLimit)
{
    openForm();
    EXPECT_TRUE(status().startsWith("Get: Ok!")) << status().toStdString();
    EXPECT_EQ(form->ListView1->topLevelItemCount(), 18 * 8);
    EXPECT_EQ(form->ST_Count->text(), "144");
    ASSERT_NE(cosRow("1", "0"), nullptr);
    EXPECT_EQ(cosRow("1", "0")->text(2), CoSBrandWidthNewRequest2Edits::NoLimitText);
    EXPECT_EQ(cosRow("1", "7")->text(2), "2048");
    EXPECT_FALSE(form->EditButton->isEnabled());

    select("1", "0");
    EXPECT_TRUE(form->NOLIMITRBT->isChecked());
    EXPECT_FALSE(form->rateEdit->isEnabled());
    select("1", "7");
    EXPECT_TRUE(form->EditButton->isEnabled());
    EXPECT_FALSE(form->NOLIMITRBT->isChecked());
    EXPECT_TRUE(form->rateEdit->isEnabled());
    EXPECT_EQ(form->rateEdit->text(), "2048");
}

TEST_F(CosBandwidthTest, SetWritesARateOrNoLimit)
{
    openForm();
    struct Case {
        const char* port;
        const char* cos;
        bool noLimit;
        const char* rate;
        const char* written;
        const char* shown;
    };
    // Checking No Limit writes 0 and the list shows "No Limit" again. The rates 64 and 1024000 are
    // accepted as they stand, so both ends of the range are allowed.
    for (const Case& c : {Case{"1", "7", true, "", "0", "No Limit"}, Case{"2", "3", false, "64", "64", "64"},
                          Case{"2", "4", false, "1024000", "1024000", "1024000"}}) {
        SCOPED_TRACE(std::string(c.port) + "/" + c.cos);
        select(c.port, c.cos);
        // No Limit is clicked only when its state differs from the case, because each click
        // toggles it.
        if (form->NOLIMITRBT->isChecked() != c.noLimit)
            form->NOLIMITRBT->click();
        if (c.noLimit) {
            EXPECT_EQ(form->rateEdit->text(), "0");
            EXPECT_FALSE(form->rateEdit->isEnabled());
        } else {
            EXPECT_TRUE(form->rateEdit->isEnabled());
            form->rateEdit->setText(c.rate);
        }
        form->EditButton->click();
        ASSERT_TRUE(settle());
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
        const auto sets = sim->sets();
        ASSERT_FALSE(sets.isEmpty());
        ASSERT_EQ(sets.last().bindings.size(), 1);
        EXPECT_EQ(sets.last().bindings[0].oid,
                  QStringLiteral("1.3.6.1.4.1.32473.12.61.3.9.1.3.") + c.port + "." + c.cos);
        EXPECT_EQ(sets.last().bindings[0].value, c.written);
        ASSERT_NE(cosRow(c.port, c.cos), nullptr);
        EXPECT_EQ(cosRow(c.port, c.cos)->text(2), c.shown);
    }
}

TEST_F(CosBandwidthTest, RatesOutsideTheRangeAreRefusedBeforeSending)
{
    openForm();
    // Row 3 / 1 starts with no limit. Unchecking No Limit leaves the rate edit empty, so a rate
    // must be typed.
    select("3", "1");
    // The row has no limit: unchecking "No Limit" asks for a rate.
    ASSERT_TRUE(form->NOLIMITRBT->isChecked());
    form->NOLIMITRBT->click();
    EXPECT_EQ(form->rateEdit->text(), "");
    struct Case {
        const char* rate;
        const char* message;
    };
    // An empty edit gets NoRate. 63 and 1024001 fall just outside the accepted range, and 0 and
    // "12k" are refused as well. None of them is sent.
    for (const Case& c : {Case{"", TCoSBrandwidthctrlForm::NoRate}, Case{"63", TCoSBrandwidthctrlForm::RateOutOfRange},
                          Case{"1024001", TCoSBrandwidthctrlForm::RateOutOfRange},
                          Case{"0", TCoSBrandwidthctrlForm::RateOutOfRange},
                          Case{"12k", TCoSBrandwidthctrlForm::RateOutOfRange}}) {
        SCOPED_TRACE(c.rate);
        boxes.clear();
        form->rateEdit->setText(c.rate);
        form->EditButton->click();
        EXPECT_EQ(boxes, QStringList{c.message});
    }
    EXPECT_TRUE(sim->sets().isEmpty());
}

// ---- dot3 control and pause, port capabilities ----

TEST_F(PortBasedTest, PortCapabilitiesListEachPort)
{
    // One row per port, with the count label matching the 18 ports.
    auto* form = open<TPortCapabilities8021dForm>({"VLAN", "802.1p", "Port Capability"});
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), "Port Capability Form: 127.0.0.1");
    EXPECT_TRUE(status().startsWith("Get: Ok!")) << status().toStdString();
    EXPECT_EQ(form->LV_dot1dPortCapabilitiesEntry->topLevelItemCount(), 18);
    EXPECT_EQ(form->ST_Count->text(), "18");
}

TEST_F(PortBasedTest, Dot3ControlShowsTheSelectedPortsFunctionsAndCounter)
{
    // The counter list holds one row whose label is matched exactly as the window writes it. The
    // interval box starts at "none".
    auto* form = open<Tdot3ControlForm>({"Basic Configuration", "EtherLike-MIB", "Dot3 Control Table"});
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(status().startsWith("Get: Ok!")) << status().toStdString();
    EXPECT_EQ(form->ListView1->topLevelItemCount(), 18);
    EXPECT_TRUE(form->CheckBox1->isEnabled());
    EXPECT_EQ(form->cbxInterval->currentText(), "none");
    ASSERT_EQ(form->ListView2->topLevelItemCount(), 1);
    EXPECT_EQ(form->ListView2->topLevelItem(0)->text(0), "Recived Unknown Opcodes");

    // Selecting port 4 loads its function box, points the counter list at port 4 and fills in its
    // value.
    form->ListView1->setCurrentItem(row(form->ListView1, "4"));
    EXPECT_TRUE(form->CheckBox1->isChecked());
    EXPECT_EQ(form->CounterPort(), "4");
    EXPECT_EQ(form->ListView2->topLevelItem(0)->text(1), "0");

    // Without a selection, the function box is unchecked and the counter value blank.
    form->ListView1->clearSelection();
    EXPECT_FALSE(form->CheckBox1->isChecked());
    EXPECT_EQ(form->ListView2->topLevelItem(0)->text(1), "");
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
}

class Dot3PauseTest : public PortBasedTest {
protected:
    Tdot3PauseForm* form = nullptr;
    // Counts the counter binding's reads through its OnBeforeGet hook.
    int counterReads = 0;
    void openForm(const QStringList& arguments = {})
    {
        if (!arguments.isEmpty())
            startSim(arguments);
        form = open<Tdot3PauseForm>({"Basic Configuration", "EtherLike-MIB", "Dot3 Pause Table"});
        ASSERT_NE(form, nullptr);
        // The hook is installed after the window opens, so reads made while opening are not
        // counted and the first count comes from a selection.
        form->CounterBinding()->OnBeforeGet = [this] { ++counterReads; };
    }
    void select(const char* port)
    {
        ASSERT_TRUE(FormSuite::select(form->ListView1, {port}));
    }
};

// Selecting port 1 enables Set and reads its counters once. The simulator's pause counters start
// at least at 141 and 107.
TEST_F(Dot3PauseTest, TheChosenIntervalReReadsTheSelectedPortsCounters)
{
    openForm();
    EXPECT_FALSE(form->btnSet->isEnabled());
    select("1");
    EXPECT_TRUE(form->btnSet->isEnabled());
    EXPECT_EQ(counterReads, 1);
    EXPECT_EQ(form->ListView2->topLevelItem(0)->text(0), "In Pause Frame");
    const qulonglong first = form->ListView2->topLevelItem(0)->text(1).toULongLong();
    EXPECT_GE(first, 141u);
    EXPECT_GE(form->ListView2->topLevelItem(1)->text(1).toULongLong(), 107u);

    // "2s" starts the timer at 2000 ms. Within the 3000 ms wait only the tick at 2000 ms can come,
    // so exactly one more read happens.
    form->cbxInterval->setCurrentText("2s");
    EXPECT_TRUE(form->Timer1->isActive());
    EXPECT_EQ(form->Timer1->interval(), 2000);
    pumpUntil([this] { return counterReads >= 2; }, 3000);
    EXPECT_EQ(counterReads, 2);
    // Port 1 has a link: its pause frames went on being counted.
    EXPECT_GT(form->ListView2->topLevelItem(0)->text(1).toULongLong(), first);

    // "none" stops the timer.
    form->cbxInterval->setCurrentText("none");
    EXPECT_FALSE(form->Timer1->isActive());
    // Clearing the selection stops the timer too.
    form->cbxInterval->setCurrentText("5s");
    // Clearing the selection stops the timer, resets the interval to "none" and disables Set.
    form->ListView1->clearSelection();
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_EQ(form->cbxInterval->currentText(), "none");
    EXPECT_FALSE(form->btnSet->isEnabled());
}

// Calls the timer handler directly. While the counter binding is Busy the tick does nothing, and
// once Busy is false the same call reads again.
TEST_F(Dot3PauseTest, ATickWhileTheCountersAreBeingReadIsSkipped)
{
    openForm();
    select("2");
    ASSERT_EQ(counterReads, 1);
    form->CounterBinding()->Busy = true;
    form->Timer1Timer();
    EXPECT_EQ(counterReads, 1);
    form->CounterBinding()->Busy = false;
    form->Timer1Timer();
    EXPECT_EQ(counterReads, 2);
}

TEST_F(Dot3PauseTest, SetWritesTheAdminModeAndTheOperatingModeFollowsTheLink)
{
    openForm();
    struct Case {
        const char* port;
        const char* admin;
        const char* value;
        const char* operating;
    };
    // Port 1 has a link, port 11 none.
    for (const Case& c : {Case{"1", "enabledRcv", "3", "enabledRcv"}, Case{"11", "enabledXmit", "2", "disabled"}}) {
        SCOPED_TRACE(c.port);
        select(c.port);
        form->cbxAdminMode->setCurrentText(c.admin);
        form->btnSet->click();
        ASSERT_TRUE(settle());
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
        const auto sets = sim->sets();
        ASSERT_FALSE(sets.isEmpty());
        ASSERT_EQ(sets.last().bindings.size(), 1);
        // The admin-mode cell is indexed by the port number alone.
        EXPECT_EQ(sets.last().bindings[0].oid, QStringLiteral("1.3.6.1.2.1.10.7.10.1.1.") + c.port);
        EXPECT_EQ(sets.last().bindings[0].value, c.value);
        QTreeWidgetItem* item = row(form->ListView1, c.port);
        ASSERT_NE(item, nullptr);
        // The list row is refreshed from the device, with the admin mode in column 1 and the
        // operating mode in column 2.
        EXPECT_EQ(item->text(1), c.admin);
        EXPECT_EQ(item->text(2), c.operating);
    }
}

} // namespace
