#pragma once
// LLDP: the link aggregation state of each local port.
#include "windows/LldpNeighbourListForm.h"

class TLLDPDot3LinkAggForm : public LldpNeighbourListForm {
    Q_OBJECT
public:
    explicit TLLDPDot3LinkAggForm(QWidget* owner = nullptr);
};
