/*
 * Installs the switch's set rules in a store's DeviceRules for its clock, SNTP, summer time, time
 * ranges and authentication lists, and holds the text and date helpers they share. Each
 * consistency check tests only values a set proposes and returns NoError when its object is not
 * among them. The clock's write effect and its two read views share one ClockBase, so a read shows
 * the last written time moved on by the time since that write.
 */
#include "sim/TimeAuthRules.h"

#include "sim/MibStore.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string_view>

namespace {

const OidVector Clock = {1, 3, 6, 1, 4, 1, 32473, 12, 10, 2};
const OidVector ClockInstance = {1, 3, 6, 1, 4, 1, 32473, 12, 10, 2, 0};
const OidVector SystemCurrentTime = {1, 3, 6, 1, 4, 1, 32473, 12, 10, 10, 1, 0};

const OidVector SntpState = {1, 3, 6, 1, 4, 1, 32473, 12, 10, 11, 1, 0};
const OidVector SntpSource = {1, 3, 6, 1, 4, 1, 32473, 12, 10, 11, 2, 0};
const OidVector SntpServer1 = {1, 3, 6, 1, 4, 1, 32473, 12, 10, 11, 3, 0};
const OidVector SntpServer2 = {1, 3, 6, 1, 4, 1, 32473, 12, 10, 11, 4, 0};
const OidVector SntpPollInterval = {1, 3, 6, 1, 4, 1, 32473, 12, 10, 11, 5, 0};
constexpr std::int32_t SntpEnabled = 3;
// Time source values: the system clock, or the server it follows.
constexpr std::int32_t SourceSystem = 0;
constexpr std::int32_t SourceServer1 = 1;
constexpr std::int32_t SourceServer2 = 2;

// These summer-time objects are given without their .0 instance, which addOctetCheck appends;
// RepeatOctets and AnnualOctets are the exact lengths their checks require.
const OidVector RepeatStart = {1, 3, 6, 1, 4, 1, 32473, 12, 10, 12, 3};
const OidVector RepeatEnd = {1, 3, 6, 1, 4, 1, 32473, 12, 10, 12, 4};
const OidVector AnnualStart = {1, 3, 6, 1, 4, 1, 32473, 12, 10, 12, 5};
const OidVector AnnualEnd = {1, 3, 6, 1, 4, 1, 32473, 12, 10, 12, 6};
constexpr std::size_t RepeatOctets = 6;
constexpr std::size_t AnnualOctets = 4;

const OidVector TimeRangeEntry = {1, 3, 6, 1, 4, 1, 32473, 12, 50, 3, 1, 1};
constexpr std::uint32_t RangeDays = 2;
constexpr std::uint32_t RangeStart = 3;
constexpr std::uint32_t RangeEnd = 4;

const OidVector LoginMethodEntry = {1, 3, 6, 1, 4, 1, 32473, 12, 5, 3, 1};
const OidVector EnableMethodEntry = {1, 3, 6, 1, 4, 1, 32473, 12, 5, 4, 1};
// This is the row-status column of both method-list tables; a proposed Destroy on the row named
// DefaultListName is refused.
constexpr std::uint32_t MethodListRowStatus = 10;
constexpr std::int32_t Destroy = 6;
const std::string DefaultListName = "default";

const OidVector ServerEntry = {1, 3, 6, 1, 4, 1, 32473, 12, 5, 10, 1};
constexpr std::uint32_t ServerKey = 4;
const OidVector GroupMemberEntry = {1, 3, 6, 1, 4, 1, 32473, 12, 5, 12, 1};
constexpr std::uint32_t MemberRowState = 4;
constexpr std::int32_t MemberDelete = 2;

constexpr std::array<std::string_view, 7> DayNames = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

OidVector append(OidVector oid, std::initializer_list<std::uint32_t> tail)
{
    oid.insert(oid.end(), tail);
    return oid;
}

// The unsigned char cast keeps bytes above 127 from reading as negative where char is signed.
unsigned octet(const std::string& bytes, std::size_t at)
{
    return static_cast<unsigned char>(bytes[at]);
}

// A missing value or one of any type other than OctetString or IpAddress gives nothing, which the
// checks treat as nothing to test.
std::optional<std::string> octetsOf(const DeviceRules::ProposedValues& values, const OidVector& oid)
{
    const auto value = values.value(oid);
    if (!value || (value->type() != MibType::OctetString && value->type() != MibType::IpAddress))
        return std::nullopt;
    return value->bytes();
}

// This relies on std::chrono's own calendar test, so month 0 or 13, day 0, and 29 February of a
// non-leap year all fail.
bool realDay(int year, unsigned month, unsigned day)
{
    using namespace std::chrono;
    return year_month_day{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}}.ok();
}

