#pragma once
// The static VLAN table: one row per configured VLAN with its name, egress,
// forbidden and untagged ports and row status; Add creates the VLAN typed
// in the detail area, Set rewrites the selected one column by column,
// Delete destroys it.
#include "windows/TableEditorForm.h"

class TVlanStaticForm : public TableEditorForm {
    Q_OBJECT
public:
    // Descriptor positions of the static VLAN table.
    enum Column { VlanIndex = 0, Name = 1, EgressPorts = 2, ForbiddenPorts = 3, UntaggedPorts = 4, RowStatus = 5 };
    // Positions in the Status combo box (the row-status option list).
    static constexpr int StatusCreateAndGo = 3;
    static constexpr int StatusDestroy = 5;
    // The name column holds at most 32 octets.
    static constexpr char NameFormat[] = "%s{l32}";

    explicit TVlanStaticForm(QWidget* owner = nullptr);
    ~TVlanStaticForm() override;

    QTreeWidget* LV_dot1qVlanStaticEntry = nullptr;
    QLineEdit* ED_VLANID = nullptr;
    QLineEdit* ED_VLANName = nullptr;
    QComboBox* Status = nullptr;
    QLabel* NextFreeLocalVlanIndex = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    QScrollArea* ScrollBox2 = nullptr;
    QScrollArea* ScrollBox3 = nullptr;
    TPortUitForm* EgressGrid = nullptr;
    TPortUitForm* ForbiddenGrid = nullptr;
    TPortUitForm* UntaggedGrid = nullptr;
    QPushButton* btnStop = nullptr;
    QLabel* ST_Count2 = nullptr;

    void RefreshBtnClick();
    void SetBtnClick();
    void AddBtnClick();
    void DeleteBtnClick();
    void btnStopClick();
    void btnCloseClick();

protected:
    void FormClose() override;

private:
    void FormCreate();
    void BuildPortGrids();
    void ClearDetail();
    void ShowRowButtons(bool rowSelected);
    void LV_dot1qVlanStaticEntrySelectItem();
    QWidget* BuildDetail();
    // The VLAN ID, and the name when it is written, as the device takes
    // them; a refused one shows the edit constraint's message.
    bool RequireVlanId();
    bool RequireName();

    NmSNMPRequest2Edits* m_nextFree = nullptr;
};
