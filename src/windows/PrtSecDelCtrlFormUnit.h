#pragma once
// Deleting one learned port-security entry: the VLAN name, the port (shown
// as unit and port, written as the global port number) and the MAC
// address name the entry; Set checks them and writes them with the
// activity "start", which makes the device delete it.
#include "windows/TableEditorForm.h"
#include "windows/UnitInformationList.h"

class NmSNMPRequest2Edits;
class QComboBox;
class QLineEdit;
class QPushButton;
class QStatusBar;

class TPrtSecDelCtrlForm : public TableEditorForm {
    Q_OBJECT
public:
    enum Column { VlanName = 0, Port = 1, MacAddress = 2, Activity = 3 };
    // Position of "start" in cbxOper (none, start).
    static constexpr int ActivityStart = 1;
    // Units a stack may have.
    static constexpr int MaximumUnits = 12;
    static constexpr char NoVlanName[] = "You should input VLAN name.";

    explicit TPrtSecDelCtrlForm(QWidget* owner = nullptr);
    ~TPrtSecDelCtrlForm() override;

    QLineEdit* edtVlan = nullptr;
    QLineEdit* UnitEdit = nullptr;
    QLineEdit* PortEdit = nullptr;
    QLineEdit* edtPort = nullptr;
    QLineEdit* edtMac = nullptr;
    QComboBox* cbxOper = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QPushButton* btnRefresh = nullptr;
    QPushButton* btnSet = nullptr;

    NmSNMPRequest2Edits* DeleteBinding() const { return m_delete; }

    void btnRefreshClick();
    void btnSetClick();

protected:
    void FormClose() override;

private:
    void FormCreate();
    void Read();
    // The global port read, shown as unit and port.
    void ShowPort();
    bool CheckPort();

    SecurityEreaseLockUnitInfoList m_units;
    NmSNMPRequest2Edits* m_delete = nullptr;
};
