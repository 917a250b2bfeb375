// The IGMP/MLD snooping and multicast VLAN windows against vrx-sim: what
// each shows, what its writes really send (the simulator's set log), the
// input each refuses before anything is sent, and the device's refusals.
#include "WindowTestSupport.h"

#include "generator/BoundedWait.h"
#include "mgmtlib/NmSNMPVarDescriptor.h"
#include "panel/FormInputChecks.h"
#include "panel/PortUnitFormUnit.h"
#include "panel/StackingPortUitFormUnit.h"
#include "support/ModalWindowTimer.h"
#include "support/QtPrinters.h"
#include "support/SetLog.h"
#include "windows/FormRegistry.h"
#include "windows/IGMPMulticastVLANGroupAddFormUnit.h"
#include "windows/IGMPMulticastVlanFormUnit.h"
#include "windows/IGMPRouterPortsFormUnit.h"
#include "windows/IGMPSnoopingClearDnyIpMultFormUnit.h"
#include "windows/IGMPSnoopingDataDrivenLearingGroupFormUnit.h"
#include "windows/IGMP_SnoopingGroupTableFormUnit.h"
#include "windows/ISMVLANFormUnit.h"
#include "windows/MLD_SnoopingGroupFormUnit.h"
#include "windows/MLD_SnoopingRouterPortsFormUnit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

namespace {

using namespace WindowTest;

// Each prefix ends with a dot, so a column number and an index can be appended directly.
const QString IsmEntry = QStringLiteral("1.3.6.1.4.1.32473.11.113.1.2.2.7.8.1.");
const QString GroupStatus = QStringLiteral("1.3.6.1.4.1.32473.11.113.1.2.2.7.9.1.4.");
const QString IgmpGroupInclude = QStringLiteral("1.3.6.1.4.1.32473.12.73.2.1.2.1.3.");
const QString DataDrivenClear = QStringLiteral("1.3.6.1.4.1.32473.12.73.3.1.3.1.100.");
const QString IgmpRouterEntry = QStringLiteral("1.3.6.1.4.1.32473.12.73.3.1.4.1.");
const QString MldRouterEntry = QStringLiteral("1.3.6.1.4.1.32473.12.34.3.4.1.");
const QStringList Snooping{"Layer 2", "IGMP Snooping"};
const QStringList Mld{"Layer 2", "MLD Snooping"};

// Joins a column number and a VLAN index onto the table's entry prefix: ismCell(8, 40) is IsmEntry
// + "8.40".
QString ismCell(int column, int vlan)
{
    return IsmEntry + QString::number(column) + QLatin1Char('.') + QString::number(vlan);
}

class MulticastFormsTest : public FormSuite {
protected:
    // Looks a column up by its caption, not its position, so column order can change; it returns
    // -1 when no header matches.
    static int headerColumn(QTreeWidget* list, const QString& caption)
    {
        for (int c = 0; c < list->columnCount(); ++c)
            if (list->headerItem()->text(c) == caption)
                return c;
        return -1;
    }
    // Against a device slow to answer, Close during the window's first read
    // is refused with its message; after Stop the window closes.
    template <class Form>
    void expectNoCloseDuringTheFirstReadUntilStopped(const QStringList& path)
    {
        // A 300 ms reply delay keeps the first read running while Close is clicked.
        startSim({"--delay-ms", "300"});
        auto* form = create<Form>(path);
        ASSERT_NE(form, nullptr);
        form->show();
        // Bindings not ready means the read is still under way, so the refusal below is what is
        // being tested.
        ASSERT_FALSE(form->Bindings()->ready());
        form->btnClose->click();
        // The refused Close leaves the window visible and raises only this message.
        EXPECT_EQ(boxes, QStringList{TableEditorForm::GetDataNotComplete});
        EXPECT_TRUE(form->isVisible());
        form->btnStop->click();
        // Stop ends the read, and settle drains its late replies before the second Close.
        ASSERT_TRUE(settle());
        form->btnClose->click();
        EXPECT_FALSE(form->isVisible());
    }
    static bool anyBoxEnabled(const TPortUitForm* grid)
    {
        for (const QCheckBox* box : grid->PortBoxes)
            if (box->isEnabled())
                return true;
        return false;
    }
};

// ---- multicast VLAN table ----

TEST_F(MulticastFormsTest, IsmVlanOpensWithOnlyTheCreationFieldsUsable)
{
    auto* form = open<TISMVLANForm>(Snooping + QStringList{"Multicast VLAN Table"});
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), "IGMP Multicast VLAN Table: 127.0.0.1");
    EXPECT_TRUE(status().startsWith("Get: Ok!")) << status().toStdString();
    // The count label must match the rows actually listed.
    EXPECT_EQ(form->ST_Count2->text(), QString::number(form->lvISMVLAN->topLevelItemCount()));
    ASSERT_NE(rowOf(form->lvISMVLAN, {"10"}), nullptr);
    // With no row selected, only Add and the creation fields (VLAN ID and name) are usable.
    EXPECT_FALSE(form->SetBtn->isEnabled());
    EXPECT_FALSE(form->DeleteBtn->isEnabled());
    EXPECT_TRUE(form->AddBtn->isEnabled());
    EXPECT_FALSE(form->edtSourceIP->isEnabled());
    EXPECT_FALSE(form->cbxVLANState->isEnabled());
    // No replace priority is chosen until a row is selected or Add supplies its default.
    EXPECT_EQ(form->ComboBox_ReplacePriority->currentIndex(), -1);
    EXPECT_FALSE(form->SourceGrid->PortBoxes[0]->isEnabled());

    // A selected row can be edited whole; its VLAN ID stays as read.
    ASSERT_TRUE(select(form->lvISMVLAN, {"10"}));
    // The VLAN ID comes from the row and is locked, so Set writes the same row it read.
    EXPECT_EQ(form->ED_VLANID->text(), "10");
    EXPECT_FALSE(form->ED_VLANID->isEnabled());
    EXPECT_TRUE(form->edtSourceIP->isEnabled());
    EXPECT_TRUE(form->cbxVLANState->isEnabled());
    EXPECT_TRUE(form->SourceGrid->PortBoxes[0]->isEnabled());
    EXPECT_TRUE(form->SetBtn->isEnabled());
    EXPECT_FALSE(form->AddBtn->isEnabled());
    // Clearing the selection empties the detail and disables the edit-only fields again.
    form->lvISMVLAN->clearSelection();
    EXPECT_EQ(form->ED_VLANName->text(), "");
    EXPECT_FALSE(form->edtSourceIP->isEnabled());
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
}

