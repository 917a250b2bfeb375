#pragma once
// MAC-based access (MBA): the global state, method and password, and the
// guest VLAN with its member ports. The password is sent when Set is
// pressed and never shown: the edit is emptied after every read and write,
// and the password read from the device is dropped at once. The VLAN name
// cannot be changed while the device holds another one; it is deleted first.
#include "windows/NamedMemberForm.h"

class TMBAControlForm : public NamedMemberForm {
    Q_OBJECT
public:
    // Descriptor positions of the global settings (list A) and of the VLAN (list B).
    enum GlobalColumn { State = 0, Method = 1, Password = 2, ClearAllAction = 3 };
    enum VlanColumn { VlanName = 0, MemberPorts = 1 };
    static constexpr int PasswordMaxLength = 16;
    static constexpr char PasswordEmpty[] = "The Pssword can't be NULL!";
    static constexpr char PasswordTooLong[] = "The Password can't be longer than 16 characters!";
    static constexpr char NameHeld[] = "Can't change the VLAN name,delete previous name first!";

    explicit TMBAControlForm(QWidget* owner = nullptr);
    ~TMBAControlForm() override;

    QComboBox* Cbox_State = nullptr;
    QComboBox* Cbox_Method = nullptr;
    QLineEdit* edtPassWord = nullptr;
    QComboBox* Cbox_ClearAllAction = nullptr;

    void BT_GetClick() override;
    void SetBtnClick() override;

private:
    void FormCreate();
    // Empties the password edit and the value the binding holds for it.
    void ForgetPassword();
    void WriteVlan();

    NmSNMPRequest2Edits* m_global = nullptr;
};
