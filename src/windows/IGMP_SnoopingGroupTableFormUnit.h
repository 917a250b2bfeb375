#pragma once
// The IGMP snooping groups learned per VLAN and source: the selected group's
// addresses, timers and report count, and its include, exclude and router
// ports in stacking grids of 32 slots.
#include "windows/SnoopingGroupListForm.h"

class QLabel;
class TStackingPortUitForm;

class TIGMP_SnoopingGroupTableForm : public SnoopingGroupListForm {
    Q_OBJECT
public:
    enum Column {
        Vlan = 0,
        SourceAddress = 1,
        GroupAddress = 2,
        IncludePorts = 3,
        ExcludePorts = 4,
        RouterPorts = 5,
        UpTime = 6,
        ExpiryTime = 7,
        ReportCount = 8,
    };
    static constexpr int GridSlots = 32;

    explicit TIGMP_SnoopingGroupTableForm(QWidget* owner = nullptr);

    QLabel* stVlanID = nullptr;
    QLabel* stSourceAddress = nullptr;
    QLabel* stGroupAddress = nullptr;
    QLineEdit* InputUpTime = nullptr;
    QLineEdit* InputExpiryTime = nullptr;
    QLineEdit* txtReportCount = nullptr;
    TStackingPortUitForm* IncludeGrid = nullptr;
    TStackingPortUitForm* ExcludeGrid = nullptr;
    TStackingPortUitForm* RouterGrid = nullptr;
};
