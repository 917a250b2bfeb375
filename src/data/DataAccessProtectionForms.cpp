/*
 * Defines the descriptor tables declared in the header, one record per SNMP object, giving its
 * OID, the label shown for it, its syntax, its access flag and, for an enumerated integer, a
 * pointer to an option list. Each option list is built from a pair array that ties integer values
 * to labels. The tables refer to the lists only by address. The safeguard, certificate, SSL, guest
 * VLAN and MBA tables hold scalars, while the IP-MAC binding, ARP spoofing and SSH user tables
 * hold rows keyed by their Index columns. A few scalars appear in two tables so that a window can
 * read one value on its own.
 */
#include "data/DataAccessProtectionForms.h"

#include "data/DataSharedOptions.h"
#include "mgmtlib/NmOptionList.h"

namespace DataAccessProtectionForms {

namespace {

// Every pair array here closes with a {0, nullptr} record, so a new value is added above that
// record. Here 1 and 2 are the two labelled values of the safeguard engine Mode scalar, which is
// ReadWrite.
const NmOptionPair safeguardModePairs[] = {{1, "strict"}, {2, "fuzzy"}, {0, nullptr}};
// Used only by Current Status, a Readable scalar, so these labels describe values the device
// reports; a reported 2 shows as exhausted.
const NmOptionPair safeguardStatusPairs[] = {{1, "normal"}, {2, "exhausted"}, {0, nullptr}};
// Values 1 to 4 for the writable Certificate File Control scalar. This list and certificateKind
// label two different scalars of the same certificateFile table.
const NmOptionPair certificateControlPairs[] = {{1, "other"}, {2, "inactive"}, {3, "start"}, {4, "delete"}, {0, nullptr}};
// Labels the Readable Certificate File Show Status scalar rather than a column named kind; a
// reported 2 shows as rsa and 1 as none.
const NmOptionPair certificateKindPairs[] = {{1, "none"}, {2, "rsa"}, {3, "dsa"}, {0, nullptr}};
// Labels the writable MBA Method scalar. The other enumerated scalars of mbaGlobalSettings, State
// and Clear All Action, take shared lists from DataSharedOptions instead.
const NmOptionPair mbaMethodPairs[] = {{1, "local"}, {2, "radius"}, {0, nullptr}};
// Used by ACL Status, which sits at position 2 of ipMacBindingTable although its OID ends in .7.
// It is Readable, so only the device sets this value.
const NmOptionPair aclStatusPairs[] = {{1, "inactive"}, {2, "active"}, {0, nullptr}};
// Labels Mode, position 4 in ipMacBindingTable with OID suffix .6. Values run 1 to 4, and 3 shows
// as dhcp-snooping.
const NmOptionPair bindingModePairs[] = {{1, "arp"}, {2, "acl"}, {3, "dhcp-snooping"}, {4, "static"}, {0, nullptr}};
// Labels the Authtication Mode column of sshUserTable; a row holding 3 reads publickey.
const NmOptionPair sshAuthModePairs[] = {{1, "hostbased"}, {2, "password"}, {3, "publickey"}, {0, nullptr}};

// Built at load time in this order and destroyed at exit in reverse order.
const NmOptionList safeguardMode(safeguardModePairs);
// Each list is defined after its pair array, so within this file the array is initialized before
// the list built from it. Each list here is pointed at by exactly one descriptor record.
const NmOptionList safeguardStatus(safeguardStatusPairs);
// Taken by address in certificateFile. That pointer stays valid because both the list and the
// table are namespace-scope objects of this file.
const NmOptionList certificateControl(certificateControlPairs);
const NmOptionList certificateKind(certificateKindPairs);
// Internal to this file through the unnamed namespace, so other files reach it only through the
// Method record of mbaGlobalSettings.
const NmOptionList mbaMethod(mbaMethodPairs);
const NmOptionList aclStatus(aclStatusPairs);
// Reached only through the Mode record of ipMacBindingTable, where the windows find it by
// position, not by OID.
const NmOptionList bindingMode(bindingModePairs);
// Reached only through the second record of sshUserTable, after the UserName index.
const NmOptionList sshAuthMode(sshAuthModePairs);

} // namespace

// Safeguard engine scalars, 1.3.6.1.4.1.32473.12.19.2.1 to .2.6
const NmSNMPVarDescriptor safeguardControl[] = {
    {"1.3.6.1.4.1.32473.12.19.2.1", "Rising Threshold", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.19.2.2", "Falling Threshold", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.19.2.3", "Mode", NmSyntax::Integer, NmVarFlag::ReadWrite, &safeguardMode},
    {"1.3.6.1.4.1.32473.12.19.2.4", "Alarm Admin State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::disabledEnabledFrom2},
    {"1.3.6.1.4.1.32473.12.19.2.5", "Current Status", NmSyntax::Integer, NmVarFlag::Readable, &safeguardStatus},
    {"1.3.6.1.4.1.32473.12.19.2.6", "Interval", NmSyntax::Integer, NmVarFlag::Readable},
    {},
};

// SSL certificate file scalars, 1.3.6.1.4.1.32473.12.7.2.1 to .2.5
const NmSNMPVarDescriptor certificateFile[] = {
    {"1.3.6.1.4.1.32473.12.7.2.1", "Certificate File IP Address", NmSyntax::IpAddress, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.7.2.2", "Certificate File Path", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.7.2.3", "Certificate Key File Path", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.7.2.4", "Certificate File Control", NmSyntax::Integer, NmVarFlag::ReadWrite, &certificateControl},
    {"1.3.6.1.4.1.32473.12.7.2.5", "Certificate File Show Status", NmSyntax::Integer, NmVarFlag::Readable, &certificateKind},
    {},
};

// SSL management scalars, 1.3.6.1.4.1.32473.12.7.1.1 to .1.3; the cipher suites are one octet
const NmSNMPVarDescriptor sslManagement[] = {
    {"1.3.6.1.4.1.32473.12.7.1.1", "Status Admin", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::disabledEnabledFrom2},
    {"1.3.6.1.4.1.32473.12.7.1.2", "Cipher Suites", NmSyntax::BitString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.7.1.3", "Cache Timeout", NmSyntax::Gauge32, NmVarFlag::ReadWrite},
    {},
};

// Guest VLAN scalars .1 and .2, under 1.3.6.1.4.1.32473.12.30.1
const NmSNMPVarDescriptor guestVlanMembers[] = {
    {"1.3.6.1.4.1.32473.12.30.1.1", "VLAN Name", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.30.1.2", "Port", NmSyntax::BitString, NmVarFlag::ReadWrite},
    {},
};

// Guest VLAN scalar .1 again, read to learn the name the device already holds
const NmSNMPVarDescriptor guestVlanCurrentName[] = {
    {"1.3.6.1.4.1.32473.12.30.1.1", "Guest VLAN Name", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {},
};

// Guest VLAN scalar .3
const NmSNMPVarDescriptor guestVlanDelete[] = {
    {"1.3.6.1.4.1.32473.12.30.1.3", "Guest VLAN Delete State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::noneStart},
    {},
};

// MBA scalars .1, .2, .3 and .8, under 1.3.6.1.4.1.32473.12.35.1
const NmSNMPVarDescriptor mbaGlobalSettings[] = {
    {"1.3.6.1.4.1.32473.12.35.1.1", "State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::disabledEnabled},
    {"1.3.6.1.4.1.32473.12.35.1.2", "Method", NmSyntax::Integer, NmVarFlag::ReadWrite, &mbaMethod},
    {"1.3.6.1.4.1.32473.12.35.1.3", "PassWord", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.35.1.8", "Clear All Action", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::otherStart},
    {},
};

// MBA scalars .4 and .5
const NmSNMPVarDescriptor mbaGuestVlanMembers[] = {
    {"1.3.6.1.4.1.32473.12.35.1.4", "VLAN Name", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.35.1.5", "Member Ports", NmSyntax::BitString, NmVarFlag::ReadWrite},
    {},
};

// MBA scalar .7
const NmSNMPVarDescriptor mbaGuestVlanDelete[] = {
    {"1.3.6.1.4.1.32473.12.35.1.7", "VLAN Name Delete State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::noneStart},
    {},
};

// MBA scalar .4 again, read to learn the name the device already holds
const NmSNMPVarDescriptor mbaGuestVlanCurrentName[] = {
    {"1.3.6.1.4.1.32473.12.35.1.4", "VLAN Name", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {},
};

// IP-MAC bindings, under 1.3.6.1.4.1.32473.12.23.4.1.1. The windows address the columns
// by their position here (0 "IP Index" to 5 "Row Status"), not by OID.
const NmSNMPVarDescriptor ipMacBindingTable[] = {
    {"1.3.6.1.4.1.32473.12.23.4.1.1.1", "IP Index", NmSyntax::IpAddress, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.23.4.1.1.2", "MAC", NmSyntax::MacAddress, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.23.4.1.1.7", "ACL Status", NmSyntax::Integer, NmVarFlag::Readable, &aclStatus},
    {"1.3.6.1.4.1.32473.12.23.4.1.1.4", "Ports", NmSyntax::OctetString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.23.4.1.1.6", "Mode", NmSyntax::Integer, NmVarFlag::ReadWrite, &bindingMode},
    {"1.3.6.1.4.1.32473.12.23.4.1.1.3", "Row Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatusCreateDestroy},
    {},
};

// ARP spoofing prevention gateways, under 1.3.6.1.4.1.32473.12.62.3.1.1
const NmSNMPVarDescriptor arpSpoofingPreventTable[] = {
    {"1.3.6.1.4.1.32473.12.62.3.1.1.1", "Gateway IP", NmSyntax::IpAddress, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.62.3.1.1.2", "Gateway MAC", NmSyntax::MacAddress, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.62.3.1.1.3", "Ports", NmSyntax::BitString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.62.3.1.1.4", "Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatusCreateDestroy},
    {},
};

// SSH users, under 1.3.6.1.4.1.32473.12.6.4.1.1
const NmSNMPVarDescriptor sshUserTable[] = {
    {"1.3.6.1.4.1.32473.12.6.4.1.1.1", "UserName", NmSyntax::DisplayString, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.6.4.1.1.2", "Authtication Mode", NmSyntax::Integer, NmVarFlag::ReadWrite, &sshAuthMode},
    {"1.3.6.1.4.1.32473.12.6.4.1.1.3", "Host Name", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.6.4.1.1.4", "Host IP", NmSyntax::IpAddress, NmVarFlag::ReadWrite},
    {},
};

} // namespace DataAccessProtectionForms
