/*
 * Turns protocol engine statuses into the library's negative error numbers, and those numbers into
 * catalogue text. error() pairs a number with its message in one record, so a caller goes from
 * errorNumber to error.
 */
#include "mgmtlib/NmSNMPStatus.h"
#include "mgmtlib/NmMessageCatalogue.h"
#include "mgmtlib/NmSNMPError.h"

int NmSNMPStatus::errorNumber(int s)
{
    if (s == 0 || s == 1400 || s == -1401)
        return Ok;
    if (s >= 1 && s <= 18)
        return -100 - s;
    if (s <= -1402 && s >= -1418)
        return s + 1201;
    if (s >= 1401 && s <= 1414)
        return 1100 - s;
    // For example, class error -5 becomes -405, the time-out number.
    if (s <= -1 && s >= -23)
        return s - 400;
    return UnknownError;
}

QString NmSNMPStatus::message(int e)
{
    if (e == 0)
        return NmMessageCatalogue::entry(NmCatalogue::Library, 0);
    if (e <= -101 && e >= -118)
        return NmMessageCatalogue::entry(NmCatalogue::Snmp, -101 - e);
    if (e <= -201 && e >= -217)
        return NmMessageCatalogue::entry(NmCatalogue::SnmpV3, -201 - e);
    if (e <= -301 && e >= -314)
        return NmMessageCatalogue::entry(NmCatalogue::SnmpUsm, -301 - e);
    if (e <= -401 && e >= -423)
        return NmMessageCatalogue::entry(NmCatalogue::SnmpClass, -401 - e);
    if (e <= FirstLibraryError && e >= LastLibraryError)
        return NmMessageCatalogue::entry(NmCatalogue::Library, -500 - e);
    return NmMessageCatalogue::entry(NmCatalogue::Library, -500 - UnknownError);
}

NmSNMPError NmSNMPStatus::error(int errorNumber)
{
    NmSNMPError record;
    record.code = errorNumber;
    record.message = message(errorNumber);
    return record;
}
