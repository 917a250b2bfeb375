// The access-protection windows against vrx-sim: what each shows, which
// input it refuses (its message, nothing sent), and what its writes really
// send (the simulator's set log), in the order the device needs them.
#include "WindowTestSupport.h"

#include "generator/WindowBindings.h"
#include "panel/FormInputChecks.h"
#include "panel/PortUnitFormUnit.h"
#include "support/ModalWindowTimer.h"
#include "support/QtPrinters.h"
#include "support/SetLog.h"
#include "windows/ARPSpoofingPreventMgmtFormUnit.h"
#include "windows/CertificateFileFormUnit.h"
#include "windows/FormRegistry.h"
#include "windows/GuestVlanFormUnit.h"
#include "windows/IPMACBindingFormUnit.h"
#include "windows/MBAControlFormUnit.h"
#include "windows/SSHUserCtrlEditUnit.h"
#include "windows/SSHUserCtrlListUnit.h"
#include "windows/SSLManagementFormUnit.h"
#include "windows/SafeguardCtrlFormUnit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <array>
#include <memory>

namespace {

using namespace WindowTest;

// The prefixes end with "." so that a column, or a column and instance, can be appended, as in
// Safeguard + "1.0".
const QString Safeguard = QStringLiteral("1.3.6.1.4.1.32473.12.19.2.");
const QString Certificate = QStringLiteral("1.3.6.1.4.1.32473.12.7.2.");
const QString Ssl = QStringLiteral("1.3.6.1.4.1.32473.12.7.1.");
const QString Guest = QStringLiteral("1.3.6.1.4.1.32473.12.30.1.");
const QString Mba = QStringLiteral("1.3.6.1.4.1.32473.12.35.1.");
const QString Binding = QStringLiteral("1.3.6.1.4.1.32473.12.23.4.1.1.");
const QString Arp = QStringLiteral("1.3.6.1.4.1.32473.12.62.3.1.1.");
const QString Ssh = QStringLiteral("1.3.6.1.4.1.32473.12.6.4.1.1.");

// An address pair the binding windows refuse, with their message.
struct AddressRefusal {
    // Both values are typed as given, so an empty string leaves the field empty.
    const char* ip;
    const char* mac;
    const char* message;
};

// settle calls in these tests may wait up to 15000 ms.
class AccessProtectionTest : public FormSuite {
protected:
    AccessProtectionTest() { settleTimeoutMs = 15000; }

    // Add with each pair typed refuses it with its one message; nothing is sent.
    template <class Form>
    void expectAddRefused(Form* form, std::initializer_list<AddressRefusal> refusals)
    {
        // Both fields are typed on every pass, so no case inherits a value from the one before.
        for (const AddressRefusal& r : refusals) {
            SCOPED_TRACE(std::string(r.ip) + " " + r.mac);
            boxes.clear();
            form->edtIpAddr->setText(r.ip);
            form->edtMacAddr->setText(r.mac);
            form->btnAdd->click();
            // Exactly one message, the pair's own; a second refusal or a sent write would fail
            // this check.
            EXPECT_EQ(boxes, QStringList{r.message});
        }
        // Checked once after all pairs, so any one of them sending fails the test.
        EXPECT_TRUE(sim->sets().isEmpty());
    }
};

// ---- safeguard ----

TEST_F(AccessProtectionTest, SafeguardWritesEachCheckedSettingAloneThresholdsInTheOrderTheDeviceNeeds)
{
    // The thresholds to write, and the order their two OIDs must be sent in.
    struct Case {
        const char* rising;
        const char* falling;
        QStringList order; // the thresholds' OIDs in the order sent
    };
    // Scalar OIDs: rising is 1, falling is 2, each with instance 0.
    const QString rising = Safeguard + "1.0";
    const QString falling = Safeguard + "2.0";
    // The device holds rising 80, falling 50 before each case.
    for (const Case& c : {Case{"40", "30", {falling, rising}}, Case{"90", "60", {rising, falling}},
                          Case{"70", "50", {rising, falling}}}) {
        SCOPED_TRACE(std::string(c.rising) + "/" + c.falling);
        // A fresh simulator per case, so each case starts from the device's own values rather than
        // the last case's writes.
        sim = std::make_unique<VrxSimFixture>();
        ASSERT_TRUE(sim->start());
        useSimulator(*sim);
        auto* form = open<TSafeguardCtrlForm>({"Security", "Safeguard_Engine", "Safeguard Control"});
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->windowTitle(), "Safeguard Control: 127.0.0.1");
        // Set stays disabled while no setting is ticked.
        EXPECT_FALSE(form->btnSet->isEnabled()) << "nothing checked";
        // First a single write of falling 50, so the device holds rising 80 and falling 50 when
        // the order is measured.
        form->ckFalling->setChecked(true);
        form->edtFalling->setText("50");
        form->btnSet->click();
        // The value reached the device, and the current-falling label shows it after the reread.
        ASSERT_EQ(sim->snmpget(falling), "50");
        EXPECT_EQ(form->lblCurrentFalling->text(), "50");

        // All four settings are ticked: rising, falling, and the two sent as 3.0 and 4.0.
        form->btnCheckAll->click();
        form->edtRising->setText(c.rising);
        form->edtFalling->setText(c.falling);
        form->cbxMode->setCurrentText("fuzzy");
        // The number of sets so far, so that only this click's requests are examined.
        const int before = int(sim->sets().size());
        form->btnSet->click();
        const auto requests = sentOids().mid(before);
        // Four requests of one OID each, not one request carrying all four.
        ASSERT_EQ(requests.size(), 4) << "one request per checked setting";
        // For 40/30, sending rising 40 first would put it below the held falling 50, and here
        // falling goes first. For 90/60 and 70/50, rising goes first.
        EXPECT_EQ(requests[0], QStringList{c.order[0]});
        EXPECT_EQ(requests[1], QStringList{c.order[1]});
        EXPECT_EQ(requests[2], QStringList{Safeguard + "3.0"});
        EXPECT_EQ(requests[3], QStringList{Safeguard + "4.0"});
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
        EXPECT_EQ(sim->snmpget(rising), c.rising);
        EXPECT_EQ(sim->snmpget(falling), c.falling);
        EXPECT_TRUE(status().startsWith("Get: Ok!")) << status().toStdString();
        // Closes the window before the next case replaces the simulator.
        dialog.reset();
    }
}

