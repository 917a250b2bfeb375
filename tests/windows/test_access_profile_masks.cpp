// The access-profile mask windows against vrx-sim: which columns an Add
// really sends for the options chosen, what is refused before any traffic,
// and Delete sending the row status alone.
#include "AccessProfileTestSupport.h"

#include "windows/CPUEthernetInformationFormUnit.h"
#include "windows/CPUIPMaskInformationFormUnit.h"
#include "windows/CPUUserMaskInfoFormUnit.h"
#include "windows/EthernetMaskInformationFormUnit.h"
#include "windows/IPMaskInformationFormUnit.h"
#include "windows/IPv6MaskInfoFormUnit.h"
#include "panel/FormInputChecks.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace AccessProfileTest;

// Entry prefixes for the set log and snmpget, one per mask table that the tests below write.
const QString IpMaskEntry = QStringLiteral("1.3.6.1.4.1.32473.12.9.2.2.1");
const QString EthernetMaskEntry = QStringLiteral("1.3.6.1.4.1.32473.12.9.2.1.1");
const QString Ipv6MaskEntry = QStringLiteral("1.3.6.1.4.1.32473.12.9.2.4.1");
const QString CpuUserMaskEntry = QStringLiteral("1.3.6.1.4.1.32473.12.9.4.3.1");
const QStringList IpMaskPath = {"Layer 2", "ACL", "IP Mask"};

class AccessProfileMaskTest : public WindowFixture {
protected:
    // Opens the IP mask window and checks that its first read succeeded. It returns null when the
    // window is not reached, so callers must assert.
    TIPMaskInformationForm* openIpMask()
    {
        auto* form = open<TIPMaskInformationForm>(IpMaskPath);
        if (form) {
            EXPECT_TRUE(status().startsWith("Get: Ok!")) << status().toStdString();
        }
        return form;
    }
    // A new IP mask 100 for the protocol type and options given, ready to add.
    static void typeNewIpMask(TIPMaskInformationForm* form, const QString& protocol)
    {
        // Mask ID 100 must not be listed. Only the "listed ID" case expects a duplicate.
        form->IPIDEdit->setText("100");
        form->UseProTypeComBo->setCurrentText(protocol);
        // Row status is chosen by the form's index constant, not by text, so it follows the form's
        // own item order.
        form->RowStatusComBo->setCurrentIndex(TIPMaskInformationForm::StatusCreateAndGo);
    }
};

TEST_F(AccessProfileMaskTest, IpMaskAddCarriesExactlyTheColumnsTheOptionsChoose)
{
    auto* form = openIpMask();
    ASSERT_NE(form, nullptr);
    typeNewIpMask(form, "tcp");
    // Protocol "tcp" makes the TCP option count. The UDP option is set to "other" and must not be
    // sent.
    form->TCPOptionComBo->setCurrentText("dst-addr");
    form->UDPOptionComBo->setCurrentText("other");
    // The source port mask holds a value, but with "dst-addr" only the destination port mask may
    // travel.
    form->TCPUDPSrcMaskEdit->setText("00FF");
    form->TCPUDPDstPortMaskEdit->setText("FF00");
    // The state "other" leaves the address masks out whatever they hold.
    form->IpAddMaskSrcEdit->setText("255.255.255.0");
    form->AddButton()->click();
    ASSERT_TRUE(settle());

    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    // Exactly one set under the IP mask entry; the Add must not split its columns.
    const QList<QStringList> columns = setColumns(IpMaskEntry);
    ASSERT_EQ(columns.size(), 1);
    // Use VLAN, Use DSCP, Use Protocol Type, TCP Option, the destination port
    // mask, TCP Flag Bit and Row Status; neither UDP Option, the source port
    // mask, the protocol ID nor anything of the addresses.
    EXPECT_EQ(columns[0], QStringList({"2.100", "6.100", "7.100", "10.100", "13.100", "14.100", "19.100"}));
    const SetLog::Entry set = sim->sets()[0];
    // The set log holds each column as the form encodes it, so these checks pin the encoding of
    // the chosen texts.
    EXPECT_EQ(set.value(IpMaskEntry + ".7.100"), "4");
    EXPECT_EQ(set.value(IpMaskEntry + ".10.100"), "2");
    EXPECT_EQ(set.value(IpMaskEntry + ".13.100"), "FF00");
    // The row status the set carried differs from the one the device reports back. Both are
    // checked: the first shows what was sent, the second what the device made of it.
    EXPECT_EQ(set.value(IpMaskEntry + ".19.100"), "4");
    EXPECT_EQ(sim->snmpget(IpMaskEntry + ".19.100"), "1");
    EXPECT_NE(row(form->List(), "100"), nullptr);
    // After a successful Add, the ID edit is emptied and Delete stays disabled, leaving the window
    // ready for another new mask.
    EXPECT_TRUE(form->IPIDEdit->text().isEmpty());
    EXPECT_FALSE(form->DeleteButton()->isEnabled());
}

