// The faults vrx-sim plays on request, as a reliability test sees them
// through Net-SNMP's tools.
#include "SimToolCalls.h"

#include <gtest/gtest.h>

namespace {

const QString SysName = QStringLiteral("1.3.6.1.2.1.1.5.0");

// One get, no retry, with the given time-out in seconds.
ToolResult getOnce(const VrxSimFixture& sim, const char* timeout)
{
    // With -r 0 a single time-out decides the outcome. The time-out is passed through as seconds
    // and may be fractional, such as "0.3".
    return runSnmpTool(QStringLiteral("snmpget"),
                       {QStringLiteral("-v2c"), QStringLiteral("-c"), VrxSimFixture::ReadCommunity, QStringLiteral("-On"),
                        QStringLiteral("-t"), QString::fromLatin1(timeout), QStringLiteral("-r"), QStringLiteral("0"),
                        sim.agent(), SysName});
}

// A request counts as answered only with exit code 0 and the expected sysName value. Any other
// failure counts as neither answered nor timed out.
bool answered(const ToolResult& result)
{
    return result.code == 0 && result.out.contains(QStringLiteral("STRING: \"VRX-9000-S\""));
}

bool timedOut(const ToolResult& result)
{
    return result.code != 0 && result.err.contains(QStringLiteral("Timeout"));
}

TEST(SimFaults, DelayedAnswersMissShortTimeOutsAndMeetLongOnes)
{
    // Each answer is held back 1500 ms, longer than a 0.3 s time-out and shorter than a 6 s one.
    VrxSimFixture sim({QStringLiteral("--delay-ms"), QStringLiteral("1500")});
    ASSERT_TRUE(sim.start()) << sim.output().toStdString();
    EXPECT_TRUE(timedOut(getOnce(sim, "0.3")));
    // The late answer to the first request must not be taken for this one's.
    EXPECT_TRUE(answered(getOnce(sim, "6")));
}

TEST(SimFaults, DropRateOneAnswersNothing)
{
    VrxSimFixture sim({QStringLiteral("--drop-rate"), QStringLiteral("1")});
    ASSERT_TRUE(sim.start()) << sim.output().toStdString();
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(timedOut(getOnce(sim, "0.3")));
    // Dropping every request must not stop the process.
    EXPECT_TRUE(sim.isRunning());
}

TEST(SimFaults, DropRateLosesSomeRequestsAndRetriesRecover)
{
    // The fixed seed makes the simulator drop the same requests on every run.
    VrxSimFixture sim({QStringLiteral("--drop-rate"), QStringLiteral("0.5"), QStringLiteral("--seed"), QStringLiteral("7")});
    ASSERT_TRUE(sim.start()) << sim.output().toStdString();
    int answers = 0;
    int timeouts = 0;
    for (int i = 0; i < 24; ++i) {
        const ToolResult result = getOnce(sim, "0.3");
        answers += answered(result);
        timeouts += timedOut(result);
    }
    // Each of the 24 single tries must end one way or the other, and both outcomes must occur at
    // least once.
    EXPECT_EQ(answers + timeouts, 24);
    EXPECT_GT(answers, 0);
    EXPECT_GT(timeouts, 0);
    // With retries a walk still completes.
    const ToolResult walk = runSnmpTool(QStringLiteral("snmpwalk"),
                                        {QStringLiteral("-v2c"), QStringLiteral("-c"), VrxSimFixture::ReadCommunity,
                                         QStringLiteral("-On"), QStringLiteral("-t"), QStringLiteral("0.2"),
                                         QStringLiteral("-r"), QStringLiteral("20"), sim.agent(),
                                         QStringLiteral("1.3.6.1.2.1.1")});
    // With a 0.2 s time-out and 20 retries, every dropped step of the walk is resent until it gets
    // an answer.
    EXPECT_EQ(walk.code, 0) << walk.all().toStdString();
    EXPECT_EQ(bindingsOf(walk.out).size(), 7u);
}

TEST(SimFaults, StopAfterAnswersThatManyThenFallsSilent)
{
    VrxSimFixture sim({QStringLiteral("--stop-after"), QStringLiteral("3")});
    ASSERT_TRUE(sim.start()) << sim.output().toStdString();
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(answered(getOnce(sim, "1"))) << "request " << i;
    // The fourth and fifth requests both go unanswered. Together with the first three they make up
    // the count reported after stop.
    EXPECT_TRUE(timedOut(getOnce(sim, "0.3")));
    EXPECT_TRUE(timedOut(getOnce(sim, "0.3")));
    EXPECT_TRUE(sim.isRunning());
    EXPECT_TRUE(sim.stop());
    EXPECT_TRUE(sim.output().contains(QStringLiteral("3 answered and 2 dropped"))) << sim.output().toStdString();
}

TEST(SimFaults, StuckGetNextMakesWalksReportOidsNotIncreasing)
{
    VrxSimFixture sim({QStringLiteral("--stuck-getnext")});
    ASSERT_TRUE(sim.start()) << sim.output().toStdString();
    const ToolResult next = runSnmpTool(QStringLiteral("snmpgetnext"), v2c(sim) << QStringLiteral("1.3.6.1.2.1.1.4.0"));
    ASSERT_EQ(next.code, 0) << next.all().toStdString();
    // The answer names the OID asked for, with the value of the next object.
    EXPECT_EQ(next.out.trimmed(), QStringLiteral(".1.3.6.1.2.1.1.4.0 = STRING: \"VRX-9000-S\""));
    const ToolResult walk = runSnmpTool(QStringLiteral("snmpwalk"), v2c(sim) << QStringLiteral("1.3.6.1.2.1.1"));
    // snmpwalk notices that the returned OID did not move past the one it asked for, and fails.
    EXPECT_NE(walk.code, 0);
    EXPECT_TRUE(walk.err.contains(QStringLiteral("OID not increasing"))) << walk.all().toStdString();
    // Gets are unaffected.
    EXPECT_TRUE(answered(getOnce(sim, "1")));
}

} // namespace
