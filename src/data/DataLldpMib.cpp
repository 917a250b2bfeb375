/*
 * Builds the descriptor tables for the LLDP menu's windows: configuration, statistics, local and
 * remote system data, and the LLDP-Dot1 and LLDP-Dot3 extension tables. Each record pairs an OID
 * with a label, a syntax and an access flag, and enumerated integers also get an option list that
 * maps raw values to names. Five lists are private to this file; the true/false and
 * interface-subtype lists come from DataSharedOptions. Index records whose OID is a single space
 * carry no OID of their own, which is why most remote tables start with three such records for
 * time mark, local port and remote index. Every table closes with an empty {} record.
 */
#include "data/DataLldpMib.h"

#include "data/DataSharedOptions.h"
#include "mgmtlib/NmOptionList.h"

namespace DataLldpMib {

namespace {

// Port ID subtypes 1 to 7 for the Local Port ID Subtype column of lldpSystemDataPortTable, so a
// port reporting 3 shows as macAddress. The number ending each pair and list name is the
// zero-based position of the column that uses it. Here column 0 is Local Port Number, so the
// subtype is column 1. Tables refer to lists only by address, so inserting a column leaves such a
// name stale without breaking anything.
const NmOptionPair lldpSystemDataPortTableOption1Pairs[] = {{1, "interfaceAlias"}, {2, "portComponent"}, {3, "macAddress"}, {4, "networkAddress"}, {5, "interfaceName"}, {6, "agentCircuitId"}, {7, "local"}, {0, nullptr}};
// Management address families for the Local Management Address Subtype index column, column 0 of
// lldpSystemDataManagementAddressTable. Values run 0 to 25 and then jump to 65535, so a value
// cannot be used as a position in the list. Value 0 is a real entry here, named other, so only the
// null text tells the closing {0, nullptr} record apart from it.
const NmOptionPair lldpSystemDataManagementAddressTableOption0Pairs[] = {{0, "other"}, {1, "IPv4"}, {2, "IPv6"}, {3, "nsap"}, {4, "hdlc"}, {5, "bbn1822"}, {6, "all802"}, {7, "e163"}, {8, "e164"}, {9, "f69"}, {10, "x121"}, {11, "ipx"}, {12, "appleTalk"}, {13, "decnetIV"}, {14, "banyanVines"}, {15, "e164withNsap"}, {16, "dns"}, {17, "distinguishedName"}, {18, "asNumber"}, {19, "xtpOverIPv4"}, {20, "xtpOverIPv6"}, {21, "xtpNativeModeXTP"}, {22, "fibreChannelWWPN"}, {23, "fibreChannelWWNN"}, {24, "gwid"}, {25, "afi"}, {65535, "reserved"}, {0, nullptr}};
// The same values as the local address family list, used for column 3 of
// remoteSystemDataManagementAddressTable, which follows that table's three single-space index
// records. The two lists spell values 19 and 20 differently, so the same family can read
// differently in the local and remote windows. Merging them into one list would change the text
// one of the windows shows.
const NmOptionPair remoteSystemDataManagementAddressTableOption3Pairs[] = {{0, "other"}, {1, "IPv4"}, {2, "IPv6"}, {3, "nsap"}, {4, "hdlc"}, {5, "bbn1822"}, {6, "all802"}, {7, "e163"}, {8, "e164"}, {9, "f69"}, {10, "x121"}, {11, "ipx"}, {12, "appleTalk"}, {13, "decnetIV"}, {14, "banyanVines"}, {15, "e164withNsap"}, {16, "dns"}, {17, "distinguishedName"}, {18, "asNumber"}, {19, "xtpOverIpv4"}, {20, "xtpOverIpv6"}, {21, "xtpNativeModeXTP"}, {22, "fibreChannelWWPN"}, {23, "fibreChannelWWNN"}, {24, "gwid"}, {25, "afi"}, {65535, "reserved"}, {0, nullptr}};
// Power port classes for column 1 of dot3LocalDataTablePowerTable, Power Port Class, so a reading
// of 2 shows as pClassPD. Only that column has a private list: the three yes/no power columns use
// DataSharedOptions::trueFalse, and Power Pairs and Power Class show bare integers.
const NmOptionPair dot3LocalDataTablePowerTableOption1Pairs[] = {{1, "pClassPSE"}, {2, "pClassPD"}, {0, nullptr}};
// Same pairs as the local power class list, kept as a separate array for column 3 of
// dot3RemoteTablePowerTable, after its three remote index records. Either array can change without
// touching the other window.
const NmOptionPair dot3RemoteTablePowerTableOption3Pairs[] = {{1, "pClassPSE"}, {2, "pClassPD"}, {0, nullptr}};

// Built at load time in this order and destroyed at exit in reverse order.
const NmOptionList lldpSystemDataPortTableOption1(lldpSystemDataPortTableOption1Pairs);
// Attached to an index record rather than a readable one, so the subtype part of each row's index
// has names for its values; a row with subtype 1 maps to IPv4 and one with 2 to IPv6. The Local
// Management Address Length column beside it has no list and shows a bare integer.
const NmOptionList lldpSystemDataManagementAddressTableOption0(lldpSystemDataManagementAddressTableOption0Pairs);
// Used only by the remote management address table, where a subtype of 2 maps to IPv6. The list
// owns its own pairs, so its spellings can differ from the local list without affecting the local
// table.
const NmOptionList remoteSystemDataManagementAddressTableOption3(remoteSystemDataManagementAddressTableOption3Pairs);
// Read only by the Power Port Class column of the local dot3 power table. The remote power table
// uses its own list below, even though the pairs match.
const NmOptionList dot3LocalDataTablePowerTableOption1(dot3LocalDataTablePowerTableOption1Pairs);
const NmOptionList dot3RemoteTablePowerTableOption3(dot3RemoteTablePowerTableOption3Pairs);

} // namespace

// "LLDP" > "Configuration" > "Address Configuration", under 1.0.8802.1.1.2.1.1.7.1
const NmSNMPVarDescriptor configurationAddressConfiguration[] = {
    {" ", "Management Address Subtype", NmSyntax::Integer, NmVarFlag::Index},
    {" ", "Management Address", NmSyntax::OctetString, NmVarFlag::Index},
    {"1.0.8802.1.1.2.1.1.7.1.1", "Management Address Ports TX Enable", NmSyntax::OctetString, NmVarFlag::ReadWrite},
    {},
};

// "LLDP" > "LLDP Statistics" > "Statistics Information", under 1.0.8802.1.1.2.1.2
const NmSNMPVarDescriptor lldpStatisticsStatisticsInformation[] = {
    {"1.0.8802.1.1.2.1.2.1", "Last Change Time", NmSyntax::TimeTicks, NmVarFlag::Readable},
    {"1.0.8802.1.1.2.1.2.2", "Inserts", NmSyntax::Gauge32, NmVarFlag::Readable},
    {"1.0.8802.1.1.2.1.2.3", "Deletes", NmSyntax::Gauge32, NmVarFlag::Readable},
    {"1.0.8802.1.1.2.1.2.4", "Drops", NmSyntax::Gauge32, NmVarFlag::Readable},
    {"1.0.8802.1.1.2.1.2.5", "Ageouts", NmSyntax::Gauge32, NmVarFlag::Readable},
    {},
};

// "LLDP" > "LLDP Statistics" > "TX Port Table", under 1.0.8802.1.1.2.1.2.6.1
const NmSNMPVarDescriptor lldpStatisticsTxPortTable[] = {
    {"1.0.8802.1.1.2.1.2.6.1.1", "TX Port Number", NmSyntax::Integer, NmVarFlag::Index},
    {"1.0.8802.1.1.2.1.2.6.1.2", "TX Port Total Frames", NmSyntax::Counter32, NmVarFlag::Readable},
    {},
};

// "LLDP" > "LLDP Statistics" > "RX Port Table", under 1.0.8802.1.1.2.1.2.7.1
const NmSNMPVarDescriptor lldpStatisticsRxPortTable[] = {
    {"1.0.8802.1.1.2.1.2.7.1.1", "RX Port Number", NmSyntax::Integer, NmVarFlag::Index},
    {"1.0.8802.1.1.2.1.2.7.1.2", "RX Port Frames Discarded Total", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.0.8802.1.1.2.1.2.7.1.3", "RX Port Frames Errors", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.0.8802.1.1.2.1.2.7.1.4", "RX Port Frames Total", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.0.8802.1.1.2.1.2.7.1.5", "RX Port TLVs Discarded Total", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.0.8802.1.1.2.1.2.7.1.6", "RX Port TLVs Unrecognized Total", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.0.8802.1.1.2.1.2.7.1.7", "RX Port Ageouts Total", NmSyntax::Gauge32, NmVarFlag::Readable},
    {},
};

// "LLDP" > "LLDP System Data" > "Port Table", under 1.0.8802.1.1.2.1.3.7.1
const NmSNMPVarDescriptor lldpSystemDataPortTable[] = {
    {"1.0.8802.1.1.2.1.3.7.1.1", "Local Port Number", NmSyntax::Integer, NmVarFlag::Index},
    {"1.0.8802.1.1.2.1.3.7.1.2", "Local Port ID Subtype", NmSyntax::Integer, NmVarFlag::Readable, &lldpSystemDataPortTableOption1},
    {"1.0.8802.1.1.2.1.3.7.1.3", "Local Port ID", NmSyntax::DisplayString, NmVarFlag::Readable},
    {"1.0.8802.1.1.2.1.3.7.1.4", "Local Port Description", NmSyntax::DisplayString, NmVarFlag::Readable},
    {},
};

// "LLDP" > "LLDP System Data" > "Management Address Table", under 1.0.8802.1.1.2.1.3.8.1
const NmSNMPVarDescriptor lldpSystemDataManagementAddressTable[] = {
    {"1.0.8802.1.1.2.1.3.8.1.1", "Local Management Address Subtype", NmSyntax::Integer, NmVarFlag::Index, &lldpSystemDataManagementAddressTableOption0},
    {"1.0.8802.1.1.2.1.3.8.1.2", "Local Management Address", NmSyntax::OctetString, NmVarFlag::Index},
    {"1.0.8802.1.1.2.1.3.8.1.3", "Local Management Address Length", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.0.8802.1.1.2.1.3.8.1.4", "Local Management Address If Subtype", NmSyntax::Integer, NmVarFlag::Readable, &DataSharedOptions::lldpManAddrIfSubtype},
    {"1.0.8802.1.1.2.1.3.8.1.5", "Local Management Address If ID", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.0.8802.1.1.2.1.3.8.1.6", "Local Management Address OID", NmSyntax::ObjectId, NmVarFlag::Readable},
    {},
};

// "LLDP" > "Remote System Data" > "Management Address Table", under 1.0.8802.1.1.2.1.4.2.1
const NmSNMPVarDescriptor remoteSystemDataManagementAddressTable[] = {
    {" ", "Time Mark", NmSyntax::TimeTicks, NmVarFlag::Index},
    {" ", "Local Port Number", NmSyntax::Integer, NmVarFlag::Index},
    {" ", "Index", NmSyntax::Integer, NmVarFlag::Index},
    {"1.0.8802.1.1.2.1.4.2.1.1", "Remote Management Address Subtype", NmSyntax::Integer, NmVarFlag::Index, &remoteSystemDataManagementAddressTableOption3},
    {"1.0.8802.1.1.2.1.4.2.1.2", "Remote Management Address", NmSyntax::OctetString, NmVarFlag::Index},
    {"1.0.8802.1.1.2.1.4.2.1.3", "Remote Management Address If Subtype", NmSyntax::Integer, NmVarFlag::Readable, &DataSharedOptions::lldpManAddrIfSubtype},
    {"1.0.8802.1.1.2.1.4.2.1.4", "Remote Management Address If ID", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.0.8802.1.1.2.1.4.2.1.5", "Remote Management Address OID", NmSyntax::ObjectId, NmVarFlag::Readable},
    {},
};

// "LLDP" > "Remote System Data" > "Unknown TLV Table", under 1.0.8802.1.1.2.1.4.3.1
const NmSNMPVarDescriptor remoteSystemDataUnknownTlvTable[] = {
    {" ", "Remote Time Mark", NmSyntax::TimeTicks, NmVarFlag::Index},
    {" ", "Remote Local Port Number", NmSyntax::Integer, NmVarFlag::Index},
    {" ", "Remote Index", NmSyntax::Integer, NmVarFlag::Index},
    {"1.0.8802.1.1.2.1.4.3.1.1", "Remote Unknown TLV Type", NmSyntax::Integer, NmVarFlag::Index},
    {"1.0.8802.1.1.2.1.4.3.1.2", "Remote Unknown TLV Information", NmSyntax::OctetString, NmVarFlag::Readable},
    {},
};

// "LLDP" > "LLDP-Dot1" > "Configuration" > "Port VLAN Table", under 1.0.8802.1.1.2.1.5.32962.1.1.1.1
const NmSNMPVarDescriptor dot1ConfigurationPortVlanTable[] = {
    {" ", "Port Number", NmSyntax::Integer, NmVarFlag::Index},
    {"1.0.8802.1.1.2.1.5.32962.1.1.1.1.1", "Port VLAN TX Enabled", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::trueFalse},
    {},
};

// "LLDP" > "LLDP-Dot1" > "Local Data" > "Local Data Table", under 1.0.8802.1.1.2.1.5.32962.1.2.1.1
const NmSNMPVarDescriptor dot1LocalDataLocalDataTable[] = {
    {" ", "Port Number", NmSyntax::Integer, NmVarFlag::Index},
    {"1.0.8802.1.1.2.1.5.32962.1.2.1.1.1", "Port VLAN ID", NmSyntax::Integer, NmVarFlag::Readable},
    {},
};

// "LLDP" > "LLDP-Dot1" > "Local Data" > "VLAN Name Table", under 1.0.8802.1.1.2.1.5.32962.1.2.3.1
const NmSNMPVarDescriptor dot1LocalDataVlanNameTable[] = {
    {" ", "Port Number", NmSyntax::Integer, NmVarFlag::Index},
    {"1.0.8802.1.1.2.1.5.32962.1.2.3.1.1", "VLAN ID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.0.8802.1.1.2.1.5.32962.1.2.3.1.2", "VLAN Name", NmSyntax::DisplayString, NmVarFlag::Readable},
    {},
};

// "LLDP" > "LLDP-Dot1" > "Local Data" > "Protocol VLAN Table", under 1.0.8802.1.1.2.1.5.32962.1.2.2.1
const NmSNMPVarDescriptor dot1LocalDataProtocolVlanTable[] = {
    {" ", "Port Number", NmSyntax::Integer, NmVarFlag::Index},
    {"1.0.8802.1.1.2.1.5.32962.1.2.2.1.1", "VLAN ID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.0.8802.1.1.2.1.5.32962.1.2.2.1.2", "VLAN Supported", NmSyntax::Integer, NmVarFlag::Readable, &DataSharedOptions::trueFalse},
    {"1.0.8802.1.1.2.1.5.32962.1.2.2.1.3", "VLAN Enabled", NmSyntax::Integer, NmVarFlag::Readable, &DataSharedOptions::trueFalse},
    {},
};

// "LLDP" > "LLDP-Dot1" > "Local Data" > "Protocol Table", under 1.0.8802.1.1.2.1.5.32962.1.2.4.1
const NmSNMPVarDescriptor dot1LocalDataProtocolTable[] = {
    {" ", "Port Number", NmSyntax::Integer, NmVarFlag::Index},
    {"1.0.8802.1.1.2.1.5.32962.1.2.4.1.1", "Protocol Index", NmSyntax::Integer, NmVarFlag::Index},
    {"1.0.8802.1.1.2.1.5.32962.1.2.4.1.2", "Protocol ID", NmSyntax::OctetString, NmVarFlag::Readable},
    {},
};

// "LLDP" > "LLDP-Dot1" > "Remote Data" > "Remote Data Table", under 1.0.8802.1.1.2.1.5.32962.1.3.1.1
const NmSNMPVarDescriptor dot1RemoteDataRemoteDataTable[] = {
    {" ", "Remote Time Mark", NmSyntax::TimeTicks, NmVarFlag::Index},
    {" ", "Remote Local Port Number", NmSyntax::Integer, NmVarFlag::Index},
    {" ", "Remote Index", NmSyntax::Integer, NmVarFlag::Index},
    {"1.0.8802.1.1.2.1.5.32962.1.3.1.1.1", "Remote Port VLAN ID", NmSyntax::Integer, NmVarFlag::Readable},
    {},
};

// "LLDP" > "LLDP-Dot1" > "Remote Data" > "VLAN Name Table", under 1.0.8802.1.1.2.1.5.32962.1.3.3.1
const NmSNMPVarDescriptor dot1RemoteDataVlanNameTable[] = {
    {" ", "Remote Time Mark", NmSyntax::TimeTicks, NmVarFlag::Index},
    {" ", "Remote Local Port Number", NmSyntax::Integer, NmVarFlag::Index},
    {" ", "Remote Index", NmSyntax::Integer, NmVarFlag::Index},
    {"1.0.8802.1.1.2.1.5.32962.1.3.3.1.1", "Remote VLAN ID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.0.8802.1.1.2.1.5.32962.1.3.3.1.2", "Remote VLAN Name", NmSyntax::DisplayString, NmVarFlag::Readable},
    {},
};

// "LLDP" > "LLDP-Dot1" > "Remote Data" > "Protocol VLAN Table", under 1.0.8802.1.1.2.1.5.32962.1.3.2.1
const NmSNMPVarDescriptor dot1RemoteDataProtocolVlanTable[] = {
    {" ", "Remote Time Mark", NmSyntax::TimeTicks, NmVarFlag::Index},
    {" ", "Remote Local Port Number", NmSyntax::Integer, NmVarFlag::Index},
    {" ", "Remote Index", NmSyntax::Integer, NmVarFlag::Index},
    {"1.0.8802.1.1.2.1.5.32962.1.3.2.1.1", "Remote Protocol VLAN ID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.0.8802.1.1.2.1.5.32962.1.3.2.1.2", "Remote Protocol VLAN Supported", NmSyntax::Integer, NmVarFlag::Readable, &DataSharedOptions::trueFalse},
    {"1.0.8802.1.1.2.1.5.32962.1.3.2.1.3", "Remote Protocol VLAN Enabled", NmSyntax::Integer, NmVarFlag::Readable, &DataSharedOptions::trueFalse},
    {},
};

// "LLDP" > "LLDP-Dot1" > "Remote Data" > "Protocol Table", under 1.0.8802.1.1.2.1.5.32962.1.3.4.1
const NmSNMPVarDescriptor dot1RemoteDataProtocolTable[] = {
    {" ", "Remote Time Mark", NmSyntax::TimeTicks, NmVarFlag::Index},
    {" ", "Remote Local Port Number", NmSyntax::Integer, NmVarFlag::Index},
    {" ", "Remote Index", NmSyntax::Integer, NmVarFlag::Index},
    {"1.0.8802.1.1.2.1.5.32962.1.3.4.1.1", "Remote Protocol Index", NmSyntax::Integer, NmVarFlag::Index},
    {"1.0.8802.1.1.2.1.5.32962.1.3.4.1.2", "Remote Protocol ID", NmSyntax::OctetString, NmVarFlag::Readable},
    {},
};

// "LLDP" > "LLDP-Dot3" > "Local Data Table" > "Port Table", under 1.0.8802.1.1.2.1.5.4623.1.2.1.1
const NmSNMPVarDescriptor dot3LocalDataTablePortTable[] = {
    {" ", "Local Port Number", NmSyntax::Integer, NmVarFlag::Index},
    {"1.0.8802.1.1.2.1.5.4623.1.2.1.1.1", "Port Auto-negotiation Supported", NmSyntax::Integer, NmVarFlag::Readable, &DataSharedOptions::trueFalse},
    {"1.0.8802.1.1.2.1.5.4623.1.2.1.1.2", "Port Auto-negotiation Enabled", NmSyntax::Integer, NmVarFlag::Readable, &DataSharedOptions::trueFalse},
    {"1.0.8802.1.1.2.1.5.4623.1.2.1.1.3", "Port Auto-negotiation Advertised Capability", NmSyntax::OctetString, NmVarFlag::Readable},
    {"1.0.8802.1.1.2.1.5.4623.1.2.1.1.4", "Port Operational MAU Type", NmSyntax::Integer, NmVarFlag::Readable},
    {},
};

// "LLDP" > "LLDP-Dot3" > "Local Data Table" > "Power Table", under 1.0.8802.1.1.2.1.5.4623.1.2.2.1
const NmSNMPVarDescriptor dot3LocalDataTablePowerTable[] = {
    {" ", "Loccal Port Number", NmSyntax::Integer, NmVarFlag::Index},
    {"1.0.8802.1.1.2.1.5.4623.1.2.2.1.1", "Power Port Class", NmSyntax::Integer, NmVarFlag::Readable, &dot3LocalDataTablePowerTableOption1},
    {"1.0.8802.1.1.2.1.5.4623.1.2.2.1.2", "Power MDI Supported", NmSyntax::Integer, NmVarFlag::Readable, &DataSharedOptions::trueFalse},
    {"1.0.8802.1.1.2.1.5.4623.1.2.2.1.3", "Power MDI Enabled", NmSyntax::Integer, NmVarFlag::Readable, &DataSharedOptions::trueFalse},
    {"1.0.8802.1.1.2.1.5.4623.1.2.2.1.4", "Power Pair Controlable", NmSyntax::Integer, NmVarFlag::Readable, &DataSharedOptions::trueFalse},
    {"1.0.8802.1.1.2.1.5.4623.1.2.2.1.5", "Power Pairs", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.0.8802.1.1.2.1.5.4623.1.2.2.1.6", "Power Class", NmSyntax::Integer, NmVarFlag::Readable},
    {},
};

// "LLDP" > "LLDP-Dot3" > "Local Data Table" > "Max Frame Size Table", under 1.0.8802.1.1.2.1.5.4623.1.2.4.1
const NmSNMPVarDescriptor dot3LocalDataTableMaxFrameSizeTable[] = {
    {" ", "lldpLocPortNum", NmSyntax::Integer, NmVarFlag::Index},
    {"1.0.8802.1.1.2.1.5.4623.1.2.4.1.1", "MaxFrameSize", NmSyntax::Integer, NmVarFlag::Readable},
    {},
};

// "LLDP" > "LLDP-Dot3" > "Remote Table" > "Port Table", under 1.0.8802.1.1.2.1.5.4623.1.3.1.1
const NmSNMPVarDescriptor dot3RemoteTablePortTable[] = {
    {" ", "Remote TimeMark", NmSyntax::TimeTicks, NmVarFlag::Index},
    {" ", "Remote Local Port Number", NmSyntax::Integer, NmVarFlag::Index},
    {" ", "Remote Index", NmSyntax::Integer, NmVarFlag::Index},
    {"1.0.8802.1.1.2.1.5.4623.1.3.1.1.1", "Port Auto-negotiation Supported", NmSyntax::Integer, NmVarFlag::Readable, &DataSharedOptions::trueFalse},
    {"1.0.8802.1.1.2.1.5.4623.1.3.1.1.2", "Port Auto-negotiation Enabled", NmSyntax::Integer, NmVarFlag::Readable, &DataSharedOptions::trueFalse},
    {"1.0.8802.1.1.2.1.5.4623.1.3.1.1.3", "Port Auto-negotiation Advertised Capability", NmSyntax::OctetString, NmVarFlag::Readable},
    {"1.0.8802.1.1.2.1.5.4623.1.3.1.1.4", "Port Operational MAU Type", NmSyntax::Integer, NmVarFlag::Readable},
    {},
};

// "LLDP" > "LLDP-Dot3" > "Remote Table" > "Power Table", under 1.0.8802.1.1.2.1.5.4623.1.3.2.1
const NmSNMPVarDescriptor dot3RemoteTablePowerTable[] = {
    {" ", "Remote Time Mark", NmSyntax::TimeTicks, NmVarFlag::Index},
    {" ", "Remote Local Port Number", NmSyntax::Integer, NmVarFlag::Index},
    {" ", "Remote Index", NmSyntax::Integer, NmVarFlag::Index},
    {"1.0.8802.1.1.2.1.5.4623.1.3.2.1.1", "Power Port Class", NmSyntax::Integer, NmVarFlag::Readable, &dot3RemoteTablePowerTableOption3},
    {"1.0.8802.1.1.2.1.5.4623.1.3.2.1.2", "Power MDI Supported", NmSyntax::Integer, NmVarFlag::Readable, &DataSharedOptions::trueFalse},
    {"1.0.8802.1.1.2.1.5.4623.1.3.2.1.3", "Power MDI Enabled", NmSyntax::Integer, NmVarFlag::Readable, &DataSharedOptions::trueFalse},
    {"1.0.8802.1.1.2.1.5.4623.1.3.2.1.4", "Power Pair Controlable", NmSyntax::Integer, NmVarFlag::Readable, &DataSharedOptions::trueFalse},
    {"1.0.8802.1.1.2.1.5.4623.1.3.2.1.5", "Power Pairs", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.0.8802.1.1.2.1.5.4623.1.3.2.1.6", "Power Class", NmSyntax::Integer, NmVarFlag::Readable},
    {},
};

// "LLDP" > "LLDP-Dot3" > "Remote Table" > "Max Frame Size Table", under 1.0.8802.1.1.2.1.5.4623.1.3.4.1
const NmSNMPVarDescriptor dot3RemoteTableMaxFrameSizeTable[] = {
    {" ", "Remote Time Mark", NmSyntax::TimeTicks, NmVarFlag::Index},
    {" ", "Remote Local Port Number", NmSyntax::Integer, NmVarFlag::Index},
    {" ", "Remote Index", NmSyntax::Integer, NmVarFlag::Index},
    {"1.0.8802.1.1.2.1.5.4623.1.3.4.1.1", "Remote Max Frame Size", NmSyntax::Integer, NmVarFlag::Readable},
    {},
};

} // namespace DataLldpMib
