// The access-profile rule windows against vrx-sim: the columns a write
// really sends for the use boxes and the protocol chosen (one table of
// cases per rule family), what is refused before any traffic, Delete
// sending the row status alone, and the flags after a write the device
// refuses.
#include "AccessProfileTestSupport.h"

#include "panel/FormInputChecks.h"
#include "panel/PortUnitFormUnit.h"
#include "windows/CPUFilterIPV6RuleFormUnit.h"
#include "windows/CPUIPRuleFormUnit.h"
#include "windows/CPUUserMaskRuleFormUnit.h"
#include "windows/IPRuleUnit.h"
#include "windows/Ipv6RuleFormUnit.h"
#include "windows/PacketContentRuleFormUnit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <set>

namespace {

using namespace AccessProfileTest;

// OID prefixes of the rule tables' entries. A column's full OID is the prefix, ".", the
// sub-identifier, ".", then the profile and access IDs, as in IpRuleEntry + ".24.1.400".
const QString IpRuleEntry = QStringLiteral("1.3.6.1.4.1.32473.12.9.3.2.1");
const QString CpuIpRuleEntry = QStringLiteral("1.3.6.1.4.1.32473.12.9.5.2.1");
const QString PacketContentRuleEntry = QStringLiteral("1.3.6.1.4.1.32473.12.9.3.10.1.1");
// Menu paths that open() follows to reach each window.
const QStringList IpRulePath = {"Layer 2", "ACL", "IP Rule"};
const QStringList CpuIpRulePath = {"Layer 2", "CPU Interface Filtering", "IP Rule (CPU Interface Filtering)"};

// Every column of all but those of notSent.
std::set<int> allBut(const std::set<int>& all, const std::set<int>& notSent)
{
    // Set difference by lookup. For example, all {3, 4, 8, 9} with notSent {8, 9} gives {3, 4}.
    // IDs in notSent that are not in all are ignored, and an empty notSent returns all unchanged.
    std::set<int> rest;
    for (const int id : all)
        if (!notSent.count(id))
            rest.insert(id);
    return rest;
}

// Fixture for the rule windows. The alias C, declared at the end of the class, is usable inside
// fillIpRule because member function bodies see the whole class.
class AccessProfileRuleTest : public WindowFixture {
protected:
    // Every field of the IP rule window holding a value it may send.
    static void fillIpRule(TIPRuleForm* form, const QString& profile, const QString& access)
    {
        // The profile and access IDs form the row instance "profile.access". Each caller therefore
        // passes an access ID that is not yet listed, so Add is not refused as a duplicate key.
        form->ProfileEdit()->setText(profile);
        form->AccessEdit()->setText(access);
        // Values that pass the window's checks: the port masks have four hex digits (three are
        // refused below) and the RX rate lies inside 0 to 156249.
        const std::pair<int, const char*> texts[] = {
            {C::RuleVlan, "default"}, {C::SourceIp, "10.0.0.1"}, {C::DestinationIp, "10.0.0.2"}, {C::Dscp, "1"},
            {C::Type, "3"}, {C::Code, "4"}, {C::SourcePort, "80"}, {C::DestinationPort, "81"}, {C::FlagBits, "2"},
            {C::ProtocolId, "6"}, {C::Priority, "3"}, {C::ReplaceDscp, "5"}, {C::RxRate, "100"},
            {C::MaskVlan, "0FFF"}, {C::MaskSourceIp, "255.255.255.0"}, {C::MaskDestinationIp, "255.255.0.0"},
            {C::MaskSourcePort, "FFFF"}, {C::MaskDestinationPort, "FF00"},
        };
        for (const auto& [column, text] : texts)
            form->EditOf(column)->setText(QLatin1String(text));
        form->ComboOf(C::EnablePriority)->setCurrentText("enabled");
        form->ComboOf(C::ReplacePriority)->setCurrentText("disabled");
        // Add is refused unless the row status is createAndGo and ticked, so this is what lets the
        // filled form send at all.
        form->ComboOf(C::RowStatus)->setCurrentText("createAndGo");
        // The third port box, port 3. In the port list column it shows as 0x20 in the first octet.
        form->PortGrid()->PortBoxes[2]->setChecked(true);
        // Ticking every use box last leaves the protocol combo as the only thing that decides
        // which columns go, which the case tables rely on.
        form->CheckAll(true);
    }
    using C = TIPRuleForm;
};

TEST_F(AccessProfileRuleTest, IpRuleProtocolDecidesWhichTickedColumnsAreSent)
{
    auto* form = open<TIPRuleForm>(IpRulePath);
    ASSERT_NE(form, nullptr);
    // The first table read must have succeeded, or the list and the listed keys used later would
    // be empty.
    EXPECT_TRUE(status().startsWith("Get: Ok!")) << status().toStdString();
    // Every writable column of the table, by sub-identifier; Protocol (7)
    // is read-only: the mask of the profile decides it.
    const std::set<int> all = {3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 15, 16, 17, 18, 19, 20, 21, 22, 24, 30, 31, 32, 33, 34};
    // One protocol and the ticked columns Add must not send for it; every other column of all must
    // go.
    struct Case {
        const char* protocol;
        std::set<int> notSent;
    };
    // Read across the table: tcp drops only 13, udp also drops 12, icmp and igmp drop 10 to 13,
    // none drops 8 to 11, and protocolId drops 10 to 12.
    const Case cases[] = {
        {"none", {8, 9, 10, 11}},
        {"icmp", {10, 11, 12, 13}},
        {"igmp", {10, 11, 12, 13}},
        {"tcp", {13}},
        {"udp", {12, 13}},
        {"protocolId", {10, 11, 12}},
    };
    // A fresh access ID per case (100, 101, ...) so no case collides with the row the case before
    // it added.
    int access = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.protocol);
        // boxes collects the message boxes shown. It is cleared so that one case's messages do not
        // count against the next.
        boxes.clear();
        const QString instance = QStringLiteral("1.%1").arg(access);
        fillIpRule(form, "1", QString::number(access++));
        // Set after fillIpRule, which leaves the protocol alone, so each case picks its own.
        form->ComboOf(C::Protocol)->setCurrentText(c.protocol);
        // ASSERT_NO_FATAL_FAILURE stops the loop at the first case whose sent columns differ,
        // instead of running later cases on a bad state.
        ASSERT_NO_FATAL_FAILURE(expectAddSends(form, IpRuleEntry, instance, allBut(all, c.notSent)));
        // The added row appears in the list after the write, keyed by profile "1" and the access
        // part of the instance.
        EXPECT_NE(row(form->List(), "1", instance.section('.', 1)), nullptr);
    }
}

