#pragma once
// Ethernet masks of CPU interface filtering (profiles 1-3): the Ethernet
// mask window on the CPU table, without a VLAN mask.
#include "windows/EthernetMaskInformationFormUnit.h"

class TCPUEthernetInformationForm : public TEthernetMaskInformationForm {
    Q_OBJECT
public:
    explicit TCPUEthernetInformationForm(QWidget* owner = nullptr);
    ~TCPUEthernetInformationForm() override;
};
