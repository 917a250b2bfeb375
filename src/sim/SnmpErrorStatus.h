#pragma once
// PDU error statuses (RFC 3416) as the store reports them; the agent glue
// passes them to Net-SNMP, which maps them to SNMPv1 statuses for v1.
enum class SnmpErrorStatus : int {
    NoError = 0,
    GenErr = 5,
    NoAccess = 6,
    WrongType = 7,
    WrongLength = 8,
    WrongEncoding = 9,
    WrongValue = 10,
    NoCreation = 11,
    InconsistentValue = 12,
    ResourceUnavailable = 13,
    NotWritable = 17,
    InconsistentName = 18,
};
