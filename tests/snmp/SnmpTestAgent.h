#pragma once
// One snmpd for all tests of this program, and targets for its users.
#include "snmp/SnmpSession.h"
#include "snmp/SnmpTarget.h"
#include "support/SnmpdFixture.h"

#include <QElapsedTimer>
#include <QThread>
#include <QString>
#include <gtest/gtest.h>

namespace SnmpTestAgent {

// Started on first use; stopped when the tests end (while the application
// object still exists, which the agent's process handling needs).
inline SnmpdFixture*& agentSlot()
{
    static SnmpdFixture* fixture = nullptr;
    return fixture;
}

inline SnmpdFixture& agent()
{
    SnmpdFixture*& fixture = agentSlot();
    if (!fixture) {
        fixture = new SnmpdFixture;
        if (!fixture->start())
            ADD_FAILURE() << "snmpd did not start: " << fixture->output().toStdString();
    }
    return *fixture;
}

class AgentEnvironment : public ::testing::Environment {
public:
    void TearDown() override
    {
        delete agentSlot();
        agentSlot() = nullptr;
    }
};

inline const bool agentEnvironmentRegistered
    = (::testing::AddGlobalTestEnvironment(new AgentEnvironment), true);

inline SnmpTarget communityTarget(int version, std::uint16_t port = 0)
{
    SnmpTarget target;
    target.setAddress(QStringLiteral("127.0.0.1"), port ? port : agent().port());
    target.version = version;
    target.retries = 1;
    target.timeout = 100;
    target.readCommunity = SnmpdFixture::ReadCommunity;
    target.writeCommunity = SnmpdFixture::WriteCommunity;
    return target;
}

inline int authNumber(const QString& name)
{
    if (name == QLatin1String("MD5"))
        return 2;
    if (name == QLatin1String("SHA"))
        return 3;
    if (name == QLatin1String("SHA-256"))
        return 5;
    return 1;
}

inline int privNumber(const QString& name)
{
    if (name == QLatin1String("DES"))
        return 2;
    if (name == QLatin1String("AES"))
        return 4;
    return 1;
}

// Registers the fixture's user and gives a target for it; level is the
// security level its PDUs must carry.
inline SnmpTarget userTarget(const SnmpdFixture::User& user, int* level = nullptr, std::uint16_t port = 0)
{
    SnmpUser registered;
    registered.name = user.name.toUtf8();
    registered.authProtocol = authNumber(user.authProtocol);
    registered.authPassword = user.authPassword.toUtf8();
    registered.privProtocol = privNumber(user.privProtocol);
    registered.privPassword = user.privPassword.toUtf8();
    SnmpSession::instance().addUser(registered);
    SnmpTarget target;
    target.setAddress(QStringLiteral("127.0.0.1"), port ? port : agent().port());
    target.version = 3;
    target.retries = 1;
    target.timeout = 100;
    target.securityModel = 3;
    target.securityName = registered.name;
    if (level)
        *level = user.access == QLatin1String("priv") ? 3 : user.access == QLatin1String("auth") ? 2 : 1;
    return target;
}

inline SnmpdFixture::User user(const QString& name)
{
    for (const SnmpdFixture::User& u : SnmpdFixture::users())
        if (u.name == name)
            return u;
    return {};
}

// Processes events until done() or the time is up; true when done.
template <typename Done>
bool pumpUntil(Done done, int timeoutMs = 10000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        SnmpSession::instance().processPendingEvents();
        QThread::msleep(1);
    }
    return true;
}

} // namespace SnmpTestAgent
