#pragma once
// Descriptor tables of the generated windows. Access authentication control, SSH, safeguard
// engine, IP-MAC binding, DoS prevention, MAC-based access and DHCP server screening.
// Each table is ended by a record whose OID is null; index columns come first.
#include "mgmtlib/NmSNMPVarDescriptor.h"

namespace DataSecurityMib {

// "AAC " > "AAC Control"
extern const NmSNMPVarDescriptor aacAacControl[];
// "AAC " > "AAC Information"
extern const NmSNMPVarDescriptor aacAacInformation[];
// "AAC " > "APP Authtication Method Group"
extern const NmSNMPVarDescriptor aacAppAuthticationMethodGroup[];
// "AAC " > "Server Group"
extern const NmSNMPVarDescriptor aacServerGroup[];
// "SSH" > "SSH Management"
extern const NmSNMPVarDescriptor sshSshManagement[];
// "SSH" > "Algorithm Control"
extern const NmSNMPVarDescriptor sshAlgorithmControl[];
// "SSH" > "Authentication Method"
extern const NmSNMPVarDescriptor sshAuthenticationMethod[];
// "Safeguard_Engine" > "Global Management"
extern const NmSNMPVarDescriptor safeguardEngineGlobalManagement[];
// "IP-MAC Binding" > "Global Settings"
extern const NmSNMPVarDescriptor ipMacBindingGlobalSettings[];
// "IP-MAC Binding" > "Port State Control"
extern const NmSNMPVarDescriptor ipMacBindingPortStateControl[];
// "IP-MAC Binding" > "DHCP Snoop Table"
extern const NmSNMPVarDescriptor ipMacBindingDhcpSnoopTable[];
// "IP-MAC Binding" > "Blocked Table"
extern const NmSNMPVarDescriptor ipMacBindingBlockedTable[];
// "DoS Prevention" > "Global Settings"
extern const NmSNMPVarDescriptor dosPreventionGlobalSettings[];
// "DoS Prevention" > "Control Table"
extern const NmSNMPVarDescriptor dosPreventionControlTable[];
// "MBA Management" > "Information"
extern const NmSNMPVarDescriptor mbaInformation[];
// "MBA Management" > "Port Information Table"
extern const NmSNMPVarDescriptor mbaPortInformationTable[];
// "MBA Management" > "Port Table"
extern const NmSNMPVarDescriptor mbaPortTable[];
// "MBA Management" > "DataBase Table"
extern const NmSNMPVarDescriptor mbaDataBaseTable[];
// "DHCP Server Screening" > "Global Settings"
extern const NmSNMPVarDescriptor dhcpServerScreeningGlobalSettings[];
// "DHCP Server Screening" > "Port Settings"
extern const NmSNMPVarDescriptor dhcpServerScreeningPortSettings[];

} // namespace DataSecurityMib
