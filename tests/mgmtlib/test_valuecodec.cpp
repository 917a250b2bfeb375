/*
 * Tests NmValueCodec in both directions between text and SnmpVarBind for each NmSyntax value, and
 * the printable form of NmTimeTicks. The value-to-text table builds a binding per case and expects
 * either the text or an NmException with help context -511; the text-to-value table checks the
 * syntax the binding is sent with and its contents through a predicate. A round trip checks that
 * realText and doubleFromOctets keep doubles exact.
 */
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmSNMPVarDescriptor.h"
#include "mgmtlib/NmTimeTicks.h"
#include "mgmtlib/NmValueCodec.h"
#include "snmp/SnmpVarBind.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace NmSyntax;

// Values from 128 to 255 pass through the char cast keeping their bit pattern, so 0xFF stays one
// octet of all ones.
QByteArray bytes(std::initializer_list<int> list)
{
    QByteArray a;
    for (int b : list)
        a.append(static_cast<char>(b));
    return a;
}

// Builders that set one value on a fresh SnmpVarBind, so each case can state its binding in one
// expression.
SnmpVarBind integer(std::int32_t v) { SnmpVarBind b; b.setInteger(v); return b; }
SnmpVarBind unsignedOf(SnmpSyntax s, std::uint32_t v) { SnmpVarBind b; b.setUnsigned(s, v); return b; }
SnmpVarBind counter64(std::uint64_t v) { SnmpVarBind b; b.setCounter64(v); return b; }
SnmpVarBind octets(const QByteArray& o, SnmpSyntax s = SnmpSyntax::OctetString) { SnmpVarBind b; b.setOctets(s, o); return b; }
SnmpVarBind oid(const char* text) { SnmpVarBind b; b.setObjectId(SnmpOid::fromString(QString::fromLatin1(text))); return b; }
// A binding with no value set; text conversion shows it as (NULL) for numbers but as empty text
// for octet and display syntaxes.
SnmpVarBind nullValue() { return SnmpVarBind(); }
// For DisplayString this reads as (NULL), unlike a plain null value, which reads as empty text.
SnmpVarBind exception() { SnmpVarBind b; b.setException(SnmpSyntax::NoSuchInstance); return b; }

// One value-to-text case: the declared syntax, a builder for the binding, and the expected text.
struct StoreCase {
    const char* what;
    std::uint32_t syntax;
    // Held as a function so each case builds its binding when the test runs rather than when the
    // case table is built.
    std::function<SnmpVarBind()> binding;
    const char* text;  // nullptr: raises -511
};

// Hex output is uppercase with no separators, so 0a ff 00 prints as 0AFF00. Real takes the first
// eight octets as a little-endian double and ignores the rest; fewer than eight throw, none print
// (NULL). DateAndTime reads the year from two octets, so 0x07 0xD9 is 2009, then month, day, hour,
// minute, second, tenths, sign and two offset octets.
class ValueToText : public ::testing::TestWithParam<StoreCase> {};

TEST_P(ValueToText, GivesTheTextForm)
{
    const StoreCase& c = GetParam();
    const SnmpVarBind b = c.binding();
    // A failure case must throw; if toText returns, a failure is recorded and the case ends.
    if (!c.text) {
        try {
            NmValueCodec::toText(c.syntax, b);
            ADD_FAILURE() << c.what << ": no exception";
        } catch (const NmException& e) {
            EXPECT_EQ(e.helpContext(), -511) << c.what;
            EXPECT_EQ(e.message(), QStringLiteral("Bad SNMP syntax!"));
        }
        return;
    }
    // Expected text is read as UTF-8 so cases can spell non-ASCII results as byte escapes.
    EXPECT_EQ(NmValueCodec::toText(c.syntax, b), QString::fromUtf8(c.text)) << c.what;
}

