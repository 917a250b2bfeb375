/*
 * Registers the remote link aggregation window. It is a read-only neighbour list over the dot3
 * remote link aggregation table, with three index columns and column 3 shown by link aggregation
 * names.
 */
#include "windows/LLDPDot3RemoteLinkAggFormUnit.h"

#include "data/DataLldpForms.h"
#include "generator/NamedControl.h"
#include "windows/FormRegistry.h"

namespace {
const FormRegistrar<TLLDPDot3RemoteLinkAggForm> registered;
}

TLLDPDot3RemoteLinkAggForm::TLLDPDot3RemoteLinkAggForm(QWidget* owner)
    : LldpNeighbourListForm(owner, "LV_lldpXdot3RemLinkAggEntry", DataLldpForms::lldpDot3RemoteLinkAggTable, 3,
                            {{3, LldpBitNames::Kind::LinkAggregation}})
{
    NameAfterClass(this);
    setWindowTitle(QStringLiteral("Remote Link Aggregation Table"));
}
