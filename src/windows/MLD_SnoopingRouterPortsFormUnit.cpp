/*
 * Registers the MLD router-ports window and points the shared router-ports base at the MLD router
 * ports table, passing the title and the flags false and true unchanged.
 */
#include "windows/MLD_SnoopingRouterPortsFormUnit.h"

#include "data/DataMulticastForms.h"
#include "generator/NamedControl.h"
#include "windows/FormRegistry.h"

namespace {
const FormRegistrar<TMLD_SnoopingRouterPortsForm> registered;
}

TMLD_SnoopingRouterPortsForm::TMLD_SnoopingRouterPortsForm(QWidget* owner) : MulticastRouterPortsForm(owner, QStringLiteral("MLD Snooping Router Ports"), false, true)
{
    NameAfterClass(this);
    FormCreate(DataMulticastForms::mldRouterPortsTable);
}
