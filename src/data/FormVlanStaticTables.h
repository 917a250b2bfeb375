#pragma once
// Descriptor tables of the static VLAN window (TVlanStaticForm).
// Each table is ended by a record whose OID is null; index columns come first.
#include "mgmtlib/NmSNMPVarDescriptor.h"

namespace FormVlanStaticTables {

// The static VLAN table, read as a table (list kind 3) with one index column.
extern const NmSNMPVarDescriptor vlanStaticTable[];
// The next free local VLAN index, a scalar group (list kind 0).
extern const NmSNMPVarDescriptor nextFreeLocalVlanIndex[];

} // namespace FormVlanStaticTables
