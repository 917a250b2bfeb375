// The static VLAN window listing every VLAN a switch can hold: vrx-sim
// started with --vlans 4094, the window opened as its menu item opens it
// and shown, its first read run through the event loop until the window is
// ready; compared in one run with Net-SNMP's snmptable -CB (get-next) of
// the same five columns against the same agent. Prints the seconds of
// each, the ratio, and whether the window stayed under 2 s and at most 1.3
// times the tool. Each is run three times; the median counts.
#include "BenchSupport.h"

#include "data/MenuCatalogue.h"
#include "windows/FormRegistry.h"
#include "windows/VlanStaticFormUnit.h"

#include <QDialog>
#include <QLabel>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <cstdio>
#include <memory>

using namespace BenchSupport;

namespace {

constexpr int Vlans = 4094;
constexpr double TargetSeconds = 2.0;
constexpr double TargetRatio = 1.3;
constexpr int Runs = 3;

// The five columns of dot1qVlanStaticTable under names of this bench's own,
// so that snmptable can walk them without the standard MIB files.
const char* const BenchMib = R"(VRX-BENCH-MIB DEFINITIONS ::= BEGIN
vlanStaticTable OBJECT-TYPE SYNTAX SEQUENCE OF VlanStaticEntry ACCESS not-accessible STATUS mandatory
    ::= { iso 3 6 1 2 1 17 7 1 4 3 }
vlanStaticEntry OBJECT-TYPE SYNTAX VlanStaticEntry ACCESS not-accessible STATUS mandatory
    INDEX { vlanIndex } ::= { vlanStaticTable 1 }
VlanStaticEntry ::= SEQUENCE { vlanName OCTET STRING, vlanEgress OCTET STRING, vlanForbidden OCTET STRING,
    vlanUntagged OCTET STRING, vlanRowStatus INTEGER }
vlanIndex OBJECT-TYPE SYNTAX INTEGER ACCESS not-accessible STATUS mandatory ::= { iso 3 6 1 2 1 17 7 1 4 2 1 2 }
vlanName OBJECT-TYPE SYNTAX OCTET STRING ACCESS read-write STATUS mandatory ::= { vlanStaticEntry 1 }
vlanEgress OBJECT-TYPE SYNTAX OCTET STRING ACCESS read-write STATUS mandatory ::= { vlanStaticEntry 2 }
vlanForbidden OBJECT-TYPE SYNTAX OCTET STRING ACCESS read-write STATUS mandatory ::= { vlanStaticEntry 3 }
vlanUntagged OBJECT-TYPE SYNTAX OCTET STRING ACCESS read-write STATUS mandatory ::= { vlanStaticEntry 4 }
vlanRowStatus OBJECT-TYPE SYNTAX INTEGER ACCESS read-write STATUS mandatory ::= { vlanStaticEntry 5 }
END
)";

struct WindowRun {
    double seconds = -1;
    int rows = 0;
    QString status;
};

// The window as the menu makes it, shown, until its first read has ended.
WindowRun openWindow()
{
    WindowRun run;
    const MenuCommand* command = MenuCatalogue::find({"VLAN", "802.1Q", "802.1Q VLAN ", "Static Table"});
    if (!command)
        return run;
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<QDialog> form(FormRegistry::create(*command, QStringLiteral("127.0.0.1"), nullptr));
    auto* window = qobject_cast<TVlanStaticForm*>(form.get());
    if (!window)
        return run;
    window->show();
    run.seconds = settle(window, clock);
    run.rows = window->LV_dot1qVlanStaticEntry->topLevelItemCount();
    run.status = window->StatusPanel()->text();
    return run;
}

} // namespace

int main(int argc, char* argv[])
{
    BenchSupport::ModuleSession session(argc, argv);
    const QTemporaryDir& folder = session.folder;

    if (!useBenchMib(folder.path(), "VRX-BENCH-MIB", BenchMib))
        return 1;

    VrxSimFixture sim({QStringLiteral("--vlans"), QString::number(Vlans)});
    if (!sim.start(60000)) {
        std::printf("vrx-sim did not start: %s\n", qPrintable(sim.output()));
        return 1;
    }
    useSimulator(sim);

    std::printf("static VLAN window, %d VLANs (vrx-sim --vlans %d), %d runs each, median\n", Vlans, Vlans, Runs);
    std::vector<double> tool, window;
    int rows = 0;
    QString status;
    for (int run = 0; run < Runs; ++run) {
        tool.push_back(snmptableSeconds(sim, "VRX-BENCH-MIB::vlanStaticTable"));
        const WindowRun opened = openWindow();
        window.push_back(opened.seconds);
        rows = opened.rows;
        status = opened.status;
    }
    const double toolSeconds = median(tool);
    const double windowSeconds = median(window);
    const double ratio = toolSeconds > 0 ? windowSeconds / toolSeconds : -1;
    std::printf("  snmptable -CB, five columns    %8.3f s\n", toolSeconds);
    std::printf("  window, first read to ready    %8.3f s  %d rows  ratio %.2f\n", windowSeconds, rows, ratio);
    std::printf("  status line: %s\n", qPrintable(status));
    std::printf("  under %.1f s: %s; at most %.1f x snmptable: %s\n", TargetSeconds,
                verdict(windowSeconds >= 0 && windowSeconds < TargetSeconds), TargetRatio,
                verdict(ratio >= 0 && ratio <= TargetRatio));
    return 0;
}
