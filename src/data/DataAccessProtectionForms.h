#pragma once
// Descriptor tables of the dedicated access-protection windows: safeguard
// engine, SSL certificate file and management, guest VLAN, MBA port settings,
// IP-MAC binding, ARP spoofing prevention and SSH users.
// Each table is ended by a record whose OID is null; index columns come first.
#include "mgmtlib/NmSNMPVarDescriptor.h"

namespace DataAccessProtectionForms {

// TSafeguardCtrlForm: the safeguard engine thresholds, mode and state (scalars)
extern const NmSNMPVarDescriptor safeguardControl[];
// TCertificateFileForm: loading the SSL certificate and key files (scalars)
extern const NmSNMPVarDescriptor certificateFile[];
// TSSLManagementForm: SSL state, cipher suites and cache time-out (scalars)
extern const NmSNMPVarDescriptor sslManagement[];
// TGuestVlanForm: the guest VLAN name and its ports (scalars)
extern const NmSNMPVarDescriptor guestVlanMembers[];
// TGuestVlanForm: the guest VLAN name the device holds (one scalar)
extern const NmSNMPVarDescriptor guestVlanCurrentName[];
// TGuestVlanForm: the action that removes the guest VLAN (one scalar)
extern const NmSNMPVarDescriptor guestVlanDelete[];
// TMBAControlForm: the global MBA settings (scalars)
extern const NmSNMPVarDescriptor mbaGlobalSettings[];
// TMBAControlForm: the MBA guest VLAN name and its member ports (scalars)
extern const NmSNMPVarDescriptor mbaGuestVlanMembers[];
// TMBAControlForm: the action that removes the MBA guest VLAN name (one scalar)
extern const NmSNMPVarDescriptor mbaGuestVlanDelete[];
// TMBAControlForm: the MBA guest VLAN name the device holds (one scalar)
extern const NmSNMPVarDescriptor mbaGuestVlanCurrentName[];
// TIPMACBindingForm: the IP-MAC bindings (list kind 3, one index); columns not in OID order
extern const NmSNMPVarDescriptor ipMacBindingTable[];
// TARPSpoofingPreventMgmtForm: the protected gateways (list kind 3, two indexes)
extern const NmSNMPVarDescriptor arpSpoofingPreventTable[];
// TSSHUserCtrlList: the SSH users and their authentication modes (list kind 3, one index)
extern const NmSNMPVarDescriptor sshUserTable[];

} // namespace DataAccessProtectionForms
