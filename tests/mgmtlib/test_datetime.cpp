/*
 * Tests NmDateTime's 11-octet date-and-time value, its shorter 8-octet form and its text form, as
 * well as the conversions of NmDayCount between a day count starting 1899/12/30 and text or
 * QDateTime. The octet tests build raw bytes with a helper, read them with fromOctets, and compare
 * toText output. The text tests go the other way and encode the octets as hex for comparison.
 * Failing conversions are expected to leave the output untouched, and values that name no date are
 * expected to be rejected.
 */
#include "mgmtlib/NmDateTime.h"
#include "mgmtlib/NmDayCount.h"
#include "mgmtlib/NmHexText.h"

#include <QDateTime>
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include <cmath>
#include <limits>

namespace {

// Builds a byte array from int values. Each value is cast to char, so 0xD9 is stored as that
// single byte.
QByteArray octets(std::initializer_list<int> bytes)
{
    QByteArray a;
    for (int b : bytes)
        a.append(static_cast<char>(b));
    return a;
}

// The octets are a two-byte year followed by month, day, hour, minute, second, tenths, a direction
// character, and the offset's hours and minutes. Text fields are not zero-padded, so 1992 (0x07C8)
// prints as "1992-5-26".
TEST(DateTime, OctetsToText)
{
    NmDateTime dt;
    // 2009 = 0x07D9, big-endian on the wire.
    ASSERT_TRUE(dt.fromOctets(octets({0x07, 0xD9, 12, 31, 23, 59, 59, 9, '+', 8, 0})));
    EXPECT_EQ(dt.year, 2009);
    EXPECT_EQ(dt.toText(), QStringLiteral("2009-12-31,23:59:59.9,+8:0"));
    ASSERT_TRUE(dt.fromOctets(octets({0x07, 0xD9, 12, 31, 23, 59, 59, 9, '+', 0, 0})));
    // An offset of +0:0 is left out of the text.
    EXPECT_EQ(dt.toText(), QStringLiteral("2009-12-31,23:59:59.9"));
    ASSERT_TRUE(dt.fromOctets(octets({0x07, 0xC8, 5, 26, 13, 30, 15, 0, '-', 4, 30})));
    EXPECT_EQ(dt.toText(), QStringLiteral("1992-5-26,13:30:15.0,-4:30"));
}

TEST(DateTime, OffsetWithAnUnknownDirectionIsNotShown)
{
    NmDateTime dt;
    // Only '+' and '-' are shown as directions. With 'x', the 8-hour offset disappears from the
    // text.
    ASSERT_TRUE(dt.fromOctets(octets({0x07, 0xD9, 1, 2, 3, 4, 5, 6, 'x', 8, 0})));
    EXPECT_EQ(dt.toText(), QStringLiteral("2009-1-2,3:4:5.6"));
}

TEST(DateTime, ShortOctetStrings)
{
    NmDateTime dt(QStringLiteral("2000-1-1,0:0:0.0"));
    // Three octets are too few. The call fails, and the earlier value must remain.
    EXPECT_FALSE(dt.fromOctets(octets({0x07, 0xD9, 12})));
    EXPECT_EQ(dt.toText(), QStringLiteral("2000-1-1,0:0:0.0")); // unchanged
    // The 8-octet form has no offset.
    ASSERT_TRUE(dt.fromOctets(octets({0x07, 0xD9, 12, 31, 23, 59, 59, 9})));
    EXPECT_EQ(dt.toText(), QStringLiteral("2009-12-31,23:59:59.9"));
}

struct TextCase {
    const char* text;
    bool matched;
    const char* octetsHex;
};

class DateTimeText : public ::testing::TestWithParam<TextCase> {};

TEST_P(DateTimeText, ParsesIntoOctets)
{
    NmDateTime dt;
    // Parsing resets every field before reading. The default value holds the current time (see the
    // test below), yet the empty row encodes all zeros with '+' (0x2B) and a zero offset. A
    // partial match keeps the fields it did read.
    EXPECT_EQ(dt.fromText(QString::fromLatin1(GetParam().text)), GetParam().matched);
    EXPECT_EQ(NmHexText::fromOctets(dt.toOctets()), QString::fromLatin1(GetParam().octetsHex));
}

// Every row encodes 11 octets, matched or not. An unknown direction such as '*' still matches but
// stores +0:0. The oversized row wraps: 70000 - 65536 = 4464 = 0x1170, and 300 - 256 = 44 = 0x2C.
INSTANTIATE_TEST_SUITE_P(
    Table, DateTimeText,
    ::testing::Values(
        TextCase{"2009-12-31,23:59:59.9,+8:0", true, "07D90C1F173B3B092B0800"},
        TextCase{"2009-12-31,23:59:59.9,-5:30", true, "07D90C1F173B3B092D051E"},
        TextCase{"1992-5-26,13:30:15.0", true, "07C8051A0D1E0F002B0000"},
        TextCase{"2009-12-31,23:59:59.9,*8:0", true, "07D90C1F173B3B092B0000"},  // offset ignored
        TextCase{"70000-300-1,0:0:0.0", true, "11702C01000000002B0000"},     // stored in field widths
        TextCase{"2009-12-31", false, "07D90C1F000000002B0000"},                 // fields not read are 0
        TextCase{"", false, "00000000000000002B0000"}));

TEST(DateTime, FieldWidthsAreKept)
{
    NmDateTime dt;
    dt.fromText(QStringLiteral("70000-300-1,0:0:0.0"));
    // The expected values are cast the same way, so they compare as 4464 and 44.
    EXPECT_EQ(dt.year, static_cast<std::uint16_t>(70000));
    EXPECT_EQ(dt.month, static_cast<std::uint8_t>(300));
}

TEST(DateTime, TextRoundTrip)
{
    // These texts survive text, then octets, then text unchanged. The one without an offset works
    // because a zero offset is not printed.
    for (const char* text : {"2009-12-31,23:59:59.9,+8:0", "2001-2-3,4:5:6.7,-11:45", "1999-1-1,0:0:0.0"}) {
        NmDateTime a(QString::fromLatin1(text));
        NmDateTime b;
        // Reading the octets produced by toOctets must succeed, since they are always the full
        // form.
        ASSERT_TRUE(b.fromOctets(a.toOctets()));
        EXPECT_EQ(b.toText(), QString::fromLatin1(text));
    }
}

TEST(DateTime, NewValueIsNowWithZeroOffset)
{
    const QDateTime before = QDateTime::currentDateTime();
    NmDateTime dt;
    EXPECT_EQ(dt.deciSeconds, 0);
    EXPECT_EQ(dt.direction, '+');
    EXPECT_EQ(dt.utcHours, 0);
    EXPECT_EQ(dt.utcMinutes, 0);
    // Comparing the year with >= still holds if the year changes between the two clock readings.
    EXPECT_GE(dt.year, before.date().year());
}

TEST(DayCount, KnownDates)
{
    QString text;
    ASSERT_TRUE(NmDayCount::toText(0.0, text));
    // toText writes a zero-padded "yyyy/MM/dd HH:mm:ss". Day 0 is 1899/12/30 at midnight.
    EXPECT_EQ(text, QStringLiteral("1899/12/30 00:00:00"));
    ASSERT_TRUE(NmDayCount::toText(40179.75, text)); // 2010-01-01 18:00
    EXPECT_EQ(text, QStringLiteral("2010/01/01 18:00:00"));
    // -1.25 splits into day -1 (1899/12/29) and a quarter day, which is added as 06:00 rather than
    // subtracted.
    ASSERT_TRUE(NmDayCount::toText(-1.25, text));    // before the epoch the fraction counts forward
    EXPECT_EQ(text, QStringLiteral("1899/12/29 06:00:00"));
    double v = 0;
    ASSERT_TRUE(NmDayCount::fromText(QStringLiteral("2010/01/01 18:00:00"), v));
    EXPECT_DOUBLE_EQ(v, 40179.75);
    // fromText also accepts a date without a time and without zero padding, giving a whole day
    // count.
    ASSERT_TRUE(NmDayCount::fromText(QStringLiteral("2010/1/1"), v));
    EXPECT_DOUBLE_EQ(v, 40179.0);
    EXPECT_FALSE(NmDayCount::fromText(QStringLiteral("yesterday"), v));
}

TEST(DayCount, NumbersThatNameNoDate)
{
    QString text = QStringLiteral("kept");
    // NaN, infinity and ±1e300 all return false.
    EXPECT_FALSE(NmDayCount::toText(std::numeric_limits<double>::quiet_NaN(), text));
    EXPECT_FALSE(NmDayCount::toText(std::numeric_limits<double>::infinity(), text));
    EXPECT_FALSE(NmDayCount::toText(1e300, text));
    EXPECT_FALSE(NmDayCount::toText(-1e300, text));
    // None of the failed calls may write the output string.
    EXPECT_EQ(text, QStringLiteral("kept"));
}

TEST(DayCount, NowIsToday)
{
    QDateTime dt;
    ASSERT_TRUE(NmDayCount::toDateTime(NmDayCount::now(), dt));
    // Converting now() back to a date must land within two seconds of the clock, in either
    // direction.
    EXPECT_LE(std::abs(dt.secsTo(QDateTime::currentDateTime())), 2);
}

} // namespace