TEST_F(MulticastFormsTest, IsmVlanAddSendsOnlyWhatWasGivenAndRefusesMissingFields)
{
    auto* form = open<TISMVLANForm>(Snooping + QStringList{"Multicast VLAN Table"});
    ASSERT_NE(form, nullptr);

    struct Refused {
        const char* vlan;
        const char* name;
        const char* message;
    };
    // A missing VLAN ID is reported before a missing name. Each refusal raises just its own
    // message.
    for (const Refused& c : {Refused{"", "mv40", TISMVLANForm::SpecifyVlanId},
                             Refused{"40", "", TISMVLANForm::SpecifyVlanName}}) {
        SCOPED_TRACE(c.message);
        boxes.clear();
        form->ED_VLANID->setText(c.vlan);
        form->ED_VLANName->setText(c.name);
        form->AddBtn->click();
        EXPECT_EQ(boxes, QStringList{c.message});
        // What was typed stays, to be completed.
        EXPECT_EQ(form->ED_VLANID->text(), c.vlan);
        EXPECT_EQ(form->ED_VLANName->text(), c.name);
    }
    EXPECT_TRUE(sim->sets().isEmpty());

    // Source address, state and remap priority empty: left out; the
    // replace priority defaults to disabled.
    boxes.clear();
    form->ED_VLANID->setText("40");
    form->ED_VLANName->setText("mv40");
    form->Edit_RemapPriority->clear();
    form->AddBtn->click();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    const auto sets = sim->sets();
    ASSERT_EQ(sets.size(), 1);
    // Exactly three bindings show that each empty field was left out, not sent empty.
    ASSERT_EQ(sets[0].bindings.size(), 3) << sets[0].bindings.size();
    EXPECT_EQ(sets[0].value(ismCell(2, 40)), "mv40");
    EXPECT_EQ(sets[0].value(ismCell(8, 40)), "4");
    EXPECT_EQ(sets[0].value(ismCell(11, 40)), "2");
    ASSERT_NE(rowOf(form->lvISMVLAN, {"40"}), nullptr);
    EXPECT_EQ(rowOf(form->lvISMVLAN, {"40"})->text(1), "mv40");
    EXPECT_EQ(form->ED_VLANID->text(), "");
    // Columns left out for one write must be back to ReadWrite afterwards, or the next read or Set
    // would skip them.
    for (int i = 1; i <= TISMVLANForm::ReplacePriority; ++i)
        EXPECT_EQ(form->TableBinding()->Request.varList[i].flags, NmVarFlag::ReadWrite) << i;
}

