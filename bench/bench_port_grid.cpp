// The port grid's two costs a user waits for: building a grid of 64 boxes
// (the page, its scroll box, the boxes placed and the model's ports shown)
// and one list-view row selection that fills four grids of 64 boxes bound to
// four port-list columns. Both in a shown window on the offscreen platform,
// with pending messages processed after each step so layout and painting are
// counted. Prints the median and the slowest of many runs, and a plain
// setChecked of the same boxes as the yardstick of the selection.
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "mgmtlib/NmSNMPVarDescriptor.h"
#include "panel/DeviceModels.h"
#include "panel/StackingPortUitFormUnit.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using namespace NmSyntax;
using namespace NmVarFlag;

constexpr int gridRuns = 200;
constexpr int rowCount = 64;
constexpr int selectionRuns = 512;

const NmSNMPVarDescriptor fourPortLists[] = {
    {" ", "VLAN Index", Gauge32, Index},
    {"1.3.6.1.2.1.17.7.1.4.3.1.2", "Egress Ports", PortList, ReadWrite},
    {"1.3.6.1.2.1.17.7.1.4.3.1.3", "Forbidden Egress Ports", PortList, ReadWrite},
    {"1.3.6.1.2.1.17.7.1.4.3.1.4", "Untagged Ports", PortList, ReadWrite},
    {"1.3.6.1.2.1.17.7.1.4.3.1.6", "Filter Ports", PortList, ReadWrite},
    {}};

struct Figures {
    double medianMs = 0;
    double slowestMs = 0;
};

Figures figuresOf(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.back()};
}

void print(const char* what, const Figures& f, double goalMs)
{
    std::printf("%-58s median %7.3f ms, slowest %7.3f ms  (goal under %.0f ms: %s)\n", what, f.medianMs, f.slowestMs,
                goalMs, f.medianMs < goalMs ? "met" : "NOT met");
}

Figures buildGrids(QWidget& host)
{
    std::vector<double> ms;
    QElapsedTimer clock;
    for (int run = 0; run < gridRuns; ++run) {
        clock.start();
        auto* grid = new TStackingPortUitForm(&host);
        host.layout()->addWidget(grid);
        grid->show();
        grid->AddUnit(QStringLiteral("Unit1"), 1, TPortUitForm::PortsPerUnit, 12);
        const QString model = QLatin1String(ManagedModelShortName);
        grid->ShowUnit(1, model, PortCountOfModel(model));
        QApplication::processEvents();
        ms.push_back(clock.nsecsElapsed() / 1e6);
        delete grid;
    }
    return figuresOf(ms);
}

// Four grids bound to the four columns; rows whose port lists differ.
struct FourGridWindow {
    QDialog form;
    QTreeWidget* list = new QTreeWidget(&form);
    std::vector<TStackingPortUitForm*> grids;
    NmSNMPRequest2Edits binding{&form};

    FourGridWindow()
    {
        auto* layout = new QVBoxLayout(&form);
        layout->addWidget(list);
        auto* row = new QHBoxLayout;
        layout->addLayout(row);
        binding.Request.varList = NmSNMPVarList(fourPortLists, NmSNMPVarList::Table, 1);
        binding.BindListView(list, false);
        for (int column = 1; column <= 4; ++column) {
            auto* grid = new TStackingPortUitForm(&form);
            row->addWidget(grid);
            grid->AddUnit(QStringLiteral("Unit1"), 1, TPortUitForm::PortsPerUnit, 12);
            grid->ShowUnit(1, QLatin1String(ManagedModelShortName), 18);
            grid->BindUnitBits(binding, column);
            grids.push_back(grid);
        }
        NmSNMPVarList& values = binding.Request.varList;
        for (int n = 0; n < rowCount; ++n) {
            values.at(0).value = QString::number(n + 1);
            for (int column = 1; column <= 4; ++column)
                values.at(column).value = QStringLiteral("%1%2C0%3%4000000")
                                              .arg((n * 37 + column) % 256, 2, 16, QLatin1Char('0'))
                                              .arg((n * 11) % 256, 2, 16, QLatin1Char('0'))
                                              .arg(n % 256, 2, 16, QLatin1Char('0'))
                                              .arg((column * 53 + n) % 256, 2, 16, QLatin1Char('0'))
                                              .toUpper();
            binding.AddRow();
        }
        form.resize(1200, 700);
        form.show();
        QApplication::processEvents();
    }
};

Figures selectRows(FourGridWindow& window)
{
    std::vector<double> ms;
    QElapsedTimer clock;
    for (int run = 0; run < selectionRuns; ++run) {
        QTreeWidgetItem* item = window.list->topLevelItem(run % rowCount);
        clock.start();
        window.list->setCurrentItem(item);
        QApplication::processEvents();
        ms.push_back(clock.nsecsElapsed() / 1e6);
    }
    return figuresOf(ms);
}

// The same 256 boxes set directly from precomputed states: what filling
// them costs without the binding.
Figures checkDirectly(FourGridWindow& window)
{
    std::vector<std::vector<bool>> states(rowCount, std::vector<bool>(256));
    for (int n = 0; n < rowCount; ++n)
        for (int b = 0; b < 256; ++b)
            states[n][b] = ((n * 7 + b * 13) % 5) == 0;
    std::vector<double> ms;
    QElapsedTimer clock;
    for (int run = 0; run < selectionRuns; ++run) {
        const std::vector<bool>& state = states[run % rowCount];
        clock.start();
        for (int g = 0; g < 4; ++g)
            for (int b = 0; b < 64; ++b)
                window.grids[g]->PortBoxes[b]->setChecked(state[g * 64 + b]);
        QApplication::processEvents();
        ms.push_back(clock.nsecsElapsed() / 1e6);
    }
    return figuresOf(ms);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QDialog host;
    new QVBoxLayout(&host);
    host.resize(600, 300);
    host.show();
    QApplication::processEvents();
    const Figures grid = buildGrids(host);

    FourGridWindow window;
    const Figures selection = selectRows(window);
    const Figures direct = checkDirectly(window);

    std::printf("port grid, offscreen, wall clock including layout and painting\n");
    print("64-box grid built, unit shown (200 runs)", grid, 20);
    print("row selection filling 4 x 64 bound boxes (512 runs)", selection, 5);
    print("yardstick: 4 x 64 boxes set directly (512 runs)", direct, 5);
    std::printf("selection / direct (median): %.2f\n", selection.medianMs / direct.medianMs);
    return 0;
}
