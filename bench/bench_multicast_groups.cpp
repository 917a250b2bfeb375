// The IGMP snooping group window listing a busy switch's groups: vrx-sim
// started with --igmp-groups N, the window made as its menu item makes it
// and driven by the event loop as under its exec, timed from creation to
// the end of its first read (the whole list in view), then Refresh. The
// target is 500 groups in under a second; larger tables show how it grows.
// A size on the command line runs only that size.
#include "BenchSupport.h"
#include "data/MenuCatalogue.h"
#include "generator/WindowBindings.h"
#include "mgmtlib/NmDefaultDevice.h"
#include "support/VrxSimFixture.h"
#include "windows/FormRegistry.h"
#include "windows/IGMP_SnoopingGroupTableFormUnit.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

constexpr double TargetSeconds = 1.0;
constexpr int TargetGroups = 500;

bool waitSettled(QDialog* form, int limitMs)
{
    QElapsedTimer waited;
    waited.start();
    WindowBindings* owner = WindowBindings::of(form);
    while (!owner->settled() && waited.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return owner->settled();
}

void scenario(int groups)
{
    VrxSimFixture sim({QStringLiteral("--igmp-groups"), QString::number(groups)});
    if (!sim.start()) {
        std::printf("vrx-sim did not start: %s\n", qPrintable(sim.output()));
        return;
    }
    NmDefaultDevice& d = NmDefaultDevice::instance();
    d.reset();
    d.device.address = QStringLiteral("127.0.0.1");
    d.device.port = sim.port();
    d.security.version = NmSNMPSecurity::V2c;
    d.security.readCommunity = QLatin1String(VrxSimFixture::ReadCommunity);
    d.security.writeCommunity = QLatin1String(VrxSimFixture::WriteCommunity);

    const MenuCommand* command = MenuCatalogue::find({"Layer 2", "IGMP Snooping", "Group Table"});
    if (!command) {
        std::printf("no menu command for the group table\n");
        return;
    }
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<QDialog> dialog(FormRegistry::create(*command, QStringLiteral("127.0.0.1"), nullptr));
    auto* form = qobject_cast<TIGMP_SnoopingGroupTableForm*>(dialog.get());
    if (!form) {
        std::printf("the group window is not registered\n");
        return;
    }
    form->show();
    const bool opened = waitSettled(form, 60000);
    const double openSeconds = clock.elapsed() / 1000.0;
    const int rows = form->ListView1->topLevelItemCount();

    clock.restart();
    form->btnGet->click();
    const bool refreshed = waitSettled(form, 60000);
    const double refreshSeconds = clock.elapsed() / 1000.0;

    std::printf("  %6d groups  open %7.3f s  refresh %7.3f s  rows %6d%s%s\n", groups, openSeconds, refreshSeconds, rows,
                opened && refreshed ? "" : "  (did not finish)",
                groups == TargetGroups ? (openSeconds < TargetSeconds && refreshSeconds < TargetSeconds
                                              ? "  target < 1 s: met"
                                              : "  target < 1 s: MISSED")
                                       : "");
    std::printf("          per group: open %.3f ms, refresh %.3f ms\n", 1000.0 * openSeconds / std::max(groups, 1),
                1000.0 * refreshSeconds / std::max(groups, 1));
    form->hide();
    dialog.reset();
    NmDefaultDevice::instance().reset();
}

} // namespace

int main(int argc, char* argv[])
{
    BenchSupport::ModuleSession session(argc, argv);
    std::printf("IGMP snooping group window, first read and Refresh (vrx-sim on loopback):\n");
    if (argc > 1) {
        scenario(std::atoi(argv[1]));
        return 0;
    }
    for (int groups : {TargetGroups, 2000, 10000})
        scenario(groups);
    return 0;
}
