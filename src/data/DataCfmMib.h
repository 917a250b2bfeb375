#pragma once
// Descriptor tables of the generated windows. Connectivity fault management: the switch's global
// and port states and the 802.1ag tables.
// Each table is ended by a record whose OID is null; index columns come first.
#include "mgmtlib/NmSNMPVarDescriptor.h"

namespace DataCfmMib {

// "CFM" > "Global State"
extern const NmSNMPVarDescriptor globalState[];
// "CFM" > "Port Table"
extern const NmSNMPVarDescriptor portTable[];
// "CFM" > "Stack Table"
extern const NmSNMPVarDescriptor stackTable[];
// "CFM" > "MD" > "MD Table"
extern const NmSNMPVarDescriptor mdMdTable[];
// "CFM" > "MA" > "Net Table"
extern const NmSNMPVarDescriptor maNetTable[];
// "CFM" > "MA" > "Component Table"
extern const NmSNMPVarDescriptor maComponentTable[];
// "CFM" > "MA" > "List Table"
extern const NmSNMPVarDescriptor maListTable[];
// "CFM" > "MEP" > "MEP Table"
extern const NmSNMPVarDescriptor mepMepTable[];
// "CFM" > "MEP" > "Linktrace Replies Table"
extern const NmSNMPVarDescriptor mepLinktraceRepliesTable[];
// "CFM" > "MEP" > "Data Table"
extern const NmSNMPVarDescriptor mepDataTable[];

} // namespace DataCfmMib
