/*
 * The IGMP router ports window: MulticastRouterPortsForm with this title and flags, bound to the
 * IGMP router ports table.
 */
#include "windows/IGMPRouterPortsFormUnit.h"

#include "data/DataMulticastForms.h"
#include "generator/NamedControl.h"
#include "windows/FormRegistry.h"

namespace {
const FormRegistrar<TIGMPRouterPortsForm> registered;
}

TIGMPRouterPortsForm::TIGMPRouterPortsForm(QWidget* owner) : MulticastRouterPortsForm(owner, QStringLiteral("IGMP Router Ports"), true, false)
{
    NameAfterClass(this);
    FormCreate(DataMulticastForms::igmpRouterPortsTable);
}
