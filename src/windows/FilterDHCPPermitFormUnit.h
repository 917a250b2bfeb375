#pragma once
// DHCP server screening: the DHCP servers allowed to answer which clients
// on which ports (a server address and a client MAC address per entry).
// Add creates the entry typed with the ports ticked, Delete removes the
// selected one.
#include "windows/TableEditorForm.h"

class NmSNMPRequest2Edits;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTreeWidget;
class TPortUitForm;

class TFilterDHCPPermitForm : public TableEditorForm {
    Q_OBJECT
public:
    enum Column { ServerIp = 0, ClientMac, Ports, Status };
    static constexpr char SelectPorts[] = "Please select a certain portlist to configure!";
    // The port list's bits: one per port slot of the grid.
    static constexpr int PortBits = 56;
    // Positions in the six-value status box.
    static constexpr int StatusCreateAndGo = 3;
    static constexpr int StatusDestroy = 5;

    explicit TFilterDHCPPermitForm(QWidget* owner = nullptr);
    ~TFilterDHCPPermitForm() override;

    QTreeWidget* LV_Permit = nullptr;
    QLineEdit* edtIpAddr = nullptr;
    QLineEdit* edtMacAddr = nullptr;
    QComboBox* ComboStatus = nullptr;
    TPortUitForm* PortGrid = nullptr;
    QLabel* StaticText1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QPushButton* btnGet = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnClose = nullptr;

    NmSNMPRequest2Edits* TableBinding() const { return m_table; }

    void btnGetClick();
    void btnAddClick();
    void btnDeleteClick();

private:
    void RowClicked();
    void ClearKeys();

    NmSNMPRequest2Edits* m_table = nullptr;
};