// pi is 3.25 here, which a double holds exactly, so the real cases compare texts and values
// without rounding.
const double pi = 3.25;
const QByteArray piOctets = bytes({0, 0, 0, 0, 0, 0, 0x0A, 0x40});        // 3.25 little-endian
const QByteArray dayOctets = bytes({0, 0, 0, 0, 0x78, 0x9E, 0xE3, 0x40}); // 40179.75 = 2010/01/01 18:00

// Tick cases count hundredths: 360000 + 12000 + 304 is 372304, printed 1:02:03.04; 4294967295
// splits into 497 days of 8640000 and 887295 hundredths, printed 2:27:52.95, with a comma only in
// the plural form. Non-UTF-8 display octets come back as Latin-1, so 0xE9 gives é. Each case is
// named by its index, since the descriptions hold spaces and commas that test names cannot
// contain.
INSTANTIATE_TEST_SUITE_P(
    Table, ValueToText,
    ::testing::Values(
        StoreCase{"boolean true", Boolean, [] { return integer(2); }, "true"},
        StoreCase{"boolean false", Boolean, [] { return integer(0); }, "false"},
        StoreCase{"integer", Integer, [] { return integer(-42); }, "-42"},
        StoreCase{"integer from a gauge", Integer, [] { return unsignedOf(SnmpSyntax::Gauge32, 4000000000u); }, "4000000000"},
        StoreCase{"counter32", Counter32, [] { return unsignedOf(SnmpSyntax::Counter32, 4294967295u); }, "4294967295"},
        StoreCase{"gauge32", Gauge32, [] { return unsignedOf(SnmpSyntax::Gauge32, 7); }, "7"},
        StoreCase{"uinteger32", UInteger32, [] { return unsignedOf(SnmpSyntax::Gauge32, 9); }, "9"},
        StoreCase{"counter64", Counter64, [] { return counter64(18446744073709551615ull); }, "18446744073709551615"},
        StoreCase{"ticks under a day", TimeTicks, [] { return unsignedOf(SnmpSyntax::TimeTicks, 360000 + 6000 * 2 + 300 + 4); }, "1:02:03.04"},
        StoreCase{"ticks one day", TimeTicks, [] { return unsignedOf(SnmpSyntax::TimeTicks, 8640000 + 5); }, "1 day 0:00:00.05"},
        StoreCase{"ticks days", TimeTicks, [] { return unsignedOf(SnmpSyntax::TimeTicks, 4294967295u); }, "497 days, 2:27:52.95"},
        StoreCase{"ticks zero", TimeTicks, [] { return unsignedOf(SnmpSyntax::TimeTicks, 0); }, "0:00:00.00"},
        StoreCase{"negative ticks", TimeTicks, [] { return integer(-1); }, nullptr},
        StoreCase{"octets", OctetString, [] { return octets(bytes({0x0a, 0xff, 0})); }, "0AFF00"},
        StoreCase{"empty octets", OctetString, [] { return octets(QByteArray()); }, ""},
        StoreCase{"bits", BitString, [] { return octets(bytes({0xE8})); }, "E8"},
        StoreCase{"opaque", Opaque, [] { return octets(bytes({1}), SnmpSyntax::Opaque); }, "01"},
        StoreCase{"short MAC is still shown", MacAddress, [] { return octets(bytes({0, 1, 2})); }, "000102"},
        StoreCase{"port list", PortList, [] { return octets(bytes({0xFF, 0xFF, 0xC0})); }, "FFFFC0"},
        StoreCase{"null syntax", Null, [] { return integer(5); }, "(NULL)"},
        StoreCase{"oid", ObjectId, [] { return oid("1.3.6.1.4.1.32473"); }, "1.3.6.1.4.1.32473"},
        StoreCase{"ip address", IpAddress, [] { return octets(bytes({192, 168, 0, 1}), SnmpSyntax::IpAddress); }, "192.168.0.1"},
        StoreCase{"nsap as ip", NsapAddress, [] { return octets(bytes({10, 0, 0, 1}), SnmpSyntax::IpAddress); }, "10.0.0.1"},
        StoreCase{"ip of 3 octets", IpAddress, [] { return octets(bytes({1, 2, 3})); }, nullptr},
        StoreCase{"real", Real, [] { return octets(piOctets); }, "3.25"},
        StoreCase{"real, extra octets ignored", Real, [] { return octets(piOctets + "xy"); }, "3.25"},
        StoreCase{"short real", Real, [] { return octets(bytes({1, 2, 3})); }, nullptr},
        StoreCase{"empty real", Real, [] { return octets(QByteArray()); }, "(NULL)"},
        StoreCase{"date and time", DateAndTime, [] { return octets(bytes({0x07, 0xD9, 12, 31, 23, 59, 59, 9, '+', 8, 0})); }, "2009-12-31,23:59:59.9,+8:0"},
        StoreCase{"short date and time", DateAndTime, [] { return octets(bytes({0x07, 0xD9, 12})); }, nullptr},
        StoreCase{"day count", DayCount, [] { return octets(dayOctets); }, "2010/01/01 18:00:00"},
        StoreCase{"day count NaN", DayCount, [] { return octets(bytes({0, 0, 0, 0, 0, 0, 0xF8, 0x7F})); }, nullptr},
        StoreCase{"display string", DisplayString, [] { return octets("switch-1"); }, "switch-1"},
        StoreCase{"empty display string", DisplayString, [] { return octets(QByteArray()); }, ""},
        StoreCase{"display string, not UTF-8", DisplayString, [] { return octets(bytes({'a', 0xE9})); }, "a\xC3\xA9"},
        StoreCase{"ipv6", Ipv6Address, [] { return octets(QByteArray(16, '\x01')); }, "01010101010101010101010101010101"},
        StoreCase{"inet v4", InetAddress, [] { return octets(bytes({127, 0, 0, 1})); }, "127.0.0.1"},
        StoreCase{"inet v6", InetAddress, [] { return octets(QByteArray(16, '\xFE')); }, "FEFEFEFEFEFEFEFEFEFEFEFEFEFEFEFE"},
        StoreCase{"inet empty", InetAddress, [] { return octets(QByteArray()); }, "(NULL)"},
        StoreCase{"null value, number", Integer, nullValue, "(NULL)"},
        StoreCase{"null value, display", DisplayString, nullValue, ""},
        StoreCase{"null value, octets", OctetString, nullValue, ""},
        StoreCase{"no such instance", DisplayString, exception, "(NULL)"},
        StoreCase{"octets for an integer", Integer, [] { return octets("12"); }, nullptr},
        StoreCase{"integer for octets", OctetString, [] { return integer(1); }, nullptr},
        StoreCase{"integer for an oid", ObjectId, [] { return integer(1); }, nullptr},
        StoreCase{"unassigned syntax", 80, [] { return integer(1); }, nullptr},
        StoreCase{"partial syntax", 193, [] { return integer(1); }, nullptr}),
    [](const ::testing::TestParamInfo<StoreCase>& info) { return std::to_string(info.index); });

