// The switch's rules for its clock, summer time, SNTP and time ranges and
// for authentication lists, servers and server groups, as Net-SNMP's
// snmpset and snmpget see them.
#include "SimToolCalls.h"

#include "sim/TimeAuthRules.h"

#include <gtest/gtest.h>

namespace {

// Numeric OIDs of scalars under the switch's enterprise subtree, each with its .0 instance.
const QString Clock = QStringLiteral("1.3.6.1.4.1.32473.12.10.2.0");
const QString SystemCurrentTime = QStringLiteral("1.3.6.1.4.1.32473.12.10.10.1.0");
const QString SntpState = QStringLiteral("1.3.6.1.4.1.32473.12.10.11.1.0");
const QString SntpSource = QStringLiteral("1.3.6.1.4.1.32473.12.10.11.2.0");
const QString SntpServer1 = QStringLiteral("1.3.6.1.4.1.32473.12.10.11.3.0");
const QString SntpServer2 = QStringLiteral("1.3.6.1.4.1.32473.12.10.11.4.0");
const QString SntpPoll = QStringLiteral("1.3.6.1.4.1.32473.12.10.11.5.0");
const QString RepeatStart = QStringLiteral("1.3.6.1.4.1.32473.12.10.12.3.0");
const QString AnnualEnd = QStringLiteral("1.3.6.1.4.1.32473.12.10.12.6.0");
// Time range "night" (5 octets, length-prefixed).
const QString RangeRow = QStringLiteral(".5.110.105.103.104.116");
// Column prefix of the time-range table. A column number and RangeRow are appended, e.g.
// RangeColumn + "5" + RangeRow is the row status of "night".
const QString RangeColumn = QStringLiteral("1.3.6.1.4.1.32473.12.50.3.1.1.");
// Length-prefixed row index of a method list: a length of seven, then seven octets.
const QString DefaultRow = QStringLiteral(".7.100.101.102.97.117.108.116");
const QString LoginStatus = QStringLiteral("1.3.6.1.4.1.32473.12.5.3.1.10");
const QString EnableStatus = QStringLiteral("1.3.6.1.4.1.32473.12.5.4.1.10");
// Column prefix of the server table. After the column number comes an IPv4 address and one further
// sub-identifier, as in the last test.
const QString ServerColumn = QStringLiteral("1.3.6.1.4.1.32473.12.5.10.1.");
const QString MemberState = QStringLiteral("1.3.6.1.4.1.32473.12.5.12.1.4");

// Each test gets its own fixture and so its own simulator, started in SetUp, so writes made in one
// test never reach another.
class TimeAuthRulesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(sim.start()) << sim.output().toStdString(); }

    ToolResult set(const QStringList& bindings) { return simSet(sim, bindings); }
    QString get(const QString& oid) { return simGet(sim, oid); }
    // A refusal must both fail the tool and name the expected SNMP error in its error stream. A
    // refusal for any other reason fails this check.
    static void expectRefused(const ToolResult& result, const char* reason)
    {
        EXPECT_NE(result.code, 0);
        EXPECT_TRUE(result.err.contains(QLatin1String(reason))) << result.all().toStdString();
    }

    VrxSimFixture sim;
};

// Checks the text rules directly, without a simulator. Days are comma-separated three-letter names
// in any case, with no empty item, no repeat even across cases, and no full name. A daily time
// needs three fields, an hour below 24 written with one or two digits, and two-digit minutes below
// 60.
TEST(TimeAuthRuleTexts, DaysTextsAndDailyTimes)
{
    const std::pair<const char*, bool> days[] = {
        {"MON,FRI", true}, {"tue", true},        {"Sun,Mon", true},   {"", false},      {",TUE,FRI", false},
        {"MON,,FRI", false}, {"MON,mon", false}, {"MONDAY", false},   {"MON,", false},
    };
    for (const auto& [text, valid] : days) {
        SCOPED_TRACE(text);
        EXPECT_EQ(TimeAuthRules::validDays(text), valid);
    }
    const std::pair<const char*, bool> times[] = {{"08:30:00", true}, {"8:30:00", true},  {"23:59:59", true},
                                                  {"24:00:00", false}, {"12:60:00", false}, {"12:30", false},
                                                  {"12:3:00", false},  {"", false},         {"ab:cd:ef", false}};
    for (const auto& [text, valid] : times) {
        SCOPED_TRACE(text);
        EXPECT_EQ(TimeAuthRules::secondsOfDay(text).has_value(), valid);
    }
}

