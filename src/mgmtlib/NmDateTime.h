#pragma once
// The SNMPv2 DateAndTime value: 11 octets (year big-endian on the wire) and
// its text "year-month-day,hour:minutes:seconds.deci-seconds[,+h:m]".
#include <QByteArray>
#include <QString>
#include <cstdint>

class NmDateTime {
public:
    static constexpr int OctetCount = 11;

    std::uint16_t year = 0;  // host order in memory
    std::uint8_t month = 0;
    std::uint8_t day = 0;
    std::uint8_t hour = 0;
    std::uint8_t minutes = 0;
    std::uint8_t seconds = 0;
    std::uint8_t deciSeconds = 0;
    char direction = '+';    // from UTC, '+' or '-'
    std::uint8_t utcHours = 0;
    std::uint8_t utcMinutes = 0;

    // The current local date and time, deci-seconds 0, offset +0:0.
    NmDateTime();
    // Reads the text as fromText does.
    explicit NmDateTime(const QString& text);

    // Tries "y-m-d,h:n:s.d,+h:m", then "y-m-d,h:n:s.d,-h:m", then
    // "y-m-d,h:n:s.d" (offset +0:0). Numbers are stored in their field's
    // width. False when none of the forms matches; fields the text did not
    // supply are then 0 (direction '+').
    bool fromText(const QString& text);
    // "1992-5-26,13:30:15.0", with ",+8:0" appended when the offset is not
    // 0:0 and the direction is '+' or '-'.
    QString toText() const;
    // Whether the text is a real date and time in the form above: each
    // number within its field (year up to 4 digits, deci-seconds one digit,
    // the offset at most 13:59), the date one of the calendar. fromText
    // reads looser texts (blanks, signs, numbers past their field's width).
    static bool isValidText(const QString& text);

    // The 11 octets, year first and big-endian.
    QByteArray toOctets() const;
    // From the first 11 octets; false (nothing changed) when there are fewer.
    // The 8-octet form without an offset is read too (offset +0:0).
    bool fromOctets(const QByteArray& octets);
};
