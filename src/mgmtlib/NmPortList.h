#pragma once
// The port-list text of a bit-map octet string: "1-3,5" for the octet E8.
// Port n is bit (0x80 >> ((n - 1) % 8)) of octet (n - 1) / 8.
#include <QString>

class NmPortList {
public:
    // Hexadecimal octets to the ascending port list; "0" when no bit is set.
    // With bracketed on, "[" + the input text + "]" follows ("1-3,5[E8]").
    static QString fromBitMap(const QString& hexOctets, bool bracketed = false);

    // The port list back to hexadecimal octets, as many lower-case digits as
    // currentHex has (it gives only the length: 4 ports per digit). "all"
    // sets every port, an empty list none. False, with out untouched, for a
    // port outside 1 ... 4 x length, a range ending below its start, or an
    // entry that is no number.
    static bool toBitMap(const QString& portList, const QString& currentHex, QString& out);

    // The hexadecimal octets between "[" and "]" of a bracketed text; "" when
    // there are none.
    static QString bracketedBitMap(const QString& text);
};
