#pragma once
// The TLV dialog of the LLDP dot3 port configuration window: the 802.3
// TLVs a port may send. powerViaMDI has a box that is never shown; the
// bit keeps what the device reported.
#include "windows/LldpTlvDialog.h"

class QCheckBox;

class TLLDPDot3PortConfigurationForm : public LldpTlvDialog {
    Q_OBJECT
public:
    static constexpr char CaptionPrefix[] = "LLDP Dot3 Port Configuration Table Setting: ";

    explicit TLLDPDot3PortConfigurationForm(QWidget* owner);

    QCheckBox* macPhyConfigStatuscbx = nullptr;
    QCheckBox* powerViaMDIcbx = nullptr;
    QCheckBox* linkAggregationcbx = nullptr;
    QCheckBox* maxFrameSizecbx = nullptr;
};
