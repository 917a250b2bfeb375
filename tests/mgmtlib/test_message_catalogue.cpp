// Message catalogues: built-in texts, replacement from host files by the
// loader's rules, and entry lookup past a shorter file.
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmMessageCatalogue.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Each test starts and ends with resetAll, so texts loaded from a file in one test never reach the
// next; the temporary directory and its files go away with the fixture.
class MessageCatalogueTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    void SetUp() override { NmMessageCatalogue::resetAll(); }
    void TearDown() override { NmMessageCatalogue::resetAll(); }

    // Writes content to a file under the temporary directory and returns its full path for load.
    // It first creates any sub-folders named in the path, such as "errmsg/snmp.msg". A failed open
    // is recorded as a test failure, but the path is still returned.
    QString writeFile(const QString& name, const QByteArray& content)
    {
        const QString path = dir.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        return path;
    }
};

TEST_F(MessageCatalogueTest, BuiltInCataloguesHaveTheirSizesAndKeyTexts)
{
    // Each row checks a catalogue's entry count together with one text at a zero-based position.
    // The text is streamed with the size check, so a size failure names its row.
    const struct {
        NmCatalogue catalogue;
        int size;
        int entry;
        const char* text;
    } cases[] = {
        {NmCatalogue::Common, 26, 2, " Bad format specifier of edit's constraint!"},
        {NmCatalogue::Snmp, 18, 0, "(SNMP) Response PDU Too Big!"},
        {NmCatalogue::Snmp, 18, 17, "(SNMP) Cannot create variable, Inconsistent Name!"},
        {NmCatalogue::SnmpV3, 17, 16, "(SNMPv3) Report sent!"},
        {NmCatalogue::SnmpUsm, 14, 12, "(SNMPv3USM) Unsupported PrivProtocol!"},
        {NmCatalogue::SnmpClass, 23, 4, "(SNMPClass) SNMP request timed out!"},
        {NmCatalogue::SnmpClass, 23, 8, "(SNMPClass)Unknown error code!"},
        {NmCatalogue::Library, 30, 0, "Ok!"},
        {NmCatalogue::Library, 30, 9, "Invalid IP Address or DNS name!"},
        {NmCatalogue::Library, 30, 28, "Unknown error code!"},
        {NmCatalogue::Library, 30, 29, "The table is incomplete: the agent does not advance the walk!"},
        {NmCatalogue::Templates, 2, 1, "Set: [ERROR] Request:[VARLIST]. Receive at [TIME]."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NmMessageCatalogue::size(c.catalogue), c.size) << c.text;
        EXPECT_EQ(NmMessageCatalogue::entry(c.catalogue, c.entry), QString::fromUtf8(c.text));
    }
    // Entry 9 of the common catalogue holds a line break inside one entry, so a built-in text may
    // span lines even though an entry read from a file cannot.
    EXPECT_EQ(NmMessageCatalogue::entry(NmCatalogue::Common, 9),
              QStringLiteral(" Please enter a delimited number string with delimiter '[DELIMITER]'.\n"
                             "Here,the count of the number is less than [MAXCOUNT]!"));
}

// One row of the parse table: name becomes the test's suffix, content is the raw file bytes and
// expected lists the entries in order.
struct ParseCase {
    const char* name;
    QByteArray content;
    QStringList expected;
};

class CatalogueParseCases : public ::testing::TestWithParam<ParseCase> {};

TEST_P(CatalogueParseCases, SplitsIntoEntries)
{
    // parseEntries is given the bytes directly, with no file, so these rows fix the line rules
    // that load applies.
    EXPECT_EQ(NmMessageCatalogue::parseEntries(GetParam().content), GetParam().expected);
}

