#include "windows/GuestVlanFormUnit.h"

#include "data/DataAccessProtectionForms.h"
#include "generator/NamedControl.h"
#include "generator/WindowBindings.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "mgmtlib/NmVarFlagGuard.h"
#include "panel/PortUnitFormUnit.h"
#include "windows/FormRegistry.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {
const FormRegistrar<TGuestVlanForm> registered;
}

TGuestVlanForm::TGuestVlanForm(QWidget* owner) : NamedMemberForm(owner)
{
    NameAfterClass(this);
    setWindowTitle(QStringLiteral("Guest VLAN"));
    StatusBar1 = MakeStatusBar();

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Guest VLAN Name"), VRX_NAMED(edtName, this));
    VRX_NAMED(Edit1, this);
    VRX_NAMED(cbxDel, this);
    Edit1->hide();
    cbxDel->hide();
    GroupBox1 = MakePortGroup(QStringLiteral("Guest VLAN Ports"), "GroupBox1", PortGrid);

    BT_Get = MakeButton("BT_Get", QStringLiteral("Refresh"), [this] { BT_GetClick(); });
    SetBtn = MakeButton("SetBtn", QStringLiteral("Set"), [this] { SetBtnClick(); });
    DelBtn = MakeButton("DelBtn", QStringLiteral("Delete"), [this] { DelBtnClick(); });
    BT_Close = MakeButton("BT_Close", QStringLiteral("Close"), [this] { BT_CloseClick(); });
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {BT_Get, SetBtn, DelBtn, BT_Close})
        buttons->addWidget(button);
    buttons->addStretch(1);
    auto* left = new QVBoxLayout;
    left->addLayout(fields);
    left->addWidget(GroupBox1, 1);
    LayOutColumns(left, buttons, StatusBar1);
    resize(640, 420);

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
        Bindings()->setReady(true);
        StatusPanel()->setText(error.message());
        return;
    }
    ReadInTurn({m_members, m_current});
}

void TGuestVlanForm::BT_GetClick()
{
    if (ReadInTurn({m_members, m_current}))
        ReadInTurn({m_delete});
}

void TGuestVlanForm::SetBtnClick()
{
    if (!m_members || m_members->Busy)
        return;
    // The device keeps the name it holds: only the ports change then.
    const bool sameName = !Edit1->text().isEmpty() && Edit1->text() == edtName->text();
    RunWrites(
        *m_members,
        [this, sameName](NmVarFlagGuard& flags) {
            if (sameName)
                flags.exclude({VlanName});
            return m_members->Set(true, true);
        },
        false);
    BT_GetClick();
}

void TGuestVlanForm::DelBtnClick()
{
    if (!m_delete)
        return;
    if (WriteDeleteStart(*m_delete, cbxDel))
        BT_GetClick();
}

void TGuestVlanForm::BT_CloseClick()
{
    close();
}
