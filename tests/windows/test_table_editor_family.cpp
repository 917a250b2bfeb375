// The table editors beside the static VLAN window, against vrx-sim: what
// each shows, and what its writes really send (the simulator's set log).
#include "WindowTestSupport.h"

#include "generator/WindowBindings.h"
#include "panel/PortUnitFormUnit.h"
#include "support/QtPrinters.h"
#include "support/SetLog.h"
#include "windows/FormRegistry.h"
#include "windows/BOOTCtrlTableFormUnit.h"
#include "windows/NewBootpCtrlFormUnit.h"
#include "windows/NlbFdbForm.h"
#include "panel/FormInputChecks.h"
#include "windows/StatisticsTableForm.h"
#include "windows/UnicastFilterInformationFormUnit.h"
#include "windows/VLanCurrentTableFormUnit.h"
#include "windows/VLanGeneralInfoFormUnit.h"
#include "windows/VLanPortInfomationFormUnit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegion>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

namespace {

using namespace WindowTest;

using TableEditorFamilyTest = FormSuite;

// What a window says of a VLAN ID the device would not take.
constexpr char VlanIdRange[] = " Please enter a number between 1 and 4094!";

// The sim answers Get with a non-empty table, so the first row exists; it is VLAN 1 with all 18
// ports in its egress list. SetBtn stays hidden because this window only shows VLANs. ST_Count2
// must track the row count exactly.
TEST_F(TableEditorFamilyTest, CurrentVlansShowTheSelectedVlansPortsAndClearWithoutASelection)
{
    auto* form = open<TVLanCurrentTableForm>({"VLAN", "802.1Q", "802.1Q VLAN ", "Current Table"});
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), "VLAN Current: 127.0.0.1");
    EXPECT_TRUE(status().startsWith("Get: Ok!")) << status().toStdString();
    EXPECT_FALSE(form->VlanNumDeletes->text().isEmpty());
    EXPECT_FALSE(form->SetBtn->isVisible());
    ASSERT_GT(form->LV_dot1qVlanCurrentEntry->topLevelItemCount(), 0);
    EXPECT_EQ(form->ST_Count2->text(), QString::number(form->LV_dot1qVlanCurrentEntry->topLevelItemCount()));

    // Selecting row 0 fills StaticText1 and the port grids from that row. Clearing the selection
    // must empty the label and uncheck both grids, not leave the last VLAN's ports showing.
    form->LV_dot1qVlanCurrentEntry->setCurrentItem(form->LV_dot1qVlanCurrentEntry->topLevelItem(0));
    EXPECT_EQ(form->StaticText1->text(), "1");
    EXPECT_EQ(form->EgressGrid->CheckedCount(), 18);
    form->LV_dot1qVlanCurrentEntry->clearSelection();
    EXPECT_EQ(form->StaticText1->text(), "");
    EXPECT_EQ(form->EgressGrid->CheckedCount(), 0);
    EXPECT_EQ(form->UntaggedGrid->CheckedCount(), 0);
    // Only reads happen here, so the simulator's set log must stay empty.
    EXPECT_TRUE(sim->sets().isEmpty());
}

TEST_F(TableEditorFamilyTest, BasicConfigureWritesTheGvrpStatusAndReadsItBack)
{
    auto* form = open<TVLanGeneralInfoForm>({"VLAN", "802.1Q", "802.1Q Bridge", "Basic Configure"});
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(status().startsWith("Get: Ok!")) << status().toStdString();
    EXPECT_FALSE(form->MaxVlanId->text().isEmpty());
    EXPECT_EQ(form->GvrpStatus->currentText(), "disabled");

    // Set sends one request with exactly one binding, dot1qGvrpStatus. "enabled" is written as 1.
    // Afterwards the window reads again, which is why the status line goes back to "Get: Ok!" and
    // the combo keeps "enabled".
    form->GvrpStatus->setCurrentText("enabled");
    form->SetBtn->click();
    ASSERT_TRUE(settle());
    const auto sets = sim->sets();
    ASSERT_EQ(sets.size(), 1);
    ASSERT_EQ(sets[0].bindings.size(), 1);
    EXPECT_EQ(sets[0].value("1.3.6.1.2.1.17.7.1.1.5.0"), "1");
    EXPECT_EQ(form->GvrpStatus->currentText(), "enabled");
    EXPECT_TRUE(status().startsWith("Get: Ok!")) << status().toStdString();
}

