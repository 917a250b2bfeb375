/*
 * Registers and titles the LLDP VLAN name configuration window, which LldpTxTableForm builds from
 * the list name, lldpConfigVlanNameTable and the "VLAN ID" heading.
 */
#include "windows/LLDPConfigVLANNameFormUnit.h"

#include "data/DataLldpForms.h"
#include "generator/NamedControl.h"
#include "windows/FormRegistry.h"

namespace {
const FormRegistrar<TLLDPConfigVLANNameForm> registered;
}

TLLDPConfigVLANNameForm::TLLDPConfigVLANNameForm(QWidget* owner)
    : LldpTxTableForm(owner, "LV_lldpXdot1ConfigVlanNameEntry", DataLldpForms::lldpConfigVlanNameTable, QStringLiteral("VLAN ID"))
{
    NameAfterClass(this);
    setWindowTitle(QStringLiteral("Configuration VLAN Name Table"));
}
