/*
 * Turns typed agent text into a stored IPv4 address and prints it back. setAddress strips a port,
 * parses dotted digits directly with inet_pton, or checks the text as a host name and resolves it
 * through getaddrinfo for IPv4 only. The host-order address it stores then feeds address() and
 * peerText().
 */
#include "snmp/SnmpTarget.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace {

// Drops a port written after the host ("host:161", "a.b.c.d/161").
QString withoutPort(QString text)
{
    const qsizetype slash = text.indexOf(u'/');
    if (slash >= 0)
        return text.left(slash);
    const qsizetype colon = text.indexOf(u':');
    // Only a single colon followed by at least one digit counts as a port. "host:" and text with
    // several colons come back whole.
    if (colon >= 0 && colon == text.lastIndexOf(u':')) {
        bool digits = colon + 1 < text.size();
        for (qsizetype i = colon + 1; i < text.size(); ++i)
            digits = digits && text[i].isDigit();
        if (digits)
            return text.left(colon);
    }
    return text;
}

bool looksNumeric(const QString& host)
{
    for (const QChar c : host)
        if (!c.isDigit() && c != u'.')
            return false;
    return true;
}

// RFC 1123 host name: labels of letters, digits and hyphens (underscores are
// tolerated, some local names use them), each 1-63 long, 253 in all.
bool isHostName(const QString& host)
{
    if (host.isEmpty() || host.size() > 253)
        return false;
    qsizetype label = 0;
    for (const QChar c : host) {
        if (c == u'.') {
            if (label == 0)
                return false;
            label = 0;
            continue;
        }
        if (c.unicode() > 127 || !(c.isLetterOrNumber() || c == u'-' || c == u'_'))
            return false;
        if (++label > 63)
            return false;
    }
    return true;
}

} // namespace

bool SnmpTarget::setAddress(const QString& text, std::uint16_t port)
{
    // Cleared first, so every failing return leaves the target without an address. The given port
    // is kept either way.
    m_hasAddress = false;
    m_ipv4 = 0;
    m_port = port;
    const QString host = withoutPort(text.trimmed());
    if (host.isEmpty())
        return false;
    const QByteArray hostBytes = host.toLatin1();
    in_addr numeric {};
    // Text of only digits and dots never goes to DNS. inet_pton then accepts only four dotted
    // parts, so "1.2.3" fails.
    if (looksNumeric(host)) {
        if (inet_pton(AF_INET, hostBytes.constData(), &numeric) != 1)
            return false;
        m_ipv4 = ntohl(numeric.s_addr);
        m_hasAddress = true;
        return true;
    }
    if (!isHostName(host))
        return false;
    addrinfo hints {};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(hostBytes.constData(), nullptr, &hints, &found) != 0 || !found)
        return false;
    m_ipv4 = ntohl(reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr);
    freeaddrinfo(found);
    m_hasAddress = true;
    return true;
}

QString SnmpTarget::address() const
{
    if (!m_hasAddress)
        return QString();
    return QStringLiteral("%1.%2.%3.%4")
        .arg((m_ipv4 >> 24) & 0xFF)
        .arg((m_ipv4 >> 16) & 0xFF)
        .arg((m_ipv4 >> 8) & 0xFF)
        .arg(m_ipv4 & 0xFF);
}

QString SnmpTarget::peerText() const
{
    // Without an address this yields only the slash and port, e.g. "/161".
    return address() + u'/' + QString::number(m_port);
}
