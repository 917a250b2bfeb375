// The request engine against Net-SNMP's snmpd on loopback: table walks
// (synchronous, asynchronous, SNMPv1 end by noSuchName, sparse), time-outs,
// writes with a selection, and a row created and destroyed through the
// RowStatus column of the agent's VACM table.
#include "mgmtlib/NmDefaultDevice.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmOptionList.h"
#include "mgmtlib/NmSNMPRequest.h"
#include "mgmtlib/NmSNMPSession.h"
#include "mgmtlib/NmSNMPVarDescriptor.h"
#include "support/EngineSessionSuite.h"
#include "support/FreePort.h"
#include "support/QtPrinters.h"
#include "support/SnmpdFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using namespace NmSyntax;
using namespace NmVarFlag;

// Each option array ends with a {0, nullptr} pair. The walks below expect State to read back as
// these names: "enabled" for the agent's 1 and "disabled" for its 2, not as the numbers.
const NmOptionPair enabledPairs[] = {{1, "enabled"}, {2, "disabled"}, {0, nullptr}};
const NmOptionList enabledOptions(enabledPairs);
const NmOptionPair rowStatusPairs[] = {{1, "active"}, {2, "notInService"}, {3, "notReady"}, {4, "createAndGo"},
                                       {5, "createAndWait"}, {6, "destroy"}, {0, nullptr}};
const NmOptionList rowStatusOptions(rowStatusPairs);

// A 3-row table, a table whose first column has fewer rows, and values of
// the wrong type, all served by snmpd's "override" lines.
const char* const tableA = "1.3.6.1.4.1.32473.99.1.1";
// agentConfig serves only columns .2, .3 and .4 of this table, so nothing exists under the Index
// column .1. The expected rows still begin with "1", "2" and "3".
const NmSNMPVarDescriptor tableADescriptors[] = {
    {"1.3.6.1.4.1.32473.99.1.1.1", "Index", Gauge32, Index},
    {"1.3.6.1.4.1.32473.99.1.1.2", "Number", Integer, Readable},
    {"1.3.6.1.4.1.32473.99.1.1.3", "Name", DisplayString, Readable},
    {"1.3.6.1.4.1.32473.99.1.1.4", "State", Integer, ReadWrite, &enabledOptions},
    {}};
// agentConfig gives column .2 (Short) only rows 1 and 2 but column .3 (Long) rows 1 to 3. The
// third step of a walk therefore finds Short already ended.
const NmSNMPVarDescriptor sparseDescriptors[] = {
    {"1.3.6.1.4.1.32473.99.2.1.1", "Index", Integer, Index},
    {"1.3.6.1.4.1.32473.99.2.1.2", "Short", Integer, Readable},
    {"1.3.6.1.4.1.32473.99.2.1.3", "Long", DisplayString, Readable},
    {}};
// The entries are not in OID order: sysUpTime sits at position 3 and sysObjectID at position 4.
// The tests below address these columns by position, so reordering the array changes which value
// each check reads.
const NmSNMPVarDescriptor systemDescriptors[] = {
    {"1.3.6.1.2.1.1.4", "sysContact", DisplayString, ReadWrite},
    {"1.3.6.1.2.1.1.5", "sysName", DisplayString, ReadWrite},
    {"1.3.6.1.2.1.1.6", "sysLocation", DisplayString, ReadWrite},
    {"1.3.6.1.2.1.1.3", "sysUpTime", TimeTicks, Readable},
    {"1.3.6.1.2.1.1.2", "sysObjectID", ObjectId, Readable},
    {}};
// vacmSecurityToGroupTable: INDEX { vacmSecurityModel, vacmSecurityName }.
const NmSNMPVarDescriptor vacmGroupDescriptors[] = {
    {"1.3.6.1.6.3.16.1.2.1.1", "Model", Integer, Index},
    {"1.3.6.1.6.3.16.1.2.1.2", "Name", DisplayString, Index},
    {"1.3.6.1.6.3.16.1.2.1.3", "Group", DisplayString, ReadWrite},
    {"1.3.6.1.6.3.16.1.2.1.4", "Storage", Integer, Readable},
    {"1.3.6.1.6.3.16.1.2.1.5", "Status", Integer, ReadWrite, &rowStatusOptions},
    {}};

