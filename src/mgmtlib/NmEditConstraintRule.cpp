/*
 * Parses one edit input specification into an NmEditConstraintRule and applies it to texts. parse
 * reads the conversion letter and then the brace options with small run readers that advance a
 * shared position and throw the bad-format exception on any malformed part. firstRefused tests
 * characters one by one while typing, and check tests the whole text afterwards, turning a refusal
 * into a catalogue message through failure. Bounds of the n conversion pass through unsignedBound
 * in both check and failure, so the message shows the same limits the check compared.
 */
#include "mgmtlib/NmEditConstraintRule.h"

#include "mgmtlib/NmAddressCheck.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmMessageCatalogue.h"
#include "mgmtlib/NmNumList.h"

#include <QByteArray>
#include <QLocale>

#include <cmath>
#include <limits>
// strtod_l / _strtod_l and their locale objects.
#include <locale.h>
#include <stdlib.h>

namespace {

constexpr int BadFormatEntry = 2;

[[noreturn]] void raiseBadFormat()
{
    // The error number is the negated entry, so a bad format reports -2.
    throw NmException(NmMessageCatalogue::entry(NmCatalogue::Common, BadFormatEntry), -BadFormatEntry);
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isNumberChar(QChar c)
{
    // A minus or point is accepted anywhere in the run; readNumber then rejects a run such as
    // "1-2" as a whole.
    return isDigit(c) || c == QLatin1Char('-') || c == QLatin1Char('.');
}

bool isHexDigit(QChar c)
{
    return isDigit(c) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
        || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

// The longest run of characters that pass the test, starting at pos.
QStringView takeRun(QStringView spec, qsizetype& pos, bool (*accepts)(QChar))
{
    const qsizetype start = pos;
    // Stops at the end of spec or at the first refused character and leaves pos there for the
    // caller; an empty run leaves pos unchanged.
    while (pos < spec.size() && accepts(spec[pos]))
        ++pos;
    return spec.mid(start, pos - start);
}

// A bound of n or x: the whole run must be one finite number ("1-2", "-"
// and "." are no numbers).
double readNumber(QStringView spec, qsizetype& pos)
{
    // The run ends at the next option letter: reading after the x of "x65535l5" yields "65535" and
    // leaves pos on "l".
    const QStringView run = takeRun(spec, pos, isNumberChar);
    bool ok = false;
    // QLocale::c() keeps the point as the decimal separator whatever the user's locale is.
    const double value = QLocale::c().toDouble(run, &ok);
    if (run.isEmpty() || !ok || !std::isfinite(value))
        raiseBadFormat();
    return value;
}

int readDigits(QStringView spec, qsizetype& pos)
{
    const QStringView run = takeRun(spec, pos, isDigit);
    bool ok = false;
    // Only ASCII digits reach here; a run too large for int fails toInt and raises.
    const int value = run.toInt(&ok, 10);
    if (run.isEmpty() || !ok)
        raiseBadFormat();
    return value;
}

// strtod as in the C locale: the longest leading number, 0 when there is
// none. The process locale may use another decimal separator.
double cStrtod(const QString& text)
{
    // strtod reads bytes, so the text is handed over as UTF-8, where digits, sign and point are
    // plain ASCII.
    const QByteArray bytes = text.toUtf8();
#ifdef _WIN32
    // Created once, on the first call, and kept for the rest of the process.
    static const _locale_t cLocale = _create_locale(LC_NUMERIC, "C");
    return _strtod_l(bytes.constData(), nullptr, cLocale);
#else
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", locale_t(nullptr));
    return strtod_l(bytes.constData(), nullptr, cLocale);
#endif
}

// Bounds of the n conversion are compared as unsigned 32-bit numbers,
// truncated toward zero; values outside that range are clamped so the
// conversion is always defined.
unsigned int unsignedBound(double value)
{
    // Examples: 12.9 gives 12, -3.7 truncates to -3 and gives 0, and 5e9 gives 4294967295.
    const double truncated = std::trunc(value);
    if (truncated <= 0)
        return 0;
    if (truncated >= 4294967295.0)
        return 4294967295u;
    return static_cast<unsigned int>(truncated);
}

} // namespace

// Example: "%i{n1x65535l5}" sets Conversion i, Minimum 1, Maximum 65535 and Length 5; the options
// overwrite the defaults set by the switch.
NmEditConstraintRule NmEditConstraintRule::parse(QStringView spec)
{
    NmEditConstraintRule rule;
    // At least "%" and a conversion letter are needed.
    if (spec.size() < 2 || spec[0] != QLatin1Char('%'))
        raiseBadFormat();

    // Options start after the letter, or after the delimiter for n.
    qsizetype pos = 2;
    switch (spec[1].unicode()) {
    case u'f':
        // f keeps the whole finite double range as bounds until n or x narrow it.
        rule.Minimum = std::numeric_limits<double>::lowest();
        rule.Maximum = std::numeric_limits<double>::max();
        break;
    case u'i':
        rule.Minimum = -2147483648.0;
        rule.Maximum = 2147483647.0;
        break;
    case u'u':
        rule.Minimum = 0;
        rule.Maximum = 4294967295.0;
        break;
    case u'h':
    case u's':
        // h and s keep zero bounds; check never compares them for these conversions.
        break;
    case u'n':
        if (spec.size() < 3)
            raiseBadFormat();
        // Any character directly after n is the delimiter, e.g. "%n," splits at commas.
        rule.Delimiter = spec[2];
        rule.Minimum = 0;
        rule.Maximum = 4294967295.0;
        pos = 3;
        break;
    default:
        raiseBadFormat();
    }
    // Reached only for the six letters above, since the default case raises.
    rule.Conversion = static_cast<char>(spec[1].unicode());

    // Without options the rule keeps the conversion's defaults.
    if (pos == spec.size())
        return rule;
    // The options must be enclosed by a brace right after the letter and by the last character; an
    // unclosed brace or trailing text raises.
    if (spec[pos] != QLatin1Char('{') || spec.back() != QLatin1Char('}'))
        raiseBadFormat();

    // Options are read up to, but not including, the closing brace.
    const qsizetype close = spec.size() - 1;
    ++pos;
    while (pos < close) {
        const QChar option = spec[pos++];
        switch (option.unicode()) {
        case u'n':
            rule.Minimum = readNumber(spec, pos);
            break;
        case u'x':
            rule.Maximum = readNumber(spec, pos);
            break;
        case u'l':
            rule.Length = readDigits(spec, pos);
            // Up to three flag letters follow the digits; the loop's ++pos runs only for accepted
            // letters, so a break leaves pos on the next option. Example: "l5af" gives Length 5
            // with AdvanceWhenFull and ExactLength.
            for (int flags = 0; flags < 3 && pos < close; ++flags, ++pos) {
                const QChar flag = spec[pos];
                if (flag == QLatin1Char('a'))
                    rule.LengthFlags |= AdvanceWhenFull;
                else if (flag == QLatin1Char('f'))
                    rule.LengthFlags |= ExactLength;
                else if (flag == QLatin1Char('n'))
                    rule.LengthFlags |= NotEmpty;
                else
                    break;
            }
            break;
        case u'w':
            rule.Width = readDigits(spec, pos);
            break;
        case u'e':
            // The closing brace cannot be the advance character.
            if (pos >= close)
                raiseBadFormat();
            rule.AdvanceChar = spec[pos++];
            break;
        case u'I': {
            // pos <= close here, and a 6 can only stand before the brace.
            if (spec[pos] == QLatin1Char('6'))
                ++pos;
            const QChar modifier = spec[pos++];
            // Any modifier other than m, the closing brace included, selects plain IPv4; taking
            // the brace moves pos past close and ends the loop.
            rule.AddressClass = modifier == QLatin1Char('m') ? MulticastIpv4Address : Ipv4Address;
            break;
        }
        case u'M': {
            const QChar modifier = spec[pos++];
            // As with I, the character taken may be the closing brace, which ends the loop and
            // selects plain MAC.
            if (modifier == QLatin1Char('m'))
                rule.AddressClass = MulticastMacAddress;
            else if (modifier == QLatin1Char('u'))
                rule.AddressClass = UnicastMacAddress;
            else
                rule.AddressClass = MacAddress;
            break;
        }
        case u'Z':
            rule.UseCheck = true;
            break;
        default:
            // Unknown option letters, and stray characters between options, raise.
            raiseBadFormat();
        }
    }
    return rule;
}

QList<QStringView> NmEditConstraintRule::split(QStringView format)
{
    QList<QStringView> specifications;
    qsizetype start = 0;
    // The scan starts at 1, so a leading "%" makes no empty first piece, and text before the first
    // "%" forms its own piece. Example: "%i%s{l3}" gives "%i" and "%s{l3}"; an empty format gives
    // an empty list.
    for (qsizetype i = 1; i < format.size(); ++i) {
        if (format[i] == QLatin1Char('%')) {
            specifications.append(format.mid(start, i - start));
            start = i;
        }
    }
    if (!format.isEmpty())
        specifications.append(format.mid(start));
    return specifications;
}

qsizetype NmEditConstraintRule::firstRefused(QStringView text) const
{
    // f accepts a single point; a second one is refused.
    bool seenPoint = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        bool accepted = false;
        switch (Conversion) {
        case 'h':
            accepted = isHexDigit(c);
            break;
        case 'i':
            // A minus is accepted only as the first character: for "12-3" position 2 is returned.
            accepted = isDigit(c) || (c == QLatin1Char('-') && i == 0);
            break;
        case 'u':
            accepted = isDigit(c);
            break;
        case 'f':
            if (c == QLatin1Char('.') && !seenPoint) {
                seenPoint = true;
                accepted = true;
            } else {
                accepted = isDigit(c) || (c == QLatin1Char('-') && i == 0);
            }
            break;
        case 'n':
            // A delimiter is refused at the start and right after another one, e.g. "1,,2" with a
            // comma delimiter refuses position 2.
            accepted = isDigit(c) || (c == Delimiter && i > 0 && text[i - 1] != Delimiter);
            break;
        default:
            // s, and any other conversion, accepts every character.
            accepted = true;
            break;
        }
        if (!accepted)
            return i;
    }
    return -1;
}

std::optional<NmEditConstraintRule::Failure> NmEditConstraintRule::check(const QString& text) const
{
    switch (Conversion) {
    case 'f':
    case 'i':
    case 'u': {
        // Only the leading number counts: "12abc" is checked as 12, and a text with no leading
        // number as 0.
        const double value = cStrtod(text);
        if (value < Minimum || value > Maximum)
            return failure(OutOfRangeEntry);
        return std::nullopt;
    }
    case 'h':
    case 's': {
        const bool hex = Conversion == 'h';
        // An address class decides alone: when one is set, the length is not checked.
        switch (AddressClass) {
        case Ipv4Address:
            return NmAddressCheck::isIpv4Address(text) ? std::nullopt : std::optional(failure(19));
        case MulticastIpv4Address:
            return NmAddressCheck::isMulticastIpv4Address(text) ? std::nullopt : std::optional(failure(20));
        case MacAddress:
            return NmAddressCheck::isMacAddress(text) ? std::nullopt : std::optional(failure(23));
        case MulticastMacAddress:
            // The multicast and unicast MAC tests pass only texts that are MAC addresses as well.
            return NmAddressCheck::isMacAddress(text) && NmAddressCheck::isMulticastMacAddress(text)
                ? std::nullopt
                : std::optional(failure(24));
        case UnicastMacAddress:
            return NmAddressCheck::isMacAddress(text) && NmAddressCheck::isUnicastMacAddress(text)
                ? std::nullopt
                : std::optional(failure(25));
        default:
            break;
        }
        // Length 0 means no limit. With ExactLength the size must equal Length, otherwise it may
        // not exceed it; with Length 5, "123456" fails with entry 4 for s and 6 for h.
        if (Length > 0) {
            if (hasFlag(ExactLength)) {
                if (text.size() != Length)
                    return failure(hex ? 7 : 5);
            } else if (text.size() > Length) {
                return failure(hex ? 6 : TooLongTextEntry);
            }
        }
        return std::nullopt;
    }
    case 'n': {
        // The count of the list built with Delimiter is held to Length as the text size is above,
        // then every number must lie within the clamped bounds.
        const NmNumList<unsigned int> numbers(text, Delimiter);
        if (Length > 0) {
            if (hasFlag(ExactLength)) {
                if (numbers.count() != Length)
                    return failure(10);
            } else if (numbers.count() > Length) {
                return failure(9);
            }
        }
        // The bounds are clamped exactly as failure prints them.
        if (!numbers.allBetween(unsignedBound(Minimum), unsignedBound(Maximum)))
            return failure(11);
        return std::nullopt;
    }
    default:
        // Any other conversion passes.
        return std::nullopt;
    }
}

NmEditConstraintRule::Failure NmEditConstraintRule::failure(int entry) const
{
    QString text = NmMessageCatalogue::entry(NmCatalogue::Common, entry);
    QString minimum;
    QString maximum;
    // For n the bounds are shown as the clamped integers that check compared; other conversions
    // print up to 15 significant digits, so the f default maximum shows as 1.79769313486232e+308.
    if (Conversion == 'n') {
        minimum = QString::number(unsignedBound(Minimum));
        maximum = QString::number(unsignedBound(Maximum));
    } else {
        minimum = QString::number(Minimum, 'g', 15);
        maximum = QString::number(Maximum, 'g', 15);
    }
    // The length fills the four length and count placeholders alike, and [DELIMITER] becomes empty
    // when no delimiter is set.
    const QString length = QString::number(Length);
    text.replace(QLatin1String("[MIN]"), minimum)
        .replace(QLatin1String("[MAX]"), maximum)
        .replace(QLatin1String("[LEN]"), length)
        .replace(QLatin1String("[MAXLEN]"), length)
        .replace(QLatin1String("[COUNT]"), length)
        .replace(QLatin1String("[MAXCOUNT]"), length)
        .replace(QLatin1String("[DELIMITER]"), Delimiter.isNull() ? QString() : QString(Delimiter));
    return Failure{entry, text};
}
