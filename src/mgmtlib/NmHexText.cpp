/*
 * Converts between byte arrays and hexadecimal text. fromOctets writes two upper-case digits per
 * byte, e.g. {0x0A, 0xFF} gives "0AFF"; toOctets reads digits back through digitValue.
 */
#include "mgmtlib/NmHexText.h"

QString NmHexText::fromOctets(const QByteArray& octets)
{
    static constexpr char16_t digits[] = u"0123456789ABCDEF";
    // The size is fixed up front, and the loop writes every character of it.
    QString text(octets.size() * 2, Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : octets) {
        const auto b = static_cast<unsigned char>(byte);
        *out++ = QChar(digits[b >> 4]);
        *out++ = QChar(digits[b & 0x0F]);
    }
    return text;
}

int NmHexText::digitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    // -1 for any character that is no hex digit.
    return -1;
}

QByteArray NmHexText::toOctets(QStringView hex)
{
    QByteArray digits;
    digits.reserve(hex.size());
    for (const QChar c : hex) {
        if (c == QLatin1Char(' '))
            continue;
        const int v = digitValue(c);
        // A character that is no hex digit counts as digit 0 rather than being refused; only
        // spaces are skipped.
        digits.append(static_cast<char>(v < 0 ? 0 : v));
    }
    QByteArray octets;
    octets.reserve((digits.size() + 1) / 2);
    qsizetype p = 0;
    // With an odd count the first digit forms the first octet alone: "ABC" gives 0x0A, 0xBC.
    if (digits.size() % 2) {
        octets.append(digits[0]);
        p = 1;
    }
    for (; p < digits.size(); p += 2)
        octets.append(static_cast<char>(digits[p] * 16 + digits[p + 1]));
    return octets;
}

bool NmHexText::isHexDigits(QStringView text)
{
    for (const QChar c : text)
        if (!isHexDigit(c))
            return false;
    return true;
}
