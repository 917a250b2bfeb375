#pragma once
// The port grid's twin that can also disable and enable all its boxes, as
// windows do while a port list does not apply.
#include "panel/PortUnitFormUnit.h"

class TStackingPortUitForm : public TPortUitForm {
    Q_OBJECT
public:
    explicit TStackingPortUitForm(QWidget* parent = nullptr);

    void DisableAll();
    void EnableAll();
};
