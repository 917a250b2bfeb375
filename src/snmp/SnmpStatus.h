#pragma once
// Status numbers of the engine layer. They follow the classic numbering the
// request engine's error table is written for:
//   0                 success
//   1 .. 18           PDU error status of the reply, as the agent sent it
//   -1 .. -23         class errors (-5 time-out, -18 invalid address, ...)
//   -1402 .. -1418    SNMPv3 message processing
//   1401 .. 1414      SNMPv3 user-based security (USM)
// SnmpSession.cpp holds the table that maps Net-SNMP's own errors onto them.
namespace SnmpStatus {

constexpr int Success = 0;

// Class errors.
constexpr int Error = -1;                 // operation failed
constexpr int ResourceUnavailable = -2;
constexpr int InternalError = -3;
constexpr int UnsupportedFunction = -4;
constexpr int Timeout = -5;
constexpr int AsyncResponse = -6;         // reason of a callback with a reply
constexpr int Notification = -7;
constexpr int SessionDestroyed = -8;      // reason: the session went with the request outstanding
constexpr int InvalidPdu = -11;
constexpr int InvalidTarget = -12;
constexpr int InvalidCallback = -13;
constexpr int InvalidOid = -17;
constexpr int InvalidAddress = -18;
constexpr int TransportNotSupported = -20;
constexpr int TransportError = -22;

// SNMPv3 message processing.
constexpr int MpUnsupportedSecurityModel = -1402;
constexpr int MpNotInTimeWindow = -1403;
constexpr int MpInvalidMessage = -1405;
constexpr int MpInvalidEngineId = -1406;
constexpr int MpNotInitialized = -1407;
constexpr int MpParseError = -1408;
constexpr int MpUnknownUserName = -1412;
constexpr int MpBuildError = -1413;
constexpr int MpUsmError = -1414;
constexpr int MpUnknownPduHandlers = -1415;
constexpr int MpUnavailableContext = -1416;
constexpr int MpUnknownContext = -1417;

// User-based security.
constexpr int UsmError = 1401;
constexpr int UsmUnsupportedSecurityLevel = 1403;
constexpr int UsmUnknownSecurityName = 1404;
constexpr int UsmEncryptionError = 1405;
constexpr int UsmDecryptionError = 1406;
constexpr int UsmAuthenticationError = 1407;
constexpr int UsmAuthenticationFailure = 1408;
constexpr int UsmParseError = 1409;
constexpr int UsmUnknownEngineId = 1410;
constexpr int UsmNotInTimeWindow = 1411;
constexpr int UsmUnsupportedAuthProtocol = 1412;
constexpr int UsmUnsupportedPrivProtocol = 1413;

} // namespace SnmpStatus
