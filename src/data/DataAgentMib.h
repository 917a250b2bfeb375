#pragma once
// Descriptor tables of the generated windows. Agent information, management, utilisation, images,
// console, ARP/FDB clearing, trusted hosts and saving the configuration.
// Each table is ended by a record whose OID is null; index columns come first.
#include "mgmtlib/NmSNMPVarDescriptor.h"

namespace DataAgentMib {

// "Agent Management" > "Basic Information"
extern const NmSNMPVarDescriptor agentBasicInformation[];
// "Agent Management" > "MIB Capabilities"
extern const NmSNMPVarDescriptor agentMibCapabilities[];
// "Agent Management" > "Basic Management"
extern const NmSNMPVarDescriptor agentBasicManagement[];
// "Agent Management" > "CPU Utilization"
extern const NmSNMPVarDescriptor agentCpuUtilization[];
// "Agent Management" > "DRAM Utilization"
extern const NmSNMPVarDescriptor agentDramUtilization[];
// "Agent Management" > "Flash Utilization Table"
extern const NmSNMPVarDescriptor agentFlashUtilizationTable[];
// "Agent Management" > "Port Utilization"
extern const NmSNMPVarDescriptor agentPortUtilization[];
// "Agent Management" > "Multiple Image Management"
extern const NmSNMPVarDescriptor agentMultipleImageManagement[];
// "Agent Management" > "Console Mode Control"
extern const NmSNMPVarDescriptor agentConsoleModeControl[];
// "Agent Management" > "ARP Clear All State"
extern const NmSNMPVarDescriptor agentArpClearAllState[];
// "Agent Management" > "Gratuitous ARP Management" > "Gratuitous ARP Management Infomation"
extern const NmSNMPVarDescriptor agentGratuitousArpGratuitousArpManagementInfomation[];
// "Agent Management" > "Gratuitous ARP Management" > "Gratuitous ARP Table"
extern const NmSNMPVarDescriptor agentGratuitousArpGratuitousArpTable[];
// "Agent Management" > "FDB Clear All State"
extern const NmSNMPVarDescriptor agentFdbClearAllState[];
// "Agent Management" > "Trusted Host" > "Trusted Host Table"
extern const NmSNMPVarDescriptor agentTrustedHostTrustedHostTable[];
// "Agent Management" > "Trusted Host" > "Delete All State"
extern const NmSNMPVarDescriptor agentTrustedHostDeleteAllState[];
// "Save Changes"
extern const NmSNMPVarDescriptor saveChanges[];
// "Reboot"
extern const NmSNMPVarDescriptor reboot[];

} // namespace DataAgentMib
