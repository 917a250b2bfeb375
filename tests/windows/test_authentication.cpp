// The authentication windows against vrx-sim: login and enable method
// lists, authentication servers and server group members; what each
// shows, what its checks refuse, and what its writes really send (the
// simulator's set log and snmpget).
#include "WindowTestSupport.h"

#include "panel/FormInputChecks.h"
#include "support/QtPrinters.h"
#include "support/SetLog.h"
#include "windows/ACCServerCtrlUnit.h"
#include "windows/EnableMethodFormUnit.h"
#include "windows/FormRegistry.h"
#include "windows/LoginMethodListFormUnit.h"
#include "windows/ServerInformationFormUnit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <memory>

namespace {

using namespace WindowTest;

// Column prefixes for the login and enable method tables: a column number is appended, then a row
// suffix. A row suffix is the list name's length followed by its character codes, as OpsRow shows:
// 3 characters, then the three codes of "ops".
const QString LoginColumn = QStringLiteral("1.3.6.1.4.1.32473.12.5.3.1.");
const QString EnableColumn = QStringLiteral("1.3.6.1.4.1.32473.12.5.4.1.");
// Row suffix of the "default" list, which the tests select by name and which cannot be deleted.
const QString DefaultRow = QStringLiteral(".7.100.101.102.97.117.108.116");
// Row suffix of the "remote" list, which starts as a server-group method bound to "radius_grp".
const QString RemoteRow = QStringLiteral(".6.114.101.109.111.116.101");
const QString OpsRow = QStringLiteral(".3.111.112.115"); // "ops"
// Server table column prefix; the add test's row suffix is the address followed by one more index
// component.
const QString ServerColumn = QStringLiteral("1.3.6.1.4.1.32473.12.5.10.1.");
// Complete column OID for a group member's state; the member's row index is appended in the group
// test.
const QString MemberState = QStringLiteral("1.3.6.1.4.1.32473.12.5.12.1.4");

// Type combo positions.
constexpr int Tacacs = 0;
// Position 1 has no name here and none of the cases use it.
constexpr int TacacsPlus = 2;
constexpr int Radius = 3;
constexpr int ServerGroup = 4;
constexpr int Local = 5;
constexpr int None = 6;
// Other marks a slot that is left empty. The Slots cases write -1 for an empty slot instead.
constexpr int Other = 7;

// Shared fixture for every window test below. FormSuite supplies open, select, settle, status, sim
// and the boxes/answer pair the tests read and set.
class AuthenticationTest : public FormSuite {
protected:
    // Fills method slots in order from the first. After each combo change it calls TypeChange
    // itself, so the server-group edit for that slot is enabled or cleared just as a user's choice
    // would do.
    static void setMethods(MethodListForm* form, std::initializer_list<int> types)
    {
        // Slot index; there must be no more types than the form has slots.
        int m = 0;
        for (int type : types) {
            form->TypeControl(m)->setCurrentIndex(type);
            form->TypeChange(m);
            ++m;
        }
    }
};

// ---- method lists ----

TEST(MethodListSlots, TheCheckAndTheDroppingOfIneffectiveMethods)
{
    using S = MethodListForm::Slots;
    // One row of the table: the four slots as given, whether MethodsEffective accepts them, and
    // what DropIneffective keeps.
    struct Case {
        const char* what;
        S methods;
        bool effective;
        S dropped;
    };
    // A method placed after local or none can never be reached, so it makes the list ineffective.
    // For "local, RADIUS" the RADIUS in slot 2 comes after local, so the check returns false and
    // dropping leaves {Local, -1, -1, -1}. An empty slot (-1) after local is harmless, and so is
    // an all-empty list.
    const Case cases[] = {
        {"local, RADIUS", {Local, Radius, -1, -1}, false, {Local, -1, -1, -1}},
        {"RADIUS, none", {Radius, None, -1, -1}, true, {Radius, None, -1, -1}},
        {"other, local, other, other", {-1, Local, -1, -1}, true, {-1, Local, -1, -1}},
        {"tacacs, none, local, RADIUS", {Tacacs, None, Local, Radius}, false, {Tacacs, None, -1, -1}},
        {"local last", {Tacacs, TacacsPlus, ServerGroup, Local}, true, {Tacacs, TacacsPlus, ServerGroup, Local}},
        {"no method", {-1, -1, -1, -1}, true, {-1, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both checks are static and work on plain slot arrays, so this case needs no window or
        // simulator.
        EXPECT_EQ(MethodListForm::MethodsEffective(c.methods), c.effective);
        EXPECT_EQ(MethodListForm::DropIneffective(c.methods), c.dropped);
    }
}

// Covers the login list window: what the default list allows, keeping a row's server group across
// Edit, and clearing the group when the method type changes.
TEST_F(AuthenticationTest, LoginListsKeepTheirServerGroupsAndTheDefaultList)
{
    auto* form = open<TLoginMethodListForm>({"Security", "AAC ", "Login Method Control"});
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(status().startsWith(QStringLiteral("Get: Ok!"))) << status().toStdString();
    // StaticText1 shows how many lists exist; the simulator starts with two of them.
    EXPECT_EQ(form->StaticText1->text(), "2");
    // Eight type positions, 0 to 7, which match the named constants above.
    EXPECT_EQ(form->ComboBoxType1->count(), 8);

    // The default list can be selected and edited, not deleted.
    ASSERT_TRUE(select(form->ListView1, {"default"}));
    EXPECT_TRUE(form->EditButton->isEnabled());
    EXPECT_FALSE(form->DeleteButton->isEnabled());
    // The name edit is locked while a row is selected, so Add stays off until the selection is
    // cleared.
    EXPECT_FALSE(form->ListnameEdit->isEnabled());
    EXPECT_FALSE(form->AddButton->isEnabled());
    // Nor destroyed through Edit.
    form->RowComboBox->setCurrentIndex(MethodListForm::StatusDestroy);
    form->EditButtonClick();
    // Trying to destroy the default list is refused with a message before anything is sent.
    EXPECT_EQ(boxes, QStringList{MethodListForm::DefaultListStays});
    EXPECT_TRUE(sim->sets().isEmpty());

    // Selecting a row keeps its server group: Edit writes it back.
    ASSERT_TRUE(select(form->ListView1, {"remote"}));
    EXPECT_EQ(form->ComboBoxType1->currentText(), "server-group");
    // The group name comes from the selected row, and only slot 1 is a server-group, so only
    // Server1Edit is enabled.
    EXPECT_EQ(form->Server1Edit->text(), "radius_grp");
    EXPECT_TRUE(form->Server1Edit->isEnabled());
    EXPECT_FALSE(form->Server2Edit->isEnabled());
    boxes.clear();
    form->EditButtonClick();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(sim->sets().size(), 1);
    const SetLog::Entry edit = sim->sets()[0];
    // Columns 2, 3 and 4 are method 1's type, method 1's group and method 2's type. The remote
    // row's group is sent back unchanged.
    EXPECT_EQ(oids(edit.bindings), (QStringList{LoginColumn + "2" + RemoteRow, LoginColumn + "3" + RemoteRow,
                                                LoginColumn + "4" + RemoteRow}));
    EXPECT_EQ(edit.value(LoginColumn + "3" + RemoteRow), "radius_grp");
    // After a successful Edit the selection is cleared: Edit turns off and Add turns back on.
    EXPECT_FALSE(form->EditButton->isEnabled());
    EXPECT_TRUE(form->AddButton->isEnabled());

    // Changing a method's type empties its group.
    ASSERT_TRUE(select(form->ListView1, {"remote"}));
    form->ComboBoxType1->setCurrentIndex(Radius);
    form->TypeChange(0);
    // Moving away from server-group empties the group and locks the edit. Moving back only unlocks
    // it; the old name is not restored.
    EXPECT_TRUE(form->Server1Edit->text().isEmpty());
    EXPECT_FALSE(form->Server1Edit->isEnabled());
    form->ComboBoxType1->setCurrentIndex(ServerGroup);
    form->TypeChange(0);
    EXPECT_TRUE(form->Server1Edit->isEnabled());
}

// Covers Add: the input checks in their order, the question about unreachable methods, and which
// columns each kind of method writes.
TEST_F(AuthenticationTest, LoginListAddAsksAboutIneffectiveMethods)
{
    auto* form = open<TLoginMethodListForm>({"Security", "AAC ", "Login Method Control"});
    ASSERT_NE(form, nullptr);

    // The checks before anything is sent.
    form->ListnameEdit->clear();
    form->AddButtonClick();
    form->ListnameEdit->setText(QStringLiteral("default"));
    form->AddButtonClick();
    form->ListnameEdit->setText(QStringLiteral("ops"));
    form->RowComboBox->setCurrentIndex(0);
    form->AddButtonClick();
    // Each refused Add stops at its first failing check and shows one message. The order here is
    // an empty name, then the existing name "default", then a row status other than create-and-go
    // at position 0.
    EXPECT_EQ(boxes, (QStringList{TLoginMethodListForm::NameMissing, TLoginMethodListForm::DuplicateName,
                                  MethodListForm::RowStateCreateAndGo}));

    // local, RADIUS: Yes lets the user change them, nothing is written.
    boxes.clear();
    form->RowComboBox->setCurrentIndex(MethodListForm::StatusCreateAndGo);
    setMethods(form, {Local, Radius, Other, Other});
    // Yes on the ineffective-methods question sends the user back to edit the methods, so the set
    // log stays empty.
    answer = QMessageBox::Yes;
    form->AddButtonClick();
    EXPECT_EQ(boxes, QStringList{MethodListForm::IneffectiveMethods});
    EXPECT_TRUE(sim->sets().isEmpty());

    // No: the list is written with method 1 only.
    answer = QMessageBox::No;
    form->AddButtonClick();
    ASSERT_TRUE(settle());
    ASSERT_EQ(sim->sets().size(), 1);
    // With No, local is kept and RADIUS is dropped. Only method 1's type and the row status are
    // sent, because local writes no group column.
    EXPECT_EQ(oids(sim->sets()[0].bindings), (QStringList{LoginColumn + "2" + OpsRow, LoginColumn + "10" + OpsRow}));
    EXPECT_EQ(sim->sets()[0].value(LoginColumn + "2" + OpsRow), "6");
    // The row status value 4 is createAndGo in the standard SNMP RowStatus scheme.
    EXPECT_EQ(sim->sets()[0].value(LoginColumn + "10" + OpsRow), "4");
    // The list count goes from 2 to 3 once the new row exists.
    EXPECT_EQ(form->StaticText1->text(), "3");

    // Per method: a server group writes its group, RADIUS leaves it out,
    // "other" leaves both out; RADIUS, none pass without a question.
    boxes.clear();
    form->ListnameEdit->setText(QStringLiteral("ops2"));
    form->RowComboBox->setCurrentIndex(MethodListForm::StatusCreateAndGo);
    // None comes last among the set methods, so nothing is unreachable and no question is asked.
    setMethods(form, {ServerGroup, Radius, None, Other});
    form->Server1Edit->setText(QStringLiteral("tac_grp"));
    form->AddButtonClick();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(sim->sets().size(), 2);
    const QString ops2 = QStringLiteral(".4.111.112.115.50");
    // Columns 3, 5, 7 and 9 hold groups and columns 2, 4, 6 and 8 hold types. Only server-group
    // sends its group (3), RADIUS and none send only their types (4, 6), and the empty slot 4
    // sends neither (8, 9).
    EXPECT_EQ(oids(sim->sets()[1].bindings),
              (QStringList{LoginColumn + "2" + ops2, LoginColumn + "3" + ops2, LoginColumn + "4" + ops2,
                           LoginColumn + "6" + ops2, LoginColumn + "10" + ops2}));
    // The group is read back from the simulator, so the value really reached the device's table.
    EXPECT_EQ(sim->snmpget(LoginColumn + "3" + ops2), "\"tac_grp\"");
}

// Shows the two ways a list is removed and how they differ in the bindings they send.
TEST_F(AuthenticationTest, LoginListDestroyThroughEditAndDelete)
{
    auto* form = open<TLoginMethodListForm>({"Security", "AAC ", "Login Method Control"});
    ASSERT_NE(form, nullptr);
    // Edit at "destroy" sends Method1 Type and Row Status.
    ASSERT_TRUE(select(form->ListView1, {"remote"}));
    form->RowComboBox->setCurrentIndex(MethodListForm::StatusDestroy);
    form->EditButtonClick();
    ASSERT_TRUE(settle());
    ASSERT_EQ(sim->sets().size(), 1);
    // Destroy through Edit sends method 1's type together with the row status, but not method 2 or
    // the group.
    EXPECT_EQ(oids(sim->sets()[0].bindings), (QStringList{LoginColumn + "2" + RemoteRow, LoginColumn + "10" + RemoteRow}));
    // Value 6 is destroy in the RowStatus scheme, and the list count falls from 2 to 1.
    EXPECT_EQ(sim->sets()[0].value(LoginColumn + "10" + RemoteRow), "6");
    EXPECT_EQ(form->StaticText1->text(), "1");

    // Delete sends Row Status alone.
    form->ListnameEdit->setText(QStringLiteral("ops"));
    form->RowComboBox->setCurrentIndex(MethodListForm::StatusCreateAndGo);
    setMethods(form, {Tacacs, Other, Other, Other});
    form->AddButtonClick();
    ASSERT_TRUE(settle());
    ASSERT_TRUE(select(form->ListView1, {"ops"}));
    form->DeleteButtonClick();
    ASSERT_TRUE(settle());
    // The log now holds the destroy, the add of "ops" and the delete.
    ASSERT_EQ(sim->sets().size(), 3);
    // Delete sends only the row status column.
    EXPECT_EQ(oids(sim->sets()[2].bindings), QStringList{LoginColumn + "10" + OpsRow});
    EXPECT_EQ(sim->sets()[2].value(LoginColumn + "10" + OpsRow), "6");
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('|')).toStdString();
}

// Enable lists use the same slot rules, with "local-enable" at the local position ending the list.
TEST_F(AuthenticationTest, EnableListsEndAtLocalEnable)
{
    auto* form = open<TEnableMethodForm>({"Security", "AAC ", "Enable Method Control"});
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(status().startsWith(QStringLiteral("Get: Ok!"))) << status().toStdString();
    EXPECT_EQ(form->Type1ComboBox->itemText(Local), "local-enable");
    ASSERT_TRUE(select(form->ListView1, {"default"}));
    EXPECT_FALSE(form->DeleteButton->isEnabled());
    form->ListView1->clearSelection();

    form->NameEdit->clear();
    form->AddButtonClick();
    EXPECT_EQ(boxes, QStringList{TEnableMethodForm::NameMissing});
    boxes.clear();
    form->NameEdit->setText(QStringLiteral("ops"));
    form->RowComboBox->setCurrentIndex(MethodListForm::StatusCreateAndGo);
    // RADIUS after local-enable can never be reached; answering No drops it.
    setMethods(form, {TacacsPlus, Local, Radius, Other});
    answer = QMessageBox::No;
    form->AddButtonClick();
    ASSERT_TRUE(settle());
    EXPECT_EQ(boxes, QStringList{MethodListForm::IneffectiveMethods});
    ASSERT_EQ(sim->sets().size(), 1);
    EXPECT_EQ(oids(sim->sets()[0].bindings),
              (QStringList{EnableColumn + "2" + OpsRow, EnableColumn + "4" + OpsRow, EnableColumn + "10" + OpsRow}));
    // The stored type reads back as 7, which is not the combo position 5.
    EXPECT_EQ(sim->snmpget(EnableColumn + "4" + OpsRow), "7");
}

// ---- servers ----

TEST_F(AuthenticationTest, ServerProtocolDecidesKeyAndRetries)
{
    // Shows how the chosen protocol switches the key and retry fields on or off and clears them.
    auto* form = open<TServerInformationForm>({"Security", "AAC ", "Server Information"});
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(status().startsWith(QStringLiteral("Get: Ok!"))) << status().toStdString();
    // The key is typed into a masked field.
    EXPECT_EQ(form->KeyEdit->echoMode(), QLineEdit::Password);
    struct Case {
        int protocol;
        bool key;
        bool retry;
    };
    // Protocols 0 and 1 take retries but no key, 2 takes a key but no retries, and 3 takes both.
    const Case cases[] = {{0, false, true}, {1, false, true}, {2, true, false}, {3, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.protocol);
        // Both fields are refilled on each pass, so the check that they are empty proves the
        // protocol change cleared them.
        form->KeyEdit->setText(QStringLiteral("k"));
        form->RetryCEdit->setText(QStringLiteral("3"));
        form->ProtocolComboBox->setCurrentIndex(c.protocol);
        form->ProtocolComboBoxChange();
        EXPECT_EQ(form->KeyEdit->isEnabled(), c.key);
        EXPECT_EQ(form->KeyEdit->text().isEmpty(), !c.key);
        EXPECT_EQ(form->RetryCEdit->isEnabled(), c.retry);
        EXPECT_EQ(form->RetryCEdit->text().isEmpty(), !c.retry);
    }
}

// Covers the server window: address and protocol checks, the duplicate check, and how the key is
// kept out of the log and the status line.
TEST_F(AuthenticationTest, ServerAddKeepsItsKeySecret)
{
    auto* form = open<TServerInformationForm>({"Security", "AAC ", "Server Information"});
    ASSERT_NE(form, nullptr);
    const int rows = form->ListView1->topLevelItemCount();

    struct Case {
        const char* ip;
        int protocol;
        int rowStatus;
        QString message;
    };
    const QString existing = form->ListView1->topLevelItem(0)->text(0);
    // The protocol is found by its text in the first row, so the duplicate check gets the same
    // address and protocol pair as that existing server.
    const int existingProtocol = form->ProtocolComboBox->findText(form->ListView1->topLevelItem(0)->text(1));
    // An octet above 255, an empty address and a three-part address all fail the address check.
    // Protocol -1 leaves nothing chosen, and row status 0 is not create-and-go.
    const Case refused[] = {
        {"10.9.9.256", Radius, 1, FormInputChecks::ValidIpLower},
        {"", Radius, 1, FormInputChecks::ValidIpLower},
        {"10.9.9", Radius, 1, FormInputChecks::ValidIpLower},
        {"10.9.9.9", -1, 1, TServerInformationForm::ProtocolMissing},
        {"10.9.9.9", Radius, 0, TServerInformationForm::RowStateCreateAndGo},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.ip);
        boxes.clear();
        form->IPEdit->setText(QLatin1String(c.ip));
        form->ProtocolComboBox->setCurrentIndex(c.protocol);
        form->RowComboBox->setCurrentIndex(c.rowStatus);
        form->AddButtonClick();
        EXPECT_EQ(boxes, QStringList{c.message});
    }
    boxes.clear();
    form->IPEdit->setText(existing);
    form->ProtocolComboBox->setCurrentIndex(existingProtocol);
    form->RowComboBox->setCurrentIndex(TServerInformationForm::StatusCreateAndGo);
    form->AddButtonClick();
    // A pair that already exists is refused before sending, and no case so far wrote anything.
    EXPECT_EQ(boxes, QStringList{TServerInformationForm::DuplicateServer});
    EXPECT_TRUE(sim->sets().isEmpty());

    // RADIUS 10.9.9.9 with a key, no port: the port is left out, the key
    // is masked in the set log and reads back empty.
    boxes.clear();
    form->IPEdit->setText(QStringLiteral("10.9.9.9"));
    form->ProtocolComboBox->setCurrentIndex(Radius);
    form->ProtocolComboBoxChange();
    // The port is cleared on purpose, so the write is expected to leave the port column out.
    form->PortEdit->clear();
    form->KeyEdit->setText(QStringLiteral("s3cret"));
    form->TimeoutEdit->setText(QStringLiteral("5"));
    form->RetryCEdit->setText(QStringLiteral("2"));
    form->RowComboBox->setCurrentIndex(TServerInformationForm::StatusCreateAndGo);
    form->AddButtonClick();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('|')).toStdString();
    const QString row = QStringLiteral(".10.9.9.9.4");
    ASSERT_EQ(sim->sets().size(), 1);
    const SetLog::Entry add = sim->sets()[0];
    // Four columns are sent: the key (4), then 5, 6 and the row status (7).
    EXPECT_EQ(oids(add.bindings), (QStringList{ServerColumn + "4" + row, ServerColumn + "5" + row,
                                               ServerColumn + "6" + row, ServerColumn + "7" + row}));
    // The key binding is marked masked in the set log, and its value reads back as an empty
    // string.
    EXPECT_TRUE(add.find(ServerColumn + "4" + row)->masked);
    EXPECT_EQ(sim->snmpget(ServerColumn + "4" + row), "\"\"");
    EXPECT_EQ(form->ListView1->topLevelItemCount(), rows + 1);
    // The status line after the write must not echo the secret.
    EXPECT_FALSE(status().contains(QStringLiteral("s3cret")));

