/*
 * Registers and titles the LLDP configuration protocol VLAN window, which LldpTxTableForm builds
 * from the list name, lldpConfigProtocolVlanTable and the "VLAN ID" column heading.
 */
#include "windows/LLDPConfigProtocolVLANFormUnit.h"

#include "data/DataLldpForms.h"
#include "generator/NamedControl.h"
#include "windows/FormRegistry.h"

namespace {
const FormRegistrar<TLLDPConfigProtocolVLANForm> registered;
}

TLLDPConfigProtocolVLANForm::TLLDPConfigProtocolVLANForm(QWidget* owner)
    : LldpTxTableForm(owner, "LV_lldpXdot1ConfigProtoVlanEntry", DataLldpForms::lldpConfigProtocolVlanTable, QStringLiteral("VLAN ID"))
{
    NameAfterClass(this);
    setWindowTitle(QStringLiteral("Configuration Protocol VLAN  Table"));
}