// A Set with an empty remap priority leaves that column out of its one
// request, and out of nothing after it: the next read shows it again and
// the next Set can write it.
TEST_F(MulticastFormsTest, IsmVlanSetLeavesOutEmptyFieldsForThatWriteOnly)
{
    auto* form = open<TISMVLANForm>(Snooping + QStringList{"Multicast VLAN Table"});
    ASSERT_NE(form, nullptr);
    // The remap column's position is recorded, so the later read can be checked against the same
    // column.
    const int remapColumn = headerColumn(form->lvISMVLAN, "Remap Priority");
    ASSERT_GE(remapColumn, 0);

    ASSERT_TRUE(select(form->lvISMVLAN, {"10"}));
    form->ED_VLANName->setText("video");
    form->Edit_RemapPriority->clear();
    form->edtSourceIP->setText("10.1.1.1");
    form->MemberGrid->PortBoxes[1]->setChecked(true);
    form->SetBtn->click();
    ASSERT_TRUE(settle());
    auto sets = sim->sets();
    ASSERT_EQ(sets.size(), 1);
    // The emptied remap priority, column 10, is absent from the request, while the columns below
    // it are still written.
    EXPECT_FALSE(sets[0].value(ismCell(10, 10)).has_value());
    EXPECT_EQ(sets[0].value(ismCell(2, 10)), "video");
    EXPECT_EQ(sets[0].value(ismCell(7, 10)), "10.1.1.1");
    // Column 8 carries 1 on a Set, where Add carried 4.
    EXPECT_EQ(sets[0].value(ismCell(8, 10)), "1");
    // The other writable columns of VLAN 10 are all in the same request.
    for (int column : {3, 4, 5, 6, 9, 11})
        EXPECT_TRUE(sets[0].value(ismCell(column, 10)).has_value()) << column;
    for (int i = 1; i <= TISMVLANForm::ReplacePriority; ++i)
        EXPECT_EQ(form->TableBinding()->Request.varList[i].flags, NmVarFlag::ReadWrite) << i;
    // After a write, Set is disabled again until a row is selected.
    EXPECT_FALSE(form->SetBtn->isEnabled());

    // Read again with every column; the next Set writes the remap priority.
    ASSERT_NE(rowOf(form->lvISMVLAN, {"10"}), nullptr);
    EXPECT_EQ(headerColumn(form->lvISMVLAN, "Remap Priority"), remapColumn);
    // The read after the write fetched column 10 again, so the row shows a remap priority and not
    // a blank.
    EXPECT_FALSE(rowOf(form->lvISMVLAN, {"10"})->text(remapColumn).isEmpty());
    ASSERT_TRUE(select(form->lvISMVLAN, {"10"}));
    EXPECT_EQ(form->ED_VLANName->text(), "video");
    EXPECT_FALSE(form->Edit_RemapPriority->text().isEmpty());
    form->Edit_RemapPriority->setText("5");
    form->SetBtn->click();
    ASSERT_TRUE(settle());
    sets = sim->sets();
    ASSERT_EQ(sets.size(), 2);
    // The second write carries the remap priority, which shows the first omission was not kept.
    EXPECT_EQ(sets[1].value(ismCell(10, 10)), "5");
    EXPECT_EQ(rowOf(form->lvISMVLAN, {"10"})->text(remapColumn), "5");
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
}

TEST_F(MulticastFormsTest, IsmVlanSetRefusesABadSourceAddressAndKeepsWhatWasTyped)
{
    auto* form = open<TISMVLANForm>(Snooping + QStringList{"Multicast VLAN Table"});
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(select(form->lvISMVLAN, {"20"}));
    form->ED_VLANName->setText("typed");
    form->edtSourceIP->setText("10.0.0.300");
    form->SetBtn->click();
    EXPECT_EQ(boxes, QStringList{FormInputChecks::ValidIpLower});
    EXPECT_TRUE(sim->sets().isEmpty());
    EXPECT_EQ(form->ED_VLANName->text(), "typed");
    EXPECT_EQ(form->edtSourceIP->text(), "10.0.0.300");
    // The refusal happens before any request starts: the bindings stay ready and no column flags
    // change.
    EXPECT_TRUE(form->Bindings()->ready());
    for (int i = 1; i <= TISMVLANForm::ReplacePriority; ++i)
        EXPECT_EQ(form->TableBinding()->Request.varList[i].flags, NmVarFlag::ReadWrite) << i;
}

