/*
 * Defines the descriptor tables read by the port windows, plus three option lists private to this
 * file. Each row gives a column OID, a caption, an SNMP syntax, access flags and, for enumerated
 * integers, a pointer to an option list. A default-constructed row ends each table. The standard
 * dot3 control and pause tables open with dot3StatsIndex as their index row. Their counters tables
 * have no index row and list only counter columns of one port. portCapabilitiesTable opens with an
 * index row whose OID is a single space, which is not null and so does not end the table.
 */
#include "data/DataPortForms.h"

#include "data/DataSharedOptions.h"
#include "mgmtlib/NmOptionList.h"

namespace DataPortForms {

namespace {

// Trunk Type codes, with static as 1 and lacp as 2, used by the Type column of portTrunkTable.
const NmOptionPair trunkTypePairs[] = {{1, "static"}, {2, "lacp"}, {0, nullptr}};
// The trunk state offers no notReady and no createAndWait.
const NmOptionPair trunkStatePairs[] = {{1, "active"}, {2, "notInService"}, {4, "createAndGo"}, {6, "destroy"}, {0, nullptr}};
// Pause modes 1 to 4, as used by the standard dot3PauseAdminMode and dot3PauseOperMode columns.
// dot3PauseTable points both its Admin Mode and its Operate Mode rows at this one list.
const NmOptionPair pauseModePairs[] = {{1, "disabled"}, {2, "enabledXmit"}, {3, "enabledRcv"}, {4, "enabledXmitAndRcv"}, {0, nullptr}};

// Built at load time in this order and destroyed at exit in reverse order.
const NmOptionList trunkType(trunkTypePairs);
// State list for portTrunkTable. Its codes 1, 2, 4 and 6 keep the SNMPv2 RowStatus numbers, so the
// codes are not consecutive and an entry's place in the array differs from its value: destroy is
// fourth but has code 6.
const NmOptionList trunkState(trunkStatePairs);
// Built last and destroyed first at exit. Only the tables below reach these three lists, through
// pointers whose values are fixed at load.
const NmOptionList pauseMode(pauseModePairs);

} // namespace

// Port mirror scalars, 1.3.6.1.4.1.32473.11.113.1.2.2.6.2 to .6.5
const NmSNMPVarDescriptor portMirror[] = {
    {"1.3.6.1.4.1.32473.11.113.1.2.2.6.2", "RX Port List", NmSyntax::BitString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.6.3", "TX Port List", NmSyntax::BitString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.6.4", "Target Port", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.6.5", "State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::disabledEnabledFrom2},
    {},
};

// Trunk groups, under 1.3.6.1.4.1.32473.11.113.1.2.2.4.3.1
const NmSNMPVarDescriptor portTrunkTable[] = {
    {"1.3.6.1.4.1.32473.11.113.1.2.2.4.3.1.1", "Index", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.4.3.1.2", "Master Port", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.4.3.1.3", "Port List", NmSyntax::BitString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.4.3.1.4", "Type", NmSyntax::Integer, NmVarFlag::ReadWrite, &trunkType},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.4.3.1.5", "Active Port", NmSyntax::BitString, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.4.3.1.6", "State", NmSyntax::Integer, NmVarFlag::ReadWrite, &trunkState},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.4.3.1.7", "Flooding Port", NmSyntax::Integer, NmVarFlag::Readable},
    {},
};

// Traffic segmentation, under 1.3.6.1.4.1.32473.11.113.1.2.2.12.1.1
const NmSNMPVarDescriptor trafficSegmentationTable[] = {
    {"1.3.6.1.4.1.32473.11.113.1.2.2.12.1.1.1", "Port", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.12.1.1.2", "Forward Ports", NmSyntax::BitString, NmVarFlag::ReadWrite},
    {},
};

// Port-security entry deletion scalars, 1.3.6.1.4.1.32473.11.113.1.2.2.15.3.1 to .3.4
const NmSNMPVarDescriptor portSecurityDelete[] = {
    {"1.3.6.1.4.1.32473.11.113.1.2.2.15.3.1", "VLAN Name", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.15.3.2", "Port", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.15.3.3", "MAC Address", NmSyntax::MacAddress, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.15.3.4", "Activity", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::noneStart},
    {},
};

// dot3ControlTable, indexed by dot3StatsIndex
const NmSNMPVarDescriptor dot3ControlTable[] = {
    {"1.3.6.1.2.1.10.7.2.1.1", "Index", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.2.1.10.7.9.1.1", "Function Supported", NmSyntax::BitString, NmVarFlag::Readable},
    {},
};

// dot3ControlInUnknownOpcodes of one port
const NmSNMPVarDescriptor dot3ControlCounters[] = {
    {"1.3.6.1.2.1.10.7.9.1.2", "Received Unknown Opcode", NmSyntax::Counter32, NmVarFlag::Readable},
    {},
};

// dot3PauseTable, indexed by dot3StatsIndex
const NmSNMPVarDescriptor dot3PauseTable[] = {
    {"1.3.6.1.2.1.10.7.2.1.1", "Index", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.2.1.10.7.10.1.1", "Admin Mode", NmSyntax::Integer, NmVarFlag::ReadWrite, &pauseMode},
    {"1.3.6.1.2.1.10.7.10.1.2", "Operate Mode", NmSyntax::Integer, NmVarFlag::Readable, &pauseMode},
    {},
};

// dot3InPauseFrames and dot3OutPauseFrames of one port
const NmSNMPVarDescriptor dot3PauseCounters[] = {
    {"1.3.6.1.2.1.10.7.10.1.3", "In Pause Frames", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.2.1.10.7.10.1.4", "Out Pause Frames", NmSyntax::Counter32, NmVarFlag::Readable},
    {},
};

// dot1dPortCapabilitiesTable, indexed by the bridge port
const NmSNMPVarDescriptor portCapabilitiesTable[] = {
    {" ", "Port", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.2.1.17.6.1.1.4.1.1", "Port Capabilities", NmSyntax::OctetString, NmVarFlag::Readable},
    {},
};

// CoS bandwidth control, under 1.3.6.1.4.1.32473.12.61.3.9.1; the rate is in Kbit/s
const NmSNMPVarDescriptor cosBandwidthTable[] = {
    {"1.3.6.1.4.1.32473.12.61.3.9.1.1", "CoS Bandwidth Port", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.61.3.9.1.2", "CoS Bandwidth CoS ID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.61.3.9.1.3", "CoS Bandwidth Maximum Rate", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {},
};

} // namespace DataPortForms
