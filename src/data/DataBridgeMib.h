#pragma once
// Descriptor tables of the generated windows. The standard bridge MIBs: 802.1D base, 802.1p
// priorities and 802.1Q forwarding.
// Each table is ended by a record whose OID is null; index columns come first.
#include "mgmtlib/NmSNMPVarDescriptor.h"

namespace DataBridgeMib {

// "802.1D" > "Information"
extern const NmSNMPVarDescriptor dot1dInformation[];
// "802.1D" > "Port Table"
extern const NmSNMPVarDescriptor dot1dPortTable[];
// "802.1p" > "Basic Configure"
extern const NmSNMPVarDescriptor dot1pBasicConfigure[];
// "802.1p" > "Priority Information" > "Default User Priorities of Each Port"
extern const NmSNMPVarDescriptor dot1pPriorityInformationDefaultUserPrioritiesOfEachPort[];
// "802.1p" > "Priority Information" > "User Priorities To Traffic Class"
extern const NmSNMPVarDescriptor dot1pPriorityInformationUserPrioritiesToTrafficClass[];
// "802.1Q" > "Forwarding/Filtering" > "Unicast Forwarding Information"
extern const NmSNMPVarDescriptor dot1qForwardingFilteringUnicastForwardingInformation[];
// "802.1Q" > "Forwarding/Filtering" > "Filtering Database"
extern const NmSNMPVarDescriptor dot1qForwardingFilteringFilteringDatabase[];

} // namespace DataBridgeMib