TEST_F(AccessProtectionTest, SafeguardRefusesThresholdsOutOfRangeOrInvertedAndSendsNothing)
{
    auto* form = open<TSafeguardCtrlForm>({"Security", "Safeguard_Engine", "Safeguard Control"});
    ASSERT_NE(form, nullptr);
    // A fresh device shows rising 80 and falling 20.
    EXPECT_EQ(form->edtRising->text(), "80");
    EXPECT_EQ(form->edtFalling->text(), "20");
    struct Case {
        bool checkRising, checkFalling;
        const char* rising;
        const char* falling;
        const char* message;
    };
    // Read together: a rising of 19, 10, 101, letters or nothing is refused. A falling of 19 or
    // 101 is refused. A falling above rising is refused even when only falling is ticked, compared
    // with the rising field's 80.
    for (const Case& c : {Case{true, false, "19", "20", TSafeguardCtrlForm::RisingOutOfRange},
                          Case{true, false, "101", "20", TSafeguardCtrlForm::RisingOutOfRange},
                          Case{true, false, "abc", "20", TSafeguardCtrlForm::RisingOutOfRange},
                          Case{true, false, "", "20", TSafeguardCtrlForm::RisingOutOfRange},
                          Case{false, true, "80", "19", TSafeguardCtrlForm::FallingOutOfRange},
                          Case{true, true, "50", "101", TSafeguardCtrlForm::FallingOutOfRange},
                          Case{true, true, "30", "40", TSafeguardCtrlForm::FallingAboveRising},
                          Case{false, true, "80", "90", TSafeguardCtrlForm::FallingAboveRising},
                          Case{true, false, "10", "20", TSafeguardCtrlForm::RisingOutOfRange}}) {
        SCOPED_TRACE(std::string(c.rising) + "/" + c.falling);
        boxes.clear();
        // Clears every tick first, so only this case's boxes are on.
        form->btnClearCheck->click();
        form->ckRising->setChecked(c.checkRising);
        form->ckFalling->setChecked(c.checkFalling);
        form->edtRising->setText(c.rising);
        form->edtFalling->setText(c.falling);
        form->btnSet->click();
        EXPECT_EQ(boxes, QStringList{c.message});
    }
    EXPECT_TRUE(sim->sets().isEmpty());

    // A device that refuses the first write: the second is not sent.
    dialog.reset();
    // This simulator fails any set of the rising OID.
    sim = std::make_unique<VrxSimFixture>(QStringList{"--fail-set", Safeguard + "1.0"});
    ASSERT_TRUE(sim->start());
    useSimulator(*sim);
    form = open<TSafeguardCtrlForm>({"Security", "Safeguard_Engine", "Safeguard Control"});
    ASSERT_NE(form, nullptr);
    boxes.clear();
    form->btnCheckAll->click();
    form->edtRising->setText("90");
    form->edtFalling->setText("30");
    form->btnSet->click();
    // With 90/30 against the held falling 20, rising goes first. Once it is refused it is the only
    // request, so falling and the rest are never sent.
    EXPECT_EQ(sentOids(), QList<QStringList>{{Safeguard + "1.0"}});
    EXPECT_EQ(boxes.size(), 1);
    // The window's bindings stay ready after the refusal, so the window can still be used.
    EXPECT_TRUE(WindowBindings::of(form)->ready());
}