TEST_F(MulticastFormsTest, IsmVlanDeleteSendsTheIndexAndDestroyOnly)
{
    auto* form = open<TISMVLANForm>(Snooping + QStringList{"Multicast VLAN Table"});
    ASSERT_NE(form, nullptr);
    // Deletion is tested on VLAN 30 so the other rows stay as read.
    ASSERT_TRUE(select(form->lvISMVLAN, {"30"}));
    form->DeleteBtn->click();
    ASSERT_TRUE(settle());
    const auto sets = sim->sets();
    ASSERT_EQ(sets.size(), 1);
    // Delete sends one binding, 6 in column 8 indexed by the VLAN, and no other field.
    ASSERT_EQ(sets[0].bindings.size(), 1);
    EXPECT_EQ(sets[0].bindings[0].oid, ismCell(8, 30));
    EXPECT_EQ(sets[0].bindings[0].value, "6");
    // The row leaves the list, and the form goes back to creation mode with Add enabled and Delete
    // disabled.
    EXPECT_EQ(rowOf(form->lvISMVLAN, {"30"}), nullptr);
    EXPECT_TRUE(form->AddBtn->isEnabled());
    EXPECT_FALSE(form->DeleteBtn->isEnabled());
}

TEST_F(MulticastFormsTest, IsmVlanDoesNotCloseDuringAReadUntilStopped)
{
    // ASSERT_NO_FATAL_FAILURE carries a failed ASSERT inside the helper up to this test, so it
    // stops here too.
    ASSERT_NO_FATAL_FAILURE(
        expectNoCloseDuringTheFirstReadUntilStopped<TISMVLANForm>(Snooping + QStringList{"Multicast VLAN Table"}));
}

// ---- multicast VLAN groups ----

// Fills the dialog when Add shows it, presses its Add, and closes it if it
// stayed open (a refused input).
void addRange(TIGMPMulticastVlanForm* form, const QString& vlan, const QString& from, const QString& to,
              QString* caption = nullptr)
{
    // Queued with a zero delay, so it runs once the click has shown the dialog, the same pattern
    // as in the LLDP tests. The caption pointer is optional and filled only when given.
    QTimer::singleShot(0, form, [form, vlan, from, to, caption] {
        TIGMPMulticastVLANGroupAddForm* dialog = form->GroupAddForm;
        if (caption)
            *caption = dialog->windowTitle();
        // The dialog fixes the row state to createAndGo and disables that field, so Add always
        // creates.
        EXPECT_EQ(dialog->cbxState->currentText(), "createAndGo");
        EXPECT_FALSE(dialog->cbxState->isEnabled());
        dialog->edtVID->setText(vlan);
        dialog->edtFormIP->setText(from);
        dialog->edtToIP->setText(to);
        dialog->btnAdd->click();
        // If the dialog stayed open (a refused input), reject ends it, so btnAdd's click returns.
        if (dialog->isVisible())
            dialog->reject();
    });
    form->btnAdd->click();
}