TEST_F(AccessProfileMaskTest, IpMaskAddIsRefusedBeforeAnyTraffic)
{
    auto* form = openIpMask();
    ASSERT_NE(form, nullptr);
    struct Case {
        const char* name;
        std::function<void()> type;
        QString message;
    };
    // Each case calls typeNewIpMask itself, because the reset at the loop's end restores options
    // and edits but not the ID, protocol or row status.
    const std::vector<Case> cases = {
        {"no ID", [&] { typeNewIpMask(form, "none"); form->IPIDEdit->clear(); },
         TIPMaskInformationForm::MaskIdMustBeSet},
        {"listed ID", [&] { typeNewIpMask(form, "none"); form->IPIDEdit->setText("1"); },
         TIPMaskInformationForm::Duplicate},
        {"not createAndGo", [&] { typeNewIpMask(form, "none"); form->RowStatusComBo->setCurrentIndex(0); },
         TIPMaskInformationForm::MustBeCreateAndGo},
        {"5-part address", [&] {
             typeNewIpMask(form, "none");
             // The address state decides which address edits are checked. "src-ip-addr" makes the
             // source address edit count.
             form->IpAddMaskStateComboBox->setCurrentText("src-ip-addr");
             form->IpAddMaskSrcEdit->setText("255.255.255.0.0");
         }, FormInputChecks::ValidIpLower},
        {"destination octet past 255", [&] {
             typeNewIpMask(form, "none");
             form->IpAddMaskStateComboBox->setCurrentText("dst-src-ip-addr");
             form->IpAddMaskDstEdit->setText("255.256.0.0");
         }, FormInputChecks::ValidIpLower},
        {"flag bits 64", [&] {
             typeNewIpMask(form, "tcp");
             form->TCPFlagBitOptionComBo->setCurrentText("enable");
             // Flag bits 63 passes in the edge test, so 64 is the first value refused.
             form->TCPFlagBitMaskEdit->setText("64");
         }, TIPMaskInformationForm::InvalidValue},
        {"protocol ID 1G", [&] {
             typeNewIpMask(form, "protocolId");
             form->ProOptionComBo->setCurrentText("enable");
             form->ProIDMaskEdit->setText("1G");
         }, TIPMaskInformationForm::InvalidMask},
        {"protocol ID 1F0", [&] {
             typeNewIpMask(form, "protocolId");
             form->ProOptionComBo->setCurrentText("enable");
             // Protocol ID mask "1F" passes in the edge test. Three hex digits, like "1F0", are
             // refused.
             form->ProIDMaskEdit->setText("1F0");
         }, TIPMaskInformationForm::InvalidMask},
        {"odd port mask", [&] {
             typeNewIpMask(form, "udp");
             form->UDPOptionComBo->setCurrentText("src-addr");
             // An odd number of hex digits is refused even below the width; "FFFFF" in the next
             // case is refused for going past it.
             form->TCPUDPSrcMaskEdit->setText("FFF");
         }, TIPMaskInformationForm::InvalidMask},
        {"port mask past its width", [&] {
             typeNewIpMask(form, "tcp");
             form->TCPOptionComBo->setCurrentText("dst-src-addr");
             form->TCPUDPDstPortMaskEdit->setText("FFFFF");
         }, TIPMaskInformationForm::InvalidMask},
        {"VLAN mask of three digits", [&] { typeNewIpMask(form, "none"); form->edt_VLANMask->setText("FFF"); },
         TIPMaskInformationForm::InvalidMask},
    };
    // Snapshot taken once; no refused case may change the request's flags.
    const auto flagsBefore = flagsOf(form->TableBinding()->Request.varList);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        c.type();
        form->AddButton()->click();
        EXPECT_EQ(boxes, QStringList{c.message});
        EXPECT_EQ(flagsOf(form->TableBinding()->Request.varList), flagsBefore);
        // Puts every option back to "disable" or "other" and empties every edit. A fault typed by
        // one case must not reach the next.
        form->TCPFlagBitOptionComBo->setCurrentText("disable");
        form->ProOptionComBo->setCurrentText("disable");
        form->IpAddMaskStateComboBox->setCurrentText("other");
        form->TCPOptionComBo->setCurrentText("other");
        form->UDPOptionComBo->setCurrentText("other");
        for (QLineEdit* edit : {form->IpAddMaskSrcEdit, form->IpAddMaskDstEdit, form->TCPUDPSrcMaskEdit,
                                form->TCPUDPDstPortMaskEdit, form->TCPFlagBitMaskEdit, form->ProIDMaskEdit,
                                form->edt_VLANMask})
            edit->clear();
    }
    // None of the refusals sent anything.
    EXPECT_TRUE(sim->sets().isEmpty());
}

