// The value codecs of the control binding (text <-> raw bytes by syntax,
// fields cut out of a value) and the status line built from the templates.
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmHexText.h"
#include "mgmtlib/NmMessageCatalogue.h"
#include "mgmtlib/NmSNMPRequest2Controls.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QFile>

#include <gtest/gtest.h>

#include "support/QtPrinters.h"

namespace {

// Turns a run of hexadecimal digits into raw bytes, so each table below can spell a value as text
// such as "02010000" and still test byte-exact results.
QByteArray hex(const char* digits)
{
    return NmHexText::toOctets(QString::fromLatin1(digits));
}

// Gives the reverse of hex(), so the raw bytes a codec returns can be compared as hexadecimal
// text; the expected strings in the tables use upper-case digits.
QString hexOf(const QByteArray& bytes)
{
    return NmHexText::fromOctets(bytes);
}

// The library error a call raises, or 0 when it raises none.
template <typename F>
int errorOf(F&& call, QString* message = nullptr)
{
    // The library raises NmException, and its helpContext() is the negative code that the cases
    // compare with. Any result of the call is thrown away, so a call that raises nothing reports
    // 0.
    try {
        call();
    } catch (const NmException& e) {
        // The message is copied only when the caller asked for it, which lets the same helper
        // serve the table cases and the catalogue-text checks.
        if (message)
            *message = e.message();
        return e.helpContext();
    }
    return 0;
}

// One row for TextToValue: the input text, the syntax number and the expected bytes. An empty
// bytes string means an empty value.
struct TextCase {
    const char* text;
    std::uint32_t syntax;
    const char* bytes; // hexadecimal
};

class TextToValueTable : public testing::TestWithParam<TextCase> {};

// Every row goes through the same check. The text is read as UTF-8 so that characters outside
// Latin-1 reach the codec unchanged.
TEST_P(TextToValueTable, GivesTheBytes)
{
    const TextCase& c = GetParam();
    EXPECT_EQ(hexOf(NmSNMPRequest2Controls::TextToValue(QString::fromUtf8(c.text), c.syntax)),
              QString::fromLatin1(c.bytes))
        << c.text << " syntax " << c.syntax;
}

// Worked rows: 258 is 0x0102, which gives 02 01 00 00 with the low byte first. 8589934593 is
// 2*2^32+1, which gives the low word 01000000 and then the high word 02000000. For syntax 195, 300
// mod 256 is 44 (0x2C). For syntax 67, "1:02:03.04" is 3723.04 s, or 372304 hundredths
// (0x0005AE50), giving 50AE0500. "3:04" gives 1104000 hundredths, so it is read as 3 h 4 min. For
// syntax 74 the first two bytes 07D9 are the year 2009 in network order.
INSTANTIATE_TEST_SUITE_P(
    Syntaxes, TextToValueTable,
    testing::Values(
        // "(NULL)" is no value, whatever the syntax.
        TextCase {"(NULL)", 2, ""}, TextCase {"(NULL)", 1, ""}, TextCase {"(NULL)", 4, ""},
        TextCase {"(NULL)", 193, ""}, TextCase {"(NULL)", 81, ""}, TextCase {"anything", 5, ""},
        // Truth values: exactly "true" is 1.
        TextCase {"true", 1, "01000000"}, TextCase {"True", 1, "00000000"}, TextCase {"", 1, "00000000"},
        TextCase {"true", 193, "01"}, TextCase {"false", 193, "00"},
        TextCase {"true", 196, "0001"}, TextCase {"no", 196, "0000"},
        // Integers, least significant byte first.
        TextCase {"258", 2, "02010000"}, TextCase {"-2", 2, "FEFFFFFF"}, TextCase {" 7 ", 2, "07000000"},
        TextCase {"4294967295", 65, "FFFFFFFF"}, TextCase {"1", 66, "01000000"}, TextCase {"16909060", 71, "04030201"},
        TextCase {"8589934593", 70, "0100000002000000"},
        // Partial syntaxes keep the low byte(s); two bytes go in network order.
        TextCase {"-1", 194, "FF"}, TextCase {"127", 194, "7F"}, TextCase {"255", 195, "FF"},
        TextCase {"300", 195, "2C"}, TextCase {"513", 197, "0201"}, TextCase {"65535", 198, "FFFF"},
        TextCase {"65537", 198, "0001"},
        // Octets: spaces dropped, an odd leading digit is an octet of its own.
        TextCase {"E800", 78, "E800"}, TextCase {"ab cd", 4, "ABCD"}, TextCase {"ABC", 3, "0ABC"},
        TextCase {"001122334455", 73, "001122334455"}, TextCase {"0102", 68, "0102"},
        // Identifiers and addresses.
        TextCase {"1.3.6", 6, "010000000300000006000000"}, TextCase {"10.0.0.1", 64, "0A000001"},
        TextCase {"192.168.1.254", 69, "C0A801FE"}, TextCase {"10.1.2.3", 81, "0A010203"},
        TextCase {"FE800000000000000000000000000001", 81, "FE800000000000000000000000000001"},
        // Time ticks: the printable forms, a plain count, and missing parts counting 0.
        TextCase {"1:02:03.04", 67, "50AE0500"}, TextCase {"1 day 0:00:00.00", 67, "00D68300"},
        TextCase {"2 days, 0:00:01.00", 67, "64AC0701"}, TextCase {"100", 67, "64000000"},
        TextCase {"3:04", 67, "80D81000"}, TextCase {"2 days", 67, "00AC0701"},
        // Dates, reals, texts.
        TextCase {"2009-12-31,23:59:59.9,+8:0", 74, "07D90C1F173B3B092B0800"},
        TextCase {"1.5", 72, "000000000000F83F"}, TextCase {"1899/12/31 00:00:00", 75, "000000000000F03F"},
        TextCase {"hi", 76, "6869"}, TextCase {"", 76, ""}));

// One row that expects an error. TextToValueErrors fills text with a text to convert.
// ValueToTextErrors fills it with hexadecimal bytes, and error is the expected helpContext.
struct ErrorCase {
    const char* text;
    std::uint32_t syntax;
    int error;
};

class TextToValueErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(TextToValueErrors, RaiseTheLibraryError)
{
    const ErrorCase& c = GetParam();
    // Only the raised code is compared. Rows that raise nothing report 0, so a missing error shows
    // up as a mismatch against the negative code.
    EXPECT_EQ(errorOf([&] { NmSNMPRequest2Controls::TextToValue(QString::fromUtf8(c.text), c.syntax); }), c.error)
        << c.text << " syntax " << c.syntax;
}

// Unknown syntaxes (0, 7, 199) raise -511 before the text is looked at. Range limits raise -518:
// 2147483648 is one past the largest signed 32-bit value for syntax 2, -1 is below zero for syntax
// 65, and 4294967296 is one past 32 bits for syntax 66. Malformed identifiers, addresses, times
// and reals raise -518 as well.
INSTANTIATE_TEST_SUITE_P(
    BadTexts, TextToValueErrors,
    testing::Values(ErrorCase {"12", 0, -511}, ErrorCase {"12", 7, -511}, ErrorCase {"12", 199, -511},
                    ErrorCase {"abc", 2, -518}, ErrorCase {"12abc", 2, -518}, ErrorCase {"2147483648", 2, -518},
                    ErrorCase {"-1", 65, -518}, ErrorCase {"4294967296", 66, -518}, ErrorCase {"x", 194, -518},
                    ErrorCase {"-5", 70, -518}, ErrorCase {"1.2.x", 6, -518}, ErrorCase {"1..3", 6, -518},
                    ErrorCase {"zz", 4, -518}, ErrorCase {"10.0.0.x", 64, -518}, ErrorCase {"soon", 67, -518},
                    ErrorCase {"1.5.", 72, -518}, ErrorCase {"yesterday", 74, -518}, ErrorCase {"later", 75, -518}));

// One row for ValueToText: the input bytes in hexadecimal, the syntax number and the expected
// text.
struct BytesCase {
    const char* bytes; // hexadecimal
    std::uint32_t syntax;
    const char* text;
};

class ValueToTextTable : public testing::TestWithParam<BytesCase> {};

TEST_P(ValueToTextTable, GivesTheText)
{
    const BytesCase& c = GetParam();
    EXPECT_EQ(NmSNMPRequest2Controls::ValueToText(hex(c.bytes), c.syntax), QString::fromUtf8(c.text))
        << c.bytes << " syntax " << c.syntax;
}

// Extra trailing bytes are ignored where a fixed length is read. "0A00000109" under syntax 64
// shows only the first four bytes, and "0A01020304" under syntax 81 reads as a 4-byte address
// because it is shorter than 16 bytes. A single 00 byte under syntax 5 still prints "(NULL)".
// Lower-case input digits come back upper-case ("0a" gives "0A").
INSTANTIATE_TEST_SUITE_P(
    Syntaxes, ValueToTextTable,
    testing::Values(
        // An empty value is "(NULL)", an empty text for a display string.
        BytesCase {"", 2, "(NULL)"}, BytesCase {"", 64, "(NULL)"}, BytesCase {"", 76, ""},
        BytesCase {"00", 5, "(NULL)"},
        BytesCase {"01000000", 1, "true"}, BytesCase {"00000000", 1, "false"},
        BytesCase {"FEFFFFFF", 2, "-2"}, BytesCase {"FFFFFFFF", 65, "4294967295"},
        BytesCase {"0100000002000000", 70, "8589934593"},
        BytesCase {"E800", 78, "E800"}, BytesCase {"0a", 4, "0A"},
        BytesCase {"010000000300000006000000", 6, "1.3.6"},
        BytesCase {"0A00000109", 64, "10.0.0.1"}, BytesCase {"C0A801FE", 69, "192.168.1.254"},
        BytesCase {"50AE0500", 67, "1:02:03.04"}, BytesCase {"00D68300", 67, "1 day 0:00:00.00"},
        BytesCase {"64AC0701", 67, "2 days, 0:00:01.00"},
        BytesCase {"000000000000F83F", 72, "1.5"}, BytesCase {"001122334455", 73, "001122334455"},
        BytesCase {"07D90C1F173B3B092B0800", 74, "2009-12-31,23:59:59.9,+8:0"},
        BytesCase {"000000000000F03F", 75, "1899/12/31 00:00:00"}, BytesCase {"6869", 76, "hi"},
        BytesCase {"FE800000000000000000000000000001", 77, "FE800000000000000000000000000001"},
        BytesCase {"FE800000000000000000000000000001", 81, "FE800000000000000000000000000001"},
        BytesCase {"0A010203", 81, "10.1.2.3"}, BytesCase {"0A01020304", 81, "10.1.2.3"},
        BytesCase {"01", 193, "true"}, BytesCase {"00", 193, "false"}, BytesCase {"FF", 194, "-1"},
        BytesCase {"FF", 195, "255"}, BytesCase {"0001", 196, "true"}, BytesCase {"0201", 197, "513"},
        BytesCase {"FFFF", 198, "65535"}));

class ValueToTextErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(ValueToTextErrors, RaiseTheLibraryError)
{
    const ErrorCase& c = GetParam();
    // Here c.text holds the hexadecimal bytes, not a text to convert.
    EXPECT_EQ(errorOf([&] { NmSNMPRequest2Controls::ValueToText(hex(c.text), c.syntax); }), c.error)
        << c.text << " syntax " << c.syntax;
}

// Too few bytes for the syntax raise -518; an unknown syntax -511.
INSTANTIATE_TEST_SUITE_P(
    ShortValues, ValueToTextErrors,
    testing::Values(ErrorCase {"0A0000", 64, -518}, ErrorCase {"010203", 1, -518}, ErrorCase {"010203", 2, -518},
                    ErrorCase {"010203", 65, -518}, ErrorCase {"010203", 67, -518},
                    ErrorCase {"01020304050607", 70, -518}, ErrorCase {"01020304050607", 72, -518},
                    ErrorCase {"01020304050607", 75, -518}, ErrorCase {"0102030405", 73, -518},
                    ErrorCase {"07D90C1F173B3B092B08", 74, -518}, ErrorCase {"0102", 77, -518},
                    ErrorCase {"010203", 81, -518}, ErrorCase {"0102030405060708090A0B0C0D0E0F1011", 81, -518},
                    ErrorCase {"01", 196, -518}, ErrorCase {"01", 197, -518}, ErrorCase {"01", 198, -518},
                    ErrorCase {"0100000002", 6, -518}, ErrorCase {"01", 99, -511}, ErrorCase {"", 200, -511}));

// Besides the code, each exception carries the catalogue's default text for -518, -511 and -519.
// These strings hold only while no catalogue file has replaced them.
TEST(Request2Codec, ShortIpAddressRaisesTheCatalogueText)
{
    QString message;
    EXPECT_EQ(errorOf([] { NmSNMPRequest2Controls::ValueToText(hex("0A0000"), 64); }, &message), -518);
    EXPECT_EQ(message, QStringLiteral("Bad value of the associated SNMP variable's (partial) data!"));
    EXPECT_EQ(errorOf([] { NmSNMPRequest2Controls::TextToValue(QStringLiteral("1"), 42); }, &message), -511);
    EXPECT_EQ(message, QStringLiteral("Bad SNMP syntax!"));
    // ExtractPart at offset 2 with syntax 2 needs four bytes, but "0102030405" has only three
    // bytes from offset 2, so it raises -519 rather than -518.
    EXPECT_EQ(errorOf([] { NmSNMPRequest2Controls::ExtractPart(hex("0102030405"), 2, 2); }, &message), -519);
    EXPECT_EQ(message,
              QStringLiteral("Out of range for the bit(byte) index of the associated SNMP variable's (partial) data!"));
}

// One row for ExtractPart: the value, the start offset, the syntax that decides how many bytes to
// cut, and the expected part.
struct PartCase {
    const char* bytes;
    int offset;
    std::uint32_t syntax;
    const char* part; // expected bytes, or nullptr for -519
};

class ExtractPartTable : public testing::TestWithParam<PartCase> {};

TEST_P(ExtractPartTable, CutsTheField)
{
    const PartCase& c = GetParam();
    // A null part marks a row that must raise -519. The row returns early so the normal comparison
    // never reads a null pointer.
    if (!c.part) {
        EXPECT_EQ(errorOf([&] { NmSNMPRequest2Controls::ExtractPart(hex(c.bytes), c.offset, c.syntax); }), -519)
            << c.bytes << " at " << c.offset << " syntax " << c.syntax;
        return;
    }
    EXPECT_EQ(hexOf(NmSNMPRequest2Controls::ExtractPart(hex(c.bytes), c.offset, c.syntax)),
              QString::fromLatin1(c.part))
        << c.bytes << " at " << c.offset << " syntax " << c.syntax;
}

// Syntax 4 takes everything from the offset to the end ("030405"). An empty value gives an empty
// part even at offset 3. Syntax 76 at offset 5 of a 5-byte value gives an empty part, while offset
// 6 is past the end. A negative offset is always rejected. Syntax 193 cuts one byte and syntax 197
// cuts two. Syntaxes 70 and 72 need eight bytes from the offset.
INSTANTIATE_TEST_SUITE_P(
    Fields, ExtractPartTable,
    testing::Values(PartCase {"0102030405", 2, 2, nullptr}, PartCase {"0102030405", 2, 4, "030405"},
                    PartCase {"", 3, 2, ""}, PartCase {"0102030405060708", 4, 65, "05060708"},
                    PartCase {"0102030405060708", 0, 70, "0102030405060708"}, PartCase {"0102030405060708", 1, 72, nullptr},
                    PartCase {"AABBCCDDEEFF00", 1, 73, "BBCCDDEEFF00"}, PartCase {"0102", 1, 193, "02"},
                    PartCase {"0102", 2, 194, nullptr}, PartCase {"000102", 1, 197, "0102"}, PartCase {"000102", 2, 196, nullptr},
                    PartCase {"0102030405", 5, 76, ""}, PartCase {"0102030405", 6, 78, nullptr},
                    PartCase {"0102030405", -1, 3, nullptr},
                    // 81 takes 16 bytes from a value longer than 15 bytes, else 4.
                    PartCase {"0A0102030405", 0, 81, "0A010203"}, PartCase {"0A0102030405", 3, 81, nullptr},
                    PartCase {"00FE800000000000000000000000000001", 1, 81, "FE800000000000000000000000000001"}));

TEST(Request2Codec, ExtractPartOfAnUnknownSyntaxRaises511)
{
    // Syntax 80 is not known to ExtractPart, so it raises -511 even though the value and offset
    // alone would pass.
    EXPECT_EQ(errorOf([] { NmSNMPRequest2Controls::ExtractPart(hex("01"), 0, 80); }), -511);
}

// Each syntax gives back the text it was given.
TEST(Request2Codec, TextsSurviveTheRoundTrip)
{
    // Every text is converted to bytes and back and must come out unchanged. The texts sit at the
    // edges of their ranges (the smallest signed 32-bit value, the largest unsigned 64-bit value,
    // -128 for syntax 194) or hold non-ASCII characters, as in "Port 1 ü".
    const std::vector<std::pair<std::uint32_t, QString>> cases {
        {1, "true"}, {2, "-2147483648"}, {4, "00FF10"}, {6, "1.3.6.1.4.1.32473"}, {64, "255.0.10.1"},
        {65, "0"}, {67, "(given as a tick count)"}, {70, "18446744073709551615"}, {72, "-0.125"},
        {73, "0011223344AA"}, {74, "1992-5-26,13:30:15.0"}, {75, "2010/01/15 08:30:00"}, {76, "Port 1 ü"},
        {77, "000102030405060708090A0B0C0D0E0F"}, {78, "FFFFC00000000000"}, {81, "127.0.0.1"},
        {193, "false"}, {194, "-128"}, {195, "200"}, {196, "true"}, {197, "65535"}, {198, "0"}};
    for (const auto& [syntax, text] : cases) {
        // The printable time ticks keep two digits of hundredths.
        const QString expected = syntax == 67 ? QStringLiteral("497 days, 2:27:52.95") : text;
        // A plain count of 4294967295 hundredths prints as 497 days, 2:27:52.95, because
        // 42949672.95 s is 497 days and 8872.95 s. This is why the tick row swaps both input and
        // expected text instead of using its placeholder.
        const QString input = syntax == 67 ? QStringLiteral("4294967295") : text;
        EXPECT_EQ(NmSNMPRequest2Controls::ValueToText(NmSNMPRequest2Controls::TextToValue(input, syntax), syntax), expected)
            << "syntax " << syntax;
    }
}

// ---- status line ----

class Request2Status : public testing::Test {
protected:
    // A test that loads a template file would otherwise leave its templates in place for every
    // later test.
    void TearDown() override { NmMessageCatalogue::resetAll(); }
    // The binding is built with no parent window, so StatusLine and ShowStatus here run without
    // any widget being bound.
    NmSNMPRequest2Controls binding {nullptr};
};

TEST_F(Request2Status, WithoutAListNameLosesExactlyTheRequestPart)
{
    // With operation 0 the line starts with "Get:" and with 1 it starts with "Set:". Because no
    // list name is set, the request part is missing from the default line.
    binding.LastOperation = 0;
    EXPECT_EQ(binding.StatusLine(QStringLiteral("Ok!"), QStringLiteral("10:20:30")),
              QStringLiteral("Get: Ok! Receive at 10:20:30."));
    binding.LastOperation = 1;
    EXPECT_EQ(binding.StatusLine(QStringLiteral("(SNMP) Cannot modify object, Read Only!"), QStringLiteral("01:02:03")),
              QStringLiteral("Set: (SNMP) Cannot modify object, Read Only! Receive at 01:02:03."));
}

TEST_F(Request2Status, AListNameStandsInForVarList)
{
    // With a list name present, the request part stays in the line and the name fills its
    // placeholder.
    binding.Request.varList.setListName(QStringLiteral(" Led Status"));
    binding.LastOperation = 0;
    EXPECT_EQ(binding.StatusLine(QStringLiteral("Ok!"), QStringLiteral("23:59:59")),
              QStringLiteral("Get: Ok! Request: Led Status. Receive at 23:59:59."));
}

TEST_F(Request2Status, MessagesHoldingPlaceholdersStayAsTheyAre)
{
    binding.LastOperation = 0;
    // Bracketed words inside the message are not treated as placeholders, so only the template's
    // own placeholders are replaced.
    EXPECT_EQ(binding.StatusLine(QStringLiteral("odd [TIME] text"), QStringLiteral("00:00:01")),
              QStringLiteral("Get: odd [TIME] text Receive at 00:00:01."));
}

TEST_F(Request2Status, TemplatesComeFromTheCatalogueFile)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("snmp.msg")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The first line of the file is used for operation 0 and the second for operation 1, as the
    // two checks below show.
    file.write("Read [ERROR] from [VARLIST]! at [TIME]\nWrote [ERROR] ([TIME])\n");
    file.close();
    // Once loaded, these templates take the place of the defaults until TearDown resets the
    // catalogue.
    NmMessageCatalogue::load(NmCatalogue::Templates, file.fileName());
    binding.LastOperation = 0;
    // The removal counts from the template's own placeholders.
    EXPECT_EQ(binding.StatusLine(QStringLiteral("Ok!"), QStringLiteral("12:00:00")),
              QStringLiteral("Read Ok! at 12:00:00"));
    binding.LastOperation = 1;
    EXPECT_EQ(binding.StatusLine(QStringLiteral("Ok!"), QStringLiteral("12:00:00")), QStringLiteral("Wrote Ok! (12:00:00)"));
}

