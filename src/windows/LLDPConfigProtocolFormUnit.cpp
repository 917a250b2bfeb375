/*
 * Registers and titles the LLDP configuration protocol window, which LldpTxTableForm builds from
 * the list name, lldpConfigProtocolTable and the "Protocol Index" column heading.
 */
#include "windows/LLDPConfigProtocolFormUnit.h"

#include "data/DataLldpForms.h"
#include "generator/NamedControl.h"
#include "windows/FormRegistry.h"

namespace {
const FormRegistrar<TLLDPConfigProtocolForm> registered;
}

TLLDPConfigProtocolForm::TLLDPConfigProtocolForm(QWidget* owner)
    : LldpTxTableForm(owner, "LV_lldpXdot1ConfigProtocolEntry", DataLldpForms::lldpConfigProtocolTable, QStringLiteral("Protocol Index"))
{
    NameAfterClass(this);
    setWindowTitle(QStringLiteral("Configuration Protocol Table"));
}
