// What vrx-sim records and refuses on request: --log-sets writes every SET
// request it receives (secrets masked), --fail-set makes chosen sets fail.
// Checked with Net-SNMP's own snmpset and snmpget.
#include "SimToolCalls.h"
#include "support/SetLog.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

const QString SysName = QStringLiteral("1.3.6.1.2.1.1.5.0");
const QString SysLocation = QStringLiteral("1.3.6.1.2.1.1.6.0");
const QString SysContact = QStringLiteral("1.3.6.1.2.1.1.4.0");
const QString SysUpTime = QStringLiteral("1.3.6.1.2.1.1.3.0");
// Row 1 of a static VLAN port-list column. It takes hex octets in the log test and lies below a
// --fail-set column prefix in the fail-set test.
const QString StaticEgress1 = QStringLiteral("1.3.6.1.2.1.17.7.1.4.3.1.2.1");
// Same row as StaticEgress1 but another column, which lies outside that prefix and so is written
// normally.
const QString StaticName1 = QStringLiteral("1.3.6.1.2.1.17.7.1.4.3.1.1.1");
// Sent over SNMPv1 in the log test, and lies below a --fail-set group prefix in the fail-set test.
const QString BridgePriority = QStringLiteral("1.3.6.1.2.1.17.2.2.0");

// Sends one snmpset with the write community. Bindings are flat triples of OID, type letter and
// value, appended as given. The version defaults to v2c.
ToolResult setOn(const VrxSimFixture& sim, const QStringList& bindings, const char* version = "-v2c")
{
    return runSnmpTool(QStringLiteral("snmpset"), communityArgs(sim, version, VrxSimFixture::WriteCommunity) + bindings);
}

QString getOn(const VrxSimFixture& sim, const QString& oid)
{
    // An empty string stands for a failed read or an unexpected number of bindings, which no
    // expected value below matches.
    const auto bindings = bindingsOf(runSnmpTool(QStringLiteral("snmpget"), v2c(sim) << oid).out);
    return bindings.size() == 1 ? bindings[0].second : QString();
}

// Every VrxSimFixture logs the sets it receives to setLogPath().
class SimSetLog : public ::testing::Test {
protected:
    // Every test gets a fresh fixture and simulator, so the log-size checks count only the
    // requests of that test.
    void SetUp() override { ASSERT_TRUE(sim.start()) << sim.output().toStdString(); }
    QList<SetLog::Entry> entries()
    {
        QString error;
        // A read problem is reported as a non-fatal failure. Whatever SetLog::read returned is
        // still handed back, so the later checks show what was found.
        const auto read = SetLog::read(logPath, &error);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        return read;
    }

    VrxSimFixture sim;
    // Initialized after sim, which is declared first. The member order ensures sim exists when
    // setLogPath() is called.
    QString logPath = sim.setLogPath();
};

