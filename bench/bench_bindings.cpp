// A walk's worth of rows into a list view through the edit binding: 10,000
// rows of 10 columns, each row added by RowReceived (AddRow, then the
// window's pending messages processed, as during a real walk), in a shown
// window on the offscreen platform. Prints rows per second, the time for
// all rows and the resident memory the rows add, and the same figures for
// plain QTreeWidget insertion of the same texts, with messages processed the
// same way, as the yardstick: the ratio is what the binding adds.
#include "mgmtlib/NmOptionList.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "mgmtlib/NmSNMPVarDescriptor.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

namespace {

using namespace NmSyntax;
using namespace NmVarFlag;

constexpr int rowCount = 10000;

const NmOptionPair statusPairs[] = {{1, "active"}, {2, "notInService"}, {3, "notReady"}, {0, nullptr}};
const NmOptionList statusOptions(statusPairs);

const NmSNMPVarDescriptor tenColumns[] = {
    {" ", "Index", Integer, Index},
    {"1.3.6.1.4.1.32473.9.1.2", "Name", DisplayString, ReadWrite},
    {"1.3.6.1.4.1.32473.9.1.3", "Member Ports", PortList, ReadWrite},
    {"1.3.6.1.4.1.32473.9.1.4", "Untagged Ports", PortList, ReadWrite},
    {"1.3.6.1.4.1.32473.9.1.5", "Address", IpAddress, ReadWrite},
    {"1.3.6.1.4.1.32473.9.1.6", "MAC", MacAddress, Readable},
    {"1.3.6.1.4.1.32473.9.1.7", "In Octets", Counter32, Readable},
    {"1.3.6.1.4.1.32473.9.1.8", "Last Change", TimeTicks, Readable},
    {"1.3.6.1.4.1.32473.9.1.9", "Priority", Integer, ReadWrite},
    {"1.3.6.1.4.1.32473.9.1.10", "Status", Integer, ReadWrite, &statusOptions},
    {}};

// Processor time of this process (user and system), in seconds: the figure
// that does not depend on what else the machine runs.
double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The value texts of every row, made before the clock starts.
std::vector<QStringList> allRows();

// Resident memory in bytes, from /proc/self/statm (second field, pages).
long residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * sysconf(_SC_PAGESIZE) : 0;
}

// The value texts of row n, as a walk stores them.
void fillRow(NmSNMPVarList& list, int n)
{
    list.at(0).value = QString::number(n + 1);
    list.at(1).value = QStringLiteral("VLAN %1").arg(n + 1);
    list.at(2).value = QStringLiteral("FFFFC0%1000000000").arg(n % 256, 2, 16, QLatin1Char('0')).toUpper();
    list.at(3).value = QStringLiteral("E8000000000000%1").arg(n % 256, 2, 16, QLatin1Char('0')).toUpper();
    list.at(4).value = QStringLiteral("10.%1.%2.1").arg((n / 256) % 256).arg(n % 256);
    list.at(5).value = QStringLiteral("001A2B3C%1").arg(n % 65536, 4, 16, QLatin1Char('0')).toUpper();
    list.at(6).value = QString::number(3847291u + static_cast<unsigned>(n) * 1021u);
    list.at(7).value = QStringLiteral("%1:%2:05.%3").arg(n % 24).arg(n % 60, 2, 10, QLatin1Char('0')).arg(n % 100, 2, 10, QLatin1Char('0'));
    list.at(8).value = QString::number(n % 8);
    list.at(9).value = statusOptions.at(n % 3).name;
}

std::vector<QStringList> allRows()
{
    NmSNMPVarList list(tenColumns, NmSNMPVarList::Table, 1);
    std::vector<QStringList> rows;
    rows.reserve(rowCount);
    for (int n = 0; n < rowCount; ++n) {
        fillRow(list, n);
        QStringList texts;
        for (int i = 0; i < list.count(); ++i)
            texts << list.at(i).value;
        rows.push_back(texts);
    }
    return rows;
}

struct Figures {
    double seconds = 0;    // wall clock
    double cpuSeconds = 0; // this process's processor time
    double megabytes = 0;
};

void print(const char* what, const Figures& f)
{
    std::printf("%-34s %7.3f s wall %7.3f s cpu  %8.0f rows/s (wall)  %8.0f rows/s (cpu)  %6.1f MB added\n", what,
                f.seconds, f.cpuSeconds, rowCount / f.seconds, rowCount / f.cpuSeconds, f.megabytes);
}

