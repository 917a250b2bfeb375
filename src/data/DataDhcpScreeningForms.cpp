#include "data/DataDhcpScreeningForms.h"

#include "data/DataSharedOptions.h"
#include "mgmtlib/NmOptionList.h"

namespace DataDhcpScreeningForms {

// Under 1.3.6.1.4.1.32473.12.37.1.1.1, indexed by server address and client MAC.
const NmSNMPVarDescriptor offerPermitTable[] = {
    {"1.3.6.1.4.1.32473.12.37.1.1.1.1", "Server IP", NmSyntax::IpAddress, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.37.1.1.1.2", "Client MAC", NmSyntax::MacAddress, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.37.1.1.1.3", "Ports", NmSyntax::BitString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.37.1.1.1.4", "Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatus},
    {},
};

} // namespace DataDhcpScreeningForms
