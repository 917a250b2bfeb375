// The edit binding without an agent: binding calls and their errors, the
// transfers between value texts and controls, and the list view.
#include "mgmtlib/NmEditConstraint.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmOptionList.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "mgmtlib/NmSNMPVarDescriptor.h"
#include "mgmtlib/NmWidgetOptionList.h"
#include "platform/GuiDialogs.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStatusBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "support/QtPrinters.h"

namespace {

using namespace NmSyntax;
using namespace NmVarFlag;

// Each option list ends with a {0, nullptr} pair that marks its end. Values here start at 1, which
// the check box test relies on when it maps "option 0" to 1.
const NmOptionPair rowStatusPairs[] = {{1, "active"},       {2, "notInService"}, {3, "notReady"}, {4, "createAndGo"},
                                       {5, "createAndWait"}, {6, "destroy"},      {0, nullptr}};
const NmOptionList rowStatusOptions(rowStatusPairs);
// A two-entry list, bound in one test to the Row Status variable, to show that a binding's own
// options decide how a check box is read.
const NmOptionPair enabledPairs[] = {{1, "enabled"}, {2, "disabled"}, {0, nullptr}};
const NmOptionList enabledOptions(enabledPairs);
// This list matches values by their leading text ("40"), not by number. The binding checks reject
// it for a combo box alone.
const NmOptionTextPair prefixPairs[] = {{"40", "Redundant Power"}, {nullptr, nullptr}};
const NmOptionList prefixOptions(prefixPairs, NmOptionList::TextPrefixes);

// A VLAN-like table: index, name, ports, status, a flag and a hidden octet string.
const NmSNMPVarDescriptor vlanTable[] = {
    {" ", "VLAN Index", Gauge32, Index},
    {"1.3.6.1.2.1.17.7.1.4.3.1.1", "Name", DisplayString, ReadWrite},
    {"1.3.6.1.2.1.17.7.1.4.3.1.2", "Egress Ports", PortList, ReadWrite},
    {"1.3.6.1.2.1.17.7.1.4.3.1.5", "Row Status", Integer, ReadWrite, &rowStatusOptions},
    {"1.3.6.1.4.1.32473.1.1", "Tagged", Boolean, ReadWrite},
    {"1.3.6.1.4.1.32473.1.2", "Raw", OctetString, Writable},
    {}};

// Same as in the codec tests, but without the message: it returns the helpContext of the
// NmException raised, or 0.
template <typename F>
int errorOf(F&& call)
{
    try {
        call();
    } catch (const NmException& e) {
        return e.helpContext();
    }
    return 0;
}

class Request2Edits : public testing::Test {
protected:
    void SetUp() override
    {
        // Every message box the binding opens is answered Ok at once and its text is recorded.
        // This keeps the tests from blocking, and lets a test show that an error went to the
        // status panel instead of a box.
        NmDialogs::setHook([this](const NmDialogs::Record& r) {
            boxes << r.text;
            return QMessageBox::Ok;
        });
        // Every test starts from the VLAN-like table, so the indexes used below follow its row
        // order: 0 index, 1 name, 2 ports, 3 status, 4 flag, 5 raw octets.
        binding.Request.varList = NmSNMPVarList(vlanTable, NmSNMPVarList::Table, 1);
        // Status lines go to the fixture's label, which is where a selection failure is looked
        // for.
        binding.SetStatusPanel(&panel);
    }
    // Clearing the hook stops later tests from writing into a fixture that no longer exists.
    void TearDown() override { NmDialogs::setHook({}); }

    // Gives direct access to one descriptor's value text, which is where transfers read from and
    // write to.
    NmSNMPVarItem& item(int i) { return binding.Request.varList.at(i); }
    // Fills values in descriptor order. A shorter list leaves the remaining descriptors as they
    // were.
    void setValues(const QStringList& values)
    {
        for (int i = 0; i < values.size(); ++i)
            item(i).value = values[i];
    }

