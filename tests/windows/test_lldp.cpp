// The LLDP windows against vrx-sim: the BITS columns shown by name and
// written back from the TLV dialogs (what reached the device: the set log),
// the basic configuration's checks, the read-only neighbour lists and the
// 802.1 transmit tables.
#include "WindowTestSupport.h"

#include "generator/BoundedWait.h"
#include "generator/WindowBindings.h"
#include "support/AgentProcess.h"
#include "support/QtPrinters.h"
#include "support/SetLog.h"
#include "windows/FormLLDPConfigUnit.h"
#include "windows/FormRegistry.h"
#include "windows/LLDPConfigVLANNameFormUnit.h"
#include "windows/LLDPDot3LinkAggFormUnit.h"
#include "windows/LLDPDot3PortConfigFormUnit.h"
#include "windows/LLDPDot3PortConfigurationFormUnit.h"
#include "windows/LLDPDot3RemoteLinkAggFormUnit.h"
#include "windows/LLDPLocSysDataFormUnit.h"
#include "windows/LLDPPortConfigFormUnit.h"
#include "windows/LLDPPortConfigurationFormUnit.h"
#include "windows/LLDPRemoteFormUnit.h"
#include "windows/LldpBitNames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

namespace {

using namespace WindowTest;

const QStringList PortConfigPath = {"Layer 2", "LLDP", "Configuration", "Port Configuration"};
const QStringList Dot3PortConfigPath = {"Layer 2", "LLDP", "LLDP-Dot3", "Port Configuration Table"};
const QStringList BasicConfigPath = {"Layer 2", "LLDP", "Configuration", "Configuration Information"};
const QStringList VlanNamePath = {"Layer 2", "LLDP", "LLDP-Dot1", "Configuration", "VLAN Name Table"};
const QString PortTlvsColumn = QStringLiteral("1.0.8802.1.1.2.1.1.6.1.4");
const QString Dot3TlvsColumn = QStringLiteral("1.0.8802.1.1.2.1.5.4623.1.1.1.1.1");

class LldpWindowsTest : public FormSuite {
protected:
    // snmpset of one octet into a column cell.
    void setOctet(const QString& column, int port, const char* hex)
    {
        // The "x" type sends the text as hexadecimal octets, so "F0" reaches the cell as the
        // single octet 0xF0.
        snmpset(column + '.' + QString::number(port), "x", QLatin1String(hex));
    }
    // Returns "<no row>" rather than crashing when the list has no row whose first column is that
    // text, so a missing port shows up in the failure message.
    static QString cellText(QTreeWidget* list, const QString& first, int column)
    {
        QTreeWidgetItem* found = row(list, first);
        return found ? found->text(column) : QStringLiteral("<no row>");
    }
    // The octets of the last value written to the cell.
    QByteArray writtenOctets(const QString& oid) const
    {
        // The set log runs oldest to newest, so it is walked backwards; the first request that
        // carries the OID holds its most recent value. An empty array means no request ever wrote
        // that cell.
        const auto sets = sim->sets();
        for (auto entry = sets.crbegin(); entry != sets.crend(); ++entry)
            if (const SetLog::Binding* binding = entry->find(oid))
                return binding->octets();
        return {};
    }
    // Runs the TLV dialog from a click into the TLV edit; tick sets the boxes.
    template <class Dialog>
    void editTlvs(LldpTlvPortTableForm* form, Dialog* tlvDialog, const std::function<void(Dialog*)>& tick,
                  bool setChecked = true)
    {
        // The lambda is queued with a zero delay, so it runs from the event loop once
        // TLVsEditClick has shown the dialog, not before the click. The dialog pointer and tick
        // are captured by value, so they must outlive that call.
        QTimer::singleShot(0, form, [=] {
            tick(tlvDialog);
            (setChecked ? tlvDialog->SetCheckedBtn : tlvDialog->CloseBtn)->click();
            // If the dialog is still open after its button (a refused input), reject ends it, so
            // TLVsEditClick returns instead of waiting for a user.
            if (tlvDialog->isVisible())
                tlvDialog->reject();
        });
        form->TLVsEditClick();
    }
};

// Each value's first octet is read from its highest bit down, one name per bit. With PortTlvs,
// "F0" (1111 0000) gives all four names, "a0" (1010 0000) gives the first and third, and "0F" sets
// only unnamed low bits, so it shows " ".
TEST(LldpBitNames, TextsOfValuesFollowTheNamesFromTheHighestBitDown)
{
    using Kind = LldpBitNames::Kind;
    struct Case {
        Kind kind;
        const char* value;
        const char* text;
    };
    // Every text starts with a space, and no set bit gives the space alone. "2x" keeps only its
    // leading digit 2, which is 0000 0010, the last bit but one: docsisCableDevice. "2800" uses
    // only its first octet, 0x28 (0010 1000), which is bridge and router.
    const Case cases[] = {
        {Kind::PortTlvs, "F0", " Port Description,System Name,System Description,System Capabilities"},
        {Kind::PortTlvs, "20", " System Description"},
        {Kind::PortTlvs, "00", " "},
        {Kind::PortTlvs, "a0", " Port Description,System Description"},
        {Kind::PortTlvs, "0F", " "},
        {Kind::Dot3Tlvs, "F0", " macPhyConfigStatus,linkAggregation,maxFrameSize"},
        {Kind::Dot3Tlvs, "40", " "},
        {Kind::SystemCapabilities, "28", " bridge,router"},
        {Kind::SystemCapabilities, "C0", " other,repeater"},
        {Kind::SystemCapabilities, "FF",
         " other,repeater,bridge,wlanAccessPoint,router,telephone,docsisCableDevice,stationOnly"},
        {Kind::SystemCapabilities, "2800", " bridge,router"}, // the first octet only
        {Kind::LinkAggregation, "C0", " aggCapable,aggEnabled"},
        {Kind::LinkAggregation, "80", " aggCapable"},
        // No leading hexadecimal digit reads as 0.
        {Kind::SystemCapabilities, "(NULL)", " "},
        {Kind::SystemCapabilities, "", " "},
        {Kind::SystemCapabilities, "2x", " docsisCableDevice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(LldpBitNames::textOfValue(c.kind, QLatin1String(c.value)), QLatin1String(c.text));
    }
}

// Named bits are rebuilt from the text, and bits without a name are copied from the reported
// value. For example, Dot3Tlvs " " from F0 keeps only the unnamed 0x40, and " System Name" from
// "F00A" writes 0x40 in the first octet and leaves 0A as it was.
TEST(LldpBitNames, NamesGoBackToBitsKeepingWhatNoNameStandsFor)
{
    using Kind = LldpBitNames::Kind;
    struct Case {
        Kind kind;
        const char* text;
        const char* reported;
        const char* written;
    };
    // " System Name,System Capabilities" is 0x40 + 0x10 = 0x50. A value with no bits is written as
    // "0", not "00". An empty report counts as no bits, so " Port Description" gives 80.
    const Case cases[] = {
        {Kind::PortTlvs, " System Name,System Capabilities", "F0", "50"},
        {Kind::PortTlvs, " ", "F0", "0"},
        {Kind::PortTlvs, " Port Description", "", "80"},
        // The dot3 powerViaMDI bit has no name: it stays as reported.
        {Kind::Dot3Tlvs, " macPhyConfigStatus,linkAggregation,maxFrameSize", "F0", "F0"},
        {Kind::Dot3Tlvs, " macPhyConfigStatus,linkAggregation,maxFrameSize", "B0", "B0"},
        {Kind::Dot3Tlvs, " ", "F0", "40"},
        {Kind::Dot3Tlvs, " maxFrameSize", "(NULL)", "10"},
        // Octets after the first go back unchanged.
        {Kind::PortTlvs, " System Name", "F00A", "400A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " from " + c.reported);
        EXPECT_EQ(LldpBitNames::valueOfText(c.kind, QLatin1String(c.text), QLatin1String(c.reported)),
                  QLatin1String(c.written));
    }
}

TEST_F(LldpWindowsTest, PortTlvsWrittenWithSnmpsetShowByName)
{
    struct Case {
        int port;
        const char* value;
        const char* shown;
    };
    // Ports 1 to 4 each get one pattern, so one window read checks all four texts; port 3's zero
    // octet shows as the lone space.
    const Case cases[] = {
        {1, "F0", " Port Description,System Name,System Description,System Capabilities"},
        {2, "20", " System Description"},
        {3, "00", " "},
        {4, "50", " System Name,System Capabilities"},
    };
    for (const Case& c : cases)
        setOctet(PortTlvsColumn, c.port, c.value);
    // The count taken before opening lets the last check prove that reading and selecting rows
    // sent no write.
    const qsizetype setsBefore = sim->sets().size();
    auto* form = open<TLLDPPortConfigForm>(PortConfigPath);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), "Port Configuration Table: 127.0.0.1");
    EXPECT_TRUE(status().startsWith("Get: Ok!")) << status().toStdString();
    // The simulator has 18 ports. StaticText1 must show the same count as the list.
    EXPECT_EQ(form->ListView()->topLevelItemCount(), 18);
    EXPECT_EQ(form->StaticText1->text(), "18");
    // Edit stays disabled until a row is selected, since there is no port to write yet.
    EXPECT_FALSE(form->EditBtn->isEnabled());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(cellText(form->ListView(), QString::number(c.port), 3), QLatin1String(c.shown));
    }
    // Selecting a row copies its port, TLV text and admin state into the edits that Edit writes
    // back.
    form->ListView()->setCurrentItem(row(form->ListView(), "2"));
    EXPECT_TRUE(form->EditBtn->isEnabled());
    EXPECT_EQ(form->PortText->text(), "2");
    EXPECT_EQ(form->TLVsEdit->text(), " System Description");
    EXPECT_EQ(form->AdminStateComboBox->currentText(), "txAndRx");
    // Opening and selecting only read, so the set log must not have grown.
    EXPECT_EQ(sim->sets().size(), setsBefore);
}

