#pragma once
// The IGMP snooping multicast VLANs: one row per multicast VLAN with its
// name, source, member, tagged member and untagged source ports, state,
// replacement source address and priority. Add creates the VLAN typed in
// the detail area (its ports are set afterwards with Set), Set rewrites the
// selected one in a single request, Delete destroys it.
#include "windows/TableEditorForm.h"

#include <QList>

class TISMVLANForm : public TableEditorForm {
    Q_OBJECT
public:
    // Descriptor positions of the multicast VLAN table.
    enum Column {
        VlanId = 0,
        VlanName = 1,
        SourcePort = 2,
        MemberPort = 3,
        TagMemberPort = 4,
        State = 5,
        ReplaceSourceIp = 6,
        RowStatus = 7,
        UntagSourcePort = 8,
        RemapPriority = 9,
        ReplacePriority = 10,
    };
    // Positions in the combo boxes (row-status and enabled/disabled lists).
    static constexpr int StatusCreateAndGo = 3;
    static constexpr int StatusDestroy = 5;
    static constexpr int ReplacePriorityDisabled = 1;
    static constexpr char SpecifyVlanId[] = "Please specify VLAN ID";
    static constexpr char SpecifyVlanName[] = "Please specify VLAN Name";

    explicit TISMVLANForm(QWidget* owner = nullptr);
    ~TISMVLANForm() override;

    QTreeWidget* lvISMVLAN = nullptr;
    QLineEdit* ED_VLANID = nullptr;
    QLineEdit* ED_VLANName = nullptr;
    QLineEdit* edtSourceIP = nullptr;
    QComboBox* cbxVLANState = nullptr;
    QLineEdit* Edit_RemapPriority = nullptr;
    QComboBox* ComboBox_ReplacePriority = nullptr;
    QComboBox* cbxStatus = nullptr;
    QTabWidget* PageControl1 = nullptr;
    TPortUitForm* SourceGrid = nullptr;
    TPortUitForm* MemberGrid = nullptr;
    TPortUitForm* TagMemberGrid = nullptr;
    TPortUitForm* UntagSourceGrid = nullptr;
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
    QWidget* BuildDetail();
    void ClearDetail();
    void lvISMVLANSelectItem();
    void ShowRowState(bool rowSelected);
    // The optional fields left empty are left out of the write.
    void LeaveOutEmptyFields(NmVarFlagGuard& flags) const;
    // A typed replacement source address must be a dotted quad.
    bool SourceIpAccepted();

    QList<QScrollArea*> m_gridBoxes;
};
