// The table editors with an edit area or dialog of their own: static
// multicast filters, the ARP table, IPv6 static routes and protocol VLAN
// ports, against vrx-sim. What each refuses is refused before anything is
// sent; what it writes is checked in the simulator's set log.
#include "WindowTestSupport.h"

#include "mgmtlib/NmEditConstraintRule.h"
#include "panel/FormInputChecks.h"
#include "panel/PortUnitFormUnit.h"
#include "support/QtPrinters.h"
#include "support/SetLog.h"
#include "windows/ARPAddEditUnit.h"
#include "windows/ARPConfigFormUnit.h"
#include "windows/Ipv6StaticRouteEditFormUnit.h"
#include "windows/Ipv6StaticRouteFormUnit.h"
#include "windows/MulticastFilterInformationFormUnit.h"
#include "windows/UnicastFilterInformationFormUnit.h"
#include "windows/dot1vProtocolPortEditUnit.h"
#include "windows/dot1vProtocolPortFormUnit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>

namespace {

using namespace WindowTest;

using TableEditorDialogTest = FormSuite;

// Runs fill on the dialog once its window shows it, then presses press;
// a dialog that stays open (its input refused) is closed.
void inDialog(QDialog* dialog, const std::function<void()>& fill, QPushButton* press)
{
    // The call is queued before the opener is clicked because a click that opens a modal dialog
    // does not return until that dialog closes. With a zero delay it runs from the event loop the
    // dialog spins. Passing dialog as the context object drops the call if the dialog is destroyed
    // first.
    QTimer::singleShot(0, dialog, [dialog, fill, press] {
        fill();
        // A refused input leaves the dialog open after its message box. Without this reject the
        // dialog's loop would never end, and neither would the test.
        press->click();
        if (dialog->isVisible())
            dialog->reject();
    });
}

// What the edit's constraint says of the text (an empty text: that one is needed).
QString constraintMessage(const char* format, const QString& text)
{
    // The expected text comes from parsing the same format string the edit uses. A test then
    // follows the rule's own wording instead of a copied message.
    const NmEditConstraintRule rule = NmEditConstraintRule::parse(QString::fromLatin1(format));
    // Emptiness is not passed through check. It has its own failure kind, EmptyValueEntry, whose
    // message is returned.
    if (text.isEmpty())
        return rule.failure(NmEditConstraintRule::EmptyValueEntry).message;
    const auto failure = rule.check(text);
    // Text that passes the rule yields an empty QString.
    return failure ? failure->message : QString();
}

// Opens the dialog with opener, fills it once it shows, then presses press.
template <class Dialog>
void runDialog(Dialog* dialog, QPushButton* opener, QPushButton* press, const std::function<void(Dialog*)>& fill)
{
    // The typed fill is wrapped in a no-argument lambda that captures the dialog by value, so
    // inDialog can run it from the queued call.
    inDialog(dialog, [=] { fill(dialog); }, press);
    // The dialog is opened only after the fill has been queued.
    opener->click();
}

// Makes the first row that matches the current one; whether there is one and it is selected.
bool selectRow(QTreeWidget* list, const std::function<bool(const QTreeWidgetItem*)>& matches)
{
    // The scan stops at the first match. An empty list or one with no matching row returns false.
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list->topLevelItem(i);
        if (matches(item)) {
            list->setCurrentItem(item);
            // Whether setCurrentItem also selects depends on the list's selection mode. The result
            // is therefore read back, so callers can assert that the buttons tied to a selection
            // will react.
            return item->isSelected();
        }
    }
    return false;
}

