#pragma once
// Checks of typed address texts, taken as typed (no trimming). Used by the
// input checks before anything is sent.
#include <QString>

class NmAddressCheck {
public:
    // Why a text is no dotted quad, in the order the rules are tried; some
    // windows word their message after the kind of fault.
    enum class DottedQuadFault {
        None,
        EmptyOrTooLong,   // empty, or longer than 15 characters
        NotDigitsAndDots, // a character other than a decimal digit or "."
        DotCount,         // not exactly three dots
        LeadingDot,       // the text begins with a dot
        DotWithoutDigit,  // a dot followed by another dot or by the end of the text
        BadOctet,         // more than three digits, above 255, or a zero written with "00"
    };
    // At most 16 characters, exactly four "."-separated parts, each a decimal
    // number below 256.
    static bool isIpv4Address(const QString& text);
    // An IPv4 address whose first part is 224 ... 239.
    static bool isMulticastIpv4Address(const QString& text);
    // Exactly 32 hexadecimal digits.
    static bool isIpv6HexAddress(const QString& text);
    // Six "-"-separated (else "."-separated) groups each beginning with two
    // hexadecimal digits, or exactly 12 hexadecimal digits.
    static bool isMacAddress(const QString& text);
    // The two kind checks count characters over the whole text, separators
    // included, and are used after isMacAddress.
    static bool isMulticastMacAddress(const QString& text);
    static bool isUnicastMacAddress(const QString& text);

    // The dotted-quad check of the dedicated windows, stricter than
    // isIpv4Address: digits and dots only, at most 15 characters, three
    // dots each followed by a digit, octets of up to three digits from 0 to
    // 255, and a zero octet not written with "00".
    static DottedQuadFault dottedQuadFault(const QString& text);
    static bool isDottedQuad(const QString& text) { return dottedQuadFault(text) == DottedQuadFault::None; }
    // The MAC check of the dedicated windows: exactly 12 hexadecimal
    // digits of either case and nothing else.
    static bool isMacDigits(const QString& text);
};
