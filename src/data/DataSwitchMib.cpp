/*
 * Defines the descriptor tables for the switch's device, port, trunk, QoS, CoS and packet storm
 * windows. Scalar groups such as the global settings have no Index column. Tables other than the
 * Port Control Table flag their key columns Index and list them first, such as a port or class
 * number. The 24 local option lists sit beside shared ones from DataSharedOptions, and each local
 * name ends in the zero-based position of the column that points at it. RMON State appears with
 * the same OID and options in both rmonControl and layer2DeviceGlobalSettings, so each table holds
 * its own copy of that descriptor.
 */
#include "data/DataSwitchMib.h"

#include "data/DataSharedOptions.h"
#include "mgmtlib/NmOptionList.h"

namespace DataSwitchMib {

namespace {

// Choices 1 to 4 for the writable System Reboot column, the first entry of
// layer2DeviceGlobalSettings. The closing {0, nullptr} pair only ends the list and is not a
// choice.
const NmOptionPair layer2DeviceGlobalSettingsOption0Pairs[] = {{1, "other"}, {2, "reboot"}, {3, "save-config-and-reboot"}, {4, "reboot-and-load-factory-default-config"}, {0, nullptr}};
// Two states for Clean All Statistic Counter, at position 6 of layer2DeviceGlobalSettings. Apart
// from System Reboot, the other enumerated columns in that group use shared enabled/disabled
// lists.
const NmOptionPair layer2DeviceGlobalSettingsOption6Pairs[] = {{1, "normal"}, {2, "active"}, {0, nullptr}};
// Medium Type numbers start at 100, not 1: 100 is copper and 101 is fiber. The column is flagged
// Index, so rows of portPortInformationTable are keyed by port and medium together.
const NmOptionPair portPortInformationTableOption1Pairs[] = {{100, "copper"}, {101, "fiber"}, {0, nullptr}};
// Read-only Link Status values 1 to 3, at position 2 of the information table.
const NmOptionPair portPortInformationTableOption2Pairs[] = {{1, "other"}, {2, "link-pass"}, {3, "link-fail"}, {0, nullptr}};
// Nway Status values jump from 5 to 7, so a reported 6 has no label here. The value 7 is labeled
// full-1Gigabps.
const NmOptionPair portPortInformationTableOption3Pairs[] = {{1, "auto"}, {2, "half-10Mbps"}, {3, "full-10Mbps"}, {4, "half-100Mbps"}, {5, "full-100Mbps"}, {7, "full-1Gigabps"}, {0, nullptr}};
// Read-only flow control operating modes 1 to 3, for the last column of portPortInformationTable.
const NmOptionPair portPortInformationTableOption4Pairs[] = {{1, "none"}, {2, "ieee8023x"}, {3, "backPressure"}, {0, nullptr}};
// Same two pairs as the information table's Medium Type list but a separate object. It is used by
// portPortControlTable's Medium Type, which that table marks Readable instead of Index.
const NmOptionPair portPortControlTableOption1Pairs[] = {{100, "copper"}, {101, "fiber"}, {0, nullptr}};
// Writable Nway State choices skip 6 like the status list and add 8 and 9 for the 1 Gbps master
// and slave labels. The value 7 carries the full 1 Gbps label in both lists.
const NmOptionPair portPortControlTableOption3Pairs[] = {{1, "nway-auto"}, {2, "nway-disabled-10Mbps-Half"}, {3, "nway-disabled-10Mbps-Full"}, {4, "nway-disabled-100Mbps-Half"}, {5, "nway-disabled-100Mbps-Full"}, {7, "nway-disabled-1Gigabps-Full"}, {8, "nway-disabled-1Gigabps-Full-Master"}, {9, "nway-disabled-1Gigabps-Full-Slave"}, {0, nullptr}};
// Multicast filter choices start at 2; value 1 has no label in this list.
const NmOptionPair portPortControlTableOption8Pairs[] = {{2, "forward-unregistered-groups"}, {3, "filter-unregistered-groups"}, {0, nullptr}};
// MDIX State choices 1 to 4, for the last column of portPortControlTable.
const NmOptionPair portPortControlTableOption9Pairs[] = {{1, "auto"}, {2, "normal"}, {3, "cross"}, {4, "other"}, {0, nullptr}};
// Read-only Status of portErrorPortTable: 1 is other and 2 is err-disabled.
const NmOptionPair portErrorPortTableOption2Pairs[] = {{1, "other"}, {2, "err-disabled"}, {0, nullptr}};
// Read-only Reason values 1 to 4 for the same table, beside its State column, which uses the
// shared disabledEnabled list.
const NmOptionPair portErrorPortTableOption3Pairs[] = {{1, "stp-lbd"}, {2, "storm-control"}, {3, "storm-control-lbd"}, {4, "loopdetect"}, {0, nullptr}};
// Trap log state numbers enable as 2 and disable as 3, with no 1. It serves the only column of its
// group, so its name ends in 0.
const NmOptionPair portPortSecurityTablePortSecurityTrapLogStateOption0Pairs[] = {{2, "enable"}, {3, "disable"}, {0, nullptr}};
// Port security Mode values 2 to 4; as with the trap log list, numbering starts at 2.
const NmOptionPair portPortSecurityTablePortSecurityControlOption2Pairs[] = {{2, "permanent"}, {3, "deleteOnTimeout"}, {4, "deleteOnReset"}, {0, nullptr}};
// Same pairs as the trap log state list but a separate object, for the Admin State column at
// position 3 of portPortSecurityTablePortSecurityControl.
const NmOptionPair portPortSecurityTablePortSecurityControlOption3Pairs[] = {{2, "enable"}, {3, "disable"}, {0, nullptr}};
// Trunk Algorithm choices 1 to 7. The column sits at position 2 of portTrunkBasicInformation,
// after the two read-only maximum counts whose OIDs end in 1 and 2, while this one ends in 4.
const NmOptionPair portTrunkBasicInformationOption2Pairs[] = {{1, "other"}, {2, "mac-source"}, {3, "mac-destination"}, {4, "mac-source-dest"}, {5, "ip-source"}, {6, "ip-destination"}, {7, "ip-source-dest"}, {0, nullptr}};
// LACP State per port: 1 is active and 2 is passive.
const NmOptionPair portTrunkLacpPortTableOption1Pairs[] = {{1, "active"}, {2, "passive"}, {0, nullptr}};
// QoS scheduling mechanism choices, where weightfair is 2. The scheduling table's list below gives
// weightfair 3 and roundrobin 2, so a value must be read through the list of its own column.
const NmOptionPair qosQosSchedulingMechanismControlOption0Pairs[] = {{1, "strict"}, {2, "weightfair"}, {3, "none"}, {0, nullptr}};
// Per-class Mechanism values, read-only in qosSchedulingTable. The same labels carry different
// numbers here than in the mechanism control list above.
const NmOptionPair qosSchedulingTableOption2Pairs[] = {{1, "strict"}, {2, "roundrobin"}, {3, "weightfair"}, {0, nullptr}};
// Ether PRI choices for cosPriorityTable: 1 is disable and 2 is the 802.1p label.
const NmOptionPair cosPriorityTableOption1Pairs[] = {{1, "disable"}, {2, "Ethernet 802.1p"}, {0, nullptr}};
// IP PRI choices 1 to 3 in the same table, where 2 is tos and 3 is dscp.
const NmOptionPair cosPriorityTableOption2Pairs[] = {{1, "disable"}, {2, "tos"}, {3, "dscp"}, {0, nullptr}};
// Values 1 (valid) and 2 (invalid) for the writable column labeled "None", the last column of
// cosPriorityTable.
const NmOptionPair cosPriorityTableOption3Pairs[] = {{1, "valid"}, {2, "invalid"}, {0, nullptr}};
// Packet Storm Trap Control choices 1 to 4, where 4 is labeled both; the group holds only this
// column.
const NmOptionPair packetStormGlobalSettingsOption0Pairs[] = {{1, "none"}, {2, "stormOccurred"}, {3, "stormCleared"}, {4, "both"}, {0, nullptr}};
// Action Status choices: 1 is shutdown and 2 is drop. The broadcast, multicast and unicast status
// columns of packetStormControlTable use the shared disabledEnabled list.
const NmOptionPair packetStormControlTableOption5Pairs[] = {{1, "shutdown"}, {2, "drop"}, {0, nullptr}};

// Built at load time in this order and destroyed at exit in reverse order.
const NmOptionList layer2DeviceGlobalSettingsOption0(layer2DeviceGlobalSettingsOption0Pairs);
// Pointed at only by Clean All Statistic Counter.
const NmOptionList layer2DeviceGlobalSettingsOption6(layer2DeviceGlobalSettingsOption6Pairs);
// Pointed at only by the Index column Medium Type of portPortInformationTable.
const NmOptionList portPortInformationTableOption1(portPortInformationTableOption1Pairs);
// Pointed at only by Link Status.
const NmOptionList portPortInformationTableOption2(portPortInformationTableOption2Pairs);
// Pointed at only by Nway Status.
const NmOptionList portPortInformationTableOption3(portPortInformationTableOption3Pairs);
// Pointed at only by Flow Control Oper Status.
const NmOptionList portPortInformationTableOption4(portPortInformationTableOption4Pairs);
// Pointed at by portPortControlTable's Medium Type, not by the information table.
const NmOptionList portPortControlTableOption1(portPortControlTableOption1Pairs);
// Pointed at only by the writable Nway State column.
const NmOptionList portPortControlTableOption3(portPortControlTableOption3Pairs);
// Pointed at only by Multicast filter.
const NmOptionList portPortControlTableOption8(portPortControlTableOption8Pairs);
// Pointed at only by MDIX State.
const NmOptionList portPortControlTableOption9(portPortControlTableOption9Pairs);
// Pointed at only by the Status column of portErrorPortTable.
const NmOptionList portErrorPortTableOption2(portErrorPortTableOption2Pairs);
// Pointed at only by the Reason column of portErrorPortTable.
const NmOptionList portErrorPortTableOption3(portErrorPortTableOption3Pairs);
// Pointed at only by Port Security Trap Log State.
const NmOptionList portPortSecurityTablePortSecurityTrapLogStateOption0(portPortSecurityTablePortSecurityTrapLogStateOption0Pairs);
// Pointed at only by the port security Mode column.
const NmOptionList portPortSecurityTablePortSecurityControlOption2(portPortSecurityTablePortSecurityControlOption2Pairs);
// Pointed at only by the port security Admin State column.
const NmOptionList portPortSecurityTablePortSecurityControlOption3(portPortSecurityTablePortSecurityControlOption3Pairs);
// Pointed at only by Trunk Algorithm.
const NmOptionList portTrunkBasicInformationOption2(portTrunkBasicInformationOption2Pairs);
// Pointed at only by the LACP State column.
const NmOptionList portTrunkLacpPortTableOption1(portTrunkLacpPortTableOption1Pairs);
// Pointed at only by QoS Scheduling Mechanism Control.
const NmOptionList qosQosSchedulingMechanismControlOption0(qosQosSchedulingMechanismControlOption0Pairs);
// Pointed at only by the Mechanism column of qosSchedulingTable.
const NmOptionList qosSchedulingTableOption2(qosSchedulingTableOption2Pairs);
// Pointed at only by Ether PRI.
const NmOptionList cosPriorityTableOption1(cosPriorityTableOption1Pairs);
// Pointed at only by IP PRI.
const NmOptionList cosPriorityTableOption2(cosPriorityTableOption2Pairs);
// Pointed at only by the column labeled None.
const NmOptionList cosPriorityTableOption3(cosPriorityTableOption3Pairs);
// Pointed at only by Packet Storm Trap Control.
const NmOptionList packetStormGlobalSettingsOption0(packetStormGlobalSettingsOption0Pairs);
// Last local list built here; pointed at only by Action Status.
const NmOptionList packetStormControlTableOption5(packetStormControlTableOption5Pairs);

} // namespace

// "Device Management" > "Alarm Link Settings", under 1.3.6.1.4.1.32473.11.113.1.2.2.1.3
const NmSNMPVarDescriptor deviceAlarmLinkSettings[] = {
    {"1.3.6.1.4.1.32473.11.113.1.2.2.1.3.3", "Device Alarm Link Change", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::otherDisabledEnabled},
    {},
};

// "RMON Control", under 1.3.6.1.4.1.32473.11.113.1.2.2.1.2
const NmSNMPVarDescriptor rmonControl[] = {
    {"1.3.6.1.4.1.32473.11.113.1.2.2.1.2.16", "RMON State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::disabledEnabledFrom2},
    {},
};

// "Layer 2 Device Global Settings", under 1.3.6.1.4.1.32473.11.113.1.2.2.1.2
const NmSNMPVarDescriptor layer2DeviceGlobalSettings[] = {
    {"1.3.6.1.4.1.32473.11.113.1.2.2.1.2.1", "System Reboot", NmSyntax::Integer, NmVarFlag::ReadWrite, &layer2DeviceGlobalSettingsOption0},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.1.2.2", "System IP", NmSyntax::IpAddress, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.1.2.3", "Subnet Mask", NmSyntax::IpAddress, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.1.2.4", "Default Gateway", NmSyntax::IpAddress, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.1.2.5", "Management VLAN ID", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.1.2.7", "IGMP Snooping", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::disabledEnabledFrom2},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.1.2.12", "Clean All Statistic Counter", NmSyntax::Integer, NmVarFlag::ReadWrite, &layer2DeviceGlobalSettingsOption6},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.1.2.13", "SNMP Authenticate Trap", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.1.2.16", "RMON State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::disabledEnabledFrom2},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.1.2.17", "IP Auto Configure", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::disabledEnabledFrom2},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.1.2.19", "MAC Notify State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::disabledEnabledFrom2},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.1.2.20", "MAC Notify History Size", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.1.2.21", "MAC Notify Interval", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.1.2.22", "LLDP State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.1.2.23", "LLDP Forward Message State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.1.2.24", "Asymmetric VLAN State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::disabledEnabledFrom2},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.1.2.25", "IGMP Snooping Multicast VLAN State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.1.2.26", "VLAN Trunk State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.1.2.27", "ARP Aging Time", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.1.2.28", "Password Encryption State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.1.2.30.1", "Web State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::disabledEnabledFrom2},
    {},
};

