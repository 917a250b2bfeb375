/*
 * Holds seven process-wide message catalogues, each a built-in list and a current list that starts
 * as a copy of it. Both live in one static object built on first use through catalogues(). load
 * reads a file, splits it with parseEntries into non-blank entries, and replaces the whole current
 * list only when at least one entry was found. entry looks a position up in the current list and
 * falls back to the built-in list at the same position; resetAll copies the built-in lists back.
 */
#include "mgmtlib/NmMessageCatalogue.h"

#include "platform/HostPath.h"

#include <QFile>
#include <array>

namespace {

// Entries are addressed by position, so each list's order is its numbering: inserting a text
// shifts every later number. Bracketed names such as [FILENAME] are kept literally here.
QStringList builtInTexts(NmCatalogue catalogue)
{
    switch (catalogue) {
    case NmCatalogue::Common:
        return {
        QStringLiteral(" Ok!"),
        QStringLiteral(" Bad logic operand!"),
        QStringLiteral(" Bad format specifier of edit's constraint!"),
        QStringLiteral(" Empty value is not allowed!"),
        QStringLiteral(" Please enter a string whose length is less than [MAXLEN]!"),
        QStringLiteral(" Please enter a string whose length is [LEN]!"),
        QStringLiteral(" Please enter a hex string whose length is less than [MAXLEN]!"),
        QStringLiteral(" Please enter a hex string whose length is [LEN]!"),
        QStringLiteral(" Please enter a number between [MIN] and [MAX]!"),
        QStringLiteral(" Please enter a delimited number string with delimiter '[DELIMITER]'.\nHere,the count of the number is less than [MAXCOUNT]!"),
        QStringLiteral(" Please enter a delimited number string with delimiter '[DELIMITER]'.\nHere,the count of the number is equal to [COUNT]!"),
        QStringLiteral(" Please enter a delimited number string with delimiter '[DELIMITER]'.\nHere,each number is between [MIN] and [MAX]!"),
        QStringLiteral(" Out of range at index of array or list!"),
        QStringLiteral(" Destination buffer is undersize!"),
        QStringLiteral(" The source to dncrypt is not encrypted!"),
        QStringLiteral(" Fail to read data from file([FILENAME])!"),
        QStringLiteral(" Fail to write data to file([FILENAME])!"),
        QStringLiteral(" Fail to write value in ini file([FILENAME])!"),
        QStringLiteral(" Fail to read option data from file([FILENAME])!"),
        QStringLiteral(" Please enter a valid IP address!"),
        QStringLiteral(" Please enter a valid multicast IP address!"),
        QStringLiteral(" Please enter a valid IPV6 address!"),
        QStringLiteral(" Please enter a valid multicast IPV6 address!"),
        QStringLiteral(" Please enter a valid MAC address!"),
        QStringLiteral(" Please enter a valid multicast MAC address!"),
        QStringLiteral(" Please enter a valid unicast MAC address!"),
        };
    case NmCatalogue::Snmp:
        return {
        QStringLiteral("(SNMP) Response PDU Too Big!"),
        QStringLiteral("(SNMP) Variable does not exist!"),
        QStringLiteral("(SNMP) Cannot modify variable: Bad Value!"),
        QStringLiteral("(SNMP) Cannot modify object, Read Only!"),
        QStringLiteral("(SNMP) Cannot perform operation, General Error!"),
        QStringLiteral("(SNMP) Cannot access variable, No Access!"),
        QStringLiteral("(SNMP) Cannot create/modify variable, Wrong Type!"),
        QStringLiteral("(SNMP) Cannot create/set variable, Wrong Length!"),
        QStringLiteral("(SNMP) Cannot create/set variable, Wrong Encoding!"),
        QStringLiteral("(SNMP) Cannot create/set variable, Wrong Value!"),
        QStringLiteral("(SNMP) Cannot create variable, Creation Not Allowed!"),
        QStringLiteral("(SNMP) Cannot create/set variable, Inconsistent Value!"),
        QStringLiteral("(SNMP) Cannot create/set variable, Resource Unavailable!"),
        QStringLiteral("(SNMP) Cannot create/set variable, Commit Failed!"),
        QStringLiteral("(SNMP) Cannot create/set variable, Undo Failed!"),
        QStringLiteral("(SNMP) Cannot perform operation, Authorization Error!"),
        QStringLiteral("(SNMP) Cannot create/set variable, Not Writable!"),
        QStringLiteral("(SNMP) Cannot create variable, Inconsistent Name!"),
        };
    case NmCatalogue::SnmpV3:
        return {
        QStringLiteral("(SNMPv3) Unsupported Security Model!"),
        QStringLiteral("(SNMPv3) Message not in Time Window!"),
        QStringLiteral("(SNMPv3) Received same Message twice!"),
        QStringLiteral("(SNMPv3) Invalid Message!"),
        QStringLiteral("(SNMPv3) Invalid EngineID!"),
        QStringLiteral("(SNMPv3) v3MP not initialized!"),
        QStringLiteral("(SNMPv3) Parse Error!"),
        QStringLiteral("(SNMPv3) Received Message with unknown MsgID!"),
        QStringLiteral("(SNMPv3) Message does not match known message!"),
        QStringLiteral("(SNMPv3) Community format error!"),
        QStringLiteral("(SNMPv3) Unknown UserName!"),
        QStringLiteral("(SNMPv3) Build error!"),
        QStringLiteral("(SNMPv3) USM: error!"),
        QStringLiteral("(SNMPv3) Unknown pdu handlers!"),
        QStringLiteral("(SNMPv3) Unavailable Context!"),
        QStringLiteral("(SNMPv3) Unknown Context!"),
        QStringLiteral("(SNMPv3) Report sent!"),
        };
    case NmCatalogue::SnmpUsm:
        return {
        QStringLiteral("(SNMPv3USM) error!"),
        QStringLiteral("(SNMPv3USM) Configfile write error!"),
        QStringLiteral("(SNMPv3USM) Unsupported SecurityLevel!"),
        QStringLiteral("(SNMPv3USM) Unknown SecurityName!"),
        QStringLiteral("(SNMPv3USM) Encryption error!"),
        QStringLiteral("(SNMPv3USM) Decryption error!"),
        QStringLiteral("(SNMPv3USM) Authentication error!"),
        QStringLiteral("(SNMPv3USM) Authentication failure!"),
        QStringLiteral("(SNMPv3USM) Parse error!"),
        QStringLiteral("(SNMPv3USM) Unknown EngineID!"),
        QStringLiteral("(SNMPv3USM) Message not in TimeWindow!"),
        QStringLiteral("(SNMPv3USM) Unsupported AuthProtocol!"),
        QStringLiteral("(SNMPv3USM) Unsupported PrivProtocol!"),
        QStringLiteral("(SNMPv3USM) Address error!"),
        };
    case NmCatalogue::SnmpClass:
        return {
        QStringLiteral("(SNMPClass) Operation failed!"),
        QStringLiteral("(SNMPClass) Resource unavailable!"),
        QStringLiteral("(SNMPClass) Internal error!"),
        QStringLiteral("(SNMPClass) Unsupported function!"),
        QStringLiteral("(SNMPClass) SNMP request timed out!"),
        QStringLiteral("(SNMPClass) Received SNMP Response!"),
        QStringLiteral("(SNMPClass) Received SNMP Notification (trap or inform)!"),
        QStringLiteral("(SNMPClass) Closing session with outstanding requests!"),
        QStringLiteral("(SNMPClass)Unknown error code!"),
        QStringLiteral("(SNMPClass) Class not valid!"),
        QStringLiteral("(SNMPClass) Invalid Pdu!"),
        QStringLiteral("(SNMPClass) Invalid Target!"),
        QStringLiteral("(SNMPClass) Invalid (null) Callback Function!"),
        QStringLiteral("(SNMPClass) Invalid Request Id!"),
        QStringLiteral("(SNMPClass) Invalid Notification Id!"),
        QStringLiteral("(SNMPClass) SNMP Operation not supported on specified Target!"),
        QStringLiteral("(SNMPClass) Invalid Object Identifier!"),
        QStringLiteral("(SNMPClass) Invalid Address!"),
        QStringLiteral("(SNMPClass) Agent indicates error in SNMP request!"),
        QStringLiteral("(SNMP Class) Transport is not supported!"),
        QStringLiteral("(SNMPClass) Transport is in use!"),
        QStringLiteral("(SNMPClass) Transport operation failed!"),
        QStringLiteral("(SNMPClass) Blocked Mode Shutdown!"),
        };
    case NmCatalogue::Library:
        return {
        QStringLiteral("Ok!"),
        QStringLiteral("Fail to read SNMP variables from file([FILENAME])!"),
        QStringLiteral("Bad format at line([LINENO])in SNMP variables file([FILENAME])!"),
        QStringLiteral("Bad item type at line([LINENO])in SNMP variables file([FILENAME])!"),
        QStringLiteral("Bad syntax at line([LINENO])in SNMP variables file([FILENAME])!"),
        QStringLiteral("Bad access type at line([LINENO])in SNMP variables file([FILENAME])!"),
        QStringLiteral("Cannot create the global NmSNMP++ session!"),
        QStringLiteral("Error when loading SNMP engine boots counter!"),
        QStringLiteral("Error when saving SNMP engine boots counter!"),
        QStringLiteral("Invalid IP Address or DNS name!"),
        QStringLiteral("Can't send get-next command for a SNMP variable list with single value!"),
        QStringLiteral("Bad SNMP syntax!"),
        QStringLiteral("Null value in the expression!"),
        QStringLiteral("Bad SNMP syntax in the expression!"),
        QStringLiteral("Bad key count of SNMP variable list!"),
        QStringLiteral("Bad item type of SNMP variable list!"),
        QStringLiteral("Bad item type of associated SNMP variable list!"),
        QStringLiteral("Bad syntax of the associated SNMP variable's (partial) data!"),
        QStringLiteral("Bad value of the associated SNMP variable's (partial) data!"),
        QStringLiteral("Out of range for the bit(byte) index of the associated SNMP variable's (partial) data!"),
        QStringLiteral("No reference option list for a SNMP variable's (partial) data associating with a optional visual control!"),
        QStringLiteral("Bad type of the associated visual control!"),
        QStringLiteral("Count of the associated visual controls is not enough!"),
        QStringLiteral("No system start time for the time whose data source is the SNMP variable's (partial) data with syntax timeticks!"),
        QStringLiteral("Count of the value items for the chart's history data is not enough!"),
        QStringLiteral("Log database is not connected!"),
        QStringLiteral("Log database field not found!"),
        QStringLiteral("Bad syntax for the history chart of log!"),
        QStringLiteral("Unknown error code!"),
        QStringLiteral("The table is incomplete: the agent does not advance the walk!"),
        };
    case NmCatalogue::Templates:
        return {
            QStringLiteral("Get: [ERROR] Request:[VARLIST]. Receive at [TIME]."),
            QStringLiteral("Set: [ERROR] Request:[VARLIST]. Receive at [TIME]."),
        };
    }
    // Reached only for a value outside the enumeration, which gets an empty list.
    return {};
}

// builtIn is not changed after construction; current is what entry and size read and what load
// replaces. Both are indexed by the catalogue's integer value.
struct Catalogues {
    std::array<QStringList, NmMessageCatalogue::Count> builtIn;
    std::array<QStringList, NmMessageCatalogue::Count> current;
    Catalogues()
    {
        // Relies on the enumerators running from 0 to Count-1 in order.
        for (int i = 0; i < NmMessageCatalogue::Count; ++i) {
            builtIn[i] = builtInTexts(NmCatalogue(i));
            current[i] = builtIn[i];
        }
    }
};

// A function-local static is initialised once on its first call, so the built-in lists exist
// before any lookup or load.
Catalogues& catalogues()
{
    static Catalogues instance;
    return instance;
}

// A line is read in pieces of at most this many characters, as a
// fixed 1024-byte line buffer would deliver it.
constexpr qsizetype PieceLength = 1023;

// True for an empty piece as well, so empty lines and lines of only spaces or control codes are
// dropped.
bool isBlank(const QByteArray& piece)
{
    for (char c : piece)
        if (static_cast<unsigned char>(c) > 32)
            return false;
    return true;
}

} // namespace

