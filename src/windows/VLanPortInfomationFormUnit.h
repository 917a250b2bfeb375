#pragma once
// The VLAN settings of each bridge port: port VLAN ID, acceptable frame
// types, ingress filtering and GVRP, with GVRP's failure counter and last
// PDU origin. Set writes the selected port and selects it again once the
// table has been read anew.
#include "windows/TableEditorForm.h"

class TVLanPortInfomationForm : public TableEditorForm {
    Q_OBJECT
public:
    static constexpr char RefreshNotComplete[] = "Refresh Not Complete";
    enum Column { Port = 0, VlanId = 1, AcceptableFrameTypes = 2, IngressFiltering = 3, GvrpStatus = 4,
                  GvrpFailedRegistrations = 5, GvrpLastPduOrigin = 6 };

    explicit TVLanPortInfomationForm(QWidget* owner = nullptr);
    ~TVLanPortInfomationForm() override;

    QTreeWidget* LV_dot1qPortVlanEntry = nullptr;
    QLineEdit* PortVLanID = nullptr;
    QComboBox* CB_AcceptableFrameTypes = nullptr;
    QComboBox* CB_IngressFiltering = nullptr;
    QComboBox* CB_GvrpStatus = nullptr;
    QLabel* ST_GvrpFailedRegistrations = nullptr;
    QLabel* ST_GvrpLastPduOrigin = nullptr;

    void RefreshBtnClick();
    void SetBtnClick();

private:
    void ReselectRow();

    QString m_reselect; // first-column text of the row Set wrote
};
