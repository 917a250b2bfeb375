/*
 * Checks a form's controls before anything is sent. Each Require method reads the text through
 * ControlText, tests it, and on failure calls Refuse, which shows the message over the control's
 * window and focuses the control. DottedQuadMessage chooses, for each window, which of three
 * wordings the IP message takes.
 */
#include "panel/FormInputChecks.h"

#include "mgmtlib/NmEditConstraintRule.h"
#include "mgmtlib/NmValueCodec.h"
#include "platform/GuiDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using Fault = NmAddressCheck::DottedQuadFault;

QString FormInputChecks::DottedQuadMessage(Fault fault, IpWording wording)
{
    if (fault == Fault::None)
        return {};
    // Each case either returns its wording at once or breaks out to the lower-case message at the
    // end.
    switch (wording) {
    case IpWording::LowerIp:
        break;
    case IpWording::UpperIp:
        return QLatin1String(ValidIpUpper);
    case IpWording::UpperIpForDotFaults:
        if (fault == Fault::LeadingDot || fault == Fault::DotWithoutDigit)
            return QLatin1String(ValidIpUpper);
        break;
    case IpWording::SpacedIpForDotWithoutDigit:
        return QLatin1String(fault == Fault::DotWithoutDigit ? ValidIpSpaced : ValidIpUpper);
    }
    return QLatin1String(ValidIpLower);
}

bool FormInputChecks::RequireDottedQuad(QLineEdit* edit, IpWording wording)
{
    const Fault fault = NmAddressCheck::dottedQuadFault(ControlText(edit));
    if (fault == Fault::None)
        return true;
    Refuse(edit, DottedQuadMessage(fault, wording));
    return false;
}

bool FormInputChecks::RequireMacDigits(QLineEdit* edit, const QString& message)
{
    if (NmAddressCheck::isMacDigits(ControlText(edit)))
        return true;
    Refuse(edit, message);
    return false;
}

bool FormInputChecks::RequireIpv6Hex(QLineEdit* edit, const QString& message)
{
    if (NmAddressCheck::isIpv6HexAddress(ControlText(edit)))
        return true;
    Refuse(edit, message);
    return false;
}

bool FormInputChecks::RequireText(QWidget* control, const QString& message)
{
    // A null control passes. A control whose type ControlText does not read gives empty text, so
    // it is refused.
    if (!control || !ControlText(control).isEmpty())
        return true;
    Refuse(control, message);
    return false;
}

bool FormInputChecks::RequireFormat(QLineEdit* edit, const QString& format)
{
    if (!edit)
        return true;
    const NmEditConstraintRule rule = NmEditConstraintRule::parse(format);
    std::optional<NmEditConstraintRule::Failure> failure;
    // Numeric conversions trim blanks first. Text that is not a 64-bit integer, including empty
    // text, fails as out of range before the rule's own check runs.
    if (rule.Conversion == 'i' || rule.Conversion == 'u') {
        const QString text = edit->text().trimmed();
        bool number = false;
        text.toLongLong(&number);
        failure = number ? rule.check(text) : std::optional(rule.failure(NmEditConstraintRule::OutOfRangeEntry));
    } else if (const QString text = edit->text(); !text.isEmpty()) {
        failure = rule.check(text);
        // The device counts a text's length in the octets it is sent as,
        // so a name of 32 accented letters is too long for 32 octets.
        if (!failure && rule.Conversion == 's' && rule.AddressClass == NmEditConstraintRule::NoAddress
            && rule.Length > 0 && !rule.hasFlag(NmEditConstraintRule::ExactLength)
            && NmValueCodec::displayOctets(text).size() > rule.Length)
            failure = rule.failure(NmEditConstraintRule::TooLongTextEntry);
    }
    if (!failure)
        return true;
    Refuse(edit, failure->message);
    return false;
}

bool FormInputChecks::RequireText(const QCheckBox* check, QWidget* control, const QString& message)
{
    // Without a check box, the text is always required.
    if (check && !check->isChecked())
        return true;
    return RequireText(control, message);
}

QString FormInputChecks::ControlText(const QWidget* control)
{
    // qobject_cast of a null control yields null, so no control gives empty text, as an unknown
    // type does.
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->currentText();
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(control))
        return memo->toPlainText();
    return {};
}

void FormInputChecks::Refuse(QWidget* control, const QString& message)
{
    // Without a control, the message box has no parent window. A disabled control keeps its focus
    // unchanged.
    NmDialogs::showMessage(control ? control->window() : nullptr, message);
    if (control && control->isEnabled())
        control->setFocus();
}
