#pragma once
// The numbering of every outcome the management library reports: protocol
// engine statuses mapped to error numbers, and the catalogue text of each
// error number.
//   engine 0, 1400, -1401           -> 0          library entry 0 ("Ok!")
//   PDU error status s = 1 ... 18    -> -100 - s   SNMP catalogue, s - 1
//   v3 processing -1402 ... -1418    -> s + 1201   SNMPv3 catalogue, -1402 - s
//   USM 1401 ... 1414                -> 1100 - s   USM catalogue, s - 1401
//   class errors -1 ... -23          -> s - 400    class catalogue, -1 - s
//   anything else                    -> -528       library entry 28
// Library errors are -(500 + entry); -405 is the time-out.
#include <QString>

class NmSNMPError;

class NmSNMPStatus {
public:
    static constexpr int Ok = 0;
    static constexpr int NoSuchName = -102;
    static constexpr int Timeout = -405;
    static constexpr int UnknownError = -528;

    static int errorNumber(int engineStatus);
    // The catalogue text of an error number (as errorNumber gives them, or a
    // library error); an unknown number gives the text of -528.
    static QString message(int errorNumber);
    // A record with the code and its message.
    static NmSNMPError error(int errorNumber);
};
