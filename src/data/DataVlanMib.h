#pragma once
// Descriptor tables of the generated windows. Protocol and MAC-based VLANs, QinQ, PVID auto
// assignment and VLAN advertisement.
// Each table is ended by a record whose OID is null; index columns come first.
#include "mgmtlib/NmSNMPVarDescriptor.h"

namespace DataVlanMib {

// "Protocol VLAN" > "Group Table"
extern const NmSNMPVarDescriptor protocolVlanGroupTable[];
// "Protocol VLAN" > "Protocol Port Group Priority"
extern const NmSNMPVarDescriptor protocolVlanProtocolPortGroupPriority[];
// "MAC-based VLAN"
extern const NmSNMPVarDescriptor macBasedVlan[];
// "QinQ" > "Global State Settings"
extern const NmSNMPVarDescriptor qinqGlobalStateSettings[];
// "QinQ" > "Port Table"
extern const NmSNMPVarDescriptor qinqPortTable[];
// "QinQ" > "VLAN Translation CVID Table"
extern const NmSNMPVarDescriptor qinqVlanTranslationCvidTable[];
// "PVID Auto Assignment"
extern const NmSNMPVarDescriptor pvidAutoAssignment[];
// "VLAN Advertisement Table"
extern const NmSNMPVarDescriptor vlanAdvertisementTable[];
// "VLAN Multiply Management"
extern const NmSNMPVarDescriptor vlanMultiplyManagement[];

} // namespace DataVlanMib
