#pragma once
// Protocol version, communities and the SNMPv3 user of a device.
#include <QString>
#include <cstdint>

class NmSNMPSecurity {
public:
    // Version numbers of the protocol engine.
    enum Version : std::uint8_t { V1 = 0, V2c = 1, V3 = 3 };
    // Security levels.
    enum Level : std::int32_t { NoAuthNoPriv = 1, AuthNoPriv = 2, AuthPriv = 3 };
    // Authentication protocols. 1-3 are the long-standing numbers; the SHA-2
    // family follows the numbering of the engine's public documentation.
    enum AuthProtocol : std::int32_t {
        AuthNone = 1, AuthMD5 = 2, AuthSHA = 3,
        AuthSHA224 = 4, AuthSHA256 = 5, AuthSHA384 = 6, AuthSHA512 = 7,
    };
    // Privacy protocols: 1 none, 2 DES, 9 IDEA (not available); AES as in
    // the engine's public documentation (AES-128 is 4, after the last
    // sub-identifier of usmAesCfb128Protocol; 192 and 256 are 20 and 21).
    enum PrivProtocol : std::int32_t {
        PrivNone = 1, PrivDES = 2, PrivAES128 = 4, PrivIDEA = 9,
        PrivAES192 = 20, PrivAES256 = 21,
    };

    std::uint8_t version = V1;
    QString readCommunity = QStringLiteral("tandem");
    QString writeCommunity = QStringLiteral("harbour");
    std::int32_t securityModel = 1;
    std::int32_t securityLevel = NoAuthNoPriv;
    QString securityName;
    QString authPassword;
    QString privPassword;
    std::int32_t authProtocol = AuthNone;
    std::int32_t privProtocol = PrivNone;

    bool operator==(const NmSNMPSecurity&) const = default;
};
