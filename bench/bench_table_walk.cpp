// Table reads against vrx-sim's forwarding table (dot1qTpFdbTable, two
// columns read: port and status), compared with Net-SNMP's snmpbulkwalk of
// the same two columns on the same agent, in one run:
//   - the request engine's synchronous walk (GETBULK, and get-next where the
//     delay allows), and its asynchronous walk driven by the event loop;
//   - vrxctl read of the window that shows the table (whole command, with its
//     peak memory as /usr/bin/time tells it);
//   - the module's list window filled through the event loop (the binding's
//     asynchronous read into a shown tree view, as under the dialog's exec),
//     with the longest gap between ticks of a 20 ms timer while it fills (how
//     long input waits) and the memory the rows add.
// Sizes: 5,000 and 50,000 rows without delay, 1,000 rows with --delay-ms 20
// and 200; a size on the command line runs only that size (no delay).
#include "BenchSupport.h"
#include "data/DataBridgeMib.h"
#include "mgmtlib/NmDefaultDevice.h"
#include "mgmtlib/NmSNMPRequest.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "support/VrxSimFixture.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

const char* const PortColumn = "1.3.6.1.2.1.17.7.1.2.2.1.2";
const char* const StatusColumn = "1.3.6.1.2.1.17.7.1.2.2.1.3";
const char* const WindowPath = "VLAN > 802.1Q > Forwarding/Filtering > Unicast Forwarding Information";

long residentKiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * sysconf(_SC_PAGESIZE) / 1024 : 0;
}

void prepare(NmSNMPRequest& r, std::uint16_t port)
{
    r.device.address = QStringLiteral("127.0.0.1");
    r.device.port = port;
    r.security.version = NmSNMPSecurity::V2c;
    r.security.readCommunity = QLatin1String(VrxSimFixture::ReadCommunity);
    r.timeout = 500;
    r.varList = NmSNMPVarList(DataBridgeMib::dot1qForwardingFilteringUnicastForwardingInformation,
                              NmSNMPVarList::ListedTable, 2);
}

// Seconds for a synchronous walk, and the rows it gave.
double syncWalk(std::uint16_t port, bool bulk, int& rows)
{
    NmSNMPRequest r;
    prepare(r, port);
    r.bulkWalk = bulk;
    QElapsedTimer clock;
    clock.start();
    rows = 0;
    bool ok = false;
    for (bool more = r.read(ok, true); more; more = r.read(ok, false))
        rows += ok ? 1 : 0;
    return clock.elapsed() / 1000.0;
}

double asyncWalk(std::uint16_t port, int& rows)
{
    NmSNMPRequest r;
    prepare(r, port);
    rows = 0;
    QEventLoop loop;
    NmSNMPRequest::ReplyFunction onReply = [&](void*, const NmSNMPError& reply, NmSNMPVarList&) {
        if (reply.finished) {
            loop.quit();
            return;
        }
        ++rows;
        bool sent = false;
        r.readAsync(sent, onReply, nullptr, false);
        if (!sent)
            loop.quit();
    };
    QElapsedTimer clock;
    clock.start();
    bool sent = false;
    r.readAsync(sent, onReply, nullptr, true);
    if (sent)
        loop.exec();
    return clock.elapsed() / 1000.0;
}

struct WindowRun {
    double seconds = 0;
    int rows = 0;
    qint64 longestGapMs = 0;
    long addedKiB = 0;
};

// The list window's binding filling a shown tree view through the event loop.
WindowRun fillWindow(std::uint16_t port)
{
    WindowRun out;
    const long before = residentKiB();
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* view = new QTreeWidget(&dialog);
    layout->addWidget(view);
    dialog.resize(640, 480);
    dialog.show();
    {
        NmSNMPRequest2Edits binding(&dialog);
        prepare(binding.Request, port);
        binding.BindListView(view);
        binding.Asynchronous = true;
        QEventLoop loop;
        QElapsedTimer sinceTick;
        QTimer ticker;
        ticker.setInterval(20);
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            out.longestGapMs = std::max(out.longestGapMs, sinceTick.restart());
            if (!binding.Busy)
                loop.quit();
        });
        QElapsedTimer clock;
        clock.start();
        sinceTick.start();
        ticker.start();
        if (binding.Get())
            loop.exec();
        out.seconds = clock.elapsed() / 1000.0;
        out.rows = view->topLevelItemCount();
        out.addedKiB = residentKiB() - before;
    }
    return out;
}

void scenario(int rows, int delayMs, const QString& vrxctl)
{
    QStringList arguments {QStringLiteral("--fdb-entries"), QString::number(rows)};
    if (delayMs > 0)
        arguments << QStringLiteral("--delay-ms") << QString::number(delayMs);
    VrxSimFixture sim(arguments);
    if (!sim.start(60000)) {
        std::printf("vrx-sim did not start: %s\n", qPrintable(sim.output()));
        return;
    }
    const std::string agent = sim.agent().toStdString();
    std::printf("\n%d rows, --delay-ms %d\n", rows, delayMs);

    double bulkwalk = 0;
    for (const char* column : {PortColumn, StatusColumn})
        bulkwalk += BenchSupport::runProgram(
            {"snmpbulkwalk", "-v2c", "-c", VrxSimFixture::ReadCommunity, "-On", "-t", "5", agent, column});
    std::printf("  snmpbulkwalk, both columns     %8.3f s\n", bulkwalk);

    int got = 0;
    const double bulk = syncWalk(sim.port(), true, got);
    std::printf("  engine walk, GETBULK           %8.3f s  %6d rows  ratio %.2f\n", bulk, got, bulk / bulkwalk);
    if (delayMs <= 20 && rows <= 5000) {
        const double next = syncWalk(sim.port(), false, got);
        std::printf("  engine walk, get-next          %8.3f s  %6d rows  ratio %.2f\n", next, got, next / bulkwalk);
    }
    const double async = asyncWalk(sim.port(), got);
    std::printf("  engine walk, asynchronous      %8.3f s  %6d rows  ratio to synchronous %.2f\n", async, got,
                async / bulk);

    long ctlPeakKiB = 0;
    const double ctlSeconds = BenchSupport::runProgram(
        {vrxctl.toStdString(), "read", "-c", VrxSimFixture::ReadCommunity, "-t", "5",
         QStringLiteral("127.0.0.1:%1").arg(sim.port()).toStdString(), WindowPath},
        &ctlPeakKiB);
    std::printf("  vrxctl read                    %8.3f s  peak  %6ld KiB  ratio %.2f\n", ctlSeconds, ctlPeakKiB,
                ctlSeconds / bulkwalk);

    const WindowRun window = fillWindow(sim.port());
    std::printf("  list window through the loop   %8.3f s  %6d rows  longest input wait %lld ms  +%ld KiB\n",
                window.seconds, window.rows, static_cast<long long>(window.longestGapMs), window.addedKiB);
}

} // namespace

int main(int argc, char* argv[])
{
    BenchSupport::ModuleSession session(argc, argv);
    qputenv("SNMPCONFPATH", "/nonexistent");
    qputenv("MIBS", "");
    const QString vrxctl = QStringLiteral(VRX_BINARY_DIR "/bin/vrxctl");

    if (argc > 1) {
        scenario(std::atoi(argv[1]), 0, vrxctl);
        return 0;
    }
    scenario(5000, 0, vrxctl);
    scenario(50000, 0, vrxctl);
    scenario(1000, 20, vrxctl);
    scenario(1000, 200, vrxctl);
    return 0;
}