// "Port Management" > "Port Information Table", under 1.3.6.1.4.1.32473.11.113.1.2.2.2.1.1
const NmSNMPVarDescriptor portPortInformationTable[] = {
    {"1.3.6.1.4.1.32473.11.113.1.2.2.2.1.1.1", "Port Index", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.2.1.1.2", "Medium Type", NmSyntax::Integer, NmVarFlag::Index, &portPortInformationTableOption1},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.2.1.1.4", "Link Status", NmSyntax::Integer, NmVarFlag::Readable, &portPortInformationTableOption2},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.2.1.1.5", "Nway Status", NmSyntax::Integer, NmVarFlag::Readable, &portPortInformationTableOption3},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.2.1.1.10", "Flow Control Oper Status", NmSyntax::Integer, NmVarFlag::Readable, &portPortInformationTableOption4},
    {},
};

// "Port Management" > "Port Control Table", under 1.3.6.1.4.1.32473.11.113.1.2.2.2.2.1
// Both index columns are also requested as readable columns.
const NmSNMPVarDescriptor portPortControlTable[] = {
    {"1.3.6.1.4.1.32473.11.113.1.2.2.2.2.1.1", "Port Index", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.2.2.1.2", "Medium Type", NmSyntax::Integer, NmVarFlag::Readable, &portPortControlTableOption1},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.2.2.1.3", "Admin State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::disabledEnabledFrom2},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.2.2.1.4", "Nway State", NmSyntax::Integer, NmVarFlag::ReadWrite, &portPortControlTableOption3},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.2.2.1.5", "Flow Control State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::disabledEnabledFrom2},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.2.2.1.6", "Description", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.2.2.1.7", "Address Learning", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::disabledEnabledFrom2},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.2.2.1.8", "MAC Notify State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::disabledEnabledFrom2},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.2.2.1.9", "Multicast filter", NmSyntax::Integer, NmVarFlag::ReadWrite, &portPortControlTableOption8},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.2.2.1.10", "MDIX State", NmSyntax::Integer, NmVarFlag::ReadWrite, &portPortControlTableOption9},
    {},
};