// ---- SSL ----

TEST_F(AccessProtectionTest, CertificateFileWritesTheCheckedSettingsAndShowsTheLoadedCertificate)
{
    auto* form = open<TCertificateFileForm>({"Security", "SSL", "SSL Certificate File"});
    ASSERT_NE(form, nullptr);
    // No certificate is loaded yet on a fresh device.
    EXPECT_EQ(form->ED_Status->text(), "none");

    // Three parts, an empty part, an octet over 255, and nothing at all: each is refused with the
    // same message.
    for (const char* address : {"1.2.3", "10.1..2", "1.2.3.256", ""}) {
        SCOPED_TRACE(address);
        boxes.clear();
        form->CheckBox_IPAddress->setChecked(true);
        form->ED_IPAddress->setText(address);
        form->Button_SetChecked->click();
        EXPECT_EQ(boxes, QStringList{FormInputChecks::ValidIpLower});
    }
    EXPECT_TRUE(sim->sets().isEmpty());

    boxes.clear();
    // The IP box is still ticked from the loop above.
    form->ED_IPAddress->setText("10.90.90.5");
    form->CheckBox_FilePath->setChecked(true);
    form->ED_FilePath->setText("certs/switch.der");
    form->CheckBox_FileControl->setChecked(true);
    form->Combox_FileControl->setCurrentText("start");
    // Typed while its box is unticked, so the key file column 3.0 must not be sent.
    form->ED_KeyFilePath->setText("not sent");
    form->Button_SetChecked->click();
    ASSERT_EQ(sim->sets().size(), 1);
    const SetLog::Entry set = sim->sets()[0];
    // One set carrying the three ticked settings: address, file path and file control.
    EXPECT_EQ(set.bindings.size(), 3);
    EXPECT_EQ(set.value(Certificate + "1.0"), "10.90.90.5");
    EXPECT_EQ(set.value(Certificate + "2.0"), "certs/switch.der");
    // The file control choice is sent as a number, not as its text.
    EXPECT_EQ(set.value(Certificate + "4.0"), "3");
    EXPECT_FALSE(set.value(Certificate + "3.0").has_value());
    // After the action the window reads again and shows the loaded certificate's type.
    EXPECT_EQ(form->ED_Status->text(), "rsa") << "read again after the action";
    // The ticks are cleared after a successful write.
    EXPECT_FALSE(form->CheckBox_IPAddress->isChecked());
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
}

TEST_F(AccessProtectionTest, SslManagementShowsAndWritesTheCipherBits)
{
    auto* form = open<TSSLManagementForm>({"Security", "SSL", "SSL Management"});
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(status().startsWith("Get: Ok!")) << status().toStdString();
    // The device holds A0: the first and third suites.
    EXPECT_EQ(form->cbxciphersuites1->currentText(), "enabled");
    EXPECT_EQ(form->cbxciphersuites2->currentText(), "disabled");
    EXPECT_EQ(form->cbxciphersuites3->currentText(), "enabled");
    EXPECT_EQ(form->cbxciphersuites4->currentText(), "disabled");

    struct Case {
        // Index 1 of each combo is enabled and index 0 disabled. Suite 1 takes the top bit of the
        // octet.
        std::array<bool, 4> enabled;
        const char* octet;
    };
    // For example, suites 2 and 4 give 0101 in the high digit, 0x50; all four give 0xF0; none
    // gives 0x00.
    for (const Case& c : {Case{{false, true, false, true}, "50"}, Case{{true, true, true, true}, "F0"},
                          Case{{false, false, false, true}, "10"}, Case{{false, false, false, false}, "00"}}) {
        SCOPED_TRACE(c.octet);
        const QList<QComboBox*> suites{form->cbxciphersuites1, form->cbxciphersuites2, form->cbxciphersuites3,
                                       form->cbxciphersuites4};
        for (int i = 0; i < 4; ++i)
            suites[i]->setCurrentIndex(c.enabled[i] ? 1 : 0);
        form->btnSet->click();
        ASSERT_TRUE(settle());
        ASSERT_FALSE(sim->sets().isEmpty());
        // The octet in column 2.0 of the last set matches, with the low digit always 0.
        EXPECT_EQ(sim->sets().last().find(Ssl + "2.0")->octets(), QByteArray::fromHex(c.octet));
        // Read back from the device, the boxes show what it holds.
        std::array<bool, 4> shown{};
        // The text field holds the value read back, and decoding it must give the chosen suites.
        ASSERT_TRUE(TSSLManagementForm::DecodeCiphers(form->edtciphersuites->text(), shown));
        EXPECT_EQ(shown, c.enabled);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(suites[i]->currentIndex(), c.enabled[i] ? 1 : 0);
    }
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();

    const int sent = int(sim->sets().size());
    // An empty cache timeout blocks the whole write with a single message.
    form->edtCacheTimeOut->clear();
    form->btnSet->click();
    EXPECT_EQ(boxes, QStringList{TSSLManagementForm::SomeItemsEmpty});
    EXPECT_EQ(sim->sets().size(), sent);
}

