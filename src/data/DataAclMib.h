#pragma once
// Descriptor tables of the generated windows. Access control lists, CPU interface filtering and
// time ranges.
// Each table is ended by a record whose OID is null; index columns come first.
#include "mgmtlib/NmSNMPVarDescriptor.h"

namespace DataAclMib {

// "ACL" > "ACL Information"
extern const NmSNMPVarDescriptor aclAclInformation[];
// "ACL" > "Flow Meter Table"
extern const NmSNMPVarDescriptor aclFlowMeterTable[];
// "ACL" > "Metering Information"
extern const NmSNMPVarDescriptor aclMeteringInformation[];
// "ACL" > "Counter Table"
extern const NmSNMPVarDescriptor aclCounterTable[];
// "ACL" > "ACL Mask Delete All State"
extern const NmSNMPVarDescriptor aclAclMaskDeleteAllState[];
// "ACL" > "Packet Content Mask", page "Packet Content Mask"
extern const NmSNMPVarDescriptor aclPacketContentMaskPacketContentMask[];
// "ACL" > "Packet Content Mask", page "Packet Content Offsets"
extern const NmSNMPVarDescriptor aclPacketContentMaskPacketContentOffsets[];
// "ACL" > "Packet Content Rule" > "Offsets Table"
extern const NmSNMPVarDescriptor aclPacketContentRuleOffsetsTable[];
// "CPU Interface Filtering" > "Global Settings"
extern const NmSNMPVarDescriptor cpuInterfaceFilteringGlobalSettings[];
// "CPU Interface Filtering" > "IPv6 Mask(CPU Interface Filtering)"
extern const NmSNMPVarDescriptor cpuInterfaceFilteringIpv6MaskCpuInterfaceFiltering[];
// "Time Range" > "ACL Table"
extern const NmSNMPVarDescriptor timeRangeAclTable[];
// "Time Range" > "CPU ACL Table"
extern const NmSNMPVarDescriptor timeRangeCpuAclTable[];

} // namespace DataAclMib