TEST(TimeAuthRuleTexts, ClockMovesOnAcrossDaysAndYears)
{
    // 2026-12-31 23:59:59.5, +1:0
    const std::string before = {char(0x07), char(0xEA), 12, 31, 23, 59, 59, 5, '+', 1, 0};
    // The second argument counts tenths of a second. Adding 10 moves 23:59:59.5 to 00:00:00.5,
    // which rolls over the day, the month and the year's low byte, while the tenths and the zone
    // bytes stay as they were.
    const std::string after = TimeAuthRules::advanceDateAndTime(before, 10);
    EXPECT_EQ(after, std::string({char(0x07), char(0xEB), 1, 1, 0, 0, 0, 5, '+', 1, 0}));
    // The eight-byte form without a zone is also checked against the calendar, so day 30 of month
    // 2 is invalid.
    EXPECT_FALSE(TimeAuthRules::validDateAndTime({char(0x07), char(0xEA), 2, 30, 0, 0, 0, 0}));
}

// The clock runs, a write moves it, and System Time's text follows it.
TEST_F(TimeAuthRulesTest, ClockRunsFromTheTimeWritten)
{
    // Polls rather than sleeps. The predicate holds once the seconds byte has reached 6, and a
    // reply shorter than eight bytes never matches.
    ASSERT_EQ(set({Clock, "x", "07D0010203040500"}).code, 0); // 2000-1-2 03:04:05.0
    // Read again until it has moved on a second (03:04:06).
    const QByteArray clock = hexBytesOf(simGetUntil(sim, Clock, [](const QString& value) {
        const QByteArray bytes = hexBytesOf(value);
        return bytes.size() >= 8 && int(bytes[6]) >= 6;
    }));
    // Guards the indexing below against a shorter reply.
    ASSERT_GE(clock.size(), 8);
    EXPECT_EQ(clock.left(5), QByteArray::fromHex("07D0010203"));
    EXPECT_EQ(int(clock[5]), 4);
    EXPECT_GE(int(clock[6]), 6); // at least a second later
    // The upper bound of 30 seconds allows for slow polling while the minute byte still reads 4.
    EXPECT_LE(int(clock[6]), 30);
    // System Time's text must show the same date, hour and minute that the bytes carry.
    EXPECT_TRUE(get(SystemCurrentTime).contains(QStringLiteral("\"2000-01-02 03:04:"))) << get(SystemCurrentTime).toStdString();

    // Not a date or time of the calendar; not a DateAndTime length.
    expectRefused(set({Clock, "x", "07D00102030405000000"}), "wrongLength");
    expectRefused(set({Clock, "x", "07D0021E03040500"}), "wrongValue");
    expectRefused(set({Clock, "x", "07D0010218000000"}), "wrongValue");
    // After the three refusals the clock still holds the date written first, so a refused write
    // changes nothing.
    EXPECT_EQ(hexBytesOf(get(Clock)).left(4), QByteArray::fromHex("07D00102"));
}

// RepeatStart takes six bytes and AnnualEnd takes four. A wrong size gives wrongLength, a right
// size with an out-of-range byte gives wrongValue, and an accepted value reads back byte for byte.
TEST_F(TimeAuthRulesTest, SummerTimeValuesHaveTheirLengthAndRanges)
{
    struct Case {
        QString oid;
        const char* hex;
        const char* reason; // null: accepted
    };
    const Case cases[] = {
        {RepeatStart, "010001030200", nullptr},  {RepeatStart, "0100010302", "wrongLength"},
        {RepeatStart, "01000103020000", "wrongLength"}, {RepeatStart, "050001030200", "wrongValue"},
        {RepeatStart, "010008030200", "wrongValue"},    {RepeatStart, "01000103183C", "wrongValue"},
        {AnnualEnd, "1C0A0300", nullptr},        {AnnualEnd, "1C0A03", "wrongLength"},
        {AnnualEnd, "1E020000", "wrongValue"},   {AnnualEnd, "000A0300", "wrongValue"},
        {AnnualEnd, "010D0000", "wrongValue"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hex));
        const ToolResult result = set({c.oid, "x", c.hex});
        if (c.reason) {
            expectRefused(result, c.reason);
        } else {
            EXPECT_EQ(result.code, 0) << result.all().toStdString();
            EXPECT_EQ(hexBytesOf(get(c.oid)), QByteArray::fromHex(c.hex));
        }
    }
}

