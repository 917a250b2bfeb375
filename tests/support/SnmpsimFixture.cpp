/*
 * Writes the test's records into an snmprec file named after the community, starts snmpsimd from
 * the PATH on a freshly chosen loopback port, and waits until it answers that community. A
 * sysDescr record is added to the records, and they are sorted before writing. When the test runs
 * as root, the folders are opened up so that the daemon can read the data and write its cache
 * after it drops to nobody.
 */
#include "support/SnmpsimFixture.h"

#include "support/FreePort.h"
#include "snmp/SnmpOid.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <algorithm>
#include <unistd.h>

SnmpsimFixture::SnmpsimFixture() = default;

SnmpsimFixture::~SnmpsimFixture()
{
    stop();
}

bool SnmpsimFixture::start(const QString& community, QList<Record> records)
{
    stop();
    m_process = std::make_unique<AgentProcess>();
    const QString dir = m_process->folder();
    const QString data = dir + QStringLiteral("/data");
    const QString cache = dir + QStringLiteral("/cache");
    QDir().mkpath(data);
    QDir().mkpath(cache);

    // snmpsim wants its records in OID order; sysDescr lets the fixture see it answer.
    records.append({QStringLiteral("1.3.6.1.2.1.1.1.0"), 4, QStringLiteral("snmpsim test agent")});
    // Compares parsed SnmpOid values, not the strings, to get the OID order the file needs.
    std::sort(records.begin(), records.end(), [](const Record& a, const Record& b) {
        return SnmpOid::fromString(a.oid) < SnmpOid::fromString(b.oid);
    });
    QFile file(data + u'/' + community + QStringLiteral(".snmprec"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    for (const Record& r : records)
        file.write(QStringLiteral("%1|%2|%3\n").arg(r.oid).arg(r.tag).arg(r.value).toUtf8());
    file.close();

    m_port = freeLoopbackUdpPort();
    QStringList arguments {QStringLiteral("--data-dir=") + data, QStringLiteral("--cache-dir=") + cache,
                           QStringLiteral("--agent-udpv4-endpoint=127.0.0.1:%1").arg(m_port),
                           QStringLiteral("--logging-method=stderr")};
    // snmpsimd will not run as root: it drops to nobody, who must reach the folder.
    if (geteuid() == 0) {
        const auto open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                          | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
        QFile::setPermissions(dir, open);
        QFile::setPermissions(data, open);
        // The data file only needs to be readable by others, not executable or writable.
        QFile::setPermissions(file.fileName(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
        QFile::setPermissions(cache, open | QFile::WriteGroup | QFile::WriteOther);
        arguments << QStringLiteral("--process-user=nobody") << QStringLiteral("--process-group=nogroup");
    }
    const QString program = QStandardPaths::findExecutable(QStringLiteral("snmpsimd"));
    // An empty findExecutable result means snmpsimd is not on the PATH, and start() fails without
    // launching anything.
    if (program.isEmpty() || !m_process->start(program, arguments))
        return false;
    // Waits up to 20 s for a first answer under the test's community.
    return m_process->waitUntilAnswering(m_port, community, 20000);
}

void SnmpsimFixture::stop()
{
    if (m_process)
        m_process->stop();
}

QString SnmpsimFixture::output()
{
    // Before any start() there is no process, and this text says so instead of returning an empty
    // string.
    return m_process ? m_process->output() : QStringLiteral("snmpsimd not started");
}
