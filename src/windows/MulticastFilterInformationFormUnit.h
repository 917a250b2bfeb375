#pragma once
// Static multicast filters: the ports a multicast MAC address in a VLAN is
// forwarded to. Add makes a permanent entry for the VLAN and address typed,
// Edit (the button SetBtn) rewrites the selected entry's egress ports,
// Delete marks it invalid.
#include "windows/TableEditorForm.h"

class TMulticastFilterInformationForm : public TableEditorForm {
    Q_OBJECT
public:
    enum Column { VlanIndex = 0, Address = 1, ReceivePort = 2, EgressPorts = 3, Status = 4 };
    // Positions in CB_Status.
    static constexpr int StatusInvalid = 0;
    static constexpr int StatusPermanent = 1;

    explicit TMulticastFilterInformationForm(QWidget* owner = nullptr);
    ~TMulticastFilterInformationForm() override;

    QTreeWidget* LV_dot1qStaticMulticastEntry = nullptr;
    QLineEdit* ED_MulticastVID = nullptr;
    QLineEdit* ED_MACAddress = nullptr;
    // The receive port of the entry: not shown, "0" (any port) for new entries.
    QLineEdit* ReceiveEdit = nullptr;
    QComboBox* CB_Status = nullptr;
    QTabWidget* PageControl1 = nullptr;
    TPortUitForm* EgressGrid = nullptr;
    TPortUitForm* ForbiddenGrid = nullptr;

    void RefreshBtnClick();
    void SetBtnClick();
    void AddBtnClick();
    void DeleteBtnClick();

protected:
    void FormClose() override;

private:
    void RowSelected();
    void ClearDetail();
    bool IndexTyped();
};