TEST_F(LldpWindowsTest, TickingTlvBoxesWritesTheirOctetWithThePortsOtherSettings)
{
    // Port 5 starts with all four TLVs on, which the first case's tick expects to find ticked.
    setOctet(PortTlvsColumn, 5, "F0");
    auto* form = open<TLLDPPortConfigForm>(PortConfigPath);
    ASSERT_NE(form, nullptr);
    form->ListView()->setCurrentItem(row(form->ListView(), "5"));
    TLLDPPortConfigurationForm* tlv = form->PortConfigurationForm;

    struct Case {
        const char* what;
        std::function<void(TLLDPPortConfigurationForm*)> tick;
        const char* shown;
        QByteArray written;
    };
    // The cases run in order on the same port, and each tick expects the boxes left by the
    // previous write: after 0x50 only System Name and Capabilities are ticked, and after 0x00 none
    // are.
    const Case cases[] = {
        {"system name and capabilities",
         [](TLLDPPortConfigurationForm* d) {
             EXPECT_TRUE(d->portDescCBX->isChecked() && d->sysNameCBX->isChecked() && d->sysDescCBX->isChecked()
                         && d->sysCapCBX->isChecked());
             EXPECT_EQ(d->windowTitle(), "Port Configuration Table Setting: 127.0.0.1");
             d->portDescCBX->setChecked(false);
             d->sysDescCBX->setChecked(false);
         },
         " System Name,System Capabilities", QByteArray::fromHex("50")},
        {"nothing",
         [](TLLDPPortConfigurationForm* d) {
             EXPECT_FALSE(d->portDescCBX->isChecked());
             EXPECT_TRUE(d->sysNameCBX->isChecked() && d->sysCapCBX->isChecked());
             for (QCheckBox* box : {d->portDescCBX, d->sysNameCBX, d->sysDescCBX, d->sysCapCBX})
                 box->setChecked(false);
         },
         " ", QByteArray::fromHex("00")},
        {"port description alone",
         [](TLLDPPortConfigurationForm* d) { d->portDescCBX->setChecked(true); },
         " Port Description", QByteArray::fromHex("80")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const qsizetype setsBefore = sim->sets().size();
        // The row is selected again on every pass so the edits hold port 5's current values before
        // the dialog opens.
        form->ListView()->setCurrentItem(row(form->ListView(), "5"));
        form->NotificationComboBox->setCurrentText("true");
        // The tick's own EXPECTs run inside the queued lambda, while the dialog is open.
        editTlvs<TLLDPPortConfigurationForm>(form, tlv, c.tick);
        EXPECT_EQ(form->TLVsEdit->text(), QLatin1String(c.shown));
        // The dialog keeps nothing.
        for (QCheckBox* box : {tlv->portDescCBX, tlv->sysNameCBX, tlv->sysDescCBX, tlv->sysCapCBX})
            EXPECT_FALSE(box->isChecked());
        // A single Edit write carries the TLV octet together with the port's two other columns,
        // which the next checks read from the same request.
        form->EditBtn->click();
        ASSERT_TRUE(settle());
        const auto sets = sim->sets();
        // On a count mismatch, the message boxes and status line are printed to show why the write
        // did not happen or happened twice.
        ASSERT_EQ(sets.size(), setsBefore + 1) << boxes.join('|').toStdString() << " / " << status().toStdString();
        EXPECT_EQ(sets.back().value("1.0.8802.1.1.2.1.1.6.1.2.5"), "3");
        EXPECT_EQ(sets.back().value("1.0.8802.1.1.2.1.1.6.1.3.5"), "1");
        // The octet is read back from the log, not from the device, so this checks exactly what
        // was sent.
        EXPECT_EQ(writtenOctets(PortTlvsColumn + ".5"), c.written);
        EXPECT_EQ(cellText(form->ListView(), "5", 3), QLatin1String(c.shown));
    }

    // Close leaves the edit as it was.
    form->ListView()->setCurrentItem(row(form->ListView(), "5"));
    // setChecked is false here, so CloseBtn is pressed: the tick is discarded and nothing is
    // written.
    editTlvs<TLLDPPortConfigurationForm>(form, tlv, [](TLLDPPortConfigurationForm* d) {
        d->sysNameCBX->setChecked(true);
    }, false);
    EXPECT_EQ(form->TLVsEdit->text(), " Port Description");
    // Close raises no message box either.
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
}

// The dot3 TLVs: the dialog has no box for powerViaMDI, so a write keeps
// that bit as the device reported it instead of clearing it.
TEST_F(LldpWindowsTest, Dot3TlvWriteKeepsTheBitTheDialogDoesNotShow)
{
    // Port 3 gets B0, which lacks only the unnamed 0x40 bit, so both ports show the same three
    // names.
    setOctet(Dot3TlvsColumn, 2, "F0");
    setOctet(Dot3TlvsColumn, 3, "B0");
    auto* form = open<TLLDPDot3PortConfigForm>(Dot3PortConfigPath);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), "LLDP Dot3 Port Configuration Table: 127.0.0.1");
    EXPECT_EQ(cellText(form->ListView(), "2", 1), " macPhyConfigStatus,linkAggregation,maxFrameSize");
    EXPECT_EQ(cellText(form->ListView(), "3", 1), " macPhyConfigStatus,linkAggregation,maxFrameSize");
    TLLDPDot3PortConfigurationForm* tlv = form->Dot3PortConfigurationForm;

    struct Case {
        const char* port;
        std::function<void(TLLDPDot3PortConfigurationForm*)> tick;
        QByteArray written;
    };
    // This tick changes nothing. It checks that the powerViaMDI box exists but is hidden, so the
    // user cannot alter that bit.
    const auto untouched = [](TLLDPDot3PortConfigurationForm* d) {
        EXPECT_FALSE(d->powerViaMDIcbx->isVisibleTo(d));
        EXPECT_EQ(d->windowTitle(), "LLDP Dot3 Port Configuration Table Setting: 127.0.0.1");
    };
    const auto noLinkAggregation = [](TLLDPDot3PortConfigurationForm* d) { d->linkAggregationcbx->setChecked(false); };
    // Unchanged names must write back each port's reported octet, including the hidden bit.
    // Unticking linkAggregation on F0 clears 0x20 only: F0 - 20 = D0.
    const Case cases[] = {
        {"2", untouched, QByteArray::fromHex("F0")},
        {"3", untouched, QByteArray::fromHex("B0")},
        {"2", noLinkAggregation, QByteArray::fromHex("D0")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.port);
        form->ListView()->setCurrentItem(row(form->ListView(), c.port));
        editTlvs<TLLDPDot3PortConfigurationForm>(form, tlv, c.tick);
        form->EditBtn->click();
        ASSERT_TRUE(settle());
        EXPECT_EQ(writtenOctets(Dot3TlvsColumn + '.' + c.port), c.written);
    }
    // Port 2's row now reflects the D0 write: the hidden bit still has no name, and
    // linkAggregation is gone.
    EXPECT_EQ(cellText(form->ListView(), "2", 1), " macPhyConfigStatus,maxFrameSize");
}

