/*
 * Registers the LLDP remote systems window. It is a read-only neighbour list over the remote
 * systems table with three index columns, and columns 10 and 11 show system capabilities by name.
 */
#include "windows/LLDPRemoteFormUnit.h"

#include "data/DataLldpForms.h"
#include "generator/NamedControl.h"
#include "windows/FormRegistry.h"

namespace {
const FormRegistrar<TLLDPRemoteForm> registered;
}

TLLDPRemoteForm::TLLDPRemoteForm(QWidget* owner)
    : LldpNeighbourListForm(owner, "LV_lldpRemEntry", DataLldpForms::lldpRemoteSystemsTable, 3,
                            {{10, LldpBitNames::Kind::SystemCapabilities}, {11, LldpBitNames::Kind::SystemCapabilities}})
{
    NameAfterClass(this);
    setWindowTitle(QStringLiteral("LLDP Remote Table"));
}
