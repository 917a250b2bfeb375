#pragma once
// Net-SNMP command tools against a VrxSimFixture, with numeric OIDs and
// their output split into variable bindings.
#include "support/AgentProcess.h"
#include "support/VrxSimFixture.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <utility>
#include <vector>

struct ToolResult {
    int code = -1;
    QString out;
    QString err;
    QString all() const { return out + err; }
};

inline ToolResult runSnmpTool(const QString& program, const QStringList& arguments, int timeoutMs = 60000)
{
    ToolResult result;
    result.code = runTool(program, arguments, &result.out, &result.err, timeoutMs);
    return result;
}

// Community access: numeric OIDs, 2 s time-out, one retry.
inline QStringList communityArgs(const VrxSimFixture& sim, const char* version,
                                 const QString& community = VrxSimFixture::ReadCommunity)
{
    return {QString::fromLatin1(version), QStringLiteral("-c"), community, QStringLiteral("-On"), QStringLiteral("-t"),
            QStringLiteral("2"), QStringLiteral("-r"), QStringLiteral("1"), sim.agent()};
}

inline QStringList v2c(const VrxSimFixture& sim, const QString& community = VrxSimFixture::ReadCommunity)
{
    return communityArgs(sim, "-v2c", community);
}

inline QStringList v1(const VrxSimFixture& sim, const QString& community = VrxSimFixture::ReadCommunity)
{
    return communityArgs(sim, "-v1", community);
}

// snmpset with the write community (or the one given), SNMPv2c unless told.
inline ToolResult simSet(const VrxSimFixture& sim, const QStringList& bindings, const char* version = "-v2c",
                         const QString& community = VrxSimFixture::WriteCommunity)
{
    return runSnmpTool(QStringLiteral("snmpset"), communityArgs(sim, version, community) + bindings);
}

// The variable bindings printed by snmpget/snmpwalk -On, in order: OID and
// the text after " = "; values wrapped over several lines are joined.
inline std::vector<std::pair<QString, QString>> bindingsOf(const QString& output)
{
    std::vector<std::pair<QString, QString>> bindings;
    for (const QString& line : output.split(QLatin1Char('\n'))) {
        const qsizetype eq = line.indexOf(QStringLiteral(" = "));
        if (line.startsWith(QLatin1Char('.')) && eq > 0)
            bindings.emplace_back(line.left(eq), line.mid(eq + 3).trimmed());
        else if (!bindings.empty() && !line.trimmed().isEmpty())
            bindings.back().second += QLatin1Char(' ') + line.trimmed();
    }
    return bindings;
}

// Hex-STRING values as bytes.
inline QByteArray hexBytesOf(const QString& value)
{
    QString hex = value;
    hex.remove(QStringLiteral("Hex-STRING:"));
    return QByteArray::fromHex(hex.remove(QLatin1Char(' ')).toLatin1());
}

// The value snmpget prints for oid ("INTEGER: 4"); empty when it prints no single binding.
inline QString simGet(const VrxSimFixture& sim, const QString& oid)
{
    const auto bindings = bindingsOf(runSnmpTool(QStringLiteral("snmpget"), v2c(sim) << oid).out);
    return bindings.size() == 1 ? bindings[0].second : QString();
}

// What the simulator changes over time (its clock, pause counters, LED
// activity) is waited for, never slept for: ready() is asked again every
// 100 ms until it holds or limitMs have passed. True when it held.
constexpr int SimChangeLimitMs = 20000;

template <typename Ready>
bool pollUntil(Ready ready, int limitMs = SimChangeLimitMs)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (ready())
            return true;
        if (clock.elapsed() >= limitMs)
            return false;
        QThread::msleep(100);
    }
}

// snmpget of oid, repeated until its value satisfies ready(value) or the
// limit has passed; the value read last.
template <typename Ready>
QString simGetUntil(const VrxSimFixture& sim, const QString& oid, Ready ready, int limitMs = SimChangeLimitMs)
{
    QString value;
    pollUntil([&] { return ready(value = simGet(sim, oid)); }, limitMs);
    return value;
}

// Every binding snmpwalk prints below oid.
inline std::vector<std::pair<QString, QString>> simWalk(const VrxSimFixture& sim, const QString& oid)
{
    return bindingsOf(runSnmpTool(QStringLiteral("snmpwalk"), v2c(sim) << oid).out);
}

// A vrx-sim that serves the profile lines given and nothing else (no
// learned forwarding entries), its profile in a temporary folder of its own.
class ProfileSim {
public:
    explicit ProfileSim(QByteArray profileLines)
        : m_lines(std::move(profileLines)),
          sim({QStringLiteral("--profile"), m_dir.filePath(QStringLiteral("device.profile")),
               QStringLiteral("--fdb-entries"), QStringLiteral("0")})
    {
    }
    // Writes the profile and starts the simulator; false, with the reason in why(), when either fails.
    bool start()
    {
        QFile file(m_dir.filePath(QStringLiteral("device.profile")));
        if (!file.open(QIODevice::WriteOnly) || file.write(m_lines) != m_lines.size()) {
            m_why = QStringLiteral("cannot write ") + file.fileName();
            return false;
        }
        file.close();
        if (!sim.start()) {
            m_why = sim.output();
            return false;
        }
        return true;
    }
    QString why() const { return m_why; }

private:
    QTemporaryDir m_dir;
    QByteArray m_lines;
    QString m_why;

public:
    VrxSimFixture sim;
};
