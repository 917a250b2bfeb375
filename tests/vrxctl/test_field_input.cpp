// The checks a value given on the command line goes through before it is
// sent: the field's format string (typing filter and exit check with the
// window's messages), the window's own check, option names, and the syntax.
#include "vrxctl/VrxctlFailure.h"
#include "vrxctl/VrxctlFieldInput.h"
#include "vrxctl/VrxctlWindow.h"

#include "data/DataSharedOptions.h"
#include "data/MenuView.h"
#include "mgmtlib/NmSNMPVarDescriptor.h"
#include "mgmtlib/NmSNMPVarItem.h"

#include <gtest/gtest.h>
#include <optional>

#include "support/QtPrinters.h"

namespace {

// Feeds one typed text per case to VrxctlFieldInput::accept, through a Field built around an
// NmSNMPVarItem on the stack. Each case then checks either the value text returned or the Refused
// VrxctlFailure thrown, with its message. Format strings are written in the window's notation: in
// %i{n1x65535l5}, the messages show n giving the minimum and x the maximum. A second test covers
// VrxctlWindow::splitRow and VrxctlFieldInput::acceptIndex for row index values. recoveryTime is
// an exit check with bounds 60 and 1000000, under which 0 is also accepted. Its message text,
// misspelling included, must come back unchanged.
const MenuRangeCheck recoveryTime{true, 60, 1000000, "Pleaase Input a Number between 60 and 1000000 or 0!"};

// One input case. syntax and comboBox shape the item, format and exitCheck are the checks the
// window would apply, and an empty accepted means a refusal is expected.
struct InputCase {
    const char* name;
    std::uint32_t syntax;
    bool comboBox;
    const char* format;
    const MenuRangeCheck* exitCheck;
    const char* typed;
    std::optional<const char*> accepted; // the value text, or nothing when refused
    const char* message;                 // the refusal's message (part of it for our own texts)
};

class FieldInput : public ::testing::TestWithParam<InputCase> {};

TEST_P(FieldInput, AcceptsOrRefusesWithTheWindowsMessage)
{
    const InputCase& c = GetParam();
    NmSNMPVarItem item;
    // The label ends in a space, yet NoSuchOption expects "Field" in quotes, so the name is
    // trimmed before it appears in a message.
    item.label = QStringLiteral("Field ");
    item.syntax = c.syntax;
    item.flags = NmVarFlag::ReadWrite;
    // A combo box gets the enabled/disabled option list. OptionName shows that names match
    // regardless of case and come back lower case. OptionValue shows that the number 1 maps to
    // enabled.
    item.options = c.comboBox ? &DataSharedOptions::enabledDisabled : nullptr;
    // field.item points at the stack item, so this Field is only valid within the test body.
    VrxctlFieldInput::Field field;
    field.item = &item;
    field.comboBox = c.comboBox;
    field.format = QString::fromUtf8(c.format);
    field.exitCheck = c.exitCheck;
    // Each branch asserts that the outcome matches the case. Accepting a case marked as refused,
    // or throwing on one marked as accepted, fails the test and reports the value or the message.
    try {
        const QString value = VrxctlFieldInput::accept(field, QString::fromUtf8(c.typed));
        ASSERT_TRUE(c.accepted.has_value()) << "accepted as " << value.toStdString();
        EXPECT_EQ(value, QString::fromUtf8(*c.accepted));
    } catch (const VrxctlFailure& failure) {
        ASSERT_FALSE(c.accepted.has_value()) << failure.message().toStdString();
        EXPECT_EQ(failure.status(), VrxctlFailure::Refused);
        // The message is checked with contains, because vrxctl's own texts wrap the field name and
        // the value around the part given in the case.
        EXPECT_TRUE(failure.message().contains(QString::fromUtf8(c.message))) << failure.message().toStdString();
    }
}

// EmptyLeftToTheWindow shows that an empty text passes when the format has no n flag.
// NullMarkerPasses shows that (NULL) is accepted unchanged even under n1x10. MacWithDashes shows
// that dash-separated lower-case groups come back as twelve upper-case hex digits, while
// MacInThreeGroups shows that dot-separated groups of four are refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldInput,
    ::testing::Values(
        InputCase{"InRange", NmSyntax::Integer, false, "%i{n1x65535l5}", nullptr, "161", "161", ""},
        InputCase{"BelowMinimum", NmSyntax::Integer, false, "%i{n1x65535l5}", nullptr, "0", std::nullopt,
                  "Please enter a number between 1 and 65535!"},
        InputCase{"AboveMaximum", NmSyntax::Integer, false, "%i{n10x65535l5}", nullptr, "70000", std::nullopt,
                  "Please enter a number between 10 and 65535!"},
        InputCase{"LetterInNumber", NmSyntax::Integer, false, "%i{n1x65535l5}", nullptr, "12a", std::nullopt,
                  "the character 'a' cannot be entered"},
        InputCase{"TextTooLong", NmSyntax::DisplayString, false, "%s{l4}", nullptr, "abcde", std::nullopt,
                  "Please enter a string whose length is less than 4!"},
        InputCase{"FixedLengthNotMet", NmSyntax::DisplayString, false, "%s{l4f}", nullptr, "abc", std::nullopt,
                  "Please enter a string whose length is 4!"},
        InputCase{"MustNotBeEmpty", NmSyntax::DisplayString, false, "%s{l8n}", nullptr, "", std::nullopt,
                  "Empty value is not allowed!"},
        InputCase{"EmptyLeftToTheWindow", NmSyntax::DisplayString, false, "%s{l8}", nullptr, "", "", ""},
        InputCase{"BadIpAddress", NmSyntax::IpAddress, false, "%s{I}", nullptr, "10.90.90.256", std::nullopt,
                  "Please enter a valid IP address!"},
        InputCase{"IpAddress", NmSyntax::IpAddress, false, "%s{I}", nullptr, "10.90.90.90", "10.90.90.90", ""},
        InputCase{"MacWithDashes", NmSyntax::MacAddress, false, "%s{M}", nullptr, "00-11-22-aa-44-55", "001122AA4455", ""},
        InputCase{"MacInThreeGroups", NmSyntax::MacAddress, false, "%s{M}", nullptr, "0011.2233.4455", std::nullopt,
                  "Please enter a valid MAC address!"},
        InputCase{"RecoveryTimeZero", NmSyntax::Integer, false, "%i{Z}", &recoveryTime, "0", "0", ""},
        InputCase{"RecoveryTimeSixty", NmSyntax::Integer, false, "%i{Z}", &recoveryTime, "60", "60", ""},
        InputCase{"RecoveryTimeTooShort", NmSyntax::Integer, false, "%i{Z}", &recoveryTime, "59", std::nullopt,
                  "Pleaase Input a Number between 60 and 1000000 or 0!"},
        InputCase{"RecoveryTimeTooLong", NmSyntax::Integer, false, "%i{Z}", &recoveryTime, "1000001", std::nullopt,
                  "Pleaase Input a Number between 60 and 1000000 or 0!"},
        // An unconstrained edit still takes only values of its syntax: the
        // window would have sent 0 for this text.
        InputCase{"WordForANumber", NmSyntax::Integer, false, "%s", nullptr, "abc", std::nullopt, "is not a valid value"},
        InputCase{"OctetsNotHex", NmSyntax::OctetString, false, "%s", nullptr, "0G", std::nullopt, "hexadecimal"},
        InputCase{"NullMarkerPasses", NmSyntax::Integer, false, "%i{n1x10}", nullptr, "(NULL)", "(NULL)", ""},
        InputCase{"OptionName", NmSyntax::Integer, true, "%s", nullptr, "Disabled", "disabled", ""},
        InputCase{"OptionValue", NmSyntax::Integer, true, "%s", nullptr, "1", "enabled", ""},
        InputCase{"NoSuchOption", NmSyntax::Integer, true, "%s", nullptr, "on", std::nullopt,
                  "\"Field\": \"on\" is not one of: enabled, disabled"}),
    [](const ::testing::TestParamInfo<InputCase>& info) { return std::string(info.param.name); });