// Builds snmpd configuration lines. The "endview" community may see only the subtree under
// 1.3.6.1.4.1.32473.99.1, so for it nothing follows tableA.
QStringList agentConfig()
{
    QStringList c;
    c << QStringLiteral("view tableonly included %1").arg(QLatin1String("1.3.6.1.4.1.32473.99.1"))
      << QStringLiteral("rocommunity endview 127.0.0.1 -V tableonly");
    // Pass n serves row n of tableA: Number is n*10, Name is "row<n>" and State is 1, except row 2
    // whose State is 2. It also serves "long<n>" in the sparse table. For n=2 this gives integer
    // 20, "row2" and State 2.
    for (int n = 1; n <= 3; ++n) {
        // QString::arg replaces every %2 marker, so the octet string line fills both the instance
        // and the text "row<n>". The "-rw" on State makes that column writable, which
        // AsynchronousWrite needs.
        c << QStringLiteral("override %1.2.%2 integer %3").arg(QLatin1String(tableA)).arg(n).arg(n * 10)
          << QStringLiteral("override %1.3.%2 octet_str row%2").arg(QLatin1String(tableA)).arg(n)
          << QStringLiteral("override -rw %1.4.%2 integer %3").arg(QLatin1String(tableA)).arg(n).arg(n == 2 ? 2 : 1)
          << QStringLiteral("override 1.3.6.1.4.1.32473.99.2.1.3.%1 octet_str long%1").arg(n);
    }
    c << QStringLiteral("override 1.3.6.1.4.1.32473.99.2.1.2.1 integer 1")
      << QStringLiteral("override 1.3.6.1.4.1.32473.99.2.1.2.2 integer 2")
      << QStringLiteral("override 1.3.6.1.4.1.32473.99.3.1.0 octet_str abc");
    return c;
}

struct Row {
    QStringList values;
};

// Copies each variable's value text in list order, turning one walk step into a row of strings to
// compare with rowA1..rowA3.
QStringList valuesOf(const NmSNMPVarList& list)
{
    QStringList v;
    for (int i = 0; i < list.count(); ++i)
        v << list[i].value;
    return v;
}

// Polls done while pumping the Qt event loop in slices of up to 20 ms with a 2 ms sleep, so
// asynchronous replies delivered as events get to run. The result is done() evaluated once more
// after the loop, so a condition met right at the deadline still counts. With an always-false
// condition it simply spins for timeoutMs.
bool waitUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return done();
}

// One snmpd process is shared by every test in the suite. It starts after the base suite's setup
// and is deleted before the base suite's teardown, the reverse order.
class RequestAgainstSnmpd : public EngineSessionSuite {
protected:
    static void SetUpTestSuite()
    {
        EngineSessionSuite::SetUpTestSuite();
        agent = new SnmpdFixture;
        // The start result is stored rather than asserted. Each test's SetUp asserts it and prints
        // the agent's output on failure.
        agentStarted = agent->start(agentConfig());
    }
    static void TearDownTestSuite()
    {
        delete agent;
        agent = nullptr;
        EngineSessionSuite::TearDownTestSuite();
    }

    void SetUp() override
    {
        ASSERT_TRUE(agentStarted) << agent->output().toStdString();
        // Most requests below set no device port or communities, and they reach the agent through
        // this default.
        pointDefaultDeviceAt(agent->port(), SnmpdFixture::ReadCommunity, SnmpdFixture::WriteCommunity);
    }

    // Walks synchronously; returns the rows and the number of steps.
    std::vector<QStringList> walk(NmSNMPRequest& r, int* falseOk = nullptr)
    {
        std::vector<QStringList> rows;
        bool ok = false;
        // Passing true starts the walk and false continues it. A step that returns true with ok
        // false adds no row but does not stop the walk. The guard caps the loop at 100 steps so an
        // endless walk cannot hang the test.
        bool more = r.read(ok, true);
        int guard = 0;
        while (more && guard++ < 100) {
            if (ok)
                rows.push_back(valuesOf(r.varList));
            more = r.read(ok, false);
        }
        // falseOk receives ok from the last read, the one that returned false.
        if (falseOk)
            *falseOk = ok;
        return rows;
    }

    // Static so that the single agent outlives each test; the definitions follow the class.
    static SnmpdFixture* agent;
    static bool agentStarted;
};

SnmpdFixture* RequestAgainstSnmpd::agent = nullptr;
bool RequestAgainstSnmpd::agentStarted = false;