TEST_F(AccessProfileRuleTest, IpRuleWithTcpSendsTypeAndCodeOnlyWhenTicked)
{
    auto* form = open<TIPRuleForm>(IpRulePath);
    ASSERT_NE(form, nullptr);
    fillIpRule(form, "1", "200");
    form->ComboOf(C::Protocol)->setCurrentText("tcp");
    // With tcp, the Type and Code columns (8 and 9) would go if ticked. Unticking them and the RX
    // rate (24) must drop exactly those three.
    form->UseBox(C::Type)->setChecked(false);
    form->UseBox(C::Code)->setChecked(false);
    form->UseBox(C::RxRate)->setChecked(false);
    form->AddButton()->click();
    ASSERT_TRUE(settle());
    // The first set sent to the IP rule table, narrowed to the columns of instance 1.200.
    const std::set<int> sent = columnsFor(setColumns(IpRuleEntry).value(0), "1.200");
    EXPECT_FALSE(sent.count(8));
    EXPECT_FALSE(sent.count(9));
    // Column 13 is never sent for tcp, even when ticked, as the case table above shows.
    EXPECT_FALSE(sent.count(13));
    EXPECT_FALSE(sent.count(24));
    // Column 10 is ticked and allowed for tcp, so it still goes.
    EXPECT_TRUE(sent.count(10));
    // The port list always goes, as the grid shows it: port 3.
    EXPECT_EQ(sim->sets()[0].value(IpRuleEntry + ".21.1.200").value_or("").left(2), "20");
}