TEST(SslCipherOctet, DecodesTheHighDigitAndEncodesTheLowDigitAsZero)
{
    std::array<bool, 4> enabled{};
    // Lowercase hex is accepted: a is 1010, meaning suites 1 and 3.
    ASSERT_TRUE(TSSLManagementForm::DecodeCiphers("a0", enabled));
    EXPECT_EQ(enabled, (std::array<bool, 4>{true, false, true, false}));
    // Z is not a hex digit and decodes as 0, yet the call still succeeds.
    ASSERT_TRUE(TSSLManagementForm::DecodeCiphers("Z0", enabled)) << "not a digit counts 0";
    EXPECT_EQ(enabled, (std::array<bool, 4>{false, false, false, false}));
    // A single character is rejected.
    EXPECT_FALSE(TSSLManagementForm::DecodeCiphers("A", enabled));
    // 1011 encodes as B, and the low digit is written as 0.
    EXPECT_EQ(TSSLManagementForm::EncodeCiphers({true, false, true, true}), "B0");
}

// ---- guest VLAN and MBA ----

TEST_F(AccessProtectionTest, GuestVlanWritesTheNameOnlyWhenTheDeviceDoesNotHoldItAndDeletes)
{
    auto* form = open<TGuestVlanForm>({"Security", "802.1X", "Guest VLAN"});
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(status().startsWith("Get: Ok!")) << status().toStdString();
    // A fresh device holds no guest VLAN name.
    EXPECT_EQ(form->edtName->text(), "");

    // None held: name and ports.
    form->edtName->setText("default");
    // Port 1 is the top bit of the first of eight octets.
    form->PortGrid->PortBoxes[0]->setChecked(true);
    form->SetBtn->click();
    // The name and the ports go in one set.
    ASSERT_EQ(sim->sets().size(), 1);
    EXPECT_EQ(sim->sets()[0].value(Guest + "1.0"), "default");
    EXPECT_EQ(sim->sets()[0].find(Guest + "2.0")->octets(), QByteArray::fromHex("8000000000000000"));
    // Edit1 shows the name the device now holds.
    EXPECT_EQ(form->Edit1->text(), "default");
    // The refresh after the write reads the delete control for the first
    // time: the writes wait for it as the user would.
    ASSERT_TRUE(settle());

    // The same name held: the ports alone.
    form->PortGrid->PortBoxes[1]->setChecked(true);
    // A second set carrying only the port list, because the name is already held.
    form->SetBtn->click();
    ASSERT_EQ(sim->sets().size(), 2);
    EXPECT_EQ(sentOids()[1], QStringList{Guest + "2.0"});

    // A name that is no static VLAN: the device refuses, the box says so.
    boxes.clear();
    form->edtName->setText("nosuchvlan");
    form->SetBtn->click();
    // The refused write counts as a sent set, and the held name stays default; snmpget output
    // quotes strings.
    EXPECT_EQ(boxes.size(), 1);
    EXPECT_EQ(sim->snmpget(Guest + "1.0"), "\"default\"");

    form->DelBtn->click();
    // Set 4 is the delete, after the two writes and the refused one.
    ASSERT_EQ(sim->sets().size(), 4);
    EXPECT_EQ(sim->sets()[3].value(Guest + "3.0"), "2");
    EXPECT_EQ(form->edtName->text(), "") << "refreshed after the delete";
    EXPECT_EQ(form->Edit1->text(), "");
    // The port grid is cleared as well.
    EXPECT_EQ(form->PortGrid->CheckedCount(), 0);
}

