#pragma once
// The current VLAN table: every VLAN the switch runs now (static and
// learned) with its egress and untagged ports, and the count of VLAN
// deletions. Read only; no ready flag, so it closes at any time.
#include "windows/TableEditorForm.h"

class NmSNMPRequest2Edits;
class QLabel;
class QPushButton;
class QScrollArea;
class QStatusBar;
class QTabWidget;
class QTreeWidget;
class TPortUitForm;

class TVLanCurrentTableForm : public TableEditorForm {
    Q_OBJECT
public:
    // Descriptor positions of the current VLAN table.
    enum Column { TimeMark = 0, Index = 1, FdbId = 2, EgressPorts = 3, UntaggedPorts = 4, Status = 5, CreationTime = 6 };

    explicit TVLanCurrentTableForm(QWidget* owner = nullptr);
    ~TVLanCurrentTableForm() override;

    QTreeWidget* LV_dot1qVlanCurrentEntry = nullptr;
    QLabel* VlanNumDeletes = nullptr;
    QLabel* StaticText1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    TPortUitForm* EgressGrid = nullptr;
    TPortUitForm* UntaggedGrid = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QPushButton* RefreshBtn = nullptr;
    QPushButton* SetBtn = nullptr; // part of the layout, never shown
    QPushButton* btnClose = nullptr;
    QLabel* ST_Count2 = nullptr;

    NmSNMPRequest2Edits* TableBinding() const { return m_table; }

    void RefreshBtnClick();

private:
    void FormCreate();
    void ClearDetail();

    NmSNMPRequest2Edits* m_scalars = nullptr;
    NmSNMPRequest2Edits* m_table = nullptr;
};
