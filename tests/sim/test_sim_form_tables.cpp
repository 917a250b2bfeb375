// vrx-sim serves the descriptor tables of the dedicated windows too: every
// table of the form table directory is read through the module's request
// engine, as its window reads it, and gives values without errors.
#include "data/DataPortForms.h"
#include "data/DataSystemForms.h"
#include "data/DataTimeForms.h"
#include "data/FormTableDirectory.h"
#include "EngineOnSim.h"
#include "SimToolCalls.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

class FormTablesOnSim : public EngineOnSim {};

TEST_F(FormTablesOnSim, EveryListedTableReadsWithValues)
{
    ASSERT_FALSE(FormTableDirectory::tables().empty());
    for (const FormTableInfo& info : FormTableDirectory::tables()) {
        SCOPED_TRACE(std::string(info.formClass) + " / " + info.name);
        // A single-instance list is read at a row, as its window names one.
        const QString instance = info.listKind == NmSNMPVarList::SingleInstance ? QStringLiteral("1") : QString();
        const ReadResult result = readTable(info.table, info.listKind, info.indexCount, instance);
        EXPECT_TRUE(result.errors.isEmpty()) << result.errors.join(QStringLiteral("; ")).toStdString();
        EXPECT_GE(result.rows, 1);
    }
}

// The static VLAN window's port lists come in the device's eight octets,
// so each of the window's 64-box grids has a bit for every box.
TEST_F(FormTablesOnSim, StaticVlanPortListsFillTheGrids)
{
    for (const char* column : {"2", "3", "4"}) {
        SCOPED_TRACE(column);
        const auto cells = bindingsOf(
            runSnmpTool(QStringLiteral("snmpwalk"), v2c(*sim) << QStringLiteral("1.3.6.1.2.1.17.7.1.4.3.1.") + column).out);
        ASSERT_FALSE(cells.empty());
        for (const auto& [oid, value] : cells)
            EXPECT_EQ(hexBytesOf(value).size(), 8) << oid.toStdString() << " " << value.toStdString();
    }
}