TEST_F(TableEditorFamilyTest, PortInformationWritesThePortAndSelectsItAgain)
{
    auto* form = open<TVLanPortInfomationForm>({"VLAN", "802.1Q", "802.1Q Bridge", "Ports Information"});
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->LV_dot1qPortVlanEntry->topLevelItemCount(), 18);
    // row() finds the top-level item whose first column reads "3"; the OID instance suffix .3
    // below is that port number.
    QTreeWidgetItem* port3 = row(form->LV_dot1qPortVlanEntry, "3");
    ASSERT_NE(port3, nullptr);
    form->LV_dot1qPortVlanEntry->setCurrentItem(port3);
    form->PortVLanID->setText("20");
    form->CB_IngressFiltering->setCurrentText("true");
    // Only the writable columns are bound. Column 1 (PVID) carries the typed 20, and column 3
    // (ingress filtering) carries "true" as 1.
    form->SetBtn->click();
    ASSERT_TRUE(settle());

    const auto sets = sim->sets();
    ASSERT_EQ(sets.size(), 1);
    EXPECT_EQ(sets[0].value("1.3.6.1.2.1.17.7.1.4.5.1.1.3"), "20");
    EXPECT_EQ(sets[0].value("1.3.6.1.2.1.17.7.1.4.5.1.3.3"), "1");
    // Read-only counters are not written.
    EXPECT_FALSE(sets[0].value("1.3.6.1.2.1.17.7.1.4.5.1.5.3").has_value());
    // After the write the table is read again and port 3 is selected once more. The row and the
    // PVID edit must both show the new value 20.
    const QList<QTreeWidgetItem*> selected = form->LV_dot1qPortVlanEntry->selectedItems();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected[0]->text(0), "3");
    EXPECT_EQ(selected[0]->text(1), "20");
    EXPECT_EQ(form->PortVLanID->text(), "20");
}

