/*
 * Describes the IP interface, IPv6 neighbor cache and DHCP relay windows as descriptor tables.
 * Each record names a column's OID, caption, SNMP syntax and access flag and, for enumerated
 * columns, the address of an NmOptionList. The IP control tables are indexed by interface name
 * strings, and the IPv6 address table by three index columns together. Local lists are built from
 * pair arrays closed by {0, nullptr}; shared ones such as rowStatus, otherEnabledDisabled and
 * disabledEnabledFrom2 come from DataSharedOptions. The DHCP relay management table gathers
 * objects from two separate subtrees.
 */
#include "data/DataLayer3Mib.h"

#include "data/DataSharedOptions.h"
#include "mgmtlib/NmOptionList.h"

namespace DataLayer3Mib {

namespace {

// Choices for the only column of ipv6NeighborCacheDeleteSettings, which sits at position 0 because
// that scalar table has no index; a write of 3 selects "dynamic".
const NmOptionPair ipv6NeighborCacheDeleteSettingsOption0Pairs[] = {{1, "all"}, {2, "static"}, {3, "dynamic"}, {4, "other"}, {0, nullptr}};
// Labels for the read-only Reach State at position 3 of ipv6NeighborCacheTable, counted after the
// two index columns and Interface Name; a read of 5 shows "probe".
const NmOptionPair ipv6NeighborCacheTableOption3Pairs[] = {{1, "incomplete"}, {2, "reachable"}, {3, "stale"}, {4, "delay"}, {5, "probe"}, {6, "static"}, {0, nullptr}};
// Choices for Option 82 Policy at position 5 of dhcpRelayDhcpRelayManagement. It follows State,
// Hop Count, Time Threshold, Option 82 State and Option 82 Check State.
const NmOptionPair dhcpRelayDhcpRelayManagementOption5Pairs[] = {{1, "replace"}, {2, "drop"}, {3, "keep"}, {0, nullptr}};
// Choices for Option 82 Remote ID Type at position 6. The remote ID text itself is the
// DisplayString column that follows it.
const NmOptionPair dhcpRelayDhcpRelayManagementOption6Pairs[] = {{1, "default"}, {2, "user-defined"}, {0, nullptr}};

// Built at load time in this order and destroyed at exit in reverse order.
const NmOptionList ipv6NeighborCacheDeleteSettingsOption0(ipv6NeighborCacheDeleteSettingsOption0Pairs);
// Each list here is referenced by address from exactly one descriptor row below.
const NmOptionList ipv6NeighborCacheTableOption3(ipv6NeighborCacheTableOption3Pairs);
// Built from a three-pair array, so the Option 82 Policy column offers exactly replace, drop and
// keep.
const NmOptionList dhcpRelayDhcpRelayManagementOption5(dhcpRelayDhcpRelayManagementOption5Pairs);
// Columns in this file with common value sets, such as the state and row status columns, point at
// DataSharedOptions lists rather than lists built here.
const NmOptionList dhcpRelayDhcpRelayManagementOption6(dhcpRelayDhcpRelayManagementOption6Pairs);

} // namespace

// "IP Managment" > "IP Control Table", under 1.3.6.1.4.1.32473.11.113.1.2.3.2.1.3.1
const NmSNMPVarDescriptor ipIpControlTable[] = {
    {"1.3.6.1.4.1.32473.11.113.1.2.3.2.1.3.1.1", "Interface Name", NmSyntax::DisplayString, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.11.113.1.2.3.2.1.3.1.14", "IPv6 Link Local Address", NmSyntax::Ipv6Address, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.11.113.1.2.3.2.1.3.1.15", "IPv6 Link Local PPrefix Length", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.11.113.1.2.3.2.1.3.1.17", "IPv6 Link Local Auto State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::otherEnabledDisabled},
    {"1.3.6.1.4.1.32473.11.113.1.2.3.2.1.3.1.22", "DHCP Option12 State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.4.1.32473.11.113.1.2.3.2.1.3.1.23", "DHCP Option12 Host Name", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {},
};

// "IP Managment" > "IPv6 Control Table", under 1.3.6.1.4.1.32473.11.113.1.2.3.2.1.4.1
const NmSNMPVarDescriptor ipIpv6ControlTable[] = {
    {"1.3.6.1.4.1.32473.11.113.1.2.3.2.1.4.1.1", "Interface Name", NmSyntax::DisplayString, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.11.113.1.2.3.2.1.4.1.2", "Max Reassmbly Size", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.11.113.1.2.3.2.1.4.1.3", "Ns Retrans Timer", NmSyntax::Gauge32, NmVarFlag::ReadWrite},
    {},
};

// "IP Managment" > "IPv6 Address Control Table", under 1.3.6.1.4.1.32473.11.113.1.2.3.2.1.5.1
const NmSNMPVarDescriptor ipIpv6AddressControlTable[] = {
    {"1.3.6.1.4.1.32473.11.113.1.2.3.2.1.5.1.1", "Interface Name", NmSyntax::DisplayString, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.11.113.1.2.3.2.1.5.1.2", "IPv6 Address", NmSyntax::Ipv6Address, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.11.113.1.2.3.2.1.5.1.3", "Prefix Lenghth", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.11.113.1.2.3.2.1.5.1.8", "State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatus},
    {},
};

// "IP Managment" > "All IP Interface State Settings", under 1.3.6.1.4.1.32473.11.113.1.2.3.2.1
const NmSNMPVarDescriptor ipAllIpInterfaceStateSettings[] = {
    {"1.3.6.1.4.1.32473.11.113.1.2.3.2.1.7", "All IP Interface State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::otherEnabledDisabled},
    {},
};

// "IPv6 Management" > "Neighbor Cache Delete Settings", under 1.3.6.1.4.1.32473.12.26.4
const NmSNMPVarDescriptor ipv6NeighborCacheDeleteSettings[] = {
    {"1.3.6.1.4.1.32473.12.26.4.2", "IPv6 Neighbor Cache Delete Action", NmSyntax::Integer, NmVarFlag::ReadWrite, &ipv6NeighborCacheDeleteSettingsOption0},
    {},
};

// "IPv6 Management" > "Neighbor Cache Table", under 1.3.6.1.4.1.32473.12.26.4.1.1
// The third index column is also requested as a readable column.
const NmSNMPVarDescriptor ipv6NeighborCacheTable[] = {
    {"1.3.6.1.4.1.32473.12.26.4.1.1.1", "IPv6 Address", NmSyntax::Ipv6Address, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.26.4.1.1.2", "MAC Address", NmSyntax::MacAddress, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.26.4.1.1.3", "Interface Name", NmSyntax::DisplayString, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.26.4.1.1.4", "Reach State", NmSyntax::Integer, NmVarFlag::Readable, &ipv6NeighborCacheTableOption3},
    {"1.3.6.1.4.1.32473.12.26.4.1.1.5", "Cache Route Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatus},
    {},
};

// "DHCP Relay" > "DHCP Relay Management", under 1.3.6.1.4.1.32473.12.42
const NmSNMPVarDescriptor dhcpRelayDhcpRelayManagement[] = {
    {"1.3.6.1.4.1.32473.12.42.1.1", "State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.4.1.32473.12.42.1.2", "Hop Count", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.42.1.3", "Time Threshold", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.42.3.2.1", "Option 82 State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.4.1.32473.12.42.3.2.2", "Option 82 Check State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.4.1.32473.12.42.3.2.3", "Option 82 Policy", NmSyntax::Integer, NmVarFlag::ReadWrite, &dhcpRelayDhcpRelayManagementOption5},
    {"1.3.6.1.4.1.32473.12.42.3.2.4", "Option 82 Remote ID Type", NmSyntax::Integer, NmVarFlag::ReadWrite, &dhcpRelayDhcpRelayManagementOption6},
    {"1.3.6.1.4.1.32473.12.42.3.2.5", "Option 82 Remote ID", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {},
};

// "DHCP Relay" > "DHCP Local Relay State", under 1.3.6.1.4.1.32473.11.113.1.2.2.24
const NmSNMPVarDescriptor dhcpRelayDhcpLocalRelayState[] = {
    {"1.3.6.1.4.1.32473.11.113.1.2.2.24.1", "DHCP Local Relay State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::disabledEnabledFrom2},
    {},
};

// "DHCP Relay" > "DHCP Local Relay VLAN Table", under 1.3.6.1.4.1.32473.11.113.1.2.2.24.2.1
const NmSNMPVarDescriptor dhcpRelayDhcpLocalRelayVlanTable[] = {
    {"1.3.6.1.4.1.32473.11.113.1.2.2.24.2.1.1", "VLAN ID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.24.2.1.2", "VLAN State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::disabledEnabledFrom2},
    {},
};

} // namespace DataLayer3Mib
