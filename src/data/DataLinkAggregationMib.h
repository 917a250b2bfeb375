#pragma once
// Descriptor tables of the generated windows. 802.3ad link aggregation.
// Each table is ended by a record whose OID is null; index columns come first.
#include "mgmtlib/NmSNMPVarDescriptor.h"

namespace DataLinkAggregationMib {

// "802.3 ad" > "Aggregator Table"
extern const NmSNMPVarDescriptor aggregatorTable[];
// "802.3 ad" > "Aggregator Port List"
extern const NmSNMPVarDescriptor aggregatorPortList[];
// "802.3 ad" > "Aggregator Port Table"
extern const NmSNMPVarDescriptor aggregatorPortTable[];

} // namespace DataLinkAggregationMib
