// The engine layer against the protocol library it wraps, on one snmpd:
//  1. the same 1000 instances read one get at a time, through the layer and
//     through Net-SNMP's synchronous API directly: times and their ratio;
//  2. an asynchronous get-next walk of 1000 steps driven by the application's
//     event loop (event processor: socket notifier + 20 ms timer): steps/s,
//     and the same walk with the 20 ms timer alone for comparison.
#include "mgmtlib/SnmpEventProcessor.h"
#include "snmp/SnmpSession.h"
#include "support/SnmpdFixture.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

// The size of the read in part 1, and the count collectInstances fills up to; every non-empty list
// it returns has exactly this many entries.
constexpr int Instances = 1000;
constexpr int WalkSteps = 1000;

SnmpTarget target(std::uint16_t port)
{
    // One retry on each request, as the direct Net-SNMP session below also uses.
    SnmpTarget t;
    t.setAddress(QStringLiteral("127.0.0.1"), port);
    t.version = 1;
    t.retries = 1;
    t.timeout = 200;
    t.readCommunity = SnmpdFixture::ReadCommunity;
    return t;
}

// The first Instances instances of the agent's MIB (repeated when it has fewer).
std::vector<SnmpOid> collectInstances(const SnmpTarget& t)
{
    std::vector<SnmpOid> oids;
    SnmpOid cursor {1, 3, 6, 1, 2, 1};
    // A get-next walk from the mib-2 subtree: each reply's OID becomes the next cursor and is kept
    // as one instance.
    while (static_cast<int>(oids.size()) < Instances) {
        SnmpPdu pdu;
        pdu.add(cursor);
        // A failed request, an empty reply or an exception binding (such as the end of the MIB
        // view) ends the walk.
        if (SnmpSession::instance().getNext(t, pdu) != 0 || pdu.bindings.empty()
            || pdu.bindings[0].isException()) {
            // An empty list tells main that the agent answered nothing; main then exits with 1.
            if (oids.empty())
                return oids;
            const std::size_t have = oids.size();
            // Cycles through what was found: with 300 instances, entries 301 to 1000 repeat
            // instances 1 to 300 in order (i % 300), so the list always reaches Instances.
            for (std::size_t i = 0; static_cast<int>(oids.size()) < Instances; ++i)
                oids.push_back(oids[i % have]);
            break;
        }
        cursor = pdu.bindings[0].oid;
        oids.push_back(cursor);
    }
    return oids;
}

// Adds to failures without resetting it, so the caller starts the counter at zero; returns
// milliseconds from the nanosecond clock.
double readThroughLayer(const SnmpTarget& t, const std::vector<SnmpOid>& oids, int& failures)
{
    QElapsedTimer clock;
    clock.start();
    for (const SnmpOid& oid : oids) {
        SnmpPdu pdu;
        pdu.add(oid);
        const int status = SnmpSession::instance().get(t, pdu);
        if (status != 0) {
            ++failures;
            std::fprintf(stderr, "get %s: status %d\n", qPrintable(oid.toString()), status);
        }
    }
    return clock.nsecsElapsed() / 1e6;
}

double readThroughNetSnmp(std::uint16_t port, const std::vector<SnmpOid>& oids, int& failures)
{
    // The same gets through Net-SNMP's single-session API, with the session opened before the
    // clock starts so only the requests are timed.
    netsnmp_session settings;
    // Fills the defaults first; the fields set below override them.
    snmp_sess_init(&settings);
    const QByteArray peer = "udp:127.0.0.1:" + QByteArray::number(port);
    settings.peername = const_cast<char*>(peer.constData());
    settings.version = SNMP_VERSION_2c;
    settings.community = reinterpret_cast<u_char*>(const_cast<char*>(SnmpdFixture::ReadCommunity));
    settings.community_len = std::strlen(SnmpdFixture::ReadCommunity);
    settings.retries = 1;
    // Net-SNMP counts this time-out in microseconds: 2,000,000 is 2 s.
    settings.timeout = 2000000;
    void* session = snmp_sess_open(&settings);
    if (!session) {
        // If the session cannot open, every instance counts as failed and the time is 0, which
        // makes main print a ratio of 0.
        failures = static_cast<int>(oids.size());
        return 0;
    }
    QElapsedTimer clock;
    clock.start();
    for (const SnmpOid& instance : oids) {
        netsnmp_pdu* pdu = snmp_pdu_create(SNMP_MSG_GET);
        oid name[MAX_OID_LEN];
        // Copies the layer's OID components into Net-SNMP's own oid array.
        for (std::size_t i = 0; i < instance.size(); ++i)
            name[i] = instance[i];
        snmp_add_null_var(pdu, name, instance.size());
        netsnmp_pdu* response = nullptr;
        // A failure is a send error or time-out, no response, or an agent error status.
        if (snmp_sess_synch_response(session, pdu, &response) != STAT_SUCCESS || !response
            || response->errstat != SNMP_ERR_NOERROR)
            ++failures;
        if (response)
            snmp_free_pdu(response);
    }
    // The time is taken before the close, so the teardown is not counted.
    const double ms = clock.nsecsElapsed() / 1e6;
    snmp_sess_close(session);
    return ms;
}

