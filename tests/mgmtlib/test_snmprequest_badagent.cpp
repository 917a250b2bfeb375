// The request engine against an agent that misbehaves: replies with fewer
// or more bindings than asked, OIDs that do not advance or go back, GETBULK
// answered with tooBig or not at all. Each gives a clear error, an ended
// walk or a fallback to a plainer request, never a hang.
#include "ScriptedSnmpAgent.h"

#include "mgmtlib/NmDefaultDevice.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmSNMPRequest.h"
#include "mgmtlib/NmSNMPSession.h"
#include "mgmtlib/NmSNMPStatus.h"
#include "mgmtlib/NmSNMPVarDescriptor.h"
#include "support/EngineSessionSuite.h"
#include "support/QtPrinters.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

using namespace NmSyntax;
using namespace NmVarFlag;
using Binding = ScriptedSnmpAgent::Binding;

const NmSNMPVarDescriptor twoColumns[] = {
    {"1.3.6.1.4.1.32473.98.1.1", "Index", Integer, Index},
    {"1.3.6.1.4.1.32473.98.1.2", "A", Integer, Readable},
    {"1.3.6.1.4.1.32473.98.1.3", "B", Integer, Readable},
    {}};
const SnmpOid columnA {1, 3, 6, 1, 4, 1, 32473, 98, 1, 2};
const SnmpOid columnB {1, 3, 6, 1, 4, 1, 32473, 98, 1, 3};

SnmpOid instance(SnmpOid column, std::uint32_t row)
{
    column.append(row);
    return column;
}

// Row n of both columns, for any request.
std::vector<Binding> row(std::uint32_t n)
{
    return {Binding::integer(instance(columnA, n), static_cast<std::int32_t>(n)),
            Binding::integer(instance(columnB, n), static_cast<std::int32_t>(n * 10))};
}

class RequestAgainstBadAgent : public EngineSessionSuite {
protected:
    void prepare(NmSNMPRequest& r, const ScriptedSnmpAgent& agent)
    {
        r.device.address = QStringLiteral("127.0.0.1");
        r.device.port = agent.port();
        r.security.version = NmSNMPSecurity::V2c;
        r.timeout = 50;
        r.retries = 0;
        r.varList = NmSNMPVarList(twoColumns, NmSNMPVarList::Table, 1);
        r.bulkWalk = false; // the scripts answer as to get-next
        r.onError = [this](const NmSNMPError& e) { reports.push_back(e); };
    }

    // Steps until the result is false (at most 50); returns the true results.
    int walk(NmSNMPRequest& r)
    {
        bool ok = false;
        int steps = 0;
        for (bool more = r.read(ok, true); more && steps < 50; more = r.read(ok, false))
            ++steps;
        return steps;
    }

    std::vector<NmSNMPError> reports;
};


TEST_F(RequestAgainstBadAgent, ScriptedAgentServesAWellFormedWalk)
{
    // The same script with a proper end, so the cases below differ only in
    // the fault they add.
    ScriptedSnmpAgent agent([](std::uint8_t, const std::vector<SnmpOid>& oids) {
        const std::uint32_t next = oids[0].size() == columnA.size() ? 1 : oids[0][columnA.size()] + 1;
        if (next > 2)
            return std::vector<Binding> {Binding::endOfMibView(oids[0]), Binding::endOfMibView(oids[1])};
        return row(next);
    });
    NmSNMPRequest r;
    prepare(r, agent);
    EXPECT_EQ(walk(r), 2);
    EXPECT_TRUE(reports.empty());
}

