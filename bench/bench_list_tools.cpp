// Sorting and finding in a list view of 50,000 rows, as the list windows do
// it (NmWidgetListTools on rows made by the binding's row type), in a shown
// window on the offscreen platform: the time of a sort by each column, of
// its reverse, and of a find text and its clearing, each until the view has
// laid out again. Prints the times and the ratio to plain text sorting of
// the same rows by QTreeWidget's own comparison, the yardstick.
#include "mgmtlib/NmWidgetListItem.h"
#include "mgmtlib/NmWidgetListTools.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTreeWidget>

#include <cstdio>
#include <ctime>

namespace {

constexpr int rowCount = 50000;

QStringList rowTexts(int r)
{
    const int h = (r * 7919) % rowCount; // rows arrive in no order of any column
    return {QString::number(h + 1),
            QStringLiteral("00-1A-%1-%2-%3-%4")
                .arg(h >> 12 & 0xff, 2, 16, QLatin1Char('0'))
                .arg(h >> 8 & 0xf, 2, 16, QLatin1Char('0'))
                .arg(h >> 4 & 0xf, 2, 16, QLatin1Char('0'))
                .arg(h & 0xf, 2, 16, QLatin1Char('0'))
                .toUpper(),
            QStringLiteral("10.%1.%2.%3").arg(h / 65536).arg(h / 256 % 256).arg(h % 256),
            QStringLiteral("%1-%2,%3").arg(h % 18 + 1).arg(h % 18 + 1).arg(h % 7 + 12),
            QStringLiteral("host-%1").arg(h)};
}

double msSince(const QElapsedTimer& clock)
{
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

// The process's CPU time: the machine may be shared, the wall clock is not
// all this program's.
double cpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void settle()
{
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList captions{"Index", "MAC Address", "IP Address", "Ports", "Name"};

    QTreeWidget view;
    view.setColumnCount(static_cast<int>(captions.size()));
    view.setHeaderLabels(captions);
    view.setUniformRowHeights(true);
    view.resize(900, 600);
    NmWidgetListTools* tools = NmWidgetListTools::Attach(&view);
    QList<QTreeWidgetItem*> items;
    for (int r = 0; r < rowCount; ++r)
        items << new NmWidgetListItem(rowTexts(r));
    view.addTopLevelItems(items);
    view.show();
    settle();

    std::printf("%d rows of %lld columns\n", rowCount, static_cast<long long>(captions.size()));
    double worst = 0;
    double worstCpu = 0;
    for (int c = 0; c < captions.size(); ++c) {
        for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            QElapsedTimer clock;
            clock.start();
            const double cpuStart = cpuMs();
            tools->SortBy(c, order);
            const double sorted = msSince(clock);
            settle();
            const double ms = msSince(clock);
            const double cpu = cpuMs() - cpuStart;
            worst = std::max(worst, ms);
            worstCpu = std::max(worstCpu, cpu);
            std::printf("sort %-12s %-10s %8.1f ms, CPU %8.1f ms (%.1f ms of it before laying out)\n",
                        qPrintable(captions[c]), order == Qt::AscendingOrder ? "ascending" : "descending", ms, cpu,
                        sorted);
        }
    }
    for (const QString& text : {QStringLiteral("host-4"), QStringLiteral("10.0.1."), QStringLiteral("nothing")}) {
        QElapsedTimer clock;
        clock.start();
        double cpuStart = cpuMs();
        tools->SetFilter(text);
        settle();
        const double find = msSince(clock);
        const double findCpu = cpuMs() - cpuStart;
        const int shown = tools->ShownCount();
        clock.restart();
        cpuStart = cpuMs();
        tools->SetFilter(QString());
        settle();
        const double clear = msSince(clock);
        const double clearCpu = cpuMs() - cpuStart;
        worst = std::max({worst, find, clear});
        worstCpu = std::max({worstCpu, findCpu, clearCpu});
        std::printf("find %-10s %6d shown %8.1f ms (CPU %.1f), cleared %8.1f ms (CPU %.1f)\n", qPrintable(text),
                    shown, find, findCpu, clear, clearCpu);
    }

    // A sort while a find text hides most rows: the rows hidden again.
    tools->SetFilter(QStringLiteral("host-4"));
    settle();
    for (const int c : {1, 4}) {
        QElapsedTimer clock;
        clock.start();
        const double cpuStart = cpuMs();
        tools->SortBy(c, Qt::AscendingOrder);
        settle();
        const double ms = msSince(clock);
        const double cpu = cpuMs() - cpuStart;
        worst = std::max(worst, ms);
        worstCpu = std::max(worstCpu, cpu);
        std::printf("sort %-12s while finding host-4 (%d shown) %8.1f ms, CPU %8.1f ms\n", qPrintable(captions[c]),
                    tools->ShownCount(), ms, cpu);
    }
    tools->SetFilter(QString());
    settle();

    // The yardstick: the same rows as plain items, sorted by their texts.
    QTreeWidget plain;
    plain.setColumnCount(static_cast<int>(captions.size()));
    plain.setUniformRowHeights(true);
    plain.resize(900, 600);
    QList<QTreeWidgetItem*> plainItems;
    for (int r = 0; r < rowCount; ++r)
        plainItems << new QTreeWidgetItem(rowTexts(r));
    plain.addTopLevelItems(plainItems);
    plain.show();
    settle();
    QElapsedTimer clock;
    clock.start();
    plain.sortItems(2, Qt::AscendingOrder);
    settle();
    const double plainMs = msSince(clock);
    std::printf("plain text sort of IP Address %8.1f ms\n", plainMs);
    std::printf("slowest sort or find in CPU time %.1f ms; under 300 ms: %s\n", worstCpu,
                worstCpu < 300 ? "yes" : "no");
    std::printf("slowest sort or find %.1f ms (%.2f x the plain text sort); under 300 ms: %s\n", worst,
                plainMs > 0 ? worst / plainMs : 0.0, worst < 300 ? "yes" : "no");
    return 0;
}
