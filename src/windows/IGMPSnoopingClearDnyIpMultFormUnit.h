#pragma once
// Clears dynamically learned IP multicast entries: all of them, those of a
// VLAN, or one group of a VLAN, by writing the three action scalars at once.
#include "windows/TableEditorForm.h"

class NmSNMPRequest2Edits;
class QComboBox;
class QLineEdit;
class QPushButton;
class QStatusBar;

class TIGMPSnoopingClearDnyIpMultForm : public TableEditorForm {
    Q_OBJECT
public:
    enum Column { VlanId = 0, IpAddress = 1, Action = 2 };
    // Position of "group" in cbMultAction: the address then names a group.
    static constexpr int ActionGroup = 2;
    static constexpr char VlanIdEmpty[] = "VLAN ID can't be empty.";
    static constexpr char AddressEmpty[] = "Multicast IP Address can't be empty.";
    static constexpr char AddressNotMulticast[] =
        "Multicast IP Address must be a multicast address (224.0.0.0-239.255.255.255).";

    explicit TIGMPSnoopingClearDnyIpMultForm(QWidget* owner = nullptr);
    ~TIGMPSnoopingClearDnyIpMultForm() override;

    QLineEdit* edtVID = nullptr;
    QLineEdit* edtIPAddr = nullptr;
    QComboBox* cbMultAction = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* btnClose = nullptr;

    NmSNMPRequest2Edits* ScalarBinding() const { return m_scalars; }

    void Button1Click();

private:
    bool InputAccepted();

    NmSNMPRequest2Edits* m_scalars = nullptr;
};
