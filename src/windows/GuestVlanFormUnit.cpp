/*
 * The guest VLAN window, registered with the menu's form registry. It builds a name row and a port
 * grid on NamedMemberForm, binds three scalar descriptors (name with ports, the name the device
 * holds now, and the delete action) and reads the first two in turn when it opens. Refresh rereads
 * those two and then the delete scalar; Set writes the members and rereads.
 */
#include "windows/GuestVlanFormUnit.h"

#include "data/DataAccessProtectionForms.h"
#include "generator/NamedControl.h"
#include "generator/WindowBindings.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "panel/PortUnitFormUnit.h"
#include "windows/FormRegistry.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace {
// Registered with default options and no instance reference, so the menu waits for the first read
// when it opens the form.
const FormRegistrar<TGuestVlanForm> registered;
}

TGuestVlanForm::TGuestVlanForm(QWidget* owner) : NamedMemberForm(owner)
{
    NameAfterClass(this);
    setWindowTitle(QStringLiteral("Guest VLAN"));
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Guest VLAN Name"), MakeNameControls());
    LayOutNamedMembers(fields, QStringLiteral("Guest VLAN Ports"), 420);

    FormCreate();
}

TGuestVlanForm::~TGuestVlanForm() = default;

void TGuestVlanForm::FormCreate()
{
    try {
        m_members = CreateScalarBinding(DataAccessProtectionForms::guestVlanMembers);
        m_members->BindEdit(VlanName, QStringLiteral("%s"), edtName);
        m_members->BindBits(Ports, TPortUitForm::BitNumberText(), PortGrid->UnitPortControls());
        m_current = CreateScalarBinding(DataAccessProtectionForms::guestVlanCurrentName);
        m_current->BindEdit(0, QStringLiteral("%s"), Edit1);
        m_delete = CreateScalarBinding(DataAccessProtectionForms::guestVlanDelete);
        m_delete->BindDropDownList(0, cbxDel);
    } catch (const NmException& error) {
        // On a failed binding, the form is marked ready and the message goes to the status panel.
        // No read starts, and any binding not yet made stays unset.
        Bindings()->setReady(true);
        StatusPanel()->setText(error.message());
        return;
    }
    ReadInTurn({m_members, m_current});
}

void TGuestVlanForm::BT_GetClick()
{
    // The delete scalar is read only when the read of the first two reports true.
    if (ReadInTurn({m_members, m_current}))
        ReadInTurn({m_delete});
}

void TGuestVlanForm::SetBtnClick()
{
    if (!m_members || m_members->Busy)
        return;
    // The device keeps the name it holds: only the ports change then.
    const bool sameName = !Edit1->text().isEmpty() && Edit1->text() == edtName->text();
    // Passes false only when both edits hold the same non-empty name. For example, "guest" in both
    // gives false; an empty Edit1 always gives true.
    WriteMembers(!sameName);
    // Rereads after the write, so the edits show what the device now holds.
    BT_GetClick();
}