// Each request is one line, in the order sent, with every binding's OID,
// type and value as sent; refused requests are recorded too, reads are not.
TEST_F(SimSetLog, RecordsEverySetInArrivalOrderWithTypedValues)
{
    struct Sent {
        const char* what;
        QStringList bindings;
        const char* version;
        bool accepted;
        // Expected per binding: type and value as the log writes them.
        QList<std::pair<QString, QString>> logged;
    };
    // Quotes and a backslash inside a value check that the log escapes them and the reader
    // restores the exact text.
    const QString awkward = QStringLiteral("rack \"4\" \\ row 2");
    // Six requests, two of them refused, so the log must hold six lines: refusal does not keep a
    // request out of it. The type words in logged are the log's names for snmpset's type letters,
    // e.g. a becomes ipaddress and u becomes gauge.
    const Sent sent[] = {
        {"two texts in one request", {SysName, "s", "core-1", SysLocation, "s", awkward}, "-v2c", true,
         {{"string", "core-1"}, {"string", awkward}}},
        {"empty text", {SysContact, "s", ""}, "-v2c", true, {{"string", ""}}},
        {"octets that are not text", {StaticEgress1, "x", "C0 01"}, "-v2c", true, {{"hex", "C001"}}},
        {"integer over SNMPv1", {BridgePriority, "i", "4096"}, "-v1", true, {{"integer", "4096"}}},
        {"refused: read-only", {SysUpTime, "t", "5"}, "-v2c", false, {{"timeticks", "5"}}},
        {"refused: wrong types", {SysName, "a", "10.1.2.3", SysLocation, "o", "1.3.6.1.4", SysContact, "u", "7"},
         "-v2c", false, {{"ipaddress", "10.1.2.3"}, {"oid", "1.3.6.1.4"}, {"gauge", "7"}}},
    };
    for (const Sent& s : sent) {
        SCOPED_TRACE(s.what);
        const ToolResult result = setOn(sim, s.bindings, s.version);
        // Here acceptance is checked only through the tool's exit code; the log checks come after
        // the loop.
        EXPECT_EQ(result.code == 0, s.accepted) << result.all().toStdString();
    }
    // A read between them leaves no line.
    EXPECT_EQ(getOn(sim, SysName), QStringLiteral("STRING: \"core-1\""));

    const QList<SetLog::Entry> log = entries();
    // One line per request sent, including the refused ones, and none for the get above.
    ASSERT_EQ(log.size(), qsizetype(std::size(sent)));
    // The fixture's own list of sets must agree in size with what the file reader parsed.
    EXPECT_EQ(sim.sets().size(), log.size());
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (qsizetype i = 0; i < log.size(); ++i) {
        const Sent& s = sent[i];
        SCOPED_TRACE(s.what);
        const SetLog::Entry& entry = log[i];
        // The timestamp must lie within two minutes of now in either direction, loose enough for a
        // slow run.
        EXPECT_LE(qAbs(entry.time.secsTo(now)), 120);
        EXPECT_NE(entry.requestId, 0);
        ASSERT_EQ(entry.bindings.size(), s.logged.size());
        for (qsizetype b = 0; b < entry.bindings.size(); ++b) {
            // Bindings were sent as flat triples, so the b-th binding's OID is at 3 x b. For the
            // first request, b = 1 gives index 3, SysLocation.
            EXPECT_EQ(entry.bindings[b].oid, s.bindings[3 * b]);
            EXPECT_EQ(entry.bindings[b].type, s.logged[b].first);
            EXPECT_EQ(entry.bindings[b].value, s.logged[b].second);
            // None of these objects is secret, so no value is masked.
            EXPECT_FALSE(entry.bindings[b].masked);
        }
    }
    // log[2] is the hex request: "C0 01" was sent with a space and logged as C001. octets() turns
    // it back into the two bytes 0xC0 and 0x01.
    EXPECT_EQ(log[2].bindings[0].octets(), QByteArray::fromHex("C001"));
    // Requests carry their own ids.
    EXPECT_NE(log[0].requestId, log[1].requestId);
}

// Communities, passwords and keys never reach the file; the other bindings
// of the same request do.
TEST_F(SimSetLog, MasksCommunitiesPasswordsAndKeys)
{
    struct Secret {
        const char* what;
        QString oid;
        const char* type;
        const char* value;
    };
    // Three kinds of secret: a community string, a USM key-change value sent as hex, and a column
    // treated as a key.
    const Secret secrets[] = {
        {"community name", QStringLiteral("1.3.6.1.6.3.18.1.1.1.2.112.117.98"), "s", "Fjord4Community"},
        {"USM key change", QStringLiteral("1.3.6.1.6.3.15.1.2.2.1.6.5.1.2.3.4.5.3.98.111.98"), "x", "ABCDEF0123456789"},
        {"column labelled Key", QStringLiteral("1.3.6.1.4.1.32473.12.3.2.4.1.3.1"), "s", "Wharf7RadiusKey"},
    };
    for (const Secret& secret : secrets) {
        SCOPED_TRACE(secret.what);
        // Refused or not, the request is recorded.
        setOn(sim, {SysName, "s", "edge-2", secret.oid, secret.type, secret.value});
    }
    QFile file(logPath);
    // The raw file is searched, not only the parsed entries, so a secret written anywhere on a
    // line is caught.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    for (const Secret& secret : secrets) {
        EXPECT_FALSE(text.contains(secret.value)) << secret.what;
        // The hex value is also looked for as decoded bytes, in case a key were written as raw
        // octets rather than as the digits sent.
        EXPECT_FALSE(text.contains(QByteArray::fromHex(secret.value))) << secret.what;
    }
    const QList<SetLog::Entry> log = entries();
    ASSERT_EQ(log.size(), qsizetype(std::size(secrets)));
    for (qsizetype i = 0; i < log.size(); ++i) {
        SCOPED_TRACE(secrets[i].what);
        // Masking replaces the value only: both bindings stay, and the SysName value is kept in
        // the clear.
        ASSERT_EQ(log[i].bindings.size(), 2);
        EXPECT_EQ(log[i].value(SysName), QStringLiteral("edge-2"));
        const SetLog::Binding* masked = log[i].find(secrets[i].oid);
        ASSERT_NE(masked, nullptr);
        EXPECT_TRUE(masked->masked);
        // "***" is the marker the reader maps to masked, as in the line-format test below.
        EXPECT_EQ(masked->value, QStringLiteral("***"));
    }
}