TEST_F(MulticastFormsTest, MulticastVlanGroupAddWritesTheRangeAndDeleteDestroysIt)
{
    auto* form = open<TIGMPMulticastVlanForm>(Snooping + QStringList{"Multicast VLAN Group"});
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(status().startsWith("Get: Ok!")) << status().toStdString();
    ASSERT_NE(rowOf(form->ListView1, {"10", "239.1.1.1", "239.1.1.10"}), nullptr);
    EXPECT_FALSE(form->btnDelete->isEnabled());

    QString caption;
    addRange(form, "20", "239.3.0.1", "239.3.0.50", &caption);
    ASSERT_TRUE(settle());
    EXPECT_EQ(caption, "IGMP Multicast VLAN Group (Add): 127.0.0.1");
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    auto sets = sim->sets();
    ASSERT_EQ(sets.size(), 1);
    ASSERT_EQ(sets[0].bindings.size(), 1);
    const QString instance = QStringLiteral("20.239.3.0.1.239.3.0.50");
    // One binding with 4 creates the row. Delete below writes 6 to the same instance.
    EXPECT_EQ(sets[0].value(GroupStatus + instance), "4");
    ASSERT_NE(rowOf(form->ListView1, {"20", "239.3.0.1", "239.3.0.50"}), nullptr);

    // Selection matches on the first two columns only, which is enough to identify the new range.
    ASSERT_TRUE(select(form->ListView1, {"20", "239.3.0.1"}));
    EXPECT_TRUE(form->btnDelete->isEnabled());
    form->btnDelete->click();
    ASSERT_TRUE(settle());
    sets = sim->sets();
    ASSERT_EQ(sets.size(), 2);
    ASSERT_EQ(sets[1].bindings.size(), 1);
    EXPECT_EQ(sets[1].value(GroupStatus + instance), "6");
    EXPECT_EQ(rowOf(form->ListView1, {"20", "239.3.0.1"}), nullptr);
}

TEST_F(MulticastFormsTest, MulticastVlanGroupDialogRefusesBadRangesBeforeSending)
{
    auto* form = open<TIGMPMulticastVlanForm>(Snooping + QStringList{"Multicast VLAN Group"});
    ASSERT_NE(form, nullptr);
    using Dialog = TIGMPMulticastVLANGroupAddForm;
    struct Case {
        const char* vlan;
        const char* from;
        const char* to;
        QString message;
    };
    const Case cases[] = {
        {"", "239.1.1.1", "239.1.1.2", Dialog::VlanIdEmpty},
        {"10", "", "239.1.1.2", Dialog::FromIpEmpty},
        {"10", "239.1.1.1", "", Dialog::ToIpEmpty},
        {"10", ".239.1.1", "239.1.1.2", FormInputChecks::ValidIpUpper},
        {"10", "239.1..1", "239.1.1.2", FormInputChecks::ValidIpUpper},
        {"10", "239.1.1.300", "239.1.1.2", FormInputChecks::ValidIpLower},
        {"10", "239.1.1.1", "239.1.1", FormInputChecks::ValidIpLower},
        {"10", "10.0.0.1", "239.1.1.2", Dialog::FromIpNotMulticast},
        {"10", "223.255.255.255", "239.1.1.2", Dialog::FromIpNotMulticast},
        {"10", "239.1.1.1", "240.0.0.1", Dialog::ToIpNotMulticast},
        {"10", "239.1.1.9", "239.1.1.1", Dialog::FromAboveTo},
        {"10", "239.2.0.0", "239.1.255.255", Dialog::FromAboveTo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " - " + c.to);
        boxes.clear();
        // No settle is needed: each refusal happens inside the dialog before any request.
        addRange(form, c.vlan, c.from, c.to);
        EXPECT_EQ(boxes, QStringList{c.message});
    }
    EXPECT_TRUE(sim->sets().isEmpty());
}

TEST_F(MulticastFormsTest, MulticastVlanGroupForAVlanThatIsNoMulticastVlanIsRefusedByTheDevice)
{
    auto* form = open<TIGMPMulticastVlanForm>(Snooping + QStringList{"Multicast VLAN Group"});
    ASSERT_NE(form, nullptr);
    const int rows = form->ListView1->topLevelItemCount();
    // VLAN 99 passes the dialog's checks, so the request is sent and the device answers with its
    // refusal.
    addRange(form, "99", "239.9.0.1", "239.9.0.2");
    ASSERT_TRUE(settle());
    ASSERT_EQ(sim->sets().size(), 1);
    ASSERT_EQ(boxes.size(), 1);
    // The device's error is shown in a box whose text contains "inconsistent".
    EXPECT_TRUE(boxes[0].contains("inconsistent", Qt::CaseInsensitive)) << boxes[0].toStdString();
    form->btnGet->click();
    ASSERT_TRUE(settle());
    // Reading again shows the refused range added no row.
    EXPECT_EQ(form->ListView1->topLevelItemCount(), rows);
}

