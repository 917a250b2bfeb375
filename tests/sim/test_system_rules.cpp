// The switch's rules for its device-wide services, as Net-SNMP's snmpset
// and snmpget see them: the spanning-tree timer relation on the switch's
// own bridge parameters, the test mail
// refused while SMTP is off, the system log hosts' UDP ports, and the
// actions that read their resting value again.
#include "SimToolCalls.h"

#include <gtest/gtest.h>

namespace {

QString stp(int n)
{
    return QStringLiteral("1.3.6.1.4.1.32473.12.15.1.%1.0").arg(n);
}
QString smtp(int n)
{
    return QStringLiteral("1.3.6.1.4.1.32473.12.29.1.%1.0").arg(n);
}
QString syslogHost(int column, int row)
{
    return QStringLiteral("1.3.6.1.4.1.32473.12.12.2.1.%1.%2").arg(column).arg(row);
}

class SystemRules : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(sim.start()) << sim.output().toStdString(); }

    ToolResult set(const QStringList& bindings) { return simSet(sim, bindings); }
    QString get(const QString& oid) { return sim.snmpget(oid); }

    VrxSimFixture sim;
};

// Device start: rstp, max age 2000, hello 200, forward delay 1500 (ms).
TEST_F(SystemRules, TheBridgeParametersKeepTheTimerRelation)
{
    struct Case {
        const char* what;
        QStringList bindings;
        bool taken;
    };
    const Case cases[] = {
        {"max age above what the forward delay allows", {stp(3), "i", "2900"}, false},
        {"forward delay too short for the max age", {stp(5), "i", "1000"}, false},
        {"max age at the forward delay's bound", {stp(3), "i", "2800"}, true},
        {"max age 600 with hello 200", {stp(3), "i", "600", stp(5), "i", "400"}, true},
        {"both changed, still apart", {stp(5), "i", "1600", stp(3), "i", "3100"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString maxAgeBefore = get(stp(3));
        const ToolResult result = set(c.bindings);
        EXPECT_EQ(result.code == 0, c.taken) << result.all().toStdString();
        if (!c.taken) {
            EXPECT_TRUE(result.err.contains("inconsistentValue") || result.err.contains("wrongValue"))
                << result.all().toStdString();
            EXPECT_EQ(get(stp(3)), maxAgeBefore) << "nothing changed";
        }
    }
}

TEST_F(SystemRules, ATestMailIsRefusedWhileSmtpIsDisabledAndTheSendFlagReadsNoActionAgain)
{
    const ToolResult refused = set({smtp(7), "i", "1"});
    EXPECT_NE(refused.code, 0);
    EXPECT_TRUE(refused.err.contains("inconsistentValue")) << refused.all().toStdString();
    // Enabling and sending in one request, or sending once enabled.
    EXPECT_EQ(set({smtp(1), "i", "3", smtp(7), "i", "1"}).code, 0);
    EXPECT_EQ(get(smtp(7)), "2");
    EXPECT_EQ(set({smtp(7), "i", "1"}).code, 0);
    EXPECT_EQ(get(smtp(7)), "2");
    // noAction is always taken.
    EXPECT_EQ(set({smtp(1), "i", "2", smtp(7), "i", "2"}).code, 0);
}

TEST_F(SystemRules, ASystemLogHostListensOn514OrFrom6000)
{
    struct Case {
        int port;
        bool taken;
    };
    for (const Case& c : {Case{514, true}, Case{6000, true}, Case{65535, true}, Case{513, false}, Case{600, false},
                          Case{5999, false}}) {
        SCOPED_TRACE(c.port);
        const ToolResult result = set({syslogHost(5, 1), "i", QString::number(c.port)});
        EXPECT_EQ(result.code == 0, c.taken) << result.all().toStdString();
    }
    // A new host is checked as it is created.
    EXPECT_NE(set({syslogHost(2, 2), "a", "192.0.2.40", syslogHost(5, 2), "i", "600", syslogHost(7, 2), "i", "4"}).code, 0);
    EXPECT_EQ(set({syslogHost(2, 2), "a", "192.0.2.40", syslogHost(5, 2), "i", "6001", syslogHost(7, 2), "i", "4"}).code, 0);
    EXPECT_EQ(get(syslogHost(5, 2)), "6001");
}

TEST_F(SystemRules, AFileControlActsAndReadsInactiveAgain)
{
    const QString control = QStringLiteral("1.3.6.1.4.1.32473.12.1.2.1.1.8.1");
    for (const char* action : {"3", "4", "5"}) {
        SCOPED_TRACE(action);
        EXPECT_EQ(set({control, "i", action}).code, 0);
        EXPECT_EQ(get(control), "2");
    }
}

} // namespace
