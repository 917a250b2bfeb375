#pragma once
// LLDP 802.1: protocol identity transmission per port and protocol.
#include "windows/LldpTxTableForm.h"

class TLLDPConfigProtocolForm : public LldpTxTableForm {
    Q_OBJECT
public:
    explicit TLLDPConfigProtocolForm(QWidget* owner = nullptr);
};
