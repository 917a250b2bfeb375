/*
 * Runs a UDP socket bound to a free loopback port on a worker thread, which polls it in 20 ms
 * waits until the destructor sets the stop flag. A small BER reader parses each datagram into a
 * Request and hands it to the FullScript. The Reply is BER-encoded into a response and sent back
 * to the sender. The constructor blocks until the socket is bound, so port() is valid once the
 * object exists. requests() counts only datagrams that parsed fully.
 */
#pragma once
// An SNMPv2c responder on loopback whose replies a test writes: for each
// request it calls a script with the requested OIDs and sends back whatever
// bindings the script returns (too few, too many, OIDs that do not advance,
// values of any type) - the misbehaviour no real agent shows on demand.
// It runs on its own thread so synchronous requests can be answered too.
#include "snmp/SnmpOid.h"

#include <QByteArray>
#include <QHostAddress>
#include <QUdpSocket>

#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

class ScriptedSnmpAgent {
public:
    struct Binding {
        SnmpOid oid;
        std::uint8_t tag = 0x02; // INTEGER unless told
        QByteArray content;      // encoded value content (see integer())

        // The value is written big-endian into four octets, then redundant leading octets are
        // trimmed. For example, 1 gives 00 00 00 01 and shrinks to 01, and -1 shrinks to FF. 128
        // stops at 00 80, because dropping that zero would set the sign bit.
        static Binding integer(const SnmpOid& oid, std::int32_t v)
        {
            QByteArray c;
            for (int shift = 24; shift >= 0; shift -= 8)
                c.append(static_cast<char>((static_cast<std::uint32_t>(v) >> shift) & 0xFF));
            // Minimal two's complement: drop leading octets that only repeat the sign.
            while (c.size() > 1
                   && ((c[0] == '\0' && !(c[1] & 0x80)) || (c[0] == '\xFF' && (c[1] & 0x80))))
                c.remove(0, 1);
            return Binding {oid, 0x02, c};
        }
        // Tag 0x82 with empty content is the SNMPv2 endOfMibView exception value, which ends a
        // walk.
        static Binding endOfMibView(const SnmpOid& oid) { return Binding {oid, 0x82, {}}; }
    };
    // Gets the PDU type (0xA0 get, 0xA1 get-next, 0xA3 set, 0xA5 get-bulk) and the OIDs.
    using Script = std::function<std::vector<Binding>(std::uint8_t pduType, const std::vector<SnmpOid>& oids)>;

    // The whole request, and a reply that may carry an error status or be
    // left unsent (an agent that ignores the request).
    struct Request {
        std::uint8_t pduType = 0;
        std::vector<SnmpOid> oids;
        int nonRepeaters = 0;   // get-bulk only
        int maxRepetitions = 0; // get-bulk only
    };
    struct Reply {
        std::vector<Binding> bindings;
        int errorStatus = 0;
        int errorIndex = 0;
        bool silent = false;
    };
    using FullScript = std::function<Reply(const Request&)>;

    // The short script sees only the PDU type and the OIDs, and the get-bulk counts are dropped.
    // Its reply carries zero error fields and is always sent.
    explicit ScriptedSnmpAgent(Script script)
        : ScriptedSnmpAgent(FullScript([script = std::move(script)](const Request& request) {
              return Reply {script(request.pduType, request.oids)};
          }))
    {
    }

    // Blocks on the future until the worker has bound its socket. The worker sets the promise
    // before this returns, so the local promise is still alive when it is used.
    explicit ScriptedSnmpAgent(FullScript script) : m_script(std::move(script))
    {
        std::promise<std::uint16_t> bound;
        auto port = bound.get_future();
        m_thread = std::thread([this, &bound] { run(bound); });
        m_port = port.get();
    }
    ~ScriptedSnmpAgent()
    {
        // The worker checks the flag between 20 ms waits, so join returns shortly after any queued
        // datagrams are answered.
        m_stop = true;
        m_thread.join();
    }

    std::uint16_t port() const { return m_port; }
    // The worker thread increments this atomic counter, so a test may read it while requests are
    // in flight.
    int requests() const { return m_requests; }

private:
    // ---- minimal BER ----
    struct Reader {
        const QByteArray& d;
        qsizetype p = 0;
        bool ok = true;
        // At the end of data this returns 0 and clears ok, and every later read fails the same
        // way. Callers therefore check ok once at the end.
        std::uint8_t tag() { return p < d.size() ? static_cast<std::uint8_t>(d[p++]) : (ok = false, 0); }
        // In short form the length is the octet itself. In long form the low bits give the count
        // of following octets, so 81 C8 yields 200 and 82 01 2C yields 300.
        qsizetype length()
        {
            const std::uint8_t first = tag();
            if (first < 0x80)
                return first;
            qsizetype n = 0;
            for (int i = 0; i < (first & 0x7F); ++i)
                n = (n << 8) | tag();
            return n;
        }
        // A take that runs past the buffer clears ok and returns empty.
        QByteArray take(qsizetype n)
        {
            if (p + n > d.size()) {
                ok = false;
                return {};
            }
            const QByteArray r = d.mid(p, n);
            p += n;
            return r;
        }
    };

    // Mirrors Reader::length: contents under 128 get one length octet, up to 255 get 81 plus one
    // octet, and larger ones get 82 plus two.
    static QByteArray tlv(std::uint8_t tag, const QByteArray& content)
    {
        QByteArray out;
        out.append(static_cast<char>(tag));
        const qsizetype n = content.size();
        if (n < 0x80) {
            out.append(static_cast<char>(n));
        } else if (n < 0x100) {
            out.append('\x81').append(static_cast<char>(n));
        } else {
            out.append('\x82').append(static_cast<char>(n >> 8)).append(static_cast<char>(n & 0xFF));
        }
        return out + content;
    }