TEST(FieldInputIndex, RowValuesAsTheListShowsThem)
{
    // splitRow splits on commas, and a backslash escapes a comma or a backslash. The text
    // admin,test\,1,a\\b gives admin, test,1 and a\b. An empty text gives one empty value, not an
    // empty list.
    EXPECT_EQ(VrxctlWindow::splitRow(QStringLiteral("3")), QStringList{"3"});
    EXPECT_EQ(VrxctlWindow::splitRow(QStringLiteral("admin,test\\,1,a\\\\b")), (QStringList{"admin", "test,1", "a\\b"}));
    EXPECT_EQ(VrxctlWindow::splitRow(QString()), QStringList{QString()});

    NmSNMPVarItem port;
    port.label = QStringLiteral("Port");
    port.syntax = NmSyntax::Integer;
    EXPECT_EQ(VrxctlFieldInput::acceptIndex(port, QStringLiteral("7")), QStringLiteral("7"));
    // An integer index refuses a word, and also an empty text, by throwing VrxctlFailure.
    EXPECT_THROW(VrxctlFieldInput::acceptIndex(port, QStringLiteral("seven")), VrxctlFailure);
    EXPECT_THROW(VrxctlFieldInput::acceptIndex(port, QString()), VrxctlFailure);

    NmSNMPVarItem mac;
    mac.label = QStringLiteral("MAC");
    mac.syntax = NmSyntax::MacAddress;
    // Colon-separated MAC groups are padded to two digits each, so 0:1a:2b:3c:4d:5e becomes
    // 001A2B3C4D5E. Six hex digits alone are too short and are refused.
    EXPECT_EQ(VrxctlFieldInput::acceptIndex(mac, QStringLiteral("0:1a:2b:3c:4d:5e")), QStringLiteral("001A2B3C4D5E"));
    EXPECT_THROW(VrxctlFieldInput::acceptIndex(mac, QStringLiteral("001A2B")), VrxctlFailure);

    NmSNMPVarItem state;
    state.label = QStringLiteral("State");
    state.syntax = NmSyntax::Integer;
    state.options = &DataSharedOptions::enabledDisabled;
    // An index with options maps its number to the option's name, so 2 becomes disabled, just as
    // fields do in OptionValue.
    EXPECT_EQ(VrxctlFieldInput::acceptIndex(state, QStringLiteral("2")), QStringLiteral("disabled"));
}

} // namespace
