// Replies no well-behaved agent sends: a scripted UDP peer answers each
// SNMPv2c request with hand-made bytes. Whatever arrives comes back as data
// or as a clear status, never as a crash or a hang.
#include "snmp/SnmpSession.h"
#include "snmp/SnmpStatus.h"

#include <QByteArray>
#include <QThread>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <thread>

namespace {

// Builds one BER element: tag, length, value. Lengths under 128 take one octet; longer ones use
// the long form 0x82 with two length octets, so 300 bytes gives 0x82 0x01 0x2C.
QByteArray tlv(unsigned char tag, const QByteArray& value)
{
    QByteArray out(1, static_cast<char>(tag));
    if (value.size() < 128) {
        out += static_cast<char>(value.size());
    } else {
        out += static_cast<char>(0x82);
        out += static_cast<char>((value.size() >> 8) & 0xFF);
        out += static_cast<char>(value.size() & 0xFF);
    }
    return out + value;
}

// Encodes a one-octet INTEGER, so only values from -128 to 127 come out as themselves; that is
// enough for the error status 99 and index 7 used below.
QByteArray integer(int value)
{
    return tlv(0x02, QByteArray(1, static_cast<char>(value)));
}

QByteArray oidBytes(const QByteArray& encodedSubIds)
{
    return tlv(0x06, encodedSubIds);
}

// 1.3.6.1.2.1.1.N.0
QByteArray sysOid(int n)
{
    return oidBytes(QByteArray("\x2b\x06\x01\x02\x01\x01", 6) + char(n) + char(0));
}

// One variable binding: a SEQUENCE of the encoded name followed by the encoded value.
QByteArray binding(const QByteArray& name, const QByteArray& value)
{
    return tlv(0x30, name + value);
}

// The request ID as the request encoded it (tag, length and value), found
// after version and community in a message of short-form lengths.
QByteArray requestIdOf(const QByteArray& request)
{
    // Trace for the requests sent here: the SEQUENCE header takes 2 bytes; version, length 1,
    // moves at to 5; community "fake", length 4, moves it to 11; the PDU header brings it to 13,
    // where the request ID's own TLV starts. Every length before it must be in short form for
    // these offsets to hold.
    int at = 2;                               // SEQUENCE header
    at += 2 + static_cast<unsigned char>(request[at + 1]); // version
    at += 2 + static_cast<unsigned char>(request[at + 1]); // community
    at += 2;                                  // PDU header
    return request.mid(at, 2 + static_cast<unsigned char>(request[at + 1]));
}

QByteArray responseWithId(const QByteArray& requestId, int errorStatus, int errorIndex, const QByteArray& bindings)
{
    // The reply repeats the request ID bytes unchanged so the session can match it to its
    // outstanding request; 0xA2 is the response PDU tag, and version 1 is SNMPv2c.
    const QByteArray pdu = requestId + integer(errorStatus) + integer(errorIndex) + tlv(0x30, bindings);
    return tlv(0x30, integer(1) + tlv(0x04, "fake") + tlv(0xA2, pdu));
}

QByteArray response(const QByteArray& request, int errorStatus, int errorIndex, const QByteArray& bindings)
{
    return responseWithId(requestIdOf(request), errorStatus, errorIndex, bindings);
}

// A UDP peer on loopback that answers each datagram with what the script
// returns for it (several datagrams, or none).
class ScriptedPeer {
public:
    using Script = std::function<QList<QByteArray>(const QByteArray& request)>;

    // Binds to port 0 on loopback so the system picks a free port, which getsockname then reads
    // back for targets to use.
    explicit ScriptedPeer(Script script) : m_script(std::move(script))
    {
        m_socket = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        socklen_t length = sizeof(address);
        ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        // The thread starts only after socket and port are set, since run reads the socket at
        // once.
        m_thread = std::thread([this] { run(); });
    }

    // Setting the flag ends run within one 20 ms poll period; the join comes before close so the
    // thread never uses a closed descriptor.
    ~ScriptedPeer()
    {
        m_stop = true;
        m_thread.join();
        ::close(m_socket);
    }