// Repeating summer time: week of the month (0 "last", 1-4), weekday in two
// octets (1 Sunday - 7 Saturday), month (0 none, 1-12), hour, minute.
SnmpErrorStatus checkRepeating(const std::string& bytes)
{
    if (bytes.size() != RepeatOctets)
        return SnmpErrorStatus::WrongLength;
    // The weekday is big-endian across octets 1 and 2: 0x00 0x07 gives 7 and passes, while 0x01
    // 0x00 gives 256 and fails.
    const unsigned weekday = octet(bytes, 1) << 8 | octet(bytes, 2);
    if (octet(bytes, 0) > 4 || weekday < 1 || weekday > 7 || octet(bytes, 3) > 12 || octet(bytes, 4) > 23
        || octet(bytes, 5) > 59)
        return SnmpErrorStatus::WrongValue;
    return SnmpErrorStatus::NoError;
}

// Annual summer time: day, month (0 none, 1-12), hour, minute; a day of a
// real month lies within that month (the device keeps no year: February
// has 28 days).
SnmpErrorStatus checkAnnual(const std::string& bytes)
{
    if (bytes.size() != AnnualOctets)
        return SnmpErrorStatus::WrongLength;
    const unsigned day = octet(bytes, 0);
    const unsigned month = octet(bytes, 1);
    if (month > 12 || octet(bytes, 2) > 23 || octet(bytes, 3) > 59)
        return SnmpErrorStatus::WrongValue;
    // Month 0 only caps the day at 31. A real month is tested in 2001, a non-leap year, so day 29
    // of month 2 fails, as does day 0 or day 31 of month 4.
    if (month == 0 ? day > 31 : !realDay(2001, month, day))
        return SnmpErrorStatus::WrongValue;
    return SnmpErrorStatus::NoError;
}

void addOctetCheck(DeviceRules& rules, const OidVector& object, SnmpErrorStatus (*check)(const std::string&))
{
    // The lambda tests object.0 only when the set proposes octets for it, so a set that leaves the
    // object alone or gives it another type passes.
    rules.addConsistencyCheck(object, [object, check](const DeviceRules::ProposedValues& values, const OidVector&) {
        const auto bytes = octetsOf(values, append(object, {0}));
        return bytes ? check(*bytes) : SnmpErrorStatus::NoError;
    });
}

// The time source follows the state and the servers: with SNTP enabled the
// device takes its time from the first server that is configured.
MibValue timeSource(const MibStore& store, const OidVector&, const MibValue&)
{
    // A server counts as configured when any byte of its value is non-zero; an absent object, or
    // one holding only zeros, does not.
    const auto configured = [&store](const OidVector& oid) {
        const MibObject* server = store.find(oid);
        return server && std::any_of(server->value.bytes().begin(), server->value.bytes().end(),
                                     [](char c) { return c != 0; });
    };
    const MibObject* state = store.find(SntpState);
    std::int32_t source = SourceSystem;
    if (state && state->value.asInteger() == SntpEnabled)
        source = configured(SntpServer1) ? SourceServer1 : configured(SntpServer2) ? SourceServer2 : SourceSystem;
    return MibValue::integer(source);
}

