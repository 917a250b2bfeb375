/*
 * The window that clears dynamic IP multicast entries. Three fields are bound to one scalar
 * binding, which runs with Asynchronous off and reads once when the window opens. Set checks the
 * fields and writes all three in a single Set. The window may close at any time.
 */
#include "windows/IGMPSnoopingClearDnyIpMultFormUnit.h"

#include "data/DataMulticastForms.h"
#include "generator/NamedControl.h"
#include "generator/WindowBindings.h"
#include "mgmtlib/NmAddressCheck.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "mgmtlib/NmVarFlagGuard.h"
#include "panel/FormInputChecks.h"
#include "windows/FormRegistry.h"

#include <QComboBox>
#include <QLabel>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {
const FormRegistrar<TIGMPSnoopingClearDnyIpMultForm> registered;
}

TIGMPSnoopingClearDnyIpMultForm::TIGMPSnoopingClearDnyIpMultForm(QWidget* owner) : TableEditorForm(owner)
{
    NameAfterClass(this);
    setWindowTitle(QStringLiteral("IGMP Snooping Clear Dynamic IP Multicast"));
    SetRefusesCloseWhileBusy(false);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("VLAN ID"), VRX_NAMED(edtVID, this));
    fields->addRow(QStringLiteral("Multicast IP Address"), VRX_NAMED(edtIPAddr, this));
    fields->addRow(QStringLiteral("Multicast Action"), VRX_NAMED(cbMultAction, this));
    StatusBar1 = MakeStatusBar();
    Button1 = MakeButton("Button1", QStringLiteral("Set"), [this] { Button1Click(); });
    btnClose = MakeButton("btnClose", QStringLiteral("Close"), [this] { close(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    buttons->addWidget(btnClose);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(fields);
    outer->addLayout(buttons);
    outer->addWidget(StatusBar1);
    resize(400, 200);

    try {
        m_scalars = CreateBinding(DataMulticastForms::clearDynamicIpMulticast, 0, 0);
        m_scalars->BindEdit(VlanId, QStringLiteral("%i{n0x4094l4}"), edtVID);
        m_scalars->BindEdit(IpAddress, QStringLiteral("%s{l16}"), edtIPAddr);
        m_scalars->BindDropDownList(Action, cbMultAction);
        // Turned off before the first read starts, so the opening read already runs that way.
        m_scalars->Asynchronous = false;
        StartRead(*m_scalars);
    } catch (const NmException& error) {
        // If CreateBinding throws, m_scalars stays null and Set does nothing.
        Bindings()->setReady(true);
        StatusPanel()->setText(error.message());
    }
}

TIGMPSnoopingClearDnyIpMultForm::~TIGMPSnoopingClearDnyIpMultForm() = default;

bool TIGMPSnoopingClearDnyIpMultForm::InputAccepted()
{
    using Checks = FormInputChecks;
    // The VLAN ID and a dotted-quad address are required for every action, not just "group".
    if (!Checks::RequireText(edtVID, QLatin1String(VlanIdEmpty))
        || !Checks::RequireText(edtIPAddr, QLatin1String(AddressEmpty))
        || !Checks::RequireDottedQuad(edtIPAddr, Checks::IpWording::UpperIpForDotFaults))
        return false;
    // Only "group" clears by address: the address must be able to be one.
    if (cbMultAction->currentIndex() == ActionGroup && !NmAddressCheck::isMulticastIpv4Address(edtIPAddr->text())) {
        Checks::Refuse(edtIPAddr, QLatin1String(AddressNotMulticast));
        return false;
    }
    return true;
}

void TIGMPSnoopingClearDnyIpMultForm::Button1Click()
{
    if (!m_scalars || !InputAccepted())
        return;
    // The fields keep their values after the write, so the same clear can be sent again.
    RunWrites(*m_scalars, [this](NmVarFlagGuard&) { return m_scalars->Set(false, true); }, false);
}
