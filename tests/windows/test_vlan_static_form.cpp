// The static VLAN window against vrx-sim: what it shows, and what each of
// Add, Delete and Set really sends (the simulator's set log), including a
// write sequence that the device refuses halfway and the refusals while
// a read is under way.
#include "WindowTestSupport.h"

#include "generator/WindowBindings.h"
#include "mgmtlib/NmDefaultDevice.h"
#include "mgmtlib/NmSNMPRequest2Controls.h"
#include "mgmtlib/NmSNMPVarDescriptor.h"
#include "panel/PortUnitFormUnit.h"
#include "support/QtPrinters.h"
#include "support/SetLog.h"
#include "windows/FormRegistry.h"
#include "windows/VlanStaticFormUnit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <memory>

namespace {

using namespace WindowTest;

const QString StaticEntry = QStringLiteral("1.3.6.1.2.1.17.7.1.4.3.1.");

QString column(int column, int vlan)
{
    return StaticEntry + QString::number(column) + QLatin1Char('.') + QString::number(vlan);
}

class VlanStaticFormTest : public FormSuite {
protected:
    TVlanStaticForm* form = nullptr; // the window dialog holds

    // The window as the menu makes it.
    void open()
    {
        form = create<TVlanStaticForm>({"VLAN", "802.1Q", "802.1Q VLAN ", "Static Table"});
        ASSERT_NE(form, nullptr);
    }
    void openSettled()
    {
        open();
        ASSERT_TRUE(settle()) << form->StatusPanel()->text().toStdString();
    }
    QTreeWidgetItem* row(const QString& vlan) const { return FormSuite::row(form->LV_dot1qVlanStaticEntry, vlan); }
    void select(const QString& vlan)
    {
        ASSERT_TRUE(FormSuite::select(form->LV_dot1qVlanStaticEntry, {vlan})) << "no row for VLAN " << vlan.toStdString();
    }
    // Adds a VLAN through the window and waits for the read that follows.
    void addVlan(const QString& vlan, const QString& name)
    {
        form->ED_VLANID->setText(vlan);
        form->ED_VLANName->setText(name);
        form->AddBtn->click();
        ASSERT_TRUE(settle());
    }
};

TEST_F(VlanStaticFormTest, OpensFromItsMenuItemAndShowsTheTable)
{
    openSettled();
    EXPECT_EQ(form->windowTitle(), "VLAN Static: 127.0.0.1");
    EXPECT_TRUE(form->StatusPanel()->text().startsWith("Get: Ok!")) << form->StatusPanel()->text().toStdString();
    ASSERT_NE(row("1"), nullptr);
    EXPECT_EQ(row("1")->text(1), "default");
    EXPECT_EQ(form->ST_Count2->text(), QString::number(form->LV_dot1qVlanStaticEntry->topLevelItemCount()));
    EXPECT_FALSE(form->NextFreeLocalVlanIndex->text().isEmpty());
    EXPECT_FALSE(form->SetBtn->isEnabled());
    EXPECT_FALSE(form->DeleteBtn->isEnabled());
    EXPECT_TRUE(form->AddBtn->isEnabled());
    EXPECT_EQ(form->Status->count(), 6);
    EXPECT_EQ(form->Status->itemText(TVlanStaticForm::StatusCreateAndGo), "createAndGo");
    EXPECT_EQ(form->Status->itemText(TVlanStaticForm::StatusDestroy), "destroy");

    // Selecting the row fills the detail area and swaps the buttons.
    select("1");
    EXPECT_EQ(form->ED_VLANID->text(), "1");
    EXPECT_EQ(form->ED_VLANName->text(), "default");
    EXPECT_EQ(checkedPorts(form->EgressGrid).size(), 18);
    EXPECT_TRUE(form->SetBtn->isEnabled());
    EXPECT_TRUE(form->DeleteBtn->isEnabled());
    EXPECT_FALSE(form->AddBtn->isEnabled());
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
}

// An agent that answers every get-next with the OID asked for gives VLAN 1
// and then nothing more: the window says the table is incomplete instead
// of showing part of it under "Get: Ok!".
TEST_F(VlanStaticFormTest, AWalkTheAgentDoesNotAdvanceIsReportedNotShownAsComplete)
{
    startSim({QStringLiteral("--stuck-getnext")});
    NmDefaultDevice::instance().bulkWalk = false;
    openSettled();
    const QString text = form->StatusPanel()->text();
    EXPECT_FALSE(text.startsWith("Get: Ok!")) << text.toStdString();
    EXPECT_TRUE(text.contains("The table is incomplete: the agent does not advance the walk!")) << text.toStdString();
}

TEST_F(VlanStaticFormTest, AddSendsOneRequestWithoutForbiddenPortsAndNamesAnUnnamedVlan)
{
    struct Case {
        const char* typedName;
        const char* writtenName;
    };
    for (const Case& c : {Case{"", "VLAN12"}, Case{"Office", "Office"}}) {
        SCOPED_TRACE(c.writtenName);
        startSim();
        openSettled();
        const int rowsBefore = form->LV_dot1qVlanStaticEntry->topLevelItemCount();
        form->ED_VLANID->setText("12");
        form->ED_VLANName->setText(c.typedName);
        form->EgressGrid->PortBoxes[0]->setChecked(true);
        form->EgressGrid->PortBoxes[2]->setChecked(true);
        form->UntaggedGrid->PortBoxes[2]->setChecked(true);
        form->ForbiddenGrid->PortBoxes[5]->setChecked(true);
        form->AddBtn->click();
        ASSERT_TRUE(settle());

        const auto sets = sim->sets();
        ASSERT_EQ(sets.size(), 1);
        const SetLog::Entry& add = sets[0];
        EXPECT_EQ(add.bindings.size(), 4);
        EXPECT_EQ(add.value(column(1, 12)), QString::fromLatin1(c.writtenName));
        ASSERT_NE(add.find(column(2, 12)), nullptr);
        EXPECT_EQ(add.find(column(2, 12))->octets(), QByteArray::fromHex("A000000000000000"));
        ASSERT_NE(add.find(column(4, 12)), nullptr);
        EXPECT_EQ(add.find(column(4, 12))->octets(), QByteArray::fromHex("2000000000000000"));
        EXPECT_EQ(add.value(column(5, 12)), "4");
        EXPECT_FALSE(add.value(column(3, 12)).has_value());

        // The new VLAN is listed, the detail area is empty again.
        ASSERT_NE(row("12"), nullptr);
        EXPECT_EQ(row("12")->text(1), c.writtenName);
        EXPECT_EQ(form->ED_VLANID->text(), "");
        EXPECT_EQ(checkedPorts(form->ForbiddenGrid).size(), 0);
        EXPECT_EQ(form->ST_Count2->text(), QString::number(rowsBefore + 1));
        // Every column is writable again.
        for (int i = 1; i <= TVlanStaticForm::RowStatus; ++i)
            EXPECT_EQ(form->TableBinding()->Request.varList[i].flags, NmVarFlag::ReadWrite) << i;
        closeWindow();
    }
}

TEST_F(VlanStaticFormTest, DeleteSendsTheIndexAndDestroyOnly)
{
    openSettled();
    addVlan("30", "Lab");
    select("30");
    form->DeleteBtn->click();
    ASSERT_TRUE(settle());

    const auto sets = sim->sets();
    ASSERT_EQ(sets.size(), 2);
    ASSERT_EQ(sets[1].bindings.size(), 1);
    EXPECT_EQ(sets[1].bindings[0].oid, column(5, 30));
    EXPECT_EQ(sets[1].bindings[0].value, "6");
    EXPECT_EQ(row("30"), nullptr);
    EXPECT_FALSE(form->DeleteBtn->isEnabled());
    EXPECT_TRUE(form->AddBtn->isEnabled());
}

TEST_F(VlanStaticFormTest, SetWritesOneColumnPerRequestInOrder)
{
    openSettled();
    select("1");
    form->ED_VLANName->setText("core");
    form->UntaggedGrid->PortBoxes[0]->setChecked(false);
    form->SetBtn->click();
    ASSERT_TRUE(settle());

    const auto sets = sim->sets();
    ASSERT_EQ(sets.size(), 5);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(sets[i].bindings.size(), 1);
        EXPECT_EQ(sets[i].bindings[0].oid, column(i + 1, 1));
    }
    EXPECT_EQ(sets[0].bindings[0].value, "core");
    EXPECT_EQ(sets[3].bindings[0].octets(), QByteArray::fromHex("7FFFC00000000000"));
    EXPECT_EQ(sets[4].bindings[0].value, "1");
    ASSERT_NE(row("1"), nullptr);
    EXPECT_EQ(row("1")->text(1), "core");
    EXPECT_FALSE(form->SetBtn->isEnabled());
}

