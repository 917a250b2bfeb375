#pragma once
// The IP-MAC binding table: which MAC address may use an IP address, and
// on which ports. Add creates the binding typed in, Edit rewrites the
// selected one, Delete destroys it; the address and MAC are checked before
// anything is sent.
#include "windows/AddressTableForm.h"

class TIPMACBindingForm : public AddressTableForm {
    Q_OBJECT
public:
    // Descriptor positions (the table's declared order, not its OIDs).
    enum Column { IpIndex = 0, Mac = 1, AclStatus = 2, Ports = 3, Mode = 4, RowStatus = 5 };
    // Positions in ComboStatus ("active", "createAndGo", "destroy") and cbxActive.
    static constexpr int StatusCreateAndGo = 1;
    static constexpr int StatusDestroy = 2;
    static constexpr int AclActive = 1;

    explicit TIPMACBindingForm(QWidget* owner = nullptr);
    ~TIPMACBindingForm() override;

    QComboBox* cbxActive = nullptr; // invisible, disabled
    QPushButton* btnEdit = nullptr;

    void btnGetClick() override;
    void btnEditClick();
    void btnAddClick();
    void btnDeleteClick();

private:
    void FormCreate();
    bool InputAcceptable();
    // One write of the row; on success the table is read again, on
    // failure the detail area is cleared and the error stays shown.
    void WriteRow(int status, bool withAclAndMode);
};
