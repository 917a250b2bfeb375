/*
 * Describes the columns of the access profile rule and mask tables as arrays of
 * NmSNMPVarDescriptor, each entry giving an OID, a label, a syntax, flags and, for enumerated
 * integers, the option list that names its values. Every array ends with an empty entry, and its
 * index columns come first: two in rule tables (Mask ID and Access ID in ethernetRuleTable,
 * Profile ID and Access ID elsewhere), one in mask tables. The option lists below are local to
 * this file and shared across tables, alongside lists from DataSharedOptions. Entries need not
 * follow OID order: ipMaskTable lists column 24 before 19, ethernetMaskTable column 12 before 8.
 */
#include "data/DataAccessProfileForms.h"

#include "data/DataSharedOptions.h"
#include "mgmtlib/NmOptionList.h"

namespace DataAccessProfileForms {

namespace {

// Numbers 1 to 6 name the protocol; a {0, nullptr} pair closes this and every other pairs array
// here. The list serves the Protocol column of ipRuleTable and cpuIpRuleTable, where it is flagged
// Readable rather than ReadWrite, and the Use Protocol Type column of ipMaskTable and
// cpuIpMaskTable, where it can be written. Those mask tables also carry their own Protocol ID
// Option column, named by DataSharedOptions::enableDisable, so the protocol choice and that option
// sit in separate columns.
const NmOptionPair ipProtocolPairs[] = {{1, "none"}, {2, "icmp"}, {3, "igmp"}, {4, "tcp"}, {5, "udp"}, {6, "protocolId"}, {0, nullptr}};
// Only three values, and the numbers differ from ipProtocolPairs: tcp is 2 and udp is 3 here but 4
// and 5 there, so a number read under one list must not be shown through the other. It is used by
// the Protocol column of ipv6RuleTable, which unlike the IPv4 rule tables is ReadWrite, and by Use
// Proto Type in ipv6MaskTable; both of these tables take DataSharedOptions::rowStatus for Row
// Status instead of rowStatusCreateDestroy. cpuIpv6RuleTable has no protocol column at all.
const NmOptionPair ipv6ProtocolPairs[] = {{1, "none"}, {2, "tcp"}, {3, "udp"}, {0, nullptr}};
// Values 1 and 2 carry the same names and numbers as denyPermitPairs, with mirror added as 3. Its
// list is attached to the Permit column of the four non-CPU rule tables: ipRuleTable,
// ethernetRuleTable (where the column is labelled Permit Rule), ipv6RuleTable and
// packetContentRuleTable.
const NmOptionPair denyPermitMirrorPairs[] = {{1, "deny"}, {2, "permit"}, {3, "mirror"}, {0, nullptr}};
// Since 1 and 2 agree with denyPermitMirrorPairs, a value of 1 or 2 reads the same under either
// list, while 3 has a name only under denyPermitMirror. This list names the Permit column of each
// CPU rule table: cpuEthernetRuleTable, cpuIpRuleTable, cpuPacketContentRuleTable and
// cpuIpv6RuleTable.
const NmOptionPair denyPermitPairs[] = {{1, "deny"}, {2, "permit"}, {0, nullptr}};
// Numbers 2, 3 and 4 name the destination, source and combined address masks, with 1 for other.
// Both ipMaskTable and cpuIpMaskTable point their address state column at this list, and each
// keeps separate source and destination IpAddress mask columns beside it.
const NmOptionPair ipAddressMaskStatePairs[] = {{1, "other"}, {2, "dst-ip-addr"}, {3, "src-ip-addr"}, {4, "dst-src-ip-addr"}, {0, nullptr}};
// Its 2, 3 and 4 select type, code or both, and 1 none. It names the ICMP Option column of
// ipMaskTable and cpuIpMaskTable; the IP rule tables keep Type and Code as plain Integer columns
// with no list, so these names appear only on masks.
const NmOptionPair icmpOptionPairs[] = {{1, "none"}, {2, "type"}, {3, "code"}, {4, "type-code"}, {0, nullptr}};
// Same 1 to 4 layout as the address mask state lists: other, destination, source, both. Each of
// ipMaskTable, cpuIpMaskTable and ipv6MaskTable uses it twice, for TCP Option and UDP Option. The
// port mask columns beside those options are OctetString in ipMaskTable and ipv6MaskTable but
// DisplayString in cpuIpMaskTable.
const NmOptionPair portMaskOptionPairs[] = {{1, "other"}, {2, "dst-addr"}, {3, "src-addr"}, {4, "dst-src-addr"}, {0, nullptr}};
// Layout matches ipAddressMaskStatePairs with MAC names: 2 destination, 3 source, 4 both, 1 other.
// It is shared by ethernetMaskTable and cpuEthernetMaskTable, whose source and destination mask
// columns are both MacAddress.
const NmOptionPair macAddressMaskStatePairs[] = {{1, "other"}, {2, "dst-mac-addr"}, {3, "src-mac-addr"}, {4, "dst-src-mac-addr"}, {0, nullptr}};
// Only 1 and 3 are named; 3 keeps the source number used by ipAddressMaskStatePairs, and 2 and 4
// are left out, in step with ipv6MaskTable, which has a Source IPv6 Mask column but no destination
// mask column. A value of 2 or 4 therefore has no name in this list.
const NmOptionPair ipv6AddressMaskStatePairs[] = {{1, "other"}, {3, "src-ipv6-addr"}, {0, nullptr}};

// Built at load time in this order and destroyed at exit in reverse order.
// The protocol of an IP rule and the protocol type of an IP mask.
const NmOptionList ipProtocol(ipProtocolPairs);
// The protocol of an IPv6 rule and the protocol type of an IPv6 mask.
const NmOptionList ipv6Protocol(ipv6ProtocolPairs);
// What a matching rule does; CPU interface filtering cannot mirror.
const NmOptionList denyPermitMirror(denyPermitMirrorPairs);
// Four descriptor entries point here, one Permit column per CPU rule table; since they hold only
// the address, changing denyPermitPairs changes all four columns at once.
const NmOptionList denyPermit(denyPermitPairs);
// Pointed at by ipMaskTable's Address Mask State and cpuIpMaskTable's IP Address Mask State, so
// editing ipAddressMaskStatePairs alters both columns together.
const NmOptionList ipAddressMaskState(ipAddressMaskStatePairs);
// Referenced by two ICMP Option columns, one in ipMaskTable and one in cpuIpMaskTable; both read
// this single object.
const NmOptionList icmpOption(icmpOptionPairs);
// Which TCP or UDP port masks a mask uses.
const NmOptionList portMaskOption(portMaskOptionPairs);
// Referenced by the MAC Address Mask State column of ethernetMaskTable and of
// cpuEthernetMaskTable.
const NmOptionList macAddressMaskState(macAddressMaskStatePairs);
const NmOptionList ipv6AddressMaskState(ipv6AddressMaskStatePairs);

} // namespace

// Under 1.3.6.1.4.1.32473.12.9.3.2.1.
const NmSNMPVarDescriptor ipRuleTable[] = {
    {"1.3.6.1.4.1.32473.12.9.3.2.1.1", "Profile ID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.9.3.2.1.2", "Access ID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.9.3.2.1.3", "Rule VLAN", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.3.2.1.4", "Source IP Address", NmSyntax::IpAddress, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.3.2.1.5", "Destination IP Address", NmSyntax::IpAddress, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.3.2.1.6", "DSCP", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.3.2.1.7", "Protocol", NmSyntax::Integer, NmVarFlag::Readable, &ipProtocol},
    {"1.3.6.1.4.1.32473.12.9.3.2.1.8", "Type", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.3.2.1.9", "Code", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.3.2.1.10", "Source Port", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.3.2.1.11", "Destination Port", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.3.2.1.12", "Flag Bits", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.3.2.1.13", "Protocol ID", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.3.2.1.15", "Enable Priority", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.4.1.32473.12.9.3.2.1.16", "Priority", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.3.2.1.17", "Replace Priority", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.4.1.32473.12.9.3.2.1.18", "Enable Replace DSCP", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.4.1.32473.12.9.3.2.1.19", "Replace DSCP", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.3.2.1.20", "Permit", NmSyntax::Integer, NmVarFlag::ReadWrite, &denyPermitMirror},
    {"1.3.6.1.4.1.32473.12.9.3.2.1.21", "Port", NmSyntax::BitString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.3.2.1.22", "Row Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatusCreateDestroy},
    {"1.3.6.1.4.1.32473.12.9.3.2.1.24", "RX Rate", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.3.2.1.30", "Mask VLAN", NmSyntax::OctetString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.3.2.1.31", "Mask Source IP", NmSyntax::IpAddress, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.3.2.1.32", "Mask Destination IP", NmSyntax::IpAddress, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.3.2.1.33", "Mask Source Port", NmSyntax::OctetString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.3.2.1.34", "Mask Destination Port", NmSyntax::OctetString, NmVarFlag::ReadWrite},
    {},
};

// Under 1.3.6.1.4.1.32473.12.9.3.1.1.
const NmSNMPVarDescriptor ethernetRuleTable[] = {
    {"1.3.6.1.4.1.32473.12.9.3.1.1.1", "Mask ID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.9.3.1.1.2", "Access ID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.9.3.1.1.3", "Rule VLAN", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.3.1.1.4", "Rule Source MAC Address", NmSyntax::MacAddress, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.3.1.1.5", "Rule Destination MAC Address", NmSyntax::MacAddress, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.3.1.1.6", "Rule 802.1p", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.3.1.1.7", "Rule Ethernet Type", NmSyntax::OctetString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.3.1.1.8", "Rule Enable Priority", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.4.1.32473.12.9.3.1.1.9", "Rule Priority", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.3.1.1.10", "Rule Replace Priority", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.4.1.32473.12.9.3.1.1.11", "Rule Enable Replace Dscp", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.4.1.32473.12.9.3.1.1.12", "Rule Replace Dscp", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.3.1.1.13", "Permit Rule", NmSyntax::Integer, NmVarFlag::ReadWrite, &denyPermitMirror},
    {"1.3.6.1.4.1.32473.12.9.3.1.1.14", "Rule Port", NmSyntax::BitString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.3.1.1.15", "Row Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatusCreateDestroy},
    {"1.3.6.1.4.1.32473.12.9.3.1.1.17", "Rule RX Rate", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.3.1.1.22", "Mask VLAN", NmSyntax::OctetString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.3.1.1.23", "Mask Source MAC", NmSyntax::MacAddress, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.3.1.1.24", "Mask Destination MAC", NmSyntax::MacAddress, NmVarFlag::ReadWrite},
    {},
};

// Under 1.3.6.1.4.1.32473.12.9.3.4.1; its row status offers all six values.
const NmSNMPVarDescriptor ipv6RuleTable[] = {
    {"1.3.6.1.4.1.32473.12.9.3.4.1.1", "Profile ID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.9.3.4.1.2", "Access ID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.9.3.4.1.3", "Class", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.3.4.1.4", "Flow label", NmSyntax::OctetString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.3.4.1.5", "Source IPv6 Address", NmSyntax::Ipv6Address, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.3.4.1.6", "Enable Priority", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.4.1.32473.12.9.3.4.1.7", "Priority", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.3.4.1.8", "Replace Priority", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.4.1.32473.12.9.3.4.1.9", "Permit", NmSyntax::Integer, NmVarFlag::ReadWrite, &denyPermitMirror},
    {"1.3.6.1.4.1.32473.12.9.3.4.1.10", "Port", NmSyntax::BitString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.3.4.1.11", "Row Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatus},
    {"1.3.6.1.4.1.32473.12.9.3.4.1.15", "Enable Replace DSCP", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.4.1.32473.12.9.3.4.1.16", "Replace DSCP", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.3.4.1.20", "Protocol", NmSyntax::Integer, NmVarFlag::ReadWrite, &ipv6Protocol},
    {"1.3.6.1.4.1.32473.12.9.3.4.1.21", "Source Port", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.3.4.1.22", "Destination Port", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.3.4.1.23", "Mask Sourec IPv6 Address", NmSyntax::Ipv6Address, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.3.4.1.25", "Mask Source Port", NmSyntax::OctetString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.3.4.1.26", "Mask Destination Port", NmSyntax::OctetString, NmVarFlag::ReadWrite},
    {},
};

// Under 1.3.6.1.4.1.32473.12.9.3.10.1.1; its row status offers all six values.
const NmSNMPVarDescriptor packetContentRuleTable[] = {
    {"1.3.6.1.4.1.32473.12.9.3.10.1.1.1", "Profile ID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.9.3.10.1.1.2", "Access ID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.9.3.10.1.1.3", "Source MAC", NmSyntax::MacAddress, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.3.10.1.1.4", "Destination MAC", NmSyntax::MacAddress, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.3.10.1.1.5", "CTag", NmSyntax::OctetString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.3.10.1.1.6", "STag", NmSyntax::OctetString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.3.10.1.1.7", "Enable Priority", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.4.1.32473.12.9.3.10.1.1.8", "Priority", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.3.10.1.1.9", "Replace Priority", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.4.1.32473.12.9.3.10.1.1.10", "Enable Replace DSCP", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.4.1.32473.12.9.3.10.1.1.11", "Replace DSCP", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.3.10.1.1.12", "Permit", NmSyntax::Integer, NmVarFlag::ReadWrite, &denyPermitMirror},
    {"1.3.6.1.4.1.32473.12.9.3.10.1.1.13", "Port", NmSyntax::BitString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.3.10.1.1.21", "Row Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatus},
    {"1.3.6.1.4.1.32473.12.9.3.10.1.1.22", "Mask Source MAC", NmSyntax::MacAddress, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.3.10.1.1.23", "Mask Destination MAC", NmSyntax::MacAddress, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.3.10.1.1.24", "Mask CTag", NmSyntax::OctetString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.3.10.1.1.25", "Mask STag", NmSyntax::OctetString, NmVarFlag::ReadWrite},
    {},
};

// Under 1.3.6.1.4.1.32473.12.9.5.1.1.
const NmSNMPVarDescriptor cpuEthernetRuleTable[] = {
    {"1.3.6.1.4.1.32473.12.9.5.1.1.1", "Profile ID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.9.5.1.1.2", "Access ID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.9.5.1.1.3", "VLAN", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.5.1.1.4", "Rule Source MAC Address", NmSyntax::MacAddress, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.5.1.1.5", "Rule Destination MAC Address", NmSyntax::MacAddress, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.5.1.1.6", "802.1p", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.5.1.1.7", "Ethernet Type", NmSyntax::OctetString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.5.1.1.8", "Permit", NmSyntax::Integer, NmVarFlag::ReadWrite, &denyPermit},
    {"1.3.6.1.4.1.32473.12.9.5.1.1.9", "Row Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatusCreateDestroy},
    {"1.3.6.1.4.1.32473.12.9.5.1.1.10", "Port", NmSyntax::BitString, NmVarFlag::ReadWrite},
    {},
};

// Under 1.3.6.1.4.1.32473.12.9.5.2.1; the protocol of a rule is not changed once written.
const NmSNMPVarDescriptor cpuIpRuleTable[] = {
    {"1.3.6.1.4.1.32473.12.9.5.2.1.1", "Profile ID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.9.5.2.1.2", "Access ID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.9.5.2.1.3", "VLAN", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.5.2.1.4", "Source IP Address", NmSyntax::IpAddress, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.5.2.1.5", "Destination IP Address", NmSyntax::IpAddress, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.5.2.1.6", "DSCP", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.5.2.1.7", "Protocol", NmSyntax::Integer, NmVarFlag::Readable, &ipProtocol},
    {"1.3.6.1.4.1.32473.12.9.5.2.1.8", "Type", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.5.2.1.9", "Code", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.5.2.1.10", "Source Port", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.5.2.1.11", "Destination Port", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.5.2.1.12", "Flag Bits", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.5.2.1.13", "Protocol ID", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.5.2.1.14", "User Mask", NmSyntax::OctetString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.5.2.1.15", "Permit", NmSyntax::Integer, NmVarFlag::ReadWrite, &denyPermit},
    {"1.3.6.1.4.1.32473.12.9.5.2.1.16", "Row Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatusCreateDestroy},
    {"1.3.6.1.4.1.32473.12.9.5.2.1.17", "Port", NmSyntax::BitString, NmVarFlag::ReadWrite},
    {},
};

// Under 1.3.6.1.4.1.32473.12.9.5.3.1: five 16-octet payload windows.
const NmSNMPVarDescriptor cpuPacketContentRuleTable[] = {
    {"1.3.6.1.4.1.32473.12.9.5.3.1.1", "Profile ID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.9.5.3.1.2", "Access ID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.9.5.3.1.3", "Payload Offset (1-15)", NmSyntax::OctetString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.5.3.1.4", "Payload Offset (16-31)", NmSyntax::OctetString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.5.3.1.5", "Payload Offset (32-47)", NmSyntax::OctetString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.5.3.1.6", "Payload Offset (48-63)", NmSyntax::OctetString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.5.3.1.7", "Payload Offset (64-79)", NmSyntax::OctetString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.5.3.1.8", "Permit", NmSyntax::Integer, NmVarFlag::ReadWrite, &denyPermit},
    {"1.3.6.1.4.1.32473.12.9.5.3.1.9", "Row Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatusCreateDestroy},
    {"1.3.6.1.4.1.32473.12.9.5.3.1.10", "Port", NmSyntax::BitString, NmVarFlag::ReadWrite},
    {},
};

// Under 1.3.6.1.4.1.32473.12.9.5.4.1; its row status offers all six values.
const NmSNMPVarDescriptor cpuIpv6RuleTable[] = {
    {"1.3.6.1.4.1.32473.12.9.5.4.1.1", "Profile ID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.9.5.4.1.2", "Access ID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.9.5.4.1.3", "Class", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.5.4.1.4", "Flowlabel", NmSyntax::OctetString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.5.4.1.5", "Source IPv6 Address", NmSyntax::Ipv6Address, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.5.4.1.6", "Destination IPv6 Address", NmSyntax::Ipv6Address, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.5.4.1.7", "Permit", NmSyntax::Integer, NmVarFlag::ReadWrite, &denyPermit},
    {"1.3.6.1.4.1.32473.12.9.5.4.1.8", "Row Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatus},
    {"1.3.6.1.4.1.32473.12.9.5.4.1.9", "Port", NmSyntax::BitString, NmVarFlag::ReadWrite},
    {},
};

// Under 1.3.6.1.4.1.32473.12.9.2.2.1.
const NmSNMPVarDescriptor ipMaskTable[] = {
    {"1.3.6.1.4.1.32473.12.9.2.2.1.1", "Profile ID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.9.2.2.1.2", "Use VLAN", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.4.1.32473.12.9.2.2.1.3", "Address Mask State", NmSyntax::Integer, NmVarFlag::ReadWrite, &ipAddressMaskState},
    {"1.3.6.1.4.1.32473.12.9.2.2.1.4", "Source IP Address Mask", NmSyntax::IpAddress, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.2.2.1.5", "Destination IP Address Mask", NmSyntax::IpAddress, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.2.2.1.6", "Use DSCP", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.4.1.32473.12.9.2.2.1.7", "Use Protocol Type", NmSyntax::Integer, NmVarFlag::ReadWrite, &ipProtocol},
    {"1.3.6.1.4.1.32473.12.9.2.2.1.8", "ICMP Option", NmSyntax::Integer, NmVarFlag::ReadWrite, &icmpOption},
    {"1.3.6.1.4.1.32473.12.9.2.2.1.9", "IGMP Option", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enableDisable},
    {"1.3.6.1.4.1.32473.12.9.2.2.1.10", "TCP Option", NmSyntax::Integer, NmVarFlag::ReadWrite, &portMaskOption},
    {"1.3.6.1.4.1.32473.12.9.2.2.1.11", "UDP Option", NmSyntax::Integer, NmVarFlag::ReadWrite, &portMaskOption},
    {"1.3.6.1.4.1.32473.12.9.2.2.1.12", "TCP or UDP Source Port Mask", NmSyntax::OctetString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.2.2.1.13", "TCP or UDP Destination Port Mask", NmSyntax::OctetString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.2.2.1.14", "TCP Flag Bit", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enableDisable},
    {"1.3.6.1.4.1.32473.12.9.2.2.1.15", "TCP Flag Bit Mask", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.2.2.1.16", "Protocol ID Option", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enableDisable},
    {"1.3.6.1.4.1.32473.12.9.2.2.1.17", "Protocol ID", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.2.2.1.24", "VLAN Mask", NmSyntax::OctetString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.2.2.1.19", "Row Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatusCreateDestroy},
    {},
};

// Under 1.3.6.1.4.1.32473.12.9.2.1.1; the VLAN mask column was added after the row status.
const NmSNMPVarDescriptor ethernetMaskTable[] = {
    {"1.3.6.1.4.1.32473.12.9.2.1.1.1", "Ethernet Mask ID ", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.9.2.1.1.2", "Use VLAN", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.4.1.32473.12.9.2.1.1.3", "MAC Address Mask State", NmSyntax::Integer, NmVarFlag::ReadWrite, &macAddressMaskState},
    {"1.3.6.1.4.1.32473.12.9.2.1.1.4", "MAC Address Mask Sourcc", NmSyntax::MacAddress, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.2.1.1.5", "MAC Address Mask Destination", NmSyntax::MacAddress, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.2.1.1.6", "Use 802.1p", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.4.1.32473.12.9.2.1.1.7", "Use Ethernet Type", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.4.1.32473.12.9.2.1.1.12", "VLAN Mask", NmSyntax::OctetString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.2.1.1.8", "Row Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatusCreateDestroy},
    {},
};

// Under 1.3.6.1.4.1.32473.12.9.4.1.1.
const NmSNMPVarDescriptor cpuEthernetMaskTable[] = {
    {"1.3.6.1.4.1.32473.12.9.4.1.1.1", "Profile ID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.9.4.1.1.2", "Use VLAN", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.4.1.32473.12.9.4.1.1.3", "MAC Address Mask State", NmSyntax::Integer, NmVarFlag::ReadWrite, &macAddressMaskState},
    {"1.3.6.1.4.1.32473.12.9.4.1.1.4", "Source MAC Address Mask", NmSyntax::MacAddress, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.4.1.1.5", "Destination MAC Address Mask", NmSyntax::MacAddress, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.4.1.1.6", "Use 802.1p", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.4.1.32473.12.9.4.1.1.7", "Use Ethernet Type", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.4.1.32473.12.9.4.1.1.8", "Row Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatusCreateDestroy},
    {},
};

// Under 1.3.6.1.4.1.32473.12.9.4.2.1; port, protocol ID and user masks are texts here.
const NmSNMPVarDescriptor cpuIpMaskTable[] = {
    {"1.3.6.1.4.1.32473.12.9.4.2.1.1", "Profile ID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.9.4.2.1.2", "Use VLAN", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.4.1.32473.12.9.4.2.1.3", "IP Address Mask State", NmSyntax::Integer, NmVarFlag::ReadWrite, &ipAddressMaskState},
    {"1.3.6.1.4.1.32473.12.9.4.2.1.4", "IP Address Mask Source", NmSyntax::IpAddress, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.4.2.1.5", "IP Address Mask Destination", NmSyntax::IpAddress, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.4.2.1.6", "Use DSCP", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.4.1.32473.12.9.4.2.1.7", "Use Protocol Type", NmSyntax::Integer, NmVarFlag::ReadWrite, &ipProtocol},
    {"1.3.6.1.4.1.32473.12.9.4.2.1.8", "ICMP Option", NmSyntax::Integer, NmVarFlag::ReadWrite, &icmpOption},
    {"1.3.6.1.4.1.32473.12.9.4.2.1.9", "IGMP Option", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enableDisable},
    {"1.3.6.1.4.1.32473.12.9.4.2.1.10", "TCP Option", NmSyntax::Integer, NmVarFlag::ReadWrite, &portMaskOption},
    {"1.3.6.1.4.1.32473.12.9.4.2.1.11", "UDP Option", NmSyntax::Integer, NmVarFlag::ReadWrite, &portMaskOption},
    {"1.3.6.1.4.1.32473.12.9.4.2.1.12", "TCP or UDP Source Port Mask", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.4.2.1.13", "TCP or UDP Destination Port Mask", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.4.2.1.14", "TCP Flag Bit", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enableDisable},
    {"1.3.6.1.4.1.32473.12.9.4.2.1.15", "TCP Flag Bit Mask", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.4.2.1.16", "Protocol ID Option", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enableDisable},
    {"1.3.6.1.4.1.32473.12.9.4.2.1.17", "Protocol ID Mask", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.4.2.1.18", "User Mask", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.4.2.1.19", "Row Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatusCreateDestroy},
    {},
};

// Under 1.3.6.1.4.1.32473.12.9.2.4.1; its row status offers all six values.
const NmSNMPVarDescriptor ipv6MaskTable[] = {
    {"1.3.6.1.4.1.32473.12.9.2.4.1.1", "Profile ID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.9.2.4.1.2", "Class", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enableDisable},
    {"1.3.6.1.4.1.32473.12.9.2.4.1.3", "Flow label", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enableDisable},
    {"1.3.6.1.4.1.32473.12.9.2.4.1.4", "IP Address Mask State", NmSyntax::Integer, NmVarFlag::ReadWrite, &ipv6AddressMaskState},
    {"1.3.6.1.4.1.32473.12.9.2.4.1.5", "Source IPv6 Mask", NmSyntax::Ipv6Address, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.2.4.1.7", "Row Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatus},
    {"1.3.6.1.4.1.32473.12.9.2.4.1.11", "Use Proto Type", NmSyntax::Integer, NmVarFlag::ReadWrite, &ipv6Protocol},
    {"1.3.6.1.4.1.32473.12.9.2.4.1.12", "TCP Option", NmSyntax::Integer, NmVarFlag::ReadWrite, &portMaskOption},
    {"1.3.6.1.4.1.32473.12.9.2.4.1.13", "UDP Option", NmSyntax::Integer, NmVarFlag::ReadWrite, &portMaskOption},
    {"1.3.6.1.4.1.32473.12.9.2.4.1.14", "TCP or UDP Source Port Mask", NmSyntax::OctetString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.2.4.1.15", "TCP or UDP Destination Port Mask", NmSyntax::OctetString, NmVarFlag::ReadWrite},
    {},
};

// Under 1.3.6.1.4.1.32473.12.9.4.3.1: five 16-octet payload windows.
const NmSNMPVarDescriptor cpuPacketContentMaskTable[] = {
    {"1.3.6.1.4.1.32473.12.9.4.3.1.1", "Profile ID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.9.4.3.1.2", "Packet Content Offset Mask (1-15)", NmSyntax::OctetString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.4.3.1.3", "Packet Content Offset Mask (16-31)", NmSyntax::OctetString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.4.3.1.4", "Packet Content Offset Mask (32-47)", NmSyntax::OctetString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.4.3.1.5", "Packet Content Offset Mask (48-63)", NmSyntax::OctetString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.4.3.1.6", "Packet Content Offset Mask (64-79)", NmSyntax::OctetString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.4.3.1.7", "Row Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatusCreateDestroy},
    {},
};

} // namespace DataAccessProfileForms
