#pragma once
// Descriptor tables of the generated windows. Multicast filter profiles, IGMP snooping and MLD
// snooping.
// Each table is ended by a record whose OID is null; index columns come first.
#include "mgmtlib/NmSNMPVarDescriptor.h"

namespace DataMulticastMib {

// "Multicast Filter" > "Multicast Filter Table"
extern const NmSNMPVarDescriptor multicastFilterMulticastFilterTable[];
// "Multicast Filter" > "Port Information Table"
extern const NmSNMPVarDescriptor multicastFilterPortInformationTable[];
// "Multicast Filter" > "Port Table"
extern const NmSNMPVarDescriptor multicastFilterPortTable[];
// "Multicast Filter" > "Port Max Group Table"
extern const NmSNMPVarDescriptor multicastFilterPortMaxGroupTable[];
// "IGMP Snooping" > "Global Settings"
extern const NmSNMPVarDescriptor igmpSnoopingGlobalSettings[];
// "IGMP Snooping" > "General Information"
extern const NmSNMPVarDescriptor igmpSnoopingGeneralInformation[];
// "IGMP Snooping" > "Control Table"
extern const NmSNMPVarDescriptor igmpSnoopingControlTable[];
// "IGMP Snooping" > "Query Information"
extern const NmSNMPVarDescriptor igmpSnoopingQueryInformation[];
// "IGMP Snooping" > "Host Table"
extern const NmSNMPVarDescriptor igmpSnoopingHostTable[];
// "IGMP Snooping" > "Access Authentication Table"
extern const NmSNMPVarDescriptor igmpSnoopingAccessAuthenticationTable[];
// "IGMP Snooping" > "Dynamic IP Multicast Max Entry"
extern const NmSNMPVarDescriptor igmpSnoopingDynamicIpMulticastMaxEntry[];
// "MLD Snooping" > "Global Settings"
extern const NmSNMPVarDescriptor mldSnoopingGlobalSettings[];
// "MLD Snooping" > "Control Table"
extern const NmSNMPVarDescriptor mldSnoopingControlTable[];
// "MLD Snooping" > "Counter Total Rx Query"
extern const NmSNMPVarDescriptor mldSnoopingCounterTotalRxQuery[];

} // namespace DataMulticastMib
