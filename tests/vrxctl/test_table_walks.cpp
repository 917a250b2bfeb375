// vrxctl read of a table with a hole, served by snmpsim (an agent written by
// others): each row shows its own cells, the hole shows "(NOTDONE)", no row
// comes twice, whether the table is walked with GETBULK, with get-next
// (--get-next) or over SNMPv1.
#include "vrxctl/VrxctlRunner.h"

#include "support/SnmpsimFixture.h"
#include "support/VrxSimFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

namespace {

const QString GratuitousArp
    = QStringLiteral("Basic Configuration > Agent Management > Gratuitous ARP Management > Gratuitous ARP Table");

TEST(VrxctlTableWalks, AHoleStaysInItsRowWhicheverWayTheTableIsWalked)
{
    // Rows a=(1,1,1), b=(2,-,2), c=(3,2,1): row b has no Trap State.
    const QString column = QStringLiteral("1.3.6.1.4.1.32473.12.1.2.12.2.4.1.%1.1.%2");
    QList<SnmpsimFixture::Record> records;
    const auto cell = [&](int c, char row, int value) {
        records.append({column.arg(c).arg(int(row)), 2, QString::number(value)});
    };
    cell(2, 'a', 1), cell(2, 'b', 2), cell(2, 'c', 3);
    cell(3, 'a', 1), cell(3, 'c', 2);
    cell(4, 'a', 1), cell(4, 'b', 2), cell(4, 'c', 1);
    SnmpsimFixture agent;
    ASSERT_TRUE(agent.start(QStringLiteral("arp"), records)) << agent.output().toStdString();

    const QStringList expected {
        QStringLiteral("a,1,enabled,enabled"),
        QStringLiteral("b,2,(NOTDONE),disabled"),
        QStringLiteral("c,3,disabled,enabled"),
    };
    const QStringList variants[] = {{}, {QStringLiteral("--get-next")}, {QStringLiteral("-v"), QStringLiteral("1")}};
    VrxctlRunner runner;
    for (const QStringList& variant : variants) {
        SCOPED_TRACE(variant.join(u' ').toStdString());
        const VrxctlResult result
            = runner.run(QStringList {QStringLiteral("read"), QStringLiteral("-c"), QStringLiteral("arp")} + variant
                         + QStringList {QStringLiteral("127.0.0.1:%1").arg(agent.port()), GratuitousArp,
                                        QStringLiteral("--format"), QStringLiteral("csv")});
        ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
        QStringList lines = result.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_FALSE(lines.isEmpty());
        lines.removeFirst(); // the header
        for (QString& line : lines)
            line = line.trimmed();
        EXPECT_EQ(lines, expected);
    }
}

TEST(VrxctlTableWalks, ALongTableReadsTheSameByGetBulkAndByGetNext)
{
    // Thousands of forwarding entries: many GETBULK replies, each feeding
    // many rows, against one get-next request per row.
    VrxSimFixture sim({QStringLiteral("--fdb-entries"), QStringLiteral("2500")});
    ASSERT_TRUE(sim.start()) << sim.output().toStdString();
    VrxctlRunner runner;
    const auto read = [&](const QStringList& extra) {
        return runner.run(QStringList {QStringLiteral("read"), QStringLiteral("-c"),
                                       QLatin1String(VrxSimFixture::ReadCommunity)}
                          + extra
                          + QStringList {QStringLiteral("127.0.0.1:%1").arg(sim.port()),
                                         QStringLiteral("VLAN > 802.1Q > Forwarding/Filtering > Unicast Forwarding "
                                                        "Information")});
    };
    const VrxctlResult bulk = read({});
    const VrxctlResult next = read({QStringLiteral("--get-next")});
    ASSERT_EQ(bulk.exitCode, 0) << bulk.err.toStdString();
    ASSERT_EQ(next.exitCode, 0) << next.err.toStdString();
    EXPECT_TRUE(bulk.err.isEmpty()) << bulk.err.toStdString(); // no progress line: not a terminal
    const QStringList lines = bulk.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2501); // the header and every entry
    EXPECT_EQ(QSet<QString>(lines.begin(), lines.end()).size(), 2501);
    EXPECT_EQ(bulk.out, next.out);
}

// Rows are written as they arrive: an agent that falls silent after some
// hundreds of rows leaves those rows printed, the error on standard error
// and status 1; one that falls silent within the first rows prints nothing.
// A json document that ended early does not parse; a whole one does.
TEST(VrxctlTableWalks, RowsAreWrittenAsTheyArriveAndAnEarlyEndIsAnError)
{
    const QString table = QStringLiteral("VLAN > 802.1Q > Forwarding/Filtering > Unicast Forwarding Information");
    struct Case {
        int answered;        // requests the agent answers, one row each (get-next)
        QString format;
        bool rowsPrinted;
    };
    const Case cases[] = {
        {40, QStringLiteral("csv"), false},
        {1500, QStringLiteral("csv"), true},
        {1500, QStringLiteral("json"), true},
    };
    VrxctlRunner runner;
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.answered).arg(c.format).toStdString());
        VrxSimFixture sim({QStringLiteral("--fdb-entries"), QStringLiteral("2500"), QStringLiteral("--stop-after"),
                           QString::number(c.answered)});
        ASSERT_TRUE(sim.start()) << sim.output().toStdString();
        const VrxctlResult result = runner.run(
            {QStringLiteral("read"), QStringLiteral("-c"), QLatin1String(VrxSimFixture::ReadCommunity),
             QStringLiteral("--get-next"), QStringLiteral("-t"), QStringLiteral("0.3"), QStringLiteral("-r"),
             QStringLiteral("0"), QStringLiteral("127.0.0.1:%1").arg(sim.port()), table, QStringLiteral("--format"),
             c.format});
        EXPECT_EQ(result.exitCode, 1) << result.err.toStdString();
        EXPECT_TRUE(result.err.contains(QStringLiteral("timed out"), Qt::CaseInsensitive)) << result.err.toStdString();
        if (!c.rowsPrinted) {
            EXPECT_EQ(result.out, QString());
            continue;
        }
        const QStringList lines = result.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        EXPECT_GT(lines.size(), 256) << "rows before the silence are printed";
        EXPECT_LT(lines.size(), 1500);
        if (c.format == QStringLiteral("json")) {
            QJsonParseError error;
            QJsonDocument::fromJson(result.out.toUtf8(), &error);
            EXPECT_NE(error.error, QJsonParseError::NoError) << "an unfinished document must not parse";
        } else {
            EXPECT_EQ(lines.first(), QStringLiteral("FDB ID,Address,Port,Status"));
        }
    }

    // The whole table as json parses, every row in it.
    VrxSimFixture sim({QStringLiteral("--fdb-entries"), QStringLiteral("600")});
    ASSERT_TRUE(sim.start()) << sim.output().toStdString();
    const VrxctlResult whole
        = runner.run({QStringLiteral("read"), QStringLiteral("-c"), QLatin1String(VrxSimFixture::ReadCommunity),
                      QStringLiteral("127.0.0.1:%1").arg(sim.port()), table, QStringLiteral("--format"),
                      QStringLiteral("json")});
    ASSERT_EQ(whole.exitCode, 0) << whole.err.toStdString();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(whole.out.toUtf8(), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    EXPECT_EQ(document.object().value(QStringLiteral("rows")).toArray().size(), 600);
    EXPECT_EQ(document.object().value(QStringLiteral("columns")).toArray().size(), 4);
}

} // namespace
