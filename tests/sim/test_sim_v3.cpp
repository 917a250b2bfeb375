// SNMPv3 users of vrx-sim: each reads and writes at its own security level
// and no lower; wrong secrets get nothing.
#include "SimToolCalls.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Numeric OID of sysName's single instance. Both tests write or read only this object.
const QString SysName = QStringLiteral("1.3.6.1.2.1.1.5.0");

// Both tests share one simulator, started once for the whole suite. It has four users at
// descending security levels, one for each case of the first test.
class SimV3 : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        sim = new VrxSimFixture({QStringLiteral("--user"), QStringLiteral("des-user:SHA:authsecret1:DES:privsecret1"),
                                 QStringLiteral("--user"), QStringLiteral("aes-user:SHA:authsecret2:AES:privsecret2"),
                                 QStringLiteral("--user"), QStringLiteral("md5-user:MD5:authsecret3"),
                                 QStringLiteral("--user"), QStringLiteral("open-user")});
        // A failed start fails the suite's setup and prints the simulator's own output.
        ASSERT_TRUE(sim->start()) << sim->output().toStdString();
    }
    static void TearDownTestSuite()
    {
        delete sim;
        // Resetting the pointer to null leaves no dangling pointer once the suite is torn down.
        sim = nullptr;
    }

    // Builds Net-SNMP arguments for an SNMPv3 request: numeric OIDs (-On), a 2-second timeout and
    // no retries, so a request the agent ignores fails quickly. The caller's security options come
    // next and the agent address last, so the caller only has to append the OID and the value.
    static QStringList v3(const QStringList& security)
    {
        return QStringList{QStringLiteral("-v3"), QStringLiteral("-On"), QStringLiteral("-t"), QStringLiteral("2"),
                           QStringLiteral("-r"), QStringLiteral("0")}
               + security + QStringList{sim->agent()};
    }
    static VrxSimFixture* sim;
};
VrxSimFixture* SimV3::sim = nullptr;

TEST_F(SimV3, EveryUserReadsAndWritesAtItsLevel)
{
    struct Case {
        const char* what;
        QStringList security;
    };
    const Case cases[] = {
        {"SHA and DES", {"-l", "authPriv", "-u", "des-user", "-a", "SHA", "-A", "authsecret1", "-x", "DES", "-X", "privsecret1"}},
        {"SHA and AES", {"-l", "authPriv", "-u", "aes-user", "-a", "SHA", "-A", "authsecret2", "-x", "AES", "-X", "privsecret2"}},
        {"MD5 without privacy", {"-l", "authNoPriv", "-u", "md5-user", "-a", "MD5", "-A", "authsecret3"}},
        {"no authentication", {"-l", "noAuthNoPriv", "-u", "open-user"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each write is named after the first word of its case: "MD5 without privacy" gives
        // "switch-MD5" and "no authentication" gives "switch-no".
        const QString name = QStringLiteral("switch-%1").arg(QString::fromLatin1(c.what).section(QLatin1Char(' '), 0, 0));
        // Writes sysName as a string at the case's own level, then reads it back at that same
        // level, so each user must both write and read at its level.
        const ToolResult set = runSnmpTool(QStringLiteral("snmpset"), v3(c.security) << SysName << QStringLiteral("s") << name);
        ASSERT_EQ(set.code, 0) << set.all().toStdString();
        const ToolResult get = runSnmpTool(QStringLiteral("snmpget"), v3(c.security) << SysName);
        ASSERT_EQ(get.code, 0) << get.all().toStdString();
        // With -On the tool prints the OID in numeric form with a leading dot, e.g.
        // .1.3.6.1.2.1.1.5.0 = STRING: "switch-SHA".
        EXPECT_EQ(get.out.trimmed(), QStringLiteral(".%1 = STRING: \"%2\"").arg(SysName, name));
    }
}

// Each case departs from a working request in one respect: a wrong secret or protocol, an unknown
// user, or a level below the user's own.
TEST_F(SimV3, WrongSecretsAndLowerLevelsAreRefused)
{
    struct Case {
        const char* what;
        QStringList security;
        const char* expected;
    };
    const Case cases[] = {
        {"wrong auth password",
         {"-l", "authPriv", "-u", "aes-user", "-a", "SHA", "-A", "wrongsecret", "-x", "AES", "-X", "privsecret2"},
         "Authentication failure"},
        {"wrong auth protocol",
         {"-l", "authPriv", "-u", "aes-user", "-a", "MD5", "-A", "authsecret2", "-x", "AES", "-X", "privsecret2"},
         "Authentication failure"},
        {"wrong priv password",
         {"-l", "authPriv", "-u", "des-user", "-a", "SHA", "-A", "authsecret1", "-x", "DES", "-X", "wrongsecret"},
         "Decryption error|Timeout"},
        {"unknown user", {"-l", "noAuthNoPriv", "-u", "nobody"}, "Unknown user name"},
        {"authPriv user without privacy", {"-l", "authNoPriv", "-u", "aes-user", "-a", "SHA", "-A", "authsecret2"},
         "authorizationError"},
        {"authPriv user without authentication", {"-l", "noAuthNoPriv", "-u", "des-user"}, "authorizationError"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ToolResult get = runSnmpTool(QStringLiteral("snmpget"), v3(c.security) << SysName);
        EXPECT_NE(get.code, 0);
        // Whatever the error, no value of sysName may appear in the output.
        EXPECT_FALSE(get.out.contains(QStringLiteral("STRING:"))) << get.out.toStdString();
        // Some faults may be answered with a report or not at all.
        const QStringList accepted = QString::fromLatin1(c.expected).split(QLatin1Char('|'));
        EXPECT_TRUE(std::any_of(accepted.begin(), accepted.end(), [&](const QString& text) { return get.all().contains(text); }))
            << get.all().toStdString();
    }
}

} // namespace