// "Port Management" > "Error Port Table", under 1.3.6.1.4.1.32473.11.113.1.2.2.2.3.1
const NmSNMPVarDescriptor portErrorPortTable[] = {
    {"1.3.6.1.4.1.32473.11.113.1.2.2.2.3.1.1", "Index", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.2.3.1.2", "State", NmSyntax::Integer, NmVarFlag::Readable, &DataSharedOptions::disabledEnabled},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.2.3.1.3", "Status", NmSyntax::Integer, NmVarFlag::Readable, &portErrorPortTableOption2},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.2.3.1.4", "Reason", NmSyntax::Integer, NmVarFlag::Readable, &portErrorPortTableOption3},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.2.3.1.5", "Description", NmSyntax::DisplayString, NmVarFlag::Readable},
    {},
};

// "Port Management" > "Jumbo Frame Settings", under 1.3.6.1.4.1.32473.11.113.1.2.2.2
const NmSNMPVarDescriptor portJumboFrameSettings[] = {
    {"1.3.6.1.4.1.32473.11.113.1.2.2.2.4", "Jumbo Frame State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.2.5", "Max Size", NmSyntax::Integer, NmVarFlag::Readable},
    {},
};

// "Port Management" > "Port Security Table" > "Port Security Trap Log State", under 1.3.6.1.4.1.32473.11.113.2.2.15
const NmSNMPVarDescriptor portPortSecurityTablePortSecurityTrapLogState[] = {
    {"1.3.6.1.4.1.32473.11.113.2.2.15.2", "Port Security Trap Log State", NmSyntax::Integer, NmVarFlag::ReadWrite, &portPortSecurityTablePortSecurityTrapLogStateOption0},
    {},
};

