/*
 * Declares, as data only, the descriptor tables for single IP management. Each record pairs an OID
 * with a display label, an SNMP syntax and an access flag. Enumerated integer columns also carry
 * the address of an option list that maps stored numbers to text. Two lists are local to this file
 * and one comes from DataSharedOptions. In each local list's name, the trailing number is the
 * zero-based position of the column that points at it, so reordering columns leaves the names out
 * of step.
 */
#include "data/DataSingleIpMib.h"

#include "data/DataSharedOptions.h"
#include "mgmtlib/NmOptionList.h"

namespace DataSingleIpMib {

namespace {

// Values 1 to 3 for the writable Role State column of globalSettings. The final {0, nullptr} pair
// only marks the end of the list and is not a choice. Only that one column points at this array,
// through the list built from it below.
const NmOptionPair globalSettingsOption1Pairs[] = {{1, "cs"}, {2, "cas"}, {3, "ms"}, {0, nullptr}};
// Uses the same numbers 1 to 3 as the list above but with different labels, so the two tables
// cannot share one list. Here it labels the read-only Role State column of neighborSwitch, which
// follows that table's two index columns.
const NmOptionPair neighborSwitchOption2Pairs[] = {{1, "commander"}, {2, "candidate"}, {3, "member"}, {0, nullptr}};

// Built at load time in this order and destroyed at exit in reverse order.
const NmOptionList globalSettingsOption1(globalSettingsOption1Pairs);
// The neighborSwitch table takes only this object's address, which is fixed before any constructor
// runs, so the table can name it whatever the construction order.
const NmOptionList neighborSwitchOption2(neighborSwitchOption2Pairs);

} // namespace

// "Global Settings", under 1.3.6.1.4.1.32473.12.8.1.2
const NmSNMPVarDescriptor globalSettings[] = {
    {"1.3.6.1.4.1.32473.12.8.1.2.1", "Admin", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::disabledEnabledFrom2},
    {"1.3.6.1.4.1.32473.12.8.1.2.2", "Role State", NmSyntax::Integer, NmVarFlag::ReadWrite, &globalSettingsOption1},
    {"1.3.6.1.4.1.32473.12.8.1.2.3", "Hold Time", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.8.1.2.4", "Time Interval", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.8.1.2.5", "Group Name", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {},
};

// "Information", under 1.3.6.1.4.1.32473.12.8.1.1
const NmSNMPVarDescriptor information[] = {
    {"1.3.6.1.4.1.32473.12.8.1.1.1", "Version", NmSyntax::DisplayString, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.8.1.1.2", "Capability", NmSyntax::DisplayString, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.8.1.1.3", "Platform", NmSyntax::DisplayString, NmVarFlag::Readable},
    {},
};

// "Candidate Switch", under 1.3.6.1.4.1.32473.12.8.1.4.1
const NmSNMPVarDescriptor candidateSwitch[] = {
    {"1.3.6.1.4.1.32473.12.8.1.4.1.1", "ID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.8.1.4.1.2", "Device Name", NmSyntax::DisplayString, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.8.1.4.1.3", "MAC Address", NmSyntax::MacAddress, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.8.1.4.1.4", "Firmware Version", NmSyntax::DisplayString, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.8.1.4.1.5", "Capability", NmSyntax::DisplayString, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.8.1.4.1.6", "Platform", NmSyntax::DisplayString, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.8.1.4.1.7", "Hold Time", NmSyntax::Integer, NmVarFlag::Readable},
    {},
};

// "Group Information", under 1.3.6.1.4.1.32473.12.8.1.5.1
const NmSNMPVarDescriptor groupInformation[] = {
    {"1.3.6.1.4.1.32473.12.8.1.5.1.1", "MAC Address", NmSyntax::MacAddress, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.8.1.5.1.2", "Name", NmSyntax::DisplayString, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.8.1.5.1.3", "Device Name", NmSyntax::DisplayString, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.8.1.5.1.4", "MS Number", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.8.1.5.1.5", "Firmware Version", NmSyntax::DisplayString, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.8.1.5.1.6", "Capability", NmSyntax::DisplayString, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.8.1.5.1.7", "Platform", NmSyntax::DisplayString, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.8.1.5.1.8", "Hold Time", NmSyntax::Integer, NmVarFlag::Readable},
    {},
};

// "Neighbor Switch", under 1.3.6.1.4.1.32473.12.8.1.6.1
const NmSNMPVarDescriptor neighborSwitch[] = {
    {"1.3.6.1.4.1.32473.12.8.1.6.1.1", "Received Port", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.8.1.6.1.2", "MAC Address", NmSyntax::MacAddress, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.8.1.6.1.3", "Role State", NmSyntax::Integer, NmVarFlag::Readable, &neighborSwitchOption2},
    {},
};

} // namespace DataSingleIpMib
