#pragma once
// A read-only table of counters per 802.1X supplicant (keyed by its MAC
// address and port), read synchronously; Refresh (Button1) reads again.
// The MAC statistics and diagnostics windows differ only in their table.
#include "windows/TableEditorForm.h"

class NmSNMPRequest2Edits;
class QPushButton;
class QStatusBar;
class QTreeWidget;
struct NmSNMPVarDescriptor;

class StatisticsTableForm : public TableEditorForm {
    Q_OBJECT
public:
    QTreeWidget* ListView1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QPushButton* Button1 = nullptr;

    NmSNMPRequest2Edits* TableBinding() const { return m_table; }
    void Button1Click();

protected:
    StatisticsTableForm(QWidget* owner, const NmSNMPVarDescriptor* table);
    // Builds the binding and reads; the subclass calls it once constructed.
    void FormCreate();

private:
    const NmSNMPVarDescriptor* m_descriptors;
    NmSNMPRequest2Edits* m_table = nullptr;
};

class TMacStatisticTableForm : public StatisticsTableForm {
    Q_OBJECT
public:
    explicit TMacStatisticTableForm(QWidget* owner = nullptr);
};

class TDiagnosticsInformationForm : public StatisticsTableForm {
    Q_OBJECT
public:
    explicit TDiagnosticsInformationForm(QWidget* owner = nullptr);
};
