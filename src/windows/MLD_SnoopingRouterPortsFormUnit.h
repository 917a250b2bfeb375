#pragma once
// The MLD snooping router ports of each VLAN; Stop ends a read, and the
// window does not close while one is under way.
#include "windows/MulticastRouterPortsForm.h"

class TMLD_SnoopingRouterPortsForm : public MulticastRouterPortsForm {
    Q_OBJECT
public:
    explicit TMLD_SnoopingRouterPortsForm(QWidget* owner = nullptr);
};
