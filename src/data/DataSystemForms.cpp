/*
 * Defines the descriptor tables that DataSystemForms.h declares for the spanning-tree, SMTP,
 * system log host, update file and member switch windows, along with the private option lists that
 * name the integer values of their enumerated columns. A descriptor refers to its option list by
 * address in the optional fifth field, and rows without that field have no named values. Value
 * sets used across files, such as disabled/enabled, true/false and row status, come from
 * DataSharedOptions rather than being defined here. The STP Version row appears identically in
 * three tables, so a change to it usually belongs in all three.
 */
#include "data/DataSystemForms.h"

#include "data/DataSharedOptions.h"
#include "mgmtlib/NmOptionList.h"

namespace DataSystemForms {

namespace {

// Spanning-tree versions numbered from 0. A device value of 2 shows as mstp, which the header
// gives as the case where stpParametersWithoutHelloTime is written instead of stpParameters. The
// closing pair reuses the value 0 that stp already holds, so only its null name sets it apart from
// a real entry.
const NmOptionPair stpVersionPairs[] = {{0, "stp"}, {1, "rstp"}, {2, "mstp"}, {0, nullptr}};
// Used only by the SMTP Send Test Message row of smtpControl. Its two values start at 1, so a
// value of 0 has no named pair in this list.
const NmOptionPair sendNoActionPairs[] = {{1, "send"}, {2, "noAction"}, {0, nullptr}};
// Facilities local0 to local7 map one to one onto the values 0 to 7, so 5 is local5. As with
// stpVersionPairs, the terminator's 0 equals local0's value and only its null name ends the list.
const NmOptionPair facilityPairs[] = {{0, "local0"}, {1, "local1"}, {2, "local2"}, {3, "local3"}, {4, "local4"}, {5, "local5"}, {6, "local6"}, {7, "local7"}, {0, nullptr}};
// Values begin at 1 and run to 3, giving three named entries plus the terminator. They serve the
// Severity column of systemLogHostTable.
const NmOptionPair severityPairs[] = {{1, "all"}, {2, "warning"}, {3, "informational"}, {0, nullptr}};
// Transfer types of an update file begin at 2 and have no pair for 0 or 1, so 3 shows as
// out-of-band-load. They serve File Transfer Type in agentSupportedUpdateFiles.
const NmOptionPair transferTypePairs[] = {{2, "network-load"}, {3, "out-of-band-load"}, {0, nullptr}};
// Like transferTypePairs, this list starts at 2 and leaves 0 and 1 unnamed. It serves File Load
// Type in the same table.
const NmOptionPair loadTypePairs[] = {{2, "upload"}, {3, "download"}, {0, nullptr}};
// Values 2 to 5 with no gap, so 4 is delete. This is the longest list in the file and serves File
// Control in agentSupportedUpdateFiles, a ReadWrite column.
const NmOptionPair fileControlPairs[] = {{2, "inactive"}, {3, "start"}, {4, "delete"}, {5, "config-as-bootup-fw"}, {0, nullptr}};

// Built at load time in this order and destroyed at exit in reverse order.
const NmOptionList stpVersionOptions(stpVersionPairs);
// Because it sits in the unnamed namespace, it is visible only in this file and is referenced only
// by the SMTP Send Test Message row of smtpControl.
const NmOptionList sendNoAction(sendNoActionPairs);
// Used by the Facility column of systemLogHostTable.
const NmOptionList facility(facilityPairs);
// Used by the Severity column of systemLogHostTable. The State and Row Status columns of that
// table take shared lists from DataSharedOptions instead.
const NmOptionList severity(severityPairs);
// Used by File Transfer Type in agentSupportedUpdateFiles.
const NmOptionList transferType(transferTypePairs);
// Used by File Load Type in agentSupportedUpdateFiles.
const NmOptionList loadType(loadTypePairs);
// Used by File Control in agentSupportedUpdateFiles. File BIncrement in the same table takes the
// shared true/false list instead.
const NmOptionList fileControl(fileControlPairs);

} // namespace

// Spanning-tree scalars .2 to .8, under 1.3.6.1.4.1.32473.12.15.1; times in milliseconds
const NmSNMPVarDescriptor stpParameters[] = {
    {"1.3.6.1.4.1.32473.12.15.1.2", "STP Version", NmSyntax::Integer, NmVarFlag::ReadWrite, &stpVersionOptions},
    {"1.3.6.1.4.1.32473.12.15.1.3", "Max Age", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.15.1.4", "Hello Time", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.15.1.5", "Forward Delay", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.15.1.6", "Max Hops", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.15.1.7", "TX Hold Count", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.15.1.8", "Forward BPDU", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::disabledEnabledFrom2},
    {},
};

// The same scalars without hello time, which the device does not take under mstp
const NmSNMPVarDescriptor stpParametersWithoutHelloTime[] = {
    {"1.3.6.1.4.1.32473.12.15.1.2", "STP Version", NmSyntax::Integer, NmVarFlag::ReadWrite, &stpVersionOptions},
    {"1.3.6.1.4.1.32473.12.15.1.3", "Max Age", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.15.1.5", "Forward Delay", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.15.1.6", "Max Hops", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.15.1.7", "TX Hold Count", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.15.1.8", "Forward BPDU", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::disabledEnabledFrom2},
    {},
};

// Spanning-tree scalar .2, under 1.3.6.1.4.1.32473.12.15.1
const NmSNMPVarDescriptor stpVersion[] = {
    {"1.3.6.1.4.1.32473.12.15.1.2", "STP Version", NmSyntax::Integer, NmVarFlag::ReadWrite, &stpVersionOptions},
    {},
};

// Spanning-tree scalar .1, under 1.3.6.1.4.1.32473.12.15.1
const NmSNMPVarDescriptor stpState[] = {
    {"1.3.6.1.4.1.32473.12.15.1.1", "STP State Control", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::disabledEnabledFrom2},
    {},
};

// SMTP scalars, 1.3.6.1.4.1.32473.12.29.1.1 to .1.7
const NmSNMPVarDescriptor smtpControl[] = {
    {"1.3.6.1.4.1.32473.12.29.1.1", "SMTP Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::disabledEnabledFrom2},
    {"1.3.6.1.4.1.32473.12.29.1.2", "SMTP Server Address", NmSyntax::IpAddress, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.29.1.3", "SMTP Server Port", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.29.1.4", "SMTP Self Mail Address", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.29.1.5", "SMTP Test Messsage Subject", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.29.1.6", "SMTP Test Message Content", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.29.1.7", "SMTP Send Test Message", NmSyntax::Integer, NmVarFlag::ReadWrite, &sendNoAction},
    {},
};

// System log hosts, under 1.3.6.1.4.1.32473.12.12.2.1
const NmSNMPVarDescriptor systemLogHostTable[] = {
    {"1.3.6.1.4.1.32473.12.12.2.1.1", "Server Index", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.12.2.1.2", "IP Address", NmSyntax::IpAddress, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.12.2.1.3", "Facility", NmSyntax::Integer, NmVarFlag::ReadWrite, &facility},
    {"1.3.6.1.4.1.32473.12.12.2.1.4", "Severity", NmSyntax::Integer, NmVarFlag::ReadWrite, &severity},
    {"1.3.6.1.4.1.32473.12.12.2.1.5", "UDP Port", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.12.2.1.6", "State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::disabledEnabledFrom2},
    {"1.3.6.1.4.1.32473.12.12.2.1.7", "Row Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatusCreateDestroy},
    {},
};

// Agent supported update files, under 1.3.6.1.4.1.32473.12.1.2.1.1 (column .11 is not used)
const NmSNMPVarDescriptor agentSupportedUpdateFiles[] = {
    {"1.3.6.1.4.1.32473.12.1.2.1.1.1", "File Index", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.1.2.1.1.2", "File Description", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.1.2.1.1.3", "File Address", NmSyntax::IpAddress, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.1.2.1.1.4", "File Transfer Type", NmSyntax::Integer, NmVarFlag::ReadWrite, &transferType},
    {"1.3.6.1.4.1.32473.12.1.2.1.1.5", "File", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.1.2.1.1.6", "File Locate ID", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.1.2.1.1.7", "File Load Type", NmSyntax::Integer, NmVarFlag::ReadWrite, &loadType},
    {"1.3.6.1.4.1.32473.12.1.2.1.1.8", "File Control", NmSyntax::Integer, NmVarFlag::ReadWrite, &fileControl},
    {"1.3.6.1.4.1.32473.12.1.2.1.1.9", "File BIncrement", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::trueFalse},
    {"1.3.6.1.4.1.32473.12.1.2.1.1.10", "Multiple Image Control ID", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.1.2.1.1.12", "File IPv6 Address", NmSyntax::Ipv6Address, NmVarFlag::ReadWrite},
    {},
};

// Member switches, under 1.3.6.1.4.1.32473.12.8.1.3.1
const NmSNMPVarDescriptor memberSwitchTable[] = {
    {"1.3.6.1.4.1.32473.12.8.1.3.1.1", "ID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.8.1.3.1.2", "Device Name", NmSyntax::DisplayString, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.8.1.3.1.3", "MAC Address", NmSyntax::MacAddress, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.8.1.3.1.4", "Firmware Version", NmSyntax::DisplayString, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.8.1.3.1.5", "Capability", NmSyntax::DisplayString, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.8.1.3.1.6", "Platform", NmSyntax::DisplayString, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.8.1.3.1.7", "Hold Time", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.8.1.3.1.8", "Member Candidate ID", NmSyntax::Integer, NmVarFlag::ReadWrite},
    // .9 "Member Password" is written by the member dialog and never read back: a password is not shown.
    {"1.3.6.1.4.1.32473.12.8.1.3.1.10", "Member Row Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatusCreateDestroy},
    {},
};

// One member switch: the ID and the three columns the member dialog writes
const NmSNMPVarDescriptor memberSwitchEntry[] = {
    {"1.3.6.1.4.1.32473.12.8.1.3.1.1", "ID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.8.1.3.1.8", "Member Candidate ID", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.8.1.3.1.9", "Member Password", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.8.1.3.1.10", "Member Row Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatusCreateDestroy},
    {},
};

} // namespace DataSystemForms
