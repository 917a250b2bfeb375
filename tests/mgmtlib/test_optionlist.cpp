/*
 * Tests for NmOptionList, which converts between stored values and display names in both
 * directions, and NmWidgetOptionList, which fills combo boxes and radio groups from such a list
 * and selects in them. A list is built from a pair array that ends at the first pair with a null
 * name. Integer lists accept a number or a name, text lists compare the whole text, and prefix
 * lists swap a leading value for its name and keep the rest. Input that is not found passes
 * through both conversions unchanged.
 */
#include "mgmtlib/NmOptionList.h"
#include "mgmtlib/NmWidgetOptionList.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

namespace {

const NmOptionPair enabledPairs[] = {{1, "enabled"}, {2, "disabled"}, {0, nullptr}};
// This end pair carries 7 rather than 0, so the "end pair is no entry" row can show that its
// number is never looked up.
const NmOptionPair zeroPairs[] = {{0, "none"}, {1, "one"}, {7, nullptr}};
const NmOptionPair rowStatusPairs[] = {{1, "active"}, {2, "notInService"}, {3, "notReady"},
                                       {4, "createAndGo"}, {5, "createAndWait"}, {6, "destroy"}, {0, nullptr}};
const NmOptionTextPair authPairs[] = {{"1.3.6.1.6.3.10.1.1.1", "None"},
                                      {"1.3.6.1.6.3.10.1.1.2", "MD5"},
                                      {"1.3.6.1.6.3.10.1.1.3", "SHA"},
                                      {nullptr, nullptr}};
// Both prefixes match "1.3.6.1.4.1.32473.1", and "enterprises" wins because it is listed first;
// "1.3.6.1.2" matches only the shorter prefix.
const NmOptionTextPair prefixPairs[] = {{"1.3.6.1.4.1", "enterprises"}, {"1.3.6.1", "internet"}, {nullptr, nullptr}};

struct LookupCase {
    const char* what;
    const NmOptionList* list;
    const char* text;
    const char* name;   // valueToName
    const char* value;  // nameToValue
};

class OptionLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(OptionLookup, ConvertsBothWays)
{
    const LookupCase& c = GetParam();
    const QString text = QString::fromUtf8(c.text);
    // Both conversions are applied to the same input, so each row states what either direction
    // does with it.
    EXPECT_EQ(c.list->valueToName(text), QString::fromUtf8(c.name)) << c.what;
    EXPECT_EQ(c.list->nameToValue(text), QString::fromUtf8(c.value)) << c.what;
}

const NmOptionList enabledOptions(enabledPairs);
const NmOptionList zeroOptions(zeroPairs);
const NmOptionList authOptions(authPairs, NmOptionList::TextValues);
const NmOptionList prefixOptions(prefixPairs, NmOptionList::TextPrefixes);
// The true argument makes name matching case-sensitive, so "Disabled" no longer matches "disabled"
// and passes through.
const NmOptionList caseSensitiveOptions(enabledPairs, true);

// Traced prefix row: "1.3.6.1.4.1.32473.1" begins with "1.3.6.1.4.1", so valueToName gives
// "enterprises.32473.1". Going back, "Enterprises.9" matches the name without regard to case and
// becomes "1.3.6.1.4.1.9".
INSTANTIATE_TEST_SUITE_P(
    Table, OptionLookup,
    ::testing::Values(
        LookupCase{"integer value", &enabledOptions, "2", "disabled", "2"},
        LookupCase{"integer name", &enabledOptions, "disabled", "disabled", "2"},
        LookupCase{"name without regard to case", &enabledOptions, "Disabled", "Disabled", "2"},
        LookupCase{"(NULL) passes", &enabledOptions, "(NULL)", "(NULL)", "(NULL)"},
        LookupCase{"(NOTDONE) passes", &enabledOptions, "(NOTDONE)", "(NOTDONE)", "(NOTDONE)"},
        LookupCase{"not a number", &enabledOptions, "x1", "x1", "x1"},
        LookupCase{"unknown number", &enabledOptions, "3", "3", "3"},
        LookupCase{"zero is a value", &zeroOptions, "0", "none", "0"},
        LookupCase{"end pair is no entry", &zeroOptions, "7", "7", "7"},
        LookupCase{"case-sensitive name", &caseSensitiveOptions, "Disabled", "Disabled", "Disabled"},
        LookupCase{"text value", &authOptions, "1.3.6.1.6.3.10.1.1.2", "MD5", "1.3.6.1.6.3.10.1.1.2"},
        LookupCase{"text name", &authOptions, "sha", "sha", "1.3.6.1.6.3.10.1.1.3"},
        LookupCase{"text value is whole", &authOptions, "1.3.6.1.6.3.10.1.1.2.0", "1.3.6.1.6.3.10.1.1.2.0",
                   "1.3.6.1.6.3.10.1.1.2.0"},
        LookupCase{"prefix value", &prefixOptions, "1.3.6.1.4.1.32473.1", "enterprises.32473.1",
                   "1.3.6.1.4.1.32473.1"},
        LookupCase{"prefix name", &prefixOptions, "Enterprises.9", "Enterprises.9", "1.3.6.1.4.1.9"},
        LookupCase{"first prefix wins", &prefixOptions, "1.3.6.1.2", "internet.2", "1.3.6.1.2"}));

TEST(OptionList, PositionsAndEntries)
{
    const NmOptionList rowStatus(rowStatusPairs);
    // A pair array given without a kind makes an integer list whose names match without regard to
    // case.
    EXPECT_EQ(rowStatus.kind(), NmOptionList::IntegerValues);
    EXPECT_FALSE(rowStatus.isCaseSensitive());
    ASSERT_EQ(rowStatus.count(), 6);
    EXPECT_EQ(rowStatus.at(5).name, QStringLiteral("destroy"));
    EXPECT_EQ(rowStatus.at(5).number, 6);
    EXPECT_EQ(rowStatus.indexOfName(QStringLiteral("CREATEANDGO")), 3);
    EXPECT_EQ(rowStatus.indexOfValue(QStringLiteral("4")), 3);
    // The (NULL) marker passes through the conversions but has no position.
    EXPECT_EQ(rowStatus.indexOfValue(QStringLiteral("(NULL)")), -1);
    // indexOfName needs the whole name; "create" begins "createAndGo" yet does not match it.
    EXPECT_EQ(rowStatus.indexOfName(QStringLiteral("create")), -1);
}

TEST(OptionList, AppendAddsAtTheEnd)
{
    NmOptionList list(enabledPairs);
    // The two entries from zeroPairs follow the two from enabledPairs; their end pair adds
    // nothing.
    list.append(zeroPairs);
    ASSERT_EQ(list.count(), 4);
    EXPECT_EQ(list.at(2).name, QStringLiteral("none"));
    // The first match wins: value 1 is "enabled", not "one".
    EXPECT_EQ(list.valueToName(QStringLiteral("1")), QStringLiteral("enabled"));
    // An array holding only an end pair appends nothing.
    const NmOptionPair empty[] = {{0, nullptr}};
    list.append(empty);
    EXPECT_EQ(list.count(), 4);
}

TEST(OptionListWidgets, ComboBoxSelectsByNameOrValue)
{
    QComboBox combo;
    // The stale item shows that filling first empties the combo box.
    combo.addItem(QStringLiteral("stale"));
    NmWidgetOptionList::fillComboBox(enabledOptions, &combo);
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("enabled"));
    EXPECT_EQ(combo.itemText(1), QStringLiteral("disabled"));

