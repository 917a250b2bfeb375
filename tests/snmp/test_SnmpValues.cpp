// Value classes of the engine layer: OID text, bindings, targets, and the
// boots counter file.
#include "snmp/SnmpBootCounter.h"
#include "snmp/SnmpOid.h"
#include "snmp/SnmpTarget.h"
#include "snmp/SnmpVarBind.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Checks the value classes of the engine layer: OID text parsing and printing, OID order and
// prefixes, binding setters that refuse a syntax outside their kind, target addresses that drop
// any port in the text, and the boots counter file. Table-driven tests loop over their cases under
// SCOPED_TRACE, so a failure names the input that caused it. The counter tests each work in their
// own temporary folder and write damaged contents by hand, to check that reading refuses them and
// that saving or increasing leaves them byte for byte as they were.
TEST(SnmpOidText, ParsesDottedDecimalAndRefusesEverythingElse)
{
    struct Case {
        const char* text;
        bool valid;
        const char* printed;
    };
    // Arcs may reach 4294967295, the largest 32-bit unsigned value, and one more is refused; a
    // leading dot is accepted and not printed, while an empty arc, a trailing dot, a sign, a
    // letter or a leading blank is refused.
    const Case cases[] = {
        {"1.3.6.1.2.1.1.5.0", true, "1.3.6.1.2.1.1.5.0"},
        {".1.3.6", true, "1.3.6"},
        {"0", true, "0"},
        {"1.4294967295", true, "1.4294967295"},
        {"1.4294967296", false, ""},
        {"", false, ""},
        {".", false, ""},
        {"1..3", false, ""},
        {"1.3.", false, ""},
        {"1.-3", false, ""},
        {"1.3a", false, ""},
        {" 1.3", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SnmpOid oid;
        // The OID is fresh for each case, so an empty print after a refusal shows that parse
        // leaves no partial arcs behind.
        EXPECT_EQ(SnmpOid::parse(QString::fromLatin1(c.text), oid), c.valid);
        EXPECT_EQ(oid.toString(), QString::fromLatin1(c.printed));
    }
    // Builds text of exactly MaxLength arcs ("1" then MaxLength-1 times ".1"; with a MaxLength of
    // 3 that would be "1.1.1"), and then one arc more, which fromString answers with an empty OID
    // rather than a cut one.
    QString longest = QStringLiteral("1");
    for (std::size_t i = 1; i < SnmpOid::MaxLength; ++i)
        longest += QStringLiteral(".1");
    EXPECT_EQ(SnmpOid::fromString(longest).size(), SnmpOid::MaxLength);
    EXPECT_TRUE(SnmpOid::fromString(longest + QStringLiteral(".1")).isEmpty());
}

TEST(SnmpOidText, OrdersAsGetNextDoesAndKnowsPrefixes)
{
    const SnmpOid a {1, 3, 6, 1};
    const SnmpOid b {1, 3, 6, 1, 0};
    const SnmpOid c {1, 3, 7};
    // Order is arc by arc: a is a prefix of b and sorts first, and b sorts before the shorter c
    // because 6 < 7 at the third arc.
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
    EXPECT_TRUE(b.startsWith(a));
    EXPECT_FALSE(a.startsWith(b));
    EXPECT_FALSE(c.startsWith(a));
}

TEST(SnmpVarBindValue, SettersKeepToTheirKindOfValue)
{
    SnmpVarBind binding(SnmpOid {1, 3});
    // A new binding holds Null until a setter runs.
    EXPECT_EQ(binding.syntax(), SnmpSyntax::Null);
    binding.setInteger(-5);
    EXPECT_EQ(binding.integer(), -5);
    // Reading the unsigned value of an Integer binding gives 0, not -5 reinterpreted.
    EXPECT_EQ(binding.unsigned32(), 0u);
    // A refused setter returns false and leaves syntax and value as they were.
    EXPECT_FALSE(binding.setUnsigned(SnmpSyntax::OctetString, 1));
    EXPECT_EQ(binding.syntax(), SnmpSyntax::Integer);
    EXPECT_TRUE(binding.setUnsigned(SnmpSyntax::TimeTicks, 4294967295u));
    EXPECT_EQ(binding.unsigned32(), 4294967295u);
    // The value needs more than 32 bits, so only unsigned64 can carry it back.
    binding.setCounter64(0x1234567890ull);
    EXPECT_EQ(binding.unsigned64(), 0x1234567890ull);
    EXPECT_FALSE(binding.setOctets(SnmpSyntax::Integer, "x"));
    // The explicit length keeps the leading zero byte, hence the size of 2.
    EXPECT_TRUE(binding.setOctets(SnmpSyntax::Opaque, QByteArray("\x00\x01", 2)));
    EXPECT_EQ(binding.octets().size(), 2);
    // Null is not an exception syntax; setting a real exception clears the octets set before it.
    EXPECT_FALSE(binding.setException(SnmpSyntax::Null));
    EXPECT_TRUE(binding.setException(SnmpSyntax::EndOfMibView));
    EXPECT_TRUE(binding.isException());
    EXPECT_TRUE(binding.octets().isEmpty());
    // setOther takes a tag number outside the named syntaxes and reports it back from syntax(),
    // the octets kept as given.
    binding.setOther(0x78, QByteArray("\x3f\x80\x00\x00", 4));
    EXPECT_EQ(static_cast<int>(binding.syntax()), 0x78);
    EXPECT_EQ(binding.octets().size(), 4);
}

TEST(SnmpTargetAddress, AcceptsAddressesAndNamesAndReplacesAnyPort)
{
    struct Case {
        const char* text;
        bool valid;
        const char* address;
    };
    // Surrounding blanks are trimmed, a port after ':' or '/' is dropped, and a name is resolved;
    // a part above 255, three parts, a blank in a name, an empty label or a colon with nothing
    // after it is refused.
    const Case cases[] = {
        {"127.0.0.1", true, "127.0.0.1"},
        {" 127.0.0.1 ", true, "127.0.0.1"},
        {"127.0.0.1:9999", true, "127.0.0.1"},
        {"127.0.0.1/9999", true, "127.0.0.1"},
        {"localhost", true, "127.0.0.1"},
        {"256.1.2.3", false, ""},
        {"1.2.3", false, ""},
        {"", false, ""},
        {"bad name", false, ""},
        {"a..b", false, ""},
        {"1.2.3.4:", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SnmpTarget target;
        EXPECT_EQ(target.setAddress(QString::fromLatin1(c.text), 16100), c.valid);
        EXPECT_EQ(target.hasAddress(), c.valid);
        EXPECT_EQ(target.address(), QString::fromLatin1(c.address));
        if (c.valid) {
            EXPECT_EQ(target.port(), 16100);
            // peerText joins address and port with '/'.
            EXPECT_EQ(target.peerText(), QString::fromLatin1(c.address) + QStringLiteral("/16100"));
        }
    }
}

TEST(SnmpBootCounterFile, CountsPerEngineAndRefusesDamage)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("boots"));
    // Preset to 99 to show that a missing file sets the count to 0.
    std::uint32_t boots = 99;
    EXPECT_EQ(SnmpBootCounter::read(file, "engine-a", boots), SnmpBootCounter::NoFile);
    EXPECT_EQ(boots, 0u);

    ASSERT_EQ(SnmpBootCounter::save(file, "engine-a", 7), SnmpBootCounter::Ok);
    // The file now exists but has no line for engine-b, which is told apart from a missing file.
    EXPECT_EQ(SnmpBootCounter::read(file, "engine-b", boots), SnmpBootCounter::NoEntry);
    ASSERT_EQ(SnmpBootCounter::save(file, "engine-b", 1), SnmpBootCounter::Ok);
    // Saving engine-a again replaces its count and keeps the engine-b line.
    ASSERT_EQ(SnmpBootCounter::save(file, "engine-a", 8), SnmpBootCounter::Ok);
    EXPECT_EQ(SnmpBootCounter::read(file, "engine-a", boots), SnmpBootCounter::Ok);
    EXPECT_EQ(boots, 8u);
    EXPECT_EQ(SnmpBootCounter::read(file, "engine-b", boots), SnmpBootCounter::Ok);
    EXPECT_EQ(boots, 1u);

    // Damage cases: a count that is no number, a name that is no hex, no count at all, hex of odd
    // length, and a count above 4294967295.
    for (const QByteArray& damage : {QByteArray("656e67 x\n"), QByteArray("zz 1\n"), QByteArray("656e67\n"),
                                     QByteArray("656 1\n"), QByteArray("656e67 99999999999\n")}) {
        SCOPED_TRACE(damage.toStdString());
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(damage);
        out.close();
        // Every kind of damage reads as a code below -2.
        EXPECT_LT(SnmpBootCounter::read(file, "engine-a", boots), -2);
        // A damaged file is not overwritten: nothing of it is lost.
        EXPECT_LT(SnmpBootCounter::save(file, "engine-a", 1), 0);
        QFile in(file);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        EXPECT_EQ(in.readAll(), damage);
    }
}