TEST_F(VlanStaticFormTest, ARefusedThirdWriteEndsTheSequenceAndLeavesTheWindowUsable)
{
    startSim({"--fail-set", StaticEntry + "3"});
    openSettled();
    select("1");
    form->ED_VLANName->setText("edge");
    form->SetBtn->click();
    ASSERT_TRUE(form->Bindings()->ready());

    const auto sets = sim->sets();
    ASSERT_EQ(sets.size(), 3);
    EXPECT_EQ(sets[2].bindings[0].oid, column(3, 1));
    const QString status = form->StatusPanel()->text();
    EXPECT_TRUE(status.startsWith("Set: ")) << status.toStdString();
    EXPECT_FALSE(status.contains("Ok!")) << status.toStdString();
    for (int i = 1; i <= TVlanStaticForm::RowStatus; ++i)
        EXPECT_EQ(form->TableBinding()->Request.varList[i].flags, NmVarFlag::ReadWrite) << i;

    // The first two writes stay on the device; Refresh shows them and the
    // window closes.
    boxes.clear();
    form->RefreshBtn->click();
    ASSERT_TRUE(settle());
    ASSERT_NE(row("1"), nullptr);
    EXPECT_EQ(row("1")->text(1), "edge");
    form->show();
    form->btnClose->click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(boxes.contains(TableEditorForm::GetDataNotComplete));
}

