/*
 * Runs the simulator binary as a child QProcess inside a temporary folder, and collects its merged
 * output into m_output. start() launches it on port 0, then polls that output for the listening
 * line to learn the real port. stop() sends terminate, falls back to kill, and reports whether the
 * process ended cleanly. snmpget() and sets() check what reached the simulator, using Net-SNMP's
 * snmpget and the set log in the same folder.
 */
#include "support/VrxSimFixture.h"
#include "support/AgentProcess.h"

#include <QElapsedTimer>
#include <QRegularExpression>

VrxSimFixture::VrxSimFixture(QStringList extraArguments) : m_extraArguments(std::move(extraArguments))
{
    m_process.setWorkingDirectory(m_dir.path());
    // Merging stderr into stdout lets collectOutput() pick up everything with a single readAll().
    m_process.setProcessChannelMode(QProcess::MergedChannels);
}

VrxSimFixture::~VrxSimFixture()
{
    stop();
}

QString VrxSimFixture::binary()
{
    return QStringLiteral(VRX_BINARY_DIR "/bin/vrx-sim");
}

QString VrxSimFixture::defaultProfile()
{
    return QStringLiteral(VRX_BINARY_DIR "/bin/profiles/vrx-9000-s.profile");
}

QString VrxSimFixture::agent() const
{
    return QStringLiteral("udp:127.0.0.1:%1").arg(m_port);
}

QString VrxSimFixture::snmpget(const QString& oid) const
{
    QString out;
    runTool(QStringLiteral("snmpget"),
            {QStringLiteral("-v2c"), QStringLiteral("-c"), QLatin1String(ReadCommunity), QStringLiteral("-Oqv"),
             agent(), oid},
            &out);
    // With -Oqv, snmpget prints the bare value, so the trimmed text can be compared directly.
    return out.trimmed();
}

QString VrxSimFixture::stateDir() const
{
    return m_dir.path() + QStringLiteral("/state");
}

QString VrxSimFixture::setLogPath() const
{
    return m_dir.path() + QStringLiteral("/sets.log");
}

QList<SetLog::Entry> VrxSimFixture::sets() const
{
    return SetLog::read(setLogPath());
}

bool VrxSimFixture::isRunning() const
{
    return m_process.state() != QProcess::NotRunning;
}

void VrxSimFixture::collectOutput()
{
    // Appends rather than replaces, because start() scans the whole accumulated text and the
    // listening line may arrive over several reads.
    m_output += QString::fromLocal8Bit(m_process.readAll());
}

QString VrxSimFixture::output()
{
    collectOutput();
    return m_output;
}

bool VrxSimFixture::start(int timeoutMs)
{
    stop();
    // Reset so that port() reads 0 unless this start sees the listening line.
    m_port = 0;
    // Port 0: the simulator takes a free port and names it, so no other
    // process can take it between a check and the bind.
    // --exit-with-parent: a test process that dies takes the simulator with it.
    QStringList arguments = {QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"), QStringLiteral("--state-dir"),
                             stateDir(), QStringLiteral("--exit-with-parent"), QStringLiteral("--log-sets"),
                             setLogPath()};
    arguments += m_extraArguments;
    m_output.clear();
    m_process.start(binary(), arguments);
    if (!m_process.waitForStarted(5000)) {
        m_output += QStringLiteral("cannot start %1: %2\n").arg(binary(), m_process.errorString());
        return false;
    }
    static const QRegularExpression listening(QStringLiteral("vrx-sim: listening on udp:127\\.0\\.0\\.1:(\\d+) "));
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        collectOutput();
        const QRegularExpressionMatch match = listening.match(m_output);
        if (match.hasMatch()) {
            m_port = std::uint16_t(match.captured(1).toUInt());
            // A captured port that converts to 0 counts as failure.
            return m_port != 0;
        }
        // A simulator that exits before printing the line ends the wait at once instead of running
        // out the timeout.
        if (!isRunning())
            return false;
        m_process.waitForReadyRead(100);
    }
    return false;
}

bool VrxSimFixture::stop()
{
    if (!isRunning())
        return m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
    m_process.terminate();
    const bool ended = m_process.waitForFinished(5000);
    if (!ended) {
        m_process.kill();
        m_process.waitForFinished(2000);
    }
    collectOutput();
    // If kill was needed, the result is false whatever the exit code reads.
    return ended && m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
}