TEST_F(LldpWindowsTest, BasicConfigurationKeepsTheIntervalAtLeastFourDelays)
{
    auto* form = open<TFormLLDPConfig>(BasicConfigPath);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), "LLDP Basic Configuration: 127.0.0.1");
    EXPECT_TRUE(status().startsWith("Get: Ok!")) << status().toStdString();
    // edt0 holds the interval. 30 is the simulator's value, which the first two cases fall short
    // of against a delay of 8.
    EXPECT_EQ(form->edt0->text(), "30");

    struct Case {
        const char* interval;
        const char* delay;
        const char* hold;
        bool written;
    };
    // The interval must be at least four times the delay in edt3: 30 and 31 are below 4 × 8 = 32,
    // so they are refused, 32 is accepted, and 100 against 4 × 2 = 8 passes.
    const Case cases[] = {
        {"30", "8", "4", false},
        {"31", "8", "4", false},
        {"32", "8", "4", true}, // equal is accepted
        {"100", "2", "4", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.interval) + " / " + c.delay);
        // Boxes are cleared on each pass, so a refusal is matched to its own case.
        boxes.clear();
        const qsizetype setsBefore = sim->sets().size();
        form->edt0->setText(c.interval);
        form->edt3->setText(c.delay);
        form->edt1->setText(c.hold);
        form->SetBtn->click();
        ASSERT_TRUE(settle());
        if (c.written) {
            EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
            ASSERT_EQ(sim->sets().size(), setsBefore + 1);
            EXPECT_EQ(sim->sets().back().value("1.0.8802.1.1.2.1.1.1.0"), c.interval);
            EXPECT_EQ(sim->sets().back().value("1.0.8802.1.1.2.1.1.4.0"), c.delay);
            // Reading the cell back shows the device kept the delay, beyond what the request
            // carried.
            EXPECT_EQ(sim->snmpget("1.0.8802.1.1.2.1.1.4.0"), c.delay);
        } else {
            // A refusal raises exactly this one message, and nothing reaches the device.
            EXPECT_EQ(boxes, QStringList{TFormLLDPConfig::IntervalBelowFourDelays});
            EXPECT_EQ(sim->sets().size(), setsBefore);
        }
    }
}