    // The first two arcs share one octet as first*40+second, so 1.3.6 starts with 43. Later arcs
    // are base-128, with the high bit set on every octet but the last, so 300 becomes 82 2C. An
    // OID with fewer than two arcs encodes as empty content.
    static QByteArray encodeOid(const SnmpOid& oid)
    {
        QByteArray c;
        if (oid.size() < 2)
            return c;
        c.append(static_cast<char>(oid[0] * 40 + oid[1]));
        for (std::size_t i = 2; i < oid.size(); ++i) {
            std::uint32_t v = oid[i];
            QByteArray part;
            part.prepend(static_cast<char>(v & 0x7F));
            while (v >>= 7)
                part.prepend(static_cast<char>(0x80 | (v & 0x7F)));
            c += part;
        }
        return c;
    }

    // The inverse of encodeOid: octet 43 splits back into 1 and 3. Base-128 groups accumulate
    // until an octet with the high bit clear ends the arc.
    static SnmpOid decodeOid(const QByteArray& c)
    {
        std::vector<std::uint32_t> ids;
        if (c.isEmpty())
            return SnmpOid();
        ids.push_back(static_cast<std::uint8_t>(c[0]) / 40);
        ids.push_back(static_cast<std::uint8_t>(c[0]) % 40);
        std::uint32_t v = 0;
        for (qsizetype i = 1; i < c.size(); ++i) {
            const auto b = static_cast<std::uint8_t>(c[i]);
            v = (v << 7) | (b & 0x7F);
            if (!(b & 0x80)) {
                ids.push_back(v);
                v = 0;
            }
        }
        return SnmpOid(ids);
    }

    // Reads the content as a big-endian number, used for the get-bulk counts; for example, 01 00
    // gives 256.
    static int unsignedOf(const QByteArray& content)
    {
        int v = 0;
        for (char c : content)
            v = (v << 8) | static_cast<std::uint8_t>(c);
        return v;
    }

    // Parses a v2c message in fixed field order. Only the outer tag and the varbind tags are
    // checked; the other tag octets are read and skipped.
    QByteArray answer(const QByteArray& request)
    {
        Reader r {request};
        if (r.tag() != 0x30)
            return {};
        r.length();
        r.tag();
        const QByteArray version = r.take(r.length());
        r.tag();
        const QByteArray community = r.take(r.length());
        // For get-bulk, the next two fields carry non-repeaters and max-repetitions instead of
        // error status and index. Both are kept raw and converted when the Request is built.
        const std::uint8_t pduType = r.tag();
        r.length();
        r.tag();
        const QByteArray requestId = r.take(r.length());
        r.tag();
        const QByteArray status = r.take(r.length()); // non-repeaters for get-bulk
        r.tag();
        const QByteArray index = r.take(r.length()); // max-repetitions for get-bulk
        r.tag();
        r.length();
        std::vector<SnmpOid> oids;
        // Reads varbinds until the data ends or a tag other than a sequence appears. It keeps each
        // OID and discards the request's value.
        while (r.ok && r.p < request.size()) {
            if (r.tag() != 0x30)
                break;
            r.length();
            r.tag();
            oids.push_back(decodeOid(r.take(r.length())));
            r.tag();
            r.take(r.length()); // value
        }
        // A truncated request gets no reply and is not counted in requests().
        if (!r.ok)
            return {};
        ++m_requests;
        const Reply reply = m_script(Request {pduType, oids, unsignedOf(status), unsignedOf(index)});
        if (reply.silent)
            return {};
        QByteArray bindings;
        for (const Binding& b : reply.bindings)
            bindings += tlv(0x30, tlv(0x06, encodeOid(b.oid)) + tlv(b.tag, b.content));
        // The request-id is echoed byte for byte so the client can match the reply. Each error
        // field is sent as a single content octet.
        const QByteArray pdu = tlv(0x02, requestId) + tlv(0x02, QByteArray(1, static_cast<char>(reply.errorStatus)))
                               + tlv(0x02, QByteArray(1, static_cast<char>(reply.errorIndex))) + tlv(0x30, bindings);
        // Version and community are echoed from the request, and 0xA2 marks the PDU as a response.
        return tlv(0x30, tlv(0x02, version) + tlv(0x04, community) + tlv(0xA2, pdu));
    }

    void run(std::promise<std::uint16_t>& bound)
    {
        QUdpSocket socket;
        // Port 0 lets the system pick a free port, which the promise passes to the constructor.
        socket.bind(QHostAddress::LocalHost, 0);
        bound.set_value(socket.localPort());
        while (!m_stop) {
            if (!socket.waitForReadyRead(20))
                continue;
            while (socket.hasPendingDatagrams()) {
                QByteArray datagram(socket.pendingDatagramSize(), '\0');
                QHostAddress from;
                quint16 fromPort = 0;
                socket.readDatagram(datagram.data(), datagram.size(), &from, &fromPort);
                const QByteArray reply = answer(datagram);
                // An empty result means the request was malformed or the reply is silent, so
                // nothing is sent.
                if (!reply.isEmpty())
                    socket.writeDatagram(reply, from, fromPort);
            }
        }
    }

    FullScript m_script;
    std::thread m_thread;
    std::uint16_t m_port = 0;
    std::atomic<bool> m_stop {false};
    std::atomic<int> m_requests {0};
};