// Expected rows of tableA in column order Index, Number, Name, State, with State shown by option
// name.
const QStringList rowA1 {QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("row1"), QStringLiteral("enabled")};
const QStringList rowA2 {QStringLiteral("2"), QStringLiteral("20"), QStringLiteral("row2"), QStringLiteral("disabled")};
const QStringList rowA3 {QStringLiteral("3"), QStringLiteral("30"), QStringLiteral("row3"), QStringLiteral("enabled")};

TEST_F(RequestAgainstSnmpd, SynchronousWalkGivesEachRowThenFalse)
{
    // version is a uint8_t, so the failure message casts it to int to print a number rather than a
    // character.
    for (const std::uint8_t version : {NmSNMPSecurity::V1, NmSNMPSecurity::V2c}) {
        NmSNMPRequest r;
        r.security.version = version;
        r.varList = NmSNMPVarList(tableADescriptors, NmSNMPVarList::Table, 1);
        std::vector<NmSNMPError> reports;
        r.onError = [&](const NmSNMPError& e) { reports.push_back(e); };
        const auto rows = walk(r);
        ASSERT_EQ(rows.size(), 3u) << "version " << int(version);
        EXPECT_EQ(rows[0], rowA1);
        EXPECT_EQ(rows[1], rowA2);
        EXPECT_EQ(rows[2], rowA3);
        EXPECT_TRUE(reports.empty());
        // After the walk has ended, Number's instance OID still names row 3, the last row
        // returned.
        EXPECT_EQ(r.varList[1].instanceOid, QStringLiteral("1.3.6.1.4.1.32473.99.1.1.2.3"));
    }
}

TEST_F(RequestAgainstSnmpd, RowConditionIsTheCallersFilter)
{
    NmSNMPRequest r;
    r.varList = NmSNMPVarList(tableADescriptors, NmSNMPVarList::Table, 1);
    // With $3 as State and $1 as Number (varList positions from 0), only row 3 passes. Row 1 fails
    // because 10 is not above 15, and row 2 fails because its State is disabled.
    r.rowCondition = QStringLiteral("$3=1 & $1>15"); // option names turn into their values
    int accepted = 0;
    bool ok = false;
    // read returns every row; rows are counted only when the caller applies testRowCondition.
    for (bool more = r.read(ok, true); more; more = r.read(ok, false))
        if (ok && r.testRowCondition())
            ++accepted;
    EXPECT_EQ(accepted, 1); // row 3 only
}

TEST_F(RequestAgainstSnmpd, Version1TableEndsByNoSuchNameWithoutReport)
{
    NmSNMPRequest r;
    r.security.version = NmSNMPSecurity::V1;
    // Under this view, an SNMPv1 get-next past row 3 gets noSuchName, and the walk must take that
    // as the table's end rather than as an error.
    r.security.readCommunity = QStringLiteral("endview"); // nothing after the table in this view
    r.varList = NmSNMPVarList(tableADescriptors, NmSNMPVarList::Table, 1);
    std::vector<NmSNMPError> reports;
    r.onError = [&](const NmSNMPError& e) { reports.push_back(e); };
    // lastOk starts at 1 so the check shows that walk overwrote it with the last read's ok.
    int lastOk = 1;
    const auto rows = walk(r, &lastOk);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2], rowA3);
    EXPECT_EQ(lastOk, 0);
    // reports.front() in the message is evaluated only when the expectation fails, that is, when
    // the vector is not empty.
    EXPECT_TRUE(reports.empty()) << reports.front().message.toStdString();
}

TEST_F(RequestAgainstSnmpd, OtherNoSuchNameIsReported)
{
    // The agent serves nothing under 99.9. Read as a scalar group this is a plain get, so here
    // noSuchName is an error. It is reported once through onError with sequence 1 and counted by
    // errorCount.
    const NmSNMPVarDescriptor missing[] = {{"1.3.6.1.4.1.32473.99.9", "Missing", Integer, Readable}, {}};
    NmSNMPRequest r;
    r.security.version = NmSNMPSecurity::V1;
    r.varList = NmSNMPVarList(missing, NmSNMPVarList::ScalarGroup, 0);
    std::vector<NmSNMPError> reports;
    r.onError = [&](const NmSNMPError& e) { reports.push_back(e); };
    bool ok = true;
    EXPECT_FALSE(r.read(ok, true));
    EXPECT_FALSE(ok);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].code, -102);
    EXPECT_EQ(reports[0].message, QStringLiteral("(SNMP) Variable does not exist!"));
    EXPECT_EQ(reports[0].sequence, 1u);
    EXPECT_EQ(r.errorCount(), 1u);
}