TEST_F(LldpWindowsTest, BasicConfigurationRefusesValuesOutOfRangeOrNoNumberBeforeSending)
{
    auto* form = open<TFormLLDPConfig>(BasicConfigPath);
    ASSERT_NE(form, nullptr);
    struct Case {
        QLineEdit* edit;
        const char* text;
        const char* range; // as the message names it
    };
    const Case cases[] = {
        {form->edt0, "4", "5 and 32768"},     {form->edt0, "40000", "5 and 32768"},
        {form->edt0, "", "5 and 32768"},      {form->edt1, "11", "2 and 10"},
        {form->edt1, "1", "2 and 10"},        {form->edt2, "0", "1 and 10"},
        {form->edt3, "9000", "1 and 8192"},   {form->edt3, "0", "1 and 8192"},
        {form->edt4, "4", "5 and 3600"},      {form->edt4, "3601", "5 and 3600"},
        {form->edt3, "abc", "1 and 8192"},    {form->edt3, "8x", "1 and 8192"},
    };
    // These values are all in range, and the interval 30 is at least 4 × 2 = 8, so any message
    // must come from the one field set to a bad text.
    const QString good[] = {"30", "4", "2", "2", "5"};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.edit->objectName().toStdString()) + " = '" + c.text + "'");
        // Every edit is reset on each pass, because the previous case left a bad text in some
        // field.
        const QList<QLineEdit*> edits = {form->edt0, form->edt1, form->edt2, form->edt3, form->edt4};
        for (int i = 0; i < edits.size(); ++i)
            edits[i]->setText(good[i]);
        boxes.clear();
        // Bypasses the typing filter: a text the edit would not take from the keyboard.
        c.edit->setValidator(nullptr);
        c.edit->setText(c.text);
        form->SetBtn->click();
        // Exactly one message proves the check stops at the first bad field. Non-numbers such as
        // "abc" and "8x" are reported with that field's range.
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_TRUE(boxes[0].contains(QLatin1String(c.range))) << boxes[0].toStdString();
    }
    // None of the refused inputs produced a write.
    EXPECT_TRUE(sim->sets().isEmpty());
}

