/*
 * Shows a table of ports and, for the selected port, a list of counter values that can be reread
 * on a timer. One binding fills the port list. A second, synchronous binding reads the selected
 * port's counters into a hidden list, whose first row is copied by position into the visible
 * counter rows. The constructor only builds widgets; FormCreate then makes both bindings and
 * starts the table read. Selecting a port, choosing an interval and each timer tick all lead to
 * ReadCounters, and any failure or deselection clears the port and stops the timer.
 */
#include "windows/Dot3CounterForm.h"

#include "generator/NamedControl.h"
#include "generator/WindowBindings.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "mgmtlib/NmSNMPVarList.h"
#include "platform/GuiDialogs.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <iterator>

namespace {
// Parallel to IntervalNames: index 0, "none", is 0 ms, which stops the timer, and index 5, "1m",
// is 60000.
constexpr int IntervalMilliseconds[] = {0, 2000, 5000, 10000, 30000, 60000};
// How often a port selected while its previous read is still under way looks again.
constexpr int BusyRetryMs = 20;
} // namespace

const QStringList& Dot3CounterForm::IntervalNames()
{
    static const QStringList names = {QStringLiteral("none"), QStringLiteral("2s"),  QStringLiteral("5s"),
                                      QStringLiteral("10s"),  QStringLiteral("30s"), QStringLiteral("1m")};
    return names;
}

int Dot3CounterForm::IntervalMs(int index)
{
    // Any index outside the table, including the -1 of an empty combo box, gives 0, which stops
    // the timer.
    return index >= 0 && index < int(std::size(IntervalMilliseconds)) ? IntervalMilliseconds[index] : 0;
}

Dot3CounterForm::Dot3CounterForm(QWidget* owner, const NmSNMPVarDescriptor* table, const NmSNMPVarDescriptor* counters,
                                 const QStringList& counterRows)
    : TableEditorForm(owner), m_tableDescriptors(table), m_counterDescriptors(counters)
{
    // Closing stops the reads and waits for them to end.
    SetRefusesCloseWhileBusy(false);
    VRX_NAMED(ListView1, this);
    VRX_NAMED(ListView2, this);
    VRX_NAMED(lvChart, this);
    VRX_NAMED(cbxInterval, this);
    VRX_NAMED(Timer1, this);
    // The period is the promise: a coarse timer may drift by 5 %.
    Timer1->setTimerType(Qt::PreciseTimer);
    // Holds the raw counter row that m_counters reads; only ListView2 is shown to the user.
    lvChart->setVisible(false);
    cbxInterval->addItems(IntervalNames());
    ListView2->setColumnCount(2);
    ListView2->setHeaderLabels({QStringLiteral("Counter"), QStringLiteral("Value")});
    ListView2->setRootIsDecorated(false);
    // One row per caption. ReadCounters fills column 1 of row i from column i of the read.
    for (const QString& caption : counterRows)
        ListView2->addTopLevelItem(new QTreeWidgetItem(QStringList{caption, QString()}));
    StatusBar1 = MakeStatusBar();
    btnGet = MakeButton("btnGet", QStringLiteral("Refresh"), [this] { btnGetClick(); });
    btnClose = MakeButton("btnClose", QStringLiteral("Close"), [this] { btnCloseClick(); });

    Buttons = new QVBoxLayout;
    Buttons->addWidget(btnGet);
    Buttons->addWidget(btnClose);
    Buttons->addStretch(1);

    auto* interval = new QHBoxLayout;
    interval->addWidget(new QLabel(QStringLiteral("Refresh Interval"), this));
    interval->addWidget(cbxInterval, 1);
    auto* left = new QVBoxLayout;
    left->addWidget(ListView1, 1);
    left->addWidget(ListView2);
    left->addLayout(interval);
    left->addWidget(lvChart);
    LayOutColumns(left, Buttons, StatusBar1);
    resize(560, 560);

    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    connect(cbxInterval, &QComboBox::currentIndexChanged, this, [this] { cbxIntervalChange(); });
}

void Dot3CounterForm::FormCreate()
{
    // Resets the interval to none, so no tick can fire before a port is selected.
    StopTimer();
    try {
        m_table = CreateBinding(m_tableDescriptors, 2, 1, ListView1);
        BindDetail(*m_table);
        m_table->OnGetResult = Bindings()->readyWhenFinished([this](NmSNMPRequest2Controls*, const NmSNMPError&) {
            TableReadDone();
        });
        // After the binding's own selection handler has filled the controls.
        connect(ListView1->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { ListView1Click(); });

        m_counters = Bindings()->create<NmSNMPRequest2Edits>();
        m_counters->Request.varList = NmSNMPVarList(m_counterDescriptors, 1, 0);
        m_counters->BindListView(lvChart, false);
        m_counters->SetStatusPanel(StatusPanel());
        // The binding is synchronous so that ReadCounters can inspect lvChart as soon as Get
        // returns.
        m_counters->Asynchronous = false;
        StartRead(*m_table);
    } catch (const NmException& error) {
        Bindings()->setReady(true);
        StatusPanel()->setText(error.message());
    }
}