TEST_F(RequestAgainstBadAgent, FewerOrMoreBindingsThanAsked)
{
    for (int extra : {-1, +1}) {
        ScriptedSnmpAgent agent([extra](std::uint8_t, const std::vector<SnmpOid>&) {
            std::vector<Binding> b = row(1);
            if (extra < 0)
                b.pop_back();
            else
                b.push_back(Binding::integer(instance(columnB, 2), 5));
            return b;
        });
        NmSNMPRequest r;
        prepare(r, agent);
        reports.clear();
        bool ok = true;
        EXPECT_FALSE(r.read(ok, true));
        EXPECT_FALSE(ok);
        ASSERT_EQ(reports.size(), 1u) << extra;
        EXPECT_EQ(reports[0].code, -411);
        EXPECT_EQ(reports[0].message, QStringLiteral("(SNMPClass) Invalid Pdu!"));

        // The asynchronous form finishes with the same error.
        std::vector<NmSNMPError> records;
        r.readAsync(ok, [&](void*, const NmSNMPError& e, NmSNMPVarList&) { records.push_back(e); }, nullptr, true);
        ASSERT_TRUE(ok);
        QElapsedTimer t;
        t.start();
        while (records.empty() && t.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].code, -411);
        EXPECT_TRUE(records[0].finished);
    }
}

// An agent that answers a get-next with the OID asked for, or one before
// it, has not given the rest of the table: the walk fails with the
// library's error after the rows it did give, synchronously and through
// the event loop, instead of ending as if the table were complete.
TEST_F(RequestAgainstBadAgent, OidsThatDoNotAdvanceFailTheWalkAfterTheRowsGiven)
{
    struct Case {
        const char* name;
        ScriptedSnmpAgent::Script script;
        int rows;     // rows given before the agent stopped advancing
        int requests; // get-next requests the synchronous walk sent
    };
    const Case cases[] = {
        // Always row 1, whatever is asked.
        {"repeats", [](std::uint8_t, const std::vector<SnmpOid>&) { return row(1); }, 1, 2},
        // 1, 2, then back to 1 again and again.
        {"goes back",
         [](std::uint8_t, const std::vector<SnmpOid>& oids) {
             const bool atStart = oids[0].size() == columnA.size();
             return row(atStart ? 1 : (oids[0][columnA.size()] == 1 ? 2 : 1));
         },
         2, 3},
        // Column A repeats row 1 while column B goes on.
        {"one column stuck",
         [](std::uint8_t, const std::vector<SnmpOid>& oids) {
             std::vector<Binding> b;
             for (const SnmpOid& oid : oids) {
                 if (oid.startsWith(columnA)) {
                     b.push_back(Binding::integer(instance(columnA, 1), 1));
                     continue;
                 }
                 const std::uint32_t nextB = oid.size() == columnB.size() ? 1 : oid[columnB.size()] + 1;
                 b.push_back(nextB > 5 ? Binding::endOfMibView(oid) : Binding::integer(instance(columnB, nextB), 0));
             }
             return b;
         },
         1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedSnmpAgent agent(c.script);
        NmSNMPRequest r;
        prepare(r, agent);
        reports.clear();
        bool ok = true;
        int rows = 0;
        for (bool more = r.read(ok, true); more && ok && rows < 50; more = r.read(ok, false))
            ++rows;
        EXPECT_EQ(rows, c.rows);
        EXPECT_FALSE(ok);
        EXPECT_EQ(agent.requests(), c.requests);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].code, NmSNMPStatus::WalkNotAdvancing);
        EXPECT_EQ(reports[0].message,
                  QStringLiteral("The table is incomplete: the agent does not advance the walk!"));

        // Through the event loop: the same rows, then a finished record with the error.
        std::vector<NmSNMPError> records;
        NmSNMPRequest::ReplyFunction onReply;
        onReply = [&](void*, const NmSNMPError& e, NmSNMPVarList&) {
            records.push_back(e);
            if (e.code == 0 && !e.finished) {
                bool sent = false;
                r.readAsync(sent, onReply, nullptr, false);
            }
        };
        r.readAsync(ok, onReply, nullptr, true);
        ASSERT_TRUE(ok);
        QElapsedTimer t;
        t.start();
        while ((records.empty() || !records.back().finished) && t.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_EQ(records.size(), static_cast<std::size_t>(c.rows + 1));
        EXPECT_EQ(records.back().code, NmSNMPStatus::WalkNotAdvancing);
        EXPECT_TRUE(records.back().finished);
    }
}

