// A table walk of at least 5,000 rows against vrx-sim (its forwarding
// table, dot1qTpFdbTable, filled by --fdb-entries), done in one run by
//   - NmSNMPRequest, synchronous (one get-next per row, both columns),
//   - NmSNMPRequest, asynchronous (the same steps through the event pump),
//   - Net-SNMP's snmptable -CB (get-next, no bulk), the tool a user would
//     reach for, given a small MIB module that names the table's columns.
// Each walk is timed three times; the best counts. Printed: rows, seconds,
// rows per second, and the two ratios of our time to snmptable's.
//
//   bench_data_walk [ROWS]     (default 5000)
#include "mgmtlib/NmDefaultDevice.h"
#include "mgmtlib/NmOptionList.h"
#include "mgmtlib/NmSNMPRequest.h"
#include "mgmtlib/NmSNMPSession.h"
#include "mgmtlib/NmSNMPVarDescriptor.h"
#include "support/VrxSimFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace NmSyntax;
using namespace NmVarFlag;

// Each of the three walks runs this many times, interleaved, and only the fastest run counts.
constexpr int Rounds = 3;

// The learned-entry status names; they match the dot1qTpFdbStatus values.
const NmOptionPair fdbStatusPairs[] = {{1, "other"}, {2, "invalid"}, {3, "learned"}, {4, "self"}, {5, "mgmt"},
                                       {0, nullptr}};
const NmOptionList fdbStatusOptions(fdbStatusPairs);

// dot1qTpFdbTable: INDEX { dot1qFdbId, dot1qTpFdbAddress }.
const NmSNMPVarDescriptor fdbTable[] = {
    {" ", "FDB", Gauge32, Index},
    {"1.3.6.1.2.1.17.7.1.2.2.1.1", "MAC", MacAddress, Index},
    {"1.3.6.1.2.1.17.7.1.2.2.1.2", "Port", Integer, Readable},
    {"1.3.6.1.2.1.17.7.1.2.2.1.3", "Status", Integer, Readable, &fdbStatusOptions},
    {}};

// Only what snmptable needs: the table, its entry with the INDEX, and the
// two readable columns under their real OIDs.
const char* const benchMib = R"(BENCH-FDB-MIB DEFINITIONS ::= BEGIN
benchFdbParent OBJECT IDENTIFIER ::= { iso 3 6 1 2 1 17 7 1 2 }
benchFdbTable OBJECT-TYPE
    SYNTAX SEQUENCE OF BenchFdbEntry
    MAX-ACCESS not-accessible
    STATUS current
    DESCRIPTION "Forwarding entries."
    ::= { benchFdbParent 2 }
benchFdbEntry OBJECT-TYPE
    SYNTAX BenchFdbEntry
    MAX-ACCESS not-accessible
    STATUS current
    DESCRIPTION "One entry."
    INDEX { benchFdbId, benchFdbAddress }
    ::= { benchFdbTable 1 }
BenchFdbEntry ::= SEQUENCE { benchFdbAddress OCTET STRING, benchFdbPort INTEGER, benchFdbStatus INTEGER }
benchFdbId OBJECT-TYPE
    SYNTAX INTEGER
    MAX-ACCESS not-accessible
    STATUS current
    DESCRIPTION "Filtering database."
    ::= { benchFdbEntry 99 }
benchFdbAddress OBJECT-TYPE
    SYNTAX OCTET STRING (SIZE (6))
    MAX-ACCESS not-accessible
    STATUS current
    DESCRIPTION "Address."
    ::= { benchFdbEntry 1 }
benchFdbPort OBJECT-TYPE
    SYNTAX INTEGER
    MAX-ACCESS read-only
    STATUS current
    DESCRIPTION "Port."
    ::= { benchFdbEntry 2 }
benchFdbStatus OBJECT-TYPE
    SYNTAX INTEGER
    MAX-ACCESS read-only
    STATUS current
    DESCRIPTION "Status."
    ::= { benchFdbEntry 3 }
END
)";

// A start of 1e30 seconds means the first round always replaces it. The row count is taken from
// the fastest round, while ok becomes false for good once any round fails.
struct Result {
    int rows = 0;
    double seconds = 1e30;
    bool ok = true;
    void keepBest(int r, double s, bool good)
    {
        ok = ok && good;
        if (s < seconds) {
            seconds = s;
            rows = r;
        }
    }
};

// The 2 matches the two Index descriptors of fdbTable, the filtering database and the MAC.
void prepare(NmSNMPRequest& r)
{
    r.varList = NmSNMPVarList(fdbTable, NmSNMPVarList::ListedTable, 2);
    r.timeout = 200;
}

// The first read (true) starts the walk at the table, and each later read (false) continues from
// the last row. read returns false once the walk has left the table. A row counts only when its
// read succeeded.
std::pair<int, double> walkSynchronous()
{
    NmSNMPRequest r;
    prepare(r);
    QElapsedTimer t;
    t.start();
    int rows = 0;
    bool ok = false;
    for (bool more = r.read(ok, true); more; more = r.read(ok, false))
        rows += ok ? 1 : 0;
    return {rows, t.nsecsElapsed() / 1e9};
}