// Only sets that passed the access checks are recorded: one with a community
// the agent does not know, or with the read community, never reached it.
TEST_F(SimSetLog, SetsRefusedByTheAccessChecksAreNotRecorded)
{
    struct Sent {
        const char* what;
        QString community;
        const char* version;
        bool recorded;
    };
    // Only the last request uses the write community. The first three must leave no line, so the
    // log holds exactly one entry.
    const Sent sent[] = {
        {"unknown community", QStringLiteral("Guess5Word"), "-v2c", false},
        {"read community", QString::fromLatin1(VrxSimFixture::ReadCommunity), "-v2c", false},
        {"unknown community over SNMPv1", QStringLiteral("Guess5Word"), "-v1", false},
        {"write community", QString::fromLatin1(VrxSimFixture::WriteCommunity), "-v2c", true},
    };
    for (const Sent& s : sent) {
        SCOPED_TRACE(s.what);
        const ToolResult result = runSnmpTool(QStringLiteral("snmpset"),
                                              communityArgs(sim, s.version, s.community) << SysName << "s" << s.what,
                                              20000);
        EXPECT_EQ(result.code == 0, s.recorded) << result.all().toStdString();
    }
    const QList<SetLog::Entry> log = entries();
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log[0].value(SysName), QStringLiteral("write community"));
}

// An SNMPv3 set with privacy is recorded with its values in the clear (as
// the agent decrypted them); one that fails authentication never arrives.
TEST(SimSetLogV3, RecordsWhatTheAgentDecrypted)
{
    // The --user value defines user logger with SHA authentication, AES privacy and the two
    // passwords the snmpset call below uses.
    VrxSimFixture sim({QStringLiteral("--user"), QStringLiteral("logger:SHA:authsecret4:AES:privsecret4")});
    ASSERT_TRUE(sim.start()) << sim.output().toStdString();
    // -t 2 -r 0 gives one attempt with a two-second timeout, so the failed authentication ends
    // quickly. -On prints numeric OIDs.
    const auto v3set = [&](const char* authPassword) {
        return runSnmpTool(QStringLiteral("snmpset"),
                           {QStringLiteral("-v3"), QStringLiteral("-l"), QStringLiteral("authPriv"), QStringLiteral("-u"),
                            QStringLiteral("logger"), QStringLiteral("-a"), QStringLiteral("SHA"), QStringLiteral("-A"),
                            QString::fromLatin1(authPassword), QStringLiteral("-x"), QStringLiteral("AES"),
                            QStringLiteral("-X"), QStringLiteral("privsecret4"), QStringLiteral("-On"), QStringLiteral("-t"),
                            QStringLiteral("2"), QStringLiteral("-r"), QStringLiteral("0"), sim.agent(), SysName,
                            QStringLiteral("s"), QStringLiteral("private-name")});
    };
    // A wrong authentication password fails and must leave nothing in the log.
    EXPECT_NE(v3set("wrongsecret4").code, 0);
    const ToolResult good = v3set("authsecret4");
    ASSERT_EQ(good.code, 0) << good.all().toStdString();
    const QList<SetLog::Entry> log = sim.sets();
    // Only the good request is recorded, and its value appears as plain text although it travelled
    // encrypted.
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log[0].value(SysName), QStringLiteral("private-name"));
}

TEST(SimSetLogFile, UnwritableFileStopsTheStart)
{
    // Port 0 lets the system choose any free port, so only the unwritable log path can stop the
    // start.
    const ToolResult result = runSnmpTool(VrxSimFixture::binary(),
                                          {QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"),
                                           QStringLiteral("--log-sets"), QStringLiteral("/nonexistent-folder/sets.log")},
                                          20000);
    // Exit code 1 with the path in the message means the simulator refused to start, rather than
    // running without its log.
    EXPECT_EQ(result.code, 1);
    EXPECT_TRUE(result.err.contains(QStringLiteral("cannot write the set log /nonexistent-folder/sets.log")))
        << result.err.toStdString();
}

