#pragma once
// Descriptor tables of the time settings windows: the device clock, SNTP,
// summer time and the named time ranges.
// Each table is ended by a record whose OID is null; index columns come first.
#include "mgmtlib/NmSNMPVarDescriptor.h"

namespace DataTimeForms {

// TCurrentTimeForm: clock capacity, current clock and reset-on-reboot (scalar group).
extern const NmSNMPVarDescriptor currentTime[];

// TfrmNetwroktime: SNTP state, time source, servers and poll interval (scalar group).
extern const NmSNMPVarDescriptor networkTime[];

// TfrmSummerTime: summer time status and offset (scalar group, read synchronously).
extern const NmSNMPVarDescriptor summerTimeStatus[];
// TfrmSummerTime: start and end of a repeating summer time, 6 octets each
// (scalar group, read synchronously).
extern const NmSNMPVarDescriptor summerTimeRepeating[];
// TfrmSummerTime: start and end of an annual summer time, 4 octets each
// (scalar group, read synchronously).
extern const NmSNMPVarDescriptor summerTimeAnnual[];

// TTimeRangeForm: the named time ranges (list kind 3, one index column).
extern const NmSNMPVarDescriptor timeRangeTable[];

} // namespace DataTimeForms