TEST_F(Request2Status, EachKindOfTargetShowsTheLine)
{
    // ShowStatus stamps the current clock time, so only the shape of the time is matched.
    const QRegularExpression line(QStringLiteral(R"(^Get: Ok! Receive at \d\d:\d\d:\d\d\.$)"));
    binding.LastOperation = 0;
    // With no panel or target set, ShowStatus has nowhere to write and must return quietly.
    binding.ShowStatus(QStringLiteral("Ok!")); // no target: nothing, and no crash

    QStatusBar bar;
    auto* panel = new QLabel(&bar);
    bar.addWidget(panel);
    // A label target gets the whole line as its text.
    binding.SetStatusPanel(panel);
    binding.ShowStatus(QStringLiteral("Ok!"));
    EXPECT_TRUE(line.match(panel->text()).hasMatch()) << panel->text().toStdString();

    // A status bar target gets the line as its current message, in place of the label.
    binding.SetStatusTarget(&bar);
    binding.ShowStatus(QStringLiteral("Ok!"));
    EXPECT_TRUE(line.match(bar.currentMessage()).hasMatch()) << bar.currentMessage().toStdString();

    // A plain text edit keeps earlier lines: two calls give exactly two lines, with no empty line
    // after the last one.
    QPlainTextEdit memo;
    binding.SetStatusTarget(&memo);
    binding.ShowStatus(QStringLiteral("Ok!"));
    binding.ShowStatus(QStringLiteral("Ok!"));
    const QStringList lines = memo.toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(line.match(lines[1]).hasMatch());

    // A target that goes away is no longer written to.
    {
        // The label is destroyed at the end of this block while the binding still points at it.
        QLabel gone;
        binding.SetStatusPanel(&gone);
    }
    binding.ShowStatus(QStringLiteral("Ok!"));
    // The next ShowStatus finds the target gone and must not write to it. Afterwards StatusTarget
    // reads as null.
    EXPECT_TRUE(binding.StatusTarget.isNull());
}

} // namespace
