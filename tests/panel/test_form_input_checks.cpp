// The input checks of the dedicated windows as a user meets them: the
// message each window's wording gives for a typed address, the focus on the
// refused edit, and nothing shown for a text that passes.
#include "panel/FormInputChecks.h"
#include "platform/GuiDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

namespace {

using Wording = FormInputChecks::IpWording;

// The three wordings of the refusal message. spaced has three spaces before IP.
const QString lower = QStringLiteral("Please input a valid ip");
const QString upper = QStringLiteral("Please input a valid IP");
const QString spaced = QStringLiteral("Please input a valid   IP");

// A dialog with the edit under test and another control holding the focus.
class InputCheckTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        NmDialogs::setHook([this](const NmDialogs::Record& record) {
            messages << record.text;
            return QMessageBox::Ok;
        });
        // The dialog is shown and focus is parked on other, so each test can tell whether a check
        // moved focus onto edit.
        window.show();
        other->setFocus();
        QApplication::processEvents();
    }
    void TearDown() override { NmDialogs::setHook({}); }
    // Clears the recorded messages and returns focus to other before setting the text, so each
    // check starts from the same state.
    void type(const char* text)
    {
        messages.clear();
        other->setFocus();
        edit->setText(QLatin1String(text));
    }
    bool focused()
    {
        // Pending focus events are processed before hasFocus is read.
        QApplication::processEvents();
        return edit->hasFocus();
    }

    QDialog window;
    QLineEdit* edit = new QLineEdit(&window);
    QLineEdit* other = new QLineEdit(&window);
    QStringList messages;
};

TEST_F(InputCheckTest, DottedQuadMessagesByWording)
{
    const struct {
        const char* text;
        QString lowerIp, upperIp, upperForDotFaults, spacedForDotWithoutDigit;
    } cases[] = {
        {"10.90.90.90", {}, {}, {}, {}},
        {"", lower, upper, lower, upper},
        {"1.2.3", lower, upper, lower, upper},
        {"1.2.3.4a", lower, upper, lower, upper},
        {".1.2.3", lower, upper, upper, upper},
        {"1..2.3", lower, upper, upper, spaced},
        {"1.2.3.", lower, upper, upper, spaced},
        {"1.2.3.256", lower, upper, lower, upper},
        {"1.2.3.00", lower, upper, lower, upper},
        {"100.100.100.1000", lower, upper, lower, upper},
    };
    for (const auto& c : cases) {
        const struct {
            Wording wording;
            QString expected;
        } wordings[] = {{Wording::LowerIp, c.lowerIp},
                        {Wording::UpperIp, c.upperIp},
                        {Wording::UpperIpForDotFaults, c.upperForDotFaults},
                        {Wording::SpacedIpForDotWithoutDigit, c.spacedForDotWithoutDigit}};
        for (const auto& w : wordings) {
            type(c.text);
            const bool passed = FormInputChecks::RequireDottedQuad(edit, w.wording);
            const auto what = ::testing::Message() << '"' << c.text << "\" wording " << int(w.wording);
            EXPECT_EQ(passed, w.expected.isEmpty()) << what;
            EXPECT_EQ(messages, w.expected.isEmpty() ? QStringList() : QStringList{w.expected}) << what;
            // Focus lands on the edit exactly when the text is refused.
            EXPECT_EQ(focused(), !passed) << what;
        }
    }
}

TEST_F(InputCheckTest, TheDefaultWordingIsLowerCase)
{
    type("1.2.3");
    // With no wording argument, the lower-case message is used.
    EXPECT_FALSE(FormInputChecks::RequireDottedQuad(edit));
    EXPECT_EQ(messages, QStringList{lower});
}

TEST_F(InputCheckTest, ADisabledEditIsRefusedButNotFocused)
{
    type("1.2.3");
    edit->setEnabled(false);
    // A disabled edit still fails and shows the message, but focus stays on other.
    EXPECT_FALSE(FormInputChecks::RequireDottedQuad(edit));
    EXPECT_EQ(messages, QStringList{lower});
    EXPECT_FALSE(focused());
    EXPECT_TRUE(other->hasFocus());
}

TEST_F(InputCheckTest, MacAndIpv6DigitsWithTheWindowsMessages)
{
    // MAC passes only as twelve hex digits with no separators. IPv6 passes only as 32 hex digits,
    // so the compressed form FE80::1 is refused.
    const struct {
        const char* text;
        bool mac;
        bool ipv6;
    } cases[] = {
        {"0011223344FF", true, false},
        {"00-11-22-33-44-FF", false, false},
        {"0011223344F", false, false},
        {"", false, false},
        {"FE800000000000000000000000000001", false, true},
        {"FE80::1", false, false},
    };
    // The same MAC check runs with each window's own message, and that message is shown as given
    // when the text is refused.
    const QString macMessages[] = {QStringLiteral("Invalid MAC address"), QStringLiteral("Invalid MAC Address"),
                                   QStringLiteral("You should input valid MAC address.")};
    for (const auto& c : cases) {
        for (const QString& message : macMessages) {
            type(c.text);
            EXPECT_EQ(FormInputChecks::RequireMacDigits(edit, message), c.mac) << c.text;
            EXPECT_EQ(messages, c.mac ? QStringList() : QStringList{message}) << c.text;
            EXPECT_EQ(focused(), !c.mac) << c.text;
        }
        type(c.text);
        // The IPv6 check has one fixed message.
        EXPECT_EQ(FormInputChecks::RequireIpv6Hex(edit), c.ipv6) << c.text;
        EXPECT_EQ(messages, c.ipv6 ? QStringList() : QStringList{QStringLiteral("Please input a valid IPv6 address")})
            << c.text;
    }
    type("00112233445");
    // Eleven digits with no message argument gives the default text.
    EXPECT_FALSE(FormInputChecks::RequireMacDigits(edit));
    EXPECT_EQ(messages, QStringList{QStringLiteral("Invalid MAC address")}) << "the default MAC message";
}

TEST_F(InputCheckTest, EmptyFieldsAreRefusedWithTheWindowsOwnText)
{
    auto* combo = new QComboBox(&window);
    combo->addItems({QStringLiteral("tcp"), QStringLiteral("udp")});
    QCheckBox use(&window);
    const struct {
        QWidget* control;
        const char* editText;
        int comboIndex;
        bool passes;
    } cases[] = {
        {edit, "", 0, false}, {edit, "12", 0, true}, {combo, "", -1, false}, {combo, "", 1, true}, {nullptr, "", 0, true},
    };
    const QString message = QStringLiteral("VLAN ID can't be empty.");
    for (const auto& c : cases) {
        type(c.editText);
        combo->setCurrentIndex(c.comboIndex);
        EXPECT_EQ(FormInputChecks::RequireText(c.control, message), c.passes);
        EXPECT_EQ(messages, c.passes ? QStringList() : QStringList{message});
        // The same check asked only for a ticked field.
        messages.clear();
        // An unticked box passes without looking at the control. A ticked box gives the same
        // result as the plain check.
        use.setChecked(false);
        EXPECT_TRUE(FormInputChecks::RequireText(&use, c.control, message));
        use.setChecked(true);
        EXPECT_EQ(FormInputChecks::RequireText(&use, c.control, message), c.passes);
        EXPECT_EQ(messages, c.passes ? QStringList() : QStringList{message});
    }
}

} // namespace