QString NmMessageCatalogue::fileName(NmCatalogue catalogue)
{
    // In enumerator order, so a catalogue's integer value picks its file name.
    static const char* const names[Count] = {
        "errmsg\\common.err", "errmsg\\snmp.err", "errmsg\\snmpv3.err", "errmsg\\snmpusm.err",
        "errmsg\\snmpclass.err", "errmsg\\nmsnmp.err", "errmsg\\snmp.msg",
    };
    return QString::fromLatin1(names[int(catalogue)]);
}

const QStringList& NmMessageCatalogue::builtIn(NmCatalogue catalogue)
{
    return catalogues().builtIn[int(catalogue)];
}

// Splits at line feeds, dropping a carriage return only when a line feed follows it. A line of
// more than PieceLength bytes becomes several entries: 2000 bytes give pieces of 1023 and 977.
// Each piece is cut at its first NUL, kept only if a byte above 32 remains, and decoded as UTF-8
// without trimming; "a\r\n\r\n b\n" gives "a" and " b".
QStringList NmMessageCatalogue::parseEntries(const QByteArray& content)
{
    QStringList entries;
    QByteArray piece;
    auto finishPiece = [&]() {
        // The piece ends at a C string's terminator, as a line buffer would.
        const qsizetype nul = piece.indexOf('\0');
        if (nul >= 0)
            piece.truncate(nul);
        // Tested after the NUL cut, so a piece starting with NUL is dropped.
        if (!isBlank(piece))
            entries.append(QString::fromUtf8(piece));
        piece.clear();
    };
    const qsizetype n = content.size();
    for (qsizetype i = 0; i < n; ++i) {
        char c = content[i];
        // Text mode: a carriage return before a line feed is part of the break.
        if (c == '\r' && i + 1 < n && content[i + 1] == '\n')
            continue;
        if (c == '\n') {
            finishPiece();
            continue;
        }
        piece.append(c);
        // A line of exactly 1023 bytes is finished here; the line feed then finishes an empty
        // piece, which is dropped, so no extra entry appears.
        if (piece.size() == PieceLength)
            finishPiece();
    }
    // A last line without a line feed still becomes an entry.
    if (!piece.isEmpty())
        finishPiece();
    return entries;
}

