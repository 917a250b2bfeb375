/*
 * Defines the descriptor arrays that DataSecurityMib.h declares, one per window. Each record holds
 * an OID string, a label, a syntax, an access flag and, for enumerated integers, the address of
 * the option list that names its values; an empty {} record ends each array. Option lists used by
 * only one column sit in the unnamed namespace, so they have internal linkage and only the arrays
 * are exported; shared lists come from DataSharedOptions. Each list is built from a pair array
 * that ends with a {0, nullptr} pair. Records are not kept in OID order:
 * ipMacBindingGlobalSettings puts ...23.3.1 between ...23.1.5 and ...23.1.6.
 */
#include "data/DataSecurityMib.h"

#include "data/DataSharedOptions.h"
#include "mgmtlib/NmOptionList.h"

namespace DataSecurityMib {

namespace {

// The number after Option in each list name is the zero-based row of the record that points at it.
// Here that is row 3 of sshSshManagement, Session Key Rekeying, which follows Version, Admin and
// Max Authtication Fail Attempts. Each value equals the minutes in its name, 10 for ten-min, and
// never pairs with 0. That makes this first pair's value the same as the end pair's, so only the
// null name sets the end pair apart.
const NmOptionPair sshSshManagementOption3Pairs[] = {{0, "never"}, {10, "ten-min"}, {30, "thirty-min"}, {60, "sixty-min"}, {0, nullptr}};
// This is Trap Log State, row 0 of ipMacBindingGlobalSettings, which numbers enable as 2 and
// disable as 3. The shared disabledEnabledFrom2 uses the same two numbers the other way round,
// with 2 for disabled. Putting one list in place of the other would show a device value of 2 as
// the opposite state.
const NmOptionPair ipMacBindingGlobalSettingsOption0Pairs[] = {{2, "enable"}, {3, "disable"}, {0, nullptr}};
// This is row 3, All Port State. The numbers match DataSharedOptions::otherEnabledDisabled (1
// other, 2 enabled, 3 disabled), but the names here are enable and disable without the d, so the
// two lists differ in the text they hold.
const NmOptionPair ipMacBindingGlobalSettingsOption3Pairs[] = {{1, "other"}, {2, "enable"}, {3, "disable"}, {0, nullptr}};
// This is row 1, State, of the per-port table ipMacBindingPortStateControl. The values do not
// follow the strength of binding: 4 is enable-loose, which comes after 3 disable. A port read as 4
// therefore shows enable-loose, and ordering by value does not order by strictness.
const NmOptionPair ipMacBindingPortStateControlOption1Pairs[] = {{1, "other"}, {2, "enable-strict"}, {3, "disable"}, {4, "enable-loose"}, {0, nullptr}};
// This is row 6, Mode, of the same per-port table. Only 1 arp and 2 acl are named, so any other
// number has no pair in this list.
const NmOptionPair ipMacBindingPortStateControlOption6Pairs[] = {{1, "arp"}, {2, "acl"}, {0, nullptr}};
// This is row 9, Learning Status. That record is Readable only, unlike Stop Learning Threshold at
// row 7 and Recover Learning at row 8, which are ReadWrite. This list therefore only names what
// the device reports: 1 normal, 2 stop.
const NmOptionPair ipMacBindingPortStateControlOption9Pairs[] = {{1, "normal"}, {2, "stop"}, {0, nullptr}};
// This is row 4, Status, of ipMacBindingDhcpSnoopTable, a Readable column in a table keyed by the
// IpAddress column IP Index.
const NmOptionPair ipMacBindingDhcpSnoopTableOption4Pairs[] = {{1, "inactive"}, {2, "active"}, {0, nullptr}};
// This is row 4, Type, of ipMacBindingBlockedTable. That record's OID ends in .5, so the number in
// the list name follows the array row, not the OID column. No pair has value 1: only 2
// blockByAddrBind and 3 delete are named.
const NmOptionPair ipMacBindingBlockedTableOption4Pairs[] = {{2, "blockByAddrBind"}, {3, "delete"}, {0, nullptr}};
// This is row 0, DoS Trap Log, of dosPreventionGlobalSettings. The shared enableDisable has the
// same 1 enable and 2 disable but no 3, so this list differs from it only by adding 3 other.
const NmOptionPair dosPreventionGlobalSettingsOption0Pairs[] = {{1, "enable"}, {2, "disable"}, {3, "other"}, {0, nullptr}};
// This is row 1, DoS Clear Counters. Values 1 to 7 match dosPreventionControlTableOption0 name for
// name. This list adds 8 all and 9 other, so the one scalar can name a single attack kind or every
// kind at once.
const NmOptionPair dosPreventionGlobalSettingsOption1Pairs[] = {{1, "land-attack"}, {2, "blat-attack"}, {3, "smurf-attack"}, {4, "tcp-null-scan"}, {5, "tcp-xmascan"}, {6, "tcp-synfin"}, {7, "tcp-syn-srcport-less-1024"}, {8, "all"}, {9, "other"}, {0, nullptr}};
// This is row 0, Type, which is the index column of dosPreventionControlTable, so it names the
// attack kind each row is keyed by; for example, index 3 reads smurf-attack. The list stops at 7,
// and the all and other of the global list have no pair here.
const NmOptionPair dosPreventionControlTableOption0Pairs[] = {{1, "land-attack"}, {2, "blat-attack"}, {3, "smurf-attack"}, {4, "tcp-null-scan"}, {5, "tcp-xmascan"}, {6, "tcp-synfin"}, {7, "tcp-syn-srcport-less-1024"}, {0, nullptr}};
// This is row 2, Action Type, with 1 drop and 2 mirror. The Mirror Port, Mirror Priority and
// Mirror RX Rate columns at rows 3 to 5 carry no option list and stay plain integers.
const NmOptionPair dosPreventionControlTableOption2Pairs[] = {{1, "drop"}, {2, "mirror"}, {0, nullptr}};
// This is row 2, Status, of mbaPortInformationTable, a Readable column in a table keyed by both
// Port Index and MAC Index. Its values run from 1 unconnected through 4 authenticated to 5
// blocked.
const NmOptionPair mbaPortInformationTableOption2Pairs[] = {{1, "unconnected"}, {2, "connecting"}, {3, "authenticating"}, {4, "authenticated"}, {5, "blocked"}, {0, nullptr}};
// This is row 2, Mode, of mbaPortTable. The names keep their underscores, port_based and
// host_based, exactly as written.
const NmOptionPair mbaPortTableOption2Pairs[] = {{1, "port_based"}, {2, "host_based"}, {0, nullptr}};
// This is row 0, Illegal Server Log Suppress Duration. Here the stored value is a code, not a
// minute count: 2 pairs with duration_5min. The SSH rekeying list, by contrast, stores 10 for
// ten-min.
const NmOptionPair dhcpServerScreeningGlobalSettingsOption0Pairs[] = {{1, "duration_1min"}, {2, "duration_5min"}, {3, "duration_30min"}, {0, nullptr}};

// Built at load time in this order and destroyed at exit in reverse order.
const NmOptionList sshSshManagementOption3(sshSshManagementOption3Pairs);
// The tables above can hold a list's address before that list is constructed, since the address of
// a namespace-scope object is fixed. Reading a list through a table from another file's static
// initialiser still runs in an unordered sequence relative to these constructors.
const NmOptionList ipMacBindingGlobalSettingsOption0(ipMacBindingGlobalSettingsOption0Pairs);
const NmOptionList ipMacBindingGlobalSettingsOption3(ipMacBindingGlobalSettingsOption3Pairs);
// Only the State record points at this list. The Zero IP State and Forward Dhcp Packet columns of
// the same table use the shared enabledDisabled, where 2 means disabled, while here 2 means
// enable-strict.
const NmOptionList ipMacBindingPortStateControlOption1(ipMacBindingPortStateControlOption1Pairs);
const NmOptionList ipMacBindingPortStateControlOption6(ipMacBindingPortStateControlOption6Pairs);
const NmOptionList ipMacBindingPortStateControlOption9(ipMacBindingPortStateControlOption9Pairs);
const NmOptionList ipMacBindingDhcpSnoopTableOption4(ipMacBindingDhcpSnoopTableOption4Pairs);
// In the same blocked table, the Status column uses the full shared rowStatus, while Type uses
// this two-value list.
const NmOptionList ipMacBindingBlockedTableOption4(ipMacBindingBlockedTableOption4Pairs);
const NmOptionList dosPreventionGlobalSettingsOption0(dosPreventionGlobalSettingsOption0Pairs);
const NmOptionList dosPreventionGlobalSettingsOption1(dosPreventionGlobalSettingsOption1Pairs);
// This list is tied to an Index column, while the State column of the same table uses the shared
// enableDisable, with 1 enable and 2 disable.
const NmOptionList dosPreventionControlTableOption0(dosPreventionControlTableOption0Pairs);
const NmOptionList dosPreventionControlTableOption2(dosPreventionControlTableOption2Pairs);
const NmOptionList mbaPortInformationTableOption2(mbaPortInformationTableOption2Pairs);
// In mbaPortTable, only Mode uses this list. State there uses the shared enabledDisabled, and
// Clear Port Action uses otherStart.
const NmOptionList mbaPortTableOption2(mbaPortTableOption2Pairs);
// This list is constructed last in this unit and, by the order noted above, destroyed first at
// exit.
const NmOptionList dhcpServerScreeningGlobalSettingsOption0(dhcpServerScreeningGlobalSettingsOption0Pairs);

} // namespace

// "AAC " > "AAC Control", under 1.3.6.1.4.1.32473.12.5.1
const NmSNMPVarDescriptor aacAacControl[] = {
    {"1.3.6.1.4.1.32473.12.5.1.1", "Admin State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::disabledEnabledFrom2},
    {},
};

// "AAC " > "AAC Information", under 1.3.6.1.4.1.32473.12.5
const NmSNMPVarDescriptor aacAacInformation[] = {
    {"1.3.6.1.4.1.32473.12.5.2.1", "Max Login Method List", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.5.2.2", "Max Enable Method List", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.5.2.3", "Max Server Group", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.5.2.4", "Max Server", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.5.8.1", "AAC Response Timeout (1-255)", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.5.8.2", "AAC Attempt (1-255)", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {},
};

// "AAC " > "APP Authtication Method Group", under 1.3.6.1.4.1.32473.12.5.7
const NmSNMPVarDescriptor aacAppAuthticationMethodGroup[] = {
    {"1.3.6.1.4.1.32473.12.5.7.1.1", "Console Login Method", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.5.7.2.1", "Console Enable Method", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.5.7.1.2", "Telnet Login Method", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.5.7.2.2", "Telnet Enable Method", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.5.7.1.3", "SSH Login Method", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.5.7.2.3", "SSH Enable Method", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.5.7.1.4", "HTTP Login Method", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.5.7.2.4", "HTTP Enable Method", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {},
};

// "AAC " > "Server Group", under 1.3.6.1.4.1.32473.12.5.9.1
const NmSNMPVarDescriptor aacServerGroup[] = {
    {"1.3.6.1.4.1.32473.12.5.9.1.1", "Name", NmSyntax::DisplayString, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.5.9.1.2", "IP Address1", NmSyntax::IpAddress, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.5.9.1.3", "Authtication Protocol1", NmSyntax::Integer, NmVarFlag::Readable, &DataSharedOptions::serverProtocol},
    {"1.3.6.1.4.1.32473.12.5.9.1.4", "IP Address2", NmSyntax::IpAddress, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.5.9.1.5", "Authtication Protocol2", NmSyntax::Integer, NmVarFlag::Readable, &DataSharedOptions::serverProtocol},
    {"1.3.6.1.4.1.32473.12.5.9.1.6", "IP Address3", NmSyntax::IpAddress, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.5.9.1.7", "Authtication Protocol3", NmSyntax::Integer, NmVarFlag::Readable, &DataSharedOptions::serverProtocol},
    {"1.3.6.1.4.1.32473.12.5.9.1.8", "IP Address4", NmSyntax::IpAddress, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.5.9.1.9", "Authtication Protocol4", NmSyntax::Integer, NmVarFlag::Readable, &DataSharedOptions::serverProtocol},
    {"1.3.6.1.4.1.32473.12.5.9.1.10", "IP Address5", NmSyntax::IpAddress, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.5.9.1.11", "Authtication Protocol5", NmSyntax::Integer, NmVarFlag::Readable, &DataSharedOptions::serverProtocol},
    {"1.3.6.1.4.1.32473.12.5.9.1.12", "IP Address6", NmSyntax::IpAddress, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.5.9.1.13", "Authtication Protocol6", NmSyntax::Integer, NmVarFlag::Readable, &DataSharedOptions::serverProtocol},
    {"1.3.6.1.4.1.32473.12.5.9.1.14", "IP Address7", NmSyntax::IpAddress, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.5.9.1.15", "Authtication Protocol7", NmSyntax::Integer, NmVarFlag::Readable, &DataSharedOptions::serverProtocol},
    {"1.3.6.1.4.1.32473.12.5.9.1.16", "IP Address8", NmSyntax::IpAddress, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.5.9.1.17", "Authtication Protocol8", NmSyntax::Integer, NmVarFlag::Readable, &DataSharedOptions::serverProtocol},
    {"1.3.6.1.4.1.32473.12.5.9.1.18", "Row Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatusCreateDestroy},
    {},
};

// "SSH" > "SSH Management", under 1.3.6.1.4.1.32473.12.6.1
const NmSNMPVarDescriptor sshSshManagement[] = {
    {"1.3.6.1.4.1.32473.12.6.1.1", "Version", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.6.1.2", "Admin", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::otherDisabledEnabled},
    {"1.3.6.1.4.1.32473.12.6.1.3", "Max Authtication Fail Attempts", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.6.1.4", "Session Key Rekeying", NmSyntax::Integer, NmVarFlag::ReadWrite, &sshSshManagementOption3},
    {"1.3.6.1.4.1.32473.12.6.1.5", "Max Session", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.6.1.6", "Connection Timeout", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.6.1.7", "Listened Port", NmSyntax::Integer, NmVarFlag::Readable},
    {},
};

// "SSH" > "Algorithm Control", under 1.3.6.1.4.1.32473.12.6.3
const NmSNMPVarDescriptor sshAlgorithmControl[] = {
    {"1.3.6.1.4.1.32473.12.6.3.1.1", "Encryption Algorithm 3DES Admin", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::disabledEnabledFrom2},
    {"1.3.6.1.4.1.32473.12.6.3.1.2", "Encryption Algorithm Blowfish Admin", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::disabledEnabledFrom2},
    {"1.3.6.1.4.1.32473.12.6.3.1.3", "Encryption Algorithm AES128 Admin", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::disabledEnabledFrom2},
    {"1.3.6.1.4.1.32473.12.6.3.1.4", "Encryption Algorithm AES192 Admin", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::disabledEnabledFrom2},
    {"1.3.6.1.4.1.32473.12.6.3.1.5", "Encryption Algorithm AES256 Admin", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::disabledEnabledFrom2},
    {"1.3.6.1.4.1.32473.12.6.3.1.6", "Encryption Algorithm Arcfour Admin", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::disabledEnabledFrom2},
    {"1.3.6.1.4.1.32473.12.6.3.1.7", "Encryption Algorithm CAST28 Admin", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::disabledEnabledFrom2},
    {"1.3.6.1.4.1.32473.12.6.3.1.8", "Encryption Algorithm Twofish128 Admin", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::disabledEnabledFrom2},
    {"1.3.6.1.4.1.32473.12.6.3.1.9", "Encryption Algorithm Twofish192 Admin", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::disabledEnabledFrom2},
    {"1.3.6.1.4.1.32473.12.6.3.1.10", "Encryption Algorithm Twofish256 Admin", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::disabledEnabledFrom2},
    {"1.3.6.1.4.1.32473.12.6.3.3.1", "Data Integrity Algorithm SHA1 Admin", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::disabledEnabledFrom2},
    {"1.3.6.1.4.1.32473.12.6.3.3.2", "Data Integrity Algorithm MD5 Admin", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::disabledEnabledFrom2},
    {"1.3.6.1.4.1.32473.12.6.3.5.1", "Public Key Algorithm RSA Admin", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::disabledEnabledFrom2},
    {"1.3.6.1.4.1.32473.12.6.3.5.2", "Public Key Algorithm DSA Admin", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::disabledEnabledFrom2},
    {},
};

// "SSH" > "Authentication Method", under 1.3.6.1.4.1.32473.12.6.3.2
const NmSNMPVarDescriptor sshAuthenticationMethod[] = {
    {"1.3.6.1.4.1.32473.12.6.3.2.1", "Password Admin", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::disabledEnabledFrom2},
    {"1.3.6.1.4.1.32473.12.6.3.2.2", "Public Key Admin", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::disabledEnabledFrom2},
    {"1.3.6.1.4.1.32473.12.6.3.2.3", "Host Key Admin", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::disabledEnabledFrom2},
    {},
};

// "Safeguard_Engine" > "Global Management", under 1.3.6.1.4.1.32473.12.19.1
const NmSNMPVarDescriptor safeguardEngineGlobalManagement[] = {
    {"1.3.6.1.4.1.32473.12.19.1.1", "Safeguard Admin State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::disabledEnabledFrom2},
    {},
};

// "IP-MAC Binding" > "Global Settings", under 1.3.6.1.4.1.32473.12.23
const NmSNMPVarDescriptor ipMacBindingGlobalSettings[] = {
    {"1.3.6.1.4.1.32473.12.23.1.1", "Trap Log State", NmSyntax::Integer, NmVarFlag::ReadWrite, &ipMacBindingGlobalSettingsOption0},
    {"1.3.6.1.4.1.32473.12.23.1.4", "DHCP Snooping State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.4.1.32473.12.23.1.5", "DHCP Snoop Entry Clear All State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::otherStart},
    {"1.3.6.1.4.1.32473.12.23.3.1", "All Port State", NmSyntax::Integer, NmVarFlag::ReadWrite, &ipMacBindingGlobalSettingsOption3},
    {"1.3.6.1.4.1.32473.12.23.1.6", "ARP Inspection State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {},
};

// "IP-MAC Binding" > "Port State Control", under 1.3.6.1.4.1.32473.12.23.3.2.1
const NmSNMPVarDescriptor ipMacBindingPortStateControl[] = {
    {"1.3.6.1.4.1.32473.12.23.3.2.1.1", "Index", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.23.3.2.1.2", "State", NmSyntax::Integer, NmVarFlag::ReadWrite, &ipMacBindingPortStateControlOption1},
    {"1.3.6.1.4.1.32473.12.23.3.2.1.3", "Zero IP State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.4.1.32473.12.23.3.2.1.4", "Forward Dhcp Packet", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.4.1.32473.12.23.3.2.1.5", "DHCP Snoop Max Entry", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.23.3.2.1.6", "DHCP Snoop Entry Clear Action", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::otherStart},
    {"1.3.6.1.4.1.32473.12.23.3.2.1.7", "Mode", NmSyntax::Integer, NmVarFlag::ReadWrite, &ipMacBindingPortStateControlOption6},
    {"1.3.6.1.4.1.32473.12.23.3.2.1.8", "Stop Learning Threshold", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.23.3.2.1.9", "Recover Learning", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::otherStart},
    {"1.3.6.1.4.1.32473.12.23.3.2.1.10", "Learning Status", NmSyntax::Integer, NmVarFlag::Readable, &ipMacBindingPortStateControlOption9},
    {},
};

// "IP-MAC Binding" > "DHCP Snoop Table", under 1.3.6.1.4.1.32473.12.23.4.3.1
const NmSNMPVarDescriptor ipMacBindingDhcpSnoopTable[] = {
    {"1.3.6.1.4.1.32473.12.23.4.3.1.1", "IP Index", NmSyntax::IpAddress, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.23.4.3.1.2", "MAC", NmSyntax::MacAddress, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.23.4.3.1.3", "Lease Time", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.23.4.3.1.4", "Port", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.23.4.3.1.5", "Status", NmSyntax::Integer, NmVarFlag::Readable, &ipMacBindingDhcpSnoopTableOption4},
    {},
};

// "IP-MAC Binding" > "Blocked Table", under 1.3.6.1.4.1.32473.12.23.4.2.1
const NmSNMPVarDescriptor ipMacBindingBlockedTable[] = {
    {"1.3.6.1.4.1.32473.12.23.4.2.1.1", "Blocked VLAN ID", NmSyntax::Gauge32, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.23.4.2.1.2", "MAC ", NmSyntax::MacAddress, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.23.4.2.1.3", "VLAN Name", NmSyntax::DisplayString, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.23.4.2.1.4", "Port", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.23.4.2.1.5", "Type", NmSyntax::Integer, NmVarFlag::ReadWrite, &ipMacBindingBlockedTableOption4},
    {"1.3.6.1.4.1.32473.12.23.4.2.1.7", "Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatus},
    {},
};

// "DoS Prevention" > "Global Settings", under 1.3.6.1.4.1.32473.12.59.1
const NmSNMPVarDescriptor dosPreventionGlobalSettings[] = {
    {"1.3.6.1.4.1.32473.12.59.1.1", "DoS Trap Log", NmSyntax::Integer, NmVarFlag::ReadWrite, &dosPreventionGlobalSettingsOption0},
    {"1.3.6.1.4.1.32473.12.59.1.2", "DoS Clear Counters", NmSyntax::Integer, NmVarFlag::ReadWrite, &dosPreventionGlobalSettingsOption1},
    {},
};

// "DoS Prevention" > "Control Table", under 1.3.6.1.4.1.32473.12.59.1.3.1
const NmSNMPVarDescriptor dosPreventionControlTable[] = {
    {"1.3.6.1.4.1.32473.12.59.1.3.1.1", "Type", NmSyntax::Integer, NmVarFlag::Index, &dosPreventionControlTableOption0},
    {"1.3.6.1.4.1.32473.12.59.1.3.1.2", "State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enableDisable},
    {"1.3.6.1.4.1.32473.12.59.1.3.1.3", "Action Type", NmSyntax::Integer, NmVarFlag::ReadWrite, &dosPreventionControlTableOption2},
    {"1.3.6.1.4.1.32473.12.59.1.3.1.4", "Mirror Port", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.59.1.3.1.5", "Mirror Priority", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.59.1.3.1.6", "Mirror RX Rate", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.59.1.3.1.7", "Frame Count", NmSyntax::Integer, NmVarFlag::Readable},
    {},
};

// "MBA Management" > "Information", under 1.3.6.1.4.1.32473.12.35.1
const NmSNMPVarDescriptor mbaInformation[] = {
    {"1.3.6.1.4.1.32473.12.35.1.9", "Max User", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.35.1.10", "Failover", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.4.1.32473.12.35.1.11", "RADIUS Authorization", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.4.1.32473.12.35.1.12", "Local Authorization", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.4.1.32473.12.35.1.13", "Trap State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.4.1.32473.12.35.1.14", "Log State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {},
};

// "MBA Management" > "Port Information Table", under 1.3.6.1.4.1.32473.12.35.2.1.1
const NmSNMPVarDescriptor mbaPortInformationTable[] = {
    {"1.3.6.1.4.1.32473.12.35.2.1.1.1", "Port Index", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.35.2.1.1.2", "MAC Index", NmSyntax::MacAddress, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.35.2.1.1.3", "Status", NmSyntax::Integer, NmVarFlag::Readable, &mbaPortInformationTableOption2},
    {"1.3.6.1.4.1.32473.12.35.2.1.1.4", "Assign VLAN Name", NmSyntax::DisplayString, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.35.2.1.1.5", "Clear MAC Action", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::otherStart},
    {"1.3.6.1.4.1.32473.12.35.2.1.1.6", "Priority", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.35.2.1.1.7", "Aging Time", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.35.2.1.1.8", "Block Time", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.35.2.1.1.9", "Assign VID", NmSyntax::Integer, NmVarFlag::Readable},
    {},
};

// "MBA Management" > "Port Table", under 1.3.6.1.4.1.32473.12.35.3.1.1
const NmSNMPVarDescriptor mbaPortTable[] = {
    {"1.3.6.1.4.1.32473.12.35.3.1.1.1", "Index", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.35.3.1.1.2", "State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.4.1.32473.12.35.3.1.1.3", "Mode", NmSyntax::Integer, NmVarFlag::ReadWrite, &mbaPortTableOption2},
    {"1.3.6.1.4.1.32473.12.35.3.1.1.4", "Aging Time", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.35.3.1.1.5", "Block Time", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.35.3.1.1.6", "Clear Port Action", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::otherStart},
    {"1.3.6.1.4.1.32473.12.35.3.1.1.7", "Max User", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {},
};

// "MBA Management" > "DataBase Table", under 1.3.6.1.4.1.32473.12.35.4.1.1
const NmSNMPVarDescriptor mbaDataBaseTable[] = {
    {"1.3.6.1.4.1.32473.12.35.4.1.1.1", "MAC Index", NmSyntax::MacAddress, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.35.4.1.1.2", "VLAN Name", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.35.4.1.1.3", "Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatusCreateDestroy},
    {"1.3.6.1.4.1.32473.12.35.4.1.1.5", "Base VID", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {},
};

// "DHCP Server Screening" > "Global Settings", under 1.3.6.1.4.1.32473.12.37.1
const NmSNMPVarDescriptor dhcpServerScreeningGlobalSettings[] = {
    {"1.3.6.1.4.1.32473.12.37.1.3", "Illegal Server Log Suppress Duration", NmSyntax::Integer, NmVarFlag::ReadWrite, &dhcpServerScreeningGlobalSettingsOption0},
    {"1.3.6.1.4.1.32473.12.37.1.5", "Trap State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.4.1.32473.12.37.1.6", "Log State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {},
};

// "DHCP Server Screening" > "Port Settings", under 1.3.6.1.4.1.32473.12.37.1.2.1
const NmSNMPVarDescriptor dhcpServerScreeningPortSettings[] = {
    {"1.3.6.1.4.1.32473.12.37.1.2.1.1", "Port Index", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.37.1.2.1.2", "Port State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {},
};

} // namespace DataSecurityMib
