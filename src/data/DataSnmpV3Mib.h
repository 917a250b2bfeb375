#pragma once
// Descriptor tables of the generated windows. The SNMPv3 framework MIBs: engine, dispatcher,
// targets, USM, VACM, notifications and communities.
// Each table is ended by a record whose OID is null; index columns come first.
#include "mgmtlib/NmSNMPVarDescriptor.h"

namespace DataSnmpV3Mib {

// "SNMP Engine"
extern const NmSNMPVarDescriptor snmpEngine[];
// "Message Processing and Dispatching"
extern const NmSNMPVarDescriptor messageProcessingAndDispatching[];
// "SNMP Target MIB" > "General Information"
extern const NmSNMPVarDescriptor snmpTargetMibGeneralInformation[];
// "SNMP Target MIB" > "Target Address Table"
extern const NmSNMPVarDescriptor snmpTargetMibTargetAddressTable[];
// "SNMP Target MIB" > "Target Parameters"
extern const NmSNMPVarDescriptor snmpTargetMibTargetParameters[];
// "User-based Security Model" > "Statistics"
extern const NmSNMPVarDescriptor userBasedSecurityModelStatistics[];
// "User-based Security Model" > "User Table"
extern const NmSNMPVarDescriptor userBasedSecurityModelUserTable[];
// "View-based Access Control Mode" > "Security Group Table"
extern const NmSNMPVarDescriptor viewBasedAccessControlModeSecurityGroupTable[];
// "View-based Access Control Mode" > "Access Table"
extern const NmSNMPVarDescriptor viewBasedAccessControlModeAccessTable[];
// "View-based Access Control Mode" > "View MIB Tree Family Table"
extern const NmSNMPVarDescriptor viewBasedAccessControlModeViewMibTreeFamilyTable[];
// "Notifications" > "Notify Table"
extern const NmSNMPVarDescriptor notificationsNotifyTable[];
// "Notifications" > "Notify Filter Profile Table"
extern const NmSNMPVarDescriptor notificationsNotifyFilterProfileTable[];
// "Notifications" > "Notify Filter Entry Table"
extern const NmSNMPVarDescriptor notificationsNotifyFilterEntryTable[];
// "Community" > "Community String Table"
extern const NmSNMPVarDescriptor communityCommunityStringTable[];
// "Community" > "Target Address Table"
extern const NmSNMPVarDescriptor communityTargetAddressTable[];

} // namespace DataSnmpV3Mib
