#pragma once
// LLDP: the link aggregation state each remote system reports.
#include "windows/LldpNeighbourListForm.h"

class TLLDPDot3RemoteLinkAggForm : public LldpNeighbourListForm {
    Q_OBJECT
public:
    explicit TLLDPDot3RemoteLinkAggForm(QWidget* owner = nullptr);
};
