/*
 * Defines the descriptor tables declared for the table-editor windows. Each array lists the
 * columns or scalars of one window as records of OID, caption, syntax, access flag and, for
 * enumerated values, a pointer to an option list that gives each number its name. Enumerations
 * used only here are built in the unnamed namespace from pair arrays into NmOptionList objects;
 * shared ones come from DataSharedOptions. The empty record {} ends each table, and walkers such
 * as descriptorCount stop there. An OID of " " marks an index column with no column object of its
 * own, whose value is cut from the instance OID.
 */
#include "data/DataTableEditorForms.h"

#include "data/DataSharedOptions.h"
#include "mgmtlib/NmOptionList.h"

namespace DataTableEditorForms {

namespace {

// Each pair joins a stored integer to the text shown for it, and the {0, nullptr} pair ends the
// array. These two values serve only "Constraint Type Default" in dot1qVlanCurrentScalars, which
// is writable, so 1 or 2 can be written back.
const NmOptionPair constraintTypePairs[] = {{1, "independent"}, {2, "shared"}, {0, nullptr}};
// Names the three values of the Status column of dot1qVlanCurrentTable. That column is Readable
// only, so these names are only ever displayed, never chosen for a write.
const NmOptionPair currentVlanStatusPairs[] = {{1, "other"}, {2, "permanent"}, {3, "dynamicGvrp"}, {0, nullptr}};
// Two choices for the writable "Acceptable Frame Types" column of dot1qPortVlanTable. A port set
// to admitOnlyVlanTagged is written as 2, one set to admitAll as 1.
const NmOptionPair acceptableFrameTypesPairs[] = {{1, "admitAll"}, {2, "admitOnlyVlanTagged"}, {0, nullptr}};
// Numbering starts at 2, so a pair's position in the array is not its value. Here the first pair
// is value 2 and the second is value 3. Both static filter tables point at the one list built from
// this array.
const NmOptionPair staticFilterStatusPairs[] = {{2, "invalid"}, {3, "permanent"}, {0, nullptr}};
// Used on the IP Type index column of ipNetToPhysicalTable. The first pair, unknown, has value 0,
// the same as the end pair, so the end can only be told by its null name. Values also jump from 4
// to 16. Example: an instance 5.1.4.10.90.90.1 gives interface 5, type 1 shown as "ipv4", and
// address 4.10.90.90.1, which reads as 10.90.90.1.
const NmOptionPair inetAddressTypePairs[] = {{0, "unknown"}, {1, "ipv4"}, {2, "ipv6"}, {3, "ipv4z"}, {4, "ipv6z"}, {16, "dns"}, {0, nullptr}};
// Five values, 1 to 5 in order, for the writable Type column of ipNetToPhysicalTable. Writing 4
// (static) or 2 (invalid) goes through the same list that names what was read.
const NmOptionPair arpEntryTypePairs[] = {{1, "other"}, {2, "invalid"}, {3, "dynamic"}, {4, "static"}, {5, "local"}, {0, nullptr}};
// Seven neighbour states, 1 to 7, for the State column of ipNetToPhysicalTable. That column is
// Readable only, so these names are for display.
const NmOptionPair arpEntryStatePairs[] = {{1, "reachable"}, {2, "stale"}, {3, "delay"}, {4, "probe"}, {5, "invalid"}, {6, "unknown"}, {7, "incomplete"}, {0, nullptr}};

// Built at load time in this order and destroyed at exit in reverse order.
const NmOptionList constraintType(constraintTypePairs);
// Has internal linkage, so only descriptors in this file can reach it. It is referenced only by
// the Status column of dot1qVlanCurrentTable.
const NmOptionList currentVlanStatus(currentVlanStatusPairs);
const NmOptionList acceptableFrameTypes(acceptableFrameTypesPairs);
// Static unicast and multicast filters offer only these two of the five states.
const NmOptionList staticFilterStatus(staticFilterStatusPairs);
const NmOptionList inetAddressType(inetAddressTypePairs);
const NmOptionList arpEntryType(arpEntryTypePairs);
const NmOptionList arpEntryState(arpEntryStatePairs);

} // namespace

// Under 1.3.6.1.2.1.17.7.1.4.3.1; the VLAN index comes from the instance OID.
const NmSNMPVarDescriptor dot1qVlanStaticTable[] = {
    {" ", "VLAN Index", NmSyntax::Gauge32, NmVarFlag::Index},
    {"1.3.6.1.2.1.17.7.1.4.3.1.1", "Name", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.2.1.17.7.1.4.3.1.2", "Egress Ports", NmSyntax::BitString, NmVarFlag::ReadWrite},
    {"1.3.6.1.2.1.17.7.1.4.3.1.3", "Forbidden Egress Ports", NmSyntax::BitString, NmVarFlag::ReadWrite},
    {"1.3.6.1.2.1.17.7.1.4.3.1.4", "Untagged Ports", NmSyntax::BitString, NmVarFlag::ReadWrite},
    {"1.3.6.1.2.1.17.7.1.4.3.1.5", "Row Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatus},
    {},
};

// A single scalar followed by the end record, so descriptorCount gives 1 for it. The same OID is
// also the second record of dot1qVlanCurrentScalars, so both windows read the same object.
const NmSNMPVarDescriptor dot1qNextFreeLocalVlanIndex[] = {
    {"1.3.6.1.2.1.17.7.1.4.4", "Next Free Local VLAN Index", NmSyntax::Integer, NmVarFlag::Readable},
    {},
};

// Only the deletes counter is shown; the window writes none of them.
const NmSNMPVarDescriptor dot1qVlanCurrentScalars[] = {
    {"1.3.6.1.2.1.17.7.1.4.1", "VLAN Number Deletes", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.2.1.17.7.1.4.4", "Next Free Local VLAN Index", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.2.1.17.7.1.4.9", "Constraint Set Default", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.2.1.17.7.1.4.10", "Constraint Type Default", NmSyntax::Integer, NmVarFlag::ReadWrite, &constraintType},
    {},
};

// Under 1.3.6.1.2.1.17.7.1.4.2.1, indexed by time mark and VLAN index.
const NmSNMPVarDescriptor dot1qVlanCurrentTable[] = {
    {"1.3.6.1.2.1.17.7.1.4.2.1.1", "Time Mark", NmSyntax::TimeTicks, NmVarFlag::Index},
    {"1.3.6.1.2.1.17.7.1.4.2.1.2", "Index", NmSyntax::Gauge32, NmVarFlag::Index},
    {"1.3.6.1.2.1.17.7.1.4.2.1.3", "FDB ID", NmSyntax::Gauge32, NmVarFlag::Readable},
    {"1.3.6.1.2.1.17.7.1.4.2.1.4", "Current Egress Ports", NmSyntax::BitString, NmVarFlag::Readable},
    {"1.3.6.1.2.1.17.7.1.4.2.1.5", "Current Untagged Ports", NmSyntax::BitString, NmVarFlag::Readable},
    {"1.3.6.1.2.1.17.7.1.4.2.1.6", "Status", NmSyntax::Integer, NmVarFlag::Readable, &currentVlanStatus},
    {"1.3.6.1.2.1.17.7.1.4.2.1.7", "Creation Time", NmSyntax::TimeTicks, NmVarFlag::Readable},
    {},
};

// Under 1.3.6.1.2.1.17.7.1.1; only the GVRP status is writable.
const NmSNMPVarDescriptor dot1qBase[] = {
    {"1.3.6.1.2.1.17.7.1.1.1", "VLAN Version Number", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.2.1.17.7.1.1.2", "Max VLAN ID", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.2.1.17.7.1.1.3", "Max Supported VLANs", NmSyntax::Gauge32, NmVarFlag::Readable},
    {"1.3.6.1.2.1.17.7.1.1.4", "Num VLANs", NmSyntax::Gauge32, NmVarFlag::Readable},
    {"1.3.6.1.2.1.17.7.1.1.5", "GVRP Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {},
};

// Under 1.3.6.1.2.1.17.7.1.4.5.1; the bridge port comes from the instance OID.
const NmSNMPVarDescriptor dot1qPortVlanTable[] = {
    {" ", "Port", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.2.1.17.7.1.4.5.1.1", "VLAN ID", NmSyntax::Gauge32, NmVarFlag::ReadWrite},
    {"1.3.6.1.2.1.17.7.1.4.5.1.2", "Acceptable Frame Types", NmSyntax::Integer, NmVarFlag::ReadWrite, &acceptableFrameTypes},
    {"1.3.6.1.2.1.17.7.1.4.5.1.3", "Ingress Filtering", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::trueFalse},
    {"1.3.6.1.2.1.17.7.1.4.5.1.4", "GVRP Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.2.1.17.7.1.4.5.1.5", "GVRP Failed Registrations", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.2.1.17.7.1.4.5.1.6", "GVRP Last PDU Origin", NmSyntax::MacAddress, NmVarFlag::Readable},
    {},
};

// Under 1.3.6.1.2.1.17.7.1.3.1.1; the filtering database (VLAN) comes from the instance OID.
const NmSNMPVarDescriptor dot1qStaticUnicastTable[] = {
    {" ", "VLAN ID", NmSyntax::Gauge32, NmVarFlag::Index},
    {"1.3.6.1.2.1.17.7.1.3.1.1.1", "Unicast Address", NmSyntax::MacAddress, NmVarFlag::Index},
    {"1.3.6.1.2.1.17.7.1.3.1.1.2", "Receive Port", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.2.1.17.7.1.3.1.1.3", "Allowed To Go To", NmSyntax::BitString, NmVarFlag::ReadWrite},
    {"1.3.6.1.2.1.17.7.1.3.1.1.4", "Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &staticFilterStatus},
    {},
};

// Under 1.3.6.1.2.1.17.7.1.3.2.1; the VLAN comes from the instance OID. The
// forbidden ports column is not read.
const NmSNMPVarDescriptor dot1qStaticMulticastTable[] = {
    {" ", "VLAN Index", NmSyntax::Gauge32, NmVarFlag::Index},
    {"1.3.6.1.2.1.17.7.1.3.2.1.1", "Address", NmSyntax::MacAddress, NmVarFlag::Index},
    {"1.3.6.1.2.1.17.7.1.3.2.1.2", "Receive Port", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.2.1.17.7.1.3.2.1.3", "Static Egress Ports", NmSyntax::BitString, NmVarFlag::ReadWrite},
    {"1.3.6.1.2.1.17.7.1.3.2.1.5", "Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &staticFilterStatus},
    {},
};

// Under 1.3.6.1.4.1.32473.12.77.3.1.1.
const NmSNMPVarDescriptor nlbUnicastFdbTable[] = {
    {"1.3.6.1.4.1.32473.12.77.3.1.1.1", "MAC Address", NmSyntax::MacAddress, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.77.3.1.1.2", "Egress Ports", NmSyntax::BitString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.77.3.1.1.3", "Row Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatusCreateDestroy},
    {},
};

// Under 1.3.6.1.4.1.32473.12.77.3.2.1.
const NmSNMPVarDescriptor nlbMulticastFdbTable[] = {
    {"1.3.6.1.4.1.32473.12.77.3.2.1.1", "VLAN Index", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.77.3.2.1.2", "MAC Address", NmSyntax::MacAddress, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.77.3.2.1.3", "Egress Ports", NmSyntax::BitString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.77.3.2.1.4", "Row Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatusCreateDestroy},
    {},
};

// Under 1.3.6.1.2.1.4.35.1, indexed by interface, address type and address;
// the last-updated column is not read. The address is an InetAddress, a
// string of any length, so the index gives its length and then its octets:
// the form of an object identifier, which shows an IPv4 address as its
// dotted quad (4.10.90.90.1 reads 10.90.90.1).
const NmSNMPVarDescriptor ipNetToPhysicalTable[] = {
    {"1.3.6.1.2.1.4.35.1.1", "Interface Index", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.2.1.4.35.1.2", "IP Type", NmSyntax::Integer, NmVarFlag::Index, &inetAddressType},
    {"1.3.6.1.2.1.4.35.1.3", "IP Address", NmSyntax::ObjectId, NmVarFlag::Index},
    {"1.3.6.1.2.1.4.35.1.4", "MAC Address", NmSyntax::MacAddress, NmVarFlag::ReadWrite},
    {"1.3.6.1.2.1.4.35.1.6", "Type", NmSyntax::Integer, NmVarFlag::ReadWrite, &arpEntryType},
    {"1.3.6.1.2.1.4.35.1.7", "State", NmSyntax::Integer, NmVarFlag::Readable, &arpEntryState},
    {"1.3.6.1.2.1.4.35.1.8", "Row Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatusCreateDestroy},
    {},
};

// Under 1.3.6.1.4.1.32473.12.26.3.1.1; a route is named by all four index
// columns, and the protocol that installed it is read only.
const NmSNMPVarDescriptor ipv6StaticRouteTable[] = {
    {"1.3.6.1.4.1.32473.12.26.3.1.1.1", "Destination", NmSyntax::Ipv6Address, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.26.3.1.1.2", "Prefix Length", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.26.3.1.1.3", "Interface Name", NmSyntax::DisplayString, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.26.3.1.1.4", "Next Hop", NmSyntax::Ipv6Address, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.26.3.1.1.5", "Metric", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.26.3.1.1.6", "Protocol", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.26.3.1.1.7", "Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatus},
    {},
};

// Under 1.3.6.1.2.1.17.7.1.5.2.1, with the group priority that the vendor
// keeps under 1.3.6.1.4.1.32473.12.16.1.2.1 for the same index; the bridge
// port comes from the instance OID.
const NmSNMPVarDescriptor dot1vProtocolPortTable[] = {
    {" ", "Base Port", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.2.1.17.7.1.5.2.1.1", "Group ID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.2.1.17.7.1.5.2.1.2", "Group VID", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.16.1.2.1.1", "Group Priority", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::groupPriority},
    {"1.3.6.1.2.1.17.7.1.5.2.1.3", "Row Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatusCreateDestroy},
    {},
};

// Under 1.3.6.1.4.1.32473.12.42.3.1.1: up to four relay servers per interface.
const NmSNMPVarDescriptor dhcpRelayControlTable[] = {
    {"1.3.6.1.4.1.32473.12.42.3.1.1.1", "Interface Name", NmSyntax::DisplayString, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.42.3.1.1.2", "DHCP Server IP", NmSyntax::IpAddress, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.42.3.1.1.3", "Row Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatus},
    {},
};

// Under 1.3.6.1.4.1.32473.12.3.6.2.1; supplicant MAC and port come from the
// instance OID. The counters follow the authenticator statistics of a port.
const NmSNMPVarDescriptor macBasedAuthStatsTable[] = {
    {" ", "PAE MAC Address", NmSyntax::DisplayString, NmVarFlag::Index},
    {" ", "PAE Port Number", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.3.6.2.1.1", "Authtication EAPOL Frames RX", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.3.6.2.1.2", "Authtication EAPOL Frames TX", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.3.6.2.1.3", "Authtication EAPOL Start Frames RX", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.3.6.2.1.4", "Authtication EAPOL Logoff Frames RX", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.3.6.2.1.5", "Authtication EAPOL Response/IP Frames RX", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.3.6.2.1.6", "Authtication EAPOL Response Frames RX", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.3.6.2.1.7", "Authtication EAPOL Request/ID Frames TX", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.3.6.2.1.8", "Authtication EAPOL Response Frames TX", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.3.6.2.1.9", "Authtication Invalid EAPOL Frames RX", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.3.6.2.1.10", "Authtication EAPOL Length Error Frames RX", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.3.6.2.1.11", "Authtication Last EAPOL Frame Version", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.3.6.2.1.12", "Authtication Last EAPOL Frame Source", NmSyntax::Counter32, NmVarFlag::Readable},
    {},
};

// Under 1.3.6.1.4.1.32473.12.3.6.3.1; supplicant MAC and port come from the
// instance OID. The counters follow the authenticator diagnostics of a port.
const NmSNMPVarDescriptor macBasedAuthDiagTable[] = {
    {" ", "PAE MAC Address", NmSyntax::DisplayString, NmVarFlag::Index},
    {" ", "PAE Port Number", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.3.6.3.1.1", "Enters Connecting", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.3.6.3.1.2", "EAP Logoffs While Connecting", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.3.6.3.1.3", "Enters Authenticating", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.3.6.3.1.4", "Authtication Success While Authenticating", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.3.6.3.1.5", "Authtication Timeouts While Authenticating", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.3.6.3.1.6", "Authtication Fail While Authenticating", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.3.6.3.1.7", "Authtication Reauths While Authenticating", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.3.6.3.1.8", "Authtication EAP Starts While Authenticating", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.3.6.3.1.9", "Authtication EAP Logoff While Authenticating", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.3.6.3.1.10", "Authtication Reauths While Authenticated", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.3.6.3.1.11", "Authtication EAP Starts While Authenticated", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.3.6.3.1.12", "Authtication EAP Logoff While Authenticated", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.3.6.3.1.13", "Backend Responses", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.3.6.3.1.14", "Backend Access Challenges", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.3.6.3.1.15", "Backend Other Requests To Supplicant", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.3.6.3.1.16", "Backend Non Nak Responses From Supplicant", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.3.6.3.1.17", "Backend Authtication Successes", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.3.6.3.1.18", "Backend Authtication Fails", NmSyntax::Counter32, NmVarFlag::Readable},
    {},
};

} // namespace DataTableEditorForms
