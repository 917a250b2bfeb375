#pragma once
// Descriptor tables of the generated windows. Loopback detection, BPDU tunnelling and protection,
// ERPS rings and PPPoE circuit ID insertion.
// Each table is ended by a record whose OID is null; index columns come first.
#include "mgmtlib/NmSNMPVarDescriptor.h"

namespace DataL2ProtocolMib {

// "Loopback Detection " > "Loop Detect Control"
extern const NmSNMPVarDescriptor loopbackDetectionLoopDetectControl[];
// "Loopback Detection " > "Loop Detect Port Table"
extern const NmSNMPVarDescriptor loopbackDetectionLoopDetectPortTable[];
// "BPDU Tunnel" > "Global Settings"
extern const NmSNMPVarDescriptor bpduTunnelGlobalSettings[];
// "BPDU Tunnel" > "Information"
extern const NmSNMPVarDescriptor bpduTunnelInformation[];
// "BPDU Tunnel" > "Tunnel Table"
extern const NmSNMPVarDescriptor bpduTunnelTunnelTable[];
// "BPDU Protection" > "Global Settings"
extern const NmSNMPVarDescriptor bpduProtectionGlobalSettings[];
// "BPDU Protection" > "Port Table"
extern const NmSNMPVarDescriptor bpduProtectionPortTable[];
// "ERPS" > "Global Settings"
extern const NmSNMPVarDescriptor erpsGlobalSettings[];
// "ERPS" > "VLAN Table"
extern const NmSNMPVarDescriptor erpsVlanTable[];
// "PPPoE Circuit ID Insertion", page "Global State"
extern const NmSNMPVarDescriptor pppoeCircuitIdInsertionGlobalState[];
// "PPPoE Circuit ID Insertion", page "Port Settings"
extern const NmSNMPVarDescriptor pppoeCircuitIdInsertionPortSettings[];

} // namespace DataL2ProtocolMib
