// Table walks against snmpsim, an agent written by others: tables with
// holes, a column that ends early, a table of one row, an empty table and
// the last table of the agent's MIB give the same rows whether the walk
// goes by GETBULK or get-next, SNMPv1 or v2c, synchronously or through the
// event loop; the rows line up as snmptable lines them up.
#include "data/DataAgentMib.h"
#include "mgmtlib/NmDefaultDevice.h"
#include "mgmtlib/NmSNMPRequest.h"
#include "mgmtlib/NmSNMPSession.h"
#include "mgmtlib/NmSNMPVarDescriptor.h"
#include "support/QtPrinters.h"
#include "support/SnmpsimFixture.h"
#include "support/VrxSimFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using namespace NmSyntax;
using namespace NmVarFlag;
using Rows = std::vector<QStringList>;

// Community string given both to the simulated agent at start and to every request as its read
// community, so the two must stay equal.
const QString community = QStringLiteral("walks");
// Column prefix of the gratuitous ARP table; agentRecords appends the column number, a fixed 1 and
// the row to it.
const QString arpColumn = QStringLiteral("1.3.6.1.4.1.32473.12.1.2.12.2.4.1.");
// Cell text the expected rows use wherever the agent holds no instance for a column in that row,
// so the walk leaves that cell unfilled.
const QString notDone = QStringLiteral("(NOTDONE)");

// Integer tables under 1.3.6.1.4.1.32473.97.<table>.1.<column>.<row>.
QString cellOid(int table, int column, int row)
{
    // For example cellOid(1, 3, 2) gives 1.3.6.1.4.1.32473.97.1.1.3.2, the Short column of the
    // second row of table 1.
    return QStringLiteral("1.3.6.1.4.1.32473.97.%1.1.%2.%3").arg(table).arg(column).arg(row);
}

// Table 1: agentRecords gives column 2 rows 1 to 5 but column 3 only rows 1 to 3, so rows 4 and 5
// end in notDone.
const NmSNMPVarDescriptor earlyEnd[] = {{"1.3.6.1.4.1.32473.97.1.1.1", "Index", Integer, Index},
                                        {"1.3.6.1.4.1.32473.97.1.1.2", "Long", Integer, Readable},
                                        {"1.3.6.1.4.1.32473.97.1.1.3", "Short", Integer, Readable},
                                        {}};
// Table 2 holds a single row numbered 7, so its index reads 7 rather than 1.
const NmSNMPVarDescriptor oneRow[] = {{"1.3.6.1.4.1.32473.97.2.1.1", "Index", Integer, Index},
                                      {"1.3.6.1.4.1.32473.97.2.1.2", "A", Integer, Readable},
                                      {"1.3.6.1.4.1.32473.97.2.1.3", "B", Integer, Readable},
                                      {}};
// Table 3 has no records at all, so every mode must yield zero rows and no error.
const NmSNMPVarDescriptor empty[] = {{"1.3.6.1.4.1.32473.97.3.1.1", "Index", Integer, Index},
                                     {"1.3.6.1.4.1.32473.97.3.1.2", "A", Integer, Readable},
                                     {}};
// Table 4 has manyRows rows, with A equal to the row number and B its negative.
const NmSNMPVarDescriptor many[] = {{"1.3.6.1.4.1.32473.97.4.1.1", "Index", Integer, Index},
                                    {"1.3.6.1.4.1.32473.97.4.1.2", "A", Integer, Readable},
                                    {"1.3.6.1.4.1.32473.97.4.1.3", "B", Integer, Readable},
                                    {}};
// The last table the agent serves; its first column has holes at both ends.
const NmSNMPVarDescriptor last[] = {{"1.3.6.1.4.1.32473.97.9.1.1", "Index", Integer, Index},
                                    {"1.3.6.1.4.1.32473.97.9.1.2", "Sparse", Integer, Readable},
                                    {"1.3.6.1.4.1.32473.97.9.1.3", "Full", Integer, Readable},
                                    {}};
// Row count of table 4, shared by agentRecords and manyExpected so the served data and the
// expected rows agree.
constexpr int manyRows = 260;

