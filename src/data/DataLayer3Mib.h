#pragma once
// Descriptor tables of the generated windows. IP interfaces, IPv6 neighbours and DHCP relay.
// Each table is ended by a record whose OID is null; index columns come first.
#include "mgmtlib/NmSNMPVarDescriptor.h"

namespace DataLayer3Mib {

// "IP Managment" > "IP Control Table"
extern const NmSNMPVarDescriptor ipIpControlTable[];
// "IP Managment" > "IPv6 Control Table"
extern const NmSNMPVarDescriptor ipIpv6ControlTable[];
// "IP Managment" > "IPv6 Address Control Table"
extern const NmSNMPVarDescriptor ipIpv6AddressControlTable[];
// "IP Managment" > "All IP Interface State Settings"
extern const NmSNMPVarDescriptor ipAllIpInterfaceStateSettings[];
// "IPv6 Management" > "Neighbor Cache Delete Settings"
extern const NmSNMPVarDescriptor ipv6NeighborCacheDeleteSettings[];
// "IPv6 Management" > "Neighbor Cache Table"
extern const NmSNMPVarDescriptor ipv6NeighborCacheTable[];
// "DHCP Relay" > "DHCP Relay Management"
extern const NmSNMPVarDescriptor dhcpRelayDhcpRelayManagement[];
// "DHCP Relay" > "DHCP Local Relay State"
extern const NmSNMPVarDescriptor dhcpRelayDhcpLocalRelayState[];
// "DHCP Relay" > "DHCP Local Relay VLAN Table"
extern const NmSNMPVarDescriptor dhcpRelayDhcpLocalRelayVlanTable[];

} // namespace DataLayer3Mib