TEST_F(AccessProfileMaskTest, IpMaskValuesAtTheEdgesPassAndAreSentAsTheDeviceTakesThem)
{
    auto* form = openIpMask();
    ASSERT_NE(form, nullptr);
    struct Case {
        const char* name;
        QString protocol;
        std::function<void()> type;
        QString column;        // what the set carries for it
        QString value;         // empty: the column is not sent
    };
    const std::vector<Case> cases = {
        {"flag bits 0", "tcp", [&] { form->TCPFlagBitOptionComBo->setCurrentText("enable"); form->TCPFlagBitMaskEdit->setText("0"); }, "15", "0"},
        {"flag bits 63", "tcp", [&] { form->TCPFlagBitOptionComBo->setCurrentText("enable"); form->TCPFlagBitMaskEdit->setText("63"); }, "15", "63"},
        {"flag bits not used", "tcp", [&] { form->TCPFlagBitOptionComBo->setCurrentText("disable"); form->TCPFlagBitMaskEdit->setText("64"); }, "15", ""},
        {"protocol ID 1F", "protocolId", [&] { form->ProOptionComBo->setCurrentText("enable"); form->ProIDMaskEdit->setText("1F"); }, "17", "31"},
    };
    // Starts at 100 and increments, so each case adds its own new mask.
    int id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        const QString key = QString::number(id++);
        form->IPIDEdit->setText(key);
        form->UseProTypeComBo->setCurrentText(c.protocol);
        form->RowStatusComBo->setCurrentIndex(TIPMaskInformationForm::StatusCreateAndGo);
        c.type();
        const qsizetype setsBefore = sim->sets().size();
        form->AddButton()->click();
        ASSERT_TRUE(settle());
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
        const auto sets = sim->sets();
        ASSERT_EQ(sets.size(), setsBefore + 1);
        // Empty when the set does not name the column; has_value tells absent from sent.
        const auto value = sets.back().value(IpMaskEntry + "." + c.column + "." + key);
        if (c.value.isEmpty()) {
            EXPECT_FALSE(value.has_value());
        } else {
            EXPECT_EQ(value, c.value);
        }
        EXPECT_NE(row(form->List(), key), nullptr);
    }
}

TEST_F(AccessProfileMaskTest, DeleteSendsTheRowStatusAloneAndReadsAgain)
{
    auto* form = openIpMask();
    ASSERT_NE(form, nullptr);
    QTreeWidgetItem* first = row(form->List(), "1");
    ASSERT_NE(first, nullptr);
    // Selecting a listed row puts the window in delete mode: Delete is enabled, while Add and the
    // ID edit are disabled.
    form->List()->setCurrentItem(first);
    EXPECT_TRUE(form->DeleteButton()->isEnabled());
    EXPECT_FALSE(form->AddButton()->isEnabled());
    EXPECT_FALSE(form->IPIDEdit->isEnabled());
    form->DeleteButton()->click();
    ASSERT_TRUE(settle());
    const auto sets = sim->sets();
    ASSERT_EQ(sets.size(), 1);
    // A single binding: Delete sends the row status and nothing else.
    ASSERT_EQ(sets[0].bindings.size(), 1);
    EXPECT_EQ(sets[0].value(IpMaskEntry + ".19.1"), "6");
    // The list is read again after the delete, so row 1 is gone. The ID edit returns for a new
    // entry, and the status shows the read succeeded.
    EXPECT_EQ(row(form->List(), "1"), nullptr);
    EXPECT_TRUE(form->IPIDEdit->isEnabled());
    EXPECT_TRUE(status().startsWith("Get: Ok!")) << status().toStdString();
}