// Table 9 is appended last and holds the highest OIDs of all records, so a walk of it runs past
// the end of the served data.
QList<SnmpsimFixture::Record> agentRecords()
{
    QList<SnmpsimFixture::Record> r;
    // Gratuitous ARP table, rows a=(1,1,1), b=(2,-,2), c=(3,2,1).
    const auto arp = [&r](int column, const char* row, int value) {
        // The row part of the OID is the character code of the row letter, so row a becomes 97 and
        // c becomes 99; the column gets the given integer.
        r.append({arpColumn + QStringLiteral("%1.1.%2").arg(column).arg(int(row[0])), 2, QString::number(value)});
    };
    arp(2, "a", 1), arp(2, "b", 2), arp(2, "c", 3);
    // Column 3 has no entry for row b, the hole that shows up as notDone in the expected rows.
    arp(3, "a", 1), arp(3, "c", 2);
    arp(4, "a", 1), arp(4, "b", 2), arp(4, "c", 1);
    for (int row = 1; row <= 5; ++row)
        r.append({cellOid(1, 2, row), 2, QString::number(row)});
    for (int row = 1; row <= 3; ++row)
        r.append({cellOid(1, 3, row), 2, QString::number(row * 100)});
    r.append({cellOid(2, 2, 7), 2, QStringLiteral("70")});
    r.append({cellOid(2, 3, 7), 2, QStringLiteral("71")});
    for (int row = 1; row <= manyRows; ++row) {
        r.append({cellOid(4, 2, row), 2, QString::number(row)});
        r.append({cellOid(4, 3, row), 2, QString::number(-row)});
    }
    r.append({cellOid(9, 2, 2), 2, QStringLiteral("22")});
    for (int row = 1; row <= 3; ++row)
        r.append({cellOid(9, 3, row), 2, QString::number(row * 3)});
    return r;
}

struct WalkCase {
    const char* name;
    const NmSNMPVarDescriptor* table;
    Rows rows;
};

Rows manyExpected()
{
    Rows rows;
    for (int row = 1; row <= manyRows; ++row)
        rows.push_back({QString::number(row), QString::number(row), QString::number(-row)});
    return rows;
}

// Each case pairs a table with the rows a walk must produce, one QStringList per row with the
// index first; in the ARP case the stored integers 1 and 2 of columns 3 and 4 are expected as
// enabled and disabled.
std::vector<WalkCase> walkCases()
{
    const auto s = [](const char* t) { return QString::fromLatin1(t); };
    return {
        {"holes", DataAgentMib::agentGratuitousArpGratuitousArpTable,
         {{s("a"), s("1"), s("enabled"), s("enabled")},
          {s("b"), s("2"), notDone, s("disabled")},
          {s("c"), s("3"), s("disabled"), s("enabled")}}},
        {"column ending early", earlyEnd,
         {{s("1"), s("1"), s("100")},
          {s("2"), s("2"), s("200")},
          {s("3"), s("3"), s("300")},
          {s("4"), s("4"), notDone},
          {s("5"), s("5"), notDone}}},
        {"one row", oneRow, {{s("7"), s("70"), s("71")}}},
        {"empty", empty, {}},
        {"many rows", many, manyExpected()},
        {"last table", last, {{s("1"), notDone, s("3")}, {s("2"), s("22"), s("6")}, {s("3"), notDone, s("9")}}},
    };
}

// Collects each entry's value text in list order, so one call captures one row as the request left
// it after a read.
QStringList valuesOf(const NmSNMPVarList& list)
{
    QStringList v;
    for (int i = 0; i < list.count(); ++i)
        v << list[i].value;
    return v;
}

// One way of walking: protocol version, whether bulkWalk is set, and whether the walk runs through
// readAsync and the event loop instead of read.
struct Mode {
    const char* name;
    std::uint8_t version;
    bool bulk;
    bool asynchronous;
};

const Mode modes[] = {
    {"SNMPv1 get-next", NmSNMPSecurity::V1, true, false},
    {"SNMPv2c bulk", NmSNMPSecurity::V2c, true, false},
    {"SNMPv2c get-next", NmSNMPSecurity::V2c, false, false},
    {"SNMPv2c bulk, asynchronous", NmSNMPSecurity::V2c, true, true},
    {"SNMPv1, asynchronous", NmSNMPSecurity::V1, true, true},
};

class WalkAgainstSnmpsim : public ::testing::Test {
protected:
    // Starts the session and the agent once for the whole suite; a failed start is only recorded
    // here, and SetUp then fails every test with the agent's output.
    static void SetUpTestSuite()
    {
        sessionFolder = new QTemporaryDir;
        NmSNMPSession::start(sessionFolder->path());
        agent = new SnmpsimFixture;
        agentStarted = agent->start(community, agentRecords());
    }
    static void TearDownTestSuite()
    {
        delete agent;
        agent = nullptr;
        delete sessionFolder;
        sessionFolder = nullptr;
        NmDefaultDevice::instance().reset();
    }

    void SetUp() override { ASSERT_TRUE(agentStarted) << agent->output().toStdString(); }

