/*
 * Registers and titles the local link aggregation list, which LldpNeighbourListForm builds from
 * lldpDot3LocalLinkAggTable, the value 1 and one pair linking 1 to the LinkAggregation bit-name
 * kind.
 */
#include "windows/LLDPDot3LinkAggFormUnit.h"

#include "data/DataLldpForms.h"
#include "generator/NamedControl.h"
#include "windows/FormRegistry.h"

namespace {
const FormRegistrar<TLLDPDot3LinkAggForm> registered;
}

TLLDPDot3LinkAggForm::TLLDPDot3LinkAggForm(QWidget* owner)
    : LldpNeighbourListForm(owner, "LV_lldpXdot3LocLinkAggEntry", DataLldpForms::lldpDot3LocalLinkAggTable, 1,
                            {{1, LldpBitNames::Kind::LinkAggregation}})
{
    NameAfterClass(this);
    setWindowTitle(QStringLiteral("Local Link Aggregation Table"));
}
