#pragma once
// snmpsim (the Debian package's snmpsimd), an SNMP agent written by others,
// on a free loopback port in a temporary folder, serving the records a test
// gives it. It answers SNMPv1 and v2c (get, get-next, get-bulk) under the
// community the records are filed for.
#include "support/AgentProcess.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class SnmpsimFixture {
public:
    // One record: an OID, snmpsim's type tag (2 INTEGER, 4 OCTET STRING,
    // 64 IpAddress, 65 Counter32, 66 Gauge32, 67 TimeTicks, 6 OID) and the value.
    struct Record {
        QString oid;
        int tag = 2;
        QString value;
    };

    SnmpsimFixture();
    ~SnmpsimFixture();

    // Starts snmpsimd serving the records (sorted here) under community,
    // and waits until it answers. False (with output() telling why) when
    // it does not.
    bool start(const QString& community, QList<Record> records);
    void stop();

    std::uint16_t port() const { return m_port; }
    QString output();

private:
    std::unique_ptr<AgentProcess> m_process;
    std::uint16_t m_port = 0;
};
