#pragma once
// The 802.1Q base settings: version, VLAN limits, the number of VLANs,
// and the switch's GVRP status, the one value Set writes.
#include "windows/TableEditorForm.h"

class TVLanGeneralInfoForm : public TableEditorForm {
    Q_OBJECT
public:
    explicit TVLanGeneralInfoForm(QWidget* owner = nullptr);
    ~TVLanGeneralInfoForm() override;

    QLabel* VlanVersionNumber = nullptr;
    QLabel* MaxVlanId = nullptr;
    QLabel* MaxSupportedVlans = nullptr;
    QLabel* CurrentNumOfVlans = nullptr;
    QComboBox* GvrpStatus = nullptr;

    void RefreshBtnClick();
    void SetBtnClick();

private:
    NmSNMPRequest2Edits* m_base = nullptr;
};