SnmpErrorStatus checkTimeRange(const DeviceRules::ProposedValues& values, const OidVector& row)
{
    const auto text = [&](std::uint32_t column) {
        OidVector oid = append(TimeRangeEntry, {column});
        oid.insert(oid.end(), row.begin(), row.end());
        return octetsOf(values, oid);
    };
    // Each column is checked only when this set proposes it, so a set that writes just the days
    // leaves the start and end times untested.
    if (const auto days = text(RangeDays); days && !TimeAuthRules::validDays(*days))
        return SnmpErrorStatus::WrongValue;
    for (const std::uint32_t column : {RangeStart, RangeEnd})
        if (const auto time = text(column); time && !TimeAuthRules::secondsOfDay(*time))
            return SnmpErrorStatus::WrongValue;
    return SnmpErrorStatus::NoError;
}

// Each sub-identifier after the length becomes one character: row {3, 'a', 'b', 'c'} gives "abc",
// while a length that disagrees with the row's size gives an empty name.
std::string nameOfRow(const OidVector& row)
{
    // A length-prefixed text index.
    if (row.empty() || row[0] != row.size() - 1)
        return {};
    return std::string(row.begin() + 1, row.end());
}

DeviceRules::ConsistencyCheck defaultListStays(const OidVector& entry)
{
    // Only the row named DefaultListName is guarded, and only when this set proposes its row
    // status; Destroy there gives InconsistentValue.
    return [entry](const DeviceRules::ProposedValues& values, const OidVector& row) {
        if (nameOfRow(row) != DefaultListName)
            return SnmpErrorStatus::NoError;
        OidVector status = append(entry, {MethodListRowStatus});
        status.insert(status.end(), row.begin(), row.end());
        const auto value = values.number(status);
        return value && *value == Destroy ? SnmpErrorStatus::InconsistentValue : SnmpErrorStatus::NoError;
    };
}

// A member (group name, server address, protocol) joins a group only when
// the server (address, protocol) exists.
SnmpErrorStatus memberNamesAServer(const MibStore& store, const DeviceRules::ProposedValues& values,
                                   const OidVector& row)
{
    // Nothing is checked when no row state is proposed or when it is MemberDelete, so this check
    // never blocks a removal.
    OidVector state = append(GroupMemberEntry, {MemberRowState});
    state.insert(state.end(), row.begin(), row.end());
    const auto written = values.number(state);
    if (!written || *written == MemberDelete)
        return SnmpErrorStatus::NoError;
    // The index must be a length-prefixed group name followed by exactly five sub-identifiers. For
    // example, {2, 'g', 'x', s1..s5} has 2 + 1 + 5 = 8 parts, and s1..s5 are looked up as a
    // ServerEntry row.
    if (row.empty() || row[0] + 1 + 5 != row.size())
        return SnmpErrorStatus::InconsistentValue;
    const OidVector server(row.begin() + 1 + row[0], row.end());
    const MibTable* servers = store.table(ServerEntry);
    return servers && store.rowExists(*servers, server) ? SnmpErrorStatus::NoError
                                                       : SnmpErrorStatus::InconsistentValue;
}

} // namespace

// Accepts comma-separated day names, each at most once, in any letter case but without spaces.
// "mon,Fri" passes; "Mon,Mon", "Mon, Tue", "Mon," and the empty text all fail, because an empty or
// unknown item is not a day.
bool TimeAuthRules::validDays(const std::string& text)
{
    std::array<bool, DayNames.size()> seen{};
    std::size_t from = 0;
    while (true) {
        const std::size_t comma = text.find(',', from);
        const std::string item = text.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
        const auto day = std::find_if(DayNames.begin(), DayNames.end(), [&item](std::string_view name) {
            return item.size() == name.size()
                   && std::equal(item.begin(), item.end(), name.begin(), [](char a, char b) {
                          return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
                      });
        });
        if (day == DayNames.end() || seen[std::size_t(day - DayNames.begin())])
            return false;
        seen[std::size_t(day - DayNames.begin())] = true;
        if (comma == std::string::npos)
            return true;
        from = comma + 1;
    }
}