TEST_F(RequestAgainstSnmpd, SparseTableShowsNotDoneInTheEndedColumn)
{
    NmSNMPRequest r;
    r.varList = NmSNMPVarList(sparseDescriptors, NmSNMPVarList::Table, 1);
    const auto rows = walk(r);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (QStringList {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("long1")}));
    EXPECT_EQ(rows[1], (QStringList {QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("long2")}));
    // Short ended after row 2, so row 3 shows "(NOTDONE)" in that column while Long goes on to
    // "long3".
    EXPECT_EQ(rows[2], (QStringList {QStringLiteral("3"), QStringLiteral("(NOTDONE)"), QStringLiteral("long3")}));
    // The ended column stays aligned behind the previous row.
    EXPECT_EQ(r.varList[1].instanceOid, QStringLiteral("1.3.6.1.4.1.32473.99.2.1.2.3"));
}

TEST_F(RequestAgainstSnmpd, ReadableIndexColumnTheAgentDoesNotServeTakesItsValuesFromTheIndex)
{
    // The index column is asked for like any other, ends at once, and keeps
    // the walk on its OIDs; a second walk starts it afresh.
    NmSNMPRequest r;
    r.varList = NmSNMPVarList(tableADescriptors, NmSNMPVarList::Table, 1);
    // Making Index Readable means it is requested from the agent like a data column, even though
    // the agent serves nothing under .1.
    r.varList[0].flags = Readable;
    std::vector<NmSNMPError> reports;
    r.onError = [&](const NmSNMPError& e) { reports.push_back(e); };
    // Two walks on the same request check that calling read with true restarts the ended index
    // column.
    for (int pass = 1; pass <= 2; ++pass) {
        SCOPED_TRACE(pass);
        const auto rows = walk(r);
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[0], rowA1);
        EXPECT_EQ(rows[2], rowA3);
        EXPECT_TRUE(reports.empty()) << reports.front().message.toStdString();
    }
}

TEST_F(RequestAgainstSnmpd, ScalarGroupReadAndPrintableTicks)
{
    NmSNMPRequest r;
    r.varList = NmSNMPVarList(systemDescriptors, NmSNMPVarList::ScalarGroup, 0);
    bool ok = false;
    // A scalar group takes a single get, so read returns false at once while ok is true.
    EXPECT_FALSE(r.read(ok, true)); // one get, no rows to follow
    EXPECT_TRUE(ok);
    // TimeTicks are expected as hours:mm:ss.cc.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+:\\d\\d:\\d\\d\\.\\d\\d$")).match(r.varList[3].value).hasMatch())
        << r.varList[3].value.toStdString();
    // snmpd reports an object ID under Net-SNMP's enterprise subtree.
    EXPECT_TRUE(r.varList[4].value.startsWith(QStringLiteral("1.3.6.1.4.1.8072."))) << r.varList[4].value.toStdString();
    // Scalar instances carry the .0 suffix.
    EXPECT_EQ(r.varList[3].instanceOid, QStringLiteral("1.3.6.1.2.1.1.3.0"));
}

TEST_F(RequestAgainstSnmpd, WrongTypeFromTheAgentRaisesBadSyntax)
{
    const NmSNMPVarDescriptor wrong[] = {{"1.3.6.1.4.1.32473.99.3.1", "Number", Integer, Readable}, {}};
    const NmSNMPVarDescriptor shortDate[] = {{"1.3.6.1.4.1.32473.99.3.1", "When", DateAndTime, Readable}, {}};
    const NmSNMPVarDescriptor shortMac[] = {{"1.3.6.1.4.1.32473.99.3.1", "MAC", MacAddress, Readable}, {}};
    // Reading "abc" as an Integer or as a DateAndTime must throw NmException with help context
    // -511. shortMac is left out of this loop because it does not throw.
    for (const NmSNMPVarDescriptor* table : {wrong, shortDate}) {
        NmSNMPRequest r;
        r.varList = NmSNMPVarList(table, NmSNMPVarList::ScalarGroup, 0);
        bool ok = false;
        try {
            r.read(ok, true);
            ADD_FAILURE() << "no exception for " << table[0].label;
        } catch (const NmException& e) {
            EXPECT_EQ(e.helpContext(), -511);
        }
    }
    NmSNMPRequest r;
    r.varList = NmSNMPVarList(shortMac, NmSNMPVarList::ScalarGroup, 0);
    bool ok = false;
    r.read(ok, true);
    EXPECT_TRUE(ok);
    // The three octets of "abc" are 0x61, 0x62 and 0x63, shown in hex as "616263".
    EXPECT_EQ(r.varList[0].value, QStringLiteral("616263")); // shown as the octets it has
}