TEST_F(AccessProfileMaskTest, CpuIpMaskChecksTheUserMaskAndTheProtocolIdMask)
{
    auto* form = open<TCPUIPMaskInformationForm>(
        {"Layer 2", "CPU Interface Filtering", "IP Mask (CPU Interface Filtering)"});
    ASSERT_NE(form, nullptr);
    // The object name is kept exactly as spelled in the form.
    EXPECT_EQ(form->ICMPOpetionComboBo->objectName(), "ICMPOpetionComboBo");
    form->IPIDEdit->setText("2");
    form->UseProTypeComBo->setCurrentText("protocolId");
    form->ProOptionComBo->setCurrentText("enable");
    // The CPU window's protocol ID mask needs eight hex digits. Seven, nine, or a non-hex
    // character are each refused, with no settle because nothing is sent.
    for (const QString bad : {"1234567", "123456789", "1234567G"}) {
        boxes.clear();
        form->ProIDMaskEdit->setText(bad);
        form->AddButton()->click();
        EXPECT_EQ(boxes, QStringList{TIPMaskInformationForm::InvalidMask}) << bad.toStdString();
    }
    // A valid mask lets Add reach the protocol ID check next.
    form->ProIDMaskEdit->setText("0000FFFF");
    // A protocol ID outside 0 to 255, as with 256 and -1, is refused once the mask passes.
    for (const QString bad : {"256", "-1"}) {
        boxes.clear();
        form->ProtoIDEdit->setText(bad);
        form->AddButton()->click();
        EXPECT_EQ(boxes, QStringList{TIPMaskInformationForm::InvalidValue}) << bad.toStdString();
    }
    EXPECT_TRUE(sim->sets().isEmpty());
}

TEST_F(AccessProfileMaskTest, EthernetMaskRefusesMalformedMacMasksAndSendsAWellFormedOne)
{
    // The trailing space is part of the menu text that open<> must match.
    auto* form = open<TEthernetMaskInformationForm>({"Layer 2", "ACL", "Ethernet Mask "});
    ASSERT_NE(form, nullptr);
    form->IDEdit->setText("100");
    form->RowStatusComBo->setCurrentIndex(TEthernetMaskInformationForm::StatusCreateAndGo);
    // "dst-src-mac-addr" makes both MAC masks count. The source mask is valid, so each refusal
    // comes from the destination mask alone.
    form->MacMaskStateComBo->setCurrentText("dst-src-mac-addr");
    form->MacAddMaskSourceEdit->setText("FFFFFFFFFFFF");
    for (const QString bad : {"00112233445", "0011223344556", "00-11-22-33-44-55", "00:11:22-33:44:55",
                               "0011223344GG"}) {
        boxes.clear();
        form->MacMaskDstEdit->setText(bad);
        form->AddButton()->click();
        EXPECT_EQ(boxes, QStringList{FormInputChecks::InvalidMacAddressCapital}) << bad.toStdString();
    }
    EXPECT_TRUE(sim->sets().isEmpty());

    boxes.clear();
    // Mixed case passes the check and is sent uppercased, as the value check below shows.
    form->MacMaskDstEdit->setText("001122AaBbCc");
    form->AddButton()->click();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    const QList<QStringList> columns = setColumns(EthernetMaskEntry);
    ASSERT_EQ(columns.size(), 1);
    // The VLAN mask is empty, so it is not sent.
    EXPECT_EQ(columns[0], QStringList({"2.100", "3.100", "4.100", "5.100", "6.100", "7.100", "8.100"}));
    EXPECT_EQ(sim->sets()[0].value(EthernetMaskEntry + ".5.100"), "001122AABBCC");
}

TEST_F(AccessProfileMaskTest, CpuEthernetMaskOpensReadyToAddWithoutAVlanMask)
{
    auto* form = open<TCPUEthernetInformationForm>(
        {"Layer 2", "CPU Interface Filtering", "Ethernet Mask (CPU Interface Filtering)"});
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->objectName(), "TCPUEthernetInformationForm");
    // This window has no VLAN mask edit at all, so the pointer is null.
    EXPECT_EQ(form->edt_vlanmask, nullptr);
    // The window opens with createAndGo already chosen, so an Add needs only an ID.
    EXPECT_EQ(form->RowStatusComBo->currentText(), "createAndGo");
    EXPECT_TRUE(status().startsWith("Get: Ok!")) << status().toStdString();
    // Profiles 1-3 all exist: a listed ID is refused first.
    form->IDEdit->setText("3");
    form->AddButton()->click();
    // Refused as a duplicate before any other field is looked at; no field besides the ID was
    // filled.
    EXPECT_EQ(boxes, QStringList{TEthernetMaskInformationForm::Duplicate});
    EXPECT_TRUE(sim->sets().isEmpty());
}

