// The Ethernet rule windows (ACL and CPU interface filtering) against
// vrx-sim: what they refuse before any traffic, in their order of checks,
// and which columns a write carries for the use boxes ticked, read from
// the set log.
#include "AccessProfileTestSupport.h"

#include "panel/FormInputChecks.h"
#include "panel/PortUnitFormUnit.h"
#include "windows/CPUEthernetInformationRuleFormUnit.h"
#include "windows/EthernetInformationRuleFormUnit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <set>

namespace {

using namespace AccessProfileTest;

// The entry prefix under which the set log is read for this window. The snmpget calls append
// column.mask.access to it, so ".6.2.30" is column 6 of the row with mask 2 and access 30.
const QString EthernetRuleEntry = QStringLiteral("1.3.6.1.4.1.32473.12.9.3.1.1");
const QString CpuEthernetRuleEntry = QStringLiteral("1.3.6.1.4.1.32473.12.9.5.1.1");
// The menu path that open<> follows to reach the window. The CPU path differs only in its last two
// items.
const QStringList EthernetRulePath = {"Layer 2", "ACL", "Ethernet Rule"};
const QStringList CpuEthernetRulePath = {"Layer 2", "CPU Interface Filtering", "Ethernet Rule (CPU Interface Filtering)"};
// Converted from FormInputChecks' Latin-1 constant so that it compares equal to the QString
// entries collected in boxes.
const QString InvalidMac = QLatin1String(FormInputChecks::InvalidMacAddressCapital);
// Shown both for a ticked edit left empty and for a ticked combo with no item chosen.
const QString EmptyField = QStringLiteral("Some check field is empty");
// What the 802.1p edit's format (0 to 7) and the VLAN edit's (32
// characters at most) say of a text past them.
const QString Dot1pOutOfRange = QStringLiteral(" Please enter a number between 0 and 7!");
const QString VlanTooLong = QStringLiteral(" Please enter a string whose length is less than 32!");

// The column sub-identifiers the last set named for one row.
std::set<int> sentColumns(const QStringList& columns, const QString& instance)
{
    // Each column name has the form "column.mask.access". A name ending in "." plus the instance
    // belongs to this row, and its first section is the column. For example, "4.2.30" with
    // instance "2.30" gives 4, while "4.12.30" does not match because its tail "12.30" differs
    // from ".2.30". The std::set collapses repeats and makes the comparison ignore order.
    std::set<int> ids;
    for (const QString& column : columns)
        if (column.endsWith("." + instance))
            ids.insert(column.section('.', 0, 0).toInt());
    return ids;
}

// One refusal case. The name is traced, type damages an already filled window, and message must be
// the one box shown.
struct Refusal {
    const char* name;
    std::function<void()> type;
    QString message;
};

// The fixture's helpers (open, row, boxes, sim, settle, flagsOf, setColumns) drive both windows; E
// and P name the two window classes whose column constants the cases use.
class EthernetRuleTest : public WindowFixture {
protected:
    using E = TEthernetInformationRuleForm;
    using P = TCPUEthernetInformationRuleForm;

