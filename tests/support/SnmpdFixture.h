#pragma once
// Net-SNMP's snmpd on a free loopback port, run in a temporary folder with a
// configuration of its own (no system config, no MIB files, persistent
// state in the folder). Communities "tandem" (read) and "harbour"
// (read-write); SNMPv3 users as in users(). The agent leaves sysContact,
// sysName and sysLocation writable.
#include "support/AgentProcess.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class SnmpdFixture {
public:
    struct User {
        QString name;
        QString authProtocol; // snmpd's names: "", "MD5", "SHA", "SHA-256"
        QString authPassword;
        QString privProtocol; // "", "DES", "AES"
        QString privPassword;
        QString access;       // "noauth", "auth" or "priv"
        bool writable = true;
    };

    static constexpr const char* ReadCommunity = "tandem";
    static constexpr const char* WriteCommunity = "harbour";

    // noauthuser (read-only, no auth), md5user (MD5), shauser (SHA),
    // desuser (SHA + DES), aesuser (SHA-256 + AES-128).
    static QList<User> users();

    SnmpdFixture();
    ~SnmpdFixture();

    // Starts snmpd and waits until it answers; extra lines go into its
    // configuration. False (with output() telling why) when it does not.
    bool start(const QStringList& extraConfig = {});
    void stop();
    bool isRunning() const;

    std::uint16_t port() const { return m_port; }
    QString folder() const;
    QString output();

private:
    std::unique_ptr<AgentProcess> m_process;
    std::uint16_t m_port = 0;
};