TEST_F(AccessProfileRuleTest, IpRuleRefusesBeforeAnyTraffic)
{
    auto* form = open<TIPRuleForm>(IpRulePath);
    ASSERT_NE(form, nullptr);
    // A listed row is needed to build the duplicate-key case.
    ASSERT_GT(form->List()->topLevelItemCount(), 0);
    const QString listedProfile = form->List()->topLevelItem(0)->text(0);
    const QString listedAccess = form->List()->topLevelItem(0)->text(1);
    // Each refusal has a name, a change to the filled state, and the one message Add must show
    // while sending nothing.
    const std::vector<Refusal> cases = {
        {"no profile", [&] { form->ProfileEdit()->clear(); }, "IP Rule ID must be set."},
        {"no access ID", [&] { form->AccessEdit()->clear(); }, "IP Rule Access ID must be set."},
        {"ticked and empty", [&] { form->EditOf(C::Dscp)->clear(); }, AccessProfileRuleForm::SomeCheckedFieldEmpty},
        {"5-part address", [&] { form->EditOf(C::SourceIp)->setText("10.0.0.1.1"); }, FormInputChecks::ValidIpLower},
        {"octet past 255", [&] { form->EditOf(C::DestinationIp)->setText("10.0.0.256"); },
         FormInputChecks::ValidIpLower},
        {"RX rate 156250", [&] { form->EditOf(C::RxRate)->setText("156250"); }, TIPRuleForm::RxRateOutOfRange},
        {"RX rate -1", [&] { form->EditOf(C::RxRate)->setText("-1"); }, TIPRuleForm::RxRateOutOfRange},
        {"odd port mask", [&] { form->EditOf(C::MaskSourcePort)->setText("FFF"); }, TIPRuleForm::InvalidMask},
        {"listed keys", [&] { form->ProfileEdit()->setText(listedProfile); form->AccessEdit()->setText(listedAccess); },
         "Has already a record with the same IP Rule ID and Access ID. Please change eithor of them."},
        {"row status unticked", [&] { form->UseBox(C::RowStatus)->setChecked(false); },
         AccessProfileRuleForm::MustBeCreateAndGo},
        {"row status active", [&] { form->ComboOf(C::RowStatus)->setCurrentText("active"); },
         AccessProfileRuleForm::MustBeCreateAndGo},
    };
    // The third argument refills the form before each case, so each change is tried alone on
    // otherwise valid input.
    expectRefusals(form, cases, [form] { fillIpRule(form, "1", "300"); });
}

TEST_F(AccessProfileRuleTest, IpRuleRxRateBoundsPass)
{
    auto* form = open<TIPRuleForm>(IpRulePath);
    ASSERT_NE(form, nullptr);
    // Access IDs 400 and 401 keep the two adds on separate rows.
    int access = 400;
    // The two ends of the accepted RX rate range; 156250 and -1 are refused in the test above.
    for (const QString rate : {"0", "156249"}) {
        boxes.clear();
        const QString instance = QStringLiteral("1.%1").arg(access);
        fillIpRule(form, "1", QString::number(access++));
        form->EditOf(C::RxRate)->setText(rate);
        form->AddButton()->click();
        ASSERT_TRUE(settle());
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
        // The last set carries the typed rate, unchanged, in column 24 of this row.
        EXPECT_EQ(sim->sets().back().value(IpRuleEntry + ".24." + instance), rate);
    }
}

TEST_F(AccessProfileRuleTest, DeleteSendsTheRowStatusAloneAndReadsAgain)
{
    auto* form = open<TIPRuleForm>(IpRulePath);
    ASSERT_NE(form, nullptr);
    ASSERT_GT(form->List()->topLevelItemCount(), 0);
    QTreeWidgetItem* first = form->List()->topLevelItem(0);
    // The instance "profile.access" is built from the first two list columns.
    const QString instance = first->text(0) + "." + first->text(1);
    form->List()->setCurrentItem(first);
    // Selecting a row enables Delete and disables the profile field and the Protocol use box.
    EXPECT_TRUE(form->DeleteButton()->isEnabled());
    EXPECT_FALSE(form->ProfileEdit()->isEnabled());
    EXPECT_FALSE(form->UseBox(C::Protocol)->isEnabled());
    form->DeleteButton()->click();
    ASSERT_TRUE(settle());
    const auto sets = sim->sets();
    // One set with one binding: Delete sends column 22 of the row and nothing else.
    ASSERT_EQ(sets.size(), 1);
    ASSERT_EQ(sets[0].bindings.size(), 1);
    // "6" is destroy in the SNMP RowStatus convention.
    EXPECT_EQ(sets[0].value(IpRuleEntry + ".22." + instance), "6");
    // The row is gone from the list, so Delete read the table again, and the status line shows
    // that read succeeded.
    EXPECT_EQ(row(form->List(), instance.section('.', 0, 0), instance.section('.', 1)), nullptr);
    EXPECT_TRUE(status().startsWith("Get: Ok!")) << status().toStdString();
}