    // Every field of the Ethernet rule window holding a value it accepts,
    // every use box ticked (Enable Priority "enabled", so all are on).
    static void fillEthernetRule(E* form, const QString& mask, const QString& access)
    {
        form->ProfileEdit()->setText(mask);
        form->AccessEdit()->setText(access);
        const std::pair<int, const char*> texts[] = {
            {E::RuleVlan, "default"}, {E::SourceMac, "001122334455"}, {E::DestinationMac, "00AABBCCDDEE"},
            {E::Dot1p, "5"}, {E::EthernetType, "88A8"}, {E::Priority, "3"}, {E::ReplaceDscp, "10"},
            {E::RxRate, "100"}, {E::MaskVlan, "0FFF"}, {E::MaskSourceMac, "FFFFFF000000"},
            {E::MaskDestinationMac, "FFFFFFFFFFFF"},
        };
        for (const auto& [column, text] : texts)
            form->EditOf(column)->setText(QLatin1String(text));
        form->ComboOf(E::EnablePriority)->setCurrentText("enabled");
        form->ComboOf(E::ReplacePriority)->setCurrentText("disabled");
        form->ComboOf(E::RowStatus)->setCurrentText("createAndGo");
        // Ticks one port box so the rule is filled with a chosen port like every other field.
        form->PortGrid()->PortBoxes[1]->setChecked(true);
        // Ticking comes after all values are set. Each refill therefore undoes a case that
        // unticked the row status box.
        form->CheckAll(true);
    }
    // The same filling for the CPU window. It has no priority, rate or mask fields, so only the
    // keys, five texts, the row status and one port remain.
    static void fillCpuEthernetRule(P* form, const QString& profile, const QString& access)
    {
        form->ProfileEdit()->setText(profile);
        form->AccessEdit()->setText(access);
        const std::pair<int, const char*> texts[] = {
            {P::Vlan, "default"}, {P::SourceMac, "001122334455"}, {P::DestinationMac, "00AABBCCDDEE"},
            {P::Dot1p, "5"}, {P::EthernetType, "0800"},
        };
        for (const auto& [column, text] : texts)
            form->EditOf(column)->setText(QLatin1String(text));
        form->ComboOf(P::RowStatus)->setCurrentText("createAndGo");
        form->PortGrid()->PortBoxes[1]->setChecked(true);
        form->CheckAll(true);
    }
    // Each case types its fault into a fully filled window and clicks Add:
    // exactly its message, the flags as they were, nothing sent.
    template <class Form>
    void expectRefusals(Form* form, const std::vector<Refusal>& cases, const std::function<void()>& fill)
    {
        // Taken once, before any case. Every refused Add must leave the request's flags exactly as
        // they were, so a check that marks columns before refusing shows up here.
        const auto flagsBefore = flagsOf(form->TableBinding()->Request.varList);
        for (const Refusal& c : cases) {
            SCOPED_TRACE(c.name);
            // Refilling each time keeps one case's fault from reaching the next, because the fill
            // resets keys, texts, combos and ticks.
            fill();
            // Cleared after the fill so that only the boxes raised by this Add are compared.
            boxes.clear();
            c.type();
            form->AddButton()->click();
            // Exactly one box with exactly this text. A case that trips two checks, or none, fails
            // here.
            EXPECT_EQ(boxes, QStringList{c.message});
            EXPECT_EQ(flagsOf(form->TableBinding()->Request.varList), flagsBefore);
        }
        // Checked after the whole loop: no refusal may have reached the simulator.
        EXPECT_TRUE(sim->sets().isEmpty());
    }
};

TEST_F(EthernetRuleTest, EthernetRuleRefusesMalformedInputInItsOrder)
{
    auto* form = open<E>(EthernetRulePath);
    ASSERT_NE(form, nullptr);
    // Row 1/1 must be listed so that the "listed keys" case meets a duplicate.
    ASSERT_NE(row(form->List(), "1", "1"), nullptr);
    const auto text = [form](int column, const char* value) { form->EditOf(column)->setText(QLatin1String(value)); };
    // Many cases add a fault that a later check would catch. "no mask ID" also types a four-digit
    // source MAC, yet only the mask message may appear, which proves the order of checks.
    const std::vector<Refusal> cases = {
        // The keys come first, then ticked fields left empty.
        {"no mask ID", [&] { form->ProfileEdit()->clear(); text(E::SourceMac, "0011"); }, "Mask ID must be set."},
        {"no access ID", [&] { form->AccessEdit()->clear(); }, "Access ID must be set."},
        {"ticked, empty", [&] { form->EditOf(E::Dot1p)->clear(); text(E::SourceMac, "0011"); }, EmptyField},
        {"no enable priority item", [&] { form->ComboOf(E::EnablePriority)->setCurrentIndex(-1); }, EmptyField},
        // Malformed MACs, in each of the four MAC fields.
        {"source MAC, 11 digits", [&] { text(E::SourceMac, "00112233445"); }, InvalidMac},
        {"source MAC, 13 digits", [&] { text(E::SourceMac, "0011223344556"); }, InvalidMac},
        {"destination MAC with dashes", [&] { text(E::DestinationMac, "00-11-22-33-44-55"); }, InvalidMac},
        {"destination MAC, mixed separators", [&] { text(E::DestinationMac, "00-11:22.33-44:55"); }, InvalidMac},
        {"mask source MAC, not hex", [&] { text(E::MaskSourceMac, "FFFFFF00000G"); }, InvalidMac},
        {"mask destination MAC, 14 digits", [&] { text(E::MaskDestinationMac, "FFFFFFFFFFFFFF"); }, InvalidMac},
        // The MAC check comes before the Ethernet type check.
        {"bad MAC and bad type", [&] { text(E::EthernetType, "88"); text(E::SourceMac, "0011"); }, InvalidMac},
        {"type, 3 digits", [&] { text(E::EthernetType, "800"); }, E::InvalidEthernetType},
        {"type, 5 digits", [&] { text(E::EthernetType, "88A80"); }, E::InvalidEthernetType},
        {"type, not hex", [&] { text(E::EthernetType, "88G8"); }, E::InvalidEthernetType},
        {"priority 8", [&] { text(E::Priority, "8"); }, E::PriorityOutOfRange},
        {"RX rate 156250", [&] { text(E::RxRate, "156250"); }, E::RxRateOutOfRange},
        {"mask VLAN, 3 digits", [&] { text(E::MaskVlan, "FFF"); }, E::InvalidMask},
        {"mask VLAN, not hex", [&] { text(E::MaskVlan, "0FFX"); }, E::InvalidMask},
        // What the formats of the edits bound.
        {"802.1p 8", [&] { text(E::Dot1p, "8"); }, Dot1pOutOfRange},
        {"VLAN name of 33 characters", [&] { form->EditOf(E::RuleVlan)->setText(QString(33, QChar('v'))); },
         VlanTooLong},
        // Then the keys against the list, then the row status.
        {"listed keys", [&] { form->ProfileEdit()->setText("1"); form->AccessEdit()->setText("1"); },
         "Has already a record with the same Mask ID and Access ID. Please change eithor of them."},
        {"row status unticked", [&] { form->UseBox(E::RowStatus)->setChecked(false); },
         AccessProfileRuleForm::MustBeCreateAndGo},
        {"row status destroy", [&] { form->ComboOf(E::RowStatus)->setCurrentText("destroy"); },
         AccessProfileRuleForm::MustBeCreateAndGo},
    };
    // Access 20 must not be listed. Otherwise every case would stop at the duplicate check instead
    // of its own.
    expectRefusals(form, cases, [form] { fillEthernetRule(form, "1", "20"); });
}

TEST_F(EthernetRuleTest, EthernetRuleSendsTheTickedColumnsOnly)
{
    auto* form = open<E>(EthernetRulePath);
    ASSERT_NE(form, nullptr);
    // Sub-identifiers: 3 VLAN, 4/5 MACs, 6 802.1p, 7 Ethernet type, 8-10
    // priority, 11/12 replace DSCP, 13 permit, 14 ports, 15 row status,
    // 17 RX rate, 22-24 masks.
    struct Case {
        const char* name;
        std::function<void()> choose;
        // The column sub-identifiers the set must carry for this row, compared as a set.
        std::set<int> sent;
    };
    // The row status box alone still sends column 14 with 15, so ports travel with the row status.
    // Disabling priority drops 9 and 10 but keeps 8.
    const std::vector<Case> cases = {
        {"every box", [] {}, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 22, 23, 24}},
        {"row status alone",
         [form] {
             form->CheckAll(false);
             form->UseBox(E::RowStatus)->setChecked(true);
         },
         {14, 15}},
        {"MACs and type",
         [form] {
             form->CheckAll(false);
             for (const int column : {E::SourceMac, E::DestinationMac, E::EthernetType, E::RowStatus})
                 form->UseBox(column)->setChecked(true);
         },
         {4, 5, 7, 14, 15}},
        // Priority off: its two controls and boxes are disabled, never sent.
        {"priority disabled",
         [form] { form->ComboOf(E::EnablePriority)->setCurrentText("disabled"); },
         {3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 17, 22, 23, 24}},
        // The bounds of 802.1p pass.
        {"802.1p 0", [form] { form->EditOf(E::Dot1p)->setText("0"); },
         {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 22, 23, 24}},
        {"802.1p 7", [form] { form->EditOf(E::Dot1p)->setText("7"); },
         {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 22, 23, 24}},
    };
    // Each case adds a fresh row 2.30, 2.31 and so on. The reads below take 30 from the first case
    // and 34 and 35 from the two 802.1p bound cases.
    int access = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built before access is incremented, so it names the row this case adds.
        const QString instance = QStringLiteral("2.%1").arg(access);
        fillEthernetRule(form, "2", QString::number(access++));
        c.choose();
        boxes.clear();
        // Counted before the click, so the new set can be picked out as the last one.
        const qsizetype before = sim->sets().size();
        form->AddButton()->click();
        // Waits for the traffic. Without it, the set log and the list would still be stale.
        ASSERT_TRUE(settle());
        // Streaming the joined boxes shows any unexpected message in the failure text.
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
        const auto columns = setColumns(EthernetRuleEntry);
        // Exactly one more set under this entry than before this case.
        ASSERT_EQ(columns.size(), before + 1);
        EXPECT_EQ(sentColumns(columns.back(), instance), c.sent);
        // section('.', 1) of "2.30" gives "30", the access key as the list shows it.
        EXPECT_NE(row(form->List(), "2", instance.section('.', 1)), nullptr);
    }
    // What the first rule carried, as the device keeps it.
    EXPECT_EQ(sim->snmpget(EthernetRuleEntry + ".6.2.30"), "5");
    // snmpget returns the MAC as the device stores it: quoted hex pairs, each followed by a space.
    EXPECT_EQ(sim->snmpget(EthernetRuleEntry + ".4.2.30"), "\"00 11 22 33 44 55 \"");
    // Both bounds of 802.1p are kept as typed.
    EXPECT_EQ(sim->snmpget(EthernetRuleEntry + ".6.2.34"), "0");
    EXPECT_EQ(sim->snmpget(EthernetRuleEntry + ".6.2.35"), "7");
}

