#pragma once
// The IGMP snooping router ports of each VLAN, in stacking grids; closing
// stops a read under way.
#include "windows/MulticastRouterPortsForm.h"

class TIGMPRouterPortsForm : public MulticastRouterPortsForm {
    Q_OBJECT
public:
    explicit TIGMPRouterPortsForm(QWidget* owner = nullptr);
};
