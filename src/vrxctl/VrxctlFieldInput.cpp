/*
 * Checks values given on the command line for a generated window's fields and for row indexes.
 * accept follows the field's kind. A combo box takes an option's name or value. An edit must pass
 * its format rule and its exit check. Edit values and index values then go through checkSyntax,
 * which test-encodes the value for the descriptor's syntax. Every rejection throws a Refused
 * VrxctlFailure.
 */
#include "vrxctl/VrxctlFieldInput.h"

#include "data/MenuView.h"
#include "mgmtlib/NmEditConstraintRule.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmHexText.h"
#include "mgmtlib/NmOptionList.h"
#include "mgmtlib/NmSNMPVarDescriptor.h"
#include "mgmtlib/NmSNMPVarItem.h"
#include "mgmtlib/NmValueCodec.h"
#include "snmp/SnmpVarBind.h"
#include "vrxctl/VrxctlFailure.h"

#include <QRegularExpression>

namespace {

[[noreturn]] void refuse(const QString& message)
{
    throw VrxctlFailure(VrxctlFailure::Refused, message);
}

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// The value must be one the engine can send: hexadecimal octets must be
// hexadecimal (the engine would read any other character as 0), numbers
// must be numbers, and so on.
void checkSyntax(const NmSNMPVarItem& item, const QString& value, const QString& typed)
{
    // acceptIndex reaches this function without accept's marker test, so markers are let through
    // here as well.
    if (NmSNMPVarItem::isMarker(value))
        return;
    const QString wrong = QStringLiteral("%1: %2 is not a valid value for this field").arg(quoted(item.label.trimmed()), quoted(typed));
    if (NmValueCodec::isHexOctetSyntax(item.syntax)) {
        for (const QChar c : value)
            if (!NmHexText::isHexDigit(c) && c != QLatin1Char(' '))
                refuse(wrong + QStringLiteral(" (hexadecimal octets expected)"));
        // Spaces are ignored when counting, so "00 1B 02 3C 4D 5E" has 12 digits and passes. An
        // empty MAC value is not refused here.
        if (item.syntax == NmSyntax::MacAddress && !value.isEmpty() && QString(value).remove(QLatin1Char(' ')).size() != 12)
            refuse(wrong + QStringLiteral(" (a MAC address has 6 octets)"));
        return;
    }
    if (item.syntax == NmSyntax::Boolean) {
        if (value != QLatin1String("true") && value != QLatin1String("false"))
            refuse(wrong + QStringLiteral(" (true or false expected)"));
        return;
    }
    if (!NmValueCodec::isKnownSyntax(item.syntax))
        return; // the engine reports its own error for these
    // Any other known syntax is encoded into a throwaway binding. A codec NmException becomes the
    // refusal and carries the codec's message.
    try {
        SnmpVarBind scratch;
        NmValueCodec::toBinding(item.syntax, value, scratch);
    } catch (const NmException& e) {
        refuse(wrong + QStringLiteral(" (") + e.message().trimmed() + QLatin1Char(')'));
    }
}

QString choices(const NmOptionList& options, const QStringList& unavailable)
{
    QStringList names;
    for (int i = 0; i < options.count(); ++i)
        if (!unavailable.contains(options.at(i).name))
            names << options.at(i).name;
    return names.join(QStringLiteral(", "));
}

} // namespace

QString VrxctlFieldInput::macDigits(const QString& text)
{
    static const QRegularExpression grouped(QStringLiteral("^[0-9A-Fa-f]{1,2}([-:.][0-9A-Fa-f]{1,2}){5}$"));
    // The text must be six groups of one or two hex digits, each separator being "-", ":" or ".".
    // For example, "0:1b:2:3c:4d:5e" gives "001B023C4D5E", while "001b023c4d5e" does not match and
    // comes back as written.
    if (!grouped.match(text).hasMatch())
        return text;
    QString digits;
    for (const QString& group : text.split(QRegularExpression(QStringLiteral("[-:.]"))))
        digits += group.rightJustified(2, QLatin1Char('0')).toUpper();
    return digits;
}