TEST_F(EthernetRuleTest, CpuEthernetRuleRefusesMalformedInputInItsOrder)
{
    auto* form = open<P>(CpuEthernetRulePath);
    ASSERT_NE(form, nullptr);
    // Row 1/1 must exist for "listed keys", and keys 1/2 used by the fill must not.
    ASSERT_NE(row(form->List(), "1", "1"), nullptr);
    const auto text = [form](int column, const char* value) { form->EditOf(column)->setText(QLatin1String(value)); };
    // There are no priority or mask cases here, since this window has none of those fields. The
    // fault-pairing still proves the order, as in "bad MAC and bad type".
    const std::vector<Refusal> cases = {
        {"no profile ID", [&] { form->ProfileEdit()->clear(); text(P::SourceMac, "0011"); }, "Mask ID must be set."},
        {"no access ID", [&] { form->AccessEdit()->clear(); }, "Access ID must be set."},
        {"ticked, empty", [&] { form->EditOf(P::EthernetType)->clear(); text(P::SourceMac, "0011"); }, EmptyField},
        {"source MAC, 11 digits", [&] { text(P::SourceMac, "00112233445"); }, InvalidMac},
        {"source MAC, 13 digits", [&] { text(P::SourceMac, "0011223344556"); }, InvalidMac},
        {"destination MAC, mixed separators", [&] { text(P::DestinationMac, "00:11-22:33-44:55"); }, InvalidMac},
        {"destination MAC, not hex", [&] { text(P::DestinationMac, "0011223344ZZ"); }, InvalidMac},
        {"bad MAC and bad type", [&] { text(P::EthernetType, "8"); text(P::DestinationMac, "00"); }, InvalidMac},
        {"type, 3 digits", [&] { text(P::EthernetType, "806"); }, P::InvalidEthernetType},
        {"type, not hex", [&] { text(P::EthernetType, "08O0"); }, P::InvalidEthernetType},
        {"802.1p 8", [&] { text(P::Dot1p, "8"); }, Dot1pOutOfRange},
        {"VLAN name of 33 characters", [&] { form->EditOf(P::Vlan)->setText(QString(33, QChar('v'))); },
         VlanTooLong},
        {"listed keys", [&] { form->ProfileEdit()->setText("1"); form->AccessEdit()->setText("1"); },
         "Has already a record with the same Mask ID and Access ID. Please change eithor of them."},
        {"row status unticked", [&] { form->UseBox(P::RowStatus)->setChecked(false); },
         AccessProfileRuleForm::MustBeCreateAndGo},
    };
    expectRefusals(form, cases, [form] { fillCpuEthernetRule(form, "1", "2"); });
}

