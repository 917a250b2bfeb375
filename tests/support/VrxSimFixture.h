#pragma once
// A vrx-sim process for tests: started from VRX_BINARY_DIR/bin on a free
// loopback port (its own choice, read from its first line) with its state in a temporary folder, stopped with SIGTERM
// when the object goes. Reach it with Net-SNMP's tools (runTool) or the
// module, at 127.0.0.1:port() with the communities below. Every SET it
// receives is logged (--log-sets) to setLogPath(); sets() reads that log.
#include "support/SetLog.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>

class VrxSimFixture {
public:
    static constexpr const char* ReadCommunity = "tandem";
    static constexpr const char* WriteCommunity = "harbour";

    // extraArguments go after the fixture's own --listen and --state-dir:
    // faults, --user, --fdb-entries, --profile, other communities.
    explicit VrxSimFixture(QStringList extraArguments = {});
    ~VrxSimFixture();
    VrxSimFixture(const VrxSimFixture&) = delete;
    VrxSimFixture& operator=(const VrxSimFixture&) = delete;

    // Starts the simulator and waits until it listens (it then answers
    // every request its faults let through); false when it does not within
    // timeoutMs, with the reason in output().
    bool start(int timeoutMs = 15000);
    // SIGTERM, then SIGKILL after 5 s. True when it ended on its own with
    // exit status 0.
    bool stop();
    bool isRunning() const;

    std::uint16_t port() const { return m_port; }
    // "udp:127.0.0.1:<port>", the agent argument of the Net-SNMP tools.
    QString agent() const;
    // The value Net-SNMP's snmpget reads at oid (SNMPv2c, -Oqv), trimmed:
    // what reached the device, seen from outside the module.
    QString snmpget(const QString& oid) const;
    QString folder() const { return m_dir.path(); }
    QString stateDir() const;
    // The --log-sets file, emptied by each start(); a --log-sets among the
    // extra arguments goes elsewhere and leaves this one empty.
    QString setLogPath() const;
    // Every SET request received since start(), in arrival order.
    QList<SetLog::Entry> sets() const;
    // Everything the simulator has written so far (standard output and error).
    QString output();

    static QString binary();
    static QString defaultProfile();

private:
    void collectOutput();

    QStringList m_extraArguments;
    QTemporaryDir m_dir;
    QProcess m_process;
    QString m_output;
    std::uint16_t m_port = 0;
};