    std::uint16_t port() const { return m_port; }

private:
    void run()
    {
        while (!m_stop) {
            // Waits at most 20 ms instead of blocking in recvfrom, so the stop flag is checked
            // regularly.
            pollfd ready {m_socket, POLLIN, 0};
            if (::poll(&ready, 1, 20) <= 0)
                continue;
            char buffer[4096];
            sockaddr_in from {};
            socklen_t length = sizeof(from);
            const ssize_t got = ::recvfrom(m_socket, buffer, sizeof(buffer), 0, reinterpret_cast<sockaddr*>(&from), &length);
            if (got <= 0)
                continue;
            // Every reply the script returns is sent back, in order, to the sender's address; an
            // empty list sends nothing, and an empty QByteArray sends an empty datagram.
            for (const QByteArray& reply : m_script(QByteArray(buffer, static_cast<int>(got))))
                ::sendto(m_socket, reply.constData(), static_cast<std::size_t>(reply.size()), 0,
                         reinterpret_cast<sockaddr*>(&from), length);
        }
    }

    Script m_script;
    int m_socket = -1;
    std::uint16_t m_port = 0;
    std::atomic<bool> m_stop {false};
    std::thread m_thread;
};

// SNMPv2c (version 1) with no retries and a short timeout keeps the time-out cases quick; the
// community is the same "fake" that the peer's replies carry.
SnmpTarget targetAt(std::uint16_t port)
{
    SnmpTarget target;
    target.setAddress(QStringLiteral("127.0.0.1"), port);
    target.version = 1;
    target.retries = 0;
    target.timeout = 50;
    target.readCommunity = "fake";
    target.writeCommunity = "fake";
    return target;
}

// Asks for 1.3.6.1.2.1.1.n.0 for each n given, in that order.
SnmpPdu askFor(std::initializer_list<int> members)
{
    SnmpPdu pdu;
    for (const int n : members)
        pdu.add(SnmpOid {1, 3, 6, 1, 2, 1, 1, static_cast<std::uint32_t>(n), 0});
    return pdu;
}

} // namespace

TEST(SnmpBadReplies, MissingAndExtraBindingsArriveAsSent)
{
    // An empty binding list answers two requested names; get still reports success and leaves the
    // PDU with no bindings instead of the requested ones.
    ScriptedPeer none([](const QByteArray& request) { return QList<QByteArray> {response(request, 0, 0, {})}; });
    SnmpPdu pdu = askFor({5, 6});
    EXPECT_EQ(SnmpSession::instance().get(targetAt(none.port()), pdu), SnmpStatus::Success);
    EXPECT_TRUE(pdu.bindings.empty());

    // Three bindings answer a request for one; all three arrive, the unrequested integer included.
    ScriptedPeer extra([](const QByteArray& request) {
        const QByteArray three = binding(sysOid(5), tlv(0x04, "a")) + binding(sysOid(6), tlv(0x04, "b"))
            + binding(sysOid(7), integer(72));
        return QList<QByteArray> {response(request, 0, 0, three)};
    });
    SnmpPdu one = askFor({5});
    EXPECT_EQ(SnmpSession::instance().get(targetAt(extra.port()), one), SnmpStatus::Success);
    ASSERT_EQ(one.bindings.size(), 3u);
    EXPECT_EQ(one.bindings[2].integer(), 72);
}

TEST(SnmpBadReplies, UnexpectedTypesAndExceptionsAreData)
{
    ScriptedPeer peer([](const QByteArray& request) {
        // Tag 0x46 with this five-octet value is expected to arrive as Counter64 0x100000000.
        const QByteArray bindings = binding(sysOid(5), tlv(0x46, QByteArray("\x01\x00\x00\x00\x00", 5)))
            + binding(sysOid(6), tlv(0x06, QByteArray("\x2b\x06", 2))) // an OID where text was asked
            + binding(sysOid(4), tlv(0x81, {}))                          // noSuchInstance
            + binding(sysOid(3), tlv(0x05, {}));                         // NULL in a reply
        return QList<QByteArray> {response(request, 0, 0, bindings)};
    });
    SnmpPdu pdu = askFor({5, 6, 4, 3});
    ASSERT_EQ(SnmpSession::instance().get(targetAt(peer.port()), pdu), SnmpStatus::Success);
    ASSERT_EQ(pdu.bindings.size(), 4u);
    EXPECT_EQ(pdu.bindings[0].syntax(), SnmpSyntax::Counter64);
    EXPECT_EQ(pdu.bindings[0].unsigned64(), 0x100000000ull);
    EXPECT_EQ(pdu.bindings[1].syntax(), SnmpSyntax::ObjectId);
    EXPECT_EQ(pdu.bindings[1].objectId().toString(), QStringLiteral("1.3.6"));
    EXPECT_EQ(pdu.bindings[2].syntax(), SnmpSyntax::NoSuchInstance);
    EXPECT_EQ(pdu.bindings[3].syntax(), SnmpSyntax::Null);
}