// The refusals come before any send. An empty VID or MAC gives InputVidAndMac, more than one
// allowed port gives OnePortOnly, and a VID outside 1..4094 gives the range text.
TEST_F(TableEditorFamilyTest, UnicastFilterChecksItsInputBeforeAddingAndDeletesByStatus)
{
    auto* form = open<TUnicastFilterInformationForm>({"VLAN", "802.1Q", "Static Filtering ", "Unicast Information"});
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(status().startsWith("Get: Ok!")) << status().toStdString();
    EXPECT_EQ(form->SetBtn->text(), "Add");
    EXPECT_EQ(form->LV_dot1qStaticUnicastEntry->topLevelItemCount(), 1);

    struct Refusal {
        const char* vid;
        const char* mac;
        int portsChecked;
        const char* message;
    };
    for (const Refusal& r : {Refusal{"", "001A2B000001", 1, TUnicastFilterInformationForm::InputVidAndMac},
                             Refusal{"5", "", 1, TUnicastFilterInformationForm::InputVidAndMac},
                             Refusal{"5", "001A2B000001", 2, TUnicastFilterInformationForm::OnePortOnly},
                             Refusal{"0", "001A2B000001", 1, VlanIdRange},
                             Refusal{"4095", "001A2B000001", 1, VlanIdRange}}) {
        SCOPED_TRACE(r.message);
        // Each case starts from an empty message list and an unchecked grid, so one case's
        // leftovers cannot satisfy the next.
        boxes.clear();
        form->AllowedGrid->ClearAll();
        form->ED_UnicastVID->setText(r.vid);
        form->UnicastAddress->setText(r.mac);
        // Checks the first portsChecked boxes; 2 is enough to break the one-port rule.
        for (int i = 0; i < r.portsChecked; ++i)
            form->AllowedGrid->PortBoxes[i]->setChecked(true);
        form->SetBtn->click();
        EXPECT_EQ(boxes, QStringList{r.message});
    }
    EXPECT_TRUE(sim->sets().isEmpty());

    // One port: written as a permanent entry.
    boxes.clear();
    form->AllowedGrid->ClearAll();
    form->ED_UnicastVID->setText("5");
    form->UnicastAddress->setText("001A2B000001");
    // PortBoxes[3] is the fourth port. It lands in the port list's first octet as 0x10, counting
    // from the most significant bit, which is why the expected octets start with 10.
    form->AllowedGrid->PortBoxes[3]->setChecked(true);
    form->SetBtn->click();
    ASSERT_TRUE(settle());
    auto sets = sim->sets();
    ASSERT_EQ(sets.size(), 1);
    // The instance is the VID 5, then the MAC 001A2B000001 as decimal octets 0.26.43.0.0.1, then a
    // final 0.
    const QString instance = QStringLiteral(".5.0.26.43.0.0.1.0");
    // Column 4 takes 3, which marks the entry permanent as the comment above says, and column 3
    // takes the one-port list. The table then gains the new row.
    EXPECT_EQ(sets[0].value("1.3.6.1.2.1.17.7.1.3.1.1.4" + instance), "3");
    ASSERT_NE(sets[0].find("1.3.6.1.2.1.17.7.1.3.1.1.3" + instance), nullptr);
    EXPECT_EQ(sets[0].find("1.3.6.1.2.1.17.7.1.3.1.1.3" + instance)->octets(), QByteArray::fromHex("1000000000000000"));
    EXPECT_EQ(form->LV_dot1qStaticUnicastEntry->topLevelItemCount(), 2);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();

    // Selecting locks the index edits; Delete sends the status alone.
    QTreeWidgetItem* added = row(form->LV_dot1qStaticUnicastEntry, "5");
    ASSERT_NE(added, nullptr);
    // With a row selected the VID edit turns read-only, Delete is enabled and Set (Add) is
    // disabled, so an existing entry's index cannot be retyped.
    form->LV_dot1qStaticUnicastEntry->setCurrentItem(added);
    EXPECT_TRUE(form->ED_UnicastVID->isReadOnly());
    EXPECT_TRUE(form->DeleteBtn->isEnabled());
    EXPECT_FALSE(form->SetBtn->isEnabled());
    // Delete sends a single binding, the status column set to 2. The row then leaves the table and
    // the VID edit becomes editable again.
    form->DeleteBtn->click();
    ASSERT_TRUE(settle());
    sets = sim->sets();
    ASSERT_EQ(sets.size(), 2);
    ASSERT_EQ(sets[1].bindings.size(), 1);
    EXPECT_EQ(sets[1].value("1.3.6.1.2.1.17.7.1.3.1.1.4" + instance), "2");
    EXPECT_EQ(row(form->LV_dot1qStaticUnicastEntry, "5"), nullptr);
    EXPECT_FALSE(form->ED_UnicastVID->isReadOnly());

    // Delete with nothing typed warns and sends nothing.
    boxes.clear();
    // Delete is enabled by hand here to reach its own check. With no row selected it is refused
    // with SelectEntryToDelete, and the log stays at the two earlier requests.
    form->LV_dot1qStaticUnicastEntry->clearSelection();
    form->DeleteBtn->setEnabled(true);
    form->DeleteBtn->click();
    EXPECT_EQ(boxes, QStringList{TUnicastFilterInformationForm::SelectEntryToDelete});
    EXPECT_EQ(sim->sets().size(), 2);
}

