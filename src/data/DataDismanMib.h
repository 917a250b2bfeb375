#pragma once
// Descriptor tables of the generated windows. Remote ping and trace-route operations of the
// standard DISMAN MIBs.
// Each table is ended by a record whose OID is null; index columns come first.
#include "mgmtlib/NmSNMPVarDescriptor.h"

namespace DataDismanMib {

// "Ping" > "Max Concurrent Requests"
extern const NmSNMPVarDescriptor pingMaxConcurrentRequests[];
// "Ping" > "Control Table"
extern const NmSNMPVarDescriptor pingControlTable[];
// "Ping" > "Results Table"
extern const NmSNMPVarDescriptor pingResultsTable[];
// "Trace Route" > "Max Concurrent Requests"
extern const NmSNMPVarDescriptor traceRouteMaxConcurrentRequests[];
// "Trace Route" > "Control Table"
extern const NmSNMPVarDescriptor traceRouteControlTable[];
// "Trace Route" > "Result Table"
extern const NmSNMPVarDescriptor traceRouteResultTable[];

} // namespace DataDismanMib