    // The members are declared in this order so the window is built before the panel and binding
    // that take it as parent, and is destroyed after them. A child destroyed first removes itself
    // from its parent, so it is never deleted twice.
    QDialog window;
    QLabel panel {&window};
    QStringList boxes;
    NmSNMPRequest2Edits binding {&window};
};

// ---- list view ----

TEST_F(Request2Edits, ListViewGetsZeroWidthColumnsFirstThenListedOnes)
{
    // Six columns come from the descriptors, and "Raw" is placed first with width 0. The other
    // five follow in table order and have a visible width. Rows are read-only and selected whole.
    QTreeWidget view(&window);
    binding.BindListView(&view);
    // "Raw" has flags exactly 4: a zero-width column, first.
    ASSERT_EQ(view.columnCount(), 6);
    const QStringList expected {"Raw", "VLAN Index", "Name", "Egress Ports", "Row Status", "Tagged"};
    for (int c = 0; c < expected.size(); ++c)
        EXPECT_EQ(view.headerItem()->text(c), expected[c]);
    EXPECT_EQ(view.columnWidth(0), 0);
    EXPECT_GT(view.columnWidth(1), 0);
    EXPECT_EQ(view.editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(view.selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_FALSE(view.isHeaderHidden());
}

TEST_F(Request2Edits, DesignedColumnsAreKeptWhenThereAreEnough)
{
    // A view that already has at least as many columns as needed (7 against 6) keeps its own
    // headers.
    QTreeWidget designed(&window);
    designed.setHeaderLabels({"A", "B", "C", "D", "E", "F", "G"});
    binding.BindListView(&designed);
    EXPECT_EQ(designed.columnCount(), 7);
    EXPECT_EQ(designed.headerItem()->text(0), QStringLiteral("A"));

    // A second binding is used so the first view's binding does not interfere. A view with too few
    // columns (2) is rebuilt with the six generated headers.
    NmSNMPRequest2Edits other(&window);
    other.Request.varList = NmSNMPVarList(vlanTable, NmSNMPVarList::Table, 1);
    QTreeWidget tooFew(&window);
    tooFew.setHeaderLabels({"A", "B"});
    other.BindListView(&tooFew);
    EXPECT_EQ(tooFew.columnCount(), 6);
    EXPECT_EQ(tooFew.headerItem()->text(1), QStringLiteral("VLAN Index"));
}

TEST_F(Request2Edits, PortListsShowAsRangesWithTheirOctets)
{
    QTreeWidget view(&window);
    QLineEdit ports(&window);
    binding.BindListView(&view);
    binding.BindEdit(2, QString(), &ports);
    // The port list E800 is 11101000 00000000, with the highest bit first as port 1. That is ports
    // 1, 2, 3 and 5, shown as "1-3,5" with the raw octets in brackets.
    setValues({"12", "Sales", "E800", "active", "true", "AA"});
    binding.AddRow();
    ASSERT_EQ(view.topLevelItemCount(), 1);
    QTreeWidgetItem* row = view.topLevelItem(0);
    EXPECT_EQ(row->text(0), QStringLiteral("AA"));
    EXPECT_EQ(row->text(1), QStringLiteral("12"));
    EXPECT_EQ(row->text(3), QStringLiteral("1-3,5[E800]"));

    setValues({"", "", "", "", "", ""});
    // Selecting a row copies its cells back into the descriptor values, including the zero-width
    // "Raw" column, and then into the bound edit.
    view.setCurrentItem(row); // selects: the row goes into the values, then into the controls
    EXPECT_EQ(item(2).value, QStringLiteral("E800"));
    EXPECT_EQ(item(0).value, QStringLiteral("12"));
    EXPECT_EQ(ports.text(), QStringLiteral("1-3,5"));

    ports.setText(QStringLiteral("all"));
    binding.ControlsToValues(2);
    // "all" sets every port that fits the current two-byte value, giving FFFF. The length comes
    // from the value, not from the text.
    EXPECT_EQ(item(2).value, QStringLiteral("FFFF"));

    item(2).value = QStringLiteral("0000");
    binding.ValuesToControls(2);
    EXPECT_EQ(ports.text(), QStringLiteral("0"));
    binding.ControlsToValues(2); // "0" is the empty set, not a bad port
    EXPECT_EQ(item(2).value, QStringLiteral("0000"));

    ports.setText(QStringLiteral("17"));
    // Port 17 does not fit in two bytes (16 ports), so the write raises -518 and the value keeps
    // its previous contents.
    EXPECT_EQ(errorOf([&] { binding.ControlsToValues(2); }), -518);
    EXPECT_EQ(item(2).value, QStringLiteral("0000"));
}

TEST_F(Request2Edits, SelectingARowEnablesAndFillsTheControlsAndAWalkDisablesThem)
{
    // The second argument of BindListView and the ListedTable kind are both used only in this
    // test. The combo box bound to Row Status is filled with the six options and is not editable.
    binding.Request.varList.setKind(NmSNMPVarList::ListedTable);
    QTreeWidget view(&window);
    QLineEdit name(&window);
    QComboBox status(&window);
    binding.BindListView(&view, true);
    binding.BindEdit(1, QStringLiteral("%s{l32}"), &name);
    binding.BindDropDownList(3, &status);
    EXPECT_FALSE(status.isEditable());
    ASSERT_EQ(status.count(), 6);

    QList<bool> selections;
    // Records every selection change the view reports, so the order of select and deselect calls
    // can be checked.
    binding.SavedOnSelectItem = [&](QTreeWidget*, QTreeWidgetItem*, bool selected) { selections << selected; };

    binding.BeforeGet();
    setValues({"1", "default", "FFFF", "active", "false", "00"});
    // Each RowReceived adds a row built from the current values. After GetDone the controls stay
    // disabled until a row is selected.
    binding.RowReceived();
    setValues({"2", "Sales", "0F00", "notInService", "true", "01"});
    binding.RowReceived();
    binding.GetDone();
    EXPECT_EQ(view.topLevelItemCount(), 2);
    EXPECT_FALSE(name.isEnabled());
    EXPECT_FALSE(status.isEnabled());

    view.setCurrentItem(view.topLevelItem(1));
    EXPECT_TRUE(name.isEnabled());
    EXPECT_EQ(name.text(), QStringLiteral("Sales"));
    EXPECT_EQ(status.currentText(), QStringLiteral("notInService"));
    view.setCurrentItem(view.topLevelItem(0));
    EXPECT_EQ(name.text(), QStringLiteral("default"));
    EXPECT_EQ(status.currentText(), QStringLiteral("active"));
    // The first selection gives true. Moving to row 0 first reports that row 1 was deselected
    // (false), then that row 0 was selected (true).
    EXPECT_EQ(selections, (QList<bool> {true, false, true}));

    // The next walk clears the rows and leaves the controls disabled again.
    binding.BeforeGet();
    binding.GetDone();
    EXPECT_EQ(view.topLevelItemCount(), 0);
    EXPECT_FALSE(name.isEnabled());
}

TEST_F(Request2Edits, RowsAreReadBackInTheOrderTheyWereMade)
{
    // A window leaves columns out of a write by switching their flags: the
    // selected row still goes into the right descriptors.
    QTreeWidget view(&window);
    QLineEdit name(&window);
    binding.BindListView(&view);
    binding.BindEdit(1, QString(), &name);
    binding.BeforeGet();
    setValues({"7", "Lab", "8000", "active", "true", "0A"});
    binding.RowReceived();
    view.setCurrentItem(view.topLevelItem(0));

    // The flags of columns 2 to 4 are switched to Excluded after the row exists.
    for (int i : {2, 3, 4})
        item(i).flags = Excluded;
    name.setText(QStringLiteral("Lab 2"));
    // PrepareSet still puts each cell of the selected row into the descriptor it came from. The
    // excluded ports and status keep their row values, and the name comes from the edit.
    binding.PrepareSet();
    EXPECT_EQ(item(0).value, QStringLiteral("7"));
    EXPECT_EQ(item(1).value, QStringLiteral("Lab 2"));
    EXPECT_EQ(item(2).value, QStringLiteral("8000"));
    EXPECT_EQ(item(3).value, QStringLiteral("active"));

    // A refresh before the flags are switched back keeps rows under their headers.
    binding.BeforeGet();
    setValues({"8", "Lab 3", "4000", "active", "false", "0B"});
    binding.RowReceived();
    ASSERT_EQ(view.topLevelItemCount(), 1);
    EXPECT_EQ(view.headerItem()->text(1), QStringLiteral("VLAN Index"));
    EXPECT_EQ(view.topLevelItem(0)->text(1), QStringLiteral("8"));
    // 4000 is 01000000 00000000, only port 2. The header in column 1 is still "VLAN Index", so the
    // rows keep their headers even though the flags changed.
    EXPECT_EQ(view.topLevelItem(0)->text(3), QStringLiteral("2[4000]"));
}

// ---- binding errors ----

TEST_F(Request2Edits, BindingErrors)
{
    QComboBox combo(&window);
    QGroupBox group(&window);
    QSpinBox spin(&window);
    QCheckBox a(&window), b(&window);
    // A combo box or radio group needs an option list; nothing is bound without one.
    EXPECT_EQ(errorOf([&] { binding.BindControl(1, &combo); }), -520);
    EXPECT_EQ(errorOf([&] { binding.BindControl(1, &group); }), -520);
    EXPECT_EQ(errorOf([&] { binding.BindPart(5, 1, 195, nullptr, &combo); }), -520);
    // Values named by their leading text cannot go to a combo box alone.
    EXPECT_EQ(errorOf([&] { binding.BindPart(5, 0, OctetString, &prefixOptions, &combo); }), -522);
    EXPECT_EQ(errorOf([&] { binding.BindControl(1, &spin); }), -521);
    EXPECT_EQ(errorOf([&] { binding.BindControl(1, nullptr); }), -521);
    // Three bit numbers for two check boxes raise -522. A spin box among the boxes raises -521.
    // Bit 9999999 raises -519, and syntax 99 for a part raises -511.
    EXPECT_EQ(errorOf([&] { binding.BindBits(2, QStringLiteral("0,1,2"), {&a, &b}); }), -522);
    EXPECT_EQ(errorOf([&] { binding.BindBits(2, QStringLiteral("0,1"), {&a, &spin}); }), -521);
    EXPECT_EQ(errorOf([&] { binding.BindBits(2, QStringLiteral("0,9999999"), {&a, &b}); }), -519);
    EXPECT_EQ(errorOf([&] { binding.BindControl(6, &a); }), -516);
    EXPECT_EQ(errorOf([&] { binding.BindPart(5, 0, 99, nullptr, &a); }), -511);
    EXPECT_TRUE(binding.Bindings.empty());
    EXPECT_EQ(combo.count(), 0);
}

TEST_F(Request2Edits, AMalformedFormatLeavesTheEditUnboundAndUnconstrained)
{
    QLineEdit edit(&window);
    // The unknown specification "%q" raises -2, and the edit gets neither a binding nor a
    // constraint record.
    EXPECT_EQ(errorOf([&] { binding.BindEdit(1, QStringLiteral("%q"), &edit); }), -2);
    EXPECT_TRUE(binding.Bindings.empty());
    EXPECT_EQ(binding.Constraints->record(&edit), nullptr);
    // One edit takes one specification.
    EXPECT_EQ(errorOf([&] { binding.BindEdit(1, QStringLiteral("%i%s"), &edit); }), -522);
}

TEST_F(Request2Edits, UnbindDetachesTheConstraintAndStopsTheTransfers)
{
    QLineEdit edit(&window);
    QLabel label(&window);
    // The length limit in "%s{l8}" gives the edit a constraint record, which Unbind must remove
    // along with the binding.
    binding.BindEdit(1, QStringLiteral("%s{l8}"), &edit);
    binding.BindControl(3, &label);
    ASSERT_NE(binding.Constraints->record(&edit), nullptr);
    binding.Unbind(1);
    EXPECT_EQ(binding.Constraints->record(&edit), nullptr);
    ASSERT_EQ(binding.Bindings.size(), 1u);
    setValues({"1", "Sales", "00", "destroy", "true", "00"});
    // Only the label's binding is left, so the edit stays empty while the label shows "destroy".
    binding.ValuesToControls();
    EXPECT_TRUE(edit.text().isEmpty());
    EXPECT_EQ(label.text(), QStringLiteral("destroy"));
}

// ---- transfers ----

TEST_F(Request2Edits, BitCheckBoxesFollowTheBitsOfTheValue)
{
    QCheckBox port1(&window), port2(&window), port9(&window);
    // The bit list names bits 0, 1 and 8. In 8080 the highest bit of each byte comes first, so
    // bits 0 and 8 are set and bit 1 is not.
    binding.BindBitCheckBoxes(2, QStringLiteral("0,1,8"), {&port1, &port2, &port9});
    item(2).value = QStringLiteral("8080");
    binding.ValuesToControls(2);
    EXPECT_TRUE(port1.isChecked());
    EXPECT_FALSE(port2.isChecked());
    EXPECT_TRUE(port9.isChecked());

    // Writing keeps the bits no check box stands for.
    port1.setChecked(false);
    port2.setChecked(true);
    item(2).value = QStringLiteral("81FF");
    binding.ControlsToValues(2);
    // Only bits 0, 1 and 8 are rewritten. 81 loses bit 0 (0x80) and gains bit 1 (0x40), giving 41.
    // FF still has bit 8 set, and its other bits stay untouched.
    EXPECT_EQ(item(2).value, QStringLiteral("41FF"));

    // From no value at all, zero bytes are added up to the highest bit.
    item(2).value.clear();
    binding.ControlsToValues(2);
    // With no value, bits 1 and 8 need two bytes, so the result is 40 80.
    EXPECT_EQ(item(2).value, QStringLiteral("4080"));

    // A bit past the end of the value: -519, and its box shows no port
    // instead of what it held before; the boxes within the value are shown.
    port1.setChecked(false);
    port9.setChecked(true);
    item(2).value = QStringLiteral("FF");
    // FF has only bits 0 to 7. Bits 0 and 1 are shown from the value, while the box for bit 8 is
    // cleared before -519 is raised.
    EXPECT_EQ(errorOf([&] { binding.ValuesToControls(2); }), -519);
    EXPECT_TRUE(port1.isChecked());
    EXPECT_TRUE(port2.isChecked());
    EXPECT_FALSE(port9.isChecked());
}

TEST_F(Request2Edits, CheckBoxesWithoutBits)
{
    QCheckBox tagged(&window), enabled(&window), wrong(&window);
    binding.BindControl(4, &tagged);
    // The Row Status variable is bound through the two-entry enabled/disabled list, not through
    // its own six options.
    binding.BindPart(3, 0, Integer, &enabledOptions, &enabled);
    item(4).value = QStringLiteral("true");
    item(3).value = QStringLiteral("2");
    binding.ValuesToControls();
    EXPECT_TRUE(tagged.isChecked());
    EXPECT_TRUE(enabled.isChecked()); // "disabled" is not the first option

    tagged.setChecked(false);
    enabled.setChecked(false);
    // An unchecked box writes the first option of the binding's list (value 1). Shown through the
    // variable's own options, 1 reads "active".
    binding.ControlsToValues();
    EXPECT_EQ(item(4).value, QStringLiteral("false"));
    EXPECT_EQ(item(3).value, QStringLiteral("active")); // option 0 of its own list is 1

    // An INTEGER without options cannot be shown in a check box.
    NmSNMPRequest2Edits plain(&window);
    // A single scalar INTEGER with no option list, so a check box has no way to read or write it,
    // in either direction.
    plain.Request.varList.append(QStringLiteral("1.3.6.1.4.1.32473.2"), QStringLiteral("Count"), Integer, ReadWrite);
    plain.BindControl(0, &wrong);
    plain.Request.varList.at(0).value = QStringLiteral("1");
    EXPECT_EQ(errorOf([&] { plain.ValuesToControls(); }), -517);
    EXPECT_EQ(errorOf([&] { plain.ControlsToValues(); }), -517);
}

TEST_F(Request2Edits, ComboBoxesAndRadioGroupsSelectByNameOrValue)
{
    QComboBox combo(&window);
    QGroupBox group(&window);
    binding.BindControl(3, &combo);
    binding.BindControl(3, &group);
    // The radio group is filled with one button per option, with ids counting from 0. That makes
    // "destroy", the sixth option, id 5.
    ASSERT_EQ(NmWidgetOptionList::buttonGroup(&group)->buttons().size(), 6);
    item(3).value = QStringLiteral("destroy");
    binding.ValuesToControls(3);
    EXPECT_EQ(combo.currentIndex(), 5);
    EXPECT_EQ(NmWidgetOptionList::buttonGroup(&group)->checkedId(), 5);
    item(3).value = QStringLiteral("4"); // a raw value selects too
    binding.ValuesToControls(3);
    EXPECT_EQ(combo.currentText(), QStringLiteral("createAndGo"));
    item(3).value = QStringLiteral("9"); // no such option: nothing selected
    binding.ValuesToControls(3);
    EXPECT_EQ(combo.currentIndex(), -1);

    combo.setCurrentIndex(1);
    NmWidgetOptionList::buttonGroup(&group)->button(3)->setChecked(true);
    // Both controls are bound to the same variable and written in binding order. The group, bound
    // second, overwrites the combo's "notInService" with button 3, "createAndGo".
    binding.ControlsToValues(3); // the later binding wins
    EXPECT_EQ(item(3).value, QStringLiteral("createAndGo"));

    // Nothing chosen is no value to send.
    NmSNMPRequest2Edits other(&window);
    other.Request.varList = NmSNMPVarList(vlanTable, NmSNMPVarList::Table, 1);
    QComboBox empty(&window);
    other.BindControl(3, &empty);
    // With no item chosen there is nothing to write, so the transfer raises -518 instead of
    // sending an empty value.
    empty.setCurrentIndex(-1);
    EXPECT_EQ(errorOf([&] { other.ControlsToValues(3); }), -518);
}

TEST_F(Request2Edits, PartsOfAValue)
{
    // Byte 1 of the octet string as an unsigned byte, bytes 2-3 as an
    // unsigned 16-bit number in network order.
    QLabel byteLabel(&window);
    QLineEdit word(&window);
    binding.BindPart(5, 1, 195, nullptr, &byteLabel);
    binding.BindPart(5, 2, 197, nullptr, &word);
    item(5).value = QStringLiteral("0A14FF00");
    binding.ValuesToControls(5);
    // In 0A14FF00 byte 1 is 0x14, which is 20. Bytes 2 and 3, FF00, read in network order give
    // 65280.
    EXPECT_EQ(byteLabel.text(), QStringLiteral("20"));
    EXPECT_EQ(word.text(), QStringLiteral("65280"));

    word.setText(QStringLiteral("513"));
    byteLabel.setText(QStringLiteral("255"));
    binding.ControlsToValues(5);
    // 513 is 0x0201, written big-endian at byte 2, and 255 is FF at byte 1. Byte 0 keeps 0A,
    // giving 0AFF0201.
    EXPECT_EQ(item(5).value, QStringLiteral("0AFF0201"));

    // A value too short for its part: -519 at the first binding that needs it.
    item(5).value = QStringLiteral("0A");
    // The one-byte value has no byte 1, so the first part binding raises -519 before any control
    // changes.
    EXPECT_EQ(errorOf([&] { binding.ValuesToControls(5); }), -519);
    EXPECT_EQ(byteLabel.text(), QStringLiteral("255")); // kept its contents

    word.setText(QStringLiteral("many"));
    // "many" is not a number, so the 16-bit part cannot be built and the write raises -518.
    EXPECT_EQ(errorOf([&] { binding.ControlsToValues(5); }), -518);
}

TEST_F(Request2Edits, TwoEditsRebuildADisplayStringAndAWholeOctetStringIsReplaced)
{
    QLineEdit first(&window), second(&window);
    binding.BindPart(1, 0, DisplayString, nullptr, &first);
    binding.BindPart(1, 4, DisplayString, nullptr, &second);
    item(1).value = QStringLiteral("old text that is long");
    first.setText(QStringLiteral("Nort"));
    second.setText(QStringLiteral("h"));
    // The first part writes "Nort" at offset 0 and the second writes "h" at offset 4. The old text
    // after them is dropped, so the value becomes "North".
    binding.ControlsToValues(1);
    EXPECT_EQ(item(1).value, QStringLiteral("North"));

    QLineEdit raw(&window);
    binding.BindControl(5, &raw);
    item(5).value = QStringLiteral("AABBCC");
    raw.setText(QStringLiteral("DD"));
    // A whole-value binding replaces the old three bytes with the single byte of the edit.
    binding.ControlsToValues(5);
    EXPECT_EQ(item(5).value, QStringLiteral("DD"));
}

TEST_F(Request2Edits, MarkersPassThroughUntouched)
{
    QLineEdit name(&window), ports(&window);
    QCheckBox port1(&window);
    QComboBox status(&window);
    binding.BindEdit(1, QStringLiteral("%s{l4}"), &name);
    binding.BindEdit(2, QString(), &ports);
    binding.BindBits(2, QStringLiteral("0"), {&port1});
    binding.BindControl(3, &status);
    port1.setChecked(true);
    // The marker texts "(NOTDONE)" and "(NULL)" are shown as they are in edits. They leave the
    // check box unchecked and the combo box with nothing selected, instead of raising an error.
    setValues({"1", "(NOTDONE)", "(NULL)", "(NOTDONE)", "true", "00"});
    binding.ValuesToControls();
    EXPECT_EQ(name.text(), QStringLiteral("(NOTDONE)"));
    EXPECT_EQ(ports.text(), QStringLiteral("(NULL)"));
    EXPECT_FALSE(port1.isChecked());
    EXPECT_EQ(status.currentIndex(), -1);
}

TEST_F(Request2Edits, WrongValuesAreErrorsNotCrashes)
{
    QLabel address(&window);
    QLineEdit count(&window);
    NmSNMPRequest2Edits scalars(&window);
    scalars.Request.varList.append(QStringLiteral("1.3.6.1.4.1.32473.3"), QStringLiteral("Address"), OctetString, ReadWrite);
    scalars.Request.varList.append(QStringLiteral("1.3.6.1.4.1.32473.4"), QStringLiteral("Count"), Integer, ReadWrite);
    // The address is read as a part at offset 0, so a short value fails in ExtractPart with -519,
    // not in the text codec.
    scalars.BindPart(0, 0, IpAddress, nullptr, &address);
    scalars.BindControl(1, &count);
    scalars.Request.varList.at(0).value = QStringLiteral("0A0000"); // three bytes for an address
    EXPECT_EQ(errorOf([&] { scalars.ValuesToControls(0); }), -519);
    scalars.Request.varList.at(0).value = QStringLiteral("ZZ");
    // "ZZ" is not hexadecimal, so the value cannot become bytes and the read raises -518.
    EXPECT_EQ(errorOf([&] { scalars.ValuesToControls(0); }), -518);

    count.setText(QStringLiteral("twelve"));
    EXPECT_EQ(errorOf([&] { scalars.ControlsToValues(1); }), -518);
    count.clear();
    // An empty edit is not a number either, so it raises the same -518 as "twelve".
    EXPECT_EQ(errorOf([&] { scalars.ControlsToValues(1); }), -518);
    count.setText(QStringLiteral("-12"));
    scalars.ControlsToValues(1);
    EXPECT_EQ(scalars.Request.varList.at(1).value, QStringLiteral("-12"));
}

TEST_F(Request2Edits, PrepareSetBuildsTheValuesFromRowAndControls)
{
    // A scalar port list edited as text: the number of ports comes from the
    // value it had before the texts were emptied.
    NmSNMPRequest2Edits scalars(&window);
    scalars.Request.varList.append(QStringLiteral("1.3.6.1.4.1.32473.5"), QStringLiteral("Mirror Ports"), PortList, ReadWrite);
    scalars.Request.varList.append(QStringLiteral("1.3.6.1.4.1.32473.6"), QStringLiteral("Unbound"), Integer, ReadWrite);
    QLineEdit ports(&window);
    scalars.BindEdit(0, QString(), &ports);
    // Three zero bytes give the port list room for 24 ports. That room is kept through
    // ValuesToControls, which empties the value text.
    scalars.Request.varList.at(0).value = QStringLiteral("000000");
    scalars.Request.varList.at(1).value = QStringLiteral("5");
    scalars.ValuesToControls();
    ports.setText(QStringLiteral("1,18"));
    scalars.PrepareSet();
    // Port 1 is the top bit of byte 0 (0x80) and port 18 is bit 17, the second bit of byte 2
    // (0x40), giving 800040. PrepareSet leaves the unbound variable with an empty value.
    EXPECT_EQ(scalars.Request.varList.at(0).value, QStringLiteral("800040"));
    EXPECT_TRUE(scalars.Request.varList.at(1).value.isEmpty());
}

TEST_F(Request2Edits, ABindingFailureDuringSelectionGoesToTheStatusLine)
{
    QTreeWidget view(&window);
    QCheckBox bit9(&window);
    binding.BindListView(&view);
    // Bit 9 lies in a second byte, which the one-byte raw value FF lacks.
    binding.BindBits(5, QStringLiteral("9"), {&bit9});
    binding.BeforeGet();
    setValues({"1", "a", "00", "active", "true", "FF"});
    binding.RowReceived();
    // Selecting the row triggers the transfer, and its -519 goes to the status panel as the
    // catalogue text. No dialog text is recorded.
    view.setCurrentItem(view.topLevelItem(0));
    EXPECT_TRUE(panel.text().contains(QStringLiteral(
        "Out of range for the bit(byte) index of the associated SNMP variable's (partial) data!")))
        << panel.text().toStdString();
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(Request2Edits, AnEditWithTheWindowsOwnCheck)
{
    QLineEdit port(&window);
    QDialog other;
    // The window's own check is stored in the edit's constraint record next to the format, and is
    // later called with the edit.
    binding.BindEditWithCheck(0, QStringLiteral("%i{Z}"), &port, [](QLineEdit* e) { return e->text() != "0"; });
    const _EditConstraint_s* record = binding.Constraints->record(&port);
    ASSERT_NE(record, nullptr);
    ASSERT_TRUE(static_cast<bool>(record->Check));
    EXPECT_FALSE(record->Check(&port) && port.text() == "0");
    // Changing the owner moves the constraint record to the other dialog, and transfers into the
    // edit keep working.
    binding.SetConstraintOwner(&other);
    EXPECT_EQ(binding.Constraints->ownerWindow(), &other);
    item(0).value = QStringLiteral("7");
    binding.ValuesToControls(0);
    EXPECT_EQ(port.text(), QStringLiteral("7"));
}

TEST_F(Request2Edits, EditsGetTheValueShownAsTheirAcceptedText)
{
    QLineEdit name(&window);
    binding.BindEdit(1, QStringLiteral("%s{l8}"), &name);
    item(1).value = QStringLiteral("Sales");
    binding.ValuesToControls(1);
    const _EditConstraint_s* record = binding.Constraints->record(&name);
    ASSERT_NE(record, nullptr);
    // After a transfer, the text shown becomes the accepted text, so the constraint starts from
    // the value just shown.
    EXPECT_EQ(record->AcceptedText, QStringLiteral("Sales"));
}

} // namespace
