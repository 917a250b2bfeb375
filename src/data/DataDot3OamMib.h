#pragma once
// Descriptor tables of the generated windows. Ethernet link OAM of the standard 802.3 OAM MIB.
// Each table is ended by a record whose OID is null; index columns come first.
#include "mgmtlib/NmSNMPVarDescriptor.h"

namespace DataDot3OamMib {

// "802.3 OAM" > "OAM Table"
extern const NmSNMPVarDescriptor oamTable[];
// "802.3 OAM" > "Peer Table"
extern const NmSNMPVarDescriptor peerTable[];
// "802.3 OAM" > "Loopback Table"
extern const NmSNMPVarDescriptor loopbackTable[];
// "802.3 OAM" > "Statistics Table"
extern const NmSNMPVarDescriptor statisticsTable[];
// "802.3 OAM" > "Event Configuration Table"
extern const NmSNMPVarDescriptor eventConfigurationTable[];
// "802.3 OAM" > "Event Log Table"
extern const NmSNMPVarDescriptor eventLogTable[];

} // namespace DataDot3OamMib