TEST_F(AccessProtectionTest, MbaSendsThePasswordWithoutShowingItAndKeepsTheHeldVlanName)
{
    auto* form = open<TMBAControlForm>({"Security", "MBA Management", "Port Global Settings"});
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(status().startsWith("Get: Ok!")) << status().toStdString();
    // The field starts empty whatever the device holds, and it masks what is typed.
    EXPECT_EQ(form->edtPassWord->text(), "") << "the device's password is not shown";
    EXPECT_EQ(form->edtPassWord->echoMode(), QLineEdit::Password);

    struct Refusal {
        QString password;
        const char* message;
    };
    // An empty password and one of 17 characters are both refused before any traffic.
    for (const Refusal& r : {Refusal{"", TMBAControlForm::PasswordEmpty},
                             Refusal{QString(17, 'x'), TMBAControlForm::PasswordTooLong}}) {
        SCOPED_TRACE(r.message);
        boxes.clear();
        form->edtPassWord->setText(r.password);
        form->SetBtn->click();
        EXPECT_EQ(boxes, QStringList{r.message});
    }
    EXPECT_TRUE(sim->sets().isEmpty());

    // None held, a name typed: global settings, then name and ports.
    boxes.clear();
    // Enabled is sent to column 1.0 as 2.
    form->edtPassWord->setText("Sesame42");
    form->Cbox_State->setCurrentText("enabled");
    form->edtName->setText("servers");
    form->PortGrid->PortBoxes[2]->setChecked(true);
    form->SetBtn->click();
    const QList<SetLog::Entry> firstSets = sim->sets(); // the bindings below point into it
    ASSERT_EQ(firstSets.size(), 2);
    // The password goes with the global settings in the first set, and the log marks its binding
    // as masked.
    const SetLog::Binding* password = firstSets[0].find(Mba + "3.0");
    ASSERT_NE(password, nullptr);
    EXPECT_TRUE(password->masked);
    EXPECT_EQ(firstSets[0].value(Mba + "1.0"), "2");
    // The second set carries the name and the port list.
    EXPECT_EQ(firstSets[1].value(Mba + "4.0"), "servers");
    const SetLog::Binding* ports = firstSets[1].find(Mba + "5.0");
    ASSERT_NE(ports, nullptr);
    // Port 3 is 0x20 in the first octet.
    EXPECT_EQ(ports->octets(), QByteArray::fromHex("2000000000000000"));
    EXPECT_EQ(sim->snmpget(Mba + "3.0"), "\"Sesame42\"") << "the device got it";
    // The field is emptied after the write, and the password appears neither in the status line
    // nor in the simulator's set log file.
    EXPECT_EQ(form->edtPassWord->text(), "");
    EXPECT_FALSE(status().contains("Sesame42"));
    QFile log(sim->setLogPath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_FALSE(log.readAll().contains("Sesame42"));
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();

    // Another name while one is held: the global settings go, the name does not.
    form->edtPassWord->setText("Sesame42");
    form->edtName->setText("default");
    form->SetBtn->click();
    // The new name is refused with NameHeld, yet the global settings are still sent as set 3.
    EXPECT_EQ(boxes, QStringList{TMBAControlForm::NameHeld});
    ASSERT_EQ(sim->sets().size(), 3);
    EXPECT_TRUE(sim->sets()[2].find(Mba + "3.0"));

    // The held name: the member ports alone.
    boxes.clear();
    form->edtPassWord->setText("Sesame42");
    form->edtName->setText("servers");
    form->SetBtn->click();
    // Two more sets: the global settings, then the port list alone as set 5.
    ASSERT_EQ(sim->sets().size(), 5);
    EXPECT_EQ(sentOids()[4], QStringList{Mba + "5.0"});

    form->DelBtn->click();
    ASSERT_EQ(sim->sets().size(), 6);
    // Delete is one set that writes 2 to column 7.0; the name fields are empty after the reread.
    EXPECT_EQ(sim->sets()[5].value(Mba + "7.0"), "2");
    EXPECT_EQ(form->Edit1->text(), "");
    EXPECT_EQ(form->edtName->text(), "");
}

TEST_F(AccessProtectionTest, MbaWritesTheVlanEvenWhenTheDeviceRefusesTheGlobalSettings)
{
    // This simulator fails any set of the global column 1.0.
    sim = std::make_unique<VrxSimFixture>(QStringList{"--fail-set", Mba + "1.0"});
    ASSERT_TRUE(sim->start());
    useSimulator(*sim);
    auto* form = open<TMBAControlForm>({"Security", "MBA Management", "Port Global Settings"});
    ASSERT_NE(form, nullptr);
    form->edtPassWord->setText("Sesame42");
    form->edtName->setText("servers");
    form->PortGrid->PortBoxes[0]->setChecked(true);
    form->SetBtn->click();
    // Only the global write fails. The name and port write is still sent after it.
    EXPECT_EQ(boxes.size(), 1) << "the refused global write";
    // The password went with the refused global set, so the device did not keep it.
    EXPECT_NE(sim->snmpget(Mba + "3.0"), "\"Sesame42\"");
    EXPECT_EQ(sim->snmpget(Mba + "4.0"), "\"servers\"");
    EXPECT_EQ(form->Edit1->text(), "servers");
    // The password field is emptied even though its write was refused.
    EXPECT_EQ(form->edtPassWord->text(), "");
}

// ---- IP-MAC binding and ARP spoofing prevention ----

TEST_F(AccessProtectionTest, IpMacBindingChecksAddressesAndWritesWithoutTheAclStatus)
{
    auto* form = open<TIPMACBindingForm>({"Security", "IP-MAC Binding", "Binding Table"});
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), "IP-MAC Binding: 127.0.0.1");
    EXPECT_TRUE(status().startsWith("Get: Ok!")) << status().toStdString();
    // The row count before the add, compared after the add and after the delete.
    const int rows = form->ListView1->topLevelItemCount();
    ASSERT_GT(rows, 0);

    // A bad IP (three parts, an octet over 255), then a bad MAC (11 and 13 digits, colons, a
    // non-hex digit, empty). Each is refused with the one message of its kind.
    expectAddRefused(form, {{"10.1.2", "001A2B000009", FormInputChecks::ValidIpLower},
                            {"10.1.2.300", "001A2B000009", FormInputChecks::ValidIpLower},
                            {"10.1.2.9", "001A2B00000", FormInputChecks::InvalidMacAddress},
                            {"10.1.2.9", "001A2B0000090", FormInputChecks::InvalidMacAddress},
                            {"10.1.2.9", "00:1A:2B:00:00", FormInputChecks::InvalidMacAddress},
                            {"10.1.2.9", "001A2B00000G", FormInputChecks::InvalidMacAddress},
                            {"10.1.2.9", "", FormInputChecks::InvalidMacAddress}});

    boxes.clear();
    form->edtIpAddr->setText("10.1.2.9");
    // Lowercase MAC digits are accepted.
    form->edtMacAddr->setText("001a2b000009");
    form->PortGrid->PortBoxes[4]->setChecked(true);
    form->btnAdd->click();
    ASSERT_EQ(sim->sets().size(), 1);
    // The row index is the IP address itself.
    const QString instance = QStringLiteral(".10.1.2.9");
    const SetLog::Entry add = sim->sets()[0];
    // createAndGo, 4, goes to the row status column.
    EXPECT_EQ(add.value(Binding + "3" + instance), "4");
    // The MAC is sent as six octets, whatever case was typed.
    EXPECT_EQ(add.find(Binding + "2" + instance)->octets(), QByteArray::fromHex("001A2B000009"));
    // Port 5 is 0x08 in the first octet.
    EXPECT_EQ(add.find(Binding + "4" + instance)->octets(), QByteArray::fromHex("0800000000000000"));
    EXPECT_FALSE(add.value(Binding + "7" + instance).has_value()) << "ACL Status is the device's";
    // Column 6 is not sent on Add either.
    EXPECT_FALSE(add.value(Binding + "6" + instance).has_value());
    EXPECT_EQ(form->ListView1->topLevelItemCount(), rows + 1);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();

    // Edit: every writable column of the selected row, never the ACL status.
    ASSERT_TRUE(select(form->ListView1, {"10.1.2.9"}));
    // Selecting a row disables the IP field and Add, and enables Edit.
    EXPECT_FALSE(form->edtIpAddr->isEnabled());
    EXPECT_FALSE(form->btnAdd->isEnabled());
    EXPECT_TRUE(form->btnEdit->isEnabled());
    form->PortGrid->PortBoxes[5]->setChecked(true);
    form->btnEdit->click();
    ASSERT_EQ(sim->sets().size(), 2);
    const SetLog::Entry edit = sim->sets()[1];
    EXPECT_FALSE(edit.value(Binding + "7" + instance).has_value());
    EXPECT_TRUE(edit.value(Binding + "6" + instance).has_value()) << "the row's mode goes back as it was";
    // Ports 5 and 6 together: 0x08 | 0x04 = 0x0C.
    EXPECT_EQ(edit.find(Binding + "4" + instance)->octets(), QByteArray::fromHex("0C00000000000000"));
    // After the edit the IP field is enabled again.
    EXPECT_TRUE(form->edtIpAddr->isEnabled());

    ASSERT_TRUE(select(form->ListView1, {"10.1.2.9"}));
    form->btnDelete->click();
    ASSERT_EQ(sim->sets().size(), 3);
    // Delete writes destroy, 6, to the row status.
    EXPECT_EQ(sim->sets()[2].value(Binding + "3" + instance), "6");
    EXPECT_EQ(form->ListView1->topLevelItemCount(), rows);
}

