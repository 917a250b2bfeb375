#pragma once
// An SNMP agent process (snmpd, vrx-sim) run by a test fixture on a loopback
// port in a temporary folder, stopped with SIGTERM when the object goes.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>

class AgentProcess {
public:
    AgentProcess();
    ~AgentProcess();

    const QString& folder() const { return m_folder; }

    // Starts the program with its working directory in the temporary folder.
    bool start(const QString& program, const QStringList& arguments);
    // Polls with Net-SNMP's snmpget until the agent answers (v2c), at most
    // timeoutMs; false when it never does or the process ended.
    bool waitUntilAnswering(std::uint16_t port, const QString& community = QStringLiteral("public"),
                            int timeoutMs = 10000);
    // SIGTERM, then SIGKILL after 5 s; true when it ended on its own.
    bool stop();
    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }
    QString output();

private:
    QTemporaryDir m_dir;
    QString m_folder;
    QProcess m_process;
};

// Runs a Net-SNMP command tool (snmpget, snmpwalk, ...) to its end, at most
// timeoutMs; returns its exit code (-1 on a time-out) and fills stdout/stderr.
int runTool(const QString& program, const QStringList& arguments, QString* out = nullptr,
            QString* err = nullptr, int timeoutMs = 20000);
