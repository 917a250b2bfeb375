#pragma once
// Date-times as day counts: days since 30 December 1899 with the time of day
// as the fraction (the host's date-time number, also "NOW" in expressions).
#include <QDateTime>
#include <QString>

class NmDayCount {
public:
    // The current local date and time.
    static double now();
    static double fromDateTime(const QDateTime& dateTime);
    // False for a number that names no representable date-time (NaN,
    // infinities, beyond the year 9999 or before the year 1).
    static bool toDateTime(double dayCount, QDateTime& out);

    // "yyyy/mm/dd hh:nn:ss"; false (text untouched) as for toDateTime.
    static bool toText(double dayCount, QString& text);
    // Reads "yyyy/mm/dd hh:nn:ss", also without seconds or without the time,
    // and with "-" between the date parts; false when the text is none of these.
    static bool fromText(const QString& text, double& dayCount);
};
