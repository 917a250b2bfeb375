#pragma once
// Descriptor tables of the DHCP server screening window: the DHCP servers
// allowed to answer clients on chosen ports.
// Each table is ended by a record whose OID is null; index columns come first.
#include "mgmtlib/NmSNMPVarDescriptor.h"

namespace DataDhcpScreeningForms {

// TFilterDHCPPermitForm: permitted server and client pairs with their ports
// (list kind 3, two index columns).
extern const NmSNMPVarDescriptor offerPermitTable[];

} // namespace DataDhcpScreeningForms