// Reads H:MM:SS or HH:MM:SS as seconds since midnight, with nothing allowed after it. "9:05:00"
// gives 9*3600 + 5*60 = 32700, while "09:5:00", "24:00:00" and "09:05" give nothing.
std::optional<int> TimeAuthRules::secondsOfDay(const std::string& text)
{
    int parts[3] = {};
    std::size_t at = 0;
    for (int part = 0; part < 3; ++part) {
        const std::size_t start = at;
        // The at - start < 2 bound stops a part after two digits, so "123:00:00" reads 12 and then
        // fails at the missing colon.
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) && at - start < 2)
            parts[part] = parts[part] * 10 + (text[at++] - '0');
        const std::size_t digits = at - start;
        if (digits == 0 || (part > 0 && digits != 2))
            return std::nullopt;
        if (part < 2) {
            if (at >= text.size() || text[at] != ':')
                return std::nullopt;
            ++at;
        }
    }
    if (at != text.size() || parts[0] > 23 || parts[1] > 59 || parts[2] > 59)
        return std::nullopt;
    return parts[0] * 3600 + parts[1] * 60 + parts[2];
}

// The year is big-endian in octets 0 and 1, followed by a real calendar day, hour up to 23, minute
// up to 59, second up to 60 and tenths up to 9. The 11-octet form adds '+' or '-', zone hours up
// to 13 and zone minutes up to 59.
bool TimeAuthRules::validDateAndTime(const std::string& octets)
{
    if (octets.size() != 8 && octets.size() != 11)
        return false;
    const int year = int(octet(octets, 0) << 8 | octet(octets, 1));
    if (!realDay(year, octet(octets, 2), octet(octets, 3)) || octet(octets, 4) > 23 || octet(octets, 5) > 59
        || octet(octets, 6) > 60 || octet(octets, 7) > 9)
        return false;
    if (octets.size() == 11
        && ((octets[8] != '+' && octets[8] != '-') || octet(octets, 9) > 13 || octet(octets, 10) > 59))
        return false;
    return true;
}

// deciSeconds may be negative, and invalid input comes back unchanged. A leap second of 60 counts
// as 59, and octets 8 to 10 are copied as they are.
std::string TimeAuthRules::advanceDateAndTime(const std::string& octets, std::int64_t deciSeconds)
{
    using namespace std::chrono;
    if (!validDateAndTime(octets))
        return octets;
    const int year = int(octet(octets, 0) << 8 | octet(octets, 1));
    const sys_days date{std::chrono::year{year} / std::chrono::month{octet(octets, 2)} / std::chrono::day{octet(octets, 3)}};
    const std::int64_t tenths = ((std::int64_t(octet(octets, 4)) * 60 + octet(octets, 5)) * 60 + std::min(octet(octets, 6), 59u)) * 10
                                + octet(octets, 7) + deciSeconds;
    const std::int64_t dayTenths = 864000;
    // This is floor division, so a negative total moves back a day. For example, 23:59:59.5 plus
    // 10 tenths is 864005 tenths: one day on with 5 left, which gives 00:00:00.5 the next day. A
    // total of -1 gives -1 day with 863999 left, which is 23:59:59.9 the day before.
    const auto days = tenths >= 0 ? tenths / dayTenths : -((-tenths + dayTenths - 1) / dayTenths);
    const std::int64_t inDay = tenths - days * dayTenths;
    const year_month_day moved{date + std::chrono::days{days}};
    std::string out = octets;
    const int newYear = int(moved.year());
    out[0] = char(newYear >> 8);
    out[1] = char(newYear & 0xFF);
    out[2] = char(unsigned(moved.month()));
    out[3] = char(unsigned(moved.day()));
    out[4] = char(inDay / 36000);
    out[5] = char(inDay / 600 % 60);
    out[6] = char(inDay / 10 % 60);
    out[7] = char(inDay % 10);
    return out;
}