// "Port Management" > "Port Security Table" > "Port Security Control", under 1.3.6.1.4.1.32473.11.113.1.2.2.15.1.1
const NmSNMPVarDescriptor portPortSecurityTablePortSecurityControl[] = {
    {"1.3.6.1.4.1.32473.11.113.1.2.2.15.1.1.1", "Port Index", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.15.1.1.2", "Max Learn Address", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.15.1.1.3", "Mode", NmSyntax::Integer, NmVarFlag::ReadWrite, &portPortSecurityTablePortSecurityControlOption2},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.15.1.1.4", "Admin State", NmSyntax::Integer, NmVarFlag::ReadWrite, &portPortSecurityTablePortSecurityControlOption3},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.15.1.1.5", "Clear Control", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::otherStart},
    {},
};

// "Port Management" > "Trunk Basic Information", under 1.3.6.1.4.1.32473.11.113.1.2.2.4
const NmSNMPVarDescriptor portTrunkBasicInformation[] = {
    {"1.3.6.1.4.1.32473.11.113.1.2.2.4.1", "Max Entries", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.4.2", "Max Port Members", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.4.4", "Trunk Algorithm", NmSyntax::Integer, NmVarFlag::ReadWrite, &portTrunkBasicInformationOption2},
    {},
};

// "Port Management" > "Trunk LACP Port Table", under 1.3.6.1.4.1.32473.11.113.1.2.2.4.5.1
const NmSNMPVarDescriptor portTrunkLacpPortTable[] = {
    {"1.3.6.1.4.1.32473.11.113.1.2.2.4.5.1.1", "Index", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.4.5.1.2", "State", NmSyntax::Integer, NmVarFlag::ReadWrite, &portTrunkLacpPortTableOption1},
    {},
};

// "Port Management" > "Trunk VLAN Table", under 1.3.6.1.4.1.32473.11.113.1.2.2.4.6.1
const NmSNMPVarDescriptor portTrunkVlanTable[] = {
    {"1.3.6.1.4.1.32473.11.113.1.2.2.4.6.1.1", "Trunk VLAN Port", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.4.6.1.2", "Trunk VLAN State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {},
};

// "QoS" > "QoS Scheduling Mechanism Control", under 1.3.6.1.4.1.32473.11.113.1.2.2.3
const NmSNMPVarDescriptor qosQosSchedulingMechanismControl[] = {
    {"1.3.6.1.4.1.32473.11.113.1.2.2.3.5", "QoS Scheduling Mechanism Control", NmSyntax::Integer, NmVarFlag::ReadWrite, &qosQosSchedulingMechanismControlOption0},
    {},
};

// "QoS" > "Bandwidth Control Table", under 1.3.6.1.4.1.32473.11.113.1.2.2.3.1.1
const NmSNMPVarDescriptor qosBandwidthControlTable[] = {
    {"1.3.6.1.4.1.32473.11.113.1.2.2.3.1.1.1", "Port Index", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.3.1.1.2", "RX Rate", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.3.1.1.3", "TX Rate", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.3.1.1.4", "RADIUS RX Rate", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.3.1.1.5", "RADIUS TX Rate", NmSyntax::Integer, NmVarFlag::Readable},
    {},
};

// "QoS" > "Scheduling Table", under 1.3.6.1.4.1.32473.11.113.1.2.2.3.2.1
const NmSNMPVarDescriptor qosSchedulingTable[] = {
    {"1.3.6.1.4.1.32473.11.113.1.2.2.3.2.1.1", "Class Index", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.3.2.1.4", "Max Weight", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.3.2.1.5", "Mechanism", NmSyntax::Integer, NmVarFlag::Readable, &qosSchedulingTableOption2},
    {},
};

// "QoS" > "802.1p User Priority Table", under 1.3.6.1.4.1.32473.11.113.2.2.3.3.1
const NmSNMPVarDescriptor qosDot1pUserPriorityTable[] = {
    {"1.3.6.1.4.1.32473.11.113.2.2.3.3.1.1", "Index", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.11.113.2.2.3.3.1.2", "Class", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {},
};

// "QoS" > "802.1p Default Priority Table", under 1.3.6.1.4.1.32473.11.113.1.2.2.3.4.1
const NmSNMPVarDescriptor qosDot1pDefaultPriorityTable[] = {
    {"1.3.6.1.4.1.32473.11.113.1.2.2.3.4.1.1", "Default Priority Index", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.3.4.1.2", "Default Priority", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.3.4.1.3", "RADIUS Priority", NmSyntax::Integer, NmVarFlag::Readable},
    {},
};

// "CoS Management" > "Priority Table", under 1.3.6.1.4.1.32473.11.113.1.2.2.17.3.1.1
const NmSNMPVarDescriptor cosPriorityTable[] = {
    {"1.3.6.1.4.1.32473.11.113.1.2.2.17.3.1.1.1", "Port", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.17.3.1.1.3", "Ether PRI", NmSyntax::Integer, NmVarFlag::ReadWrite, &cosPriorityTableOption1},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.17.3.1.1.4", "IP PRI", NmSyntax::Integer, NmVarFlag::ReadWrite, &cosPriorityTableOption2},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.17.3.1.1.5", "None", NmSyntax::Integer, NmVarFlag::ReadWrite, &cosPriorityTableOption3},
    {},
};

// "CoS Management" > "ToS PRI Table", under 1.3.6.1.4.1.32473.11.113.1.2.2.17.3.4.1
const NmSNMPVarDescriptor cosTosPriTable[] = {
    {"1.3.6.1.4.1.32473.11.113.1.2.2.17.3.4.1.1", "ToS PRI Index", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.17.3.4.1.2", "ToS PRI Class", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {},
};

// "CoS Management" > "DSCP PRI Table", under 1.3.6.1.4.1.32473.11.113.1.2.2.17.3.5.1
const NmSNMPVarDescriptor cosDscpPriTable[] = {
    {"1.3.6.1.4.1.32473.11.113.1.2.2.17.3.5.1.1", "DSCP PRI Index", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.17.3.5.1.2", "DSCP PRI Class", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {},
};

// "Packet Storm" > "Global Settings", under 1.3.6.1.4.1.32473.12.25.1
const NmSNMPVarDescriptor packetStormGlobalSettings[] = {
    {"1.3.6.1.4.1.32473.12.25.1.2", "Packet Storm Trap Control", NmSyntax::Integer, NmVarFlag::ReadWrite, &packetStormGlobalSettingsOption0},
    {},
};

// "Packet Storm" > "Control Table", under 1.3.6.1.4.1.32473.12.25.3.1.1
const NmSNMPVarDescriptor packetStormControlTable[] = {
    {"1.3.6.1.4.1.32473.12.25.3.1.1.1", "Port Index", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.25.3.1.1.2", "threshold", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.25.3.1.1.3", "Broadcast Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::disabledEnabled},
    {"1.3.6.1.4.1.32473.12.25.3.1.1.4", "Multicast Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::disabledEnabled},
    {"1.3.6.1.4.1.32473.12.25.3.1.1.5", "Unicast Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::disabledEnabled},
    {"1.3.6.1.4.1.32473.12.25.3.1.1.6", "Action Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &packetStormControlTableOption5},
    {"1.3.6.1.4.1.32473.12.25.3.1.1.7", "Count Down", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.25.3.1.1.8", "Time Interval", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {},
};

} // namespace DataSwitchMib
