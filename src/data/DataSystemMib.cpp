/*
 * Defines the descriptor tables of the generated time, system log, SMTP and cable diagnostics
 * windows, with private option lists for their enumerated columns. A list whose values belong to
 * one window is kept here and named after that table and the 0-based position of the row using it.
 * For example, cableDiagnosticsOption11 serves Action, the twelfth row after Port Index, two
 * status groups and four lengths. Shared value sets come from DataSharedOptions. Some tables
 * gather scalars from several subtrees, and read-only and writable rows sit side by side, each
 * marked by its own flag.
 */
#include "data/DataSystemMib.h"

#include "data/DataSharedOptions.h"
#include "mgmtlib/NmOptionList.h"

namespace DataSystemMib {

namespace {

// Used by row 1 of systemLogGlobalSettings, Log Save Method, with values 1 to 3.
const NmOptionPair systemLogGlobalSettingsOption1Pairs[] = {{1, "time-interval"}, {2, "on-demand"}, {3, "log-trigger"}, {0, nullptr}};
// Used by row 0, the only row of smtpSmtpInformationTable, which is read-only. Its values start at
// 1.
const NmOptionPair smtpSmtpInformationTableOption0Pairs[] = {{1, "success"}, {2, "failed"}, {3, "in-processing"}, {0, nullptr}};
// Port Type values for row 1 of cableDiagnostics, numbered from 0. The closing pair's 0 equals
// fastEthernet's value, so only the null name marks the end.
const NmOptionPair cableDiagnosticsOption1Pairs[] = {{0, "fastEthernet"}, {1, "gigaEthernet"}, {2, "other"}, {0, nullptr}};
// Link Status values for row 2, also numbered from 0, so 1 reads as link-up.
const NmOptionPair cableDiagnosticsOption2Pairs[] = {{0, "link-down"}, {1, "link-up"}, {2, "other"}, {0, nullptr}};
// Used by the writable Action row (11). Here other is 3, while in the port type and link lists it
// is 2, so the same word stands for different numbers depending on the list.
const NmOptionPair cableDiagnosticsOption11Pairs[] = {{1, "action"}, {2, "processing"}, {3, "other"}, {0, nullptr}};
// Used by the read-only Status row (12), with values 1 to 4. A value of 4 reads as
// last-test-failed.
const NmOptionPair cableDiagnosticsOption12Pairs[] = {{1, "not-run"}, {2, "processing"}, {3, "last-test-ok"}, {4, "last-test-failed"}, {0, nullptr}};

// Built at load time in this order and destroyed at exit in reverse order.
const NmOptionList systemLogGlobalSettingsOption1(systemLogGlobalSettingsOption1Pairs);
const NmOptionList smtpSmtpInformationTableOption0(smtpSmtpInformationTableOption0Pairs);
const NmOptionList cableDiagnosticsOption1(cableDiagnosticsOption1Pairs);
const NmOptionList cableDiagnosticsOption2(cableDiagnosticsOption2Pairs);
const NmOptionList cableDiagnosticsOption11(cableDiagnosticsOption11Pairs);
const NmOptionList cableDiagnosticsOption12(cableDiagnosticsOption12Pairs);

} // namespace

// "Time Management" > "System Time", under 1.3.6.1.4.1.32473.12.10
const NmSNMPVarDescriptor timeSystemTime[] = {
    {"1.3.6.1.4.1.32473.12.10.3", "Clock Reset On Reboot", NmSyntax::Integer, NmVarFlag::Readable, &DataSharedOptions::trueFalse},
    {"1.3.6.1.4.1.32473.12.10.10.1", "Current Time", NmSyntax::DisplayString, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.10.10.2", "System Up Time", NmSyntax::DisplayString, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.10.10.3", "System Boot Time", NmSyntax::DisplayString, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.10.10.4", "System Time Zone (-779-839)", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {},
};

// "System Log Management" > "Global Settings", under 1.3.6.1.4.1.32473.12.12
const NmSNMPVarDescriptor systemLogGlobalSettings[] = {
    {"1.3.6.1.4.1.32473.12.12.1", "System Log Control State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::disabledEnabledFrom2},
    {"1.3.6.1.4.1.32473.12.12.3.1", "Log Save Method", NmSyntax::Integer, NmVarFlag::ReadWrite, &systemLogGlobalSettingsOption1},
    {"1.3.6.1.4.1.32473.12.12.3.2", "Log Save Time Interval", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.12.4.1", "System Log Control Clear Log", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::otherStart},
    {},
};

// "SMTP Management" > "SMTP Information Table", under 1.3.6.1.4.1.32473.12.29.2
const NmSNMPVarDescriptor smtpSmtpInformationTable[] = {
    {"1.3.6.1.4.1.32473.12.29.2.1", "SMTP Send Test Status", NmSyntax::Integer, NmVarFlag::Readable, &smtpSmtpInformationTableOption0},
    {},
};

// "SMTP Management" > "Mail Receiver Table", under 1.3.6.1.4.1.32473.12.29.3.1.1
const NmSNMPVarDescriptor smtpMailReceiverTable[] = {
    {"1.3.6.1.4.1.32473.12.29.3.1.1.1", "SMTP Mail Receiver Address Index", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.29.3.1.1.2", "SMTP Mail Receiver Address", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.29.3.1.1.3", "SMTP Mail Receiver Address State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatusCreateDestroy},
    {},
};

// "Cable Diagnostics", under 1.3.6.1.4.1.32473.12.58.1.1.1
const NmSNMPVarDescriptor cableDiagnostics[] = {
    {"1.3.6.1.4.1.32473.12.58.1.1.1.1", "Port Index", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.58.1.1.1.2", "Port Type", NmSyntax::Integer, NmVarFlag::Readable, &cableDiagnosticsOption1},
    {"1.3.6.1.4.1.32473.12.58.1.1.1.3", "Link Status", NmSyntax::Integer, NmVarFlag::Readable, &cableDiagnosticsOption2},
    {"1.3.6.1.4.1.32473.12.58.1.1.1.4", "Pair1 Status", NmSyntax::Integer, NmVarFlag::Readable, &DataSharedOptions::cablePairStatus},
    {"1.3.6.1.4.1.32473.12.58.1.1.1.5", "Pair2 Status", NmSyntax::Integer, NmVarFlag::Readable, &DataSharedOptions::cablePairStatus},
    {"1.3.6.1.4.1.32473.12.58.1.1.1.6", "Pair3 Status", NmSyntax::Integer, NmVarFlag::Readable, &DataSharedOptions::cablePairStatus},
    {"1.3.6.1.4.1.32473.12.58.1.1.1.7", "Pair4 Status", NmSyntax::Integer, NmVarFlag::Readable, &DataSharedOptions::cablePairStatus},
    {"1.3.6.1.4.1.32473.12.58.1.1.1.8", "Pair1 Length", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.58.1.1.1.9", "Pair2 Length", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.58.1.1.1.10", "Pair3 Length", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.58.1.1.1.11", "Pair4 Length", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.58.1.1.1.12", "Action", NmSyntax::Integer, NmVarFlag::ReadWrite, &cableDiagnosticsOption11},
    {"1.3.6.1.4.1.32473.12.58.1.1.1.13", "Status", NmSyntax::Integer, NmVarFlag::Readable, &cableDiagnosticsOption12},
    {},
};

} // namespace DataSystemMib
