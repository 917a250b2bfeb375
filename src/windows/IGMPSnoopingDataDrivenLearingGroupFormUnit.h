#pragma once
// The IGMP groups learned from multicast data (data-driven learning): the
// selected group's address, timers and router ports; Set with "clear" in
// Clear Group removes the group from the switch.
#include "windows/SnoopingGroupListForm.h"

class QComboBox;
class QLabel;

class TIGMPSnoopingDataDrivenLearingGroupForm : public SnoopingGroupListForm {
    Q_OBJECT
public:
    enum Column { Vlan = 0, GroupAddress = 1, RouterPorts = 2, UpTime = 3, ExpiryTime = 4, ClearGroup = 5 };

    explicit TIGMPSnoopingDataDrivenLearingGroupForm(QWidget* owner = nullptr);

    QLabel* stVID = nullptr;
    QLineEdit* edtIPAddress = nullptr;
    QLineEdit* edtUptime = nullptr;
    QLineEdit* edtExpiryTime = nullptr;
    QComboBox* CBoxClear = nullptr;
    TPortUitForm* RouterGrid = nullptr;

    void btnSetClick();
};
