#pragma once
// Where the agent is: address (IPv4 or DNS name) and UDP port.
#include <QString>
#include <cstdint>

class NmSNMPDevice {
public:
    QString address = QStringLiteral("127.0.0.1");
    std::uint16_t port = 161;

    bool operator==(const NmSNMPDevice&) const = default;
};
