#pragma once
// Whom a request goes to and how: the agent's UDP address, the protocol
// version, retries and time-out, and either the two communities (SNMPv1,
// SNMPv2c) or the SNMPv3 user name (whose keys come from the user
// registered with SnmpSession::addUser at send time).
#include <QByteArray>
#include <QString>
#include <cstdint>

class SnmpTarget {
public:
    // Version numbers: 0 SNMPv1, 1 SNMPv2c, 3 SNMPv3. Any other number is
    // sent as SNMPv2c (2 included: it is a community version too).
    std::int32_t version = 0;
    std::int32_t retries = 1;
    std::int32_t timeout = 100; // hundredths of a second per try

    // Community targets: gets use the read community, sets the write one.
    QByteArray readCommunity;
    QByteArray writeCommunity;

    // User targets (version 3).
    std::int32_t securityModel = 3; // 3 = USM, the only model supported
    QByteArray securityName;

    // Sets the agent's address from an IPv4 dotted address or a DNS name
    // (resolved now, IPv4 only). A port written in the text (":161" or
    // "/161") is dropped: the port is always the one given here. False,
    // and the target left without an address, when the text is not a
    // valid address or the name does not resolve.
    bool setAddress(const QString& text, std::uint16_t port);
    bool hasAddress() const { return m_hasAddress; }
    // The resolved address, dotted ("127.0.0.1"), and the port.
    QString address() const;
    std::uint16_t port() const { return m_port; }
    // Address in host byte order.
    std::uint32_t ipv4() const { return m_ipv4; }
    // "a.b.c.d/port", the form in which replies name their peer.
    QString peerText() const;

    bool isUserTarget() const { return version == 3; }

private:
    std::uint32_t m_ipv4 = 0;
    std::uint16_t m_port = 161;
    bool m_hasAddress = false;
};
