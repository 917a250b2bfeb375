/*
 * Describes the columns of the 802.1X, MAC-based authentication and RADIUS management windows,
 * with one descriptor table per window. Each record gives the OID, title, syntax, access flag and,
 * for enumerated integers, an option list. Lists used only here sit in the unnamed namespace,
 * while common ones such as enabledDisabled, trueFalse, paeState, backendAuthState and
 * sessionTerminateCause come from DataSharedOptions. The port configuration and port statistics
 * tables reuse the OID of dot1xPortTable's own Port Number column for their index. The diagnostics
 * table, the per-port session table and the MAC-based session table give their index columns a
 * one-space OID instead.
 */
#include "data/DataDot1xMib.h"

#include "data/DataSharedOptions.h"
#include "mgmtlib/NmOptionList.h"

namespace DataDot1xMib {

namespace {

// Labels for the Authtication Protocol column, entry 0 of authenticationModeSettings. In every
// list in this file, the number in the name is the zero-based position of the column that uses it,
// with index columns counted. Only the values 2 and 4 are named; 1 and 3 have no label in this
// list.
const NmOptionPair authenticationModeSettingsOption0Pairs[] = {{2, "Local"}, {4, "Radius Eap"}, {0, nullptr}};
// Labels for the Authtication Mode column, entry 1 of authenticationModeSettings, with values 1
// and 2. The third column of that table, Authtication State, uses the shared enabledDisabled list
// instead of a private one.
const NmOptionPair authenticationModeSettingsOption1Pairs[] = {{1, "portBase"}, {2, "macBase"}, {0, nullptr}};
// Labels for Administrative Controlled Directions, entry 3 of dot1xPortConfiguration (Port Number
// 0, PAE State 1, Backend State 2). Here value 0 is a real choice, so the first pair differs from
// the closing {0, nullptr} only by having a non-null name.
const NmOptionPair dot1xPortConfigurationOption3Pairs[] = {{0, "both"}, {1, "in"}, {0, nullptr}};
// Holds the same two pairs as the list above, kept separate for Operational Controlled Directions,
// entry 4 of dot1xPortConfiguration, which is read-only. Relabelling the administrative column
// does not change this one. Its first pair also uses value 0 for a real choice.
const NmOptionPair dot1xPortConfigurationOption4Pairs[] = {{0, "both"}, {1, "in"}, {0, nullptr}};
// Labels for Port Status, entry 5 of dot1xPortConfiguration, a read-only column.
// dot1xMacBasedAuthenticationStateTableOption4Pairs holds the same two pairs in a separate array,
// for the MAC-based controlled port status.
const NmOptionPair dot1xPortConfigurationOption5Pairs[] = {{1, "authorized"}, {2, "unauthorized"}, {0, nullptr}};
// Choices for the writable Port Control column, entry 6 of dot1xPortConfiguration. Its three
// values run from 1 to 3 without a gap. This list and the RADIUS server index list are the only
// three-choice lists in this file.
const NmOptionPair dot1xPortConfigurationOption6Pairs[] = {{1, "forceUnauthorized"}, {2, "auto"}, {3, "forceAuthorized"}, {0, nullptr}};
// Labels for Authentic Method, entry 6 of dot1xPortSessionStatistics: Port Number is 0, and Octets
// RX, Octets TX, Frames RX, Frames TX and ID are 1 to 5. The MAC-based session table needs the
// same labels at entry 7 because it has two index columns, so it has its own Option7 list.
const NmOptionPair dot1xPortSessionStatisticsOption6Pairs[] = {{1, "remoteAuthServer"}, {2, "localAuthServer"}, {0, nullptr}};
// Labels for Authtication Controlled Port Status, entry 4 of
// dot1xMacBasedAuthenticationStateTable. It comes after that table's two index columns and the PAE
// and backend state columns at 2 and 3, which use shared lists.
const NmOptionPair dot1xMacBasedAuthenticationStateTableOption4Pairs[] = {{1, "authorized"}, {2, "unauthorized"}, {0, nullptr}};
// Labels for Authentic Method, entry 7 of dot1xMacBasedAuthenticationSessionInformation. The two
// index columns at 0 and 1 place it one position later than in the per-port session table, whose
// list holds the same pairs.
const NmOptionPair dot1xMacBasedAuthenticationSessionInformationOption7Pairs[] = {{1, "remoteAuthServer"}, {2, "localAuthServer"}, {0, nullptr}};
// Names for the Index column, entry 0 of radiusRadiusServerTable, giving each of the server
// indexes 1 to 3 a label. It is the only list in this file attached to an index column, and an
// index outside 1 to 3 has no label here.
const NmOptionPair radiusRadiusServerTableOption0Pairs[] = {{1, "RadiusServerIndex-first"}, {2, "RadiusServerIndex-second"}, {3, "RadiusServerIndex-third"}, {0, nullptr}};
// Labels for Port Capabilities, entry 1 of radiusAuthenticatedPortTable. It is the only column
// after that table's single Port Number index and the only one there flagged ReadWrite.
const NmOptionPair radiusAuthenticatedPortTableOption1Pairs[] = {{1, "none"}, {2, "authenticator"}, {0, nullptr}};

// Built at load time in this order and destroyed at exit in reverse order.
const NmOptionList authenticationModeSettingsOption0(authenticationModeSettingsOption0Pairs);
// Used only by the Authtication Mode column. Its pairs array is defined higher in this file, so it
// is already set when this constructor reads it.
const NmOptionList authenticationModeSettingsOption1(authenticationModeSettingsOption1Pairs);
// Used by the writable Administrative Controlled Directions column. It is built from the pairs
// whose first entry uses value 0.
const NmOptionList dot1xPortConfigurationOption3(dot1xPortConfigurationOption3Pairs);
// Used by the read-only Operational Controlled Directions column. It is a separate object from the
// list above, even though both are built from identical pairs.
const NmOptionList dot1xPortConfigurationOption4(dot1xPortConfigurationOption4Pairs);
// Used by Port Status in dot1xPortConfiguration. The MAC-based state table uses its own list with
// the same labels.
const NmOptionList dot1xPortConfigurationOption5(dot1xPortConfigurationOption5Pairs);
// Used by the writable Port Control column, the last column in dot1xPortConfiguration to carry a
// private list; ReAuthenticate Enabled uses the shared trueFalse list.
const NmOptionList dot1xPortConfigurationOption6(dot1xPortConfigurationOption6Pairs);
// Used by Authentic Method in the per-port session table. Terminate Cause, two columns later, uses
// the shared sessionTerminateCause list instead.
const NmOptionList dot1xPortSessionStatisticsOption6(dot1xPortSessionStatisticsOption6Pairs);
// Used by the controlled port status column, the last of the five columns in the MAC-based state
// table.
const NmOptionList dot1xMacBasedAuthenticationStateTableOption4(dot1xMacBasedAuthenticationStateTableOption4Pairs);
// Used by Authentic Method in the MAC-based session table. That table shares sessionTerminateCause
// with the per-port session table but not this list.
const NmOptionList dot1xMacBasedAuthenticationSessionInformationOption7(dot1xMacBasedAuthenticationSessionInformationOption7Pairs);
// Used by an index column, so these labels apply to the key that picks a server row, not to a
// value read from that row.
const NmOptionList radiusRadiusServerTableOption0(radiusRadiusServerTableOption0Pairs);
// Used by Port Capabilities in radiusAuthenticatedPortTable, the only table in this file whose
// index column title starts with a space.
const NmOptionList radiusAuthenticatedPortTableOption1(radiusAuthenticatedPortTableOption1Pairs);

} // namespace

// "Authentication Mode Settings", under 1.3.6.1.4.1.32473.12.3.1
const NmSNMPVarDescriptor authenticationModeSettings[] = {
    {"1.3.6.1.4.1.32473.12.3.1.1", "Authtication Protocol", NmSyntax::Integer, NmVarFlag::ReadWrite, &authenticationModeSettingsOption0},
    {"1.3.6.1.4.1.32473.12.3.1.2", "Authtication Mode", NmSyntax::Integer, NmVarFlag::ReadWrite, &authenticationModeSettingsOption1},
    {"1.3.6.1.4.1.32473.12.3.1.3", "Authtication State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {},
};

// "802.1X" > "Configuration", under 1.0.8802.1.1.1.1.1
const NmSNMPVarDescriptor dot1xConfiguration[] = {
    {"1.0.8802.1.1.1.1.1.1", "Authentication Control", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {},
};

// "802.1X" > "Port Table", under 1.0.8802.1.1.1.1.1.2.1
const NmSNMPVarDescriptor dot1xPortTable[] = {
    {"1.0.8802.1.1.1.1.1.2.1.1", "Port Number", NmSyntax::Integer, NmVarFlag::Index},
    {"1.0.8802.1.1.1.1.1.2.1.2", "Protocol Version", NmSyntax::Gauge32, NmVarFlag::Readable},
    {"1.0.8802.1.1.1.1.1.2.1.3", "Capabilities", NmSyntax::BitString, NmVarFlag::Readable},
    {"1.0.8802.1.1.1.1.1.2.1.4", "Initialize", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::trueFalse},
    {"1.0.8802.1.1.1.1.1.2.1.5", "Reauthenticate", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::trueFalse},
    {},
};

// "802.1X" > "Port Configuration", under 1.0.8802.1.1.1.1
const NmSNMPVarDescriptor dot1xPortConfiguration[] = {
    {"1.0.8802.1.1.1.1.1.2.1.1", "Port Number", NmSyntax::Integer, NmVarFlag::Index},
    {"1.0.8802.1.1.1.1.2.1.1.1", "PAE State", NmSyntax::Integer, NmVarFlag::Readable, &DataSharedOptions::paeState},
    {"1.0.8802.1.1.1.1.2.1.1.2", "Backend State", NmSyntax::Integer, NmVarFlag::Readable, &DataSharedOptions::backendAuthState},
    {"1.0.8802.1.1.1.1.2.1.1.3", "Administrative Controlled Directions", NmSyntax::Integer, NmVarFlag::ReadWrite, &dot1xPortConfigurationOption3},
    {"1.0.8802.1.1.1.1.2.1.1.4", "Operational Controlled Directions", NmSyntax::Integer, NmVarFlag::Readable, &dot1xPortConfigurationOption4},
    {"1.0.8802.1.1.1.1.2.1.1.5", "Port Status", NmSyntax::Integer, NmVarFlag::Readable, &dot1xPortConfigurationOption5},
    {"1.0.8802.1.1.1.1.2.1.1.6", "Port Control", NmSyntax::Integer, NmVarFlag::ReadWrite, &dot1xPortConfigurationOption6},
    {"1.0.8802.1.1.1.1.2.1.1.7", "Quiet Period", NmSyntax::Gauge32, NmVarFlag::ReadWrite},
    {"1.0.8802.1.1.1.1.2.1.1.8", "TX Period", NmSyntax::Gauge32, NmVarFlag::ReadWrite},
    {"1.0.8802.1.1.1.1.2.1.1.9", "Supp Timeout", NmSyntax::Gauge32, NmVarFlag::ReadWrite},
    {"1.0.8802.1.1.1.1.2.1.1.10", "Server Timeout", NmSyntax::Gauge32, NmVarFlag::ReadWrite},
    {"1.0.8802.1.1.1.1.2.1.1.11", "Max Request", NmSyntax::Gauge32, NmVarFlag::ReadWrite},
    {"1.0.8802.1.1.1.1.2.1.1.12", "ReAuthenticate Period", NmSyntax::Gauge32, NmVarFlag::ReadWrite},
    {"1.0.8802.1.1.1.1.2.1.1.13", "ReAuthenticate Enabled", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::trueFalse},
    {},
};

// "802.1X" > "Port Statistics", under 1.0.8802.1.1.1.1
const NmSNMPVarDescriptor dot1xPortStatistics[] = {
    {"1.0.8802.1.1.1.1.1.2.1.1", "Port Number", NmSyntax::Integer, NmVarFlag::Index},
    {"1.0.8802.1.1.1.1.2.2.1.1", "EAPOL Frames RX", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.0.8802.1.1.1.1.2.2.1.2", "EAPOL Frames TX", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.0.8802.1.1.1.1.2.2.1.3", "EAPOL Start Frames RX", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.0.8802.1.1.1.1.2.2.1.4", "EAPOL Logoff Frames RX", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.0.8802.1.1.1.1.2.2.1.5", "EAPOL Response/IP Frames RX", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.0.8802.1.1.1.1.2.2.1.6", "EAPOL Response Frames RX", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.0.8802.1.1.1.1.2.2.1.7", "EAPOL Request/ID Frames TX", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.0.8802.1.1.1.1.2.2.1.8", "EAPOL Response Frames TX", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.0.8802.1.1.1.1.2.2.1.9", "Invalid EAPOL Frames RX", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.0.8802.1.1.1.1.2.2.1.10", "EAPOL Length Error Frames RX", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.0.8802.1.1.1.1.2.2.1.11", "Last EAPOL Frame Version", NmSyntax::Gauge32, NmVarFlag::Readable},
    {"1.0.8802.1.1.1.1.2.2.1.12", "Last EAPOL Frame Source", NmSyntax::MacAddress, NmVarFlag::Readable},
    {},
};

// "802.1X" > "Port Diagnostics", under 1.0.8802.1.1.1.1.2.3.1
const NmSNMPVarDescriptor dot1xPortDiagnostics[] = {
    {" ", "Port Number", NmSyntax::Integer, NmVarFlag::Index},
    {"1.0.8802.1.1.1.1.2.3.1.1", "Enters Connecting", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.0.8802.1.1.1.1.2.3.1.2", "EAP Logoffs While Connecting", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.0.8802.1.1.1.1.2.3.1.3", "Enters Authenticating", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.0.8802.1.1.1.1.2.3.1.4", "Authentication Success While Authenticating", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.0.8802.1.1.1.1.2.3.1.5", "Authentication Timeouts While Authenticating", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.0.8802.1.1.1.1.2.3.1.6", "Authentication Fail While Authenticating", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.0.8802.1.1.1.1.2.3.1.7", "Authentication Reauths While Authenticating", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.0.8802.1.1.1.1.2.3.1.8", "Authentication EAP Starts While Authenticating", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.0.8802.1.1.1.1.2.3.1.9", "Authentication EAP Logoff While Authenticating", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.0.8802.1.1.1.1.2.3.1.10", "Authentication Reauths While Authenticated", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.0.8802.1.1.1.1.2.3.1.11", "Authentication EAP Starts While Authenticated", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.0.8802.1.1.1.1.2.3.1.12", "Authentication EAP Logoff While Authenticated", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.0.8802.1.1.1.1.2.3.1.13", "Backend Responses", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.0.8802.1.1.1.1.2.3.1.14", "Backend Access Challenges", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.0.8802.1.1.1.1.2.3.1.15", "Backend Other Requests To Supplicant", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.0.8802.1.1.1.1.2.3.1.16", "Backend Non Nak Responses From Supplicant", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.0.8802.1.1.1.1.2.3.1.17", "Backend Authentication Successes", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.0.8802.1.1.1.1.2.3.1.18", "Backend Authentication Fails", NmSyntax::Counter32, NmVarFlag::Readable},
    {},
};

// "802.1X" > "Port Session Statistics", under 1.0.8802.1.1.1.1.2.4.1
const NmSNMPVarDescriptor dot1xPortSessionStatistics[] = {
    {" ", "Port Number", NmSyntax::Integer, NmVarFlag::Index},
    {"1.0.8802.1.1.1.1.2.4.1.1", "Octets RX", NmSyntax::Counter64, NmVarFlag::Readable},
    {"1.0.8802.1.1.1.1.2.4.1.2", "Octets TX", NmSyntax::Counter64, NmVarFlag::Readable},
    {"1.0.8802.1.1.1.1.2.4.1.3", "Frames RX", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.0.8802.1.1.1.1.2.4.1.4", "Frames TX", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.0.8802.1.1.1.1.2.4.1.5", "ID", NmSyntax::DisplayString, NmVarFlag::Readable},
    {"1.0.8802.1.1.1.1.2.4.1.6", "Authentic Method", NmSyntax::Integer, NmVarFlag::Readable, &dot1xPortSessionStatisticsOption6},
    {"1.0.8802.1.1.1.1.2.4.1.7", "Time", NmSyntax::TimeTicks, NmVarFlag::Readable},
    {"1.0.8802.1.1.1.1.2.4.1.8", "Terminate Cause", NmSyntax::Integer, NmVarFlag::Readable, &DataSharedOptions::sessionTerminateCause},
    {"1.0.8802.1.1.1.1.2.4.1.9", "User Name", NmSyntax::DisplayString, NmVarFlag::Readable},
    {},
};

// "802.1X" > "MAC_Based Authentication" > "State Table", under 1.3.6.1.4.1.32473.12.3.6.1.1
const NmSNMPVarDescriptor dot1xMacBasedAuthenticationStateTable[] = {
    {"1.3.6.1.4.1.32473.12.3.6.1.1.1", "PAE MAC Address", NmSyntax::MacAddress, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.3.6.1.1.2", "PAE Port Number", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.3.6.1.1.3", "Authtication PAE State", NmSyntax::Integer, NmVarFlag::Readable, &DataSharedOptions::paeState},
    {"1.3.6.1.4.1.32473.12.3.6.1.1.4", "Authtication Backend Auth State", NmSyntax::Integer, NmVarFlag::Readable, &DataSharedOptions::backendAuthState},
    {"1.3.6.1.4.1.32473.12.3.6.1.1.5", "Authtication Controlled Port Status", NmSyntax::Integer, NmVarFlag::Readable, &dot1xMacBasedAuthenticationStateTableOption4},
    {},
};

// "802.1X" > "MAC_Based Authentication" > "Session Information", under 1.3.6.1.4.1.32473.12.3.6.4.1
const NmSNMPVarDescriptor dot1xMacBasedAuthenticationSessionInformation[] = {
    {" ", "PAE MAC Address", NmSyntax::DisplayString, NmVarFlag::Index},
    {" ", "PAE Port Number", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.3.6.4.1.1", "Octets RX", NmSyntax::Counter64, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.3.6.4.1.2", "Octets TX", NmSyntax::Counter64, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.3.6.4.1.3", "Frames RX", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.3.6.4.1.4", "Frames TX", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.3.6.4.1.5", "ID", NmSyntax::DisplayString, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.3.6.4.1.6", "Authentic Method", NmSyntax::Integer, NmVarFlag::Readable, &dot1xMacBasedAuthenticationSessionInformationOption7},
    {"1.3.6.1.4.1.32473.12.3.6.4.1.7", "Time", NmSyntax::TimeTicks, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.3.6.4.1.8", "Terminate Cause", NmSyntax::Integer, NmVarFlag::Readable, &DataSharedOptions::sessionTerminateCause},
    {"1.3.6.1.4.1.32473.12.3.6.4.1.9", "User Name", NmSyntax::DisplayString, NmVarFlag::Readable},
    {},
};

// "RADIUS Management" > "RADIUS Control", under 1.3.6.1.4.1.32473.12.3.2
const NmSNMPVarDescriptor radiusRadiusControl[] = {
    {"1.3.6.1.4.1.32473.12.3.2.2", "RADIUS Timeout", NmSyntax::Gauge32, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.3.2.3", "RADIUS Retransmit Attempts", NmSyntax::Gauge32, NmVarFlag::ReadWrite},
    {},
};

// "RADIUS Management" > "RADIUS Command", under 1.3.6.1.4.1.32473.12.3.7
const NmSNMPVarDescriptor radiusRadiusCommand[] = {
    {"1.3.6.1.4.1.32473.12.3.7.1", "Port Number", NmSyntax::Gauge32, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.3.7.2", "MAC Address", NmSyntax::MacAddress, NmVarFlag::ReadWrite},
    {},
};

// "RADIUS Management" > "RADIUS Server Table", under 1.3.6.1.4.1.32473.12.3.2.4.1
// "Key" carries the index flag although the table has one index column:
// the list neither requests nor writes it, and the column stays empty.
const NmSNMPVarDescriptor radiusRadiusServerTable[] = {
    {"1.3.6.1.4.1.32473.12.3.2.4.1.1", "Index", NmSyntax::Integer, NmVarFlag::Index, &radiusRadiusServerTableOption0},
    {"1.3.6.1.4.1.32473.12.3.2.4.1.2", "IP Address", NmSyntax::IpAddress, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.3.2.4.1.3", "Key", NmSyntax::OctetString, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.3.2.4.1.4", "Authtication Port Number", NmSyntax::Gauge32, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.3.2.4.1.5", "Account Port Number", NmSyntax::Gauge32, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.3.2.4.1.6", "Status", NmSyntax::Integer, NmVarFlag::Readable, &DataSharedOptions::rowStatus},
    {},
};

// "RADIUS Management" > "Authentication Information", under 1.3.6.1.4.1.32473.12.3.3
const NmSNMPVarDescriptor radiusAuthenticationInformation[] = {
    {"1.3.6.1.4.1.32473.12.3.3.1", "Client Identifier", NmSyntax::DisplayString, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.3.3.2", "Client Invalid Server Addresses", NmSyntax::Counter32, NmVarFlag::Readable},
    {},
};

// "RADIUS Management" > "Authentication Table", under 1.3.6.1.4.1.32473.12.3.3.3.1
const NmSNMPVarDescriptor radiusAuthenticationTable[] = {
    {"1.3.6.1.4.1.32473.12.3.3.3.1.1", "Server Index", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.3.3.3.1.2", "Server Address", NmSyntax::IpAddress, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.3.3.3.1.3", "Client Server Port Number", NmSyntax::Gauge32, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.3.3.3.1.4", "Client Round Trip Time", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.3.3.3.1.5", "Client Access Requests", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.3.3.3.1.6", "Client Access Retransmissions", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.3.3.3.1.7", "Client Access Accepts", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.3.3.3.1.8", "Client Access Rejects", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.3.3.3.1.9", "Client Access Challenges", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.3.3.3.1.10", "Client Malformed Access Responses", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.3.3.3.1.11", "Client Bad Authenticators", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.3.3.3.1.12", "Client Pending Requests", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.3.3.3.1.13", "Client Timeouts", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.3.3.3.1.14", "Client Unknown Types", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.3.3.3.1.15", "Client Packets Dropped", NmSyntax::Counter32, NmVarFlag::Readable},
    {},
};

// "RADIUS Management" > "Authenticated Port Table", under 1.3.6.1.4.1.32473.12.3.8.1.1
const NmSNMPVarDescriptor radiusAuthenticatedPortTable[] = {
    {"1.3.6.1.4.1.32473.12.3.8.1.1.1", " Port Number", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.3.8.1.1.2", "Port Capabilities", NmSyntax::Integer, NmVarFlag::ReadWrite, &radiusAuthenticatedPortTableOption1},
    {},
};

} // namespace DataDot1xMib
