#pragma once
// LLDP dot3 port configuration: the 802.3 TLVs each port transmits,
// edited in TLLDPDot3PortConfigurationForm.
#include "windows/LldpTlvPortTableForm.h"

class TLLDPDot3PortConfigurationForm;

class TLLDPDot3PortConfigForm : public LldpTlvPortTableForm {
    Q_OBJECT
public:
    explicit TLLDPDot3PortConfigForm(QWidget* owner = nullptr);
    ~TLLDPDot3PortConfigForm() override;

    TLLDPDot3PortConfigurationForm* Dot3PortConfigurationForm = nullptr; // kept for the window's lifetime
};