Figures throughTheBinding()
{
    QDialog form;
    auto* layout = new QVBoxLayout(&form);
    auto* view = new QTreeWidget(&form);
    layout->addWidget(view);
    form.resize(900, 600);
    form.show();

    auto binding = std::make_unique<NmSNMPRequest2Edits>(&form);
    binding->Request.varList = NmSNMPVarList(tenColumns, NmSNMPVarList::Table, 1);
    binding->BindListView(view);
    binding->BeforeGet();
    QCoreApplication::processEvents();
    const std::vector<QStringList> rows = allRows();
    NmSNMPVarList& list = binding->Request.varList;

    const long before = residentBytes();
    const double cpuBefore = cpuSeconds();
    QElapsedTimer clock;
    clock.start();
    for (const QStringList& texts : rows) {
        for (int i = 0; i < list.count(); ++i)
            list.at(i).value = texts[i];
        binding->RowReceived();
    }
    binding->GetDone();
    Figures f;
    f.seconds = clock.nsecsElapsed() / 1e9;
    f.cpuSeconds = cpuSeconds() - cpuBefore;
    f.megabytes = (residentBytes() - before) / (1024.0 * 1024.0);
    if (view->topLevelItemCount() != rowCount || view->columnCount() != 10)
        std::printf("unexpected list: %d rows, %d columns\n", view->topLevelItemCount(), view->columnCount());
    return f;
}

Figures plainInsertion()
{
    QDialog form;
    auto* layout = new QVBoxLayout(&form);
    auto* view = new QTreeWidget(&form);
    layout->addWidget(view);
    view->setColumnCount(10);
    view->setUniformRowHeights(true);
    view->setRootIsDecorated(false);
    form.resize(900, 600);
    form.show();
    QCoreApplication::processEvents();

    // The same texts, made beforehand, so only the list's own work counts.
    const std::vector<QStringList> rows = allRows();

    const long before = residentBytes();
    const double cpuBefore = cpuSeconds();
    QElapsedTimer clock;
    clock.start();
    QElapsedTimer sincePaint;
    for (const QStringList& texts : rows) {
        view->addTopLevelItem(new QTreeWidgetItem(texts));
        // As the binding does: input after every row, layout, paint and
        // timers every RepaintIntervalMs.
        if (!sincePaint.isValid() || sincePaint.elapsed() >= NmSNMPRequest2Edits::RepaintIntervalMs) {
            sincePaint.restart();
            view->setUpdatesEnabled(true);
            QCoreApplication::processEvents();
        } else {
            view->setUpdatesEnabled(false);
            QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
        }
    }
    view->setUpdatesEnabled(true);
    Figures f;
    f.seconds = clock.nsecsElapsed() / 1e9;
    f.cpuSeconds = cpuSeconds() - cpuBefore;
    f.megabytes = (residentBytes() - before) / (1024.0 * 1024.0);
    return f;
}

} // namespace

// Each measurement runs in a process of its own, so neither finds memory
// the other has freed (that would hide the cost of the rows).
int runOne(const QString& which)
{
    const Figures f = which == QLatin1String("binding") ? throughTheBinding() : plainInsertion();
    std::printf("%.6f %.6f %.3f\n", f.seconds, f.cpuSeconds, f.megabytes);
    return 0;
}

bool measureInChild(const QString& which, Figures& f)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--only=") + which});
    if (!child.waitForFinished(600000) || child.exitCode() != 0)
        return false;
    const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
    if (fields.size() != 3)
        return false;
    f.seconds = fields[0].toDouble();
    f.cpuSeconds = fields[1].toDouble();
    f.megabytes = fields[2].toDouble();
    return true;
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1 && arguments[1].startsWith(QLatin1String("--only=")))
        return runOne(arguments[1].mid(7));

    std::printf("%d rows of 10 columns into a shown list view, messages processed per row\n", rowCount);
    Figures binding, plain;
    if (!measureInChild(QStringLiteral("binding"), binding) || !measureInChild(QStringLiteral("plain"), plain)) {
        std::printf("a measurement did not finish\n");
        return 1;
    }
    print("NmSNMPRequest2Edits::RowReceived", binding);
    print("QTreeWidget::addTopLevelItem", plain);
    std::printf("binding / plain: %.2f (wall), %.2f (cpu), %.2f (memory)\n", binding.seconds / plain.seconds,
                binding.cpuSeconds / plain.cpuSeconds, binding.megabytes / plain.megabytes);
    std::printf("goal, under 2 s and under 60 MB for the binding: %s (wall), %s (cpu)\n",
                binding.seconds < 2.0 && binding.megabytes < 60.0 ? "met" : "NOT met",
                binding.cpuSeconds < 2.0 && binding.megabytes < 60.0 ? "met" : "NOT met");
    return 0;
}
