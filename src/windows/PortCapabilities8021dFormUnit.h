/*
 * Declares the capability window with its list, count label, status bar, Refresh button and the
 * binding behind them.
 */
#pragma once
// The 802.1D capability bits of each bridge port, read-only.
#include "windows/TableEditorForm.h"

class NmSNMPRequest2Edits;
class QLabel;
class QPushButton;
class QStatusBar;
class QTreeWidget;

class TPortCapabilities8021dForm : public TableEditorForm {
    Q_OBJECT
public:
    explicit TPortCapabilities8021dForm(QWidget* owner = nullptr);
    ~TPortCapabilities8021dForm() override;

    QTreeWidget* LV_dot1dPortCapabilitiesEntry = nullptr;
    QLabel* ST_Count = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QPushButton* RefreshBtn = nullptr;

    // Null when creating the binding threw in FormCreate.
    NmSNMPRequest2Edits* CapabilitiesBinding() const { return m_capabilities; }

    void RefreshBtnClick();

private:
    void FormCreate();

    // Set once by FormCreate.
    NmSNMPRequest2Edits* m_capabilities = nullptr;
};