// One text-to-value case: ok false means toBinding must throw NmException; otherwise sent is the
// syntax the binding must carry and check inspects its contents.
struct LoadCase {
    const char* what;
    std::uint32_t syntax;
    const char* text;
    bool ok;
    // Failure cases fill this with Null and check with nullptr; neither is read for them.
    SnmpSyntax sent;
    std::function<bool(const SnmpVarBind&)> check;
};

class TextToValue : public ::testing::TestWithParam<LoadCase> {};

TEST_P(TextToValue, GivesTheBinding)
{
    const LoadCase& c = GetParam();
    SnmpVarBind b;
    // Failure cases stop here, before the null check could be called.
    if (!c.ok) {
        EXPECT_THROW(NmValueCodec::toBinding(c.syntax, QString::fromUtf8(c.text), b), NmException) << c.what;
        return;
    }
    NmValueCodec::toBinding(c.syntax, QString::fromUtf8(c.text), b);
    EXPECT_EQ(b.syntax(), c.sent) << c.what;
    EXPECT_TRUE(c.check(b)) << c.what;
}

// Boolean text must be exactly true to give 1; True gives 0 without an error. Hex may hold spaces
// and an odd length takes a leading zero, so ABC becomes 0A BC. UInteger32 is sent as Gauge32, and
// bits, real, date and time, day count, display and inet travel as OctetString. An inet text that
// is not dotted becomes four 0xFF octets, and 32 hex digits become 16 octets. 2147483648 is one
// past the largest 32-bit signed integer and must throw.
INSTANTIATE_TEST_SUITE_P(
    Table, TextToValue,
    ::testing::Values(
        LoadCase{"true", Boolean, "true", true, SnmpSyntax::Integer, [](auto& b) { return b.integer() == 1; }},
        LoadCase{"not exactly true", Boolean, "True", true, SnmpSyntax::Integer, [](auto& b) { return b.integer() == 0; }},
        LoadCase{"integer", Integer, "-7", true, SnmpSyntax::Integer, [](auto& b) { return b.integer() == -7; }},
        LoadCase{"integer too big", Integer, "2147483648", false, SnmpSyntax::Null, nullptr},
        LoadCase{"integer garbage", Integer, "12a", false, SnmpSyntax::Null, nullptr},
        LoadCase{"counter32", Counter32, "4294967295", true, SnmpSyntax::Counter32, [](auto& b) { return b.unsigned32() == 4294967295u; }},
        LoadCase{"gauge negative", Gauge32, "-1", false, SnmpSyntax::Null, nullptr},
        LoadCase{"uinteger32 as gauge", UInteger32, "5", true, SnmpSyntax::Gauge32, [](auto& b) { return b.unsigned32() == 5; }},
        LoadCase{"ticks printable", TimeTicks, "1 day 0:00:00.05", true, SnmpSyntax::TimeTicks, [](auto& b) { return b.unsigned32() == 8640005; }},
        LoadCase{"ticks count", TimeTicks, "123", true, SnmpSyntax::TimeTicks, [](auto& b) { return b.unsigned32() == 123; }},
        LoadCase{"ticks garbage", TimeTicks, "1:2", false, SnmpSyntax::Null, nullptr},
        LoadCase{"counter64", Counter64, "18446744073709551615", true, SnmpSyntax::Counter64, [](auto& b) { return b.unsigned64() == 18446744073709551615ull; }},
        LoadCase{"hex", OctetString, "0a ff", true, SnmpSyntax::OctetString, [](auto& b) { return b.octets() == bytes({0x0A, 0xFF}); }},
        LoadCase{"odd hex", PortList, "ABC", true, SnmpSyntax::OctetString, [](auto& b) { return b.octets() == bytes({0x0A, 0xBC}); }},
        LoadCase{"bits travel as octets", BitString, "E8", true, SnmpSyntax::OctetString, [](auto& b) { return b.octets() == bytes({0xE8}); }},
        LoadCase{"opaque", Opaque, "01", true, SnmpSyntax::Opaque, [](auto& b) { return b.octets() == bytes({1}); }},
        LoadCase{"oid", ObjectId, "1.3.6.1", true, SnmpSyntax::ObjectId, [](auto& b) { return b.objectId().toString() == QStringLiteral("1.3.6.1"); }},
        LoadCase{"bad oid", ObjectId, "1.x", false, SnmpSyntax::Null, nullptr},
        LoadCase{"ip", IpAddress, "10.1.2.3", true, SnmpSyntax::IpAddress, [](auto& b) { return b.octets() == bytes({10, 1, 2, 3}); }},
        LoadCase{"bad ip", IpAddress, "10.1.2", false, SnmpSyntax::Null, nullptr},
        LoadCase{"real", Real, "3.25", true, SnmpSyntax::OctetString, [](auto& b) { return b.octets() == piOctets; }},
        LoadCase{"date and time", DateAndTime, "2009-12-31,23:59:59.9,+8:0", true, SnmpSyntax::OctetString,
                 [](auto& b) { return b.octets() == bytes({0x07, 0xD9, 12, 31, 23, 59, 59, 9, '+', 8, 0}); }},
        LoadCase{"bad date and time", DateAndTime, "yesterday", false, SnmpSyntax::Null, nullptr},
        LoadCase{"day count", DayCount, "2010/01/01 18:00:00", true, SnmpSyntax::OctetString, [](auto& b) { return b.octets() == dayOctets; }},
        LoadCase{"display", DisplayString, "ab", true, SnmpSyntax::OctetString, [](auto& b) { return b.octets() == QByteArray("ab"); }},
        LoadCase{"inet v4", InetAddress, "192.168.1.2", true, SnmpSyntax::OctetString, [](auto& b) { return b.octets() == bytes({192, 168, 1, 2}); }},
        LoadCase{"inet not dotted", InetAddress, "host", true, SnmpSyntax::OctetString, [](auto& b) { return b.octets() == QByteArray(4, '\xFF'); }},
        LoadCase{"inet v6", InetAddress, "FE800000000000000000000000000001", true, SnmpSyntax::OctetString,
                 [](auto& b) { return b.octets().size() == 16 && b.octets()[15] == 1; }},
        LoadCase{"null syntax", Null, "x", true, SnmpSyntax::Null, [](auto&) { return true; }},
        LoadCase{"unassigned syntax", 99, "1", false, SnmpSyntax::Null, nullptr}),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return std::to_string(info.index); });