// onReply is captured by reference and issues the next readAsync itself. Each reply therefore
// drives the next get-next until the walk finishes, an error code arrives or a request cannot be
// issued, and any of these ends the loop.
std::pair<int, double> walkAsynchronous()
{
    NmSNMPRequest r;
    prepare(r);
    int rows = 0;
    // Replies come through the event loop, as they do in the program.
    QEventLoop loop;
    NmSNMPRequest::ReplyFunction onReply = [&](void*, const NmSNMPError& reply, NmSNMPVarList&) {
        if (reply.finished || reply.code != 0) {
            loop.quit();
            return;
        }
        ++rows;
        bool ok = false;
        r.readAsync(ok, onReply, nullptr, false);
        if (!ok)
            loop.quit();
    };
    // A ten-minute cap, so a walk whose replies stop cannot hang the bench.
    QTimer::singleShot(600000, &loop, &QEventLoop::quit);
    QElapsedTimer t;
    t.start();
    bool ok = false;
    r.readAsync(ok, onReply, nullptr, true);
    // If the first request was not issued, no reply will ever come to quit the loop, so it is not
    // entered.
    if (ok)
        loop.exec();
    return {rows, t.nsecsElapsed() / 1e9};
}

// -M and -m make the bench MIB the only module loaded. -Cf "," separates the two value columns
// with a single comma.
std::pair<int, double> walkSnmptable(const QString& mibFolder, std::uint16_t port, bool* good)
{
    QProcess tool;
    const QStringList arguments {QStringLiteral("-M"), mibFolder, QStringLiteral("-m"), QStringLiteral("BENCH-FDB-MIB"),
                                 QStringLiteral("-CB"), QStringLiteral("-Cf"), QStringLiteral(","),
                                 QStringLiteral("-v2c"), QStringLiteral("-c"), QLatin1String(VrxSimFixture::ReadCommunity),
                                 QStringLiteral("-t"), QStringLiteral("2"),
                                 QStringLiteral("udp:127.0.0.1:%1").arg(port), QStringLiteral("BENCH-FDB-MIB::benchFdbTable")};
    QElapsedTimer t;
    t.start();
    tool.start(QStringLiteral("snmptable"), arguments);
    tool.waitForFinished(600000);
    const double seconds = t.nsecsElapsed() / 1e9;
    const QList<QByteArray> lines = tool.readAllStandardOutput().split('\n');
    // Title, blank line, header, then one line per row.
    int rows = 0;
    // Only the header and data lines hold exactly one comma. For example, 5,000 rows give 5,001
    // such lines, and 5,000 after the header is subtracted.
    for (const QByteArray& line : lines)
        rows += line.count(',') == 1 ? 1 : 0;
    *good = tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    if (!*good)
        std::fprintf(stderr, "snmptable failed: %s\n", tool.readAllStandardError().constData());
    // A run that prints nothing returns -1 rows, and that never equals the expected count.
    return {rows - 1, seconds}; // minus the header line
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // A non-numeric or negative argument becomes 1 row.
    const int entries = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5000;

    QTemporaryDir work;
    QFile mib(work.path() + QStringLiteral("/BENCH-FDB-MIB.txt"));
    if (!mib.open(QIODevice::WriteOnly) || mib.write(benchMib) < 0)
        return 1;
    mib.close();

    VrxSimFixture sim({QStringLiteral("--fdb-entries"), QString::number(entries)});
    if (!sim.start(60000)) {
        std::fprintf(stderr, "vrx-sim did not start: %s\n", qPrintable(sim.output()));
        return 1;
    }
    // The session's files go in the same temporary folder as the MIB, and the folder is removed at
    // exit.
    NmSNMPSession::start(work.path());
    NmDefaultDevice& device = NmDefaultDevice::instance();
    device.device.address = QStringLiteral("127.0.0.1");
    device.device.port = sim.port();
    device.security.version = NmSNMPSecurity::V2c;
    device.security.readCommunity = QLatin1String(VrxSimFixture::ReadCommunity);

    Result sync;
    Result async;
    Result tool;
    // Interleaving the three walks means each round's walks all face the same agent and machine
    // load.
    for (int round = 0; round < Rounds; ++round) {
        auto [sr, ss] = walkSynchronous();
        // A round is complete only if it saw exactly the number of entries the simulator was
        // given.
        sync.keepBest(sr, ss, sr == entries);
        auto [ar, as] = walkAsynchronous();
        async.keepBest(ar, as, ar == entries);
        bool good = false;
        auto [tr, ts] = walkSnmptable(work.path(), sim.port(), &good);
        tool.keepBest(tr, ts, good && tr == entries);
    }

    std::printf("Walk of dot1qTpFdbTable, %d rows x 2 columns, get-next, vrx-sim on loopback (best of %d)\n",
                entries, Rounds);
    auto line = [](const char* name, const Result& r) {
        std::printf("  %-34s %6d rows  %8.3f s  %9.0f rows/s%s\n", name, r.rows, r.seconds, r.rows / r.seconds,
                    r.ok ? "" : "  (INCOMPLETE)");
    };
    line("NmSNMPRequest, synchronous", sync);
    line("NmSNMPRequest, asynchronous", async);
    line("snmptable -CB", tool);
    // Time ratios, so a value below 1 means our walk beat snmptable.
    std::printf("  ratio synchronous / snmptable:  %.2f (time; below 1 is faster)\n", sync.seconds / tool.seconds);
    std::printf("  ratio asynchronous / snmptable: %.2f (time; below 1 is faster)\n", async.seconds / tool.seconds);
    // Exit status 2 means a walk was incomplete, while 1 is reserved for setup failures.
    return sync.ok && async.ok && tool.ok ? 0 : 2;
}