TEST_F(AccessProfileMaskTest, Ipv6MaskEnablesThePortEditTheOptionUsesAndSendsItAlone)
{
    auto* form = open<TIPv6MaskInfoForm>({"Layer 2", "ACL", "IPv6 Mask"});
    ASSERT_NE(form, nullptr);
    // Before a protocol is chosen, the TCP option and both port edits are disabled.
    EXPECT_FALSE(form->TCPOptionCombo->isEnabled());
    EXPECT_FALSE(form->SourcePortEdit->isEnabled());
    EXPECT_FALSE(form->edtSrcMask->isEnabled());
    // The Static label shows how many rows the list holds.
    EXPECT_EQ(form->Static->text(), QString::number(form->List()->topLevelItemCount()));

    form->ProtoTypeCombo->setCurrentText("tcp");
    form->TCPOptionCombo->setCurrentText("dst-addr");
    // Choosing "tcp" enables only the TCP option. "dst-addr" then enables the destination port
    // edit and keeps the source port edit disabled.
    EXPECT_TRUE(form->TCPOptionCombo->isEnabled());
    EXPECT_FALSE(form->UDPOptionCombo->isEnabled());
    EXPECT_TRUE(form->DstPortEdit->isEnabled());
    EXPECT_FALSE(form->SourcePortEdit->isEnabled());

    form->edtMaskID->setText("100");
    form->DstPortEdit->setText("FFFF");
    // Typed into a disabled edit, this source port mask must not be sent, as the expected columns
    // show.
    form->SourcePortEdit->setText("00FF");
    form->AddButton()->click();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    const QList<QStringList> columns = setColumns(Ipv6MaskEntry);
    ASSERT_EQ(columns.size(), 1);
    // Class, flow label, Row Status, the protocol, TCP Option and the
    // destination port mask; the state "other" leaves the address mask out.
    EXPECT_EQ(columns[0], QStringList({"2.100", "3.100", "7.100", "11.100", "12.100", "15.100"}));
    EXPECT_EQ(sim->sets()[0].value(Ipv6MaskEntry + ".15.100"), "FFFF");
    EXPECT_NE(row(form->List(), "100"), nullptr);
}

TEST_F(AccessProfileMaskTest, CpuPacketContentMaskChecksEveryOffsetBeforeAnyFlagChanges)
{
    auto* form = open<TCPUUserMaskInfoForm>(
        {"Layer 2", "CPU Interface Filtering", "Packet Content Mask (CPU Interface Filtering)"});
    ASSERT_NE(form, nullptr);
    // Profiles 1-3 all exist: make room for 3.
    QTreeWidgetItem* third = row(form->List(), "3");
    ASSERT_NE(third, nullptr);
    form->List()->setCurrentItem(third);
    form->DeleteButton()->click();
    ASSERT_TRUE(settle());
    ASSERT_EQ(row(form->List(), "3"), nullptr);
    // Counts the delete's set, so the Add below is compared against it.
    const qsizetype setsBefore = sim->sets().size();

    form->Edit1->setText("3");
    form->ComboBox1->setCurrentIndex(TCPUUserMaskInfoForm::StatusCreateAndGo);
    // Snapshot for the refused Adds below; none may change the request's flags.
    const auto flagsBefore = flagsOf(form->TableBinding()->Request.varList);
    // A non-hex character, 33 characters and an odd length are each refused with the same offset
    // message, and each time the flags stay as they were.
    for (const QString& bad : {QString("0a0g"), QString(33, QChar('a')), QString("0a0")}) {
        boxes.clear();
        form->Edit4->setText(bad);
        form->AddButton()->click();
        EXPECT_EQ(boxes, QStringList{TCPUUserMaskInfoForm::InvalidOffsetMessage(32, 47)}) << bad.toStdString();
        EXPECT_EQ(flagsOf(form->TableBinding()->Request.varList), flagsBefore);
    }
    EXPECT_EQ(sim->sets().size(), setsBefore);

    boxes.clear();
    form->Edit4->clear();
    // With Edit4 emptied, only Edit5 holds an offset. The set carries column 2 uppercased plus
    // column 7, and nothing else.
    form->Edit5->setText("0a0b");
    form->AddButton()->click();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    const QList<QStringList> columns = setColumns(CpuUserMaskEntry);
    ASSERT_EQ(columns.size(), setsBefore + 1);
    EXPECT_EQ(columns.back(), QStringList({"2.3", "7.3"}));
    EXPECT_EQ(sim->sets().back().value(CpuUserMaskEntry + ".2.3"), "0A0B");
    EXPECT_NE(row(form->List(), "3"), nullptr);
}

} // namespace
