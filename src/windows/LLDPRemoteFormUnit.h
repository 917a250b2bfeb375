#pragma once
// LLDP: the remote systems learned on each port, with their capabilities by name.
#include "windows/LldpNeighbourListForm.h"

class TLLDPRemoteForm : public LldpNeighbourListForm {
    Q_OBJECT
public:
    explicit TLLDPRemoteForm(QWidget* owner = nullptr);
};
