// The format-string language of edit constraints, on texts alone: what each
// specification means, which are malformed, and the messages of the
// built-in check with their placeholders filled.
#include "mgmtlib/NmEditConstraintRule.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmMessageCatalogue.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

#include "support/QtPrinters.h"

namespace {

using Rule = NmEditConstraintRule;

// IntMin and IntMax are the signed 32-bit limits, UMax the unsigned one, and FMin and FMax the
// double extremes. The table expects these as the bounds a conversion gets when its spec sets
// none.
constexpr double IntMin = -2147483648.0;
constexpr double IntMax = 2147483647.0;
constexpr double UMax = 4294967295.0;
constexpr double FMin = std::numeric_limits<double>::lowest();
constexpr double FMax = std::numeric_limits<double>::max();

// One row per accepted spec: every field that parse is expected to set. A 0 in delimiter or
// advance stands for a null QChar in the rule.
struct ValidCase {
    const char* spec;
    char conversion;
    char delimiter;
    double minimum;
    double maximum;
    int length;
    quint16 flags;
    quint8 addressClass;
    bool useCheck;
    char advance;
    int width;
};

// gtest names a failing row by its spec text alone.
void PrintTo(const ValidCase& c, std::ostream* os)
{
    *os << c.spec;
}

class ValidSpecification : public ::testing::TestWithParam<ValidCase> {};

// Each field is compared on its own, so a failure names the one field that differs.
TEST_P(ValidSpecification, Parses)
{
    const ValidCase& c = GetParam();
    const Rule rule = Rule::parse(QString::fromLatin1(c.spec));
    EXPECT_EQ(rule.Conversion, c.conversion);
    // A 0 in the table is turned into a default QChar, so a spec without a delimiter is checked
    // against the null character.
    EXPECT_EQ(rule.Delimiter, c.delimiter ? QChar(QLatin1Char(c.delimiter)) : QChar());
    EXPECT_EQ(rule.Minimum, c.minimum);
    EXPECT_EQ(rule.Maximum, c.maximum);
    EXPECT_EQ(rule.Length, c.length);
    EXPECT_EQ(rule.LengthFlags, c.flags);
    EXPECT_EQ(rule.AddressClass, c.addressClass);
    EXPECT_EQ(rule.UseCheck, c.useCheck);
    EXPECT_EQ(rule.AdvanceChar, c.advance ? QChar(QLatin1Char(c.advance)) : QChar());
    EXPECT_EQ(rule.Width, c.width);
}

// Short names for the LengthFlags bits, so rows can OR them together, as in A | F | N for
// "%i{l3afn}".
constexpr quint16 A = Rule::AdvanceWhenFull;
constexpr quint16 F = Rule::ExactLength;
constexpr quint16 N = Rule::NotEmpty;

INSTANTIATE_TEST_SUITE_P(
    Table, ValidSpecification,
    ::testing::Values(
        // Defaults of each conversion, with and without empty braces.
        ValidCase{"%i", 'i', 0, IntMin, IntMax, 0, 0, 0, false, 0, 0},
        ValidCase{"%i{}", 'i', 0, IntMin, IntMax, 0, 0, 0, false, 0, 0},
        ValidCase{"%u", 'u', 0, 0, UMax, 0, 0, 0, false, 0, 0},
        ValidCase{"%f{}", 'f', 0, FMin, FMax, 0, 0, 0, false, 0, 0},
        ValidCase{"%h", 'h', 0, 0, 0, 0, 0, 0, false, 0, 0},
        ValidCase{"%s", 's', 0, 0, 0, 0, 0, 0, false, 0, 0},
        ValidCase{"%n.", 'n', '.', 0, UMax, 0, 0, 0, false, 0, 0},
        ValidCase{"%n,{}", 'n', ',', 0, UMax, 0, 0, 0, false, 0, 0},
        // The strings the windows use.
        ValidCase{"%i{n1x65535l5}", 'i', 0, 1, 65535, 5, 0, 0, false, 0, 0},
        ValidCase{"%i{n0x7l1}", 'i', 0, 0, 7, 1, 0, 0, false, 0, 0},
        ValidCase{"%i{n1x32l2a}", 'i', 0, 1, 32, 2, A, 0, false, 0, 0},
        ValidCase{"%s{l4f}", 's', 0, 0, 0, 4, F, 0, false, 0, 0},
        ValidCase{"%h{l32f}", 'h', 0, 0, 0, 32, F, 0, false, 0, 0},
        ValidCase{"%s{l32}", 's', 0, 0, 0, 32, 0, 0, false, 0, 0},
        ValidCase{"%s{I}", 's', 0, 0, 0, 0, 0, 1, false, 0, 0},
        ValidCase{"%s{M}", 's', 0, 0, 0, 0, 0, 5, false, 0, 0},
        ValidCase{"%i{n-1x255l3}", 'i', 0, -1, 255, 3, 0, 0, false, 0, 0},
        ValidCase{"%i{Z}", 'i', 0, IntMin, IntMax, 0, 0, 0, true, 0, 0},
        // Modifiers of I and M; a 6 after I is skipped.
        ValidCase{"%s{Im}", 's', 0, 0, 0, 0, 0, 2, false, 0, 0},
        ValidCase{"%s{I6}", 's', 0, 0, 0, 0, 0, 1, false, 0, 0},
        ValidCase{"%s{I6m}", 's', 0, 0, 0, 0, 0, 2, false, 0, 0},
        ValidCase{"%s{Mm}", 's', 0, 0, 0, 0, 0, 6, false, 0, 0},
        ValidCase{"%s{Mu}", 's', 0, 0, 0, 0, 0, 7, false, 0, 0},
        ValidCase{"%s{l17M}", 's', 0, 0, 0, 17, 0, 5, false, 0, 0},
        // Length flags in any order; after l's digits an n is the not-empty
        // flag, so a later x is still the maximum.
        ValidCase{"%i{l3afn}", 'i', 0, IntMin, IntMax, 3, A | F | N, 0, false, 0, 0},
        ValidCase{"%i{l3nx5}", 'i', 0, IntMin, 5, 3, N, 0, false, 0, 0},
        ValidCase{"%i{l12nfx9}", 'i', 0, IntMin, 9, 12, N | F, 0, false, 0, 0},
        // Real bounds, width, advance character (even the brace itself).
        ValidCase{"%f{n-1.5x2.25}", 'f', 0, -1.5, 2.25, 0, 0, 0, false, 0, 0},
        ValidCase{"%s{w120}", 's', 0, 0, 0, 0, 0, 0, false, 0, 120},
        ValidCase{"%i{e.l3}", 'i', 0, IntMin, IntMax, 3, 0, 0, false, '.', 0},
        ValidCase{"%s{e}}", 's', 0, 0, 0, 0, 0, 0, false, '}', 0},
        // Bounds are read for every conversion.
        ValidCase{"%s{n3x9}", 's', 0, 3, 9, 0, 0, 0, false, 0, 0},
        ValidCase{"%n.{n1x100l4f}", 'n', '.', 1, 100, 4, F, 0, false, 0, 0}));

// Every malformed spec must raise the same NmException, whatever fault it has.
class MalformedSpecification : public ::testing::TestWithParam<const char*> {};

TEST_P(MalformedSpecification, RaisesEntryTwo)
{
    try {
        Rule::parse(QString::fromUtf8(GetParam()));
        // If parse returns, FAIL() ends the test at once and names the accepted text. An exception
        // of another type escapes the catch and gtest reports it as uncaught.
        FAIL() << "accepted " << GetParam();
    } catch (const NmException& e) {
        EXPECT_EQ(e.message(), QStringLiteral(" Bad format specifier of edit's constraint!"));
        EXPECT_EQ(e.helpContext(), -2);
    }
}

// "%n" has no delimiter. "%s{e}" consumes the brace as its advance character and so has no closing
// brace, unlike "%s{e}}" above. "%i{l99999999999}" gives a length beyond the int range.
INSTANTIATE_TEST_SUITE_P(
    Table, MalformedSpecification,
    ::testing::Values("", "%", "i{}", "%q", "%d{l3}", "%n", "%n.x", "%i{", "%i{n1", "%i}", "%ix",
                      "%i{}}", "%i{n}", "%i{x}", "%i{l}", "%i{w}", "%i{la}", "%s{e}", "%i{q1}",
                      "%i{N1}", "%i{n1-2}", "%i{n.}", "%i{n--}", "%i{l99999999999}",
                      "%i{n1x65535l5", "%i%s"));

// split starts a new piece at each % after position 0. Three rules in one string give three views,
// and the leading % never yields an empty piece.
TEST(EditConstraintFormat, SplitsAtEveryPercentAfterTheFirstCharacter)
{
    const QString format = QStringLiteral("%i{n1x65535l5}%s{l32}%n.{x100}");
    const QList<QStringView> parts = Rule::split(format);
    ASSERT_EQ(parts.size(), 3);
    EXPECT_EQ(parts[0], u"%i{n1x65535l5}");
    EXPECT_EQ(parts[1], u"%s{l32}");
    EXPECT_EQ(parts[2], u"%n.{x100}");
    // An empty format gives no pieces at all, not one empty piece.
    EXPECT_TRUE(Rule::split(u"").isEmpty());
    // A % as delimiter cannot survive splitting: both halves are malformed.
    const QList<QStringView> percent = Rule::split(u"%n%");
    // "%n%" splits into "%n" and "%"; both are rejected like "%n" and "%" in the malformed table.
    ASSERT_EQ(percent.size(), 2);
    EXPECT_THROW(Rule::parse(percent[0]), NmException);
    EXPECT_THROW(Rule::parse(percent[1]), NmException);
}

// message is the full expected text, with the bounds, length or delimiter already filled in.
struct CheckCase {
    const char* spec;
    const char* text;
    int entry; // 0: passes
    const char* message;
};

void PrintTo(const CheckCase& c, std::ostream* os)
{
    *os << c.spec << " \"" << c.text << '"';
}

class BuiltInCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(BuiltInCheck, JudgesTheWholeText)
{
    const CheckCase& c = GetParam();
    // check returns an optional failure that carries an entry number and a message; an empty
    // optional means the text passes.
    const auto failure = Rule::parse(QString::fromLatin1(c.spec)).check(QString::fromLatin1(c.text));
    if (c.entry == 0) {
        // The streamed failure->message is only evaluated when the expectation fails, that is,
        // when a failure exists, so it never dereferences an empty optional.
        EXPECT_FALSE(failure.has_value()) << c.spec << " " << c.text << ": " << failure->message.toStdString();
        return;
    }
    // ASSERT ends the test here, so the failure-> uses below are only reached when a failure
    // exists.
    ASSERT_TRUE(failure.has_value()) << c.spec << " " << c.text;
    EXPECT_EQ(failure->entry, c.entry);
    EXPECT_EQ(failure->message, QString::fromLatin1(c.message));
}

// Texts the filter would never let through (set by the program) are judged
// as strtod and the number list read them.
INSTANTIATE_TEST_SUITE_P(
    Table, BuiltInCheck,
    ::testing::Values(
        CheckCase{"%i{n1x65535l5}", "0", 8, " Please enter a number between 1 and 65535!"},
        CheckCase{"%i{n1x65535l5}", "1", 0, ""},
        CheckCase{"%i{n1x65535l5}", "65536", 8, " Please enter a number between 1 and 65535!"},
        CheckCase{"%i", "2147483648", 8, " Please enter a number between -2147483648 and 2147483647!"},
        CheckCase{"%u", "-1", 8, " Please enter a number between 0 and 4294967295!"},
        CheckCase{"%i{n1x10}", "5abc", 0, ""},
        CheckCase{"%i{n1x10}", "-", 8, " Please enter a number between 1 and 10!"},
        CheckCase{"%f{n-1.5x2.25}", "2.26", 8, " Please enter a number between -1.5 and 2.25!"},
        CheckCase{"%f{n-1.5x2.25}", "-1.5", 0, ""},
        CheckCase{"%s{l4f}", "abc", 5, " Please enter a string whose length is 4!"},
        CheckCase{"%s{l4f}", "abcd", 0, ""},
        CheckCase{"%s{l3}", "abcd", 4, " Please enter a string whose length is less than 3!"},
        CheckCase{"%h{l32f}", "0123456789ABCDEF0123456789ABCDE", 7,
                  " Please enter a hex string whose length is 32!"},
        CheckCase{"%h{l4}", "ABCDE", 6, " Please enter a hex string whose length is less than 4!"},
        CheckCase{"%n.{x100}", "1.20.3", 0, ""},
        CheckCase{"%n.{x100}", "1.200", 11,
                  " Please enter a delimited number string with delimiter '.'.\n"
                  "Here,each number is between 0 and 100!"},
        CheckCase{"%n,{n2x9l3}", "1,2,3,4", 9,
                  " Please enter a delimited number string with delimiter ','.\n"
                  "Here,the count of the number is less than 3!"},
        CheckCase{"%n,{l4f}", "1,2,3", 10,
                  " Please enter a delimited number string with delimiter ','.\n"
                  "Here,the count of the number is equal to 4!"},
        CheckCase{"%n,{n2x9}", "2,,9", 11,
                  " Please enter a delimited number string with delimiter ','.\n"
                  "Here,each number is between 2 and 9!"},
        // Bounds of n outside 0 ... 4294967295 are clamped, fractions cut.
        CheckCase{"%n,{n-5x7.9}", "0,8", 11,
                  " Please enter a delimited number string with delimiter ','.\n"
                  "Here,each number is between 0 and 7!"},
        // An address class decides alone: no length check then.
        CheckCase{"%s{l3I}", "10.90.90.90", 0, ""},
        CheckCase{"%s{I}", "10.90.90", 19, " Please enter a valid IP address!"},
        CheckCase{"%s{I}", "10.90.90.256", 19, " Please enter a valid IP address!"},
        CheckCase{"%s{Im}", "10.0.0.1", 20, " Please enter a valid multicast IP address!"},
        CheckCase{"%s{Im}", "224.0.0.1", 0, ""},
        CheckCase{"%s{M}", "00-11-22-33-44-55", 0, ""},
        CheckCase{"%s{M}", "00.11.22.33.44.55", 0, ""},
        CheckCase{"%s{M}", "001122334455", 0, ""},
        CheckCase{"%s{M}", "0011.2233.4455", 23, " Please enter a valid MAC address!"},
        CheckCase{"%s{Mu}", "01-00-5E-00-00-01", 25, " Please enter a valid unicast MAC address!"},
        CheckCase{"%s{Mu}", "12345", 25, " Please enter a valid unicast MAC address!"},
        CheckCase{"%s{Mu}", "00-11-22-33-44-55", 0, ""},
        CheckCase{"%s{Mm}", "00-11-22-33-44-55", 24, " Please enter a valid multicast MAC address!"},
        CheckCase{"%s{Mm}", "12345", 24, " Please enter a valid multicast MAC address!"},
        CheckCase{"%s{Mm}", "01-00-5E-00-00-01", 0, ""}));

// A catalogue is written whose entry 8 uses [MIN] twice and [MAX] once, then loaded. The range
// message of check must then come from it with every placeholder replaced.
TEST(EditConstraintFormat, MessagesComeFromTheCurrentCatalogue)
{
    // QTemporaryDir deletes the folder and the written file when it goes out of scope.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QStringList lines = NmMessageCatalogue::builtIn(NmCatalogue::Common);
    lines[8] = QStringLiteral("Zahl zwischen [MIN] und [MAX], nicht [MIN]!");
    QFile file(folder.filePath(QStringLiteral("common.err")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(lines.join(QLatin1Char('\n')).toUtf8());
    file.close();
    NmMessageCatalogue::load(NmCatalogue::Common, file.fileName());

    const auto failure = Rule::parse(u"%i{n1x65535}").check(QStringLiteral("0"));
    // resetAll runs before any assertion, so a failing ASSERT cannot leave the replaced catalogue
    // loaded for the tests that follow.
    NmMessageCatalogue::resetAll();
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->message, QStringLiteral("Zahl zwischen 1 und 65535, nicht 1!"));
}

} // namespace