TEST_F(LldpWindowsTest, LocalAndRemoteSystemsShowCapabilitiesByName)
{
    auto* local = open<TLLDPLocSysDataForm>({"Layer 2", "LLDP", "LLDP System Data", "System Data"});
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->windowTitle(), "Local System Data: 127.0.0.1");
    EXPECT_TRUE(status().startsWith("Get: Ok!")) << status().toStdString();
    // Capabilities are shown by name, with the same leading space as the bit-name texts.
    EXPECT_EQ(local->CapSupportEdit->text(), " bridge,router");
    EXPECT_EQ(local->capEnableEdit->text(), " bridge");
    EXPECT_EQ(local->sysNameText->text(), "VRX-9000-S");
    EXPECT_EQ(local->subtypeText->text(), "macAddress");
    // tempText1 exists but is hidden inside the window.
    EXPECT_FALSE(local->tempText1->isVisibleTo(local));
    // A refresh reads again and must give the same names, with no duplicated or cleared text.
    local->RefreshBtnClick();
    ASSERT_TRUE(settle());
    EXPECT_EQ(local->CapSupportEdit->text(), " bridge,router");

    auto* remote = open<TLLDPRemoteForm>({"Layer 2", "LLDP", "Remote System Data", "Remote Table"});
    ASSERT_NE(remote, nullptr);
    EXPECT_TRUE(status().startsWith("Get: Ok!")) << status().toStdString();
    QTreeWidget* list = remote->ListView();
    // The simulator lists four neighbours. Column 10 holds the supported capabilities and column
    // 11 the enabled ones.
    ASSERT_EQ(list->topLevelItemCount(), 4);
    EXPECT_EQ(remote->StaticText1->text(), "4");
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list->topLevelItem(i)->text(10), " bridge,router");
        // Only the fourth neighbour has router enabled as well as bridge.
        EXPECT_EQ(list->topLevelItem(i)->text(11), i == 3 ? " bridge,router" : " bridge");
    }
    // These windows only read, so no write may appear.
    EXPECT_TRUE(sim->sets().isEmpty());
}

