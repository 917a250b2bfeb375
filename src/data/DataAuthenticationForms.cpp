/*
 * Defines the descriptor records for the login and enable method-list tables, the authentication
 * server table and the server group member table. Each record gives an OID, a column caption, a
 * syntax, an access flag and, for enumerated columns, an option list that pairs stored integers
 * with names. The option pairs are plain arrays closed by a {0, nullptr} pair, and each array is
 * wrapped in an NmOptionList that is visible only in this file. The tables point either at those
 * lists or at the shared row-status list from DataSharedOptions.
 */
#include "data/DataAuthenticationForms.h"

#include "data/DataSharedOptions.h"
#include "mgmtlib/NmOptionList.h"

namespace DataAuthenticationForms {

namespace {

// The windows select methods by combo index, so the order of these lists matters:
// index 4 is "server-group", 5 the local method and 6 "none".
const NmOptionPair loginMethodTypePairs[] = {{1, "tacacs"}, {2, "xtacacs"}, {3, "tacacs-plus"}, {4, "RADIUS"}, {5, "server-group"}, {6, "local"}, {8, "none"}, {9, "other"}, {0, nullptr}};
// Follows the login list pair for pair, except that combo index 5 is {7, "local-enable"} here but
// {6, "local"} there. The index rule above therefore holds for both lists, while the stored values
// differ: picking index 5 writes 7 in an enable method and 6 in a login method.
const NmOptionPair enableMethodTypePairs[] = {{1, "tacacs"}, {2, "xtacacs"}, {3, "tacacs-plus"}, {4, "RADIUS"}, {5, "server-group"}, {7, "local-enable"}, {8, "none"}, {9, "other"}, {0, nullptr}};
// The first four method pairs, without server-group, local or none. Both tables that use it flag
// the protocol column as Index, so the same IP address with two protocols gives two separate rows.
const NmOptionPair authProtocolPairs[] = {{1, "tacacs"}, {2, "xtacacs"}, {3, "tacacs-plus"}, {4, "RADIUS"}, {0, nullptr}};
// Used only by the Row State column of the group members. The other three tables end with the
// shared rowStatusCreateDestroy list instead.
const NmOptionPair addDeletePairs[] = {{1, "add"}, {2, "delete"}, {0, nullptr}};

// Built at load time in this order and destroyed at exit in reverse order.
const NmOptionList loginMethodType(loginMethodTypePairs);
// Bound to the four Type columns of enableMethodListTable. The login table uses loginMethodType,
// so the two sets of columns offer different values at the same combo index.
const NmOptionList enableMethodType(enableMethodTypePairs);
// Shared by the protocol index columns of serverInformationTable and serverGroupMemberTable.
const NmOptionList authProtocol(authProtocolPairs);
// Bound only to "Row State" in serverGroupMemberTable.
const NmOptionList addDelete(addDeletePairs);

} // namespace

// Login method lists, under 1.3.6.1.4.1.32473.12.5.3.1
const NmSNMPVarDescriptor loginMethodListTable[] = {
    {"1.3.6.1.4.1.32473.12.5.3.1.1", "Method List Name", NmSyntax::DisplayString, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.5.3.1.2", "Method1 Type", NmSyntax::Integer, NmVarFlag::ReadWrite, &loginMethodType},
    {"1.3.6.1.4.1.32473.12.5.3.1.3", "Method1 Server Group", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.5.3.1.4", "Method2 Type", NmSyntax::Integer, NmVarFlag::ReadWrite, &loginMethodType},
    {"1.3.6.1.4.1.32473.12.5.3.1.5", "Method2 Server Group", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.5.3.1.6", "Method3 Type", NmSyntax::Integer, NmVarFlag::ReadWrite, &loginMethodType},
    {"1.3.6.1.4.1.32473.12.5.3.1.7", "Method3 Server Group", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.5.3.1.8", "Method4 Type", NmSyntax::Integer, NmVarFlag::ReadWrite, &loginMethodType},
    {"1.3.6.1.4.1.32473.12.5.3.1.9", "Method4 Server Group", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.5.3.1.10", "Row Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatusCreateDestroy},
    {},
};

// Enable method lists, under 1.3.6.1.4.1.32473.12.5.4.1
const NmSNMPVarDescriptor enableMethodListTable[] = {
    {"1.3.6.1.4.1.32473.12.5.4.1.1", "Method List Name", NmSyntax::DisplayString, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.5.4.1.2", "Method1 Type", NmSyntax::Integer, NmVarFlag::ReadWrite, &enableMethodType},
    {"1.3.6.1.4.1.32473.12.5.4.1.3", "Method1 Server Group", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.5.4.1.4", "Method2 Type", NmSyntax::Integer, NmVarFlag::ReadWrite, &enableMethodType},
    {"1.3.6.1.4.1.32473.12.5.4.1.5", "Method2 Server Group", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.5.4.1.6", "Method3 Type", NmSyntax::Integer, NmVarFlag::ReadWrite, &enableMethodType},
    {"1.3.6.1.4.1.32473.12.5.4.1.7", "Method3 Server Group", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.5.4.1.8", "Method4 Type", NmSyntax::Integer, NmVarFlag::ReadWrite, &enableMethodType},
    {"1.3.6.1.4.1.32473.12.5.4.1.9", "Method4 Server Group", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.5.4.1.10", "Method List Row Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatusCreateDestroy},
    {},
};

// Authentication servers, under 1.3.6.1.4.1.32473.12.5.10.1
const NmSNMPVarDescriptor serverInformationTable[] = {
    {"1.3.6.1.4.1.32473.12.5.10.1.1", "IP Address", NmSyntax::IpAddress, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.5.10.1.2", "Authtication Protocol", NmSyntax::Integer, NmVarFlag::Index, &authProtocol},
    {"1.3.6.1.4.1.32473.12.5.10.1.3", "Authtication Port", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.5.10.1.4", "Authtication Key", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.5.10.1.5", "Timeout", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.5.10.1.6", "Retry Count", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.5.10.1.7", "Row Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatusCreateDestroy},
    {},
};

// Server group members, under 1.3.6.1.4.1.32473.12.5.12.1
const NmSNMPVarDescriptor serverGroupMemberTable[] = {
    {"1.3.6.1.4.1.32473.12.5.12.1.1", "Group Name", NmSyntax::DisplayString, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.5.12.1.2", "IP Address", NmSyntax::IpAddress, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.5.12.1.3", "Auth Protocol", NmSyntax::Integer, NmVarFlag::Index, &authProtocol},
    {"1.3.6.1.4.1.32473.12.5.12.1.4", "Row State", NmSyntax::Integer, NmVarFlag::ReadWrite, &addDelete},
    {},
};

} // namespace DataAuthenticationForms