void Dot3CounterForm::StopTimer()
{
    Timer1->stop();
    // The blocker keeps the reset to "none" from calling cbxIntervalChange.
    const QSignalBlocker quiet(cbxInterval);
    cbxInterval->setCurrentIndex(0);
}

void Dot3CounterForm::ClearDetail()
{
    StopTimer();
    // With no port, timer ticks and interval changes do nothing until a port is selected again.
    m_port.clear();
    for (int i = 0; i < ListView2->topLevelItemCount(); ++i)
        ListView2->topLevelItem(i)->setText(1, QString());
    lvChart->clear();
}

void Dot3CounterForm::ListView1Click()
{
    QList<QTreeWidgetItem*> selected = ListView1->selectedItems();
    if (selected.isEmpty()) {
        ClearDetail();
        SelectionChanged(false);
        return;
    }
    if (m_counters && m_counters->Busy) {
        // A tick's read is still under way: end it, and show this port once it has.
        m_counters->Request.active = false;
        // Retries every 20 ms until the running read has ended. The port is taken from the
        // selection as it stands at that moment.
        QTimer::singleShot(BusyRetryMs, this, [this] { ListView1Click(); });
        return;
    }
    // The port's index is the first column of the first selected row.
    m_port = selected.first()->text(0);
    SelectionChanged(true);
    ReadCounters(false);
}

bool Dot3CounterForm::ReadCounters(bool fromTimer)
{
    if (!m_counters || m_port.isEmpty())
        return false;
    // The counters of this port: each OID followed by the port's index.
    NmSNMPVarList list(m_counterDescriptors, 1, 0);
    // The list is rebuilt from the bare descriptors on every call, so suffixes never pile up.
    list.appendInstanceSuffix(m_port);
    m_counters->Request.varList = list;
    lvChart->clear();
    // A port change may have cleared active to end the previous read, so it is switched back on
    // for this one.
    m_counters->Request.active = true;
    try {
        m_counters->Get();
    } catch (const NmException& error) {
        m_counters->ShowStatus(error.message());
    }
    // An empty lvChart after Get means nothing was read. A timer failure goes to the status line
    // rather than opening a dialog on every tick, and ClearDetail then stops the timer.
    if (lvChart->topLevelItemCount() == 0) {
        if (fromTimer)
            m_counters->ShowStatus(QLatin1String(NotCompleted));
        else
            NmDialogs::showMessage(this, QLatin1String(NotCompleted));
        ClearDetail();
        return false;
    }
    const QTreeWidgetItem* values = lvChart->topLevelItem(0);
    // With 3 captions and a read row of 5 columns, the first three values are shown. With more
    // captions than columns, the extra rows keep a blank value.
    for (int i = 0; i < ListView2->topLevelItemCount() && i < values->columnCount(); ++i)
        ListView2->topLevelItem(i)->setText(1, values->text(i));
    return true;
}

void Dot3CounterForm::cbxIntervalChange()
{
    const int ms = IntervalMs(cbxInterval->currentIndex());
    // Choosing an interval before any port is selected only stops the timer. Otherwise start
    // restarts the timer with the new period, so "5s" ticks every 5000 ms.
    if (ms <= 0 || m_port.isEmpty()) {
        Timer1->stop();
        return;
    }
    Timer1->start(ms);
}

void Dot3CounterForm::Timer1Timer()
{
    // The previous read has not ended: this tick is skipped, never queued.
    if (!m_counters || m_counters->Busy || m_port.isEmpty())
        return;
    ReadCounters(true);
}

void Dot3CounterForm::btnGetClick()
{
    // Ignored unless the window is ready and the table binding is idle.
    if (!m_table || !Ready() || m_table->Busy)
        return;
    // Clearing first stops the timer and forgets the port, so no tick reads counters while the
    // table reloads.
    ClearDetail();
    StartRead(*m_table);
}

void Dot3CounterForm::btnCloseClick()
{
    StopTimer();
    close();
}

void Dot3CounterForm::FormClose()
{
    StopTimer();
    // The timer is stopped and the selection cleared before the base class closes the window.
    ListView1->clearSelection();
    TableEditorForm::FormClose();
}
