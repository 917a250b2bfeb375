#pragma once
// Descriptor tables of the generated windows. Single IP management: commander settings,
// candidates, group members and neighbours.
// Each table is ended by a record whose OID is null; index columns come first.
#include "mgmtlib/NmSNMPVarDescriptor.h"

namespace DataSingleIpMib {

// "Global Settings"
extern const NmSNMPVarDescriptor globalSettings[];
// "Information"
extern const NmSNMPVarDescriptor information[];
// "Candidate Switch"
extern const NmSNMPVarDescriptor candidateSwitch[];
// "Group Information"
extern const NmSNMPVarDescriptor groupInformation[];
// "Neighbor Switch"
extern const NmSNMPVarDescriptor neighborSwitch[];

} // namespace DataSingleIpMib
