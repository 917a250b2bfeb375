#pragma once
// The MLD snooping groups learned per VLAN: the selected group's IPv6 group
// and source addresses (32 hexadecimal digits each) and its include and
// exclude ports.
#include "windows/SnoopingGroupListForm.h"

class TMLD_SnoopingGroupForm : public SnoopingGroupListForm {
    Q_OBJECT
public:
    enum Column { Vlan = 0, GroupAddress = 1, SourceAddress = 2, IncludePorts = 3, ExcludePorts = 4 };

    explicit TMLD_SnoopingGroupForm(QWidget* owner = nullptr);

    QLineEdit* VIDEdit = nullptr;
    QLineEdit* edtIPAddress = nullptr;
    QLineEdit* edtMAC = nullptr; // the source address
    TPortUitForm* IncludeGrid = nullptr;
    TPortUitForm* ExcludeGrid = nullptr;
};