// The source reading changes with the state and with whether the first server is all zeros. The
// poll interval refuses 29 but takes 99999.
TEST_F(TimeAuthRulesTest, TimeSourceFollowsTheStateAndTheServers)
{
    ASSERT_EQ(set({SntpState, "i", "2"}).code, 0);
    EXPECT_EQ(get(SntpSource), "INTEGER: 0");
    ASSERT_EQ(set({SntpState, "i", "3", SntpServer1, "a", "0.0.0.0", SntpServer2, "a", "10.1.1.2"}).code, 0);
    EXPECT_EQ(get(SntpSource), "INTEGER: 2");
    ASSERT_EQ(set({SntpServer1, "a", "10.1.1.1"}).code, 0);
    EXPECT_EQ(get(SntpSource), "INTEGER: 1");
    expectRefused(set({SntpPoll, "i", "29"}), "wrongValue");
    EXPECT_EQ(set({SntpPoll, "i", "99999"}).code, 0);
}

TEST_F(TimeAuthRulesTest, TimeRangesCheckTheirDaysAndTimes)
{
    // Writes the days, start, end and createAndGo in one request, so the row is checked as a whole
    // as it is created. A refused row is not made, which lets the next call use the same index
    // again.
    const auto create = [&](const char* days, const char* start, const char* end) {
        return set({RangeColumn + "2" + RangeRow, "s", days, RangeColumn + "3" + RangeRow, "s", start,
                    RangeColumn + "4" + RangeRow, "s", end, RangeColumn + "5" + RangeRow, "i", "4"});
    };
    expectRefused(create(",TUE,FRI", "08:00:00", "17:00:00"), "wrongValue");
    expectRefused(create("TUE,FRI", "8:00", "17:00:00"), "wrongValue");
    expectRefused(create("TUE,FRI", "08:00:00", "25:00:00"), "wrongValue");
    // Only this call has valid days and two valid times.
    ASSERT_EQ(create("TUE,FRI", "08:00:00", "17:00:00").code, 0);
    // The device keeps the days as written.
    EXPECT_EQ(get(RangeColumn + "2" + RangeRow), "STRING: \"TUE,FRI\"");
}

TEST_F(TimeAuthRulesTest, TheDefaultMethodListsStay)
{
    // Destroying (6) either default list is refused, and its row still reads active (1).
    for (const QString& status : {LoginStatus, EnableStatus}) {
        SCOPED_TRACE(status.toStdString());
        expectRefused(set({status + DefaultRow, "i", "6"}), "inconsistentValue");
        EXPECT_EQ(get(status + DefaultRow), "INTEGER: 1");
    }
    // Another list goes.
    const QString remote = QStringLiteral(".6.114.101.109.111.116.101");
    // A list other than the default can be destroyed, and its row then reads No Such Instance.
    EXPECT_EQ(set({LoginStatus + remote, "i", "6"}).code, 0);
    EXPECT_TRUE(get(LoginStatus + remote).contains(QStringLiteral("No Such Instance")));
}

TEST_F(TimeAuthRulesTest, ServerKeysReadBackEmptyAndMembersNeedAServer)
{
    const QString server = QStringLiteral(".10.9.9.9.4"); // 10.9.9.9, RADIUS
    // Creates the server with its key and createAndGo in a single request.
    ASSERT_EQ(set({ServerColumn + "4" + server, "s", "s3cret", ServerColumn + "7" + server, "i", "4"}).code, 0);
    // The key reads back as an empty string, not the value that was written.
    EXPECT_TRUE(get(ServerColumn + "4" + server).endsWith(QStringLiteral("\"\""))) << get(ServerColumn + "4" + server).toStdString();
    EXPECT_FALSE(sim.output().contains(QStringLiteral("s3cret")));
    // Keeps the last logged binding for the key column. The set log must hold the key masked as
    // *** while the simulator's output never contains it.
    QString masked;
    for (const SetLog::Binding& binding : SetLog::allBindings(sim.sets()))
        if (binding.oid == ServerColumn + "4" + server)
            masked = binding.value;
    EXPECT_EQ(masked, "***");

    // Group "grp" (3 octets): a member of a server that exists joins, one
    // of a server that does not is refused.
    const QString group = QStringLiteral(".3.103.114.112");
    // A member for a server index that was never created is refused. A member for the created
    // server joins and can then be set to 2.
    expectRefused(set({MemberState + group + ".10.9.9.8.4", "i", "1"}), "inconsistentValue");
    EXPECT_EQ(set({MemberState + group + ".10.9.9.9.4", "i", "1"}).code, 0);
    EXPECT_EQ(get(MemberState + group + ".10.9.9.9.4"), "INTEGER: 1");
    EXPECT_EQ(set({MemberState + group + ".10.9.9.9.4", "i", "2"}).code, 0);
}

} // namespace
