#pragma once
// ARP spoofing prevention: the gateways (IP and MAC address) whose ARP
// replies the switch checks, and the ports it checks them on. The port
// list covers the model's 18 ports only (three octets on the device).
#include "windows/AddressTableForm.h"

class TARPSpoofingPreventMgmtForm : public AddressTableForm {
    Q_OBJECT
public:
    // Descriptor positions of the gateway table.
    enum Column { GatewayIp = 0, GatewayMac = 1, Ports = 2, Status = 3 };
    // Positions in ComboStatus ("active", "createAndGo", "destroy").
    static constexpr int StatusCreateAndGo = 1;
    static constexpr int StatusDestroy = 2;

    explicit TARPSpoofingPreventMgmtForm(QWidget* owner = nullptr);
    ~TARPSpoofingPreventMgmtForm() override;

    QLabel* StaticText1 = nullptr; // the row count

    // The ports of the managed model: the only bits the grid binds.
    static int ModelPorts();

    void btnAddClick();
    void btnDeleteClick();

private:
    void FormCreate();
};
