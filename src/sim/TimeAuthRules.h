#pragma once
// The switch's rules for its clock and time settings and for user
// authentication:
//
// - the clock (a DateAndTime) runs; a write sets it to the time written,
//   from where it runs on; "System Time"'s current-time text follows it;
//   a date or time that does not exist is refused (wrongValue), a value
//   of another length too (wrongLength);
// - summer time: repeating start and end are 6 octets, annual ones 4
//   (else wrongLength), their fields within their ranges (else wrongValue);
// - SNTP: the time source follows the state and the servers configured;
//   the poll interval is 30 to 99999 seconds;
// - time ranges: the days text is a list of MON ... SUN (in any case)
//   without repeats, kept as written; the times hh:mm:ss;
// - the method list named "default" cannot be destroyed;
// - server keys are write-only: they read back empty;
// - a server group member names a server that exists.
#include "sim/MibOid.h"

#include <cstdint>
#include <optional>
#include <string>

class MibStore;

class TimeAuthRules {
public:
    static void install(MibStore& store);

    // Whether the text is a list of distinct days ("MON,FRI", "Tue"): not
    // empty, no empty item, no unknown or repeated day. Days are matched
    // without regard to case; the device keeps the text as written.
    static bool validDays(const std::string& text);
    // "hh:mm:ss" (hour 0-23, one or two digits) as seconds of the day.
    static std::optional<int> secondsOfDay(const std::string& text);
    // Whether a DateAndTime value (8 or 11 octets) names a real date and time.
    static bool validDateAndTime(const std::string& octets);
    // The DateAndTime value moved on by the given tenths of a second, the
    // offset from UTC kept.
    static std::string advanceDateAndTime(const std::string& octets, std::int64_t deciSeconds);
};