TEST_F(RequestAgainstSnmpd, AsynchronousWalk)
{
    NmSNMPRequest r;
    r.varList = NmSNMPVarList(tableADescriptors, NmSNMPVarList::Table, 1);
    std::vector<QStringList> rows;
    std::vector<NmSNMPError> records;
    bool finished = false;
    NmSNMPRequest::ReplyFunction onReply;
    // onReply is declared before it is assigned so the lambda can capture itself by reference and
    // hand itself to the next readAsync. Each reply that is not finished is a row, and false asks
    // for the step after it.
    onReply = [&](void* data, const NmSNMPError& reply, NmSNMPVarList& list) {
        // The data pointer given to readAsync must come back unchanged in every reply.
        EXPECT_EQ(data, &rows);
        records.push_back(reply);
        if (reply.finished) {
            finished = true;
            return;
        }
        rows.push_back(valuesOf(list));
        bool ok = false;
        r.readAsync(ok, onReply, &rows, false);
        EXPECT_TRUE(ok);
    };
    bool ok = false;
    r.readAsync(ok, onReply, &rows, true);
    ASSERT_TRUE(ok);
    // Right after the start, exactly one reply is outstanding.
    EXPECT_EQ(r.pendingReplyCount(), 1);
    ASSERT_TRUE(waitUntil([&] { return finished; }, 10000));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], rowA1);
    EXPECT_EQ(rows[2], rowA3);
    // Four records: three rows plus the finished record, which carries code 0, "Ok!" and the
    // agent's address and port.
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records.back().code, 0);
    EXPECT_EQ(records.back().message, QStringLiteral("Ok!"));
    EXPECT_EQ(records.back().peerAddress, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(records.back().peerPort, agent->port());
    EXPECT_EQ(r.pendingReplyCount(), 0);
}

TEST_F(RequestAgainstSnmpd, AsynchronousVersion1WalkEndsWithOk)
{
    NmSNMPRequest r;
    r.security.version = NmSNMPSecurity::V1;
    r.security.readCommunity = QStringLiteral("endview");
    // Under endview, SNMPv1 ends by noSuchName, yet the finished record still reports code 0.
    r.varList = NmSNMPVarList(tableADescriptors, NmSNMPVarList::Table, 1);
    int rows = 0;
    NmSNMPError last;
    bool finished = false;
    NmSNMPRequest::ReplyFunction onReply = [&](void*, const NmSNMPError& reply, NmSNMPVarList&) {
        if (reply.finished) {
            last = reply;
            finished = true;
            return;
        }
        ++rows;
        bool ok = false;
        r.readAsync(ok, onReply, nullptr, false);
    };
    bool ok = false;
    r.readAsync(ok, onReply, nullptr, true);
    ASSERT_TRUE(waitUntil([&] { return finished; }, 10000));
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(last.code, 0);
}

TEST_F(RequestAgainstSnmpd, AsynchronousTimeOutGivesOneFinishedReply)
{
    NmSNMPRequest r;
    // Nothing listens on this port. A short timeout with no retries keeps the wait brief.
    r.device.port = freeLoopbackUdpPort(); // nothing answers there
    r.timeout = 20;
    r.retries = 0;
    r.varList = NmSNMPVarList(tableADescriptors, NmSNMPVarList::Table, 1);
    std::vector<NmSNMPError> records;
    bool ok = false;
    r.readAsync(ok, [&](void*, const NmSNMPError& reply, NmSNMPVarList&) { records.push_back(reply); }, nullptr,
                true);
    ASSERT_TRUE(ok);
    ASSERT_TRUE(waitUntil([&] { return !records.empty(); }, 10000));
    // The always-false condition just waits 500 ms, giving a duplicate reply time to show up.
    waitUntil([] { return false; }, 500); // nothing more arrives
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].code, -405);
    EXPECT_EQ(records[0].message, QStringLiteral("(SNMPClass) SNMP request timed out!"));
    EXPECT_TRUE(records[0].finished);
    EXPECT_EQ(r.pendingReplyCount(), 0);
}

