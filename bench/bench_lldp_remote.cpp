// The LLDP remote systems window against vrx-sim with 200 learned
// neighbours (--lldp-remotes 200): the window made from its menu item as
// the menu makes it, shown, its first read walked through the event loop
// until the window is ready, every row with its two capability columns
// turned into names. Prints the time of each run, the best and the median,
// and the median against the 1 s budget. A count on the command line
// replaces 200.
#include "BenchSupport.h"
#include "data/MenuCatalogue.h"
#include "generator/WindowBindings.h"
#include "mgmtlib/NmDefaultDevice.h"
#include "support/VrxSimFixture.h"
#include "windows/FormRegistry.h"
#include "windows/LLDPRemoteFormUnit.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr double BudgetMs = 1000.0;
constexpr int Runs = 7;

// One opening: milliseconds until the window is ready, or -1.
double openOnce(const MenuCommand& command, int expectedRows)
{
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<QDialog> form(FormRegistry::create(command, QStringLiteral("127.0.0.1"), nullptr));
    auto* remote = qobject_cast<TLLDPRemoteForm*>(form.get());
    if (!remote)
        return -1;
    remote->show();
    WindowBindings* bindings = WindowBindings::of(remote);
    while (!bindings->settled() && clock.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double elapsed = double(clock.nsecsElapsed()) / 1e6;
    const int rows = remote->ListView()->topLevelItemCount();
    if (rows != expectedRows || !bindings->statusText().startsWith(QLatin1String("Get: Ok!"))) {
        std::printf("  unexpected: %d rows, status %s\n", rows, qPrintable(bindings->statusText()));
        return -1;
    }
    remote->done(0);
    return elapsed;
}

} // namespace

int main(int argc, char* argv[])
{
    BenchSupport::ModuleSession session(argc, argv);
    const int remotes = argc > 1 ? std::atoi(argv[1]) : 200;

    VrxSimFixture sim({QStringLiteral("--lldp-remotes"), QString::number(remotes)});
    if (!sim.start()) {
        std::printf("vrx-sim did not start: %s\n", qPrintable(sim.output()));
        return 1;
    }
    BenchSupport::useSimulator(sim);

    const MenuCommand* command = MenuCatalogue::find({"Layer 2", "LLDP", "Remote System Data", "Remote Table"});
    if (!command)
        return 1;
    std::printf("LLDP remote table window, %d remote systems (12 columns, 2 by name), offscreen\n", remotes);
    std::vector<double> times;
    for (int run = 0; run < Runs; ++run) {
        const double ms = openOnce(*command, remotes);
        if (ms < 0)
            return 1;
        times.push_back(ms);
        std::printf("  run %d: %8.1f ms\n", run + 1, ms);
    }
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    std::printf("best %.1f ms, median %.1f ms: %.2f of the %.0f ms budget (%s)\n", times.front(), median,
                median / BudgetMs, BudgetMs, median < BudgetMs ? "within" : "OVER");
    return median < BudgetMs ? 0 : 2;
}
