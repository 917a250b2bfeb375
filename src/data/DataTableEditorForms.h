#pragma once
// Descriptor tables of the table-editor windows: static and current VLANs,
// 802.1Q basic settings and port settings, static unicast and multicast
// filters, NLB forwarding entries, ARP, IPv6 static routes, protocol VLAN
// ports, DHCP relay control and the MAC-based 802.1X statistics.
// Each table is ended by a record whose OID is null; index columns come first.
#include "mgmtlib/NmSNMPVarDescriptor.h"

namespace DataTableEditorForms {

// TVlanStaticForm: the static VLAN table (list kind 3, one index column).
extern const NmSNMPVarDescriptor dot1qVlanStaticTable[];
// TVlanStaticForm: the next free local VLAN index (scalar group).
extern const NmSNMPVarDescriptor dot1qNextFreeLocalVlanIndex[];

// TVLanCurrentTableForm: deletes counter, next free index and the
// constraint defaults (scalar group).
extern const NmSNMPVarDescriptor dot1qVlanCurrentScalars[];
// TVLanCurrentTableForm: the current VLAN table (list kind 3, two index columns).
extern const NmSNMPVarDescriptor dot1qVlanCurrentTable[];

// TVLanGeneralInfoForm: the 802.1Q base scalars, GVRP status writable (scalar group).
extern const NmSNMPVarDescriptor dot1qBase[];

// TVLanPortInfomationForm: per-port VLAN settings (list kind 2, one index column).
extern const NmSNMPVarDescriptor dot1qPortVlanTable[];

// TUnicastFilterInformationForm: static unicast filters (list kind 3, three index columns).
extern const NmSNMPVarDescriptor dot1qStaticUnicastTable[];

// TMulticastFilterInformationForm: static multicast filters (list kind 3, three index columns).
extern const NmSNMPVarDescriptor dot1qStaticMulticastTable[];

// TNLBUnicastFDBForm: NLB unicast forwarding entries (list kind 3, one index column).
extern const NmSNMPVarDescriptor nlbUnicastFdbTable[];
// TNLBMulticastFDBForm: NLB multicast forwarding entries (list kind 3, two index columns).
extern const NmSNMPVarDescriptor nlbMulticastFdbTable[];

// TARPConfigForm (and its dialog TARPAddEdit): the ARP table (list kind 3, three index columns).
extern const NmSNMPVarDescriptor ipNetToPhysicalTable[];

// TIpv6StaticRouteForm (and its dialog TIpv6StaticRouteEditForm): IPv6 static
// routes (list kind 3, four index columns, read synchronously).
extern const NmSNMPVarDescriptor ipv6StaticRouteTable[];

// Tdot1vProtocolPortForm (and its dialog Tdot1vProtocolPortEdit): protocol
// group VLANs per port with the vendor's group priority (list kind 3, two index columns).
extern const NmSNMPVarDescriptor dot1vProtocolPortTable[];

// TBOOTCtrlTableForm (and its dialog TNewBootpCtrlForm): DHCP relay servers
// per interface (list kind 2, two index columns).
extern const NmSNMPVarDescriptor dhcpRelayControlTable[];

// TMacStatisticTableForm: EAPOL frame counters per supplicant MAC (list kind 2, two index columns).
extern const NmSNMPVarDescriptor macBasedAuthStatsTable[];
// TDiagnosticsInformationForm: authenticator diagnostics per supplicant MAC
// (list kind 2, two index columns).
extern const NmSNMPVarDescriptor macBasedAuthDiagTable[];

} // namespace DataTableEditorForms