// The -511 that a synchronous read throws arrives here as a finished reply record instead.
TEST_F(RequestAgainstSnmpd, AsynchronousBadSyntaxIsAReplyNotACrash)
{
    const NmSNMPVarDescriptor wrong[] = {{"1.3.6.1.4.1.32473.99.3.1", "Number", Integer, Readable}, {}};
    NmSNMPRequest r;
    r.varList = NmSNMPVarList(wrong, NmSNMPVarList::ScalarGroup, 0);
    std::vector<NmSNMPError> records;
    bool ok = false;
    r.readAsync(ok, [&](void*, const NmSNMPError& reply, NmSNMPVarList&) { records.push_back(reply); }, nullptr,
                true);
    ASSERT_TRUE(waitUntil([&] { return !records.empty(); }, 10000));
    EXPECT_EQ(records[0].code, -511);
    EXPECT_EQ(records[0].message, QStringLiteral("Bad SNMP syntax!"));
    EXPECT_TRUE(records[0].finished);
}

TEST_F(RequestAgainstSnmpd, WriteWithSelectionSendsOnlyThoseAndKeepsTheFlags)
{
    NmSNMPRequest r;
    r.varList = NmSNMPVarList(systemDescriptors, NmSNMPVarList::ScalarGroup, 0);
    bool ok = false;
    // The first read fills every value before some are changed for the write.
    r.read(ok, true);
    ASSERT_TRUE(ok);
    const QString nameBefore = r.varList[1].value;
    std::vector<std::uint32_t> flagsBefore;
    for (int i = 0; i < r.varList.count(); ++i)
        flagsBefore.push_back(r.varList[i].flags);

    r.varList[0].value = QStringLiteral("contact-sel");
    r.varList[1].value = QStringLiteral("name-not-sent");
    r.varList[2].value = QStringLiteral("location-sel");
    NmSNMPError error;
    // The code is preset to 99 so that the check for 0 shows write reset it.
    error.code = 99;
    // The selection "0,2" names varList positions, so sysName at position 1 is not sent and the
    // agent keeps nameBefore. write returns false here, and ok carries the outcome.
    EXPECT_FALSE(r.write(ok, error, false, QStringLiteral("0,2")));
    EXPECT_TRUE(ok) << error.message.toStdString();
    EXPECT_EQ(error.code, 0);
    for (int i = 0; i < r.varList.count(); ++i)
        EXPECT_EQ(r.varList[i].flags, flagsBefore[static_cast<std::size_t>(i)]) << i;

    // A separate request reads the values back from the agent.
    NmSNMPRequest check;
    check.varList = NmSNMPVarList(systemDescriptors, NmSNMPVarList::ScalarGroup, 0);
    check.read(ok, true);
    ASSERT_TRUE(ok);
    EXPECT_EQ(check.varList[0].value, QStringLiteral("contact-sel"));
    EXPECT_EQ(check.varList[1].value, nameBefore);
    EXPECT_EQ(check.varList[2].value, QStringLiteral("location-sel"));
}

TEST_F(RequestAgainstSnmpd, FailedWriteFillsTheCallersRecord)
{
    NmSNMPRequest r;
    r.varList = NmSNMPVarList(systemDescriptors, NmSNMPVarList::ScalarGroup, 0);
    r.varList[3].value = QStringLiteral("0:00:00.01");
    // With the flag set to ReadWrite the engine sends sysUpTime, and the agent refuses it with
    // notWritable, -117.
    r.varList[3].flags = ReadWrite; // sysUpTime is read-only in the agent
    std::vector<NmSNMPError> reports;
    r.onError = [&](const NmSNMPError& e) { reports.push_back(e); };
    bool ok = true;
    NmSNMPError error;
    EXPECT_FALSE(r.write(ok, error, false, QStringLiteral("3")));
    EXPECT_FALSE(ok);
    EXPECT_EQ(error.code, -117); // notWritable
    EXPECT_EQ(error.message, QStringLiteral("(SNMP) Cannot create/set variable, Not Writable!"));
    EXPECT_EQ(error.sequence, 1u);
    // A write's errors fill only the caller's record and never reach onError.
    EXPECT_TRUE(reports.empty()); // a write's errors go to the caller's record only
}