    // Delete sends the row status alone.
    ASSERT_TRUE(select(form->ListView1, {"10.9.9.9"}));
    // A selected server's address is locked, so Delete applies to that row.
    EXPECT_FALSE(form->IPEdit->isEnabled());
    form->DeleteButtonClick();
    ASSERT_TRUE(settle());
    ASSERT_EQ(sim->sets().size(), 2);
    // Delete sends the row status alone with destroy (6), and the list returns to its earlier
    // size.
    EXPECT_EQ(oids(sim->sets()[1].bindings), QStringList{ServerColumn + "7" + row});
    EXPECT_EQ(sim->sets()[1].value(ServerColumn + "7" + row), "6");
    EXPECT_EQ(form->ListView1->topLevelItemCount(), rows);
}

// Covers the server-group member window. It has no default row status or group name, so every
// field must be filled; it also needs a valid address and a server the device knows.
TEST_F(AuthenticationTest, GroupMembersNeedAllFieldsAndAnExistingServer)
{
    auto* form = open<TfrmACCServerCtrl>({"Security", "AAC ", "Server Control"});
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(status().startsWith(QStringLiteral("Get: Ok!"))) << status().toStdString();
    EXPECT_TRUE(form->edtGroupName->text().isEmpty());
    EXPECT_EQ(form->cbRowState->currentIndex(), -1);

    form->edtGroupName->setText(QStringLiteral("grp"));
    form->edtIPAddr->setText(QStringLiteral("10.90.90.1"));
    // With protocol and row state still unset, the refusal appears on the status line, not in a
    // message box.
    form->btn1Click();
    EXPECT_EQ(status(), TfrmACCServerCtrl::LeaveNothingEmpty);
    form->cbAuthProtocol->setCurrentText(QStringLiteral("tacacs"));
    form->cbRowState->setCurrentText(QStringLiteral("add"));
    form->edtIPAddr->setText(QStringLiteral("10.90.90.300"));
    form->btn1Click();
    // An octet of 300 is refused before any set is sent.
    EXPECT_EQ(boxes, QStringList{FormInputChecks::ValidIpLower});
    EXPECT_TRUE(sim->sets().isEmpty());

    // A server that does not exist: the device refuses.
    boxes.clear();
    form->edtIPAddr->setText(QStringLiteral("10.9.9.8"));
    form->btn1Click();
    // The address is valid but the device has no such server, so the set fails and the form
    // reports it in a message box.
    EXPECT_EQ(boxes, QStringList{TfrmACCServerCtrl::SetEntryFailed});

    boxes.clear();
    form->edtIPAddr->setText(QStringLiteral("10.90.90.1"));
    form->btn1Click();
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(status().startsWith(QStringLiteral("Set: Ok!. Receive at "))) << status().toStdString();
    // The member row is "grp" as length plus character codes, then the address, then one more
    // index component.
    const QString member = MemberState + QStringLiteral(".3.103.114.112.10.90.90.1.1");
    // The last logged set writes the member's state, and the simulator keeps it, as the following
    // snmpget shows.
    EXPECT_EQ(sim->sets().last().value(member), "1");
    EXPECT_EQ(sim->snmpget(member), "1");
}

} // namespace
