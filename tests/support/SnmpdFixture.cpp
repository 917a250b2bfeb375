/*
 * Builds a private snmpd configuration in the folder of a new AgentProcess, starts Net-SNMP's
 * snmpd on a freshly chosen loopback UDP port, and reports whether it answers. start() writes
 * snmpd.conf from the two communities, the users() table and any extra lines, then points the
 * agent at that file alone. stop() and the destructor end the process. output() joins the
 * process's own output with the log file the agent writes.
 */
#include "support/SnmpdFixture.h"

#include "support/FreePort.h"

#include <QDir>
#include <QFile>

QList<SnmpdFixture::User> SnmpdFixture::users()
{
    // Each entry becomes two lines in start(): a createUser line and an rouser or rwuser line. An
    // empty auth or priv protocol leaves out that pair of words, so noauthuser gets a bare
    // createUser.
    return {
        {QStringLiteral("noauthuser"), {}, {}, {}, {}, QStringLiteral("noauth"), false},
        {QStringLiteral("md5user"), QStringLiteral("MD5"), QStringLiteral("md5password"), {}, {},
         QStringLiteral("auth"), true},
        {QStringLiteral("shauser"), QStringLiteral("SHA"), QStringLiteral("shapassword"), {}, {},
         QStringLiteral("auth"), true},
        {QStringLiteral("desuser"), QStringLiteral("SHA"), QStringLiteral("shapassword"), QStringLiteral("DES"),
         QStringLiteral("despassword"), QStringLiteral("priv"), true},
        {QStringLiteral("aesuser"), QStringLiteral("SHA-256"), QStringLiteral("sha256password"),
         QStringLiteral("AES"), QStringLiteral("aespassword"), QStringLiteral("priv"), true},
    };
}

SnmpdFixture::SnmpdFixture() = default;

SnmpdFixture::~SnmpdFixture()
{
    stop();
}

bool SnmpdFixture::start(const QStringList& extraConfig)
{
    stop();
    // The previous process is stopped and then replaced, so folder() and output() from here on
    // refer to this run only.
    m_process = std::make_unique<AgentProcess>();
    const QString dir = m_process->folder();
    QStringList config;
    config << QStringLiteral("[snmp] persistentDir %1/persist").arg(dir)
           << QStringLiteral("rocommunity %1 127.0.0.1").arg(QLatin1String(ReadCommunity))
           << QStringLiteral("rwcommunity %1 127.0.0.1").arg(QLatin1String(WriteCommunity));
    // Example for desuser: "createUser desuser SHA <auth password> DES <priv password>", then
    // "rwuser desuser priv".
    for (const User& user : users()) {
        QString line = QStringLiteral("createUser ") + user.name;
        if (!user.authProtocol.isEmpty())
            line += u' ' + user.authProtocol + u' ' + user.authPassword;
        if (!user.privProtocol.isEmpty())
            line += u' ' + user.privProtocol + u' ' + user.privPassword;
        config << line;
        config << QStringLiteral("%1 %2 %3")
                      .arg(user.writable ? QStringLiteral("rwuser") : QStringLiteral("rouser"), user.name,
                           user.access);
    }
    config << QStringLiteral("dontLogTCPWrappersConnects yes");
    config << extraConfig;
    const QString configPath = dir + QStringLiteral("/snmpd.conf");
    QFile file(configPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // The trailing newline ends the last line, which may come from extraConfig.
    file.write(config.join(u'\n').toUtf8() + '\n');
    file.close();

    // The same port goes into snmpd's listen address and into the answer check, and port() reports
    // it afterwards.
    m_port = freeLoopbackUdpPort();
    // -Lf: log to a file (a pipe nobody reads would fill up and stall the
    // agent after some hundred requests); -C: only this configuration;
    // -I -smux: no SMUX listener on TCP 199; -M/-m: no MIB files; no
    // "master agentx" line, so no AgentX socket.
    const QStringList arguments {QStringLiteral("-f"),
                                 QStringLiteral("-Lf"),
                                 dir + QStringLiteral("/snmpd.log"),
                                 QStringLiteral("-C"),
                                 QStringLiteral("-c"),
                                 configPath,
                                 QStringLiteral("-I"),
                                 QStringLiteral("-smux"),
                                 QStringLiteral("-M"),
                                 dir + QStringLiteral("/no-mibs"),
                                 QStringLiteral("-m"),
                                 QString(),
                                 QStringLiteral("udp:127.0.0.1:%1").arg(m_port)};
    if (!m_process->start(QStringLiteral("/usr/sbin/snmpd"), arguments))
        return false;
    // True only once the agent answers the read community within 15 s. On false the process object
    // stays in place, so output() can still show why.
    return m_process->waitUntilAnswering(m_port, QLatin1String(ReadCommunity), 15000);
}

void SnmpdFixture::stop()
{
    if (m_process)
        m_process->stop();
}

bool SnmpdFixture::isRunning() const
{
    return m_process && m_process->isRunning();
}

QString SnmpdFixture::folder() const
{
    return m_process ? m_process->folder() : QString();
}

QString SnmpdFixture::output()
{
    if (!m_process)
        return QString();
    QString text = m_process->output();
    // With -Lf the agent's own messages go to this file and not to the process output, so both are
    // read.
    QFile log(m_process->folder() + QStringLiteral("/snmpd.log"));
    if (log.open(QIODevice::ReadOnly))
        text += QString::fromLocal8Bit(log.readAll());
    return text;
}