// Add stops a running read and waits for it to end before writing: against
// an agent that has stopped answering, that wait gives up after the
// request's own time-out, shows the time-out text and writes nothing,
// instead of hanging.
TEST_F(MulticastFormsTest, MulticastVlanGroupAddWaitsBoundedForAReadThatGetsNoAnswer)
{
    // This sets the default device's time-out before the window opens, so its read uses the short
    // 0.2 s a try.
    NmDefaultDevice::instance().timeout = 20; // 0.2 s a try
    auto* form = open<TIGMPMulticastVlanForm>(Snooping + QStringList{"Multicast VLAN Group"});
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(sim->stop());
    form->btnGet->click();
    // Busy shows the read started and is waiting on the stopped agent when Add is clicked.
    ASSERT_TRUE(form->TableBinding()->Busy);
    addRange(form, "10", "239.7.0.1", "239.7.0.2");
    // Add returns only after its bounded wait has given up, with the time-out text in the status
    // line.
    EXPECT_TRUE(status().contains(BoundedWait::timeoutText())) << status().toStdString();
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    EXPECT_TRUE(sim->sets().isEmpty());
    // The dialog was never left open, and the abandoned read did not write.
    EXPECT_FALSE(form->GroupAddForm->isVisible());
    // The abandoned read ends by its own time-out.
    ASSERT_TRUE(settle());
}

// ---- clearing dynamic groups ----

TEST_F(MulticastFormsTest, ClearDynamicIpMulticastWritesTheThreeScalarsAndTheGroupsGo)
{
    auto* form = open<TIGMPSnoopingClearDnyIpMultForm>(Snooping + QStringList{"Clear Dynamic IP Multicast"});
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(status().startsWith("Get: Ok!")) << status().toStdString();
    const QString learned = IgmpGroupInclude + "1.0.0.0.0.239.1.1.1";
    const QString otherVlan = IgmpGroupInclude + "10.0.0.0.0.239.1.1.1";
    ASSERT_FALSE(sim->snmpget(learned).startsWith("No Such")) << sim->snmpget(learned).toStdString();

    form->edtVID->setText("1");
    form->edtIPAddr->setText("239.1.1.1");
    // ActionGroup clears a single group on the given VLAN and address.
    form->cbMultAction->setCurrentIndex(TIGMPSnoopingClearDnyIpMultForm::ActionGroup);
    form->Button1->click();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    const auto sets = sim->sets();
    ASSERT_EQ(sets.size(), 1);
    // One request carries the three scalars together; among them, the action scalar holds 3.
    ASSERT_EQ(sets[0].bindings.size(), 3);
    EXPECT_EQ(sets[0].value("1.3.6.1.4.1.32473.11.113.1.2.2.7.12.2.3.0"), "3");
    // The learned group is gone from the device, while VLAN 10's copy is still there.
    EXPECT_TRUE(sim->snmpget(learned).startsWith("No Such")) << sim->snmpget(learned).toStdString();
    EXPECT_FALSE(sim->snmpget(otherVlan).startsWith("No Such")) << sim->snmpget(otherVlan).toStdString();
}

TEST_F(MulticastFormsTest, ClearDynamicIpMulticastRefusesBadInputBeforeSending)
{
    auto* form = open<TIGMPSnoopingClearDnyIpMultForm>(Snooping + QStringList{"Clear Dynamic IP Multicast"});
    ASSERT_NE(form, nullptr);
    using Form = TIGMPSnoopingClearDnyIpMultForm;
    struct Case {
        const char* vlan;
        const char* address;
        int action;
        QString message;
    };
    // An empty VLAN ID is reported first, then an empty address, then the address form. The fourth
    // case uses action 0 to show the address check applies to that action as well.
    const Case cases[] = {
        {"", "239.1.1.1", Form::ActionGroup, Form::VlanIdEmpty},
        {"1", "", Form::ActionGroup, Form::AddressEmpty},
        {"1", "239.1.1.", Form::ActionGroup, FormInputChecks::ValidIpUpper},
        {"1", "239.1.1.256", 0, FormInputChecks::ValidIpLower},
        {"1", "10.1.1.1", Form::ActionGroup, Form::AddressNotMulticast},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        boxes.clear();
        form->edtVID->setText(c.vlan);
        form->edtIPAddr->setText(c.address);
        form->cbMultAction->setCurrentIndex(c.action);
        form->Button1->click();
        // Each case raises only its own message; no request is sent.
        EXPECT_EQ(boxes, QStringList{c.message});
    }
    EXPECT_TRUE(sim->sets().isEmpty());
}

// ---- router ports ----