TEST_F(RequestAgainstBadAgent, InstanceWithSubIdentifiersLeftOverIsNoRowOfTheTable)
{
    // Row 1, then an instance 1.5 that starts like row 1 but has one
    // sub-identifier more than the single integer index takes.
    ScriptedSnmpAgent agent([](std::uint8_t, const std::vector<SnmpOid>& oids) {
        std::vector<Binding> b;
        for (const SnmpOid& oid : oids) {
            const SnmpOid& column = oid.startsWith(columnA) ? columnA : columnB;
            SnmpOid next = instance(column, 1);
            if (oid.size() > column.size())
                next.append(5);
            b.push_back(Binding::integer(next, 1));
        }
        return b;
    });
    NmSNMPRequest r;
    prepare(r, agent);
    bool ok = false;
    ASSERT_TRUE(r.read(ok, true));
    EXPECT_EQ(r.varList[0].value, QStringLiteral("1"));
    try {
        r.read(ok, false);
        ADD_FAILURE() << "row 1.5 passed for row " << r.varList[0].value.toStdString();
    } catch (const NmException& e) {
        EXPECT_EQ(e.helpContext(), -514);
    }
}

TEST_F(RequestAgainstBadAgent, RowIndexThatDoesNotFitRaisesBadKeyCount)
{
    // A reply whose instance has no index sub-identifier left for the
    // second index column.
    static const NmSNMPVarDescriptor twoIndexes[] = {
        {"1.3.6.1.4.1.32473.98.1.1", "First", Integer, Index},
        {"1.3.6.1.4.1.32473.98.1.9", "Second", IpAddress, Index},
        {"1.3.6.1.4.1.32473.98.1.2", "A", Integer, Readable},
        {}};
    ScriptedSnmpAgent agent([](std::uint8_t, const std::vector<SnmpOid>&) {
        SnmpOid oid = instance(columnA, 1);
        oid.append(10);
        oid.append(0);
        return std::vector<Binding> {Binding::integer(oid, 1)};
    });
    NmSNMPRequest r;
    prepare(r, agent);
    r.varList = NmSNMPVarList(twoIndexes, NmSNMPVarList::Table, 2);
    bool ok = false;
    try {
        r.read(ok, true);
        ADD_FAILURE() << "no exception";
    } catch (const NmException& e) {
        EXPECT_EQ(e.helpContext(), -514);
        EXPECT_EQ(e.message(), QStringLiteral("Bad key count of SNMP variable list!"));
    }
}

} // namespace

// ---- GETBULK refused or cut short ----

namespace {

using Request = ScriptedSnmpAgent::Request;
using Reply = ScriptedSnmpAgent::Reply;

constexpr std::uint32_t tableRows = 23;

// The next answer after oid in a table of columns A and B with rows 1..tableRows.
Binding nextAfter(const SnmpOid& oid)
{
    for (const SnmpOid* column : {&columnA, &columnB}) {
        if (oid.size() <= column->size() && SnmpOid(std::vector<std::uint32_t>(column->ids().begin(),
                                                                               column->ids().begin()
                                                                                   + static_cast<std::ptrdiff_t>(
                                                                                       oid.size())))
                                                    == oid)
            return Binding::integer(instance(*column, 1), 1);
        if (oid.startsWith(*column)) {
            const std::uint32_t next = oid[column->size()] + 1;
            if (next <= tableRows)
                return Binding::integer(instance(*column, next), static_cast<std::int32_t>(next));
            if (column == &columnA)
                return Binding::integer(instance(columnB, 1), 1);
        }
    }
    return Binding::endOfMibView(oid);
}

// A well-behaved answer to get-next or get-bulk.
Reply serve(const Request& request)
{
    Reply reply;
    if (request.pduType != 0xA5) {
        for (const SnmpOid& oid : request.oids)
            reply.bindings.push_back(nextAfter(oid));
        return reply;
    }
    std::vector<SnmpOid> at = request.oids;
    for (int rep = 0; rep < request.maxRepetitions; ++rep) {
        for (SnmpOid& oid : at) {
            const Binding b = nextAfter(oid);
            reply.bindings.push_back(b);
            oid = b.oid;
        }
    }
    return reply;
}

struct FallbackCase {
    const char* name;
    std::function<Reply(const Request&)> bulkAnswer; // how the agent treats get-bulk
    bool bulkAskedAgain; // whether later steps still ask get-bulk
};

} // namespace