    // Points the request at the local agent with the mode's version and walk kind, asks for the
    // whole table, and collects every onError report in the fixture's reports.
    void prepare(NmSNMPRequest& r, const Mode& mode, const NmSNMPVarDescriptor* table)
    {
        r.device.address = QStringLiteral("127.0.0.1");
        r.device.port = agent->port();
        r.security.version = mode.version;
        r.security.readCommunity = community;
        r.bulkWalk = mode.bulk;
        r.timeout = 200;
        r.varList = NmSNMPVarList(table, NmSNMPVarList::ListedTable, 1);
        r.onError = [this](const NmSNMPError& e) { reports.push_back(e); };
    }

    Rows walk(NmSNMPRequest& r, bool asynchronous)
    {
        Rows rows;
        if (!asynchronous) {
            bool ok = false;
            // The first read passes true to start the walk and later ones false to continue; only
            // reads that set ok add a row, and the 1000-row cap ends a walk that never stops.
            for (bool more = r.read(ok, true); more && rows.size() < 1000; more = r.read(ok, false))
                if (ok)
                    rows.push_back(valuesOf(r.varList));
            return rows;
        }
        bool finished = false;
        // Each reply is logged in records; a finished reply ends the walk, any other adds its row
        // and asks for the next one at once, and a request that could not be sent also ends it.
        // The lambda captures itself by reference so it can pass itself on.
        NmSNMPRequest::ReplyFunction onReply = [&](void*, const NmSNMPError& reply, NmSNMPVarList& list) {
            records.push_back(reply);
            if (reply.finished) {
                finished = true;
                return;
            }
            rows.push_back(valuesOf(list));
            bool sent = false;
            r.readAsync(sent, onReply, nullptr, false);
            finished = !sent;
        };
        bool sent = false;
        r.readAsync(sent, onReply, nullptr, true);
        QElapsedTimer clock;
        clock.start();
        // Events are pumped until the walk ends, a send fails or 20 seconds pass; if the first
        // send failed the loop is skipped and the EXPECT_TRUE below fails.
        while (sent && !finished && clock.elapsed() < 20000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(1);
        }
        EXPECT_TRUE(finished);
        return rows;
    }

    std::vector<NmSNMPError> reports;
    std::vector<NmSNMPError> records;
    static QTemporaryDir* sessionFolder;
    static SnmpsimFixture* agent;
    static bool agentStarted;
};

QTemporaryDir* WalkAgainstSnmpsim::sessionFolder = nullptr;
SnmpsimFixture* WalkAgainstSnmpsim::agent = nullptr;
bool WalkAgainstSnmpsim::agentStarted = false;

TEST_F(WalkAgainstSnmpsim, EveryWayOfWalkingGivesTheSameAlignedRows)
{
    for (const WalkCase& c : walkCases()) {
        for (const Mode& mode : modes) {
            SCOPED_TRACE(std::string(c.name) + ", " + mode.name);
            reports.clear();
            records.clear();
            NmSNMPRequest r;
            prepare(r, mode, c.table);
            const Rows rows = walk(r, mode.asynchronous);
            EXPECT_EQ(rows, c.rows);
            // The streamed message is evaluated only if the expectation fails, so front() is
            // called only when reports holds an entry.
            EXPECT_TRUE(reports.empty()) << reports.front().message.toStdString();
            if (mode.asynchronous) {
                ASSERT_FALSE(records.empty());
                // The last record is the finishing reply, which must carry code 0 and come from
                // the agent's port.
                EXPECT_EQ(records.back().code, 0) << records.back().message.toStdString();
                EXPECT_EQ(records.back().peerPort, agent->port());
            }
            // However the walk ended, no reply may still be awaited.
            EXPECT_EQ(r.pendingReplyCount(), 0);
        }
    }
}

