/*
 * Defines the descriptor tables of the time windows: the device clock, SNTP settings, summer time
 * status with its repeating and annual schedules, and named time ranges. Each record gives OID,
 * caption, syntax and access. Enumerated columns point either at the two option lists built here
 * from pair arrays or at shared lists in DataSharedOptions. Every table ends with an empty record.
 */
#include "data/DataTimeForms.h"

#include "data/DataSharedOptions.h"
#include "mgmtlib/NmOptionList.h"

namespace DataTimeForms {

namespace {

// The first pair, system, has value 0, the same as the {0, nullptr} end pair, so the end is found
// only by its null name. The list built from this array serves "Time Source", which is Readable
// only, so its names are only displayed.
const NmOptionPair timeSourcePairs[] = {{0, "system"}, {1, "server1"}, {2, "server2"}, {0, nullptr}};
// Value 0 (disable) again shares its number with the end pair. Values 1 and 2 are written through
// the writable "Summer Time Status" column.
const NmOptionPair summerTimeModePairs[] = {{0, "disable"}, {1, "repeating"}, {2, "annual"}, {0, nullptr}};

// Built at load time in this order and destroyed at exit in reverse order.
const NmOptionList timeSource(timeSourcePairs);
// Internal to this file and referenced only by "Summer Time Status" in summerTimeStatus.
const NmOptionList summerTimeMode(summerTimeModePairs);

} // namespace

// Under 1.3.6.1.4.1.32473.12.10; only the clock itself is writable.
const NmSNMPVarDescriptor currentTime[] = {
    {"1.3.6.1.4.1.32473.12.10.1", "Time Capacity", NmSyntax::BitString, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.10.2", "Current Clock(Example 1992-5-26,13:30:15.0)", NmSyntax::DateAndTime, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.10.3", "Clock Reset On Reboot", NmSyntax::Integer, NmVarFlag::Readable, &DataSharedOptions::trueFalse},
    {},
};

// Under 1.3.6.1.4.1.32473.12.10.11; the time source is read only.
const NmSNMPVarDescriptor networkTime[] = {
    {"1.3.6.1.4.1.32473.12.10.11.1", "Network Time State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::disabledEnabledFrom2},
    {"1.3.6.1.4.1.32473.12.10.11.2", "Time Source", NmSyntax::Integer, NmVarFlag::Readable, &timeSource},
    {"1.3.6.1.4.1.32473.12.10.11.3", "Server1 IP Address", NmSyntax::IpAddress, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.10.11.4", "Server2 IP Address", NmSyntax::IpAddress, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.10.11.5", "Poll Interval (30-99999 sec)", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {},
};

// Under 1.3.6.1.4.1.32473.12.10.12; the offset is in minutes.
const NmSNMPVarDescriptor summerTimeStatus[] = {
    {"1.3.6.1.4.1.32473.12.10.12.1", "Summer Time Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &summerTimeMode},
    {"1.3.6.1.4.1.32473.12.10.12.2", "Summer Time Offset", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {},
};

// Week of the month, weekday (two octets), month, hour, minute.
const NmSNMPVarDescriptor summerTimeRepeating[] = {
    {"1.3.6.1.4.1.32473.12.10.12.3", "Repeat Summer Time Start", NmSyntax::OctetString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.10.12.4", "Repeat Summer Time End", NmSyntax::OctetString, NmVarFlag::ReadWrite},
    {},
};

// Day of the month, month, hour, minute.
const NmSNMPVarDescriptor summerTimeAnnual[] = {
    {"1.3.6.1.4.1.32473.12.10.12.5", "Annual Summer Time Start", NmSyntax::OctetString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.10.12.6", "Annual Summer Time End", NmSyntax::OctetString, NmVarFlag::ReadWrite},
    {},
};

// Under 1.3.6.1.4.1.32473.12.50.3.1.1, indexed by the range name.
const NmSNMPVarDescriptor timeRangeTable[] = {
    {"1.3.6.1.4.1.32473.12.50.3.1.1.1", "Range Name", NmSyntax::DisplayString, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.50.3.1.1.2", "Select Days", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.50.3.1.1.3", "Start Time", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.50.3.1.1.4", "End Time", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.50.3.1.1.5", "Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatusCreateDestroy},
    {},
};

} // namespace DataTimeForms
