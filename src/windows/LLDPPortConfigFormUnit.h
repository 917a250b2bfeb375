#pragma once
// LLDP port configuration: per port the administration status, whether
// notifications are sent, and the basic TLVs it transmits (edited in
// TLLDPPortConfigurationForm).
#include "windows/LldpTlvPortTableForm.h"

class QComboBox;
class TLLDPPortConfigurationForm;

class TLLDPPortConfigForm : public LldpTlvPortTableForm {
    Q_OBJECT
public:
    explicit TLLDPPortConfigForm(QWidget* owner = nullptr);
    ~TLLDPPortConfigForm() override;

    QComboBox* AdminStateComboBox = nullptr;
    QComboBox* NotificationComboBox = nullptr;
    TLLDPPortConfigurationForm* PortConfigurationForm = nullptr; // kept for the window's lifetime
};
