#pragma once
// Checks of typed address texts, taken as typed (no trimming). Used by the
// input checks before anything is sent.
#include <QString>

class NmAddressCheck {
public:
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
};
