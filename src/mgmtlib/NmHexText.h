#pragma once
// Octet strings as the value texts carry them: two upper-case hexadecimal
// digits per octet, no separators. Reading is lenient in the protocol
// engine's way so that typed and stored texts load alike.
#include <QByteArray>
#include <QString>
#include <QStringView>

class NmHexText {
public:
    // "0A1B" for the octets 0x0A 0x1B; an empty array gives "".
    static QString fromOctets(const QByteArray& octets);
    // Spaces are ignored, either case is read, an odd leading digit forms one
    // octet on its own, and a character that is no hexadecimal digit counts 0.
    static QByteArray toOctets(QStringView hex);
    // 0-15 for a hexadecimal digit, -1 otherwise.
    static int digitValue(QChar c);
    static bool isHexDigit(QChar c) { return digitValue(c) >= 0; }
    // Every character is a hexadecimal digit of either case (true for "").
    static bool isHexDigits(QStringView text);
};
