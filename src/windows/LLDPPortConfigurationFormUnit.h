#pragma once
// The TLV dialog of the LLDP port configuration window: the four basic
// TLVs a port may send.
#include "windows/LldpTlvDialog.h"

class QCheckBox;

class TLLDPPortConfigurationForm : public LldpTlvDialog {
    Q_OBJECT
public:
    static constexpr char CaptionPrefix[] = "Port Configuration Table Setting: ";

    explicit TLLDPPortConfigurationForm(QWidget* owner);

    QCheckBox* portDescCBX = nullptr;
    QCheckBox* sysNameCBX = nullptr;
    QCheckBox* sysDescCBX = nullptr;
    QCheckBox* sysCapCBX = nullptr;
};
