#pragma once
// Descriptor tables of the generated windows. The extension table of the standard interfaces MIB.
// Each table is ended by a record whose OID is null; index columns come first.
#include "mgmtlib/NmSNMPVarDescriptor.h"

namespace DataInterfaceMib {

// "IF-MIB" > "IfX Table"
extern const NmSNMPVarDescriptor ifxTable[];

} // namespace DataInterfaceMib
