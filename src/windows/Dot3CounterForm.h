#pragma once
// The common ground of the IEEE 802.3 MAC control and pause windows: a
// list of the ports, and for the port selected its counters, read once
// when it is selected and then, if an interval is chosen, again on every
// tick of the refresh timer. A tick that finds the previous read still
// under way is skipped, so reads never overlap; the timer runs only while
// a port is selected.
#include "windows/TableEditorForm.h"

#include <QStringList>

class NmSNMPRequest2Edits;
class QComboBox;
class QPushButton;
class QStatusBar;
class QTimer;
class QTreeWidget;
class QVBoxLayout;
struct NmSNMPVarDescriptor;

class Dot3CounterForm : public TableEditorForm {
    Q_OBJECT
public:
    static constexpr char NotCompleted[] = "Get data not completed.";
    // The refresh intervals offered, in cbxInterval's order; 0 is "none".
    static const QStringList& IntervalNames();
    static int IntervalMs(int index);

    QTreeWidget* ListView1 = nullptr;
    QTreeWidget* ListView2 = nullptr;
    QTreeWidget* lvChart = nullptr;
    QComboBox* cbxInterval = nullptr;
    QTimer* Timer1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QPushButton* btnGet = nullptr;
    QPushButton* btnClose = nullptr;

    NmSNMPRequest2Edits* TableBinding() const { return m_table; }
    NmSNMPRequest2Edits* CounterBinding() const { return m_counters; }
    // The selected port's instance, as the first column shows it; empty without one.
    const QString& CounterPort() const { return m_port; }

    void btnGetClick();
    void cbxIntervalChange();
    void Timer1Timer();
    void btnCloseClick();

protected:
    // counterRows: the captions of ListView2's rows, one per counter.
    Dot3CounterForm(QWidget* owner, const NmSNMPVarDescriptor* table, const NmSNMPVarDescriptor* counters,
                    const QStringList& counterRows);
    // Builds both bindings and starts the first read; the subclass calls it
    // once its own controls exist.
    void FormCreate();

    // The subclass binds its detail controls to the table binding.
    virtual void BindDetail(NmSNMPRequest2Edits& table) = 0;
    // When the table read has ended.
    virtual void TableReadDone() {}
    // A port was selected (true) or the selection cleared (false).
    virtual void SelectionChanged(bool selected) { Q_UNUSED(selected); }
    // Empties the counters and the subclass's detail controls and stops the timer.
    virtual void ClearDetail();

    QVBoxLayout* Buttons = nullptr; // the button column, for the subclass's buttons
    void FormClose() override;

private:
    void ListView1Click();
    // Reads the counters of m_port and shows them; false (with the status
    // line or a box telling why) when no value came.
    bool ReadCounters(bool fromTimer);
    void StopTimer();

    const NmSNMPVarDescriptor* m_tableDescriptors;
    const NmSNMPVarDescriptor* m_counterDescriptors;
    NmSNMPRequest2Edits* m_table = nullptr;
    NmSNMPRequest2Edits* m_counters = nullptr;
    QString m_port;
};
