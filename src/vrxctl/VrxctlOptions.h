#pragma once
// The command line of vrxctl: the command, the agent with the connection
// options in the style of Net-SNMP's command tools, the window path and the
// command's own arguments. Passwords and communities may come from the
// environment instead, so that they do not show in the process list.
#include "mgmtlib/NmSNMPDevice.h"
#include "mgmtlib/NmSNMPScope.h"
#include "mgmtlib/NmSNMPSecurity.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <cstdint>

class VrxctlOptions {
public:
    enum class Command { Help, Version, Catalogue, Read, Set, Add, Delete };
    enum class Format { Tsv, Csv, Json };

    // Environment variables read in place of the matching options.
    static constexpr const char* AuthPasswordVariable = "VRXCTL_AUTH_PASSWORD";
    static constexpr const char* PrivPasswordVariable = "VRXCTL_PRIV_PASSWORD";
    static constexpr const char* CommunityVariable = "VRXCTL_COMMUNITY";
    static constexpr const char* WriteCommunityVariable = "VRXCTL_WRITE_COMMUNITY";

    Command command = Command::Help;
    bool json = false;                 // catalogue --json
    Format format = Format::Tsv;       // read --format
    QString path;                      // captions joined by " > "
    bool rowGiven = false;
    QString row;                       // --row: the row's index values
    QStringList assignments;           // FIELD=VALUE, in command-line order

    NmSNMPDevice device;
    NmSNMPScope scope;
    NmSNMPSecurity security;
    std::int32_t timeout = 100;        // hundredths of a second
    bool timeoutGiven = false;         // -t overrides the windows' own time-outs
    std::int32_t retries = 1;
    bool bulkWalk = true;              // off with --get-next

    // Reads the arguments after the program name. A malformed command line
    // raises VrxctlFailure (Usage); its message never repeats a password.
    static VrxctlOptions parse(const QStringList& arguments,
                               const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
    static QString usage();

    bool needsAgent() const { return command == Command::Read || command == Command::Set || command == Command::Add
                                     || command == Command::Delete; }
};
