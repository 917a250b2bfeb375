#pragma once
// The common ground of the guest VLAN and MBA windows: a VLAN named by a
// scalar with its member ports, written with or without the name depending
// on the name the device already holds (read into an invisible edit), and
// removed through a delete-state action. The name edit, the port group and
// the Refresh / Set / Delete / Close column are the same in both. Their scalar groups are read by
// synchronous bindings that give the device three seconds an answer, one
// group after another; a read that fails ends the turn, so a device that
// does not answer keeps the window waiting once, not once per group.
#include "windows/TableEditorForm.h"

#include <initializer_list>

class NmSNMPRequest2Controls;
class QGroupBox;
class TPortUitForm;

class NamedMemberForm : public TableEditorForm {
    Q_OBJECT
public:
    // Hundredths of a second the device gets for each request.
    static constexpr int RequestTimeout = 300;
    // Position of "start" in a delete-state combo box ("none", "start").
    static constexpr int DeleteStart = 1;

    explicit NamedMemberForm(QWidget* owner);
    ~NamedMemberForm() override;

    QLineEdit* edtName = nullptr;
    QLineEdit* Edit1 = nullptr;     // invisible: the VLAN name the device holds
    QComboBox* cbxDel = nullptr;    // invisible: the delete state
    QGroupBox* GroupBox1 = nullptr; // the member ports
    TPortUitForm* PortGrid = nullptr;
    QPushButton* BT_Get = nullptr;
    QPushButton* DelBtn = nullptr;
    QPushButton* BT_Close = nullptr;

    virtual void BT_GetClick() = 0;
    virtual void SetBtnClick() = 0;
    // Asks the device to remove the VLAN, then reads again.
    void DelBtnClick();
    void BT_CloseClick();

protected:
    // Descriptor position of the VLAN name in the members list; the member
    // ports follow it.
    static constexpr int MemberName = 0;

    // The name edit, for the window's field rows, with the invisible edit
    // and delete-state box beside it.
    QLineEdit* MakeNameControls();
    // Below the fields the port group with this caption, the button column
    // at the right; the window gets this height.
    void LayOutNamedMembers(QLayout* fields, const QString& portsCaption, int height);
    // A synchronous binding on a scalar list, with the window's time-out.
    NmSNMPRequest2Edits* CreateScalarBinding(const NmSNMPVarDescriptor* table);
    // Reads the bindings in this order; stops at one that is busy or whose
    // read failed. True when every one was read.
    bool ReadInTurn(std::initializer_list<NmSNMPRequest2Controls*> bindings);
    // Writes the name and the member ports (read back), or the ports alone
    // while the device keeps the name it holds; true when the device took it.
    bool WriteMembers(bool withName);

    void FormClose() override;

    NmSNMPRequest2Edits* m_members = nullptr; // the name and the member ports
    NmSNMPRequest2Edits* m_current = nullptr; // the name the device holds
    NmSNMPRequest2Edits* m_delete = nullptr;  // the delete state
};
