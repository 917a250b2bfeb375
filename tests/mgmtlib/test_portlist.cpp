/*
 * Tests for NmPortList, which converts between a hex bitmap of ports and a comma list of ports and
 * ranges. The highest bit of the first octet is port 1, so each octet covers eight ports from left
 * to right. fromBitMap gives "0" for no ports and can append the hex in brackets, which
 * bracketedBitMap reads back. toBitMap takes the output's length from the current value without
 * keeping its bits. It writes lower-case hex only on success.
 */
#include "mgmtlib/NmPortList.h"

#include <gtest/gtest.h>

#include "support/QtPrinters.h"

namespace {

struct FromBitMapCase {
    const char* hex;
    const char* ports;
};

class PortListFromBitMap : public ::testing::TestWithParam<FromBitMapCase> {};

TEST_P(PortListFromBitMap, GivesTheRangeText)
{
    EXPECT_EQ(NmPortList::fromBitMap(QString::fromLatin1(GetParam().hex)),
              QString::fromLatin1(GetParam().ports));
}

// Traced: E8 is 11101000, so ports 1, 2, 3 and 5 are set, giving "1-3,5". In "01C0" the first
// octet's lowest bit is port 8 and C0 adds ports 9 and 10, giving "8-10". A lone "8" has no whole
// octet, so it sets no port.
INSTANTIATE_TEST_SUITE_P(
    Table, PortListFromBitMap,
    ::testing::Values(FromBitMapCase{"E8", "1-3,5"},
                      FromBitMapCase{"C0", "1-2"},
                      FromBitMapCase{"80000001", "1,32"},
                      FromBitMapCase{"00000000", "0"},
                      FromBitMapCase{"FFFFFFFF", "1-32"},
                      FromBitMapCase{"ffffffff", "1-32"},
                      FromBitMapCase{"", "0"},
                      FromBitMapCase{"A5", "1,3,6,8"},
                      FromBitMapCase{"01C0", "8-10"},       // a run across an octet border
                      FromBitMapCase{"ZZ80", "9"},          // non-digits count 0
                      FromBitMapCase{"FFFFC0", "1-18"},     // the 18 ports of the device
                      FromBitMapCase{"8", "0"}));           // a lone digit is no octet

TEST(PortList, BracketedCopyRoundTrips)
{
    const QString text = NmPortList::fromBitMap(QStringLiteral("E8"), true);
    EXPECT_EQ(text, QStringLiteral("1-3,5[E8]"));
    // bracketedBitMap gives the hex inside the trailing brackets, or an empty string when there is
    // no bracket or the closing one is missing.
    EXPECT_EQ(NmPortList::bracketedBitMap(text), QStringLiteral("E8"));
    EXPECT_EQ(NmPortList::fromBitMap(QStringLiteral("00"), true), QStringLiteral("0[00]"));
    EXPECT_EQ(NmPortList::bracketedBitMap(QStringLiteral("1-3,5")), QString());
    EXPECT_EQ(NmPortList::bracketedBitMap(QStringLiteral("1[E8")), QString());
}

struct ToBitMapCase {
    const char* ports;
    const char* current;
    bool ok;
    const char* hex;  // expected output when ok
};

class PortListToBitMap : public ::testing::TestWithParam<ToBitMapCase> {};

TEST_P(PortListToBitMap, SetsTheBitsOrFails)
{
    const ToBitMapCase& c = GetParam();
    // The output starts as "untouched", so a failing call can be seen to leave it alone.
    QString out = QStringLiteral("untouched");
    EXPECT_EQ(NmPortList::toBitMap(QString::fromLatin1(c.ports), QString::fromLatin1(c.current), out), c.ok)
        << c.ports;
    EXPECT_EQ(out, c.ok ? QString::fromLatin1(c.hex) : QStringLiteral("untouched")) << c.ports;
}

// Four octets hold ports 1 to 32, so 33 or a range past it fails. Port 0, reversed ranges, empty
// fields and anything but digits, commas and dashes also fail. Blanks around numbers are allowed.
// An empty current value has room for no port at all.
INSTANTIATE_TEST_SUITE_P(
    Table, PortListToBitMap,
    ::testing::Values(ToBitMapCase{"1-3,5", "00000000", true, "e8000000"},
                      ToBitMapCase{"all", "00000000", true, "ffffffff"},
                      ToBitMapCase{"1,32", "FFFFFFFF", true, "80000001"},
                      ToBitMapCase{"32,1", "00000000", true, "80000001"},
                      ToBitMapCase{"3-3", "00", true, "20"},
                      ToBitMapCase{"", "0000", true, "0000"},          // no ports
                      ToBitMapCase{"1-18", "000000", true, "ffffc0"},
                      ToBitMapCase{" 2 , 4 ", "00", true, "50"},
                      ToBitMapCase{"0", "00000000", false, ""},
                      ToBitMapCase{"33", "00000000", false, ""},
                      ToBitMapCase{"5-3", "00000000", false, ""},
                      ToBitMapCase{"1-33", "00000000", false, ""},
                      ToBitMapCase{"1,,3", "00", false, ""},
                      ToBitMapCase{"x", "00", false, ""},
                      ToBitMapCase{"-1", "00", false, ""},
                      ToBitMapCase{"1-", "00", false, ""},
                      ToBitMapCase{"1:2", "00", false, ""},          // unit:port is not this device's form
                      ToBitMapCase{"99999999999", "00", false, ""},
                      ToBitMapCase{"1", "", false, ""}));            // no length, no ports

TEST(PortList, RoundTripOverEveryEighteenPortPattern)
{
    // Every pattern of the first 12 ports of an 18-port map comes back unchanged.
    for (unsigned bits = 0; bits < (1u << 12); ++bits) {
        // bits << 12 puts the 12-bit pattern in the top of a 24-bit value printed as six hex
        // digits, which covers ports 1 to 12 of the three-octet map.
        const QString hex = QStringLiteral("%1").arg(bits << 12, 6, 16, QLatin1Char('0'));
        const QString text = NmPortList::fromBitMap(hex);
        QString back;
        // The all-zero pattern comes back as the text "0", which toBitMap rejects, so the empty
        // string is passed for it instead.
        ASSERT_TRUE(NmPortList::toBitMap(bits ? text : QString(), hex, back)) << text.toStdString();
        ASSERT_EQ(back, hex) << text.toStdString();
    }
}

} // namespace
