// vrx-sim as an SNMP engine, seen through Net-SNMP's command tools: answers
// too long for one message get tooBig, and the snmpEngine objects read what
// the agent's own SNMPv3 engine uses, in every version.
#include "SimToolCalls.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QStringList V3User = {QStringLiteral("--user"), QStringLiteral("ops:SHA:authpass123:AES:privpass123")};

QStringList v3(const VrxSimFixture& sim)
{
    return {QStringLiteral("-v3"), QStringLiteral("-l"), QStringLiteral("authPriv"), QStringLiteral("-u"),
            QStringLiteral("ops"), QStringLiteral("-a"), QStringLiteral("SHA"), QStringLiteral("-A"),
            QStringLiteral("authpass123"), QStringLiteral("-x"), QStringLiteral("AES"), QStringLiteral("-X"),
            QStringLiteral("privpass123"), QStringLiteral("-On"), QStringLiteral("-t"), QStringLiteral("2"),
            QStringLiteral("-r"), QStringLiteral("0"), sim.agent()};
}

TEST(SimTooBig, AnAnswerLongerThanOneMessageIsTooBigInEveryVersion)
{
    // One object of a kilobyte: a hundred of it in one get make 100 KB, more
    // than a UDP datagram holds.
    QTemporaryDir dir;
    const QString profile = dir.filePath(QStringLiteral("big.profile"));
    const QString bigOid = QStringLiteral("1.3.6.1.4.1.32473.99.1.0");
    QFile file(profile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bigOid.toLatin1() + " string ro \"" + QByteArray(1000, 'k') + "\"\n");
    file.close();
    VrxSimFixture sim(V3User + QStringList{QStringLiteral("--profile"), profile, QStringLiteral("--fdb-entries"),
                                           QStringLiteral("0")});
    ASSERT_TRUE(sim.start()) << sim.output().toStdString();

    QStringList hundred;
    for (int i = 0; i < 100; ++i)
        hundred << bigOid;
    struct Case {
        const char* what;
        QStringList arguments;
    };
    const Case cases[] = {
        {"SNMPv1", v1(sim)},
        {"SNMPv2c", v2c(sim)},
        {"SNMPv3", v3(sim)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ToolResult result = runSnmpTool(QStringLiteral("snmpget"), c.arguments + hundred, 20000);
        EXPECT_NE(result.code, 0);
        EXPECT_TRUE(result.all().contains(QStringLiteral("(tooBig)"))) << result.all().toStdString();
        EXPECT_FALSE(result.all().contains(QStringLiteral("Timeout"))) << result.all().toStdString();
    }
    // An answer that fits still comes whole.
    EXPECT_EQ(simGet(sim, bigOid), QStringLiteral("STRING: \"%1\"").arg(QString(1000, QLatin1Char('k'))));

    // One line for each, none per binding (all of it read once it ended).
    ASSERT_TRUE(sim.stop());
    const QString output = sim.output();
    EXPECT_EQ(output.count(QStringLiteral("vrx-sim: the answer to a get of 100 bindings does not fit one message of")),
              qsizetype(std::size(cases)))
        << output.toStdString();
    EXPECT_EQ(output.count(QStringLiteral("answered tooBig")), qsizetype(std::size(cases)));
    EXPECT_FALSE(output.contains(QStringLiteral("    -- "))) << output.toStdString();
}

// The engine the SNMPv3 discovery reports (Net-SNMP's debug line
// "lcd_set_enginetime: engineID 80 00 ... : boots=B, time=T"), last one seen.
struct DiscoveredEngine {
    QByteArray id;
    int boots = -1;
    int time = -1;
};

DiscoveredEngine discoveredEngine(const QString& debugOutput)
{
    static const QRegularExpression line(
        QStringLiteral("lcd_set_enginetime: engineID ([0-9A-F \\n]+?)\\s*: boots=(\\d+), time=(\\d+)"));
    DiscoveredEngine engine;
    for (auto it = line.globalMatch(debugOutput); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QByteArray id = hexBytesOf(QString(m.captured(1)).remove(QLatin1Char('\n')));
        if (m.captured(2).toInt() == 0 && m.captured(3).toInt() == 0)
            continue; // the client's own engine, or a probe before the agent answered
        engine = {id, m.captured(2).toInt(), m.captured(3).toInt()};
    }
    return engine;
}

TEST(SimEngineObjects, ReadWhatTheSnmpV3EngineUsesInEveryVersion)
{
    VrxSimFixture sim(V3User);
    // The engine counts a boot at each start in its state folder: three
    // starts make a count no profile value holds.
    for (int start = 0; start < 2; ++start) {
        ASSERT_TRUE(sim.start()) << sim.output().toStdString();
        ASSERT_TRUE(sim.stop());
    }
    ASSERT_TRUE(sim.start()) << sim.output().toStdString();

    const ToolResult probe = runSnmpTool(QStringLiteral("snmpget"), v3(sim) + QStringList{QStringLiteral("-Dlcd_set_enginetime"),
                                                                                           QStringLiteral("1.3.6.1.2.1.1.5.0")});
    ASSERT_EQ(probe.code, 0) << probe.all().toStdString();
    const DiscoveredEngine engine = discoveredEngine(probe.all());
    ASSERT_FALSE(engine.id.isEmpty()) << probe.all().toStdString();
    EXPECT_EQ(engine.boots, 3);

    const QStringList objects = {QStringLiteral("1.3.6.1.6.3.10.2.1.1.0"), QStringLiteral("1.3.6.1.6.3.10.2.1.2.0"),
                                 QStringLiteral("1.3.6.1.6.3.10.2.1.3.0"), QStringLiteral("1.3.6.1.6.3.10.2.1.4.0")};
    for (const auto& [version, arguments] : {std::pair{"SNMPv1", v1(sim)}, std::pair{"SNMPv2c", v2c(sim)},
                                             std::pair{"SNMPv3", v3(sim)}}) {
        SCOPED_TRACE(version);
        const ToolResult read = runSnmpTool(QStringLiteral("snmpget"), arguments + objects);
        const auto bindings = bindingsOf(read.out);
        ASSERT_EQ(bindings.size(), 4u) << read.all().toStdString();
        EXPECT_EQ(hexBytesOf(bindings[0].second), engine.id) << bindings[0].second.toStdString();
        EXPECT_EQ(bindings[1].second, QStringLiteral("INTEGER: %1").arg(engine.boots));
        // The engine's clock runs on: read a little after the discovery.
        const int time = bindings[2].second.mid(QStringLiteral("INTEGER: ").size()).toInt();
        EXPECT_GE(time, engine.time);
        EXPECT_LE(time, engine.time + 30);
        // A UDP datagram's payload, the longest message the agent sends.
        EXPECT_EQ(bindings[3].second, QStringLiteral("INTEGER: 65507"));
    }
}

} // namespace
