// The dot3 pause window's periodic counter refresh against a slow device
// (vrx-sim --delay-ms 1500): with the interval "2s" and port 1 selected,
// the times between the starts of consecutive counter reads (the period),
// how far each lies from 2000 ms, the ticks skipped because a read was
// still under way, and whether a read ever started before the previous one
// had ended (an overlap). Run twice: with the request time-out longer than
// the delay (each read takes one round trip), and with the default
// time-out of 1 s, below the delay, where every read is answered only
// after its retry and the simulator, which answers one request at a time,
// is also busy with the retries.
#include "BenchSupport.h"
#include "data/MenuCatalogue.h"
#include "generator/WindowBindings.h"
#include "mgmtlib/NmDefaultDevice.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "support/VrxSimFixture.h"
#include "windows/FormRegistry.h"
#include "windows/dot3PauseFormUnit.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int DelayMs = 1500;
constexpr int IntervalMs = 2000;
constexpr int Periods = 8;

bool pumpUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

void scenario(const VrxSimFixture& sim, int timeoutCs)
{
    NmDefaultDevice& device = NmDefaultDevice::instance();
    device.reset();
    device.device.address = QStringLiteral("127.0.0.1");
    device.device.port = sim.port();
    device.security.version = NmSNMPSecurity::V2c;
    device.security.readCommunity = QLatin1String(VrxSimFixture::ReadCommunity);
    device.security.writeCommunity = QLatin1String(VrxSimFixture::WriteCommunity);
    device.timeout = timeoutCs;

    const MenuCommand* command = MenuCatalogue::find({"Basic Configuration", "EtherLike-MIB", "Dot3 Pause Table"});
    std::unique_ptr<QDialog> dialog(FormRegistry::create(*command, QStringLiteral("127.0.0.1"), nullptr));
    auto* form = qobject_cast<Tdot3PauseForm*>(dialog.get());
    if (!form || !pumpUntil([&] { return form->Bindings()->settled(); }, 180000)) {
        std::printf("time-out %d ms: the window did not finish its first read\n", timeoutCs * 10);
        return;
    }
    QElapsedTimer clock;
    clock.start();
    std::vector<qint64> starts;
    int ticks = 0;
    int overlaps = 0;
    bool reading = false;
    NmSNMPRequest2Edits* counters = form->CounterBinding();
    counters->OnBeforeGet = [&] {
        if (reading)
            ++overlaps;
        reading = true;
        starts.push_back(clock.elapsed());
    };
    counters->OnGetDone = [&] { reading = false; };
    QObject::connect(form->Timer1, &QTimer::timeout, [&] { ++ticks; });

    form->ListView1->setCurrentItem(form->ListView1->topLevelItem(0));
    pumpUntil([&] { return !counters->Busy; }, 30000);
    starts.clear();
    ticks = 0;
    form->cbxInterval->setCurrentText(QStringLiteral("2s"));
    pumpUntil([&] { return int(starts.size()) > Periods && !counters->Busy; }, (Periods + 2) * 3 * IntervalMs);
    form->cbxInterval->setCurrentText(QStringLiteral("none"));
    pumpUntil([&] { return !counters->Busy; }, 30000);

    std::printf("request time-out %d ms (delay %d ms, interval %d ms): %zu reads, %d ticks, %d skipped, %d overlaps\n",
                timeoutCs * 10, DelayMs, IntervalMs, starts.size(), ticks, ticks - int(starts.size()), overlaps);
    double worst = 0;
    for (std::size_t i = 1; i < starts.size(); ++i) {
        const qint64 period = starts[i] - starts[i - 1];
        const double off = 100.0 * double(period - IntervalMs) / IntervalMs;
        worst = std::max(worst, std::fabs(off));
        std::printf("  period %2zu: %5lld ms (%+.1f %%)\n", i, static_cast<long long>(period), off);
    }
    std::printf("  largest deviation %.1f %% (%s 10 %%)\n\n", worst, worst <= 10.0 ? "within" : "beyond");
    form->close();
}

} // namespace

int main(int argc, char* argv[])
{
    BenchSupport::ModuleSession session(argc, argv);

    VrxSimFixture sim({QStringLiteral("--delay-ms"), QString::number(DelayMs)});
    if (!sim.start()) {
        std::printf("vrx-sim did not start: %s\n", qPrintable(sim.output()));
        return 1;
    }
    scenario(sim, 300);
    scenario(sim, 100);
    return 0;
}