// The path passes through HostPath::toLocal before opening. A file that cannot be opened or gives
// no entries leaves the current list untouched.
void NmMessageCatalogue::load(NmCatalogue catalogue, const QString& path)
{
    QFile file(HostPath::toLocal(path));
    if (!file.open(QIODevice::ReadOnly))
        return;
    QStringList entries = parseEntries(file.readAll());
    if (entries.isEmpty())
        return;
    // The whole list is replaced even when the file has fewer lines than the built-in list; entry
    // covers the missing positions.
    catalogues().current[int(catalogue)] = std::move(entries);
}

// Folder and file name are joined by plain concatenation, so the folder must end in a separator:
// "base\" gives "base\errmsg\snmp.err".
void NmMessageCatalogue::loadAll(const QString& catalogueFolder)
{
    for (int i = 0; i < Count; ++i)
        load(NmCatalogue(i), catalogueFolder + fileName(NmCatalogue(i)));
}

// With 3 loaded entries and 26 built-in ones, n = 5 gives built-in entry 5 and n = 30 gives an
// empty text; a negative n always gives an empty text.
QString NmMessageCatalogue::entry(NmCatalogue catalogue, int n)
{
    const Catalogues& all = catalogues();
    const QStringList& current = all.current[int(catalogue)];
    if (n >= 0 && n < current.size())
        return current[n];
    const QStringList& fallback = all.builtIn[int(catalogue)];
    if (n >= 0 && n < fallback.size())
        return fallback[n];
    return QString();
}

// Counts the current list only, which after a load may be shorter than the built-in one, so entry
// can still return texts at positions at or above this size.
int NmMessageCatalogue::size(NmCatalogue catalogue)
{
    return int(catalogues().current[int(catalogue)].size());
}

// Copies both arrays wholesale, dropping every loaded text.
void NmMessageCatalogue::resetAll()
{
    Catalogues& all = catalogues();
    all.current = all.builtIn;
}
