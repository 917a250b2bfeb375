// The request engine against an agent that misbehaves: replies with fewer
// or more bindings than asked, OIDs that do not advance or go back. Each
// gives a clear error or an ended walk, never a hang.
#include "ScriptedSnmpAgent.h"

#include "mgmtlib/NmDefaultDevice.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmSNMPRequest.h"
#include "mgmtlib/NmSNMPSession.h"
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

TEST_F(RequestAgainstBadAgent, OidsThatDoNotAdvanceEndTheWalk)
{
    // Always row 1, whatever is asked.
    ScriptedSnmpAgent agent([](std::uint8_t, const std::vector<SnmpOid>&) { return row(1); });
    NmSNMPRequest r;
    prepare(r, agent);
    EXPECT_EQ(walk(r), 1);
    EXPECT_EQ(agent.requests(), 2);
    EXPECT_TRUE(reports.empty());
}

TEST_F(RequestAgainstBadAgent, OidsThatGoBackEndTheWalk)
{
    // 1, 2, then back to 1 again and again.
    ScriptedSnmpAgent agent([](std::uint8_t, const std::vector<SnmpOid>& oids) {
        const bool atStart = oids[0].size() == columnA.size();
        return row(atStart ? 1 : (oids[0][columnA.size()] == 1 ? 2 : 1));
    });
    NmSNMPRequest r;
    prepare(r, agent);
    EXPECT_EQ(walk(r), 2);
    EXPECT_EQ(agent.requests(), 3);
}

TEST_F(RequestAgainstBadAgent, OneColumnStuckTheOtherAdvancing)
{
    // Column A repeats row 1; column B goes on to 5 rows, then ends.
    ScriptedSnmpAgent agent([](std::uint8_t, const std::vector<SnmpOid>& oids) {
        const std::uint32_t nextB = oids[1].size() == columnB.size() ? 1 : oids[1][columnB.size()] + 1;
        std::vector<Binding> b {Binding::integer(instance(columnA, 1), 1)};
        b.push_back(nextB > 5 ? Binding::endOfMibView(oids[1]) : Binding::integer(instance(columnB, nextB), 0));
        return b;
    });
    NmSNMPRequest r;
    prepare(r, agent);
    EXPECT_EQ(walk(r), 5);
    EXPECT_EQ(r.varList[1].value, QStringLiteral("(NOTDONE)"));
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