// One count more at each call, other engines' lines kept, the lock file
// gone after; concurrent callers are other processes (vrxctl's tests run
// twelve at once).
TEST(SnmpBootCounterFile, IncreasesOneAtATimeAndLeavesDamageAlone)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("boots"));
    ASSERT_EQ(SnmpBootCounter::save(file, "engine-b", 40), SnmpBootCounter::Ok);
    std::uint32_t boots = 0;
    for (std::uint32_t expected = 1; expected <= 3; ++expected) {
        // An engine with no line yet counts from 1, so three calls give 1, 2 and 3.
        EXPECT_EQ(SnmpBootCounter::increase(file, "engine-a", boots), SnmpBootCounter::Ok);
        EXPECT_EQ(boots, expected);
    }
    EXPECT_EQ(SnmpBootCounter::read(file, "engine-b", boots), SnmpBootCounter::Ok);
    EXPECT_EQ(boots, 40u);
    // increase leaves no lock file (the counter path plus ".lock") behind.
    EXPECT_FALSE(QFile::exists(file + QStringLiteral(".lock")));

    // A damaged file is neither counted nor rewritten.
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write("abc");
    out.close();
    // Text with no blank fails to parse as a line, so the result is Corrupt and the count is set
    // to 0.
    EXPECT_EQ(SnmpBootCounter::increase(file, "engine-a", boots), SnmpBootCounter::Corrupt);
    EXPECT_EQ(boots, 0u);
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_EQ(in.readAll(), QByteArray("abc"));
}