// During the first read nothing the window shows came from the device:
// its write buttons stay off even where the window itself turns them on,
// and closing is refused with the box. During a later read (a Refresh)
// the writes are refused with the same box.
TEST_F(VlanStaticFormTest, WritesAndClosingWaitForTheFirstRead)
{
    startSim({"--delay-ms", "300"});
    open();
    form->show();
    ASSERT_FALSE(form->Bindings()->ready());

    form->ED_VLANID->setText("40");
    for (QPushButton* button : {form->SetBtn, form->AddBtn, form->DeleteBtn}) {
        button->setEnabled(true);
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
        button->click();
    }
    EXPECT_TRUE(boxes.isEmpty());
    form->btnClose->click();
    EXPECT_EQ(boxes, QStringList{TableEditorForm::GetDataNotComplete});
    EXPECT_TRUE(form->isVisible());

    ASSERT_TRUE(settle());
    EXPECT_TRUE(form->AddBtn->isEnabled()) << "the window's own wish comes back once the read succeeded";
    boxes.clear();
    form->RefreshBtn->click();
    ASSERT_FALSE(form->Bindings()->ready());
    form->ED_VLANID->setText("40");
    form->AddBtn->click();
    form->btnClose->click();
    EXPECT_EQ(boxes, QStringList(2, TableEditorForm::GetDataNotComplete));

    ASSERT_TRUE(settle());
    form->btnClose->click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(sim->sets().isEmpty());
}