    // The call returns the selected index; the value "2" and either spelling of the name all lead
    // to "disabled".
    EXPECT_EQ(NmWidgetOptionList::selectInComboBox(enabledOptions, &combo, QStringLiteral("2")), 1);
    EXPECT_EQ(combo.currentText(), QStringLiteral("disabled"));
    NmWidgetOptionList::selectInComboBox(enabledOptions, &combo, QStringLiteral("enabled"));
    NmWidgetOptionList::selectInComboBox(enabledOptions, &combo, QStringLiteral("Disabled"));
    EXPECT_EQ(combo.currentText(), QStringLiteral("disabled"));
    // A value with no position clears the selection, so the index becomes -1 and the text empty.
    EXPECT_EQ(NmWidgetOptionList::selectInComboBox(enabledOptions, &combo, QStringLiteral("(NULL)")), -1);
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(combo.currentText(), QString());
}

TEST(OptionListWidgets, RadioGroupReplacesItsButtons)
{
    QGroupBox group;
    // Filling the same group twice leaves only the second list's buttons.
    NmWidgetOptionList::fillRadioGroup(zeroOptions, &group);
    NmWidgetOptionList::fillRadioGroup(enabledOptions, &group);
    const auto radios = group.findChildren<QRadioButton*>();
    ASSERT_EQ(radios.size(), 2);
    // The buttons in the group that buttonGroup returns are numbered by list position, starting at
    // 0.
    QButtonGroup* buttons = NmWidgetOptionList::buttonGroup(&group);
    EXPECT_EQ(buttons->button(0)->text(), QStringLiteral("enabled"));
    EXPECT_EQ(buttons->button(1)->text(), QStringLiteral("disabled"));

    EXPECT_EQ(NmWidgetOptionList::selectRadioItem(enabledOptions, &group, QStringLiteral("DISABLED")), 1);
    EXPECT_TRUE(buttons->button(1)->isChecked());
    EXPECT_EQ(NmWidgetOptionList::selectRadioItem(enabledOptions, &group, QStringLiteral("1")), 0);
    EXPECT_TRUE(buttons->button(0)->isChecked());
    // A value not in the list unchecks every button.
    EXPECT_EQ(NmWidgetOptionList::selectRadioItem(enabledOptions, &group, QStringLiteral("9")), -1);
    EXPECT_EQ(buttons->checkedButton(), nullptr);
}

} // namespace
