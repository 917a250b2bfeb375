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

    void BT_GetClick() override;
    void SetBtnClick() override;

private:
    void FormCreate();
};