TEST_F(AccessProfileRuleTest, EditWithDestroyTickedSendsTheRowStatusAlone)
{
    auto* form = open<TIPRuleForm>(IpRulePath);
    ASSERT_NE(form, nullptr);
    ASSERT_GT(form->List()->topLevelItemCount(), 0);
    QTreeWidgetItem* first = form->List()->topLevelItem(0);
    const QString instance = first->text(0) + "." + first->text(1);
    form->List()->setCurrentItem(first);
    // Choosing destroy and ticking the row status turns Edit into a delete, which sends the same
    // single binding as Delete.
    form->ComboOf(C::RowStatus)->setCurrentText("destroy");
    form->UseBox(C::RowStatus)->setChecked(true);
    form->EditButton()->click();
    ASSERT_TRUE(settle());
    const auto sets = sim->sets();
    ASSERT_EQ(sets.size(), 1);
    ASSERT_EQ(sets[0].bindings.size(), 1);
    EXPECT_EQ(sets[0].value(IpRuleEntry + ".22." + instance), "6");
}

TEST_F(AccessProfileRuleTest, ARefusedWriteLeavesTheFlagsAsTheyWere)
{
    auto* form = open<TIPRuleForm>(IpRulePath);
    ASSERT_NE(form, nullptr);
    // A snapshot of the flags on the table read's variable list, compared once the refused write
    // is over.
    const auto flagsBefore = flagsOf(form->TableBinding()->Request.varList);
    // Profile 300 has no mask: the device refuses the rule.
    fillIpRule(form, "300", "1");
    form->ComboOf(C::Protocol)->setCurrentText("udp");
    form->AddButton()->click();
    ASSERT_TRUE(settle());
    // The write is still sent once. The refusal comes from the device, and it shows exactly one
    // message.
    ASSERT_EQ(sim->sets().size(), 1);
    EXPECT_EQ(boxes.size(), 1);
    // The refused write leaves the read request as it was, so the next read still asks for every
    // column.
    EXPECT_EQ(flagsOf(form->TableBinding()->Request.varList), flagsBefore);
    // Nothing was created on the simulator for row 300.1.
    EXPECT_TRUE(sim->snmpget(IpRuleEntry + ".22.300.1").contains("No Such Instance"));
    // The next read shows every column again.
    form->RefreshButton()->click();
    ASSERT_TRUE(settle());
    ASSERT_GT(form->List()->topLevelItemCount(), 0);
    // The first listed row fills the fields. A nonempty mask and RX rate show that those columns
    // were read.
    form->List()->setCurrentItem(form->List()->topLevelItem(0));
    EXPECT_FALSE(form->EditOf(C::MaskDestinationPort)->text().isEmpty());
    EXPECT_FALSE(form->EditOf(C::RxRate)->text().isEmpty());
}

