#pragma once
// What the window benches share: Net-SNMP's command-line tools timed as
// programs, a MIB module of the bench's own so that snmptable can walk a
// table without the standard MIB files, the module's default device
// pointed at a vrx-sim, a window waited for until its reads have ended,
// and the median of a few runs.
#include "generator/WindowBindings.h"
#include "mgmtlib/NmDefaultDevice.h"
#include "mgmtlib/NmSNMPSession.h"
#include "mgmtlib/NmSNMPVarDescriptor.h"
#include "mgmtlib/SnmpEventProcessor.h"
#include "support/VrxSimFixture.h"

#include <QApplication>
#include <QByteArray>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <string>
#include <vector>

extern char** environ;

namespace BenchSupport {

// The module as a bench runs it: a GUI application on the offscreen
// platform, its SNMP session (files in a temporary folder) and the event
// processor started.
struct ModuleSession {
    ModuleSession(int& argc, char** argv) : offscreen(useOffscreen()), app(argc, argv)
    {
        NmSNMPSession::start(folder.path());
        SnmpEventProcessor::instance().start();
    }
    static bool useOffscreen()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return true;
    }
    bool offscreen;
    QApplication app;
    QTemporaryDir folder;
};

// Seconds of a program run to its end with its output discarded; -1 when it
// failed. With peakKiB, its peak resident memory as /usr/bin/time tells it:
// a program spawned from the bench would count the bench's memory as its own
// (it shares it until it runs its own image).
inline double runProgram(const std::vector<std::string>& arguments, long* peakKiB = nullptr)
{
    static const QTemporaryDir scratch;
    const std::string peakFile = scratch.filePath(QStringLiteral("peak")).toStdString();
    std::vector<std::string> command;
    if (peakKiB)
        command = {"/usr/bin/time", "-f", "%M", "-o", peakFile};
    command.insert(command.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (const std::string& a : command)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    QElapsedTimer clock;
    clock.start();
    pid_t pid = 0;
    double seconds = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
            seconds = clock.elapsed() / 1000.0;
    }
    posix_spawn_file_actions_destroy(&actions);
    if (peakKiB) {
        QFile peak(QString::fromStdString(peakFile));
        *peakKiB = peak.open(QIODevice::ReadOnly) ? peak.readAll().trimmed().toLong() : 0;
    }
    return seconds;
}

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

// Writes the module MODULE (its text) into folder and makes it the only
// MIB the Net-SNMP tools this process starts load.
inline bool useBenchMib(const QString& folder, const char* module, const QByteArray& text)
{
    QFile mib(folder + QLatin1Char('/') + QLatin1String(module) + QStringLiteral(".txt"));
    if (!mib.open(QIODevice::WriteOnly) || mib.write(text) < 0)
        return false;
    mib.close();
    qputenv("MIBDIRS", folder.toLocal8Bit());
    qputenv("MIBS", module);
    qputenv("SNMPCONFPATH", "/nonexistent");
    return true;
}

// An SMIv1 table definition of a module's body for a descriptor table:
// NAME (the table), NAMEEntry, and the columns as NAMEc<sub-id>; index
// columns not-accessible (snmptable leaves them out as the windows do).
inline QByteArray tableDefinition(const char* name, const NmSNMPVarDescriptor* columns)
{
    const QByteArray table(name);
    const QByteArray entry = table + "Entry";
    const QByteArray type = table.left(1).toUpper() + table.mid(1) + "Entry";
    QByteArray entryOid(columns[0].oid);
    entryOid.truncate(entryOid.lastIndexOf('.'));
    QByteArray tableOid = entryOid.left(entryOid.lastIndexOf('.'));
    QByteArray indexes, sequence, objects;
    for (const NmSNMPVarDescriptor* c = columns; c->oid; ++c) {
        const QByteArray oid(c->oid);
        const QByteArray subId = oid.mid(oid.lastIndexOf('.') + 1);
        const QByteArray column = table + "c" + subId;
        const QByteArray syntax = c->syntax == NmSyntax::Integer || c->syntax == NmSyntax::Boolean ? "INTEGER"
                                  : c->syntax == NmSyntax::IpAddress                               ? "IpAddress"
                                                                                                  : "OCTET STRING";
        const bool index = c->flags & NmVarFlag::Index;
        if (index)
            indexes += (indexes.isEmpty() ? "" : ", ") + column;
        sequence += (sequence.isEmpty() ? "" : ", ") + column + " " + syntax;
        objects += column + " OBJECT-TYPE SYNTAX " + syntax + " ACCESS " +
                   (index ? "not-accessible" : "read-write") + " STATUS mandatory ::= { " + entry + " " + subId +
                   " }\n";
    }
    return table + " OBJECT-TYPE SYNTAX SEQUENCE OF " + type +
           " ACCESS not-accessible STATUS mandatory\n    ::= { iso " + tableOid.mid(2).replace('.', ' ') + " }\n" +
           entry + " OBJECT-TYPE SYNTAX " + type + " ACCESS not-accessible STATUS mandatory\n    INDEX { " +
           indexes + " } ::= { " + table + " 1 }\n" + type + " ::= SEQUENCE { " + sequence + " }\n" + objects;
}

// Points the module's default device at the simulator (SNMPv2c).
inline void useSimulator(const VrxSimFixture& sim)
{
    NmDefaultDevice& device = NmDefaultDevice::instance();
    device.device.address = QStringLiteral("127.0.0.1");
    device.device.port = sim.port();
    device.security.version = NmSNMPSecurity::V2c;
    device.security.readCommunity = QLatin1String(VrxSimFixture::ReadCommunity);
    device.security.writeCommunity = QLatin1String(VrxSimFixture::WriteCommunity);
}

// snmptable -CB (get-next only) of TABLE of the bench MIB against the simulator.
inline double snmptableSeconds(const VrxSimFixture& sim, const std::string& table)
{
    return runProgram({"snmptable", "-CB", "-Cf", ",", "-v2c", "-c", VrxSimFixture::ReadCommunity, "-t", "5",
                       sim.agent().toStdString(), table});
}

// Runs the event loop until the window's reads have ended (at most two
// minutes); the seconds since `clock` started.
inline double settle(QWidget* window, const QElapsedTimer& clock)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (WindowBindings::of(window)->settled() || clock.elapsed() > 120000)
            loop.quit();
    });
    poll.start(1);
    loop.exec();
    return clock.elapsed() / 1000.0;
}

inline const char* verdict(bool met)
{
    return met ? "yes" : "NO";
}

} // namespace BenchSupport
