#pragma once
// The 802.1X guest VLAN: the name of the static VLAN that takes in
// unauthenticated clients and the ports it applies to. When the device
// already holds the name typed, Set writes the ports alone; Delete asks the
// device to remove the guest VLAN.
#include "windows/NamedMemberForm.h"

class TGuestVlanForm : public NamedMemberForm {
    Q_OBJECT
public:
    // Descriptor positions of the name and port list.
    enum Column { VlanName = 0, Ports = 1 };

    explicit TGuestVlanForm(QWidget* owner = nullptr);
    ~TGuestVlanForm() override;

    QLineEdit* edtName = nullptr;
    QLineEdit* Edit1 = nullptr;    // invisible: the guest VLAN name the device holds
    QComboBox* cbxDel = nullptr;   // invisible: the delete state
    QGroupBox* GroupBox1 = nullptr; // "Guest VLAN Ports"
    TPortUitForm* PortGrid = nullptr;
    QPushButton* BT_Get = nullptr;
    QPushButton* SetBtn = nullptr;
    QPushButton* DelBtn = nullptr;
    QPushButton* BT_Close = nullptr;

    void BT_GetClick();
    void SetBtnClick();
    void DelBtnClick();
    void BT_CloseClick();

private:
    void FormCreate();

    NmSNMPRequest2Edits* m_members = nullptr; // A: name and ports
    NmSNMPRequest2Edits* m_current = nullptr; // B: the name held
    NmSNMPRequest2Edits* m_delete = nullptr;  // C: delete state
};