TEST_F(TableEditorFamilyTest, NlbEntriesAreCreatedWithTheirPortsAndDestroyedByStatus)
{
    auto* form = open<TNLBUnicastFDBForm>({"Layer 2", "NLB", "Unicast FDB Settings"});
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(status().startsWith("Get: Ok!")) << status().toStdString();
    const int rowsBefore = form->LV_NlbFdbEntry->topLevelItemCount();

    // Add with an empty MAC is refused before anything is sent.
    form->AddBtn->click();
    EXPECT_EQ(boxes, QStringList{NlbFdbForm::InputMac});
    EXPECT_TRUE(sim->sets().isEmpty());

    boxes.clear();
    form->ED_MACAddress->setText("00AABB000001");
    form->EgressGrid->PortBoxes[0]->setChecked(true);
    form->EgressGrid->PortBoxes[1]->setChecked(true);
    form->AddBtn->click();
    ASSERT_TRUE(settle());
    auto sets = sim->sets();
    ASSERT_EQ(sets.size(), 1) << status().toStdString();
    // Column 3 of this entry is the row status and column 2 the egress ports. The instance is MAC
    // 00AABB000001 written as decimal octets 0.170.187.0.0.1.
    const QString entry = QStringLiteral("1.3.6.1.4.1.32473.12.77.3.1.1.");
    const QString instance = QStringLiteral(".0.170.187.0.0.1");
    // Creation sends status 4 (createAndGo) together with the ports in one request. Ports 0 and 1
    // set the two top bits of the first octet, giving C0.
    EXPECT_EQ(sets[0].value(entry + "3" + instance), "4");
    ASSERT_NE(sets[0].find(entry + "2" + instance), nullptr);
    EXPECT_EQ(sets[0].find(entry + "2" + instance)->octets().left(1), QByteArray::fromHex("C0"));
    EXPECT_EQ(form->LV_NlbFdbEntry->topLevelItemCount(), rowsBefore + 1);

    // Selecting locks the MAC edit; Delete sends the status alone.
    form->LV_NlbFdbEntry->setCurrentItem(form->LV_NlbFdbEntry->topLevelItem(form->LV_NlbFdbEntry->topLevelItemCount() - 1));
    EXPECT_FALSE(form->ED_MACAddress->isEnabled());
    EXPECT_TRUE(form->DeleteBtn->isEnabled());
    EXPECT_FALSE(form->AddBtn->isEnabled());
    // Delete sends only status 6 (destroy), and the table returns to its earlier size.
    form->DeleteBtn->click();
    ASSERT_TRUE(settle());
    sets = sim->sets();
    ASSERT_EQ(sets.size(), 2);
    ASSERT_EQ(sets[1].bindings.size(), 1);
    EXPECT_EQ(sets[1].value(entry + "3" + instance), "6");
    EXPECT_EQ(form->LV_NlbFdbEntry->topLevelItemCount(), rowsBefore);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    // Closes the unicast window before the multicast one opens, so open() and the checks below see
    // only the new window.
    dialog.reset();

    auto* multicast = open<TNLBMulticastFDBForm>({"Layer 2", "NLB", "Multicast FDB Settings"});
    ASSERT_NE(multicast, nullptr);
    // A MAC with no VLAN gives InputVlanAndMac. The loop then checks that both ends outside
    // 1..4094 give the range text.
    multicast->ED_MACAddress->setText("01005E000001");
    multicast->AddBtn->click();
    EXPECT_EQ(boxes, QStringList{NlbFdbForm::InputVlanAndMac});
    // Letters never get into the edit: its constraint refuses them as typed.
    for (const char* vlan : {"0", "4095"}) {
        SCOPED_TRACE(vlan);
        boxes.clear();
        multicast->ED_MulticastVID->setText(vlan);
        multicast->AddBtn->click();
        EXPECT_EQ(boxes, QStringList{VlanIdRange});
    }
    // Both multicast refusals happen before sending, so only the two unicast requests are in the
    // log.
    EXPECT_EQ(sim->sets().size(), 2);
}