void TimeAuthRules::install(MibStore& store)
{
    DeviceRules& rules = store.rules();

    // The clock runs from the time last written (or from start-up).
    struct ClockBase {
        // The base is set when install runs and is reset by each write.
        std::chrono::steady_clock::time_point since = std::chrono::steady_clock::now();
    };
    const auto clock = std::make_shared<ClockBase>();
    const auto tenthsSince = [clock] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - clock->since)
                   .count()
               / 100;
    };
    // A proposed clock value must have 8 or 11 octets (WrongLength otherwise) and must form a
    // valid DateAndTime (WrongValue otherwise).
    rules.addConsistencyCheck(Clock, [](const DeviceRules::ProposedValues& values, const OidVector&) {
        const auto bytes = octetsOf(values, ClockInstance);
        if (!bytes)
            return SnmpErrorStatus::NoError;
        if (bytes->size() != 8 && bytes->size() != 11)
            return SnmpErrorStatus::WrongLength;
        return validDateAndTime(*bytes) ? SnmpErrorStatus::NoError : SnmpErrorStatus::WrongValue;
    });
    rules.addWriteEffect(Clock, [clock](MibStore&, const OidVector&, const MibValue&) {
        clock->since = std::chrono::steady_clock::now();
    });
    rules.addReadView(Clock, [tenthsSince](const MibStore&, const OidVector&, const MibValue& stored) {
        // The stored time is moved on by whole tenths, truncated from milliseconds, so 1234 ms
        // adds 12.
        return MibValue::octets(advanceDateAndTime(stored.bytes(), tenthsSince()));
    });
    // "System Time" shows the same clock as a text.
    rules.addReadView(SystemCurrentTime, [tenthsSince](const MibStore& store, const OidVector&, const MibValue& stored) {
        // Without a valid clock object, this reads as its own stored value. Otherwise it shows the
        // moved clock as YYYY-MM-DD HH:MM:SS, without tenths or zone.
        const MibObject* held = store.find(ClockInstance);
        if (!held || !validDateAndTime(held->value.bytes()))
            return stored;
        const std::string now = advanceDateAndTime(held->value.bytes(), tenthsSince());
        char text[32];
        std::snprintf(text, sizeof text, "%04u-%02u-%02u %02u:%02u:%02u", octet(now, 0) << 8 | octet(now, 1),
                      octet(now, 2), octet(now, 3), octet(now, 4), octet(now, 5), octet(now, 6));
        return MibValue::octets(text);
    });

    addOctetCheck(rules, RepeatStart, checkRepeating);
    addOctetCheck(rules, RepeatEnd, checkRepeating);
    addOctetCheck(rules, AnnualStart, checkAnnual);
    addOctetCheck(rules, AnnualEnd, checkAnnual);

    rules.addReadView(SntpSource, timeSource);
    // The poll interval gets this range only if the store already holds the object when install
    // runs; the token's error text is not looked at.
    if (MibObject* poll = store.find(SntpPollInterval)) {
        std::string error;
        poll->constraint.addToken("range=30..99999", &error);
    }

    rules.addConsistencyCheck(TimeRangeEntry, checkTimeRange);

    rules.addConsistencyCheck(LoginMethodEntry, defaultListStays(LoginMethodEntry), true);
    rules.addConsistencyCheck(EnableMethodEntry, defaultListStays(EnableMethodEntry), true);

    // Reads of the server key column always give empty octets, whatever is stored.
    rules.addReadView(append(ServerEntry, {ServerKey}),
                      [](const MibStore&, const OidVector&, const MibValue&) { return MibValue::octets({}); });
    rules.addConsistencyCheck(GroupMemberEntry, [&store](const DeviceRules::ProposedValues& values, const OidVector& row) {
        return memberNamesAServer(store, values, row);
    });
}
