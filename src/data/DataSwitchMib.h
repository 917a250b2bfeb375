#pragma once
// Descriptor tables of the generated windows. The switch's own layer 2 objects: device settings,
// RMON state, ports, QoS, CoS and packet storm control.
// Each table is ended by a record whose OID is null; index columns come first.
#include "mgmtlib/NmSNMPVarDescriptor.h"

namespace DataSwitchMib {

// "Device Management" > "Alarm Link Settings"
extern const NmSNMPVarDescriptor deviceAlarmLinkSettings[];
// "RMON Control"
extern const NmSNMPVarDescriptor rmonControl[];
// "Layer 2 Device Global Settings"
extern const NmSNMPVarDescriptor layer2DeviceGlobalSettings[];
// "Port Management" > "Port Information Table"
extern const NmSNMPVarDescriptor portPortInformationTable[];
// "Port Management" > "Port Control Table"
extern const NmSNMPVarDescriptor portPortControlTable[];
// "Port Management" > "Error Port Table"
extern const NmSNMPVarDescriptor portErrorPortTable[];
// "Port Management" > "Jumbo Frame Settings"
extern const NmSNMPVarDescriptor portJumboFrameSettings[];
// "Port Management" > "Port Security Table" > "Port Security Trap Log State"
extern const NmSNMPVarDescriptor portPortSecurityTablePortSecurityTrapLogState[];
// "Port Management" > "Port Security Table" > "Port Security Control"
extern const NmSNMPVarDescriptor portPortSecurityTablePortSecurityControl[];
// "Port Management" > "Trunk Basic Information"
extern const NmSNMPVarDescriptor portTrunkBasicInformation[];
// "Port Management" > "Trunk LACP Port Table"
extern const NmSNMPVarDescriptor portTrunkLacpPortTable[];
// "Port Management" > "Trunk VLAN Table"
extern const NmSNMPVarDescriptor portTrunkVlanTable[];
// "QoS" > "QoS Scheduling Mechanism Control"
extern const NmSNMPVarDescriptor qosQosSchedulingMechanismControl[];
// "QoS" > "Bandwidth Control Table"
extern const NmSNMPVarDescriptor qosBandwidthControlTable[];
// "QoS" > "Scheduling Table"
extern const NmSNMPVarDescriptor qosSchedulingTable[];
// "QoS" > "802.1p User Priority Table"
extern const NmSNMPVarDescriptor qosDot1pUserPriorityTable[];
// "QoS" > "802.1p Default Priority Table"
extern const NmSNMPVarDescriptor qosDot1pDefaultPriorityTable[];
// "CoS Management" > "Priority Table"
extern const NmSNMPVarDescriptor cosPriorityTable[];
// "CoS Management" > "ToS PRI Table"
extern const NmSNMPVarDescriptor cosTosPriTable[];
// "CoS Management" > "DSCP PRI Table"
extern const NmSNMPVarDescriptor cosDscpPriTable[];
// "Packet Storm" > "Global Settings"
extern const NmSNMPVarDescriptor packetStormGlobalSettings[];
// "Packet Storm" > "Control Table"
extern const NmSNMPVarDescriptor packetStormControlTable[];

} // namespace DataSwitchMib