TEST_F(AccessProtectionTest, ArpSpoofingWordsItsAddressMessagesAndBindsTheModelsPortsOnly)
{
    auto* form = open<TARPSpoofingPreventMgmtForm>({"Layer 2", "ARP Spoofing Prevent"});
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), "ARP Spoofing Prevent Managment Table: 127.0.0.1");
    EXPECT_TRUE(status().startsWith("Get: Ok!")) << status().toStdString();
    const int rows = form->ListView1->topLevelItemCount();
    // StaticText1 shows the number of listed rows.
    EXPECT_EQ(form->StaticText1->text(), QString::number(rows));

    // This window words its address messages differently from the binding window. Empty parts, as
    // in "10.1..2" and "10.1.2.", give ValidIpSpaced. Three parts, with or without a leading dot,
    // give ValidIpUpper.
    expectAddRefused(form, {{"10.1..2", "001A2B000009", FormInputChecks::ValidIpSpaced},
                            {"10.1.2.", "001A2B000009", FormInputChecks::ValidIpSpaced},
                            {"10.1.2", "001A2B000009", FormInputChecks::ValidIpUpper},
                            {".10.1.2", "001A2B000009", FormInputChecks::ValidIpUpper},
                            {"10.1.2.9", "001A2B00000", FormInputChecks::InvalidMacAddress},
                            {"10.1.2.9", "001A-2B00-0009", FormInputChecks::InvalidMacAddress}});

    // No port checked: no port list sent.
    boxes.clear();
    form->edtIpAddr->setText("10.1.2.9");
    form->edtMacAddr->setText("001A2B000009");
    // With no port checked, only the row status is sent.
    form->btnAdd->click();
    ASSERT_EQ(sim->sets().size(), 1);
    // The index is the IP followed by the MAC's six bytes in decimal: 00 1A 2B 00 00 09 gives
    // 0.26.43.0.0.9.
    const QString instance = QStringLiteral(".10.1.2.9.0.26.43.0.0.9");
    EXPECT_EQ(sentOids()[0], QStringList{Arp + "4" + instance});
    // The value is createAndGo, 4.
    EXPECT_EQ(sim->sets()[0].value(Arp + "4" + instance), "4");

    // Ports 1 and 18: bits of the 18 ports, in the device's three octets.
    form->edtIpAddr->setText("10.1.2.10");
    form->edtMacAddr->setText("001A2B00000A");
    form->PortGrid->PortBoxes[0]->setChecked(true);
    form->PortGrid->PortBoxes[17]->setChecked(true);
    form->btnAdd->click();
    ASSERT_EQ(sim->sets().size(), 2);
    const QString second = QStringLiteral(".10.1.2.10.0.26.43.0.0.10");
    ASSERT_NE(sim->sets()[1].find(Arp + "3" + second), nullptr);
    // Port 1 is bit 0x80 of octet 0. Port 18 is box index 17, which falls in octet 17 / 8 = 2 at
    // bit 0x80 >> (17 % 8) = 0x40.
    EXPECT_EQ(sim->sets()[1].find(Arp + "3" + second)->octets(), QByteArray::fromHex("800040"));
    // snmpget shows the octets as spaced hex.
    EXPECT_EQ(sim->snmpget(Arp + "3" + second), "\"80 00 40 \"");
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    EXPECT_EQ(form->ListView1->topLevelItemCount(), rows + 2);
    EXPECT_EQ(form->StaticText1->text(), QString::number(rows + 2));

    ASSERT_TRUE(select(form->ListView1, {"10.1.2.10"}));
    EXPECT_FALSE(form->btnAdd->isEnabled());
    // Selecting the row shows its two ports in the grid.
    EXPECT_EQ(form->PortGrid->CheckedCount(), 2);
    form->btnDelete->click();
    ASSERT_EQ(sim->sets().size(), 3);
    // Delete sends the row status alone, as destroy (6).
    EXPECT_EQ(sentOids()[2], QStringList{Arp + "4" + second});
    EXPECT_EQ(sim->sets()[2].value(Arp + "4" + second), "6");
    EXPECT_EQ(form->ListView1->topLevelItemCount(), rows + 1);
}

