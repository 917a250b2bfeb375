/*
 * Builds the descriptor tables behind the dedicated LLDP windows. Each record pairs an OID with a
 * label, a syntax and an access flag, and enumerated integers also get an option list that turns
 * the raw value into a name. Three option lists are private to this file; the true/false list
 * comes from DataSharedOptions. Scalar windows list plain OIDs, while table windows open with
 * their index records. Index records whose OID is a single space carry no OID of their own:
 * lldpDot3RemoteLinkAggTable has three of them, the same indexes lldpRemoteSystemsTable lists with
 * full OIDs. Every table closes with an empty {} record.
 */
#include "data/DataLldpForms.h"

#include "data/DataSharedOptions.h"
#include "mgmtlib/NmOptionList.h"

namespace DataLldpForms {

namespace {

// Values 1 to 4 of the Administration Status column in lldpPortConfigTable, so a port reading 3
// shows as txAndRx. Each pair list ends with a {0, nullptr} record, and new values go before it.
const NmOptionPair adminStatusPairs[] = {{1, "txOnly"}, {2, "rxOnly"}, {3, "txAndRx"}, {4, "disabled"}, {0, nullptr}};
// Chassis ID subtypes 1 to 7, shared by the remote and local chassis subtype columns. The
// numbering differs from the port list: 3 names portComponent here but macAddress in
// portIdSubtypePairs, so the two lists cannot be merged.
const NmOptionPair chassisIdSubtypePairs[] = {{1, "chassisComponent"}, {2, "interfaceAlias"}, {3, "portComponent"}, {4, "macAddress"}, {5, "networkAddress"}, {6, "interfaceName"}, {7, "local"}, {0, nullptr}};
// Port ID subtypes 1 to 7 for the Remote Port ID Subtype column of lldpRemoteSystemsTable. It
// holds the same pairs as the local port subtype list in DataLldpMib.cpp, but each file keeps its
// own copy because both sit in an unnamed namespace.
const NmOptionPair portIdSubtypePairs[] = {{1, "interfaceAlias"}, {2, "portComponent"}, {3, "macAddress"}, {4, "networkAddress"}, {5, "interfaceName"}, {6, "agentCircuitId"}, {7, "local"}, {0, nullptr}};

// Built at load time in this order and destroyed at exit in reverse order.
const NmOptionList adminStatus(adminStatusPairs);
// Used by both lldpRemoteSystemsTable and lldpLocalSystemData, so any change to
// chassisIdSubtypePairs alters both windows. The pair arrays are defined above the lists that read
// them. Dynamic initialization within one file follows definition order, so the arrays are ready
// even if NmOptionPair needs runtime construction.
const NmOptionList chassisIdSubtype(chassisIdSubtypePairs);
// The descriptor tables below store only the address of this list. That address is fixed before
// any initialization runs, so the tables need no ordering relative to the list's construction.
const NmOptionList portIdSubtype(portIdSubtypePairs);

} // namespace

// lldpConfiguration scalars, under 1.0.8802.1.1.2.1.1
const NmSNMPVarDescriptor lldpConfiguration[] = {
    {"1.0.8802.1.1.2.1.1.1", "Message TX Interval", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.0.8802.1.1.2.1.1.2", "Message TX Hold Multiplier", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.0.8802.1.1.2.1.1.3", "Re-Initialization Delay", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.0.8802.1.1.2.1.1.4", "TX Delay", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.0.8802.1.1.2.1.1.5", "Notification Interval", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {},
};

// lldpPortConfigTable, under 1.0.8802.1.1.2.1.1.6.1; the TLV bits are shown by name
const NmSNMPVarDescriptor lldpPortConfigTable[] = {
    {"1.0.8802.1.1.2.1.1.6.1.1", "Port Number", NmSyntax::Integer, NmVarFlag::Index},
    {"1.0.8802.1.1.2.1.1.6.1.2", "Administration Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &adminStatus},
    {"1.0.8802.1.1.2.1.1.6.1.3", "Notification Enable", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::trueFalse},
    {"1.0.8802.1.1.2.1.1.6.1.4", "TLVs TX Enable", NmSyntax::OctetString, NmVarFlag::ReadWrite},
    {},
};

// lldpXdot3PortConfigTable, indexed by the LLDP port number
const NmSNMPVarDescriptor lldpDot3PortConfigTable[] = {
    {" ", "Port Number", NmSyntax::Integer, NmVarFlag::Index},
    {"1.0.8802.1.1.2.1.5.4623.1.1.1.1.1", "TLVs TX Enable", NmSyntax::OctetString, NmVarFlag::ReadWrite},
    {},
};

// lldpXdot3LocLinkAggTable, under 1.0.8802.1.1.2.1.5.4623.1.2.3.1
const NmSNMPVarDescriptor lldpDot3LocalLinkAggTable[] = {
    {" ", "Local Port Number", NmSyntax::Integer, NmVarFlag::Index},
    {"1.0.8802.1.1.2.1.5.4623.1.2.3.1.1", "Link Aggregation Status", NmSyntax::OctetString, NmVarFlag::Readable},
    {"1.0.8802.1.1.2.1.5.4623.1.2.3.1.2", "Link Aggregation Port ID", NmSyntax::Integer, NmVarFlag::Readable},
    {},
};

// lldpXdot3RemLinkAggTable, under 1.0.8802.1.1.2.1.5.4623.1.3.3.1
const NmSNMPVarDescriptor lldpDot3RemoteLinkAggTable[] = {
    {" ", "Remote Time Mark", NmSyntax::TimeTicks, NmVarFlag::Index},
    {" ", "Remote Local Port Number", NmSyntax::Integer, NmVarFlag::Index},
    {" ", "Remote Index", NmSyntax::Integer, NmVarFlag::Index},
    {"1.0.8802.1.1.2.1.5.4623.1.3.3.1.1", "Status", NmSyntax::OctetString, NmVarFlag::Readable},
    {"1.0.8802.1.1.2.1.5.4623.1.3.3.1.2", "Port ID", NmSyntax::Integer, NmVarFlag::Readable},
    {},
};

// lldpRemTable, under 1.0.8802.1.1.2.1.4.1.1
const NmSNMPVarDescriptor lldpRemoteSystemsTable[] = {
    {"1.0.8802.1.1.2.1.4.1.1.1", "Remote Time Mark", NmSyntax::TimeTicks, NmVarFlag::Index},
    {"1.0.8802.1.1.2.1.4.1.1.2", "Remote Local Port Number", NmSyntax::Integer, NmVarFlag::Index},
    {"1.0.8802.1.1.2.1.4.1.1.3", "Remote Index", NmSyntax::Integer, NmVarFlag::Index},
    {"1.0.8802.1.1.2.1.4.1.1.4", "Remote Chassis ID Subtype", NmSyntax::Integer, NmVarFlag::Readable, &chassisIdSubtype},
    {"1.0.8802.1.1.2.1.4.1.1.5", "Remote Chassis ID", NmSyntax::OctetString, NmVarFlag::Readable},
    {"1.0.8802.1.1.2.1.4.1.1.6", "Remote Port ID Subtype", NmSyntax::Integer, NmVarFlag::Readable, &portIdSubtype},
    {"1.0.8802.1.1.2.1.4.1.1.7", "Remote Port ID", NmSyntax::DisplayString, NmVarFlag::Readable},
    {"1.0.8802.1.1.2.1.4.1.1.8", "Remote Port Description", NmSyntax::DisplayString, NmVarFlag::Readable},
    {"1.0.8802.1.1.2.1.4.1.1.9", "Remote System Name", NmSyntax::DisplayString, NmVarFlag::Readable},
    {"1.0.8802.1.1.2.1.4.1.1.10", "Remote System Description", NmSyntax::DisplayString, NmVarFlag::Readable},
    {"1.0.8802.1.1.2.1.4.1.1.11", "Remote System Capabilities Supported", NmSyntax::OctetString, NmVarFlag::Readable},
    {"1.0.8802.1.1.2.1.4.1.1.12", "Remote System Capabilities Enabled", NmSyntax::OctetString, NmVarFlag::Readable},
    {},
};

// lldpLocalSystemData scalars, under 1.0.8802.1.1.2.1.3
const NmSNMPVarDescriptor lldpLocalSystemData[] = {
    {"1.0.8802.1.1.2.1.3.1", "Local Chassis ID Subtype", NmSyntax::Integer, NmVarFlag::Readable, &chassisIdSubtype},
    {"1.0.8802.1.1.2.1.3.2", "Local Chassis ID", NmSyntax::OctetString, NmVarFlag::Readable},
    {"1.0.8802.1.1.2.1.3.3", "Local System Name", NmSyntax::DisplayString, NmVarFlag::Readable},
    {"1.0.8802.1.1.2.1.3.4", "Local System Description", NmSyntax::DisplayString, NmVarFlag::Readable},
    {"1.0.8802.1.1.2.1.3.5", "Local System Capabilities Supported", NmSyntax::OctetString, NmVarFlag::Readable},
    {"1.0.8802.1.1.2.1.3.6", "Local System Capabilities Enabled", NmSyntax::OctetString, NmVarFlag::Readable},
    {},
};

// lldpXdot1ConfigProtocolTable, indexed by port and protocol
const NmSNMPVarDescriptor lldpConfigProtocolTable[] = {
    {" ", "Port Number", NmSyntax::Integer, NmVarFlag::Index},
    {" ", "Protocol Index", NmSyntax::Integer, NmVarFlag::Index},
    {"1.0.8802.1.1.2.1.5.32962.1.1.4.1.1", "Protocol TX", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::trueFalse},
    {},
};

// lldpXdot1ConfigProtoVlanTable, indexed by port and VLAN
const NmSNMPVarDescriptor lldpConfigProtocolVlanTable[] = {
    {" ", "Port Number", NmSyntax::Integer, NmVarFlag::Index},
    {" ", "VLAN ID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.0.8802.1.1.2.1.5.32962.1.1.3.1.1", "Protocol VLAN TX", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::trueFalse},
    {},
};

// lldpXdot1ConfigVlanNameTable, indexed by port and VLAN
const NmSNMPVarDescriptor lldpConfigVlanNameTable[] = {
    {" ", "Port Number", NmSyntax::Integer, NmVarFlag::Index},
    {" ", "VLAN ID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.0.8802.1.1.2.1.5.32962.1.1.2.1.1", "VLAN Name TX", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::trueFalse},
    {},
};

} // namespace DataLldpForms
