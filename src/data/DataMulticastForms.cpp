/*
 * Defines the constant descriptor tables that the multicast windows read, plus two option lists
 * used only in this file. Each row gives a column OID, a caption, an SNMP syntax, access flags
 * and, for enumerated integers, a pointer to an option list that maps the stored codes to display
 * text. A default-constructed row closes each table. Several IGMP tables open with a VID index row
 * whose OID is a single space; that OID is not null, so the row does not end the table. In
 * igmpRouterPortsTable the OID arcs run 5, 10, 15, and Clear Group ends in .100, so a row's
 * position in a table does not give the last arc of its OID.
 */
#include "data/DataMulticastForms.h"

#include "data/DataSharedOptions.h"
#include "mgmtlib/NmOptionList.h"

namespace DataMulticastForms {

namespace {

// Codes 1 to 4 and their texts for the Action scalar of clearDynamicIpMulticast. The closing {0,
// nullptr} pair ends the list, so any new code has to go before it.
const NmOptionPair clearActionPairs[] = {{1, "all"}, {2, "vlan"}, {3, "group"}, {4, "other"}, {0, nullptr}};
// The two codes of the Clear Group column of dataDrivenLearningGroupTable. That column sits last
// in its table, and its OID ends in .100 rather than following on from .4. The same {0, nullptr}
// pair ends this list.
const NmOptionPair otherClearPairs[] = {{1, "other"}, {2, "clear"}, {0, nullptr}};

// Built at load time in this order and destroyed at exit in reverse order.
const NmOptionList clearAction(clearActionPairs);
// Both lists are in the anonymous namespace, so other files can reach them only through the Action
// and Clear Group descriptor rows. A table stores only a list's address, and that address is fixed
// at load, so it does not matter whether the tables are defined before or after these objects.
// What does matter is that a list has been constructed before any code reads through the pointer.
// Code that runs from another file's static initializers cannot count on that.
const NmOptionList otherClear(otherClearPairs);

} // namespace

// ISM VLANs, under 1.3.6.1.4.1.32473.11.113.1.2.2.7.8.1
const NmSNMPVarDescriptor ismVlanTable[] = {
    {"1.3.6.1.4.1.32473.11.113.1.2.2.7.8.1.1", "VLAN ID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.7.8.1.2", "VLAN Name", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.7.8.1.3", "Source Port", NmSyntax::BitString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.7.8.1.4", "Member Port", NmSyntax::BitString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.7.8.1.5", "Tag Member Port", NmSyntax::BitString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.7.8.1.6", "State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.7.8.1.7", "Replace Source IP", NmSyntax::IpAddress, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.7.8.1.8", "Row Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatus},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.7.8.1.9", "Untag Source Port", NmSyntax::BitString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.7.8.1.10", "Remap Priority", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.7.8.1.11", "Replace Priority", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {},
};

// Multicast VLAN IP ranges, under 1.3.6.1.4.1.32473.11.113.1.2.2.7.9.1. "To IP" is the
// third index column and is requested as well (flags 2).
const NmSNMPVarDescriptor multicastVlanGroupTable[] = {
    {"1.3.6.1.4.1.32473.11.113.1.2.2.7.9.1.1", "VLAN ID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.7.9.1.2", "From IP", NmSyntax::IpAddress, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.7.9.1.3", "To IP", NmSyntax::IpAddress, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.7.9.1.4", "Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatus},
    {},
};

// Clear dynamic IP multicast scalars, 1.3.6.1.4.1.32473.11.113.1.2.2.7.12.2.1 to .2.3
const NmSNMPVarDescriptor clearDynamicIpMulticast[] = {
    {"1.3.6.1.4.1.32473.11.113.1.2.2.7.12.2.1", "VLAN ID", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.7.12.2.2", "IP", NmSyntax::IpAddress, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.7.12.2.3", "Action", NmSyntax::Integer, NmVarFlag::ReadWrite, &clearAction},
    {},
};

// IGMP snooping router ports, under 1.3.6.1.4.1.32473.12.73.3.1.4.1
const NmSNMPVarDescriptor igmpRouterPortsTable[] = {
    {" ", "VID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.73.3.1.4.1.5", "Static Router Ports", NmSyntax::BitString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.73.3.1.4.1.10", "Dynamic Router Ports", NmSyntax::BitString, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.73.3.1.4.1.15", "Forbidden Router Ports", NmSyntax::BitString, NmVarFlag::ReadWrite},
    {},
};

// IGMP snooping groups, under 1.3.6.1.4.1.32473.12.73.2.1.2.1
const NmSNMPVarDescriptor igmpSnoopingGroupTable[] = {
    {" ", "VID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.73.2.1.2.1.1", "SrcAddr", NmSyntax::IpAddress, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.73.2.1.2.1.2", "GrpAddr", NmSyntax::IpAddress, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.73.2.1.2.1.3", "Include Member Ports", NmSyntax::BitString, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.73.2.1.2.1.4", "Exclude Member Ports", NmSyntax::BitString, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.73.2.1.2.1.5", "Router Ports", NmSyntax::BitString, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.73.2.1.2.1.6", "Up Time", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.73.2.1.2.1.7", "Expiry Time", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.73.2.1.2.1.8", "Report Count", NmSyntax::Integer, NmVarFlag::Readable},
    {},
};

// IGMP snooping data-driven learning groups, under 1.3.6.1.4.1.32473.12.73.3.1.3.1
const NmSNMPVarDescriptor dataDrivenLearningGroupTable[] = {
    {" ", "VID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.73.3.1.3.1.1", "Group Addr", NmSyntax::IpAddress, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.73.3.1.3.1.2", "Router Ports", NmSyntax::BitString, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.73.3.1.3.1.3", "Up Time", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.73.3.1.3.1.4", "Expiry Time", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.73.3.1.3.1.100", "Clear Group", NmSyntax::Integer, NmVarFlag::ReadWrite, &otherClear},
    {},
};

// MLD snooping groups, under 1.3.6.1.4.1.32473.12.34.3.5.1
const NmSNMPVarDescriptor mldSnoopingGroupTable[] = {
    {"1.3.6.1.4.1.32473.12.34.3.5.1.1", "VLAN ID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.34.3.5.1.2", "Group Address", NmSyntax::Ipv6Address, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.34.3.5.1.3", "Source Address", NmSyntax::Ipv6Address, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.34.3.5.1.4", "Include Port Map", NmSyntax::BitString, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.34.3.5.1.5", "Exclude Port Map", NmSyntax::BitString, NmVarFlag::Readable},
    {},
};

// MLD snooping router ports, under 1.3.6.1.4.1.32473.12.34.3.4.1
const NmSNMPVarDescriptor mldRouterPortsTable[] = {
    {"1.3.6.1.4.1.32473.12.34.3.4.1.1", "Router Ports VLAN ID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.34.3.4.1.2", "Router Static Port List", NmSyntax::BitString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.34.3.4.1.3", "Dynamic Port List", NmSyntax::BitString, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.34.3.4.1.4", "Router Forbidden Port List", NmSyntax::BitString, NmVarFlag::ReadWrite},
    {},
};

} // namespace DataMulticastForms
