#pragma once
// Descriptor tables of the dedicated LLDP windows: basic configuration, port
// and dot3 port configuration, local and remote link aggregation, remote
// systems, local system data, and the 802.1 protocol, protocol VLAN and VLAN
// name transmit tables.
// Each table is ended by a record whose OID is null; index columns come first.
#include "mgmtlib/NmSNMPVarDescriptor.h"

namespace DataLldpForms {

// TFormLLDPConfig: the global transmit parameters (scalars)
extern const NmSNMPVarDescriptor lldpConfiguration[];
// TLLDPPortConfigForm: per-port administration status and basic TLVs (list kind 3, one index)
extern const NmSNMPVarDescriptor lldpPortConfigTable[];
// TLLDPDot3PortConfigForm: the 802.3 TLVs each port sends (list kind 3, one index)
extern const NmSNMPVarDescriptor lldpDot3PortConfigTable[];
// TLLDPDot3LinkAggForm: the local link aggregation state of each port (list kind 2, one index)
extern const NmSNMPVarDescriptor lldpDot3LocalLinkAggTable[];
// TLLDPDot3RemoteLinkAggForm: the link aggregation state of each remote system (list kind 2, three indexes)
extern const NmSNMPVarDescriptor lldpDot3RemoteLinkAggTable[];
// TLLDPRemoteForm: the remote systems learned on each port (list kind 2, three indexes)
extern const NmSNMPVarDescriptor lldpRemoteSystemsTable[];
// TLLDPLocSysDataForm: the local system data (scalars, read-only)
extern const NmSNMPVarDescriptor lldpLocalSystemData[];
// TLLDPConfigProtocolForm: protocol identity transmission per port and protocol (list kind 3, two indexes)
extern const NmSNMPVarDescriptor lldpConfigProtocolTable[];
// TLLDPConfigProtocolVLANForm: protocol VLAN transmission per port and VLAN (list kind 3, two indexes)
extern const NmSNMPVarDescriptor lldpConfigProtocolVlanTable[];
// TLLDPConfigVLANNameForm: VLAN name transmission per port and VLAN (list kind 3, two indexes)
extern const NmSNMPVarDescriptor lldpConfigVlanNameTable[];

} // namespace DataLldpForms