TEST_F(TableEditorDialogTest, MulticastFilterRefusesBadInputAndWritesByColumn)
{
    auto* form = open<TMulticastFilterInformationForm>({"VLAN", "802.1Q", "Static Filtering ", "Multicast Information"});
    ASSERT_NE(form, nullptr);
    // A status starting with "Get: Ok!" shows that the form's first read from the simulator
    // succeeded.
    EXPECT_TRUE(status().startsWith("Get: Ok!")) << status().toStdString();
    const int rowsBefore = form->LV_dot1qStaticMulticastEntry->topLevelItemCount();
    // At least one row is needed so that the later counts show rows being added and removed.
    ASSERT_GT(rowsBefore, 0);
    // With no row selected, tab 1 is hidden, Add is enabled and Set is not.
    EXPECT_FALSE(form->PageControl1->isTabVisible(1));
    EXPECT_TRUE(form->AddBtn->isEnabled());
    EXPECT_FALSE(form->SetBtn->isEnabled());

    // Each case pairs a VID and a MAC text with the one message box it must raise.
    struct Refusal {
        const char* vid;
        const char* mac;
        QString message;
    };
    const Refusal refusals[] = {
        {"", "01005E000001", TUnicastFilterInformationForm::InputVidAndMac},
        {"5", "", TUnicastFilterInformationForm::InputVidAndMac},
        {"abc", "01005E000001", TUnicastFilterInformationForm::InputVidAndMac}, // no digit is kept
        {"0", "01005E000001", constraintMessage("%i{n1x4094}", "0")},
        {"4095", "01005E000001", constraintMessage("%i{n1x4094}", "4095")},
        {"5", "01005E00", FormInputChecks::InvalidMacAddress},
    };
    // The box list is cleared on each pass, so each comparison holds only that attempt's message
    // and demands exactly one box.
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(std::string(r.vid) + " " + r.mac);
        boxes.clear();
        form->ED_MulticastVID->setText(r.vid);
        form->ED_MACAddress->setText(r.mac);
        form->AddBtn->click();
        EXPECT_EQ(boxes, QStringList{r.message});
    }
    // The set log stays empty across all six cases, so every refusal happened before any request
    // was sent.
    EXPECT_TRUE(sim->sets().isEmpty());

    // Add: a permanent entry for any receive port with its egress ports.
    boxes.clear();
    form->ED_MulticastVID->setText("5");
    form->ED_MACAddress->setText("01005E000001");
    // The grid is cleared first, so that only port box 2 is in the mask. In this grid box 2 sets
    // bit 0x20 of the first byte, the third bit from the top.
    form->EgressGrid->ClearAll();
    form->EgressGrid->PortBoxes[2]->setChecked(true);
    form->AddBtn->click();
    // settle lets the request round-trip and the list refresh before the log is read.
    ASSERT_TRUE(settle());
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    const QString entry = QStringLiteral("1.3.6.1.2.1.17.7.1.3.2.1.");
    // The instance is VID 5, then the six MAC bytes in decimal (0x5E is 94), then a receive port
    // of 0. The 0 matches the "any receive port" of the add.
    const QString instance = QStringLiteral(".5.1.0.94.0.0.1.0");
    auto sets = sim->sets();
    // One set request carries both the status column and the egress column of the new entry.
    ASSERT_EQ(sets.size(), 1);
    EXPECT_EQ(sets[0].value(entry + "5" + instance), "3");
    // The binding is asserted present before octets() is called on it.
    ASSERT_NE(sets[0].find(entry + "3" + instance), nullptr);
    EXPECT_EQ(sets[0].find(entry + "3" + instance)->octets(), QByteArray::fromHex("2000000000000000"));
    // The new row appears in the list without reopening the form.
    EXPECT_EQ(form->LV_dot1qStaticMulticastEntry->topLevelItemCount(), rowsBefore + 1);

    // Selecting locks the index; Edit sends the ports without the status.
    ASSERT_TRUE(select(form->LV_dot1qStaticMulticastEntry, {"5"}));
    // Once a row is selected, VID and status can no longer be changed; only Set is offered.
    EXPECT_FALSE(form->ED_MulticastVID->isEnabled());
    EXPECT_FALSE(form->CB_Status->isEnabled());
    EXPECT_TRUE(form->SetBtn->isEnabled());
    EXPECT_FALSE(form->AddBtn->isEnabled());
    // The selected row's mask is read back into the grid: only box 2 is checked.
    EXPECT_EQ(form->EgressGrid->CheckedCount(), 1);
    // Box 4 adds bit 0x08 to the 0x20 already set, so the first byte becomes 0x28.
    form->EgressGrid->PortBoxes[4]->setChecked(true);
    form->SetBtn->click();
    ASSERT_TRUE(settle());
    sets = sim->sets();
    ASSERT_EQ(sets.size(), 2);
    // The edit is a single binding: the egress column, with no status column.
    EXPECT_EQ(sets[1].bindings.size(), 1);
    ASSERT_NE(sets[1].find(entry + "3" + instance), nullptr);
    EXPECT_EQ(sets[1].find(entry + "3" + instance)->octets(), QByteArray::fromHex("2800000000000000"));

    // Delete sends the index and the status "invalid" alone.
    ASSERT_TRUE(select(form->LV_dot1qStaticMulticastEntry, {"5"}));
    form->DeleteBtn->click();
    ASSERT_TRUE(settle());
    sets = sim->sets();
    ASSERT_EQ(sets.size(), 3);
    ASSERT_EQ(sets[2].bindings.size(), 1);
    EXPECT_EQ(sets[2].value(entry + "5" + instance), "2");
    // The deleted row leaves the list. With nothing selected, the VID edit is enabled again.
    EXPECT_EQ(row(form->LV_dot1qStaticMulticastEntry, "5"), nullptr);
    EXPECT_TRUE(form->ED_MulticastVID->isEnabled());
    // The boxes were last cleared before the add, so this covers the add, the edit and the delete
    // together.
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
}