// The reader takes exactly the documented line format.
TEST(SetLogReader, ParsesTheLineFormat)
{
    // Line format: UTC time, request id, then OID, type word and value for each binding. Strings
    // are quoted with backslash escapes, hex is bare digits, and *** marks a masked value. The
    // quoted string here decodes to a "b" followed by a space and one backslash.
    const auto entry = SetLog::parseLine(
        QStringLiteral("2026-12-14T01:02:03.456Z 1234 1.3.6.1.2.1.1.5.0 string \"a \\\"b\\\" \\\\\" "
                       "1.3.6.1.2.1.1.6.0 hex 00FF 1.3.6.1.2.1.1.4.0 string ***"));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->time, QDateTime(QDate(2026, 12, 14), QTime(1, 2, 3, 456), Qt::UTC));
    EXPECT_EQ(entry->requestId, 1234);
    ASSERT_EQ(entry->bindings.size(), 3);
    EXPECT_EQ(entry->bindings[0].value, QStringLiteral("a \"b\" \\"));
    EXPECT_EQ(entry->bindings[1].octets(), QByteArray("\x00\xFF", 2));
    EXPECT_TRUE(entry->bindings[2].masked);
    // Each bad line must fail with a message: empty, time only, a non-numeric id, a binding
    // without a value, an unterminated quote, and an unquoted string.
    for (const char* bad : {"", "2026-12-14T01:02:03.456Z", "2026-12-14T01:02:03.456Z x", "2026-12-14T01:02:03.456Z 1 1.3 string",
                            "2026-12-14T01:02:03.456Z 1 1.3 string \"open", "2026-12-14T01:02:03.456Z 1 1.3 string bare"}) {
        QString error;
        EXPECT_FALSE(SetLog::parseLine(QString::fromLatin1(bad), &error)) << bad;
        EXPECT_FALSE(error.isEmpty()) << bad;
    }
}

// --fail-set: a set naming the object, or an instance below the prefix
// given, fails with the status asked for and changes nothing; other sets
// go through.
TEST(SimFailSet, ChosenSetsFailWithTheirStatusAndChangeNothing)
{
    // Three rules: SysName alone with the default status, a column prefix with a named status, and
    // a group prefix with status 13, which is resourceUnavailable in SNMP's error-status
    // numbering.
    VrxSimFixture sim({QStringLiteral("--fail-set"), SysName, QStringLiteral("--fail-set"),
                       QStringLiteral("1.3.6.1.2.1.17.7.1.4.3.1.2=wrongValue"), QStringLiteral("--fail-set"),
                       QStringLiteral("1.3.6.1.2.1.17.2=13")});
    ASSERT_TRUE(sim.start()) << sim.output().toStdString();
    struct Case {
        const char* what;
        QStringList bindings;
        const char* reason;
        QString failedObject;
    };
    // In the last case SysLocation itself is allowed, yet the whole request fails at SysName, so
    // lab must not be stored either.
    const Case cases[] = {
        {"the object itself, default status", {SysName, "s", "blocked"}, "commitFailed", SysName},
        {"an instance below a column", {StaticEgress1, "x", "80"}, "wrongValue", StaticEgress1},
        {"a scalar below a group, status by number", {BridgePriority, "i", "4096"}, "resourceUnavailable", BridgePriority},
        {"second binding of a request", {SysLocation, "s", "lab", SysName, "s", "blocked"}, "commitFailed", SysName},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ToolResult result = setOn(sim, c.bindings);
        EXPECT_NE(result.code, 0);
        EXPECT_TRUE(result.err.contains(QString::fromLatin1(c.reason))) << result.all().toStdString();
        EXPECT_TRUE(result.err.contains(QStringLiteral("Failed object: .") + c.failedObject)) << result.all().toStdString();
    }
    // All values are still the device's defaults, so no failed request changed anything, not even
    // its allowed first binding.
    EXPECT_EQ(getOn(sim, SysName), QStringLiteral("STRING: \"VRX-9000-S\""));
    EXPECT_EQ(getOn(sim, SysLocation), QStringLiteral("\"\""));
    EXPECT_EQ(getOn(sim, BridgePriority), QStringLiteral("INTEGER: 32768"));
    EXPECT_EQ(getOn(sim, StaticEgress1), QStringLiteral("Hex-STRING: FF FF C0 00 00 00 00 00"));

    // Neighbours of the failing objects are written as usual.
    const ToolResult other = setOn(sim, {SysLocation, "s", "lab", StaticName1, "s", "main"});
    ASSERT_EQ(other.code, 0) << other.all().toStdString();
    EXPECT_EQ(getOn(sim, SysLocation), QStringLiteral("STRING: \"lab\""));
    EXPECT_EQ(getOn(sim, StaticName1), QStringLiteral("STRING: \"main\""));
}

} // namespace