TEST_F(AccessProfileRuleTest, CpuIpRuleProtocolDecidesWhichTickedColumnsAreSent)
{
    auto* form = open<TCPUIPRuleForm>(CpuIpRulePath);
    ASSERT_NE(form, nullptr);
    using R = TCPUIPRuleForm;
    // Columns 3 to 17 without 7: fewer than the IP rule table, with no RX rate or port list among
    // them.
    const std::set<int> all = {3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
    struct Case {
        const char* protocol;
        std::set<int> notSent;
    };
    // Unlike the IP rule table, igmp here drops the same columns as none, and tcp and udp also
    // drop 8 and 9.
    const Case cases[] = {
        {"none", {8, 9, 10, 11, 12, 13, 14}},
        {"icmp", {10, 11, 12, 13, 14}},
        {"igmp", {8, 9, 10, 11, 12, 13, 14}},
        {"tcp", {8, 9, 13, 14}},
        {"udp", {8, 9, 12, 13, 14}},
        {"protocolId", {8, 9, 10, 11, 12}},
    };
    // Access IDs 1-5 of profile 1: each case adds rule 1.1 and deletes it again.
    if (QTreeWidgetItem* listed = row(form->List(), "1", "1")) {
        // Rule 1.1 may already be listed. It is deleted first so that the first Add is not refused
        // as a duplicate.
        form->List()->setCurrentItem(listed);
        form->DeleteButton()->click();
        ASSERT_TRUE(settle());
    }
    // Every case reuses access ID 1, which works only because each case deletes its row at the
    // end.
    const int access = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.protocol);
        boxes.clear();
        const QString instance = QStringLiteral("1.%1").arg(access);
        form->ProfileEdit()->setText("1");
        form->AccessEdit()->setText(QString::number(access));
        const std::pair<int, const char*> texts[] = {
            {R::Vlan, "default"}, {R::SourceIp, "10.0.0.1"}, {R::DestinationIp, "10.0.0.2"}, {R::Dscp, "1"},
            {R::Type, "3"}, {R::Code, "4"}, {R::SourcePort, "80"}, {R::DestinationPort, "81"}, {R::FlagBits, "2"},
            {R::ProtocolId, "6"}, {R::UserMask, "0000FFFF"},
        };
        for (const auto& [column, text] : texts)
            form->EditOf(column)->setText(QLatin1String(text));
        form->ComboOf(R::RowStatus)->setCurrentText("createAndGo");
        form->ComboOf(R::Protocol)->setCurrentText(c.protocol);
        // Every use box is ticked once the protocol is chosen, so the protocol alone decides the
        // columns.
        form->CheckAll(true);
        ASSERT_NO_FATAL_FAILURE(expectAddSends(form, CpuIpRuleEntry, instance, allBut(all, c.notSent)));
        // Selects rule 1.1 and deletes it, freeing the key for the next case. A failed select
        // stops the loop.
        ASSERT_TRUE(select(form->List(), {"1", "1"}));
        form->DeleteButton()->click();
        ASSERT_TRUE(settle());
    }
}

TEST_F(AccessProfileRuleTest, Ipv6RuleNeedsThePermitBoxAndHasAVlanBasedVid)
{
    auto* form = open<TIpv6RuleForm>({"Layer 2", "ACL", "IPv6 Rule"});
    ASSERT_NE(form, nullptr);
    using R = TIpv6RuleForm;
    // A new row starts with createAndGo already chosen.
    EXPECT_EQ(form->ComboOf(R::RowStatus)->currentText(), "createAndGo");
    // Without a protocol there are no ports.
    EXPECT_FALSE(form->UseBox(R::SourcePort)->isEnabled());
    form->ComboOf(R::Protocol)->setCurrentText("tcp");
    EXPECT_TRUE(form->UseBox(R::SourcePort)->isEnabled());

    // Ticking the VLAN-based box checks all 64 port boxes, disables the grid and enables the VID
    // field.
    form->VlanBasedVid->setChecked(true);
    EXPECT_EQ(form->PortGrid()->CheckedCount(), 64);
    EXPECT_FALSE(form->PortGrid()->isEnabled());
    EXPECT_TRUE(form->VidEdit->isEnabled());
    // Unticking clears the grid again rather than keeping the 64 ports.
    form->VlanBasedVid->setChecked(false);
    EXPECT_EQ(form->PortGrid()->CheckedCount(), 0);
    EXPECT_TRUE(form->PortGrid()->isEnabled());

    form->ProfileEdit()->setText("1");
    form->AccessEdit()->setText("500");
    // The row status is ticked with the default createAndGo, yet Add still refuses until Permit is
    // ticked as well.
    form->UseBox(R::RowStatus)->setChecked(true);
    form->AddButton()->click();
    EXPECT_EQ(boxes, QStringList{AccessProfileRuleForm::PermitMustBeChecked});
    boxes.clear();
    form->UseBox(R::SourceIpv6)->setChecked(true);
    // An address the IPv6 check refuses. With Permit now ticked, this check is what stops Add.
    form->EditOf(R::SourceIpv6)->setText("FE80000000000000000000000000001");
    form->UseBox(R::Permit)->setChecked(true);
    form->AddButton()->click();
    EXPECT_EQ(boxes, QStringList{TIpv6RuleForm::InvalidIpv6});
    // Neither refusal sent anything.
    EXPECT_TRUE(sim->sets().isEmpty());
}