TEST_F(EthernetRuleTest, CpuEthernetRuleSendsTheTickedColumnsOnly)
{
    auto* form = open<P>(CpuEthernetRulePath);
    ASSERT_NE(form, nullptr);
    // Sub-identifiers: 3 VLAN, 4/5 MACs, 6 802.1p, 7 Ethernet type,
    // 8 permit, 9 row status, 10 ports.
    struct Case {
        const char* name;
        // Given per case rather than counted, so each row key is fixed: 1.2, 1.3, 1.4.
        int access;
        std::function<void()> choose;
        std::set<int> sent;
    };
    // As in the ACL window, the row status box alone also sends the ports, here columns 9 and 10.
    const std::vector<Case> cases = {
        {"every box", 2, [] {}, {3, 4, 5, 6, 7, 8, 9, 10}},
        {"row status alone", 3,
         [form] {
             form->CheckAll(false);
             form->UseBox(P::RowStatus)->setChecked(true);
         },
         {9, 10}},
        {"802.1p and permit", 4,
         [form] {
             form->CheckAll(false);
             for (const int column : {P::Dot1p, P::Permit, P::RowStatus})
                 form->UseBox(column)->setChecked(true);
         },
         {6, 8, 9, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Names the row this case adds, for picking its columns out of the last set.
        const QString instance = QStringLiteral("1.%1").arg(c.access);
        fillCpuEthernetRule(form, "1", QString::number(c.access));
        c.choose();
        boxes.clear();
        const qsizetype before = sim->sets().size();
        form->AddButton()->click();
        ASSERT_TRUE(settle());
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
        const auto columns = setColumns(CpuEthernetRuleEntry);
        ASSERT_EQ(columns.size(), before + 1);
        EXPECT_EQ(sentColumns(columns.back(), instance), c.sent);
        // The list is read again after the set, so the new row must appear under its keys.
        EXPECT_NE(row(form->List(), "1", QString::number(c.access)), nullptr);
    }
}

} // namespace