// The dot3 windows read their counters at the port chosen in their list, the
// member dialog writes at the member's ID: each single-instance list answers
// at the rows of its table.
TEST_F(FormTablesOnSim, SingleInstanceListsAnswerAtTheirRows)
{
    struct Case {
        const char* name;
        const NmSNMPVarDescriptor* table;
        int indexCount;
        const char* instance;
        int readableColumns;
    };
    const Case cases[] = {
        {"dot3 control counters, first port", DataPortForms::dot3ControlCounters, 0, "1", 1},
        {"dot3 control counters, last port", DataPortForms::dot3ControlCounters, 0, "18", 1},
        {"dot3 pause counters, first port", DataPortForms::dot3PauseCounters, 0, "1", 2},
        {"dot3 pause counters, last port", DataPortForms::dot3PauseCounters, 0, "18", 2},
        {"member switch", DataSystemForms::memberSwitchEntry, 1, "1", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ReadResult result =
            readTable(c.table, NmSNMPVarList::SingleInstance, c.indexCount, QString::fromLatin1(c.instance));
        EXPECT_TRUE(result.errors.isEmpty()) << result.errors.join(QStringLiteral("; ")).toStdString();
        EXPECT_EQ(result.firstRow.size(), c.readableColumns);
        // An object that is not there reads as "(NULL)" in the window.
        for (const QString& value : result.firstRow)
            EXPECT_NE(value.toStdString(), "(NULL)");

        // The same instances for Net-SNMP's snmpget.
        QStringList oids;
        for (const NmSNMPVarDescriptor* d = c.table; d->oid; ++d)
            if (d->flags & NmVarFlag::Readable)
                oids << QLatin1Char('.') + QString::fromLatin1(d->oid) + QLatin1Char('.') + QString::fromLatin1(c.instance);
        const auto cells = bindingsOf(runSnmpTool(QStringLiteral("snmpget"), v2c(*sim) << oids).out);
        ASSERT_EQ(cells.size(), std::size_t(c.readableColumns));
        for (const auto& [oid, value] : cells)
            EXPECT_FALSE(value.contains(QStringLiteral("No Such"))) << oid.toStdString() << " = " << value.toStdString();
    }
}

// Each object of these tables lies at a column followed by one row index,
// with a row per port for the port tables; nothing sits at a bare column.
TEST_F(FormTablesOnSim, TableWalksHoldOnlyRowInstances)
{
    struct Case {
        const char* entry;
        std::set<QString> rows; // empty: any rows
    };
    std::set<QString> ports;
    for (int port = 1; port <= 18; ++port)
        ports.insert(QString::number(port));
    const Case cases[] = {
        {".1.3.6.1.2.1.10.7.9.1", ports},
        {".1.3.6.1.2.1.10.7.10.1", ports},
        {".1.3.6.1.4.1.32473.12.8.1.3.1", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        const QString entry = QString::fromLatin1(c.entry);
        const auto cells = bindingsOf(runSnmpTool(QStringLiteral("snmpwalk"), v2c(*sim) << entry).out);
        ASSERT_FALSE(cells.empty());
        std::map<QString, std::set<QString>> rowsByColumn;
        for (const auto& [oid, value] : cells) {
            ASSERT_TRUE(oid.startsWith(entry + QLatin1Char('.'))) << oid.toStdString();
            const QStringList below = oid.mid(entry.size() + 1).split(QLatin1Char('.'));
            ASSERT_EQ(below.size(), 2) << oid.toStdString() << " = " << value.toStdString();
            rowsByColumn[below[0]].insert(below[1]);
        }
        for (const auto& [column, rows] : rowsByColumn) {
            SCOPED_TRACE(column.toStdString());
            if (!c.rows.empty()) {
                EXPECT_EQ(rows, c.rows);
            }
            EXPECT_EQ(rows, rowsByColumn.begin()->second); // every column has the same rows
        }
    }
}

// The summer-time rules come in the lengths the window decodes: six octets
// for a repeating rule, four for an annual one, each field in its range.
TEST_F(FormTablesOnSim, SummerTimeRulesHaveTheirLengths)
{
    struct Case {
        const char* oid;
        int octets;
    };
    const Case cases[] = {
        {".1.3.6.1.4.1.32473.12.10.12.3.0", 6},
        {".1.3.6.1.4.1.32473.12.10.12.4.0", 6},
        {".1.3.6.1.4.1.32473.12.10.12.5.0", 4},
        {".1.3.6.1.4.1.32473.12.10.12.6.0", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.oid);
        const auto cells = bindingsOf(runSnmpTool(QStringLiteral("snmpget"), v2c(*sim) << QString::fromLatin1(c.oid)).out);
        ASSERT_EQ(cells.size(), 1u);
        const QByteArray bytes = hexBytesOf(cells[0].second);
        ASSERT_EQ(bytes.size(), c.octets) << cells[0].second.toStdString();
        const auto octet = [&](int i) { return int(static_cast<unsigned char>(bytes[i])); };
        if (c.octets == 6) {
            EXPECT_LE(octet(0), 4);                                  // week: last, 1st to 4th
            const int weekday = octet(1) * 256 + octet(2);
            EXPECT_TRUE(weekday >= 1 && weekday <= 7) << weekday; // Sunday to Saturday
            EXPECT_TRUE(octet(3) >= 1 && octet(3) <= 12);
            EXPECT_LT(octet(4), 24);
            EXPECT_LT(octet(5), 60);
        } else {
            EXPECT_TRUE(octet(0) >= 1 && octet(0) <= 31);
            EXPECT_TRUE(octet(1) >= 1 && octet(1) <= 12);
            EXPECT_LT(octet(2), 24);
            EXPECT_LT(octet(3), 60);
        }
    }

    // Through the request engine the window gets the hexadecimal texts it
    // decodes: 12 digits for a repeating rule, 8 for an annual one.
    const struct {
        const NmSNMPVarDescriptor* table;
        int digits;
    } lists[] = {{DataTimeForms::summerTimeRepeating, 12}, {DataTimeForms::summerTimeAnnual, 8}};
    for (const auto& list : lists) {
        const ReadResult result = readTable(list.table, NmSNMPVarList::ScalarGroup, 0);
        EXPECT_TRUE(result.errors.isEmpty()) << result.errors.join(QStringLiteral("; ")).toStdString();
        ASSERT_EQ(result.firstRow.size(), 2);
        for (const QString& text : result.firstRow)
            EXPECT_EQ(text.size(), list.digits) << text.toStdString();
    }
}

} // namespace