// "System" as a length-prefixed index, the default route's destination and
// a next hop as sub-identifiers.
const QString SystemIndex = QStringLiteral("6.83.121.115.116.101.109");
// Sixteen zero sub-identifiers, one per byte, make the all-zero IPv6 address used as the default
// route's destination.
const QString Unspecified = QStringLiteral("0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0");
// This is hop32 byte by byte in decimal: FE80 gives 254.128, and 021A gives 2.26, ending in 09 as
// 9.
const QString NextHopIndex = QStringLiteral("254.128.0.0.0.0.0.0.2.26.43.255.254.0.0.9");

// The dialog's preset state is checked on every call. The expectations run from the queued call
// inside the modal loop, and still count against the running test.
void addDefaultRoute(TIpv6StaticRouteForm* form, const QString& interface, const QString& nextHop, const QString& metric)
{
    // The same dialog object, owned by the form, is reused by every call.
    TIpv6StaticRouteEditForm* dialog = form->Ipv6StaticRouteEditForm;
    inDialog(dialog, [=] {
        EXPECT_EQ(dialog->windowTitle(), "IPV6 Static Route(Add default): 127.0.0.1");
        EXPECT_EQ(dialog->edtDst->text(), TIpv6StaticRouteEditForm::DefaultDestination);
        EXPECT_FALSE(dialog->edtDst->isEnabled());
        EXPECT_FALSE(dialog->edtPrefix->isEnabled());
        EXPECT_EQ(dialog->cbxStatus->currentText(), "createAndGo");
        dialog->edtInterface->setText(interface);
        dialog->edtNextHop->setText(nextHop);
        dialog->edtMetric->setText(metric);
    }, dialog->btnSet);
    form->AddDefaultBtn->click();
}