QString VrxctlFieldInput::accept(const Field& field, const QString& typed)
{
    const NmSNMPVarItem& item = *field.item;
    const QString label = item.label.trimmed();

    if (field.comboBox) {
        if (typed.isEmpty())
            return QString();
        const NmOptionList& options = *item.options;
        // Either an option's name or its value finds the option. Names the dialog withholds are
        // refused as if unknown, and the error lists only the names that are offered.
        const int position = options.indexOfNameOrValue(typed);
        if (position < 0 || field.unavailableNames.contains(options.at(position).name))
            refuse(QStringLiteral("%1: %2 is not one of: %3").arg(quoted(label), quoted(typed), choices(options, field.unavailableNames)));
        return options.at(position).name;
    }

    // The markers stand for "no value" and are never filtered nor checked.
    if (NmSNMPVarItem::isMarker(typed))
        return typed;

    std::optional<NmEditConstraintRule> rule;
    try {
        rule = NmEditConstraintRule::parse(field.format);
    } catch (const NmException&) {
        // A format the window could not attach leaves its edit unconstrained.
    }
    if (rule) {
        // A non-negative result is the position of a character the format refuses, and that
        // character is named in the error.
        const qsizetype refused = rule->firstRefused(typed);
        if (refused >= 0)
            refuse(QStringLiteral("%1: the character '%2' cannot be entered in this field").arg(quoted(label), typed.at(refused)));
        // The window's message, after the field it is about: on the
        // command line there is no focused edit to tell which.
        const auto refuseAs = [&label](const QString& message) { refuse(quoted(label) + QStringLiteral(": ") + message); };
        // An empty value skips the value checks. It is refused only when the format carries the
        // NotEmpty flag.
        if (typed.isEmpty()) {
            if (rule->hasFlag(NmEditConstraintRule::NotEmpty))
                refuseAs(rule->failure(3).message.trimmed());
            return QString();
        }
        // In this branch the window's exit check replaces the rule's own check. The text must read
        // as a whole number that the exit check accepts, so "12a" fails the number parse and gets
        // the window's message.
        if (rule->UseCheck && field.exitCheck != nullptr) {
            bool ok = false;
            const qlonglong v = typed.toLongLong(&ok);
            if (!ok || !field.exitCheck->accepts(v))
                refuseAs(QString::fromUtf8(field.exitCheck->message));
        } else if (const auto failure = rule->check(typed)) {
            refuseAs(failure->message.trimmed());
        }
    } else if (typed.isEmpty()) {
        return QString();
    }

    // The syntax check sees a MAC address in digit form, while its error quotes the text as typed.
    const QString value = item.syntax == NmSyntax::MacAddress ? macDigits(typed) : typed;
    checkSyntax(item, value, typed);
    return value;
}

QString VrxctlFieldInput::acceptIndex(const NmSNMPVarItem& item, const QString& shown)
{
    QString value = shown;
    if (item.options != nullptr) {
        const int position = item.options->indexOfNameOrValue(shown);
        // A text that is neither an option's name nor its value is kept as given and then checked
        // as a raw value.
        if (position >= 0)
            value = item.options->at(position).name;
    }
    if (item.syntax == NmSyntax::MacAddress)
        value = macDigits(value);
    // With options, the name is turned back into the value that is sent. That value is the one
    // that must be non-empty and fit the syntax, while the name form is returned.
    const QString raw = item.options != nullptr ? item.options->nameToValue(value) : value;
    if (raw.isEmpty() && item.syntax != NmSyntax::DisplayString && item.syntax != NmSyntax::Null)
        refuse(QStringLiteral("%1: the row index needs a value").arg(quoted(item.label.trimmed())));
    checkSyntax(item, raw, shown);
    return value;
}
