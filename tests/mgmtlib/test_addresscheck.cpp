/*
 * Table-driven tests pin down the text checks of NmAddressCheck: IPv4 and multicast IPv4, MAC with
 * its multicast and unicast answers, 32-digit IPv6 hex, bare MAC digits, and the dotted-quad fault
 * report. They also cover how NmHexText reads hex text into octets and the starting state of
 * NmBinaryString. Each parameterized suite checks one row at a time with its own fresh values, so
 * no state is shared. Texts are passed exactly as written, with no trimming. Most expectations
 * stream the row's text so that a failing row identifies itself.
 */
#include "mgmtlib/NmAddressCheck.h"
#include "mgmtlib/NmBinaryString.h"
#include "mgmtlib/NmHexText.h"

#include <gtest/gtest.h>

#include "support/QtPrinters.h"

namespace {

// One row of the IPv4 table: the text and the answers expected from the plain check and the
// multicast check.
struct Ipv4Case {
    const char* text;
    bool ipv4;
    bool multicast;
};

class Ipv4Check : public ::testing::TestWithParam<Ipv4Case> {};

TEST_P(Ipv4Check, Answers)
{
    // Rows are plain ASCII, so reading them as Latin-1 gives the same characters.
    const QString t = QString::fromLatin1(GetParam().text);
    EXPECT_EQ(NmAddressCheck::isIpv4Address(t), GetParam().ipv4) << GetParam().text;
    // The multicast answer is checked on every row, malformed ones included, so both answers must
    // be false for those.
    EXPECT_EQ(NmAddressCheck::isMulticastIpv4Address(t), GetParam().multicast) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Table, Ipv4Check,
    ::testing::Values(Ipv4Case{"192.168.0.1", true, false},
                      Ipv4Case{"192.168.0", false, false},
                      Ipv4Case{"256.1.1.1", false, false},
                      Ipv4Case{"255.255.255.255", true, false},
                      Ipv4Case{"224.0.0.1", true, true},
                      Ipv4Case{"239.255.255.255", true, true},
                      Ipv4Case{"240.0.0.1", true, false},
                      Ipv4Case{"223.0.0.1", true, false},
                      Ipv4Case{"1.2.3.4.5", false, false},
                      Ipv4Case{"1..3.4", false, false},
                      Ipv4Case{"a.b.c.d", false, false},
                      Ipv4Case{"1.-1.1.1", false, false},        // no signs
                      Ipv4Case{" 1.1.1.1", false, false},        // as typed, no trimming
                      Ipv4Case{"001.002.003.004", true, false},  // 15 characters
                      Ipv4Case{"0001.002.003.04", true, false},  // 15 characters, leading zeros
                      Ipv4Case{"00001.002.003.04", true, false},   // 16 characters still pass
                      Ipv4Case{"000001.002.003.04", false, false},
                      Ipv4Case{"", false, false}));

// One row of the MAC table, with separate expectations for the format check and for the multicast
// and unicast checks.
struct MacCase {
    const char* text;
    bool mac;
    bool multicast;
    bool unicast;
};

class MacCheck : public ::testing::TestWithParam<MacCase> {};

TEST_P(MacCheck, Answers)
{
    const QString t = QString::fromLatin1(GetParam().text);
    EXPECT_EQ(NmAddressCheck::isMacAddress(t), GetParam().mac) << GetParam().text;
    EXPECT_EQ(NmAddressCheck::isMulticastMacAddress(t), GetParam().multicast) << GetParam().text;
    // The unicast answer is compared on every row independently of the format answer.
    EXPECT_EQ(NmAddressCheck::isUnicastMacAddress(t), GetParam().unicast) << GetParam().text;
}

// Dash, dot and bare forms all count as MACs. Both multicast rows have an odd second hex digit.
// The malformed rows (five groups, eleven digits, a G) still expect unicast true, while the
// all-zero, broadcast, 01-then-zeros and empty texts expect neither multicast nor unicast.
INSTANTIATE_TEST_SUITE_P(
    Table, MacCheck,
    ::testing::Values(MacCase{"01-00-5E-00-00-01", true, true, false},
                      MacCase{"00-00-00-00-00-00", true, false, false},
                      MacCase{"00-11-22-33-44-55", true, false, true},
                      MacCase{"0a.11.22.33.44.55", true, false, true},
                      MacCase{"001122334455", true, false, true},
                      MacCase{"0B0000000001", true, true, false},
                      MacCase{"FF-FF-FF-FF-FF-FF", true, false, false},  // broadcast
                      MacCase{"ff-ff-ff-ff-ff-ff", true, false, false},
                      MacCase{"01-00-00-00-00-00", true, false, false},  // ten zeros after the 2nd character
                      MacCase{"00-11-22-33-44", false, false, true},
                      MacCase{"00-11-22-33-44-5", false, false, true},
                      MacCase{"0011223344", false, false, true},
                      MacCase{"00112233445G", false, false, true},
                      MacCase{"G0-11-22-33-44-55", false, false, true},
                      MacCase{"", false, false, false}));

// Case does not matter. A 31-digit text, the colon form and a non-hex first digit all fail.
TEST(Ipv6HexCheck, ExactlyThirtyTwoHexDigits)
{
    EXPECT_TRUE(NmAddressCheck::isIpv6HexAddress(QStringLiteral("FE800000000000000000000000000001")));
    EXPECT_TRUE(NmAddressCheck::isIpv6HexAddress(QStringLiteral("fe800000000000000000000000000001")));
    EXPECT_FALSE(NmAddressCheck::isIpv6HexAddress(QStringLiteral("FE80000000000000000000000000001")));
    EXPECT_FALSE(NmAddressCheck::isIpv6HexAddress(QStringLiteral("FE80::1")));
    EXPECT_FALSE(NmAddressCheck::isIpv6HexAddress(QStringLiteral("GE800000000000000000000000000001")));
}

// The dotted-quad check of the dedicated windows, and which rule a text
// breaks first (windows word some faults differently).
using Fault = NmAddressCheck::DottedQuadFault;

// One row: a text and the first rule it is expected to break, or None.
struct DottedQuadCase {
    const char* text;
    Fault fault;
};

class DottedQuadCheck : public ::testing::TestWithParam<DottedQuadCase> {};

TEST_P(DottedQuadCheck, FindsTheFirstBrokenRule)
{
    const QString t = QString::fromLatin1(GetParam().text);
    EXPECT_EQ(NmAddressCheck::dottedQuadFault(t), GetParam().fault) << '"' << GetParam().text << '"';
    // isDottedQuad must agree with the fault report: it is true exactly when no rule is broken.
    EXPECT_EQ(NmAddressCheck::isDottedQuad(t), GetParam().fault == Fault::None) << '"' << GetParam().text << '"';
}

// These rows fix the order in which rules are tried. Length is checked first: the 15-character
// text with seven dots reports DotCount, but the 16-character text reports EmptyOrTooLong despite
// having three dots. Characters come before the dot count, since "1,2,3,4" has no dots. With three
// dots, a leading dot reports LeadingDot and a trailing one reports DotWithoutDigit. Leading zeros
// pass for a non-zero octet ("010", "001"). All-zero runs such as "00" and "000", four digits, and
// values over 255 fail.
INSTANTIATE_TEST_SUITE_P(
    Table, DottedQuadCheck,
    ::testing::Values(DottedQuadCase{"0.0.0.0", Fault::None},
                      DottedQuadCase{"192.168.1.254", Fault::None},
                      DottedQuadCase{"255.255.255.255", Fault::None},  // 15 characters
                      DottedQuadCase{"010.001.1.100", Fault::None},    // leading zeros of a non-zero octet
                      DottedQuadCase{"", Fault::EmptyOrTooLong},
                      DottedQuadCase{"1.2.3.4.5.6.7.8", Fault::DotCount},   // 15 characters, seven dots
                      DottedQuadCase{"0255.255.255.255", Fault::EmptyOrTooLong}, // 16 characters
                      DottedQuadCase{"1.2.3.4a", Fault::NotDigitsAndDots},
                      DottedQuadCase{" 1.2.3.4", Fault::NotDigitsAndDots},     // as typed, no trimming
                      DottedQuadCase{"1.2.-3.4", Fault::NotDigitsAndDots},
                      DottedQuadCase{"1,2,3,4", Fault::NotDigitsAndDots},
                      DottedQuadCase{"1.2.3", Fault::DotCount},
                      DottedQuadCase{"1.2.3.4.", Fault::DotCount},
                      DottedQuadCase{".1.2.3", Fault::LeadingDot},
                      DottedQuadCase{"1..2.3", Fault::DotWithoutDigit},
                      DottedQuadCase{"1.2.3.", Fault::DotWithoutDigit},
                      DottedQuadCase{"1.2.3.256", Fault::BadOctet},
                      DottedQuadCase{"1.2.3.00", Fault::BadOctet},
                      DottedQuadCase{"000.1.1.1", Fault::BadOctet},
                      DottedQuadCase{"1.2.3.0001", Fault::BadOctet},
                      DottedQuadCase{"999.1.1.1", Fault::BadOctet}));

// Only exactly twelve hex digits pass. Separators, eleven or thirteen digits, a G, an empty text
// or a leading space all fail.
TEST(MacDigitsCheck, ExactlyTwelveHexDigitsAndNothingElse)
{
    const struct {
        const char* text;
        bool passes;
    } cases[] = {{"0011223344FF", true},       {"0011223344ff", true},      {"00-11-22-33-44-FF", false},
                 {"0011223344F", false},       {"0011223344FFA", false},    {"00112233445G", false},
                 {"", false},                  {" 0011223344F", false}};
    // Each row is checked in turn, and the failure message quotes the text so that empty and
    // space-led rows can be told apart.
    for (const auto& c : cases)
        EXPECT_EQ(NmAddressCheck::isMacDigits(QLatin1String(c.text)), c.passes) << '"' << c.text << '"';
}

// octetsHex is what fromOctets writes back for the octets read, so each row shows which octets
// were produced.
struct HexCase {
    const char* text;
    const char* octetsHex;  // re-encoded
};

class HexRead : public ::testing::TestWithParam<HexCase> {};

TEST_P(HexRead, ReadsLikeTheProtocolEngine)
{
    // The octets are checked after a round trip through fromOctets, which writes uppercase digits
    // with no separators.
    EXPECT_EQ(NmHexText::fromOctets(NmHexText::toOctets(QString::fromLatin1(GetParam().text))),
              QString::fromLatin1(GetParam().octetsHex));
}

// Worked rows: "0A 1B ff" skips the spaces and gives three octets. "ABC" pairs from the right, so
// the lone leading A becomes 0A. "zz" yields one zero octet, so letters count as zero digits while
// spaces are dropped. Spaces alone give no octets.
INSTANTIATE_TEST_SUITE_P(Table, HexRead,
                         ::testing::Values(HexCase{"", ""}, HexCase{"0a1B", "0A1B"},
                                           HexCase{"0A 1B ff", "0A1BFF"},
                                           HexCase{"ABC", "0ABC"},   // odd leading digit is one octet
                                           HexCase{"zz", "00"},      // non-digits count 0
                                           HexCase{"   ", ""}));

TEST(BinaryString, StartsEmpty)
{
    NmBinaryString b;
    EXPECT_EQ(b.length(), 0);
    EXPECT_TRUE(b.isEmpty());
}

} // namespace