TEST_F(RequestAgainstSnmpd, AsynchronousWrite)
{
    NmSNMPRequest r;
    r.varList = NmSNMPVarList(tableADescriptors, NmSNMPVarList::Table, 1);
    bool ok = false;
    // This read leaves row 1 in varList, so the write below sets State of row 1. The check's first
    // read is row 1 again.
    r.read(ok, true);
    ASSERT_TRUE(ok);
    r.varList[3].value = QStringLiteral("disabled");
    std::vector<NmSNMPError> records;
    r.writeAsync(ok, [&](void*, const NmSNMPError& reply, NmSNMPVarList&) { records.push_back(reply); }, nullptr,
                 false, QString());
    ASSERT_TRUE(ok);
    ASSERT_TRUE(waitUntil([&] { return !records.empty(); }, 10000));
    EXPECT_EQ(records[0].code, 0);
    EXPECT_TRUE(records[0].finished);

    NmSNMPRequest check;
    check.varList = NmSNMPVarList(tableADescriptors, NmSNMPVarList::Table, 1);
    check.read(ok, true);
    EXPECT_EQ(check.varList[3].value, QStringLiteral("disabled"));
}

TEST_F(RequestAgainstSnmpd, RowCreatedAndDestroyedThroughRowStatus)
{
    // findRow walks vacmSecurityToGroupTable and returns the first row whose Name is "vrxtest".
    auto findRow = [&](QStringList* found) {
        NmSNMPRequest reader;
        // The key count 2 matches the two index columns, Model and Name.
        reader.varList = NmSNMPVarList(vacmGroupDescriptors, NmSNMPVarList::Table, 2);
        for (const QStringList& row : walk(reader))
            if (row[1] == QStringLiteral("vrxtest")) {
                *found = row;
                return true;
            }
        return false;
    };

    NmSNMPRequest r;
    r.varList = NmSNMPVarList(vacmGroupDescriptors, NmSNMPVarList::Table, 2);
    // The index values 2 and "vrxtest" form the new row's instance. Status createAndGo, which is 4
    // in rowStatusOptions, asks the agent to create the row in this one write.
    r.varList[0].value = QStringLiteral("2");
    r.varList[1].value = QStringLiteral("vrxtest");
    r.varList[2].value = QStringLiteral("vrxgroup");
    r.varList[4].value = QStringLiteral("createAndGo");
    bool ok = false;
    NmSNMPError error;
    r.write(ok, error, false, QString());
    ASSERT_TRUE(ok) << error.message.toStdString();

    QStringList row;
    ASSERT_TRUE(findRow(&row));
    EXPECT_EQ(row[0], QStringLiteral("2"));
    EXPECT_EQ(row[2], QStringLiteral("vrxgroup"));
    // The agent reports the created row as active.
    EXPECT_EQ(row[4], QStringLiteral("active"));

    r.varList[4].value = QStringLiteral("destroy");
    // Selection "4" sends only Status, now destroy, after which the walk no longer finds the row.
    r.write(ok, error, false, QStringLiteral("4"));
    ASSERT_TRUE(ok) << error.message.toStdString();
    EXPECT_FALSE(findRow(&row));
}

TEST_F(RequestAgainstSnmpd, DestructorWaitsForThePendingReply)
{
    int replies = 0;
    {
        // The request is destroyed at the end of this block while its reply is still pending.
        auto r = std::make_unique<NmSNMPRequest>();
        r->device.port = freeLoopbackUdpPort();
        r->timeout = 30;
        r->retries = 0;
        r->varList = NmSNMPVarList(tableADescriptors, NmSNMPVarList::Table, 1);
        bool ok = false;
        r->readAsync(ok, [&](void*, const NmSNMPError& reply, NmSNMPVarList&) {
            ++replies;
            EXPECT_EQ(reply.code, -405);
        }, nullptr, true);
        ASSERT_TRUE(ok);
    } // the destructor clears the active flag and lets the time-out arrive
    // The callback ran exactly once, with the time-out, before the destructor returned.
    EXPECT_EQ(replies, 1);
    // A further 300 ms shows that no second call arrives.
    waitUntil([] { return false; }, 300);
    EXPECT_EQ(replies, 1);
}

} // namespace
