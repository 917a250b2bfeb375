#pragma once
// A read-only table of counters per 802.1X supplicant (keyed by its MAC
// address and port), read synchronously; Refresh (Button1) reads again.
// The MAC statistics and diagnostics windows differ only in their table.
#include "windows/TableEditorForm.h"

struct NmSNMPVarDescriptor;

class StatisticsTableForm : public TableEditorForm {
    Q_OBJECT
public:
    QTreeWidget* ListView1 = nullptr;
    QPushButton* Button1 = nullptr;

    void Button1Click();

protected:
    StatisticsTableForm(QWidget* owner, const NmSNMPVarDescriptor* table);
    // Builds the binding and reads; the subclass calls it once constructed.
    void FormCreate();

private:
    const NmSNMPVarDescriptor* m_descriptors;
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