TEST_F(LldpWindowsTest, LinkAggregationListsShowTheirStatusByName)
{
    auto* local = open<TLLDPDot3LinkAggForm>({"Layer 2", "LLDP", "LLDP-Dot3", "Local Data Table", "Link Aggregation Table"});
    ASSERT_NE(local, nullptr);
    EXPECT_TRUE(status().startsWith("Get: Ok!")) << status().toStdString();
    ASSERT_EQ(local->ListView()->topLevelItemCount(), 18);
    for (int i = 0; i < 18; ++i) {
        const QString shown = local->ListView()->topLevelItem(i)->text(1);
        // Each of the 18 local ports is capable; some also show enabled.
        EXPECT_TRUE(shown == " aggCapable" || shown == " aggCapable,aggEnabled") << shown.toStdString();
    }

    auto* remote = open<TLLDPDot3RemoteLinkAggForm>({"Layer 2", "LLDP", "LLDP-Dot3", "Remote Table", "Link Aggregation Table"});
    ASSERT_NE(remote, nullptr);
    EXPECT_EQ(remote->windowTitle(), "Remote Link Aggregation Table: 127.0.0.1");
    ASSERT_EQ(remote->ListView()->topLevelItemCount(), 4);
    // The remote list's first two neighbours differ in aggregation state, so both name texts are
    // covered.
    EXPECT_EQ(remote->ListView()->topLevelItem(0)->text(3), " aggCapable");
    EXPECT_EQ(remote->ListView()->topLevelItem(1)->text(3), " aggCapable,aggEnabled");
}

