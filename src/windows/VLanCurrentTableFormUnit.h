#pragma once
// The current VLAN table: every VLAN the switch runs now (static and
// learned) with its egress and untagged ports, and the count of VLAN
// deletions. Read only; no ready flag, so it closes at any time.
#include "windows/TableEditorForm.h"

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
    QLabel* ST_Count2 = nullptr;

    void RefreshBtnClick();

private:
    void FormCreate();
    void ClearDetail();

    NmSNMPRequest2Edits* m_scalars = nullptr;
};