// ---- SSH users ----

TEST_F(AccessProtectionTest, SshUserDialogWritesTheModeAloneUnlessHostBased)
{
    auto* form = open<TSSHUserCtrlList>({"Security", "SSH", "User Control Table"});
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), "SSH User Control Table: 127.0.0.1");
    EXPECT_TRUE(status().startsWith("Get: Ok!")) << status().toStdString();
    // The count label matches the number of listed users.
    EXPECT_EQ(form->StaticText->text(), QString::number(form->lvData->topLevelItemCount()));
    // Edit needs a selected user.
    EXPECT_FALSE(form->btnEdit->isEnabled());
    ASSERT_GT(form->lvData->topLevelItemCount(), 0);
    QTreeWidgetItem* user = form->lvData->topLevelItem(0);
    const QString name = user->text(0);
    form->lvData->setCurrentItem(user);
    EXPECT_TRUE(form->btnEdit->isEnabled());

    // A string index is its length followed by each character's code; for example, "ab" gives
    // ".2.97.98".
    QString instance = QStringLiteral(".") + QString::number(name.size());
    for (const QChar c : name)
        instance += QLatin1Char('.') + QString::number(c.unicode());

    // Host-based with an address that is none: the message, nothing sent.
    auto refused = ModalWindowTimer::whenShown("TSSHUserCtrlEdit", [this](QWidget* window) {
        // Runs when the edit window is shown by the Edit click below; the returned flag tells
        // whether it ran.
        auto* edit = static_cast<TSSHUserCtrlEdit*>(window);
        // Choosing host-based enables the host address field.
        edit->cbbAuthMode->setCurrentIndex(TSSHUserCtrlEdit::HostBased);
        EXPECT_TRUE(edit->edtHostIPAddr->isEnabled());
        edit->edtHostIPAddr->setText("10.1.2");
        edit->btnSet->click();
        EXPECT_EQ(boxes, QStringList{FormInputChecks::ValidIpLower});
        EXPECT_TRUE(edit->isVisible()) << "stays open";
        edit->btnClose->click();
    });
    // The edit window opens here, and the callback drives it.
    form->btnEdit->click();
    EXPECT_TRUE(*refused);
    EXPECT_TRUE(sim->sets().isEmpty());

    boxes.clear();
    // Selects the user again before the next Edit.
    form->lvData->setCurrentItem(form->lvData->topLevelItem(0));
    auto written = ModalWindowTimer::whenShown("TSSHUserCtrlEdit", [](QWidget* window) {
        auto* edit = static_cast<TSSHUserCtrlEdit*>(window);
        edit->cbbAuthMode->setCurrentText("password");
        // In password mode both host fields are disabled, and their values are not sent.
        EXPECT_FALSE(edit->edtHostName->isEnabled());
        EXPECT_FALSE(edit->edtHostIPAddr->isEnabled());
        edit->btnSet->click();
    });
    form->btnEdit->click();
    EXPECT_TRUE(*written);
    ASSERT_TRUE(settle());
    ASSERT_EQ(sim->sets().size(), 1);
    // Only the mode column 2 of this user is sent, with the value 2.
    EXPECT_EQ(sentOids()[0], QStringList{Ssh + "2" + instance});
    EXPECT_EQ(sim->sets()[0].value(Ssh + "2" + instance), "2");
    // A successful set closes the edit window.
    EXPECT_FALSE(form->EditDialog->isVisible());
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();

    // Host-based: the host name and address go with the mode.
    form->lvData->setCurrentItem(row(form->lvData, name));
    // Host-based sends mode 1 together with the host name and address in one set.
    auto hostBased = ModalWindowTimer::whenShown("TSSHUserCtrlEdit", [](QWidget* window) {
        auto* edit = static_cast<TSSHUserCtrlEdit*>(window);
        edit->cbbAuthMode->setCurrentIndex(TSSHUserCtrlEdit::HostBased);
        edit->edtHostName->setText("jump-host");
        edit->edtHostIPAddr->setText("10.90.90.77");
        edit->btnSet->click();
    });
    form->btnEdit->click();
    EXPECT_TRUE(*hostBased);
    ASSERT_TRUE(settle());
    ASSERT_EQ(sim->sets().size(), 2);
    EXPECT_EQ(sim->sets()[1].value(Ssh + "2" + instance), "1");
    EXPECT_EQ(sim->sets()[1].value(Ssh + "3" + instance), "jump-host");
    EXPECT_EQ(sim->sets()[1].value(Ssh + "4" + instance), "10.90.90.77");
}

} // namespace