TEST(ValueCodec, RealRoundTrip)
{
    for (double v : {0.0, -1.5, pi, 1e-5, 123456789.125, 1e300}) {
        SnmpVarBind b;
        // realText must print enough digits that parsing restores the same double, since the
        // comparison is exact; 1e-5 and 1e300 test digits far from the decimal point.
        NmValueCodec::toBinding(Real, NmValueCodec::realText(v), b);
        EXPECT_EQ(NmValueCodec::doubleFromOctets(b.octets()), v);
    }
}

struct TicksCase {
    const char* text;
    bool ok;
    std::uint32_t ticks;
};

class TimeTicksText : public ::testing::TestWithParam<TicksCase> {};

TEST_P(TimeTicksText, Parses)
{
    // 77 is a marker: a failed parse must leave t untouched.
    std::uint32_t t = 77;
    EXPECT_EQ(NmTimeTicks::fromText(QString::fromLatin1(GetParam().text), t), GetParam().ok) << GetParam().text;
    EXPECT_EQ(t, GetParam().ok ? GetParam().ticks : 77u) << GetParam().text;
    // The print-back check is limited to texts with a colon, the clock forms; plain counts are
    // only parsed.
    if (GetParam().ok && QString::fromLatin1(GetParam().text).contains(QLatin1Char(':'))) {
        EXPECT_EQ(NmTimeTicks::toText(t), QString::fromLatin1(GetParam().text));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, TimeTicksText,
                         ::testing::Values(TicksCase{"0:00:00.00", true, 0}, TicksCase{"1:02:03.04", true, 372304},
                                           TicksCase{"1 day 0:00:00.05", true, 8640005},
                                           TicksCase{"497 days, 2:27:52.95", true, 4294967295u},
                                           TicksCase{"497 days, 2:27:52.96", false, 0},
                                           TicksCase{"4294967295", true, 4294967295u},
                                           TicksCase{"4294967296", false, 0}, TicksCase{"", false, 0},
                                           TicksCase{"1:60:00.00", false, 0}, TicksCase{"1:02:03", false, 0},
                                           TicksCase{"x", false, 0}, TicksCase{"2 days 1:00:00.00", false, 0}));

} // namespace
