/*
 * Defines the descriptor tables for the SNMPv3 framework objects, all under 1.3.6.1.6.3: engine
 * and dispatcher counters, target addresses and parameters, user-based security, view-based
 * access, notifications and communities. Six option lists are local. The two lists for the user
 * table's protocol columns are keyed by OID text and the rest by integers, while storage type, row
 * status and security level come from DataSharedOptions. Some tables open with a key column whose
 * OID belongs to another table, as Group Name from the Security Group Table heads the Access
 * Table. Local list names end in the zero-based position of the column that uses them.
 */
#include "data/DataSnmpV3Mib.h"

#include "data/DataSharedOptions.h"
#include "mgmtlib/NmOptionList.h"

namespace DataSnmpV3Mib {

namespace {

// Choices for the writable Authentication Protocol column of the user table, whose syntax is
// ObjectId. Each value here is a full OID written as text, not a number. The list ends at
// {nullptr, nullptr}, the text-pair form of the closing entry, which is not itself a choice.
const NmOptionTextPair userBasedSecurityModelUserTableOption4Pairs[] = {{"1.3.6.1.6.3.10.1.1.1", "None"}, {"1.3.6.1.6.3.10.1.1.2", "MD5"}, {"1.3.6.1.6.3.10.1.1.3", "SHA"}, {nullptr, nullptr}};
// Keyed by text like the list above, for the Privacy Protocol column at position 7 of the user
// table. It offers two OIDs under a different arc from the authentication choices and ends with
// the same {nullptr, nullptr} pair.
const NmOptionTextPair userBasedSecurityModelUserTableOption7Pairs[] = {{"1.3.6.1.6.3.10.1.2.1", "None"}, {"1.3.6.1.6.3.10.1.2.2", "DES"}, {nullptr, nullptr}};
// Integer choices 1 and 2 for Access Context Match, the first writable column of the Access Table
// after its four index columns. That table's Access Security Level index column labels its values
// with DataSharedOptions::securityLevel instead of a local list.
const NmOptionPair viewBasedAccessControlModeAccessTableOption4Pairs[] = {{1, "exact"}, {2, "prefix"}, {0, nullptr}};
// Labels the writable Type column of the View MIB Tree Family Table. The notifications filter list
// further down holds the same two pairs, but each table points at its own list object, so changing
// one leaves the other as it is.
const NmOptionPair viewBasedAccessControlModeViewMibTreeFamilyTableOption3Pairs[] = {{1, "included"}, {2, "excluded"}, {0, nullptr}};
// Choices 1 and 2 for the writable Type column of the Notify Table, which follows the ImpliedIndex
// Name column and the Tag column. The Storage Type and Row Status columns of that table use the
// shared lists.
const NmOptionPair notificationsNotifyTableOption2Pairs[] = {{1, "trap"}, {2, "inform"}, {0, nullptr}};
// Same numbers and labels as the view tree family list, used by the Type column of the Notify
// Filter Entry Table. That table's key is the borrowed Profile Name index followed by the
// ImpliedIndex Subtree column.
const NmOptionPair notificationsNotifyFilterEntryTableOption3Pairs[] = {{1, "included"}, {2, "excluded"}, {0, nullptr}};

// Built at load time in this order and destroyed at exit in reverse order.
const NmOptionList userBasedSecurityModelUserTableOption4(userBasedSecurityModelUserTableOption4Pairs, NmOptionList::TextValues);
// Built with NmOptionList::TextValues like the authentication list before it, matching its
// NmOptionTextPair array. The integer lists that follow are built from NmOptionPair arrays without
// that argument.
const NmOptionList userBasedSecurityModelUserTableOption7(userBasedSecurityModelUserTableOption7Pairs, NmOptionList::TextValues);
// Pointed at only by Access Context Match in viewBasedAccessControlModeAccessTable.
const NmOptionList viewBasedAccessControlModeAccessTableOption4(viewBasedAccessControlModeAccessTableOption4Pairs);
// Pointed at only by VACM View Tree Family Type, the column at position 3 of its table.
const NmOptionList viewBasedAccessControlModeViewMibTreeFamilyTableOption3(viewBasedAccessControlModeViewMibTreeFamilyTableOption3Pairs);
// Pointed at only by the Type column of notificationsNotifyTable.
const NmOptionList notificationsNotifyTableOption2(notificationsNotifyTableOption2Pairs);
// Last local list built here. It is pointed at only by the Type column of
// notificationsNotifyFilterEntryTable, whose other option columns use shared lists.
const NmOptionList notificationsNotifyFilterEntryTableOption3(notificationsNotifyFilterEntryTableOption3Pairs);

} // namespace

// "SNMP Engine", under 1.3.6.1.6.3.10.2.1
const NmSNMPVarDescriptor snmpEngine[] = {
    {"1.3.6.1.6.3.10.2.1.1", "Engine ID", NmSyntax::OctetString, NmVarFlag::Readable},
    {"1.3.6.1.6.3.10.2.1.2", "Engine Boot Numbers", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.6.3.10.2.1.3", "Engine Time", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.6.3.10.2.1.4", "Engine Max Message Size", NmSyntax::Integer, NmVarFlag::Readable},
    {},
};

// "Message Processing and Dispatching", under 1.3.6.1.6.3.11.2.1
const NmSNMPVarDescriptor messageProcessingAndDispatching[] = {
    {"1.3.6.1.6.3.11.2.1.1", "Unknown Security Models", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.6.3.11.2.1.2", "Invalid Message", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.6.3.11.2.1.3", "Unknown PDU Handlers", NmSyntax::Counter32, NmVarFlag::Readable},
    {},
};

// "SNMP Target MIB" > "General Information", under 1.3.6.1.6.3.12.1
const NmSNMPVarDescriptor snmpTargetMibGeneralInformation[] = {
    {"1.3.6.1.6.3.12.1.1", "Target Spin Lock", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.6.3.12.1.4", "Unavailable Contexts", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.6.3.12.1.5", "Unknown Contexts", NmSyntax::Counter32, NmVarFlag::Readable},
    {},
};

// "SNMP Target MIB" > "Target Address Table", under 1.3.6.1.6.3.12.1.2.1
const NmSNMPVarDescriptor snmpTargetMibTargetAddressTable[] = {
    {"1.3.6.1.6.3.12.1.2.1.1", "Address Name", NmSyntax::DisplayString, NmVarFlag::ImpliedIndex},
    {"1.3.6.1.6.3.12.1.2.1.2", "TDomain", NmSyntax::ObjectId, NmVarFlag::ReadWrite},
    {"1.3.6.1.6.3.12.1.2.1.3", "TAddress", NmSyntax::BitString, NmVarFlag::ReadWrite},
    {"1.3.6.1.6.3.12.1.2.1.4", "Timeout", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.6.3.12.1.2.1.5", "Retry Count", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.6.3.12.1.2.1.6", "Tag List", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.6.3.12.1.2.1.7", "Params", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.6.3.12.1.2.1.8", "Storage Type", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::storageType},
    {"1.3.6.1.6.3.12.1.2.1.9", "Row Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatus},
    {},
};

// "SNMP Target MIB" > "Target Parameters", under 1.3.6.1.6.3.12.1.3.1
const NmSNMPVarDescriptor snmpTargetMibTargetParameters[] = {
    {"1.3.6.1.6.3.12.1.3.1.1", "Name", NmSyntax::DisplayString, NmVarFlag::ImpliedIndex},
    {"1.3.6.1.6.3.12.1.3.1.2", "MP Model", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.6.3.12.1.3.1.3", "Security Model", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.6.3.12.1.3.1.4", "Securit yName", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.6.3.12.1.3.1.5", "Security Level", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::securityLevel},
    {"1.3.6.1.6.3.12.1.3.1.6", "StorageType", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::storageType},
    {"1.3.6.1.6.3.12.1.3.1.7", "Row Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatus},
    {},
};

// "User-based Security Model" > "Statistics", under 1.3.6.1.6.3.15.1.1
const NmSNMPVarDescriptor userBasedSecurityModelStatistics[] = {
    {"1.3.6.1.6.3.15.1.1.1", "Unsupported Security Level Packets", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.6.3.15.1.1.2", "Not InTime Window Packets", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.6.3.15.1.1.3", "Unknown User Name Packets", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.6.3.15.1.1.4", "Unknown EngineID Packets", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.6.3.15.1.1.5", "Wrong Digest Packets", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.6.3.15.1.1.6", "Decryption Error Packets", NmSyntax::Counter32, NmVarFlag::Readable},
    {},
};

// "User-based Security Model" > "User Table", under 1.3.6.1.6.3.15.1.2.2.1
const NmSNMPVarDescriptor userBasedSecurityModelUserTable[] = {
    {"1.3.6.1.6.3.15.1.2.2.1.1", "Engine ID", NmSyntax::OctetString, NmVarFlag::Index},
    {"1.3.6.1.6.3.15.1.2.2.1.2", "User Name", NmSyntax::DisplayString, NmVarFlag::Index},
    {"1.3.6.1.6.3.15.1.2.2.1.3", "Security Name", NmSyntax::DisplayString, NmVarFlag::Readable},
    {"1.3.6.1.6.3.15.1.2.2.1.4", "Clone From", NmSyntax::ObjectId, NmVarFlag::ReadWrite},
    {"1.3.6.1.6.3.15.1.2.2.1.5", "Authentication Protocol", NmSyntax::ObjectId, NmVarFlag::ReadWrite, &userBasedSecurityModelUserTableOption4},
    {"1.3.6.1.6.3.15.1.2.2.1.6", "Authentication Key Change", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.6.3.15.1.2.2.1.7", "Own Authentication Key Change", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.6.3.15.1.2.2.1.8", "Privacy Protocol", NmSyntax::ObjectId, NmVarFlag::ReadWrite, &userBasedSecurityModelUserTableOption7},
    {"1.3.6.1.6.3.15.1.2.2.1.9", "Privacy Key Change", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.6.3.15.1.2.2.1.10", "Own Privacy Key Change", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.6.3.15.1.2.2.1.11", "Public", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.6.3.15.1.2.2.1.12", "Storage Type", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::storageType},
    {"1.3.6.1.6.3.15.1.2.2.1.13", "Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatus},
    {},
};

// "View-based Access Control Mode" > "Security Group Table", under 1.3.6.1.6.3.16.1.2.1
const NmSNMPVarDescriptor viewBasedAccessControlModeSecurityGroupTable[] = {
    {"1.3.6.1.6.3.16.1.2.1.1", "Security Model", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.6.3.16.1.2.1.2", "Security Name", NmSyntax::DisplayString, NmVarFlag::Index},
    {"1.3.6.1.6.3.16.1.2.1.3", "Group Name", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.6.3.16.1.2.1.4", "Security Group Storage Type", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::storageType},
    {"1.3.6.1.6.3.16.1.2.1.5", "Security Group Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatus},
    {},
};

// "View-based Access Control Mode" > "Access Table", under 1.3.6.1.6.3.16.1
const NmSNMPVarDescriptor viewBasedAccessControlModeAccessTable[] = {
    {"1.3.6.1.6.3.16.1.2.1.3", "Group Name", NmSyntax::DisplayString, NmVarFlag::Index},
    {"1.3.6.1.6.3.16.1.4.1.1", "Access Context Prefix", NmSyntax::DisplayString, NmVarFlag::Index},
    {"1.3.6.1.6.3.16.1.4.1.2", "Access Security Model", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.6.3.16.1.4.1.3", "Access Security Level", NmSyntax::Integer, NmVarFlag::Index, &DataSharedOptions::securityLevel},
    {"1.3.6.1.6.3.16.1.4.1.4", "Access Context Match", NmSyntax::Integer, NmVarFlag::ReadWrite, &viewBasedAccessControlModeAccessTableOption4},
    {"1.3.6.1.6.3.16.1.4.1.5", "Access Read View Name", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.6.3.16.1.4.1.6", "Access Write View Name", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.6.3.16.1.4.1.7", "Access Notify View Name", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.6.3.16.1.4.1.8", "Access Storage Type", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::storageType},
    {"1.3.6.1.6.3.16.1.4.1.9", "Access Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatus},
    {},
};

// "View-based Access Control Mode" > "View MIB Tree Family Table", under 1.3.6.1.6.3.16.1.5.2.1
const NmSNMPVarDescriptor viewBasedAccessControlModeViewMibTreeFamilyTable[] = {
    {"1.3.6.1.6.3.16.1.5.2.1.1", "VACM View Tree Family ViewName", NmSyntax::DisplayString, NmVarFlag::Index},
    {"1.3.6.1.6.3.16.1.5.2.1.2", "VACM View Tree Family Subtree", NmSyntax::ObjectId, NmVarFlag::Index},
    {"1.3.6.1.6.3.16.1.5.2.1.3", "VACM View Tree Family Mask", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.6.3.16.1.5.2.1.4", "VACM View Tree Family Type", NmSyntax::Integer, NmVarFlag::ReadWrite, &viewBasedAccessControlModeViewMibTreeFamilyTableOption3},
    {"1.3.6.1.6.3.16.1.5.2.1.5", "VACM View Tree Family Storage Type", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::storageType},
    {"1.3.6.1.6.3.16.1.5.2.1.6", "VACM", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatus},
    {},
};

// "Notifications" > "Notify Table", under 1.3.6.1.6.3.13.1.1.1
const NmSNMPVarDescriptor notificationsNotifyTable[] = {
    {"1.3.6.1.6.3.13.1.1.1.1", "Name", NmSyntax::DisplayString, NmVarFlag::ImpliedIndex},
    {"1.3.6.1.6.3.13.1.1.1.2", "Tag", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.6.3.13.1.1.1.3", "Type", NmSyntax::Integer, NmVarFlag::ReadWrite, &notificationsNotifyTableOption2},
    {"1.3.6.1.6.3.13.1.1.1.4", "Storage Type", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::storageType},
    {"1.3.6.1.6.3.13.1.1.1.5", "Row Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatus},
    {},
};

// "Notifications" > "Notify Filter Profile Table", under 1.3.6.1.6.3
const NmSNMPVarDescriptor notificationsNotifyFilterProfileTable[] = {
    {"1.3.6.1.6.3.12.1.3.1.1", "Target Params Name", NmSyntax::DisplayString, NmVarFlag::ImpliedIndex},
    {"1.3.6.1.6.3.13.1.2.1.1", "Notify Filter Profile Name", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.6.3.13.1.2.1.2", "Notify Filter Profile Stor Type", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::storageType},
    {"1.3.6.1.6.3.13.1.2.1.3", "Notify Filter Profile Row Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatus},
    {},
};

// "Notifications" > "Notify Filter Entry Table", under 1.3.6.1.6.3.13.1
const NmSNMPVarDescriptor notificationsNotifyFilterEntryTable[] = {
    {"1.3.6.1.6.3.13.1.2.1.1", "Profile Name", NmSyntax::DisplayString, NmVarFlag::Index},
    {"1.3.6.1.6.3.13.1.3.1.1", "Subtree", NmSyntax::ObjectId, NmVarFlag::ImpliedIndex},
    {"1.3.6.1.6.3.13.1.3.1.2", "Mask", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.6.3.13.1.3.1.3", "Type", NmSyntax::Integer, NmVarFlag::ReadWrite, &notificationsNotifyFilterEntryTableOption3},
    {"1.3.6.1.6.3.13.1.3.1.4", "Storage Type", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::storageType},
    {"1.3.6.1.6.3.13.1.3.1.5", "Row Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatus},
    {},
};

// "Community" > "Community String Table", under 1.3.6.1.6.3.18.1.1.1
const NmSNMPVarDescriptor communityCommunityStringTable[] = {
    {"1.3.6.1.6.3.18.1.1.1.1", "Index", NmSyntax::DisplayString, NmVarFlag::ImpliedIndex},
    {"1.3.6.1.6.3.18.1.1.1.2", "Name", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.6.3.18.1.1.1.3", "Security Name", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.6.3.18.1.1.1.4", "Context Engine ID", NmSyntax::OctetString, NmVarFlag::ReadWrite},
    {"1.3.6.1.6.3.18.1.1.1.5", "Context Name", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.6.3.18.1.1.1.6", "Transport Tag", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.6.3.18.1.1.1.7", "Storage Type", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::storageType},
    {"1.3.6.1.6.3.18.1.1.1.8", "Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatus},
    {},
};

// "Community" > "Target Address Table", under 1.3.6.1.6.3
const NmSNMPVarDescriptor communityTargetAddressTable[] = {
    {"1.3.6.1.6.3.12.1.2.1.1", "Target Address Name", NmSyntax::DisplayString, NmVarFlag::ImpliedIndex},
    {"1.3.6.1.6.3.18.1.2.1.1", "TMask", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.6.3.18.1.2.1.2", "MMS", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {},
};

} // namespace DataSnmpV3Mib