TEST_F(MulticastFormsTest, RouterPortWindowsWriteConfiguredPortsAndOnlyShowLearnedOnes)
{
    struct Case {
        QStringList path;
        QString entry;
        bool stacking;
    };
    // The same steps run on the IGMP and MLD windows. Only IGMP uses a stacking grid, and the two
    // tables number their static and forbidden columns differently.
    for (const Case& c : {Case{Snooping + QStringList{"Router Ports"}, IgmpRouterEntry, true},
                          Case{Mld + QStringList{"Router Ports"}, MldRouterEntry, false}}) {
        SCOPED_TRACE(c.path.join('>').toStdString());
        // A fresh simulator on each pass, so the MLD pass does not see the IGMP write.
        startSim();
        auto* form = open<MulticastRouterPortsForm>(c.path);
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(status().startsWith("Get: Ok!")) << status().toStdString();
        EXPECT_EQ(qobject_cast<TStackingPortUitForm*>(form->StaticGrid) != nullptr, c.stacking);
        EXPECT_FALSE(form->btnSet->isEnabled());
        ASSERT_TRUE(select(form->ListView1, {"10"}));
        EXPECT_EQ(form->stVlanID->text(), "10");
        // Port 18 is static and port 17 is learned. The learned grid is shown but cannot be
        // changed.
        EXPECT_EQ(checkedPorts(form->StaticGrid), QList<int>{18});
        EXPECT_EQ(checkedPorts(form->DynamicGrid), QList<int>{17});
        EXPECT_FALSE(anyBoxEnabled(form->DynamicGrid));
        EXPECT_TRUE(form->StaticGrid->PortBoxes[2]->isEnabled());
        EXPECT_TRUE(form->btnSet->isEnabled());

        // Box index 2 is port 3, and forbidden box index 4 is port 5.
        form->StaticGrid->PortBoxes[2]->setChecked(true);
        form->ForbiddenGrid->PortBoxes[4]->setChecked(true);
        form->btnSetClick();
        ASSERT_TRUE(settle());
        const auto sets = sim->sets();
        ASSERT_EQ(sets.size(), 1);
        // The static and forbidden lists of VLAN 10; the learned list never.
        ASSERT_EQ(sets[0].bindings.size(), 2);
        const QString staticColumn = c.stacking ? "5" : "2";
        const QString forbiddenColumn = c.stacking ? "15" : "4";
        ASSERT_NE(sets[0].find(c.entry + staticColumn + ".10"), nullptr);
        // Ports are bits from the first octet's highest bit: port 3 is 0x20 in octet 1 and port 18
        // is 0x40 in octet 3, giving 20 00 40 followed by five zero octets.
        EXPECT_EQ(sets[0].find(c.entry + staticColumn + ".10")->octets(), QByteArray::fromHex("2000400000000000"));
        ASSERT_NE(sets[0].find(c.entry + forbiddenColumn + ".10"), nullptr);
        // Port 5 is 0x08 in the first octet.
        EXPECT_EQ(sets[0].find(c.entry + forbiddenColumn + ".10")->octets(), QByteArray::fromHex("0800000000000000"));
        // After the write, the detail is emptied until a row is selected again.
        EXPECT_EQ(form->stVlanID->text(), "");
        ASSERT_TRUE(select(form->ListView1, {"10"}));
        // The re-read row shows the written port 3 alongside the port 18 already there.
        EXPECT_EQ(checkedPorts(form->StaticGrid), (QList<int>{3, 18}));
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
        dialog.reset();
    }
}

TEST_F(MulticastFormsTest, MldRouterPortsRefuseSetAndCloseDuringAReadUntilStopped)
{
    ASSERT_NO_FATAL_FAILURE(
        expectNoCloseDuringTheFirstReadUntilStopped<TMLD_SnoopingRouterPortsForm>(Mld + QStringList{"Router Ports"}));
    // Neither the refused Close nor Stop wrote anything.
    EXPECT_TRUE(sim->sets().isEmpty());
}

// ---- group lists ----

