#pragma once
// LLDP 802.1: VLAN name transmission per port and VLAN (one row per static VLAN membership).
#include "windows/LldpTxTableForm.h"

class TLLDPConfigVLANNameForm : public LldpTxTableForm {
    Q_OBJECT
public:
    explicit TLLDPConfigVLANNameForm(QWidget* owner = nullptr);
};
