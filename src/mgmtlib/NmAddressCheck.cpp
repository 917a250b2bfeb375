/*
 * Validates typed address texts character by character: IPv4 texts through a part parser that maps
 * anything but a short decimal number to 999, MAC and IPv6 texts through NmHexText's hexadecimal
 * digit test, and the dotted quad through a fixed series of rules whose first failure names the
 * fault.
 */
#include "mgmtlib/NmAddressCheck.h"
#include "mgmtlib/NmHexText.h"

#include <QList>

namespace {

// A part that is not a plain decimal number counts 999, which no check
// accepts. Signs are refused: "-1" is no address part.
int ipv4Part(QStringView part)
{
    // Five digits at most keeps n within 99999, so the accumulation cannot overflow; "007" still
    // parses as 7.
    if (part.isEmpty() || part.size() > 5)
        return 999;
    int n = 0;
    for (const QChar c : part) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 999;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
}

bool ipv4Parts(const QString& text, int& first)
{
    if (text.size() > 16)
        return false;
    // split keeps empty parts, so "1..2.3" has an empty part scoring 999 and "1.2.3.4." has five
    // parts; both are refused.
    const auto parts = QStringView(text).split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (const QStringView part : parts)
        if (ipv4Part(part) >= 256)
            return false;
    first = ipv4Part(parts[0]);
    return true;
}

bool isOddDigit(QChar c)
{
    const int v = NmHexText::digitValue(c);
    return v >= 0 && (v % 2) == 1;
}

} // namespace

bool NmAddressCheck::isIpv4Address(const QString& text)
{
    int first = 0;
    return ipv4Parts(text, first);
}

bool NmAddressCheck::isMulticastIpv4Address(const QString& text)
{
    int first = 0;
    return ipv4Parts(text, first) && first >= 224 && first <= 239;
}

bool NmAddressCheck::isIpv6HexAddress(const QString& text)
{
    if (text.size() != 32)
        return false;
    for (const QChar c : text)
        if (!NmHexText::isHexDigit(c))
            return false;
    return true;
}

bool NmAddressCheck::isMacAddress(const QString& text)
{
    QChar separator;
    // A '-' wins over '.' when both occur, and the text is split at '-' only.
    if (text.contains(QLatin1Char('-')))
        separator = QLatin1Char('-');
    else if (text.contains(QLatin1Char('.')))
        separator = QLatin1Char('.');

    if (separator.isNull()) {
        if (text.size() != 12)
            return false;
        for (const QChar c : text)
            if (!NmHexText::isHexDigit(c))
                return false;
        return true;
    }
    const auto groups = QStringView(text).split(separator);
    if (groups.size() != 6)
        return false;
    for (const QStringView group : groups)
        if (group.size() < 2 || !NmHexText::isHexDigit(group[0]) || !NmHexText::isHexDigit(group[1]))
            return false;
    return true;
}

bool NmAddressCheck::isMulticastMacAddress(const QString& text)
{
    if (text.size() < 2)
        return false;
    const qsizetype fs = text.count(QLatin1Char('F')) + text.count(QLatin1Char('f'));
    // Twelve F characters of either case match FF-FF-FF-FF-FF-FF as well as FFFFFFFFFFFF.
    if (fs == 12)
        return false; // the broadcast address
    if (QStringView(text).mid(2).count(QLatin1Char('0')) > 9)
        return false;
    // The second character is the low digit of the first octet; an odd value marks a group
    // address, e.g. '1' in "01-00-5E-00-00-01".
    return isOddDigit(text[1]);
}

bool NmAddressCheck::isUnicastMacAddress(const QString& text)
{
    if (text.size() < 2)
        return false;
    // An even second digit, or a non-hexadecimal one, which isOddDigit treats as not odd, counts
    // as unicast.
    if (text.count(QLatin1Char('0')) == 12)
        return false;
    return !isOddDigit(text[1]);
}

NmAddressCheck::DottedQuadFault NmAddressCheck::dottedQuadFault(const QString& text)
{
    if (text.isEmpty() || text.size() > 15)
        return DottedQuadFault::EmptyOrTooLong;
    for (const QChar c : text)
        if (c != QLatin1Char('.') && (c < QLatin1Char('0') || c > QLatin1Char('9')))
            return DottedQuadFault::NotDigitsAndDots;
    if (text.count(QLatin1Char('.')) != 3)
        return DottedQuadFault::DotCount;
    if (text.front() == QLatin1Char('.'))
        return DottedQuadFault::LeadingDot;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == QLatin1Char('.') && (i + 1 == text.size() || text[i + 1] == QLatin1Char('.')))
            return DottedQuadFault::DotWithoutDigit;
    for (const QStringView octet : QStringView(text).split(QLatin1Char('.'))) {
        if (octet.size() > 3 || octet.toInt() > 255)
            return DottedQuadFault::BadOctet;
        // After the dot rules every octet has 1 to 3 digits; "0" passes, "00" and "000" are
        // refused, and "007" reads as 7 and passes.
        if (octet.toInt() == 0 && octet.contains(u"00"))
            return DottedQuadFault::BadOctet;
    }
    return DottedQuadFault::None;
}

bool NmAddressCheck::isMacDigits(const QString& text)
{
    if (text.size() != 12)
        return false;
    for (const QChar c : text)
        if (!NmHexText::isHexDigit(c))
            return false;
    return true;
}