// A read that fails leaves the writes off and says why, naming the agent;
// a Refresh that succeeds turns them on; a Refresh that fails after that
// keeps the rows, says they may be stale and turns the writes off again.
TEST_F(VlanStaticFormTest, WritesFollowWhetherTheLastReadSucceeded)
{
    NmDefaultDevice& device = NmDefaultDevice::instance();
    device.security.readCommunity = QStringLiteral("not-the-community");
    device.timeout = 20;
    openSettled();
    const QString failed = form->StatusPanel()->text();
    EXPECT_TRUE(failed.contains(QStringLiteral("timed out! (no answer from 127.0.0.1:%1, SNMPv2c, 2 tries)").arg(sim->port())))
        << failed.toStdString();
    EXPECT_EQ(form->LV_dot1qVlanStaticEntry->topLevelItemCount(), 0);
    form->ED_VLANID->setText("40");
    EXPECT_FALSE(form->AddBtn->isEnabled());
    form->AddBtn->click();
    EXPECT_TRUE(sim->sets().isEmpty());

    // The bindings' requests took the community when the window opened.
    const auto useReadCommunity = [this](const QString& community) {
        for (const auto& binding : form->Bindings()->bindings())
            binding->Request.security.readCommunity = community;
    };
    useReadCommunity(QLatin1String(VrxSimFixture::ReadCommunity));
    form->RefreshBtn->click();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(form->StatusPanel()->text().startsWith("Get: Ok!")) << form->StatusPanel()->text().toStdString();
    EXPECT_TRUE(form->AddBtn->isEnabled());
    ASSERT_NE(row("1"), nullptr);

    useReadCommunity(QStringLiteral("not-the-community"));
    form->RefreshBtn->click();
    ASSERT_TRUE(settle());
    const QString stale = form->StatusPanel()->text();
    EXPECT_TRUE(stale.contains("no answer from 127.0.0.1")) << stale.toStdString();
    EXPECT_TRUE(stale.endsWith(QLatin1String(TableEditorForm::StaleText))) << stale.toStdString();
    EXPECT_NE(row("1"), nullptr) << "the rows of the last read that succeeded stay shown";
    EXPECT_FALSE(form->AddBtn->isEnabled());
    form->SetBtn->setEnabled(true); // as a selected row would
    EXPECT_FALSE(form->SetBtn->isEnabled());
    form->AddBtn->click();
    EXPECT_TRUE(sim->sets().isEmpty());
}

// The selected row is the row written: its VLAN ID cannot be typed over,
// so Delete destroys the VLAN selected and not the one typed.
TEST_F(VlanStaticFormTest, TheVlanIdOfASelectedRowIsLockedAndDeleteTakesTheSelectedRow)
{
    openSettled();
    addVlan("100", "Hundred");
    addVlan("20", "Twenty");
    select("100");
    EXPECT_TRUE(form->ED_VLANID->isReadOnly());
    EXPECT_EQ(form->ED_VLANID->text(), "100");
    form->ED_VLANID->selectAll();
    QTest::keyClicks(form->ED_VLANID, "20");
    EXPECT_EQ(form->ED_VLANID->text(), "100");
    form->DeleteBtn->click();
    ASSERT_TRUE(settle());

    const auto sets = sim->sets();
    ASSERT_EQ(sets.size(), 3);
    ASSERT_EQ(sets[2].bindings.size(), 1);
    EXPECT_EQ(sets[2].bindings[0].oid, column(5, 100));
    EXPECT_EQ(row("100"), nullptr);
    EXPECT_NE(row("20"), nullptr);
    // No row selected: the VLAN ID is open for Add again.
    EXPECT_FALSE(form->ED_VLANID->isReadOnly());
}

TEST_F(VlanStaticFormTest, StopEndsTheReadAndTheWindowCanClose)
{
    startSim({"--delay-ms", "300"});
    open();
    form->show();
    form->btnStop->click();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(form->StatusPanel()->text().contains(NmSNMPRequest2Controls::StopText))
        << form->StatusPanel()->text().toStdString();
    form->btnClose->click();
    EXPECT_FALSE(form->isVisible());
}

