/*
 * Reads the 802.1Q base group into four labels and the GVRP combo through one scalar binding,
 * starting the read as soon as the binding exists; Set writes it back through RunWrites.
 */
#include "windows/VLanGeneralInfoFormUnit.h"

#include "data/DataTableEditorForms.h"
#include "generator/NamedControl.h"
#include "generator/WindowBindings.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "windows/FormRegistry.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {
const FormRegistrar<TVLanGeneralInfoForm> registered;
}

TVLanGeneralInfoForm::TVLanGeneralInfoForm(QWidget* owner) : TableEditorForm(owner)
{
    NameAfterClass(this);
    setWindowTitle(QStringLiteral("802.1Q Basic Configure"));

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("VLAN Version Number"), VRX_NAMED(VlanVersionNumber, this));
    fields->addRow(QStringLiteral("Max VLAN ID"), VRX_NAMED(MaxVlanId, this));
    fields->addRow(QStringLiteral("Max Supported VLANs"), VRX_NAMED(MaxSupportedVlans, this));
    fields->addRow(QStringLiteral("Num VLANs"), VRX_NAMED(CurrentNumOfVlans, this));
    fields->addRow(QStringLiteral("GVRP Status"), VRX_NAMED(GvrpStatus, this));
    StatusBar1 = MakeStatusBar();
    RefreshBtn = MakeButton("RefreshBtn", QStringLiteral("Refresh"), [this] { RefreshBtnClick(); });
    SetBtn = MakeButton("SetBtn", QStringLiteral("Set"), [this] { SetBtnClick(); });
    // No list view: the fields sit above the button row and the status bar.
    LayOutStacked(nullptr, fields, ButtonRow({RefreshBtn, SetBtn}), StatusBar1);

    CreateBindings([this] {
        m_base = CreateBinding(DataTableEditorForms::dot1qBase, 0, 0);
        // No callback: the bindings are marked ready once the read finishes, and nothing else
        // happens.
        m_base->OnGetResult = Bindings()->readyWhenFinished();
        m_base->BindControl(0, VlanVersionNumber);
        m_base->BindControl(1, MaxVlanId);
        m_base->BindControl(2, MaxSupportedVlans);
        m_base->BindControl(3, CurrentNumOfVlans);
        m_base->BindDropDownList(4, GvrpStatus);
        StartRead(*m_base);
    });
}

TVLanGeneralInfoForm::~TVLanGeneralInfoForm() = default;

void TVLanGeneralInfoForm::RefreshBtnClick()
{
    // Unlike Set, a refresh while busy is dropped without a message.
    if (m_base && !m_base->Busy)
        StartRead(*m_base);
}

void TVLanGeneralInfoForm::SetBtnClick()
{
    if (!m_base || RefuseWhileBusy(*m_base))
        return;
    // The write's result is not used; there is no row or detail to clear afterwards.
    RunWrites(*m_base, [this](NmVarFlagGuard&) { return m_base->Set(true, true); });
}
