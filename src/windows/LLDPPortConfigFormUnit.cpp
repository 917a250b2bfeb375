/*
 * Registers and builds the LLDP port configuration window on the shared TLV port table form. The
 * constructor adds admin state and notification drop-downs to the detail rows and creates the port
 * TLV dialog. It then hands both to Build, which binds column 3 as the edited TLV names; the
 * callback binds columns 1 and 2 to the drop-downs.
 */
#include "windows/LLDPPortConfigFormUnit.h"

#include "data/DataLldpForms.h"
#include "generator/NamedControl.h"
#include "windows/FormRegistry.h"
#include "windows/LLDPPortConfigurationFormUnit.h"
#include "windows/LldpBitNameRequest2Edits.h"

#include <QComboBox>
#include <QFormLayout>

namespace {
const FormRegistrar<TLLDPPortConfigForm> registered;
}

TLLDPPortConfigForm::TLLDPPortConfigForm(QWidget* owner) : LldpTlvPortTableForm(owner, "LV_lldpPortConfigEntry")
{
    NameAfterClass(this);
    setWindowTitle(QStringLiteral("Port Configuration Table"));
    VRX_NAMED(AdminStateComboBox, this);
    VRX_NAMED(NotificationComboBox, this);
    QFormLayout* details = DetailRows();
    details->addRow(QStringLiteral("Admin State"), AdminStateComboBox);
    details->addRow(QStringLiteral("Notification Enable"), NotificationComboBox);
    // The dialog has this window as its parent and is reused for every edit of the TLV column.
    PortConfigurationForm = new TLLDPPortConfigurationForm(this);
    Build(DataLldpForms::lldpPortConfigTable, LldpBitNames::Kind::PortTlvs, 3, PortConfigurationForm, details,
          [this](LldpBitNameRequest2Edits& table) {
              table.BindDropDownList(1, AdminStateComboBox);
              table.BindDropDownList(2, NotificationComboBox);
          });
}

TLLDPPortConfigForm::~TLLDPPortConfigForm() = default;