// Runs the DHCP relay window's Add with the server address typed into its
// dialog; the dialog is closed when Set leaves it open.
void addRelayServer(TBOOTCtrlTableForm* form, const QString& server)
{
    // The zero-delay timer fires from the event loop that Add runs while its dialog is open. That
    // is why the lambda finds NewBootpCtrlForm already set and click() returns only once the
    // dialog closes. The interface edit is fixed to "System" and disabled.
    QTimer::singleShot(0, form, [form, server] {
        TNewBootpCtrlForm* dialog = form->NewBootpCtrlForm;
        EXPECT_EQ(dialog->Edit1->text(), "System");
        EXPECT_FALSE(dialog->Edit1->isEnabled());
        dialog->Edit2->setText(server);
        dialog->SetBtn->click();
        // When Set is refused the dialog stays open. reject() closes it so AddBtn->click() can
        // return and the test goes on.
        if (dialog->isVisible())
            dialog->reject();
    });
    form->AddBtn->click();
}

// The port grids of the windows that edit one port list, as the window
// opens: every port the switch has is shown whole, its box and its number,
// with no scroll bar of the grid or around it in the way.
TEST_F(TableEditorFamilyTest, PortGridsShowEveryPortWhole)
{
    // These windows each hold exactly one port grid.
    const QStringList paths[] = {
        {"VLAN", "802.1Q", "Static Filtering ", "Unicast Information"},
        {"Layer 2", "Traffic Segmentation Table "},
        {"Layer 2", "NLB", "Unicast FDB Settings"},
        {"Layer 2", "NLB", "Multicast FDB Settings"},
    };
    for (const QStringList& path : paths) {
        SCOPED_TRACE(path.join(" > ").toStdString());
        auto* window = open<QDialog>(path);
        ASSERT_NE(window, nullptr);
        // The window must be shown and its events processed so that layouts give the boxes real
        // sizes before they are measured.
        window->show();
        QCoreApplication::processEvents();
        const auto grids = window->findChildren<TPortUitForm*>();
        ASSERT_EQ(grids.size(), 1);
        QStringList shown;
        for (QCheckBox* box : grids[0]->PortBoxes) {
            // The grid holds more boxes than the switch has ports; boxes hidden within the window
            // are skipped. The 18 shown ones must each be fully visible and at least as wide as
            // their size hint, so no box or number is clipped.
            if (!box->isVisibleTo(window))
                continue;
            shown << box->text();
            EXPECT_EQ(box->visibleRegion(), QRegion(box->rect())) << "port " << box->text().toStdString();
            EXPECT_GE(box->width(), box->sizeHint().width()) << "port " << box->text().toStdString();
        }
        EXPECT_EQ(shown.size(), 18);
        // Only scroll areas that contain the grid or sit inside it matter. Any other scroll area
        // in the window may keep its scroll bars.
        for (const QScrollArea* area : window->findChildren<QScrollArea*>()) {
            if (!area->isAncestorOf(grids[0]) && !grids[0]->isAncestorOf(area))
                continue;
            EXPECT_FALSE(area->horizontalScrollBar()->isVisible()) << area->objectName().toStdString();
            EXPECT_FALSE(area->verticalScrollBar()->isVisible()) << area->objectName().toStdString();
        }
    }
}