// Clears active once the tenth row has arrived; the walk must stop with exactly 10 rows, no error
// report and no reply pending, and the same request must then restart from row 1.
TEST_F(WalkAgainstSnmpsim, StopDuringABulkWalkEndsItCleanly)
{
    for (const bool asynchronous : {false, true}) {
        SCOPED_TRACE(asynchronous ? "asynchronous" : "synchronous");
        NmSNMPRequest r;
        prepare(r, modes[1], many);
        int rows = 0;
        bool ok = false;
        if (!asynchronous) {
            for (bool more = r.read(ok, true); more; more = r.read(ok, false))
                if (++rows == 10)
                    r.active = false;
            // After active is cleared, the read that ends the loop reports ok as false.
            EXPECT_FALSE(ok);
        } else {
            bool finished = false;
            NmSNMPRequest::ReplyFunction onReply = [&](void*, const NmSNMPError& reply, NmSNMPVarList&) {
                if (reply.finished) {
                    finished = true;
                    return;
                }
                if (++rows == 10)
                    r.active = false;
                bool sent = false;
                r.readAsync(sent, onReply, nullptr, false);
                finished = !sent;
            };
            // ok here receives whether the first request was sent; it is reused by the later
            // synchronous read.
            r.readAsync(ok, onReply, nullptr, true);
            QElapsedTimer clock;
            clock.start();
            while (!finished && clock.elapsed() < 10000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            EXPECT_TRUE(finished);
            // A request sent ahead may still be on its way: it is let in, not lost.
            while (r.pendingReplyCount() > 0 && clock.elapsed() < 10000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        EXPECT_EQ(rows, 10);
        EXPECT_EQ(r.pendingReplyCount(), 0);
        EXPECT_TRUE(reports.empty());
        // The same request walks again from the start once active.
        r.active = true;
        ASSERT_TRUE(r.read(ok, true));
        // Entry 1 is column A, whose first row holds 1; a walk resuming after row 10 would show 11
        // instead.
        EXPECT_EQ(r.varList[1].value, QStringLiteral("1"));
    }
}

// Runs the sparse-table check against VrxSimFixture, whose profile is the default one with a table
// added, by bulk and by get-next, both synchronous over SNMPv2c.
TEST(WalkAgainstVrxSim, ATableMadeSparseLinesUpTheSameByBulkAndGetNext)
{
    // The switch's profile plus a table whose columns each miss rows.
    QTemporaryDir folder;
    const QString profile = folder.filePath(QStringLiteral("sparse.profile"));
    {
        QFile base(VrxSimFixture::defaultProfile());
        ASSERT_TRUE(base.open(QIODevice::ReadOnly));
        QFile out(profile);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(base.readAll());
        // Adds the table to the copied profile, then one line per cell; the expected rows show the
        // mapping, so 2.1 with 11 is column A of row 1 and 4.2 with 32 is column C of row 2.
        out.write("\ntable 1.3.6.1.4.1.32473.97.5.1 int:1..10\n");
        for (const char* cell : {"2.1 integer ro 11", "2.3 integer ro 13", "3.1 integer ro 21", "3.2 integer ro 22",
                                 "3.3 integer ro 23", "4.2 integer ro 32"})
            out.write(QByteArray("1.3.6.1.4.1.32473.97.5.1.") + cell + "\n");
    }
    VrxSimFixture sim({QStringLiteral("--profile"), profile});
    ASSERT_TRUE(sim.start()) << sim.output().toStdString();
    QTemporaryDir sessionFolder;
    NmSNMPSession::start(sessionFolder.path());

    static const NmSNMPVarDescriptor sparse[] = {{"1.3.6.1.4.1.32473.97.5.1.1", "Index", Integer, Index},
                                                 {"1.3.6.1.4.1.32473.97.5.1.2", "A", Integer, Readable},
                                                 {"1.3.6.1.4.1.32473.97.5.1.3", "B", Integer, Readable},
                                                 {"1.3.6.1.4.1.32473.97.5.1.4", "C", Integer, Readable},
                                                 {}};
    const auto s = [](const char* t) { return QString::fromLatin1(t); };
    // Column A lacks row 2 and column C has only row 2, so the holes fall in different rows of
    // each column and every row must still line up by its index.
    const Rows expected {{s("1"), s("11"), s("21"), notDone},
                         {s("2"), notDone, s("22"), s("32")},
                         {s("3"), s("13"), s("23"), notDone}};
    for (const bool bulk : {true, false}) {
        SCOPED_TRACE(bulk ? "bulk" : "get-next");
        NmSNMPRequest r;
        r.device.address = QStringLiteral("127.0.0.1");
        r.device.port = sim.port();
        r.security.version = NmSNMPSecurity::V2c;
        r.security.readCommunity = QLatin1String(VrxSimFixture::ReadCommunity);
        r.bulkWalk = bulk;
        r.varList = NmSNMPVarList(sparse, NmSNMPVarList::ListedTable, 1);
        std::vector<NmSNMPError> reports;
        r.onError = [&](const NmSNMPError& e) { reports.push_back(e); };
        Rows rows;
        bool ok = false;
        // Unlike walk(), every read is recorded whether or not ok is set, and the 20-row cap stops
        // a walk that does not end.
        for (bool more = r.read(ok, true); more && rows.size() < 20; more = r.read(ok, false))
            rows.push_back(valuesOf(r.varList));
        EXPECT_EQ(rows, expected);
        EXPECT_TRUE(reports.empty());
    }
}

} // namespace
