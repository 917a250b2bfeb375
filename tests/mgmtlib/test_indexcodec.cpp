/*
 * Checks that NmIndexCodec::decode turns one column's sub-identifiers into value text and returns
 * the rest, and that encode rebuilds the same sub-identifiers. A non-implied column takes only its
 * own part, while an implied one takes everything left. Malformed input raises help context -514,
 * and unknown syntax numbers raise -511. encode gives "?" for text the syntax cannot hold and an
 * empty string for addresses that are too short.
 */
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmIndexCodec.h"
#include "mgmtlib/NmSNMPVarDescriptor.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using namespace NmSyntax;

// what is only for messages. The instantiations name parameters by row number, since what holds
// spaces that gtest names cannot contain.
struct IndexCase {
    const char* what;
    std::uint32_t syntax;
    bool implied;
    const char* index;  // sub-identifiers of this column
    const char* value;  // decoded value text
};

class IndexForms : public ::testing::TestWithParam<IndexCase> {};

TEST_P(IndexForms, DecodeAndEncode)
{
    const IndexCase& c = GetParam();
    QString value;
    const QString index = QString::fromLatin1(c.index);
    // A following column's sub-identifiers stay in the rest.
    const QString withTail = index.isEmpty() ? QStringLiteral("9.9") : index + QStringLiteral(".9.9");
    const QStringView rest = NmIndexCodec::decode(c.syntax, c.implied, c.implied ? index : withTail, value);
    EXPECT_EQ(value, QString::fromUtf8(c.value)) << c.what;
    EXPECT_EQ(rest.toString(), c.implied ? QString() : QStringLiteral("9.9")) << c.what;
    // The decoded value must encode back to exactly the original sub-identifiers, so every row
    // checks a round trip.
    EXPECT_EQ(NmIndexCodec::encode(c.syntax, c.implied, value), index) << c.what;
}

// Worked rows: counter64 "1.2" is 1×4294967296+2 = 4294967298. Time ticks 8640005 hundredths are
// 86400 s plus 0.05 s. Integer 4294967295 read as signed 32-bit is -1. Octets "2.10.255" are a
// length 2 and then the bytes, shown as hex 0AFF. The date year is 7×256+217 = 2009.
INSTANTIATE_TEST_SUITE_P(
    Table, IndexForms,
    ::testing::Values(
        IndexCase{"boolean", Boolean, false, "1", "true"},
        IndexCase{"boolean false", Boolean, false, "0", "false"},
        IndexCase{"integer", Integer, false, "7", "7"},
        IndexCase{"negative integer", Integer, false, "4294967295", "-1"},
        IndexCase{"counter32", Counter32, false, "4294967295", "4294967295"},
        IndexCase{"gauge32", Gauge32, false, "18", "18"},
        IndexCase{"uinteger32", UInteger32, false, "0", "0"},
        IndexCase{"time ticks", TimeTicks, false, "8640005", "1 day 0:00:00.05"},
        IndexCase{"counter64", Counter64, false, "1.2", "4294967298"},
        IndexCase{"real", Real, false, "0.1074397184", "3.25"},
        IndexCase{"day count", DayCount, false, "0.1088659064", "2010/01/01 18:00:00"},
        IndexCase{"ip address", IpAddress, false, "192.168.0.1", "192.168.0.1"},
        IndexCase{"nsap", NsapAddress, false, "10.0.0.1", "10.0.0.1"},
        IndexCase{"mac", MacAddress, false, "0.1.2.171.205.239", "000102ABCDEF"},
        IndexCase{"date and time", DateAndTime, false, "7.217.12.31.23.59.59.9.43.8.0", "2009-12-31,23:59:59.9,+8:0"},
        IndexCase{"ipv6", Ipv6Address, false, "254.128.0.0.0.0.0.0.0.0.0.0.0.0.0.1", "FE800000000000000000000000000001"},
        IndexCase{"ipv6 implied", Ipv6Address, true, "254.128.0.0.0.0.0.0.0.0.0.0.0.0.0.1", "FE800000000000000000000000000001"},
        IndexCase{"inet 16", InetAddress, false, "254.128.0.0.0.0.0.0.0.0.0.0.0.0.0.1", "FE800000000000000000000000000001"},
        IndexCase{"inet implied v4", InetAddress, true, "10.0.0.1", "10.0.0.1"},
        IndexCase{"octets", OctetString, false, "2.10.255", "0AFF"},
        IndexCase{"octets implied", OctetString, true, "10.255", "0AFF"},
        IndexCase{"empty octets", OctetString, false, "0", ""},
        IndexCase{"bits", BitString, false, "1.232", "E8"},
        IndexCase{"port list", PortList, false, "3.255.255.192", "FFFFC0"},
        IndexCase{"opaque", Opaque, false, "1.1", "01"},
        IndexCase{"display string", DisplayString, false, "2.97.98", "ab"},
        IndexCase{"display string implied", DisplayString, true, "97.98", "ab"},
        IndexCase{"oid", ObjectId, false, "4.1.3.6.1", "1.3.6.1"},
        IndexCase{"oid implied", ObjectId, true, "1.3.6.1", "1.3.6.1"},
        IndexCase{"null", Null, false, "", "(NULL)"}),
    [](const ::testing::TestParamInfo<IndexCase>& info) { return std::to_string(info.index); });