// An asynchronous walk: each reply's callback sends the next step, replies
// arrive through the event processor on the application's event loop.
double asyncWalk(const SnmpTarget& t, int& steps, int& failures)
{
    steps = 0;
    QEventLoop loop;
    SnmpOid cursor {1, 3, 6, 1};
    // Declared before it is assigned, so the lambda can pass itself as the callback for the next
    // step.
    std::function<void(int, int, const SnmpPdu&, const QString&)> onReply;
    onReply = [&](int, int status, const SnmpPdu& reply, const QString&) {
        if (status != 0 || reply.bindings.empty() || reply.bindings[0].isException()) {
            ++failures;
            // A failed step is still counted, and the walk restarts at the top instead of
            // stopping.
            cursor = SnmpOid {1, 3, 6, 1}; // start over
        } else {
            cursor = reply.bindings[0].oid;
        }
        // Every reply counts, failed or not, so the loop ends after WalkSteps replies unless a
        // send fails first.
        if (++steps >= WalkSteps) {
            loop.quit();
            return;
        }
        SnmpPdu next;
        next.add(cursor);
        // If the next request cannot be sent, the loop quits early and steps stays below
        // WalkSteps.
        if (SnmpSession::instance().getNextAsync(t, next, onReply) != 0) {
            ++failures;
            loop.quit();
        }
    };
    QElapsedTimer clock;
    clock.start();
    SnmpPdu first;
    first.add(cursor);
    SnmpSession::instance().getNextAsync(t, first, onReply);
    // An upper bound of 2 minutes in case replies stop arriving; the steps reached by then are
    // reported.
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    loop.exec();
    return clock.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Net-SNMP's state folder: a temporary one, not the current directory.
    QTemporaryDir stateFolder;
    // The session is opened with its state folder before any request is made.
    SnmpSession::instance().open(stateFolder.path());
    SnmpdFixture agent;
    if (!agent.start()) {
        std::fprintf(stderr, "snmpd did not start: %s\n", qPrintable(agent.output()));
        return 1;
    }
    const SnmpTarget t = target(agent.port());
    const std::vector<SnmpOid> oids = collectInstances(t);
    if (oids.empty()) {
        std::fprintf(stderr, "the agent answered no get-next\n");
        return 1;
    }

    // Warm both paths once, then measure.
    int failures = 0;
    // Warm-up on the first 50 instances, which exist because a non-empty list holds Instances
    // entries; these failures go to a counter that is never printed.
    readThroughLayer(t, std::vector<SnmpOid>(oids.begin(), oids.begin() + 50), failures);
    readThroughNetSnmp(agent.port(), std::vector<SnmpOid>(oids.begin(), oids.begin() + 50), failures);
    int layerFailures = 0;
    int directFailures = 0;
    const double layerMs = readThroughLayer(t, oids, layerFailures);
    const double directMs = readThroughNetSnmp(agent.port(), oids, directFailures);
    std::printf("synchronous get, %d instances one at a time (SNMPv2c, snmpd on loopback)\n", Instances);
    // Microseconds per get is ms × 1000 / 1000 instances; for example, 250 ms gives 250 µs per
    // get.
    std::printf("  engine layer        %8.1f ms  %6.1f us/get  (%d failed)\n", layerMs, layerMs * 1000 / Instances,
                layerFailures);
    std::printf("  Net-SNMP directly   %8.1f ms  %6.1f us/get  (%d failed)\n", directMs,
                directMs * 1000 / Instances, directFailures);
    // Guarded so that a failed direct run (0 ms) prints 0 instead of dividing by zero.
    std::printf("  ratio layer/direct  %8.2f\n", directMs > 0 ? layerMs / directMs : 0.0);

    SnmpEventProcessor::instance().start();
    int steps = 0;
    int walkFailures = 0;
    const double walkMs = asyncWalk(t, steps, walkFailures);
    std::printf("asynchronous get-next walk through the event processor (notifier + 20 ms timer)\n");
    // Steps per second is steps × 1000 / ms; for example, 1000 steps in 2500 ms gives 400.
    std::printf("  %d steps in %.1f ms: %.0f steps/s  (%d failed)\n", steps, walkMs, steps * 1000.0 / walkMs,
                walkFailures);

    // The same walk with the timer alone: what the notifier saves.
    SnmpEventProcessor::instance().stop();
    QTimer timerOnly;
    // Uses the processor's own interval, so the only difference from the first walk is that no
    // socket notifier runs; each reply waits for the next tick.
    timerOnly.setInterval(SnmpEventProcessor::IntervalMs);
    QObject::connect(&timerOnly, &QTimer::timeout, [] { SnmpSession::instance().processPendingEvents(); });
    timerOnly.start();
    int timerSteps = 0;
    int timerFailures = 0;
    const double timerMs = asyncWalk(t, timerSteps, timerFailures);
    std::printf("the same walk with the 20 ms timer alone\n");
    std::printf("  %d steps in %.1f ms: %.0f steps/s  (%d failed)\n", timerSteps, timerMs,
                timerSteps * 1000.0 / timerMs, timerFailures);
    agent.stop();
    return 0;
}
