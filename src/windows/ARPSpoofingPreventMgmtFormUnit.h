#pragma once
// ARP spoofing prevention: the gateways (IP and MAC address) whose ARP
// replies the switch checks, and the ports it checks them on. The port
// list covers the model's 18 ports only (three octets on the device).
#include "windows/TableEditorForm.h"

class TARPSpoofingPreventMgmtForm : public TableEditorForm {
    Q_OBJECT
public:
    // Descriptor positions of the gateway table.
    enum Column { GatewayIp = 0, GatewayMac = 1, Ports = 2, Status = 3 };
    // Positions in ComboStatus ("active", "createAndGo", "destroy").
    static constexpr int StatusCreateAndGo = 1;
    static constexpr int StatusDestroy = 2;

    explicit TARPSpoofingPreventMgmtForm(QWidget* owner = nullptr);
    ~TARPSpoofingPreventMgmtForm() override;

    QTreeWidget* ListView1 = nullptr;
    QLineEdit* edtIpAddr = nullptr;
    QLineEdit* edtMacAddr = nullptr;
    QComboBox* ComboStatus = nullptr; // invisible
    QScrollArea* StackingPortPanel = nullptr;
    TPortUitForm* PortGrid = nullptr;
    QLabel* StaticText1 = nullptr;    // the row count
    QPushButton* btnGet = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnDelete = nullptr;

    // The ports of the managed model: the only bits the grid binds.
    static int ModelPorts();

    void btnGetClick();
    void btnAddClick();
    void btnDeleteClick();
    void btnCloseClick();

protected:
    void FormClose() override;

private:
    void FormCreate();
    void ListView1Click();
    void ClearDetail();
};