TEST_F(TableEditorDialogTest, Ipv6RouteDialogChecksTheNextHopAndMetric)
{
    auto* form = open<TIpv6StaticRouteForm>({"Layer 3", "IPv6 Management", "IPv6 Static Route Table"});
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), "IPV6 Static Route Table: 127.0.0.1");
    EXPECT_TRUE(status().startsWith("Get: Ok!")) << status().toStdString();
    const int rowsBefore = form->LV_Ipv6StaticRouteEntry->topLevelItemCount();
    // ST_Count mirrors the number of rows in the list.
    EXPECT_EQ(form->ST_Count->text(), QString::number(rowsBefore));
    EXPECT_FALSE(form->DeleteBtn->isEnabled());

    // Thirty-two hex digits with no separators make the 16 bytes of a next hop. The cases below
    // cut one digit, add one, or use colon notation.
    const QString hop32 = QStringLiteral("FE80000000000000021A2BFFFE000009");
    struct Refusal {
        const char* what;
        QString nextHop;
        QString metric;
        QString message;
    };
    // Every next-hop case has an empty metric, and the later add shows an empty metric passes. So
    // those cases are refused for the next hop alone, and the metric cases use a valid hop32 to
    // reach the metric check.
    const Refusal refusals[] = {
        {"no next hop", "", "", TIpv6StaticRouteEditForm::NextHopNeeded},
        {"31 digits", hop32.left(31), "", FormInputChecks::ValidIpv6Address},
        {"33 digits", hop32 + "0", "", FormInputChecks::ValidIpv6Address},
        {"a colon", "FE80::21A:2BFF:FE00:9", "", FormInputChecks::ValidIpv6Address},
        {"the destination", TIpv6StaticRouteEditForm::DefaultDestination, "", TIpv6StaticRouteEditForm::DuplicateAddress},
        {"metric 0", hop32, "0", TIpv6StaticRouteEditForm::MetricRange},
        {"metric 65536", hop32, "65536", TIpv6StaticRouteEditForm::MetricRange},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.what);
        boxes.clear();
        // Each attempt reopens the dialog through the add-default button, so its preset checks run
        // again every time.
        addDefaultRoute(form, "System", r.nextHop, r.metric);
        EXPECT_EQ(boxes, QStringList{r.message});
    }
    EXPECT_TRUE(sim->sets().isEmpty());

    // Lower-case digits pass; an empty metric is left out of the write.
    boxes.clear();
    // Lower-case digits are accepted, and give the same index bytes as the upper-case form.
    addDefaultRoute(form, "System", hop32.toLower(), "");
    ASSERT_TRUE(settle());
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    const QString entry = QStringLiteral("1.3.6.1.4.1.32473.12.26.3.1.1.");
    // The row index is the destination, a prefix length of 0, the length-prefixed interface name,
    // then the next hop, in that order.
    const QString instance = "." + Unspecified + ".0." + SystemIndex + "." + NextHopIndex;
    auto sets = sim->sets();
    ASSERT_EQ(sets.size(), 1) << status().toStdString();
    // Column 7 is written with 4, matching the dialog's preset status createAndGo.
    EXPECT_EQ(sets[0].value(entry + "7" + instance), "4");
    EXPECT_FALSE(sets[0].value(entry + "5" + instance).has_value());
    EXPECT_EQ(form->LV_Ipv6StaticRouteEntry->topLevelItemCount(), rowsBefore + 1);
    EXPECT_EQ(form->ST_Count->text(), QString::number(rowsBefore + 1));

    // A metric given is written.
    addDefaultRoute(form, "System", hop32.left(31) + "A", "20");
    ASSERT_TRUE(settle());
    sets = sim->sets();
    ASSERT_EQ(sets.size(), 2);
    const QString otherHop = "." + Unspecified + ".0." + SystemIndex + ".254.128.0.0.0.0.0.0.2.26.43.255.254.0.0.10";
    // Column 5 is where the given metric of 20 lands; the first add left it unwritten.
    EXPECT_EQ(sets[1].value(entry + "5" + otherHop), "20");

    // Delete: refused without a selection, else the index and "destroy" alone.
    boxes.clear();
    form->LV_Ipv6StaticRouteEntry->clearSelection();
    // The button is forced on while nothing is selected. This reaches the form's own no-selection
    // check, which the disabled button would otherwise hide.
    form->DeleteBtn->setEnabled(true);
    form->DeleteBtn->click();
    EXPECT_EQ(boxes, QStringList{TIpv6StaticRouteForm::ChooseItemFirst});
    // The refused delete adds nothing to the set log.
    EXPECT_EQ(sim->sets().size(), 2);
    // Column 3 holds the next hop. The row ending in 09 is the first route added, not the one
    // ending in 0A.
    ASSERT_TRUE(selectRow(form->LV_Ipv6StaticRouteEntry, [](const QTreeWidgetItem* item) {
        return item->text(3).endsWith("09", Qt::CaseInsensitive);
    }));
    EXPECT_TRUE(form->DeleteBtn->isEnabled());
    form->DeleteBtn->click();
    ASSERT_TRUE(settle());
    sets = sim->sets();
    ASSERT_EQ(sets.size(), 3);
    ASSERT_EQ(sets[2].bindings.size(), 1);
    // The first route's index is sent with 6, the destroy value named above, as its only binding.
    EXPECT_EQ(sets[2].value(entry + "7" + instance), "6");
    // One of the two added routes remains, so the count stays one above where it began.
    EXPECT_EQ(form->LV_Ipv6StaticRouteEntry->topLevelItemCount(), rowsBefore + 1);
}