TEST_F(TableEditorFamilyTest, DhcpRelayAddsUpToFourServersPerInterface)
{
    auto* form = open<TBOOTCtrlTableForm>({"Layer 3", "DHCP Relay", "DHCP Relay Control"});
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(status().startsWith("Get: Ok!")) << status().toStdString();
    const QString statusColumn = QStringLiteral("1.3.6.1.4.1.32473.12.42.3.1.1.3.");
    // "System" as a length-prefixed index, then the server address.
    const QString system = QStringLiteral("6.83.121.115.116.101.109.");

    // "1.2.3" is refused twice in order: first the shared ValidIpLower check, then the dialog's
    // own ValidIpAddress. Nothing is written.
    addRelayServer(form, "1.2.3");
    EXPECT_EQ(boxes, (QStringList{FormInputChecks::ValidIpLower, TNewBootpCtrlForm::ValidIpAddress}));
    EXPECT_TRUE(sim->sets().isEmpty());

    boxes.clear();
    // The simulator may already hold servers for "System". The loop counts them and adds only as
    // many as bring the interface to ServersPerInterface. Each add sends status 4 under the index
    // of "System" followed by the new address.
    const int rowsBefore = form->LV_BootpCtrlEntry->topLevelItemCount();
    int systemRows = 0;
    for (int i = 0; i < rowsBefore; ++i)
        systemRows += form->LV_BootpCtrlEntry->topLevelItem(i)->text(0) == "System" ? 1 : 0;
    for (int server = 1; systemRows < TBOOTCtrlTableForm::ServersPerInterface; ++server, ++systemRows) {
        const QString address = QStringLiteral("10.0.0.%1").arg(server);
        addRelayServer(form, address);
        ASSERT_TRUE(settle());
        const auto sets = sim->sets();
        ASSERT_FALSE(sets.isEmpty());
        EXPECT_EQ(sets.last().value(statusColumn + system + address), "4") << address.toStdString();
    }
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    const qsizetype written = sim->sets().size();

    // A fifth server for the interface is refused before anything is sent.
    addRelayServer(form, "10.0.0.99");
    EXPECT_EQ(boxes, QStringList{TBOOTCtrlTableForm::FourServersAtMost});
    EXPECT_EQ(sim->sets().size(), written);

    // Delete destroys the selected entry.
    QTreeWidgetItem* first = nullptr;
    // Picks the first "System" row. Its second column is the server address that completes the OID
    // instance for the destroy request.
    for (int i = 0; i < form->LV_BootpCtrlEntry->topLevelItemCount() && !first; ++i)
        if (form->LV_BootpCtrlEntry->topLevelItem(i)->text(0) == "System")
            first = form->LV_BootpCtrlEntry->topLevelItem(i);
    ASSERT_NE(first, nullptr);
    const QString server = first->text(1);
    form->LV_BootpCtrlEntry->setCurrentItem(first);
    // Delete sends status 6 for that one entry, after which one fewer than ServersPerInterface
    // "System" rows remain.
    form->DeleteBtn->click();
    ASSERT_TRUE(settle());
    const auto sets = sim->sets();
    ASSERT_EQ(sets.size(), written + 1);
    EXPECT_EQ(sets.last().value(statusColumn + system + server), "6");
    int left = 0;
    for (int i = 0; i < form->LV_BootpCtrlEntry->topLevelItemCount(); ++i)
        left += form->LV_BootpCtrlEntry->topLevelItem(i)->text(0) == "System" ? 1 : 0;
    EXPECT_EQ(left, TBOOTCtrlTableForm::ServersPerInterface - 1);
}

TEST_F(TableEditorFamilyTest, StatisticsTablesReadAndRefresh)
{
    // Both menu items open the same StatisticsTableForm type; each is checked for a successful
    // read, more than 12 columns, and a successful re-read from Button1.
    const QStringList base{"Security", "802.1X", "MAC_Based Authentication"};
    for (const char* item : {"EAP Over Land  Frames Statistic Table", "Diagnostics Information"}) {
        SCOPED_TRACE(item);
        auto* form = open<StatisticsTableForm>(base + QStringList{item});
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(status().startsWith("Get: Ok!")) << status().toStdString();
        EXPECT_GT(form->ListView1->columnCount(), 12);
        form->Button1->click();
        EXPECT_TRUE(status().startsWith("Get: Ok!")) << status().toStdString();
        // Closes the window so the next item's open() finds only its own window.
        dialog.reset();
    }
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
}

} // namespace
