// The engine boots counter in vrxctl's state folder: counted by SNMPv3 runs
// only, one count per run even when runs start together, and a damaged
// counter named by its path without stopping SNMPv1/v2c runs.
#include "vrxctl/VrxctlRunner.h"

#include "support/VrxSimFixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/QtPrinters.h"

namespace {

const QString Information = QStringLiteral("Bridge > 802.1D > Information");
const QString BootCounter = QStringLiteral("NmSNMP_PP_BootCounter");

QStringList v3Read(const VrxSimFixture& sim)
{
    return {QStringLiteral("read"), QStringLiteral("-v3"), QStringLiteral("-u"), QStringLiteral("ops"),
            QStringLiteral("-a"), QStringLiteral("SHA"), QStringLiteral("-x"), QStringLiteral("AES"),
            QStringLiteral("127.0.0.1:%1").arg(sim.port()), Information};
}

QStringList v2cRead(const VrxSimFixture& sim)
{
    return {QStringLiteral("read"), QStringLiteral("-c"), QString::fromLatin1(VrxSimFixture::ReadCommunity),
            QStringLiteral("127.0.0.1:%1").arg(sim.port()), Information};
}

const QMap<QString, QString> V3Passwords = {{QStringLiteral("VRXCTL_AUTH_PASSWORD"), QStringLiteral("authpass123")},
                                            {QStringLiteral("VRXCTL_PRIV_PASSWORD"), QStringLiteral("privpass123")}};

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The one count the file holds ("<engine ID hex> <count>").
int countIn(const QString& path)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^[0-9a-f]+ ([0-9]+)\\n$")).match(QString::fromLatin1(contentOf(path)));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

class VrxctlBootCounter : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sim.start()) << sim.output().toStdString();
        ASSERT_TRUE(QDir().mkpath(runner.stateFolder()));
    }
    QString counterPath() const { return runner.stateFolder() + QLatin1Char('/') + BootCounter; }

    VrxSimFixture sim{{QStringLiteral("--user"), QStringLiteral("ops:SHA:authpass123:AES:privpass123")}};
    VrxctlRunner runner;
};

TEST_F(VrxctlBootCounter, SnmpV1AndV2cRunsNeverTouchTheCounter)
{
    for (const char* version : {"-v1", "-v2c"}) {
        SCOPED_TRACE(version);
        const VrxctlResult result = runner.run(QStringList{QString::fromLatin1(version)} + v2cRead(sim));
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(counterPath()));
    EXPECT_FALSE(QFile::exists(counterPath() + QStringLiteral(".lock")));

    const VrxctlResult v3 = runner.run(v3Read(sim), V3Passwords);
    EXPECT_EQ(v3.exitCode, 0) << v3.err.toStdString();
    EXPECT_EQ(countIn(counterPath()), 1);
}

TEST_F(VrxctlBootCounter, TwelveSnmpV3RunsAtOnceEachCountOnce)
{
    // The runner's environment, for processes started here side by side.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VRXCTL_STATE_DIR"), runner.stateFolder());
    environment.insert(QStringLiteral("VRX_HOST_REGISTRY"), runner.stateFolder() + QStringLiteral("/no-registry.ini"));
    for (auto it = V3Passwords.begin(); it != V3Passwords.end(); ++it)
        environment.insert(it.key(), it.value());

    constexpr int Runs = 12;
    std::vector<std::unique_ptr<QProcess>> runs;
    for (int i = 0; i < Runs; ++i) {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment);
        process->start(VrxctlRunner::binary(), v3Read(sim));
        runs.push_back(std::move(process));
    }
    for (const auto& process : runs) {
        ASSERT_TRUE(process->waitForFinished(60000));
        EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
    }
    // Each run saves the count it read plus one: a final count of twelve
    // means twelve runs one after the other under the lock, each with a
    // count of its own (1 to 12); two runs reading the same count leave less.
    EXPECT_EQ(countIn(counterPath()), Runs) << contentOf(counterPath()).toStdString();
    EXPECT_FALSE(QFile::exists(counterPath() + QStringLiteral(".lock")));
}

TEST_F(VrxctlBootCounter, ADamagedCounterStopsSnmpV3RunsOnlyAndIsNamed)
{
    const QByteArray damaged("abc");
    {
        QFile file(counterPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }
    const VrxctlResult v2c = runner.run(v2cRead(sim));
    EXPECT_EQ(v2c.exitCode, 0) << v2c.err.toStdString();
    EXPECT_TRUE(v2c.out.contains(QStringLiteral("transparent-only"))) << v2c.out.toStdString();

    const VrxctlResult v3 = runner.run(v3Read(sim), V3Passwords);
    EXPECT_EQ(v3.exitCode, 1);
    EXPECT_TRUE(v3.err.contains(QStringLiteral("Error when loading SNMP engine boots counter!"))) << v3.err.toStdString();
    EXPECT_TRUE(v3.err.contains(QDir(runner.stateFolder()).absoluteFilePath(BootCounter))) << v3.err.toStdString();
    EXPECT_EQ(v3.out, QString());
    // Nothing of it is lost: the user decides what to do with it.
    EXPECT_EQ(contentOf(counterPath()), damaged);
}

} // namespace