// The rows show these rules. LF and CRLF both end an entry, and the last line needs no break. A
// line holding only blanks, tabs or control bytes is dropped and takes no position. Spaces around
// text are kept, a lone CR stays inside its entry, and a NUL byte cuts off the rest of its line.
INSTANTIATE_TEST_SUITE_P(
    Rules, CatalogueParseCases,
    ::testing::Values(
        ParseCase{"UnixBreaks", "a\nb\n", {"a", "b"}},
        ParseCase{"WindowsBreaks", "a\r\nb\r\n", {"a", "b"}},
        ParseCase{"NoFinalBreak", "a\nb", {"a", "b"}},
        ParseCase{"BlankLinesTakeNoNumber", "\n  \t\n a \n\r\n\x01\x02\n b\n", {" a ", " b"}},
        ParseCase{"BlanksAroundTextKept", "   (SNMP) Response PDU Too Big!   \n", {"   (SNMP) Response PDU Too Big!   "}},
        ParseCase{"LoneCarriageReturnStays", "a\rb\n", {"a\rb"}},
        ParseCase{"NulEndsTheEntry", QByteArray("ab\0cd\n", 6), {"ab"}},
        ParseCase{"OnlyBlank", " \n\n\t\r\n", {}},
        ParseCase{"Empty", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MessageCatalogueTest, LongLinesGiveOneEntryPer1023Characters)
{
    const QByteArray line = QByteArray(1023, 'x') + QByteArray(1023, 'y') + "zz";
    const QStringList entries = NmMessageCatalogue::parseEntries(line + "\r\nnext\r\n");
    // Traced: the 2048-character line is cut every 1023 characters into 1023, 1023 and 2
    // characters, giving three entries; "next" after the CRLF is the fourth.
    ASSERT_EQ(entries.size(), 4);
    EXPECT_EQ(entries[0], QString(1023, QLatin1Char('x')));
    EXPECT_EQ(entries[1], QString(1023, QLatin1Char('y')));
    EXPECT_EQ(entries[2], QStringLiteral("zz"));
    EXPECT_EQ(entries[3], QStringLiteral("next"));
}

TEST_F(MessageCatalogueTest, FileWithBlankLinesReplacesTheWholeCatalogueInOrder)
{
    QByteArray content;
    // Each of the 18 texts is followed by an empty and a blank line. Blank lines take no position,
    // so "status 18" still lands at index 17, matching the built-in size of 18.
    for (int i = 1; i <= 18; ++i)
        content += "status " + QByteArray::number(i) + "\n\n   \n";
    NmMessageCatalogue::load(NmCatalogue::Snmp, writeFile(QStringLiteral("snmp.err"), content));
    ASSERT_EQ(NmMessageCatalogue::size(NmCatalogue::Snmp), 18);
    EXPECT_EQ(NmMessageCatalogue::entry(NmCatalogue::Snmp, 0), QStringLiteral("status 1"));
    EXPECT_EQ(NmMessageCatalogue::entry(NmCatalogue::Snmp, 17), QStringLiteral("status 18"));
}

TEST_F(MessageCatalogueTest, ShorterFileFallsBackToTheBuiltInTextOfThePosition)
{
    // The file has one line, so only position 0 is replaced.
    NmMessageCatalogue::load(NmCatalogue::Library, writeFile(QStringLiteral("nmsnmp.err"), "Alles gut!\n"));
    EXPECT_EQ(NmMessageCatalogue::entry(NmCatalogue::Library, 0), QStringLiteral("Alles gut!"));
    EXPECT_EQ(NmMessageCatalogue::entry(NmCatalogue::Library, 9), QStringLiteral("Invalid IP Address or DNS name!"));
    // An entry past the file's lines keeps its built-in text; past the built-in ones there is none.
    EXPECT_EQ(NmMessageCatalogue::entry(NmCatalogue::Library, 28), QStringLiteral("Unknown error code!"));
    // Index 30 equals the library catalogue's built-in size, and -1 is below zero; both give an
    // empty string.
    EXPECT_EQ(NmMessageCatalogue::entry(NmCatalogue::Library, 30), QString());
    EXPECT_EQ(NmMessageCatalogue::entry(NmCatalogue::Library, -1), QString());
    // Library errors are raised with the current text.
    try {
        // The exception is expected to carry entry 9's current text as its message and the number
        // passed in as its help context.
        NmException::raiseLibrary(-509);
        FAIL() << "no exception";
    } catch (const NmException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Invalid IP Address or DNS name!"));
        EXPECT_EQ(e.helpContext(), -509);
    }
}

TEST_F(MessageCatalogueTest, MissingOrBlankFilesKeepTheCurrentTexts)
{
    // Three loads that must each leave the catalogue unchanged: a path that does not exist, a file
    // whose lines are all blank, and a directory.
    NmMessageCatalogue::load(NmCatalogue::Common, dir.filePath(QStringLiteral("none.err")));
    NmMessageCatalogue::load(NmCatalogue::Common, writeFile(QStringLiteral("blank.err"), "\n \n\t\n"));
    NmMessageCatalogue::load(NmCatalogue::Common, dir.path()); // a folder, not a file
    EXPECT_EQ(NmMessageCatalogue::size(NmCatalogue::Common), 26);
    EXPECT_EQ(NmMessageCatalogue::entry(NmCatalogue::Common, 3), QStringLiteral(" Empty value is not allowed!"));
}

TEST_F(MessageCatalogueTest, LoadAllFindsTheHostFilesUnderTheCatalogueFolder)
{
    // loadAll gets the root folder with a trailing slash while the files sit in its errmsg
    // sub-folder; the check below shows snmp.msg feeding the Templates catalogue.
    writeFile(QStringLiteral("errmsg/snmp.msg"), "Lesen: [ERROR]\r\nSchreiben: [ERROR]\r\n");
    // The 300000-byte first line is cut into many 1023-character entries, so only a lower bound on
    // the count is checked. The line of NULs ends at its first byte.
    writeFile(QStringLiteral("errmsg/snmpclass.err"), QByteArray(300000, '\xff') + "\n" + QByteArray(70000, '\0'));
    NmMessageCatalogue::loadAll(dir.path() + QStringLiteral("/"));
    EXPECT_EQ(NmMessageCatalogue::entry(NmCatalogue::Templates, 1), QStringLiteral("Schreiben: [ERROR]"));
    EXPECT_GT(NmMessageCatalogue::size(NmCatalogue::SnmpClass), 200);
    // No snmp.err was written, so the SNMP catalogue keeps its 18 built-in texts.
    EXPECT_EQ(NmMessageCatalogue::size(NmCatalogue::Snmp), 18);
    EXPECT_EQ(NmMessageCatalogue::entry(NmCatalogue::Snmp, 1), QStringLiteral("(SNMP) Variable does not exist!"));
}

TEST_F(MessageCatalogueTest, MissingErrmsgFolderKeepsEverythingBuiltIn)
{
    // The folder does not exist, so every catalogue keeps its built-in size. Count is walked by
    // casting each index to NmCatalogue.
    NmMessageCatalogue::loadAll(dir.filePath(QStringLiteral("nowhere\\")));
    for (int i = 0; i < NmMessageCatalogue::Count; ++i)
        EXPECT_EQ(NmMessageCatalogue::size(NmCatalogue(i)), NmMessageCatalogue::builtIn(NmCatalogue(i)).size());
}

} // namespace
