// The port grid's two costs a user waits for: building a grid of 64 boxes
// (the page, its scroll box, the boxes placed and the model's ports shown)
// and one list-view row selection that fills four grids of 64 boxes bound to
// four port-list columns. Both in a shown window on the offscreen platform,
// with pending messages processed after each step so layout and painting are
// counted. Prints the median and the slowest of many runs, and two
// yardsticks of the selection: the same box states set directly with
// setChecked, and the list view's own selection with no boxes bound.
#include "mgmtlib/NmHexText.h"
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
#include <ctime>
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
    double cpuMedianMs = 0;
};

// Processor time of this thread in milliseconds: what a step costs however
// busy the machine is with other work.
double threadCpuMs()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Times each run of a step: wall clock and processor time.
class RunClock {
public:
    void start()
    {
        m_cpuStart = threadCpuMs();
        m_wall.start();
    }
    void stop()
    {
        m_wallMs.push_back(m_wall.nsecsElapsed() / 1e6);
        m_cpuMs.push_back(threadCpuMs() - m_cpuStart);
    }
    Figures figures()
    {
        std::sort(m_wallMs.begin(), m_wallMs.end());
        std::sort(m_cpuMs.begin(), m_cpuMs.end());
        return {m_wallMs[m_wallMs.size() / 2], m_wallMs.back(), m_cpuMs[m_cpuMs.size() / 2]};
    }

private:
    QElapsedTimer m_wall;
    double m_cpuStart = 0;
    std::vector<double> m_wallMs;
    std::vector<double> m_cpuMs;
};

void print(const char* what, const Figures& f, double goalMs)
{
    // On a busy machine the wall clock also counts other programs' turns;
    // the processor time is this step's own cost.
    std::printf("%-52s median %6.3f ms (cpu %6.3f ms), slowest %7.3f ms; under %.0f ms: %s (wall), %s (cpu)\n", what,
                f.medianMs, f.cpuMedianMs, f.slowestMs, goalMs, f.medianMs < goalMs ? "met" : "NOT met",
                f.cpuMedianMs < goalMs ? "met" : "NOT met");
}

Figures buildGrids(QWidget& host)
{
    RunClock clock;
    for (int run = 0; run < gridRuns; ++run) {
        clock.start();
        auto* grid = new TStackingPortUitForm(&host);
        host.layout()->addWidget(grid);
        grid->show();
        grid->AddUnit(QStringLiteral("Unit1"), 1, TPortUitForm::PortsPerUnit, 12);
        const QString model = QLatin1String(ManagedModelShortName);
        grid->ShowUnit(1, model, PortCountOfModel(model));
        QApplication::processEvents();
        clock.stop();
        delete grid;
    }
    return clock.figures();
}

// Four grids bound to the four columns (or none bound); rows whose port
// lists differ.
struct FourGridWindow {
    QDialog form;
    QTreeWidget* list = new QTreeWidget(&form);
    std::vector<TStackingPortUitForm*> grids;
    NmSNMPRequest2Edits binding{&form};
    std::vector<std::vector<bool>> rowStates; // the 4 x 64 box states of each row

    explicit FourGridWindow(bool bindBoxes)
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
            if (bindBoxes)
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
            std::vector<bool> states;
            for (int column = 1; column <= 4; ++column) {
                const QByteArray octets = NmHexText::toOctets(values.at(column).value);
                for (int bit = 0; bit < 64; ++bit)
                    states.push_back((static_cast<unsigned char>(octets[bit / 8]) & (0x80 >> (bit % 8))) != 0);
            }
            rowStates.push_back(states);
        }
        form.resize(1200, 700);
        form.show();
        QApplication::processEvents();
    }
};

Figures selectRows(FourGridWindow& window)
{
    RunClock clock;
    for (int run = 0; run < selectionRuns; ++run) {
        QTreeWidgetItem* item = window.list->topLevelItem(run % rowCount);
        clock.start();
        window.list->setCurrentItem(item);
        QApplication::processEvents();
        clock.stop();
    }
    return clock.figures();
}

// The same 256 boxes set directly to the states the rows give: what
// filling and painting them costs without the binding and the list view.
Figures checkDirectly(FourGridWindow& window)
{
    RunClock clock;
    for (int run = 0; run < selectionRuns; ++run) {
        const std::vector<bool>& state = window.rowStates[std::size_t(run % rowCount)];
        clock.start();
        for (int g = 0; g < 4; ++g)
            for (int b = 0; b < 64; ++b)
                window.grids[g]->PortBoxes[b]->setChecked(state[std::size_t(g * 64 + b)]);
        QApplication::processEvents();
        clock.stop();
    }
    return clock.figures();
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

    FourGridWindow window(true);
    const Figures selection = selectRows(window);
    const Figures direct = checkDirectly(window);
    FourGridWindow unbound(false);
    const Figures listOnly = selectRows(unbound);

    std::printf("port grid, offscreen, wall clock including layout and painting\n");
    print("64-box grid built, unit shown (200 runs)", grid, 20);
    print("row selection filling 4 x 64 bound boxes (512 runs)", selection, 5);
    print("yardstick: the same 4 x 64 states set directly", direct, 5);
    print("yardstick: row selection with no boxes bound", listOnly, 5);
    std::printf("selection / (direct + list alone), cpu medians: %.2f\n",
                selection.cpuMedianMs / (direct.cpuMedianMs + listOnly.cpuMedianMs));
    return 0;
}
