#pragma once
// Descriptor tables of the dedicated multicast windows: IGMP snooping
// multicast VLANs and their groups, clearing of dynamic IP multicast entries,
// IGMP router ports, the IGMP snooping group and data-driven learning tables,
// and the MLD snooping group and router-port tables.
// Each table is ended by a record whose OID is null; index columns come first.
#include "mgmtlib/NmSNMPVarDescriptor.h"

namespace DataMulticastForms {

// TISMVLANForm: the IGMP snooping multicast VLANs (list kind 3, one index)
extern const NmSNMPVarDescriptor ismVlanTable[];
// TIGMPMulticastVlanForm: the IP ranges of each multicast VLAN (list kind 2, three indexes;
// the third index column, "To IP", is also read)
extern const NmSNMPVarDescriptor multicastVlanGroupTable[];
// TIGMPSnoopingClearDnyIpMultForm: the scalars that clear dynamic IP multicast entries
extern const NmSNMPVarDescriptor clearDynamicIpMulticast[];
// TIGMPRouterPortsForm: the IGMP router ports of each VLAN (list kind 2, one index)
extern const NmSNMPVarDescriptor igmpRouterPortsTable[];
// TIGMP_SnoopingGroupTableForm: the IGMP snooping groups (list kind 2, three indexes)
extern const NmSNMPVarDescriptor igmpSnoopingGroupTable[];
// TIGMPSnoopingDataDrivenLearingGroupForm: the data-driven learning groups (list kind 3, two indexes)
extern const NmSNMPVarDescriptor dataDrivenLearningGroupTable[];
// TMLD_SnoopingGroupForm: the MLD snooping groups (list kind 3, three indexes)
extern const NmSNMPVarDescriptor mldSnoopingGroupTable[];
// TMLD_SnoopingRouterPortsForm: the MLD router ports of each VLAN (list kind 2, one index)
extern const NmSNMPVarDescriptor mldRouterPortsTable[];

} // namespace DataMulticastForms
