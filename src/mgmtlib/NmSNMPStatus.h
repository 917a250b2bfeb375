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
// -529 (entry 29) is the library's own: a walk the agent does not advance.
// Library errors are -(500 + entry); -405 is the time-out.
#include <QString>

class NmSNMPError;

class NmSNMPStatus {
public:
    static constexpr int Ok = 0;
    static constexpr int NoSuchName = -102;
    static constexpr int Timeout = -405;

    // Library errors, -(500 + entry) of the library catalogue.
    static constexpr int VarFileUnreadable = -501;
    static constexpr int VarFileBadFormat = -502;
    static constexpr int VarFileBadItemType = -503;
    static constexpr int VarFileBadSyntax = -504;
    static constexpr int VarFileBadAccess = -505;
    static constexpr int SessionNotCreated = -506;
    static constexpr int EngineBootsNotLoaded = -507;
    static constexpr int EngineBootsNotSaved = -508;
    static constexpr int BadAddress = -509;
    static constexpr int NextOnSingleValue = -510;
    static constexpr int BadSyntax = -511;
    static constexpr int NullInExpression = -512;
    static constexpr int BadExpression = -513;
    static constexpr int BadKeyCount = -514;
    static constexpr int BadListKind = -515;
    static constexpr int BadAssociatedListKind = -516;
    static constexpr int BadPartSyntax = -517;
    static constexpr int BadPartValue = -518;
    static constexpr int PartOutOfRange = -519;
    static constexpr int NoOptionList = -520;
    static constexpr int BadControlType = -521;
    static constexpr int TooFewControls = -522;
    static constexpr int NoStartTime = -523;
    static constexpr int TooFewChartValues = -524;
    static constexpr int LogDatabaseClosed = -525;
    static constexpr int LogFieldNotFound = -526;
    static constexpr int BadLogChartSyntax = -527;
    static constexpr int UnknownError = -528;
    // A get-next answered with the OID asked for, or one before it: the
    // table cannot be read to its end.
    static constexpr int WalkNotAdvancing = -529;
    static constexpr int FirstLibraryError = VarFileUnreadable;
    static constexpr int LastLibraryError = WalkNotAdvancing;

    static int errorNumber(int engineStatus);
    // The catalogue text of an error number (as errorNumber gives them, or a
    // library error); an unknown number gives the text of -528.
    static QString message(int errorNumber);
    // A record with the code and its message.
    static NmSNMPError error(int errorNumber);
};
