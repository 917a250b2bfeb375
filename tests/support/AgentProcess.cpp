/*
 * Runs an SNMP agent as a child process in a temporary folder, its merged stdout and stderr going
 * to agent.log there, polls it with snmpget until it answers, and stops it with a terminate that
 * falls back to a kill. runTool runs one Net-SNMP command tool to its end in an environment that
 * hides the machine's configuration and MIB files, and tells a failed start, a time-out and a
 * crash apart by negative codes.
 */
#include "support/AgentProcess.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

AgentProcess::AgentProcess()
{
    // m_dir is declared before m_folder and m_process, so its folder exists when its path is taken
    // here.
    m_folder = m_dir.path();
    m_process.setWorkingDirectory(m_folder);
    // Into a file: a pipe nobody reads would stall a talkative agent once full.
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.setStandardOutputFile(m_dir.filePath(QStringLiteral("agent.log")));
}

AgentProcess::~AgentProcess()
{
    stop();
}

bool AgentProcess::start(const QString& program, const QStringList& arguments)
{
    m_process.start(program, arguments);
    // False when the program has not started within 5 s.
    return m_process.waitForStarted(5000);
}

bool AgentProcess::waitUntilAnswering(std::uint16_t port, const QString& community, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    const QString agent = QStringLiteral("udp:127.0.0.1:%1").arg(port);
    // Each try asks for one object with a 0.3 s timeout and no retries, so it ends quickly; the 3
    // s cap only stops a tool that hangs.
    while (clock.elapsed() < timeoutMs) {
        // An agent that exited ends the wait at once instead of polling until the timeout.
        if (!isRunning())
            return false;
        const int rc = runTool(QStringLiteral("snmpget"),
                               {QStringLiteral("-v2c"), QStringLiteral("-c"), community, QStringLiteral("-t"),
                                QStringLiteral("0.3"), QStringLiteral("-r"), QStringLiteral("0"), agent,
                                QStringLiteral("1.3.6.1.2.1.1.1.0")},
                               nullptr, nullptr, 3000);
        if (rc == 0)
            return true;
        QThread::msleep(100);
    }
    return false;
}

bool AgentProcess::stop()
{
    if (!isRunning())
        return true;
    m_process.terminate();
    // True only if it ended within 5 s of the terminate; after a kill the result is false whether
    // or not it then ended.
    if (m_process.waitForFinished(5000))
        return true;
    m_process.kill();
    m_process.waitForFinished(2000);
    return false;
}

QString AgentProcess::output()
{
    QFile log(m_dir.filePath(QStringLiteral("agent.log")));
    // Empty when the log does not exist yet or cannot be opened.
    return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString();
}

int runTool(const QString& program, const QStringList& arguments, QString* out, QString* err, int timeoutMs)
{
    QProcess tool;
    // The tools must read no configuration or MIB files of the machine.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("SNMPCONFPATH"), QStringLiteral("/nonexistent"));
    env.insert(QStringLiteral("MIBS"), QString());
    env.insert(QStringLiteral("MIBDIRS"), QStringLiteral("/nonexistent"));
    tool.setProcessEnvironment(env);
    tool.start(program, arguments);
    if (!tool.waitForStarted(5000))
        return -2;
    // Closing stdin gives end of file to a tool that waits for input.
    tool.closeWriteChannel();
    if (!tool.waitForFinished(timeoutMs)) {
        tool.kill();
        tool.waitForFinished(2000);
        // On a time-out out and err are left untouched.
        return -1;
    }
    if (out)
        *out = QString::fromLocal8Bit(tool.readAllStandardOutput());
    if (err)
        *err = QString::fromLocal8Bit(tool.readAllStandardError());
    // A crashed tool gives -3, whatever its exit code.
    return tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -3;
}