void runArpDialog(TARPConfigForm* form, QPushButton* opener, const std::function<void(TARPAddEdit*)>& fill)
{
    // Either opener uses the same dialog, submitted through its OK button.
    runDialog(form->ARPAddEdit, opener, form->ARPAddEdit->OkBtn, fill);
}

TEST_F(TableEditorDialogTest, ArpTableAddsEditsAndDeletesEntriesByTheirAddress)
{
    auto* form = open<TARPConfigForm>({"Basic Configuration", "MIB II", "ARP Table"});
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(status().startsWith("Get: Ok!")) << status().toStdString();
    const int rowsBefore = form->LV_ipNetToPhysicalEntry->topLevelItemCount();
    ASSERT_GE(rowsBefore, 2);
    // The address reads as its dotted quad, the length prefix gone.
    EXPECT_EQ(form->LV_ipNetToPhysicalEntry->topLevelItem(0)->text(2), "10.90.90.1");
    EXPECT_EQ(form->LV_ipNetToPhysicalEntry->topLevelItem(0)->text(1), "ipv4");
    // Edit stays disabled until a row is selected.
    EXPECT_FALSE(form->EditBtn->isEnabled());

    struct Refusal {
        const char* what;
        const char* index;
        const char* address;
        const char* mac;
        QString message;
    };
    // The interface and MAC edits are checked by constraint rules. Bad addresses, whether short,
    // out of range or a name, all give the one ValidIpLower message.
    const Refusal refusals[] = {
        {"no interface", "", "10.90.90.30", "001A2B900030",
         constraintMessage("%i{n1x65535}", "")},
        {"interface 0", "0", "10.90.90.30", "001A2B900030", constraintMessage("%i{n1x65535}", "0")},
        {"interface 65536", "65536", "10.90.90.30", "001A2B900030", constraintMessage("%i{n1x65535}", "65536")},
        {"three octets", "1", "10.90.90", "001A2B900030", FormInputChecks::ValidIpLower},
        {"octet 256", "1", "10.90.90.256", "001A2B900030", FormInputChecks::ValidIpLower},
        {"a name", "1", "gateway", "001A2B900030", FormInputChecks::ValidIpLower},
        {"no MAC", "1", "10.90.90.30", "", constraintMessage("%s{M}", "")},
        {"short MAC", "1", "10.90.90.30", "001A2B90", constraintMessage("%s{M}", "001A2B90")},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.what);
        boxes.clear();
        runArpDialog(form, form->AddBtn, [&r](TARPAddEdit* dialog) {
            dialog->IndexEdit->setText(r.index);
            dialog->IPEdit->setText(r.address);
            dialog->MACEdit->setText(r.mac);
        });
        EXPECT_EQ(boxes, QStringList{r.message});
    }
    EXPECT_TRUE(sim->sets().isEmpty());

    // Add: a static IPv4 entry, created with its MAC and type.
    boxes.clear();
    // Add presets the type to static and the address type to ipv4, and leaves the interface index
    // editable.
    runArpDialog(form, form->AddBtn, [](TARPAddEdit* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "ARP Add:127.0.0.1");
        EXPECT_EQ(dialog->OkBtn->text(), "Add");
        EXPECT_EQ(dialog->TypeComb->currentText(), "static");
        EXPECT_EQ(dialog->IpTypeComb->currentText(), "ipv4");
        EXPECT_TRUE(dialog->IndexEdit->isEnabled());
        dialog->IndexEdit->setText("1");
        dialog->IPEdit->setText("10.90.90.30");
        dialog->MACEdit->setText("001A2B900030");
    });
    ASSERT_TRUE(settle());
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    const QString entry = QStringLiteral("1.3.6.1.2.1.4.35.1.");
    // The instance is interface 1, address type 1, address length 4, then the four octets of
    // 10.90.90.30.
    const QString instance = QStringLiteral(".1.1.4.10.90.90.30");
    auto sets = sim->sets();
    ASSERT_EQ(sets.size(), 1) << status().toStdString();
    // Column 8 is the row status, created with 4 (createAndGo). Column 6 takes 4 for the static
    // type, and column 4 takes the six MAC bytes.
    EXPECT_EQ(sets[0].value(entry + "8" + instance), "4");
    EXPECT_EQ(sets[0].value(entry + "6" + instance), "4");
    ASSERT_NE(sets[0].find(entry + "4" + instance), nullptr);
    EXPECT_EQ(sets[0].find(entry + "4" + instance)->octets(), QByteArray::fromHex("001A2B900030"));
    // Column 7 is not part of the write.
    EXPECT_FALSE(sets[0].value(entry + "7" + instance).has_value());
    EXPECT_EQ(form->LV_ipNetToPhysicalEntry->topLevelItemCount(), rowsBefore + 1);

    // Edit: the selected entry again (not what the Add left), its index
    // locked; it is written as active.
    const auto isAdded = [](const QTreeWidgetItem* item) { return item->text(2) == "10.90.90.30"; };
    ASSERT_TRUE(selectRow(form->LV_ipNetToPhysicalEntry, isAdded));
    EXPECT_TRUE(form->EditBtn->isEnabled());
    // Edit reloads the selected row. Its interface and address are locked, since together they
    // form the row's index; only the MAC and type can change.
    runArpDialog(form, form->EditBtn, [](TARPAddEdit* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "ARP Edit:127.0.0.1");
        EXPECT_EQ(dialog->OkBtn->text(), "Set");
        EXPECT_FALSE(dialog->IndexEdit->isEnabled());
        EXPECT_FALSE(dialog->IPEdit->isEnabled());
        EXPECT_EQ(dialog->IPEdit->text(), "10.90.90.30");
        dialog->MACEdit->setText("001A2B900031");
    });
    ASSERT_TRUE(settle());
    sets = sim->sets();
    ASSERT_EQ(sets.size(), 2);
    // The edit writes the row status as 1 (active) and the new MAC to the same instance.
    EXPECT_EQ(sets[1].value(entry + "8" + instance), "1");
    EXPECT_EQ(sets[1].find(entry + "4" + instance)->octets(), QByteArray::fromHex("001A2B900031"));

    // Delete: the index and "destroy" alone.
    ASSERT_TRUE(selectRow(form->LV_ipNetToPhysicalEntry, isAdded));
    // Delete sends only the row status, set to 6, for the selected address.
    form->DeleteBtn->click();
    ASSERT_TRUE(settle());
    sets = sim->sets();
    ASSERT_EQ(sets.size(), 3);
    ASSERT_EQ(sets[2].bindings.size(), 1);
    EXPECT_EQ(sets[2].value(entry + "8" + instance), "6");
    // The list returns to its starting count once the added entry is gone.
    EXPECT_EQ(form->LV_ipNetToPhysicalEntry->topLevelItemCount(), rowsBefore);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
}

