#pragma once
// LLDP 802.1: protocol VLAN transmission per port and VLAN.
#include "windows/LldpTxTableForm.h"

class TLLDPConfigProtocolVLANForm : public LldpTxTableForm {
    Q_OBJECT
public:
    explicit TLLDPConfigProtocolVLANForm(QWidget* owner = nullptr);
};
