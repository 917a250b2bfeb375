/*
 * Registers the dot3 port configuration window. The constructor creates the edit dialog first,
 * because Build needs it along with lldpDot3PortConfigTable, the Dot3Tlvs bit-name kind, the value
 * 1 and DetailRows(). The empty callback passed last adds nothing to the bit-name edits.
 */
#include "windows/LLDPDot3PortConfigFormUnit.h"

#include "data/DataLldpForms.h"
#include "generator/NamedControl.h"
#include "windows/FormRegistry.h"
#include "windows/LLDPDot3PortConfigurationFormUnit.h"
#include "windows/LldpBitNameRequest2Edits.h"

namespace {
const FormRegistrar<TLLDPDot3PortConfigForm> registered;
}

TLLDPDot3PortConfigForm::TLLDPDot3PortConfigForm(QWidget* owner)
    : LldpTlvPortTableForm(owner, "LV_lldpXdot3PortConfigEntry")
{
    NameAfterClass(this);
    setWindowTitle(QStringLiteral("LLDP Dot3 Port Configuration Table"));
    Dot3PortConfigurationForm = new TLLDPDot3PortConfigurationForm(this);
    Build(DataLldpForms::lldpDot3PortConfigTable, LldpBitNames::Kind::Dot3Tlvs, 1, Dot3PortConfigurationForm,
          DetailRows(), [](LldpBitNameRequest2Edits&) {});
}

TLLDPDot3PortConfigForm::~TLLDPDot3PortConfigForm() = default;
