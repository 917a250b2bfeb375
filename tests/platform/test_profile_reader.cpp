// The profile reader follows the platform profile function's rules; NmIni
// adds its own trimming and default.
#include "mgmtlib/NmIni.h"
#include "platform/ProfileReader.h"

#include <QFile>
#include <QTemporaryDir>
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

class ProfileReaderTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return and so cannot be used in a
    // function returning a value; the path comes back even when the open fails.
    QString write(const QByteArray& content)
    {
        const QString path = dir.filePath(QStringLiteral("device.cfg"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        return path;
    }
};

struct ReadCase {
    const char* name;
    const char* content;
    const char* section;
    const char* key;
    const char* expected;
};

class ProfileReadCases : public ProfileReaderTest, public ::testing::WithParamInterface<ReadCase> {};

// The default is a visible "dflt", so a case can tell a missing key from a key whose value is
// empty.
TEST_P(ProfileReadCases, ReadsByTheProfileRules)
{
    const ReadCase& c = GetParam();
    const QString path = write(QByteArray(c.content));
    EXPECT_EQ(ProfileReader::read(path, QString::fromUtf8(c.section), QString::fromUtf8(c.key), QStringLiteral("dflt")),
              QString::fromUtf8(c.expected));
}

// Only the first matching section is searched, so a key under a repeated [S] gives the default;
// quotes are removed only when paired, and lines of noise without '=' are skipped.
INSTANTIATE_TEST_SUITE_P(
    Rules, ProfileReadCases,
    ::testing::Values(
        ReadCase{"Plain", "[Program Information]\nVersion=3\n", "Program Information", "Version", "3"},
        ReadCase{"SectionAndKeyIgnoreCase", "[program INFORMATION]\nversion=1\n", "Program Information", "VERSION", "1"},
        ReadCase{"BlanksAroundNamesAndValue", "  [ Program Information ]  \r\n  AgentPort =  1610  \r\n",
                 "Program Information", "AgentPort", "1610"},
        ReadCase{"FirstKeyWins", "[S]\nK=first\nK=second\n", "S", "K", "first"},
        ReadCase{"FirstSectionWins", "[S]\nA=1\n[S]\nK=late\n", "S", "K", "dflt"},
        ReadCase{"OtherSectionIgnored", "[T]\nK=no\n[S]\nK=yes\n", "S", "K", "yes"},
        ReadCase{"QuotesRemoved", "[S]\nK=\"a b\"\n", "S", "K", "a b"},
        ReadCase{"SingleQuotesRemoved", "[S]\nK='x'\n", "S", "K", "x"},
        ReadCase{"UnmatchedQuoteKept", "[S]\nK=\"a b\n", "S", "K", "\"a b"},
        ReadCase{"EmptyValue", "[S]\nK=\n", "S", "K", ""},
        ReadCase{"MissingKey", "[S]\nOther=1\n", "S", "K", "dflt"},
        ReadCase{"MissingSection", "K=1\n", "S", "K", "dflt"},
        ReadCase{"NoFinalLineBreak", "[S]\nK=last", "S", "K", "last"},
        ReadCase{"EqualsInValue", "[S]\nK=a=b\n", "S", "K", "a=b"},
        ReadCase{"BinaryNoise", "\x01\x02\xff\n[S]\n\x7f\x80\nK=ok\n", "S", "K", "ok"}),
    [](const auto& info) { return std::string(info.param.name); });

// A file that does not exist gives the default rather than an empty string.
TEST_F(ProfileReaderTest, MissingFileGivesTheDefault)
{
    EXPECT_EQ(ProfileReader::read(dir.filePath(QStringLiteral("none.cfg")), QStringLiteral("S"), QStringLiteral("K"),
                                  QStringLiteral("dflt")),
              QStringLiteral("dflt"));
}

// A 10000-character value is cut to 4095 characters, both by the reader and through NmIni.
TEST_F(ProfileReaderTest, ValueIsCutToTheBufferLessOne)
{
    const QByteArray longValue(10000, 'x');
    const QString path = write("[S]\nK=" + longValue + "\n");
    EXPECT_EQ(ProfileReader::read(path, QStringLiteral("S"), QStringLiteral("K"), QString()).size(), 4095);
    EXPECT_EQ(NmIni(path).read(QStringLiteral("S"), QStringLiteral("K")).size(), 4095);
}

// Two thousand sections, each holding one 5000-character line, come before the key, and the last
// line has no line break.
TEST_F(ProfileReaderTest, HugeFileWithVeryLongLinesReadsWithoutTrouble)
{
    QByteArray content;
    for (int i = 0; i < 2000; ++i)
        content += "[Junk" + QByteArray::number(i) + "]\n" + QByteArray(5000, char('a' + i % 26)) + "\n";
    content += "[S]\nK=found";
    const QString path = write(content);
    EXPECT_EQ(NmIni(path).read(QStringLiteral("S"), QStringLiteral("K")), QStringLiteral("found"));
}

// NmIni strips control characters and blanks from both ends; an empty value gives the fallback
// passed in, and a missing key without one gives an empty string.
TEST_F(ProfileReaderTest, NmIniTrimsControlCharactersAndFallsBackToItsDefault)
{
    const QString path = write("[S]\nK=\x01\x02 value \x1f\nE=\n");
    const NmIni ini(path);
    EXPECT_EQ(ini.read(QStringLiteral("S"), QStringLiteral("K")), QStringLiteral("value"));
    EXPECT_EQ(ini.read(QStringLiteral("S"), QStringLiteral("E"), QStringLiteral("fallback")), QStringLiteral("fallback"));
    EXPECT_EQ(ini.read(QStringLiteral("S"), QStringLiteral("Missing")), QString());
}

// The path is rewritten with backslashes, and NmIni still finds the same file.
TEST_F(ProfileReaderTest, BackslashPathsFromTheHostAreFound)
{
    const QString path = write("[S]\nK=v\n");
    QString hostPath = path;
    hostPath.replace(QLatin1Char('/'), QLatin1Char('\\'));
    EXPECT_EQ(NmIni(hostPath).read(QStringLiteral("S"), QStringLiteral("K")), QStringLiteral("v"));
}

} // namespace
