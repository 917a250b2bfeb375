#pragma once
// The common ground of the IP-MAC binding and ARP spoofing prevention
// windows: a table keyed by an IP address, each row with a MAC address and
// the ports it applies to, listed above the two address edits and a port
// grid. Selecting a row locks the address and turns on the buttons that
// act on that row; clearing the selection empties the detail area.
#include "windows/TableEditorForm.h"

#include <QList>

class QFormLayout;

class AddressTableForm : public TableEditorForm {
    Q_OBJECT
public:
    explicit AddressTableForm(QWidget* owner);
    ~AddressTableForm() override;

    QTreeWidget* ListView1 = nullptr;
    QLineEdit* edtIpAddr = nullptr;
    QLineEdit* edtMacAddr = nullptr;
    QComboBox* ComboStatus = nullptr; // invisible: the row status the buttons choose
    QScrollArea* StackingPortPanel = nullptr;
    TPortUitForm* PortGrid = nullptr;
    QPushButton* btnGet = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnDelete = nullptr;

    // Reads the table again and empties the detail area.
    virtual void btnGetClick();
    void btnCloseClick();

protected:
    // The status bar, the list, the "IP Address" and "MAC Address" rows and
    // the port grid; the window adds its own controls before laying them out.
    QFormLayout* MakeAddressFields();
    // The list, the fields and the port grid on the left, the buttons at
    // the right; rowButtons are the ones that act on a selected row.
    void LayOutAddressTable(QFormLayout* fields, QLayout* buttons, QList<QPushButton*> rowButtons);
    // Follows the list's selection, after the binding has filled the detail area.
    void WatchSelection();
    // No row: the row buttons off, Add on, the detail area empty and the
    // address editable.
    void ClearDetail();

    void FormClose() override;

private:
    void ListView1Click();

    QList<QPushButton*> m_rowButtons;
};
