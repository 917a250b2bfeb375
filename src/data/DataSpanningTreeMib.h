#pragma once
// Descriptor tables of the generated windows. Multiple spanning tree configuration, instances and
// ports.
// Each table is ended by a record whose OID is null; index columns come first.
#include "mgmtlib/NmSNMPVarDescriptor.h"

namespace DataSpanningTreeMib {

// "Spanning Tree" > "Configuration Identification"
extern const NmSNMPVarDescriptor configurationIdentification[];
// "Spanning Tree" > "MSTP Instance Control"
extern const NmSNMPVarDescriptor mstpInstanceControl[];
// "Spanning Tree" > "Port State Information"
extern const NmSNMPVarDescriptor portStateInformation[];
// "Spanning Tree" > "Port MSTP Information"
extern const NmSNMPVarDescriptor portMstpInformation[];

} // namespace DataSpanningTreeMib