TEST_F(AccessProfileRuleTest, Ipv6RuleResetPutsVlanBasedVidAndThePortGridBackTogether)
{
    // Prefix of the port list column (10) of the IPv6 rule table; the instance "1.access" follows
    // it.
    const QString portColumn = QStringLiteral("1.3.6.1.4.1.32473.12.9.3.4.1.10.1.");
    auto* form = open<TIpv6RuleForm>({"Layer 2", "ACL", "IPv6 Rule"});
    ASSERT_NE(form, nullptr);
    using R = TIpv6RuleForm;
    // Fills what every accepted IPv6 add needs: the keys, createAndGo ticked, and Permit ticked.
    const auto fill = [form](const QString& access) {
        form->ProfileEdit()->setText("1");
        form->AccessEdit()->setText(access);
        form->ComboOf(R::RowStatus)->setCurrentText("createAndGo");
        form->UseBox(R::RowStatus)->setChecked(true);
        form->UseBox(R::Permit)->setChecked(true);
    };
    // Adds a VLAN-based rule: the box ticked as a user ticks it.
    const auto addVlanBased = [&](const QString& access) {
        fill(access);
        form->VlanBasedVid->setChecked(true);
        form->AddButton()->click();
        // A failed ASSERT inside this lambda only leaves the lambda. The test goes on with the
        // failure recorded.
        ASSERT_TRUE(settle());
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
        ASSERT_FALSE(sim->sets().isEmpty());
        // A copy of the last entry. ports points into it, so the copy must outlive ports.
        const SetLog::Entry last = sim->sets().last();
        const SetLog::Binding* ports = last.find(portColumn + access);
        ASSERT_NE(ports, nullptr);
        // Eight 0xFF octets are all 64 port bits, matching the 64 boxes the VLAN-based box checks.
        EXPECT_EQ(ports->octets(), QByteArray(8, '\xFF')) << "every port of the grid";
    };
    struct Case {
        const char* what;
        std::function<void()> reset;
    };
    // Two ways the form must return to a plain state: after a successful write, and after a
    // Refresh with the box ticked.
    const Case cases[] = {
        {"after a write", [&] { addVlanBased("501"); }},
        {"after a Refresh",
         [&] {
             form->VlanBasedVid->setChecked(true);
             form->RefreshButton()->click();
             ASSERT_TRUE(settle());
         }},
    };
    // Access IDs from 510 up stay apart from the 501 of the first case, so no add repeats a key.
    int next = 510;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each reset runs on the form as the case before left it, so the second case starts from a
        // VLAN-based add.
        c.reset();
        // No VLAN basis, and the grid empty and open for ports.
        EXPECT_FALSE(form->VlanBasedVid->isChecked());
        EXPECT_TRUE(form->PortGrid()->isEnabled());
        EXPECT_FALSE(form->VidEdit->isEnabled());
        EXPECT_EQ(form->PortGrid()->CheckedCount(), 0);
        // The next VLAN-based rule takes every port again.
        addVlanBased(QString::number(next++));
    }
}

class SlowAgentRuleTest : public AccessProfileRuleTest {
protected:
    // The simulator answers each request 400 ms late, which keeps the first read running while the
    // test acts.
    QStringList simArguments() const override { return {"--delay-ms", "400"}; }
};

TEST_F(SlowAgentRuleTest, Ipv6RuleRefusesCommandsWhileItsReadRuns)
{
    // create, unlike open, does not wait for the first read, so the window is still reading here.
    auto* form = create<TIpv6RuleForm>({"Layer 2", "ACL", "IPv6 Rule"});
    ASSERT_NE(form, nullptr);
    ASSERT_FALSE(form->Ready());
    // Add stays off until the first read has succeeded; Refresh is refused.
    EXPECT_FALSE(form->AddButton()->isEnabled());
    form->AddButton()->click();
    form->RefreshButton()->click();
    // Exactly one message. The disabled Add shows none, and Refresh during the read gives
    // NotComplete.
    EXPECT_EQ(boxes, QStringList({AccessProfileRuleForm::NotComplete}));
    // Stops the running read so that settle can finish; no write ever went out.
    form->findChild<QPushButton*>("StopButton")->click();
    EXPECT_TRUE(settle());
    EXPECT_TRUE(sim->sets().isEmpty());
}

