/*
 * Drives the MBA window through four scalar bindings made in FormCreate: the device's current
 * guest VLAN name, the global settings, the guest VLAN name with its member ports, and the VLAN
 * delete choice. They are read one after another. Set checks the typed password, writes the global
 * settings, empties the password and writes the VLAN if the held and typed names allow it. Then it
 * reads all four again.
 */
#include "windows/MBAControlFormUnit.h"

#include "data/DataAccessProtectionForms.h"
#include "generator/NamedControl.h"
#include "generator/WindowBindings.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "mgmtlib/NmVarFlagGuard.h"
#include "panel/PortUnitFormUnit.h"
#include "platform/GuiDialogs.h"
#include "windows/FormRegistry.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace {
const FormRegistrar<TMBAControlForm> registered;
}

TMBAControlForm::TMBAControlForm(QWidget* owner) : NamedMemberForm(owner)
{
    NameAfterClass(this);
    setWindowTitle(QStringLiteral("MBA Port Global Settings"));

    auto* fields = new QFormLayout;
    // VRX_NAMED hands back the control it makes, so it can go straight into the form row.
    fields->addRow(QStringLiteral("State"), VRX_NAMED(Cbox_State, this));
    fields->addRow(QStringLiteral("Method"), VRX_NAMED(Cbox_Method, this));
    fields->addRow(QStringLiteral("Password"), VRX_NAMED(edtPassWord, this));
    fields->addRow(QStringLiteral("Clear All Action"), VRX_NAMED(Cbox_ClearAllAction, this));
    fields->addRow(QStringLiteral("Guest VLAN"), MakeNameControls());
    edtPassWord->setEchoMode(QLineEdit::Password);
    LayOutNamedMembers(fields, QStringLiteral("Guest VLAN Member Ports"), 480);

    FormCreate();
}

TMBAControlForm::~TMBAControlForm() = default;

void TMBAControlForm::FormCreate()
{
    try {
        // If any CreateScalarBinding throws, the bindings made before it stay assigned, the later
        // ones stay null, and no read starts.
        m_global = CreateScalarBinding(DataAccessProtectionForms::mbaGlobalSettings);
        m_global->BindDropDownList(State, Cbox_State);
        m_global->BindDropDownList(Method, Cbox_Method);
        m_global->BindEdit(Password, QStringLiteral("%s{l16}"), edtPassWord);
        m_global->BindDropDownList(ClearAllAction, Cbox_ClearAllAction);
        // Whatever the device answers for the password is dropped at once.
        m_global->OnGetDone = [this] { ForgetPassword(); };
        m_members = CreateScalarBinding(DataAccessProtectionForms::mbaGuestVlanMembers);
        m_members->BindEdit(VlanName, QStringLiteral("%s"), edtName);
        // Each member port is one bit of the MemberPorts column, shown on the port grid's unit
        // controls.
        m_members->BindBits(MemberPorts, TPortUitForm::BitNumberText(), PortGrid->UnitPortControls());
        m_delete = CreateScalarBinding(DataAccessProtectionForms::mbaGuestVlanDelete);
        m_delete->BindDropDownList(0, cbxDel);
        m_current = CreateScalarBinding(DataAccessProtectionForms::mbaGuestVlanCurrentName);
        m_current->BindEdit(0, QStringLiteral("%s"), Edit1);
    } catch (const NmException& error) {
        Bindings()->setReady(true);
        StatusPanel()->setText(error.message());
        return;
    }
    // The first read begins with the current VLAN name; BT_GetClick reads the same four bindings
    // in another order, ending with the global settings.
    ReadInTurn({m_current, m_global, m_members, m_delete});
}

void TMBAControlForm::ForgetPassword()
{
    edtPassWord->clear();
    // The value is emptied only when the list has more than Password (2) entries, that is at least
    // three.
    if (m_global && m_global->Request.varList.count() > Password)
        m_global->Request.varList[Password].value.clear();
}

void TMBAControlForm::BT_GetClick()
{
    ReadInTurn({m_members, m_delete, m_current, m_global});
}

void TMBAControlForm::SetBtnClick()
{
    // Without a global binding, or while it is busy, Set does nothing.
    if (!m_global || m_global->Busy)
        return;
    const QString password = edtPassWord->text();
    // The password must have 1 to PasswordMaxLength (16) characters; 17 characters, for example,
    // are refused before anything is sent.
    if (password.isEmpty()) {
        NmDialogs::showMessage(this, QLatin1String(PasswordEmpty));
        return;
    }
    if (password.size() > PasswordMaxLength) {
        NmDialogs::showMessage(this, QLatin1String(PasswordTooLong));
        return;
    }
    // A refused global write is reported and the VLAN is still written.
    RunWrites(*m_global, [this](NmVarFlagGuard&) { return m_global->Set(true, true); }, false);
    // The password is forgotten right after the global write, whether or not that write succeeded.
    ForgetPassword();
    WriteVlan();
    // All four bindings are read again, so the window shows what the device now holds.
    BT_GetClick();
}

void TMBAControlForm::WriteVlan()
{
    if (!m_members || m_members->Busy)
        return;
    // Edit1 shows the VLAN name the device holds now. Held "guest" and typed "guest" writes the
    // ports only; held "guest" and typed "lab" is refused; nothing held and "lab" typed writes
    // name and ports; both empty writes nothing.
    const QString held = Edit1->text();
    const QString typed = edtName->text();
    bool withName = true;
    if (!held.isEmpty()) {
        if (held != typed) {
            NmDialogs::showMessage(this, QLatin1String(NameHeld));
            return;
        }
        withName = false; // the device keeps its name; the ports change
    } else if (typed.isEmpty()) {
        return; // no VLAN held and none named: nothing to write
    }
    WriteMembers(withName);
}
