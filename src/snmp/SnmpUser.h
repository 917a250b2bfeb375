#pragma once
// An SNMPv3 USM user as the program registers it: name, protocols and
// passwords. Protocol numbers are the management library's: auth 1 none,
// 2 HMAC-MD5, 3 HMAC-SHA, 4-7 HMAC-SHA-224/256/384/512; priv 1 none,
// 2 DES, 4 AES-128, 9 IDEA (never available), 20 AES-192, 21 AES-256.
#include <QByteArray>
#include <cstdint>

class SnmpUser {
public:
    QByteArray name;
    std::int32_t authProtocol = 1;
    QByteArray authPassword;
    std::int32_t privProtocol = 1;
    QByteArray privPassword;

    bool operator==(const SnmpUser&) const = default;
};
