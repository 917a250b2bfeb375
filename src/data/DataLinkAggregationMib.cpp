#include "data/DataLinkAggregationMib.h"

#include "data/DataSharedOptions.h"
#include "mgmtlib/NmOptionList.h"

namespace DataLinkAggregationMib {

// "802.3 ad" > "Aggregator Table", under 1.3.6.1.4.1.32473.12.4.1.1.1.1
const NmSNMPVarDescriptor aggregatorTable[] = {
    {"1.3.6.1.4.1.32473.12.4.1.1.1.1.1", "Index", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.4.1.1.1.1.2", "MAC Address", NmSyntax::MacAddress, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.4.1.1.1.1.3", "Actor System Priority", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.4.1.1.1.1.4", "Actor System ID", NmSyntax::MacAddress, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.4.1.1.1.1.5", "Aggregate Or Individual", NmSyntax::Integer, NmVarFlag::Readable, &DataSharedOptions::trueFalse},
    {"1.3.6.1.4.1.32473.12.4.1.1.1.1.6", "Actor Admin Value Key", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.4.1.1.1.1.7", "Actor Operational Value Key", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.4.1.1.1.1.8", "Partner System ID", NmSyntax::MacAddress, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.4.1.1.1.1.9", "Partner System Priority", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.4.1.1.1.1.10", "Partner Operational Value Key", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.4.1.1.1.1.11", "Collector Max Delay", NmSyntax::Integer, NmVarFlag::Readable},
    {},
};

// "802.3 ad" > "Aggregator Port List", under 1.3.6.1.4.1.32473.12.4.1.1
const NmSNMPVarDescriptor aggregatorPortList[] = {
    {"1.3.6.1.4.1.32473.12.4.1.1.1.1.1", "    Index ", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.4.1.1.2.1.1", "     Ports    ", NmSyntax::BitString, NmVarFlag::Readable},
    {},
};

// "802.3 ad" > "Aggregator Port Table", under 1.3.6.1.4.1.32473.12.4.1.2.1.1
const NmSNMPVarDescriptor aggregatorPortTable[] = {
    {"1.3.6.1.4.1.32473.12.4.1.2.1.1.1", "Port Index", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.4.1.2.1.1.2", "Actor System Priority", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.4.1.2.1.1.3", "Actor System ID", NmSyntax::MacAddress, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.4.1.2.1.1.4", "Actor Admin Key", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.4.1.2.1.1.5", "Actor Oper Key", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.4.1.2.1.1.6", "Partner Admin System Priority", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.4.1.2.1.1.7", "Partner Oper System Priority", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.4.1.2.1.1.8", "Partner Admin System ID", NmSyntax::MacAddress, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.4.1.2.1.1.9", "Partner Oper System ID", NmSyntax::MacAddress, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.4.1.2.1.1.10", "Partner Admin Key", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.4.1.2.1.1.11", "Partner Oper Key", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.4.1.2.1.1.12", "Selected Agg ID", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.4.1.2.1.1.13", "Attached Agg ID", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.4.1.2.1.1.14", "Actor Port", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.4.1.2.1.1.15", "Actor Port Priority", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.4.1.2.1.1.16", "Partner Admin Port", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.4.1.2.1.1.17", "Partner Oper Port", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.4.1.2.1.1.18", "Partner Admin Port Priority", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.4.1.2.1.1.19", "Partner Oper Port Priority", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.4.1.2.1.1.20", "Actor Admin State", NmSyntax::BitString, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.4.1.2.1.1.21", "Actor Oper State", NmSyntax::BitString, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.4.1.2.1.1.22", "Partner Admin State", NmSyntax::BitString, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.4.1.2.1.1.23", "Partner Oper State", NmSyntax::BitString, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.4.1.2.1.1.24", "Aggregate Or Individual", NmSyntax::Integer, NmVarFlag::Readable, &DataSharedOptions::trueFalse},
    {},
};

} // namespace DataLinkAggregationMib