TEST_F(VlanStaticFormTest, ClearingTheDetailUnchecksEverySlotOfEveryGrid)
{
    openSettled();
    select("1");
    // Slots past the 18 ports shown are bound as well.
    for (TPortUitForm* grid : {form->EgressGrid, form->ForbiddenGrid, form->UntaggedGrid}) {
        ASSERT_EQ(grid->PortBoxes.size(), TPortUitForm::PortsPerUnit);
        grid->PortBoxes[40]->setChecked(true);
        grid->PortBoxes[63]->setChecked(true);
    }
    form->LV_dot1qVlanStaticEntry->clearSelection();
    for (TPortUitForm* grid : {form->EgressGrid, form->ForbiddenGrid, form->UntaggedGrid})
        EXPECT_EQ(checkedPorts(grid).size(), 0);
    EXPECT_EQ(form->ED_VLANID->text(), "");
    EXPECT_EQ(form->ED_VLANName->text(), "");
    EXPECT_EQ(form->Status->currentIndex(), -1);
    EXPECT_FALSE(form->SetBtn->isEnabled());
    EXPECT_TRUE(form->AddBtn->isEnabled());
}

// What the window says of a VLAN ID or a name the device would not take.
const QString VlanIdRange = QStringLiteral(" Please enter a number between 1 and 4094!");
const QString NameTooLong = QStringLiteral(" Please enter a string whose length is less than 32!");

TEST_F(VlanStaticFormTest, RefusesABadVlanIdOrNameBeforeSendingAnything)
{
    enum Button { Add, Set, Delete };
    struct Case {
        const char* what;
        Button button;
        QString vlan;
        QString name;
        QString message;
    };
    const QString accented = QString(17, QChar(0xE9)); // 17 characters, 34 octets
    const Case cases[] = {
        {"zero", Add, "0", "", VlanIdRange},
        {"past the last VLAN", Add, "4095", "", VlanIdRange},
        {"negative", Add, "-5", "", VlanIdRange},
        {"letters", Add, "abc", "", VlanIdRange},
        {"trailing letter", Add, "12a", "", VlanIdRange},
        {"empty", Add, "", "Lab", VlanIdRange},
        {"33-letter name", Add, "12", QString(33, 'n'), NameTooLong},
        {"name of 34 octets", Add, "12", accented, NameTooLong},
        {"Set to an ID past the last", Set, "4095", "default", VlanIdRange},
        {"Set with a long name", Set, "1", QString(33, 'n'), NameTooLong},
        {"Delete of no number", Delete, "abc", "default", VlanIdRange},
    };
    openSettled();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.clear();
        if (c.button == Add) {
            form->LV_dot1qVlanStaticEntry->clearSelection();
        } else {
            select("1");
        }
        form->ED_VLANID->setText(c.vlan);
        form->ED_VLANName->setText(c.name);
        QPushButton* button = c.button == Add ? form->AddBtn : c.button == Set ? form->SetBtn : form->DeleteBtn;
        ASSERT_TRUE(button->isEnabled());
        button->click();
        EXPECT_EQ(boxes, QStringList{c.message});
        EXPECT_TRUE(form->Bindings()->ready());
        EXPECT_TRUE(sim->sets().isEmpty());
    }
    // The window is still usable: it refreshes and closes.
    form->LV_dot1qVlanStaticEntry->clearSelection();
    form->RefreshBtn->click();
    ASSERT_TRUE(settle());
    form->show();
    form->btnClose->click();
    EXPECT_FALSE(form->isVisible());
}

TEST_F(VlanStaticFormTest, TheLastVlanIdAndAFullNameReachTheDevice)
{
    struct Case {
        const char* vlan;
        QString name;
    };
    const Case cases[] = {
        {"4094", QString(32, 'n')},
        {"2", QString(16, QChar(0xE9))}, // 16 characters, 32 octets
    };
    openSettled();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vlan);
        addVlan(c.vlan, c.name);
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
        const auto sets = sim->sets();
        ASSERT_FALSE(sets.isEmpty());
        const SetLog::Binding* name = sets.last().find(column(1, QString::fromLatin1(c.vlan).toInt()));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->octets(), c.name.toUtf8());
        ASSERT_NE(row(c.vlan), nullptr);
        EXPECT_EQ(row(c.vlan)->text(1), c.name);
    }
}

} // namespace
