/*
 * Describes the loopback detection, BPDU tunnel, BPDU protection, ERPS and PPPoE circuit ID
 * insertion windows as descriptor tables. Each record names a column's OID, caption, SNMP syntax
 * and access flag and, for enumerated columns, the address of the NmOptionList that labels its raw
 * values. Every index column here carries its own OID. Lists used only in this file live in an
 * unnamed namespace and are built from pair arrays closed by {0, nullptr}. Shared lists such as
 * enabledDisabled, attackTrapMode and rowStatusCreateDestroy come from DataSharedOptions. The
 * global settings tables hold scalar objects and have no index column.
 */
#include "data/DataL2ProtocolMib.h"

#include "data/DataSharedOptions.h"
#include "mgmtlib/NmOptionList.h"

namespace DataL2ProtocolMib {

namespace {

// Choices for the writable Mode column at position 3 of loopbackDetectionLoopDetectControl. The
// suffix counts past Admin State, Interval and Recover Time at positions 0 to 2.
const NmOptionPair loopbackDetectionLoopDetectControlOption3Pairs[] = {{1, "vlan-based"}, {2, "port-based"}, {0, nullptr}};
// Choices for Trap Mode at position 4 of the same control table. This is a local list, while BPDU
// Protection's Trap Mode uses the shared attackTrapMode list, so changing one does not affect the
// other.
const NmOptionPair loopbackDetectionLoopDetectControlOption4Pairs[] = {{1, "none"}, {2, "loop_detected"}, {3, "loop_cleared"}, {4, "both"}, {0, nullptr}};
// Labels for the read-only Loop Status of each port: a read of 2 shows "loop" and a read of 4
// shows "none". The column has no write flag, so these values are only displayed.
const NmOptionPair loopbackDetectionLoopDetectPortTableOption3Pairs[] = {{1, "normal"}, {2, "loop"}, {3, "error"}, {4, "none"}, {0, nullptr}};
// Choices for Port Type in bpduTunnelTunnelTable, at position 1 after Port Index; a write of 3
// makes the port an "uplink".
const NmOptionPair bpduTunnelTunnelTableOption1Pairs[] = {{1, "none"}, {2, "tunnel"}, {3, "uplink"}, {0, nullptr}};
// Used by the writable Mode column at position 2 of bpduProtectionPortTable. State at position 1
// uses the shared enabledDisabled list instead.
const NmOptionPair bpduProtectionPortTableOption2Pairs[] = {{1, "drop"}, {2, "block"}, {3, "shutdown"}, {0, nullptr}};
// Labels for the read-only Status at position 3 of bpduProtectionPortTable; a read of 2 shows
// "underAttack".
const NmOptionPair bpduProtectionPortTableOption3Pairs[] = {{1, "normal"}, {2, "underAttack"}, {0, nullptr}};
// Labels for the read-only West Port State at position 2 of erpsVlanTable.
const NmOptionPair erpsVlanTableOption2Pairs[] = {{1, "fowarding"}, {2, "blocking"}, {3, "signalfail"}, {0, nullptr}};
// Holds the same pairs as erpsVlanTableOption2 but backs a separate list, used by East Port State
// at position 4. Either array can be edited without touching the other column.
const NmOptionPair erpsVlanTableOption4Pairs[] = {{1, "fowarding"}, {2, "blocking"}, {3, "signalfail"}, {0, nullptr}};
// Choices for RPL Port at position 5, which picks a side of the ring by value. West Port and East
// Port, by contrast, are plain integers with no list.
const NmOptionPair erpsVlanTableOption5Pairs[] = {{1, "none"}, {2, "west"}, {3, "east"}, {0, nullptr}};
// Labels for Ring State at position 11. The columns at positions 6 to 10 (RPL Owner, Ring MEL,
// Holdoff, Guard and WTR Time) need no local list, so the suffix skips from 5 to 11.
const NmOptionPair erpsVlanTableOption11Pairs[] = {{1, "begin"}, {2, "init"}, {3, "idle"}, {4, "protection"}, {0, nullptr}};
// Labels for the read-only R-APS RPL Owner Operation Status at position 12; a read of 3 shows
// "disabled".
const NmOptionPair erpsVlanTableOption12Pairs[] = {{1, "active"}, {2, "inactive"}, {3, "disabled"}, {0, nullptr}};
// Choices for the writable Circuit ID at position 2 of pppoeCircuitIdInsertionPortSettings. The
// UDF String text is a separate DisplayString column at position 3, not part of this list.
const NmOptionPair pppoeCircuitIdInsertionPortSettingsOption2Pairs[] = {{1, "switch-ip"}, {2, "switch-mac"}, {3, "udf-string"}, {0, nullptr}};

// Built at load time in this order and destroyed at exit in reverse order.
const NmOptionList loopbackDetectionLoopDetectControlOption3(loopbackDetectionLoopDetectControlOption3Pairs);
// Like every list here, this one is built from its pair array and referenced by address from
// exactly one descriptor row in this file.
const NmOptionList loopbackDetectionLoopDetectControlOption4(loopbackDetectionLoopDetectControlOption4Pairs);
const NmOptionList loopbackDetectionLoopDetectPortTableOption3(loopbackDetectionLoopDetectPortTableOption3Pairs);
// bpduTunnelTunnelTable stores only this object's address, so its Port Type row points at the list
// and not at the pair array behind it.
const NmOptionList bpduTunnelTunnelTableOption1(bpduTunnelTunnelTableOption1Pairs);
const NmOptionList bpduProtectionPortTableOption2(bpduProtectionPortTableOption2Pairs);
const NmOptionList bpduProtectionPortTableOption3(bpduProtectionPortTableOption3Pairs);
// West Port State and East Port State use two distinct list objects, erpsVlanTableOption2 and
// erpsVlanTableOption4. Pointing both rows at one of them would leave the other unused.
const NmOptionList erpsVlanTableOption2(erpsVlanTableOption2Pairs);
const NmOptionList erpsVlanTableOption4(erpsVlanTableOption4Pairs);
const NmOptionList erpsVlanTableOption5(erpsVlanTableOption5Pairs);
// Ring State's list. Its constructor runs after those above, following the order of definition
// within this file.
const NmOptionList erpsVlanTableOption11(erpsVlanTableOption11Pairs);
const NmOptionList erpsVlanTableOption12(erpsVlanTableOption12Pairs);
// Internal to this file like the rest. Another file that needs the same choices must use a list
// from DataSharedOptions or its own copy.
const NmOptionList pppoeCircuitIdInsertionPortSettingsOption2(pppoeCircuitIdInsertionPortSettingsOption2Pairs);

} // namespace

// "Loopback Detection " > "Loop Detect Control", under 1.3.6.1.4.1.32473.11.113.1.2.2.21.1
const NmSNMPVarDescriptor loopbackDetectionLoopDetectControl[] = {
    {"1.3.6.1.4.1.32473.11.113.1.2.2.21.1.1", "Admin State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.21.1.2", "Interval", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.21.1.3", "Recover Time", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.21.1.4", "Mode", NmSyntax::Integer, NmVarFlag::ReadWrite, &loopbackDetectionLoopDetectControlOption3},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.21.1.5", "Trap Mode", NmSyntax::Integer, NmVarFlag::ReadWrite, &loopbackDetectionLoopDetectControlOption4},
    {},
};

// "Loopback Detection " > "Loop Detect Port Table", under 1.3.6.1.4.1.32473.11.113.1.2.2.21.2.1.1
const NmSNMPVarDescriptor loopbackDetectionLoopDetectPortTable[] = {
    {"1.3.6.1.4.1.32473.11.113.1.2.2.21.2.1.1.1", "Port Index", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.21.2.1.1.2", "Port State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.21.2.1.1.3", "Loop VLAN", NmSyntax::DisplayString, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.21.2.1.1.4", "Loop Status", NmSyntax::Integer, NmVarFlag::Readable, &loopbackDetectionLoopDetectPortTableOption3},
    {},
};

// "BPDU Tunnel" > "Global Settings", under 1.3.6.1.4.1.32473.12.60.1
const NmSNMPVarDescriptor bpduTunnelGlobalSettings[] = {
    {"1.3.6.1.4.1.32473.12.60.1.1", "State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {},
};

// "BPDU Tunnel" > "Information", under 1.3.6.1.4.1.32473.12.60.2
const NmSNMPVarDescriptor bpduTunnelInformation[] = {
    {"1.3.6.1.4.1.32473.12.60.2.1", "STP Multicast Address", NmSyntax::MacAddress, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.60.2.2", "GVRP Multicast Address", NmSyntax::MacAddress, NmVarFlag::Readable},
    {},
};

// "BPDU Tunnel" > "Tunnel Table", under 1.3.6.1.4.1.32473.12.60.3.1.1
const NmSNMPVarDescriptor bpduTunnelTunnelTable[] = {
    {"1.3.6.1.4.1.32473.12.60.3.1.1.1", "Port Index", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.60.3.1.1.2", "Port Type", NmSyntax::Integer, NmVarFlag::ReadWrite, &bpduTunnelTunnelTableOption1},
    {"1.3.6.1.4.1.32473.12.60.3.1.1.3", "STP State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.4.1.32473.12.60.3.1.1.4", "GVRP State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {},
};

// "BPDU Protection" > "Global Settings", under 1.3.6.1.4.1.32473.12.76.1
const NmSNMPVarDescriptor bpduProtectionGlobalSettings[] = {
    {"1.3.6.1.4.1.32473.12.76.1.1", "Administration State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.4.1.32473.12.76.1.2", "Recovery Time", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.76.1.3", "Trap Mode", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::attackTrapMode},
    {"1.3.6.1.4.1.32473.12.76.1.4", "Log Mode", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::attackTrapMode},
    {},
};

// "BPDU Protection" > "Port Table", under 1.3.6.1.4.1.32473.12.76.3.1.1
const NmSNMPVarDescriptor bpduProtectionPortTable[] = {
    {"1.3.6.1.4.1.32473.12.76.3.1.1.1", "Index", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.76.3.1.1.2", "State ", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.4.1.32473.12.76.3.1.1.3", "Mode ", NmSyntax::Integer, NmVarFlag::ReadWrite, &bpduProtectionPortTableOption2},
    {"1.3.6.1.4.1.32473.12.76.3.1.1.4", "Status  ", NmSyntax::Integer, NmVarFlag::Readable, &bpduProtectionPortTableOption3},
    {},
};

// "ERPS" > "Global Settings", under 1.3.6.1.4.1.32473.12.78.1
const NmSNMPVarDescriptor erpsGlobalSettings[] = {
    {"1.3.6.1.4.1.32473.12.78.1.1", "Admin State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.4.1.32473.12.78.1.2", "Log State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.4.1.32473.12.78.1.3", "Trap State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {},
};

// "ERPS" > "VLAN Table", under 1.3.6.1.4.1.32473.12.78.3.1.1
const NmSNMPVarDescriptor erpsVlanTable[] = {
    {"1.3.6.1.4.1.32473.12.78.3.1.1.1", "VLAN ID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.78.3.1.1.2", "West Port", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.78.3.1.1.3", "West Port State", NmSyntax::Integer, NmVarFlag::Readable, &erpsVlanTableOption2},
    {"1.3.6.1.4.1.32473.12.78.3.1.1.4", "East Port", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.78.3.1.1.5", "East Port State", NmSyntax::Integer, NmVarFlag::Readable, &erpsVlanTableOption4},
    {"1.3.6.1.4.1.32473.12.78.3.1.1.6", "RPL Port", NmSyntax::Integer, NmVarFlag::ReadWrite, &erpsVlanTableOption5},
    {"1.3.6.1.4.1.32473.12.78.3.1.1.7", "RPL Owner", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.4.1.32473.12.78.3.1.1.9", "Ring MEL", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.78.3.1.1.10", "Holdoff Time", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.78.3.1.1.11", "Guard Time", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.78.3.1.1.12", "WTR Time", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.78.3.1.1.13", "Ring State", NmSyntax::Integer, NmVarFlag::Readable, &erpsVlanTableOption11},
    {"1.3.6.1.4.1.32473.12.78.3.1.1.15", "R-APS RPL Owner Operation Status", NmSyntax::Integer, NmVarFlag::Readable, &erpsVlanTableOption12},
    {"1.3.6.1.4.1.32473.12.78.3.1.1.16", "R-APS Protection VLAN Range List 1to64", NmSyntax::OctetString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.78.3.1.1.17", "R-APS Protection VLAN Range List 65to128", NmSyntax::OctetString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.78.3.1.1.18", "R-APS Protection VLAN Range List 129to192", NmSyntax::OctetString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.78.3.1.1.19", "R-APS Protection VLAN Range List 193to256", NmSyntax::OctetString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.78.3.1.1.20", "R-APS Protection VLAN Range List 257to320", NmSyntax::OctetString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.78.3.1.1.21", "R-APS Protection VLAN Range List 321to384", NmSyntax::OctetString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.78.3.1.1.22", "R-APS Protection VLAN Range List 385to448", NmSyntax::OctetString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.78.3.1.1.23", "R-APS Protection VLAN Range List 449to512", NmSyntax::OctetString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.78.3.1.1.100", "Row Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatusCreateDestroy},
    {},
};

// "PPPoE Circuit ID Insertion", page "Global State", under 1.3.6.1.4.1.32473.12.79.1
const NmSNMPVarDescriptor pppoeCircuitIdInsertionGlobalState[] = {
    {"1.3.6.1.4.1.32473.12.79.1.1", "State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {},
};

// "PPPoE Circuit ID Insertion", page "Port Settings", under 1.3.6.1.4.1.32473.12.79.1.2.1.1
const NmSNMPVarDescriptor pppoeCircuitIdInsertionPortSettings[] = {
    {"1.3.6.1.4.1.32473.12.79.1.2.1.1.1", "Index", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.79.1.2.1.1.2", "State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.4.1.32473.12.79.1.2.1.1.3", "Circuit ID", NmSyntax::Integer, NmVarFlag::ReadWrite, &pppoeCircuitIdInsertionPortSettingsOption2},
    {"1.3.6.1.4.1.32473.12.79.1.2.1.1.4", "UDF String", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {},
};

} // namespace DataL2ProtocolMib
