#pragma once
// Descriptor tables of the port-based dedicated windows: port mirror, port
// trunk, traffic segmentation, port-security delete, dot3 MAC control and
// pause, 802.1D port capabilities and CoS bandwidth control.
// Each table is ended by a record whose OID is null; index columns come first.
#include "mgmtlib/NmSNMPVarDescriptor.h"

namespace DataPortForms {

// TPortMirrorForm: the mirror scalars (ingress and egress port lists, target port, state)
extern const NmSNMPVarDescriptor portMirror[];
// TPortTrunkForm: the trunk group table (list kind 3, one index)
extern const NmSNMPVarDescriptor portTrunkTable[];
// TTrafficSegmentationForm: the ports each port may forward to (list kind 3, one index)
extern const NmSNMPVarDescriptor trafficSegmentationTable[];
// TPrtSecDelCtrlForm: the scalars that delete one learned port-security entry
extern const NmSNMPVarDescriptor portSecurityDelete[];
// Tdot3ControlForm: the ports and their MAC control functions (list kind 2, one index)
extern const NmSNMPVarDescriptor dot3ControlTable[];
// Tdot3ControlForm: the unknown-opcode counter of the selected port (list kind 1;
// the window appends the port to the OID)
extern const NmSNMPVarDescriptor dot3ControlCounters[];
// Tdot3PauseForm: the pause modes of each port (list kind 2, one index)
extern const NmSNMPVarDescriptor dot3PauseTable[];
// Tdot3PauseForm: the pause frame counters of the selected port (list kind 1;
// the window appends the port to the OIDs)
extern const NmSNMPVarDescriptor dot3PauseCounters[];
// TPortCapabilities8021dForm: the 802.1D capability bits of each port (list kind 2, one index)
extern const NmSNMPVarDescriptor portCapabilitiesTable[];
// TCoSBrandwidthctrlForm: the maximum rate of each port and class (list kind 3, two indexes)
extern const NmSNMPVarDescriptor cosBandwidthTable[];

} // namespace DataPortForms