TEST_F(LldpWindowsTest, VlanNameTransmitIsWrittenForTheSelectedRow)
{
    auto* form = open<TLLDPConfigVLANNameForm>(VlanNamePath);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(status().startsWith("Get: Ok!")) << status().toStdString();
    QTreeWidget* list = form->ListView();
    // The test needs at least one row, since it writes to the first row it finds.
    ASSERT_GT(list->topLevelItemCount(), 0);
    // Set stays disabled until a row is selected.
    EXPECT_FALSE(form->SetBtn->isEnabled());
    QTreeWidgetItem* first = list->topLevelItem(0);
    const QString port = first->text(0);
    const QString vlan = first->text(1);
    list->setCurrentItem(first);
    EXPECT_TRUE(form->SetBtn->isEnabled());
    EXPECT_EQ(form->PortNumberText->text(), port);
    EXPECT_EQ(form->IndexText->text(), vlan);
    form->TXComboBox->setCurrentText("false");
    form->SetBtn->click();
    ASSERT_TRUE(settle());
    // The cell is indexed by the selected row's port and VLAN, both taken from the list, so the
    // test does not depend on fixed numbers.
    const QString cellOid = "1.0.8802.1.1.2.1.5.32962.1.1.2.1.1." + port + '.' + vlan;
    ASSERT_EQ(sim->sets().size(), 1);
    // Choosing "false" in the combo writes 2 to that cell, and the device read back returns the
    // same 2.
    EXPECT_EQ(sim->sets()[0].value(cellOid), "2");
    EXPECT_EQ(sim->snmpget(cellOid), "2");
    EXPECT_TRUE(status().startsWith("Get: Ok!")) << status().toStdString();
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
}

TEST_F(LldpWindowsTest, ProtocolWindowRefusesRefreshBeforeItsFirstReadEnds)
{
    // With a 150 ms reply delay, the first walk is still running when Refresh is clicked.
    startSim({QStringLiteral("--delay-ms"), QStringLiteral("150")});
    // create, unlike open, does not wait for the first read to finish, so the window is not yet
    // Ready.
    auto* form = create<TLLDPConfigVLANNameForm>(VlanNamePath);
    ASSERT_NE(form, nullptr);
    ASSERT_FALSE(form->Ready());
    form->RefreshBtn->click();
    // A refresh while the walk runs is refused with this one message.
    EXPECT_EQ(boxes, QStringList{TLLDPConfigVLANNameForm::RefreshRefused});
    // Stop ends the walk and lets the window be used again.
    form->btnStop->click();
    EXPECT_TRUE(form->Ready());
    // settle lets the stopped walk's late replies drain before the fixture tears down.
    ASSERT_TRUE(settle());
}

// A write whose answer never comes ends after the request's own time-out:
// the window is usable again and says why.
TEST_F(LldpWindowsTest, ProtocolWindowSetEndsWhenTheDeviceStopsAnswering)
{
    auto* form = open<TLLDPConfigVLANNameForm>(VlanNamePath);
    ASSERT_NE(form, nullptr);
    // A row is needed because Set writes the selected row.
    ASSERT_GT(form->ListView()->topLevelItemCount(), 0);
    form->ListView()->setCurrentItem(form->ListView()->topLevelItem(0));
    // The simulator stops only after the window has read its rows, so the window holds data but no
    // reply will come to the write.
    ASSERT_TRUE(sim->stop());
    NmSNMPRequest2Edits* binding = form->TableBinding();
    binding->Request.timeout = 20; // 0.2 s a try
    // With 0.2 s a try and a single retry, the give-up time stays far below the 5 s limit checked
    // next.
    binding->Request.retries = 1;
    QElapsedTimer clock;
    clock.start();
    form->SetBtn->click();
    // The click returns within 5 s, which shows the wait is bounded and does not hang.
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_TRUE(form->Ready());
    ASSERT_TRUE(settle());
    const QString said = boxes.join('|') + '|' + status();
    // The time-out text may appear in a message box or in the status line, so both are searched.
    EXPECT_TRUE(said.contains(BoundedWait::timeoutText())) << said.toStdString();
}

} // namespace