TEST(SnmpBadReplies, MalformedValueIsDroppedAndTheRequestTimesOut)
{
    // An IpAddress of two octets does not decode: Net-SNMP drops the whole
    // message, so the caller sees the time-out.
    ScriptedPeer peer([](const QByteArray& request) {
        return QList<QByteArray> {response(request, 0, 0, binding(sysOid(5), tlv(0x40, QByteArray("\x0a\x00", 2))))};
    });
    SnmpPdu pdu = askFor({5});
    // With retries 0, the one dropped reply is enough for the time-out.
    EXPECT_EQ(SnmpSession::instance().get(targetAt(peer.port()), pdu), SnmpStatus::Timeout);
}

TEST(SnmpBadReplies, ErrorStatusOutsideTheProtocolIsTheAgentsError)
{
    ScriptedPeer peer([](const QByteArray& request) {
        return QList<QByteArray> {response(request, 99, 7, binding(sysOid(5), tlv(0x05, {})))};
    });
    SnmpPdu pdu = askFor({5});
    // Status 99 is not returned as is: get reports -19, while the PDU keeps the peer's raw status
    // 99 and index 7.
    EXPECT_EQ(SnmpSession::instance().get(targetAt(peer.port()), pdu), -19);
    EXPECT_EQ(pdu.errorStatus, 99);
    EXPECT_EQ(pdu.errorIndex, 7);
}

TEST(SnmpBadReplies, GarbageAndForeignAnswersAreIgnored)
{
    // Garbage first, then an answer to another request, then the real one.
    ScriptedPeer peer([](const QByteArray& request) {
        // XOR with 0x55 changes the last request-ID octet, so this reply matches no outstanding
        // request and must be skipped.
        QByteArray foreignId = requestIdOf(request);
        foreignId[foreignId.size() - 1] = static_cast<char>(foreignId[foreignId.size() - 1] ^ 0x55);
        // The session must discard the garbage, the empty datagram and the foreign answer, keep
        // waiting, and take the fourth reply.
        return QList<QByteArray> {QByteArray("\x30\x82\xff\xff garbage", 12), QByteArray(),
                                  responseWithId(foreignId, 0, 0, binding(sysOid(5), tlv(0x04, "no"))),
                                  response(request, 0, 0, binding(sysOid(5), tlv(0x04, "ok")))};
    });
    SnmpPdu pdu = askFor({5});
    ASSERT_EQ(SnmpSession::instance().get(targetAt(peer.port()), pdu), SnmpStatus::Success);
    EXPECT_EQ(pdu.bindings.at(0).octets(), QByteArray("ok"));

    // Only garbage: the request times out.
    ScriptedPeer junk([](const QByteArray&) { return QList<QByteArray> {QByteArray(300, '\xff')}; });
    SnmpPdu lost = askFor({5});
    EXPECT_EQ(SnmpSession::instance().get(targetAt(junk.port()), lost), SnmpStatus::Timeout);

    bool called = false;
    int status = 0;
    ASSERT_EQ(SnmpSession::instance().getAsync(targetAt(junk.port()), askFor({5}),
                                               [&](int, int s, const SnmpPdu&, const QString&) {
                                                   called = true;
                                                   status = s;
                                               }),
              0);
    // Pumps for at most about 500 × 2 ms = 1 s, so a missing callback fails the test instead of
    // hanging it.
    for (int i = 0; i < 500 && !called; ++i) {
        SnmpSession::instance().processPendingEvents();
        QThread::msleep(2);
    }
    EXPECT_TRUE(called);
    EXPECT_EQ(status, SnmpStatus::Timeout);
}
