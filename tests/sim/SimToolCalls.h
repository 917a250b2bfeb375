#pragma once
// Net-SNMP command tools against a VrxSimFixture, with numeric OIDs and
// their output split into variable bindings.
#include "support/AgentProcess.h"
#include "support/VrxSimFixture.h"

#include <QMap>
#include <QString>
#include <QStringList>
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