TEST_F(MulticastFormsTest, IgmpGroupShowsItsPortsInDisabledStackingGrids)
{
    auto* form = open<TIGMP_SnoopingGroupTableForm>(Snooping + QStringList{"Group Table"});
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(status().startsWith("Get: Ok!")) << status().toStdString();
    // The include grid has a fixed number of slots, whatever number of ports the device reports.
    ASSERT_EQ(form->IncludeGrid->PortBoxes.size(), TIGMP_SnoopingGroupTableForm::GridSlots);
    ASSERT_TRUE(select(form->ListView1, {"1", "0.0.0.0", "239.1.1.1"}));
    EXPECT_EQ(form->stVlanID->text(), "1");
    EXPECT_EQ(form->stGroupAddress->text(), "239.1.1.1");
    EXPECT_FALSE(form->txtReportCount->text().isEmpty());
    EXPECT_TRUE(form->txtReportCount->isReadOnly());
    // Ports 1 and 3 are in the group's include list, and port 17 is a router port.
    EXPECT_EQ(checkedPorts(form->IncludeGrid), (QList<int>{1, 3}));
    EXPECT_EQ(checkedPorts(form->RouterGrid), QList<int>{17});
    // Every grid only shows data here, so no box in any of them can be changed.
    for (const TPortUitForm* grid : form->Grids())
        EXPECT_FALSE(anyBoxEnabled(grid));

    // Refresh waits for a read under way, then reads and empties the detail.
    form->Bindings()->setReady(false);
    // With bindings marked not ready, Get behaves as if a read were under way and is refused with
    // this message.
    form->btnGetClick();
    EXPECT_EQ(boxes, QStringList{SnoopingGroupListForm::NotComplete});
    form->Bindings()->setReady(true);
    form->btnGetClick();
    ASSERT_TRUE(settle());
    // A successful Get re-reads the list and empties the detail until a row is selected again.
    EXPECT_EQ(form->stGroupAddress->text(), "");
    EXPECT_TRUE(checkedPorts(form->IncludeGrid).isEmpty());
}

TEST_F(MulticastFormsTest, MldGroupsShowTheirIpv6AddressesReadOnly)
{
    auto* form = open<TMLD_SnoopingGroupForm>(Mld + QStringList{"Group Information"});
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(status().startsWith("Get: Ok!")) << status().toStdString();
    // The group is shown as 32 hexadecimal digits, with no colons.
    const QString group = QStringLiteral("FF0E0000000000000000000000000002");
    ASSERT_TRUE(select(form->ListView1, {"1", group}));
    EXPECT_EQ(form->edtIPAddress->text(), group);
    // The MAC field shows 32 zeros for this group.
    EXPECT_EQ(form->edtMAC->text(), QString(32, QLatin1Char('0')));
    EXPECT_EQ(checkedPorts(form->IncludeGrid), QList<int>{3});
    // No IPv6 text can be typed here, so none can be sent.
    for (QLineEdit* edit : {form->VIDEdit, form->edtIPAddress, form->edtMAC})
        EXPECT_TRUE(edit->isReadOnly());
    for (const TPortUitForm* grid : form->Grids())
        EXPECT_FALSE(anyBoxEnabled(grid));
}

TEST_F(MulticastFormsTest, DataDrivenGroupIsClearedBySettingClearGroup)
{
    auto* form = open<TIGMPSnoopingDataDrivenLearingGroupForm>(Snooping + QStringList{"Data Driven Learning Group"});
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(status().startsWith("Get: Ok!")) << status().toStdString();
    // Set is disabled until a group is selected.
    EXPECT_FALSE(form->btnSet->isEnabled());
    ASSERT_TRUE(select(form->ListView1, {"1", "239.10.0.2"}));
    EXPECT_EQ(form->edtIPAddress->text(), "239.10.0.2");
    EXPECT_EQ(checkedPorts(form->RouterGrid), QList<int>{17});
    EXPECT_TRUE(form->btnSet->isEnabled());
    // The option is picked by its text, so a change in list order does not break the test.
    form->CBoxClear->setCurrentIndex(form->CBoxClear->findText("clear"));
    form->btnSetClick();
    ASSERT_TRUE(settle());
    const auto sets = sim->sets();
    ASSERT_EQ(sets.size(), 1);
    ASSERT_EQ(sets[0].bindings.size(), 1);
    // One binding, 2, indexed by VLAN 1 and the group address, clears only that group.
    EXPECT_EQ(sets[0].value(DataDrivenClear + "1.239.10.0.2"), "2");
    EXPECT_EQ(rowOf(form->ListView1, {"1", "239.10.0.2"}), nullptr);
    // The other group on VLAN 1 is still listed after the re-read.
    EXPECT_NE(rowOf(form->ListView1, {"1", "239.10.0.1"}), nullptr);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
}

} // namespace
