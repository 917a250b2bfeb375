/*
 * Shows the device's LLDP local system data, read as scalars when the window opens and again on
 * Refresh. One binding reads six values into labels. The name, description and capability values
 * land in hidden labels, and ShowValues copies them into read-only edits, with the capabilities
 * turned from hexadecimal into names. If the binding cannot be set up, the error goes to the
 * status panel instead.
 */
#include "windows/LLDPLocSysDataFormUnit.h"

#include "data/DataLldpForms.h"
#include "generator/NamedControl.h"
#include "generator/WindowBindings.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "windows/FormRegistry.h"
#include "windows/LldpBitNames.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {
const FormRegistrar<TLLDPLocSysDataForm> registered;
}

TLLDPLocSysDataForm::TLLDPLocSysDataForm(QWidget* owner) : TableEditorForm(owner)
{
    // Closing stops the reads and waits for them to end.
    SetRefusesCloseWhileBusy(false);
    NameAfterClass(this);
    setWindowTitle(QStringLiteral("Local System Data"));
    VRX_NAMED(tempText1, this);
    VRX_NAMED(tempText2, this);
    VRX_NAMED(tempText3, this);
    VRX_NAMED(tempText4, this);
    // These labels only carry the read values for ShowValues, so they are never shown.
    for (QLabel* hidden : {tempText1, tempText2, tempText3, tempText4})
        hidden->hide();
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Chassis ID Subtype"), VRX_NAMED(subtypeText, this));
    fields->addRow(QStringLiteral("Chassis ID"), VRX_NAMED(IDText, this));
    fields->addRow(QStringLiteral("System Name"), VRX_NAMED(sysNameText, this));
    fields->addRow(QStringLiteral("System Description"), VRX_NAMED(sysDescText, this));
    fields->addRow(QStringLiteral("System Capabilities Supported"), VRX_NAMED(CapSupportEdit, this));
    fields->addRow(QStringLiteral("System Capabilities Enabled"), VRX_NAMED(capEnableEdit, this));
    for (QLineEdit* shown : {sysNameText, sysDescText, CapSupportEdit, capEnableEdit}) {
        // Shown, not edited: read-only on the scroll-bar colour.
        shown->setReadOnly(true);
        // Base takes the Button colour so the read-only edits look different from editable ones.
        QPalette colours = shown->palette();
        colours.setColor(QPalette::Base, colours.color(QPalette::Button));
        shown->setPalette(colours);
    }
    StatusBar1 = MakeStatusBar();
    RefreshBtn = MakeButton("RefreshBtn", QStringLiteral("Refresh"), [this] { RefreshBtnClick(); });
    btnClose = MakeButton("btnClose", QStringLiteral("Close"), [this] { close(); });
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(RefreshBtn);
    buttons->addWidget(btnClose);
    buttons->addStretch(1);
    LayOutColumns(fields, buttons, StatusBar1);
    resize(560, 300);

    try {
        m_scalars = CreateBinding(DataLldpForms::lldpLocalSystemData, 0, 0);
        // The binding decides when the window counts as ready again after a read.
        m_scalars->OnGetResult = Bindings()->readyWhenFinished();
        // Runs after each completed read, so the visible edits follow every refresh.
        m_scalars->OnGetDone = [this] { ShowValues(); };
        m_scalars->BindControl(0, subtypeText);
        m_scalars->BindControl(1, IDText);
        // Columns 2 to 5 are name, description, capabilities supported and capabilities enabled,
        // so tempText3/4 get name and description and tempText1/2 get the two capability values.
        m_scalars->BindControl(2, tempText3);
        m_scalars->BindControl(3, tempText4);
        m_scalars->BindControl(4, tempText1);
        m_scalars->BindControl(5, tempText2);
        StartRead(*m_scalars);
    } catch (const NmException& error) {
        // On a setup failure, the bindings are marked ready and the error text is put in the
        // status panel instead of starting a read.
        Bindings()->setReady(true);
        StatusPanel()->setText(error.message());
    }
}

TLLDPLocSysDataForm::~TLLDPLocSysDataForm() = default;

void TLLDPLocSysDataForm::ShowValues()
{
    CapSupportEdit->setText(LldpBitNames::textOfValue(LldpBitNames::Kind::SystemCapabilities, tempText1->text()));
    capEnableEdit->setText(LldpBitNames::textOfValue(LldpBitNames::Kind::SystemCapabilities, tempText2->text()));
    sysNameText->setText(tempText3->text());
    sysDescText->setText(tempText4->text());
}

void TLLDPLocSysDataForm::RefreshBtnClick()
{
    // Refresh is ignored when the binding was never created or a read is still running.
    if (!m_scalars || m_scalars->Busy)
        return;
    StartRead(*m_scalars);
    // Runs again through OnGetDone once the read completes.
    ShowValues();
}