TEST_F(RequestAgainstBadAgent, RefusedOrOversizedBulkFallsBackWithNoRowLostOrRepeated)
{
    const FallbackCase cases[] = {
        {"tooBig above 8 bindings",
         [](const Request& r) {
             if (r.maxRepetitions * static_cast<int>(r.oids.size()) > 8)
                 return Reply {{}, 1, 0};
             return serve(r);
         },
         true},
        {"tooBig always", [](const Request&) { return Reply {{}, 1, 0}; }, false},
        {"silent", [](const Request&) { return Reply {{}, 0, 0, true}; }, false},
        {"genErr", [](const Request&) { return Reply {{}, 5, 1}; }, false},
        {"empty reply", [](const Request&) { return Reply {}; }, false},
    };
    for (const FallbackCase& c : cases) {
        for (const bool asynchronous : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (asynchronous ? ", asynchronous" : ""));
            std::atomic<int> bulkRequests {0};
            std::atomic<int> bulkAfterFallback {0};
            std::atomic<bool> fellBack {false};
            ScriptedSnmpAgent agent([&](const Request& request) {
                if (request.pduType != 0xA5) {
                    fellBack = true;
                    return serve(request);
                }
                ++bulkRequests;
                if (fellBack)
                    ++bulkAfterFallback;
                return c.bulkAnswer(request);
            });
            NmSNMPRequest r;
            prepare(r, agent);
            r.bulkWalk = true;
            reports.clear();
            std::vector<QStringList> rows;
            const auto take = [&rows](const NmSNMPVarList& list) {
                rows.push_back({list[0].value, list[1].value, list[2].value});
            };
            if (!asynchronous) {
                bool ok = false;
                for (bool more = r.read(ok, true); more && rows.size() < 100; more = r.read(ok, false))
                    take(r.varList);
            } else {
                bool finished = false;
                NmSNMPRequest::ReplyFunction onReply = [&](void*, const NmSNMPError& reply, NmSNMPVarList& list) {
                    if (reply.finished) {
                        EXPECT_EQ(reply.code, 0) << reply.message.toStdString();
                        finished = true;
                        return;
                    }
                    take(list);
                    bool sent = false;
                    r.readAsync(sent, onReply, nullptr, false);
                    finished = !sent;
                };
                bool sent = false;
                r.readAsync(sent, onReply, nullptr, true);
                QElapsedTimer t;
                t.start();
                while (!finished && t.elapsed() < 10000)
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
                EXPECT_TRUE(finished);
            }
            ASSERT_EQ(rows.size(), tableRows);
            for (std::uint32_t n = 1; n <= tableRows; ++n)
                EXPECT_EQ(rows[n - 1], (QStringList {QString::number(n), QString::number(n), QString::number(n)}));
            EXPECT_TRUE(reports.empty()) << reports.front().message.toStdString();
            EXPECT_GE(bulkRequests.load(), 1);
            EXPECT_EQ(fellBack.load(), !c.bulkAskedAgain);
            EXPECT_EQ(bulkAfterFallback.load(), 0);
        }
    }
}

TEST_F(RequestAgainstBadAgent, BulkWalkAsksPastTheEndOnlyOnce)
{
    // Repetitions grow while replies come back whole; past the table's end
    // the walk stops asking.
    std::vector<Request> seen;
    std::mutex guard;
    ScriptedSnmpAgent agent([&](const Request& request) {
        std::lock_guard lock(guard);
        seen.push_back(request);
        return serve(request);
    });
    NmSNMPRequest r;
    prepare(r, agent);
    r.bulkWalk = true;
    EXPECT_EQ(walk(r), static_cast<int>(tableRows));
    std::lock_guard lock(guard);
    ASSERT_FALSE(seen.empty());
    int pastTheEnd = 0;
    for (const Request& request : seen) {
        EXPECT_EQ(request.pduType, 0xA5);
        for (const SnmpOid& oid : request.oids)
            if (oid.startsWith(columnB) && oid.size() > columnB.size() && oid[columnB.size()] >= tableRows)
                ++pastTheEnd;
    }
    EXPECT_EQ(pastTheEnd, 0); // no request starts at or after the last row
    EXPECT_LE(seen.size(), 2u);
}