TEST_F(AccessProfileRuleTest, PacketContentRuleKeepsEveryColumnReadableAfterAWrite)
{
    auto* form = open<TPacketContentRuleForm>({"Layer 2", "ACL", "Packet Content Rule", "Control Table"});
    ASSERT_NE(form, nullptr);
    using R = TPacketContentRuleForm;
    // Flags of the table read, checked afterwards to show a write leaves every column readable.
    const auto flagsBefore = flagsOf(form->TableBinding()->Request.varList);
    ASSERT_GT(form->List()->topLevelItemCount(), 0);
    // The number of list columns, which must also survive the write.
    const int listColumns = form->List()->columnCount();
    form->ProfileEdit()->setText("1");
    form->AccessEdit()->setText("600");
    form->EditOf(R::SourceMac)->setText("001122334455");
    form->UseBox(R::SourceMac)->setChecked(true);
    form->UseBox(R::Permit)->setChecked(true);
    // Source MAC, Permit and row status ticked, plus port 1. These four columns, and only they,
    // must be sent.
    form->UseBox(R::RowStatus)->setChecked(true);
    form->PortGrid()->PortBoxes[0]->setChecked(true);
    form->AddButton()->click();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    const QStringList sent = setColumns(PacketContentRuleEntry).value(0);
    // Sent in column order 3, 12, 13, 21, all for instance 1.600. Unticked columns are left out.
    EXPECT_EQ(sent, QStringList({"3.1.600", "12.1.600", "13.1.600", "21.1.600"}));
    EXPECT_EQ(flagsOf(form->TableBinding()->Request.varList), flagsBefore);
    EXPECT_EQ(form->List()->columnCount(), listColumns);
    QTreeWidgetItem* added = row(form->List(), "1", "600");
    ASSERT_NE(added, nullptr);
    form->List()->setCurrentItem(added);
    EXPECT_EQ(form->EditOf(R::SourceMac)->text(), "001122334455");
    // A column that was never written still shows a value, so the reread asked for every column.
    EXPECT_FALSE(form->EditOf(R::MaskSTag)->text().isEmpty());

    // Edit needs the row status active and ticked.
    boxes.clear();
    form->EditButton()->click();
    EXPECT_EQ(boxes, QStringList{AccessProfileRuleForm::MustBeActive});
}

TEST_F(AccessProfileRuleTest, CpuRuleWindowsCheckTheirOwnFields)
{
    {
        auto* form = open<TCPUUserMaskRuleForm>(
            {"Layer 2", "CPU Interface Filtering", "Packet Content Rule (CPU Interface Filtering)"});
        ASSERT_NE(form, nullptr);
        form->ProfileEdit()->setText("1");
        form->AccessEdit()->setText("5");
        form->UseBox(TCPUUserMaskRuleForm::Offset16To31)->setChecked(true);
        // Three refusals of the 16–31 offset field: a non-hex digit, an odd digit count, and 34
        // digits. Each gives the same message naming that range.
        for (const QString& bad : {QString("0a0g"), QString("0a0"), QString(34, QChar('a'))}) {
            boxes.clear();
            form->EditOf(TCPUUserMaskRuleForm::Offset16To31)->setText(bad);
            form->AddButton()->click();
            EXPECT_EQ(boxes, QStringList{TCPUUserMaskRuleForm::InvalidOffsetMessage(16, 31)}) << bad.toStdString();
        }
        // Waits for pending traffic, then closes the first window before the second one opens.
        settle();
        dialog.reset();
    }
    {
        auto* form = open<TCPUFilterIPV6RuleForm>(
            {"Layer 2", "CPU Interface Filtering", "IPv6 Rule(CPU Interface Filtering)"});
        ASSERT_NE(form, nullptr);
        // This window also starts with createAndGo.
        EXPECT_EQ(form->ComboOf(TCPUFilterIPV6RuleForm::RowStatus)->currentText(), "createAndGo");
        form->ProfileEdit()->setText("1");
        form->AccessEdit()->setText("5");
        form->UseBox(TCPUFilterIPV6RuleForm::RowStatus)->setChecked(true);
        boxes.clear();
        form->AddButton()->click();
        EXPECT_EQ(boxes, QStringList{AccessProfileRuleForm::PermitMustBeChecked});
        form->UseBox(TCPUFilterIPV6RuleForm::Permit)->setChecked(true);
        form->UseBox(TCPUFilterIPV6RuleForm::DestinationIpv6)->setChecked(true);
        // This window's IPv6 check refuses the compressed form FE80::1.
        form->EditOf(TCPUFilterIPV6RuleForm::DestinationIpv6)->setText("FE80::1");
        boxes.clear();
        form->AddButton()->click();
        EXPECT_EQ(boxes, QStringList{FormInputChecks::ValidIpv6Address});
    }
    // Nothing was sent from either window.
    EXPECT_TRUE(sim->sets().isEmpty());
}

} // namespace
