#pragma once
// PDU error statuses (RFC 3416) as the store reports them; the agent glue
// passes them to Net-SNMP, which maps them to SNMPv1 statuses for v1.
#include <optional>
#include <string_view>

enum class SnmpErrorStatus : int {
    NoError = 0,
    TooBig = 1,
    NoSuchName = 2,
    BadValue = 3,
    ReadOnly = 4,
    GenErr = 5,
    NoAccess = 6,
    WrongType = 7,
    WrongLength = 8,
    WrongEncoding = 9,
    WrongValue = 10,
    NoCreation = 11,
    InconsistentValue = 12,
    ResourceUnavailable = 13,
    CommitFailed = 14,
    UndoFailed = 15,
    AuthorizationError = 16,
    NotWritable = 17,
    InconsistentName = 18,
};

// The status of its RFC 3416 name ("commitFailed", "wrongValue", ...) or
// of its number (1 to 18); nothing for anything else, noError included.
std::optional<SnmpErrorStatus> snmpErrorStatusFromText(std::string_view text);