struct MalformedCase {
    const char* what;
    std::uint32_t syntax;
    bool implied;
    const char* index;
    int error;
};

class MalformedIndex : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedIndex, RaisesAClearError)
{
    const MalformedCase& c = GetParam();
    // value starts as "kept", so a decode that wrongly succeeds shows in the failure what it
    // produced.
    QString value = QStringLiteral("kept");
    try {
        NmIndexCodec::decode(c.syntax, c.implied, QString::fromLatin1(c.index), value);
        ADD_FAILURE() << c.what << ": decoded as " << value.toStdString();
    } catch (const NmException& e) {
        EXPECT_EQ(e.helpContext(), c.error) << c.what;
    }
}

// "huge length" has a length prefix far beyond the one sub-identifier that follows.
// "sub-identifier too big" exceeds 32 bits. Syntax numbers 80 and 195 are not known to the codec.
INSTANTIATE_TEST_SUITE_P(
    Table, MalformedIndex,
    ::testing::Values(MalformedCase{"empty", Integer, false, "", -514},
                      MalformedCase{"short ip", IpAddress, false, "1.2.3", -514},
                      MalformedCase{"octet above 255", IpAddress, false, "1.2.3.256", -514},
                      MalformedCase{"short mac", MacAddress, false, "1.2.3.4.5", -514},
                      MalformedCase{"length beyond the end", DisplayString, false, "5.97.98", -514},
                      MalformedCase{"huge length", OctetString, false, "4294967295.1", -514},
                      MalformedCase{"sub-identifier too big", Integer, false, "4294967296", -514},
                      MalformedCase{"not a number", Integer, false, "a", -514},
                      MalformedCase{"empty part", Integer, false, ".1", -514},
                      MalformedCase{"oid length beyond the end", ObjectId, false, "3.1.2", -514},
                      MalformedCase{"counter64 half", Counter64, false, "1", -514},
                      MalformedCase{"date short", DateAndTime, false, "7.217.12", -514},
                      MalformedCase{"day count out of range", DayCount, false, "0.2146435072", -514},  // +inf
                      MalformedCase{"unknown syntax", 80, false, "1", -511},
                      MalformedCase{"partial syntax", 195, false, "1", -511}),
    [](const ::testing::TestParamInfo<MalformedCase>& info) { return std::to_string(info.index); });

TEST(IndexEncode, ShortAddressesAddNothing)
{
    // Ten hex digits make only five of the six MAC bytes, and "FE80" is far short of an IPv6
    // address; both encode to an empty index.
    EXPECT_EQ(NmIndexCodec::encode(MacAddress, false, QStringLiteral("0001020304")), QString());
    EXPECT_EQ(NmIndexCodec::encode(Ipv6Address, false, QStringLiteral("FE80")), QString());
    // An either-family address under 32 characters is its own sub-identifiers.
    EXPECT_EQ(NmIndexCodec::encode(InetAddress, false, QStringLiteral("10.0.0.1")), QStringLiteral("10.0.0.1"));
}

TEST(IndexEncode, ValuesOutsideTheSyntaxGiveNoOid)
{
    // Each value fails to fit its syntax and encodes to "?" rather than throwing. Only an unknown
    // syntax, as below, throws.
    for (auto [syntax, text] : std::initializer_list<std::pair<std::uint32_t, const char*>>{
             {Integer, "abc"}, {Integer, ""}, {Gauge32, "-1"}, {IpAddress, "1.2.3"},
             {TimeTicks, "soon"}, {ObjectId, "1..2"}, {DateAndTime, "x"}})
        EXPECT_EQ(NmIndexCodec::encode(syntax, false, QString::fromLatin1(text)), QStringLiteral("?")) << text;
    EXPECT_THROW(NmIndexCodec::encode(80, false, QStringLiteral("1")), NmException);
}

} // namespace