void runPortDialog(Tdot1vProtocolPortForm* form, QPushButton* opener,
                   const std::function<void(Tdot1vProtocolPortEdit*)>& fill)
{
    // Add and Edit share one dialog, submitted with its btnSet button.
    runDialog(form->dot1vProtocolPortEdit, opener, form->dot1vProtocolPortEdit->btnSet, fill);
}

TEST_F(TableEditorDialogTest, ProtocolVlanPortsAreCreatedThenGivenTheirPriority)
{
    auto* form = open<Tdot1vProtocolPortForm>({"VLAN", "Protocol VLAN", "Port Table"});
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(status().startsWith("Get: Ok!")) << status().toStdString();
    // The form's status bar carries the object name "statBar".
    EXPECT_EQ(form->statBar->objectName(), "statBar");
    const int rowsBefore = form->LV_dot1vProtocolPortEntry->topLevelItemCount();
    ASSERT_GE(rowsBefore, 2);

    struct Refusal {
        const char* what;
        const char* port;
        const char* group;
        const char* vid;
        QString message;
    };
    // The port edit's rule has no range, so only its empty case is refused. The group and VLAN
    // rules carry ranges, of which the empty group and the VLAN ends are tried.
    const Refusal refusals[] = {
        {"no port", "", "7", "30", constraintMessage("%i", "")},
        {"no group", "3", "", "30", constraintMessage("%i{n1x2147483647}", "")},
        {"VLAN 0", "3", "7", "0", constraintMessage("%i{n1x4094}", "0")},
        {"VLAN 4095", "3", "7", "4095", constraintMessage("%i{n1x4094}", "4095")},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.what);
        boxes.clear();
        runPortDialog(form, form->AddBtn, [&r](Tdot1vProtocolPortEdit* dialog) {
            dialog->edt_baseport->setText(r.port);
            dialog->edt_groupid->setText(r.group);
            dialog->edt_groupvid->setText(r.vid);
        });
        EXPECT_EQ(boxes, QStringList{r.message});
    }
    EXPECT_TRUE(sim->sets().isEmpty());

    // Add: the row with its VLAN first, then its priority.
    boxes.clear();
    // Priority starts at "-". Choosing 5 is what makes the add send a second request.
    runPortDialog(form, form->AddBtn, [](Tdot1vProtocolPortEdit* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Protocol VLAN Port Add Table");
        EXPECT_EQ(dialog->edt_grouppri->currentText(), "-");
        EXPECT_TRUE(dialog->edt_baseport->isEnabled());
        dialog->edt_baseport->setText("3");
        dialog->edt_groupid->setText("7");
        dialog->edt_groupvid->setText("30");
        dialog->edt_grouppri->setCurrentText("5");
    });
    ASSERT_TRUE(settle());
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    const QString vid = QStringLiteral("1.3.6.1.2.1.17.7.1.5.2.1.2.3.7");
    // The VLAN and row-status columns share the instance 3.7, the port and then the group; the
    // priority column uses the same instance.
    const QString rowStatus = QStringLiteral("1.3.6.1.2.1.17.7.1.5.2.1.3.3.7");
    const QString priority = QStringLiteral("1.3.6.1.4.1.32473.12.16.1.2.1.1.3.7");
    auto sets = sim->sets();
    // The add is two requests. The first creates the row with its VLAN and createAndGo; the second
    // sets the priority on the row that now exists.
    ASSERT_EQ(sets.size(), 2) << status().toStdString();
    EXPECT_EQ(sets[0].bindings.size(), 2);
    EXPECT_EQ(sets[0].value(vid), "30");
    EXPECT_EQ(sets[0].value(rowStatus), "4");
    ASSERT_EQ(sets[1].bindings.size(), 1);
    EXPECT_EQ(sets[1].value(priority), "5");
    EXPECT_EQ(form->LV_dot1vProtocolPortEntry->topLevelItemCount(), rowsBefore + 1);
    // Reading back from the simulator shows that the priority was stored, not only sent.
    EXPECT_EQ(sim->snmpget(priority), "5");

    // Edit: one write of the VLAN and the priority, the row left as it is.
    ASSERT_TRUE(select(form->LV_dot1vProtocolPortEntry, {"3", "7"}));
    runPortDialog(form, form->EditBtn, [](Tdot1vProtocolPortEdit* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Protocol VLAN Port Edit Table");
        // Port and group identify the row, so the port edit is locked and the VLAN is loaded from
        // the selection.
        EXPECT_FALSE(dialog->edt_baseport->isEnabled());
        EXPECT_EQ(dialog->edt_groupvid->text(), "30");
        dialog->edt_grouppri->setCurrentText("2");
    });
    ASSERT_TRUE(settle());
    sets = sim->sets();
    ASSERT_EQ(sets.size(), 3);
    // The edit sends the VLAN and the priority together, with no row-status binding.
    EXPECT_EQ(sets[2].bindings.size(), 2);
    EXPECT_EQ(sets[2].value(vid), "30");
    EXPECT_EQ(sets[2].value(priority), "2");

    // Delete: the row status alone; the priority goes with the row.
    ASSERT_TRUE(select(form->LV_dot1vProtocolPortEntry, {"3", "7"}));
    form->DeleteBtn->click();
    ASSERT_TRUE(settle());
    sets = sim->sets();
    ASSERT_EQ(sets.size(), 4);
    ASSERT_EQ(sets[3].bindings.size(), 1);
    // Delete sends 6 to the row status as its only binding. The list drops back to its starting
    // count, with no message box raised along the way.
    EXPECT_EQ(sets[3].value(rowStatus), "6");
    EXPECT_EQ(form->LV_dot1vProtocolPortEntry->topLevelItemCount(), rowsBefore);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
}

} // namespace
