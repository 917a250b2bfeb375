// Reading and setting generated windows of vrx-sim through vrxctl: the
// texts the windows show, their input checks before anything is sent, and
// the agent's own refusals with the windows' messages.
#include "vrxctl/VrxctlRunner.h"

#include "support/VrxSimFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <memory>

#include "support/QtPrinters.h"

namespace {

// Runs vrxctl against a vrx-sim that the fixture starts afresh for each test, and checks both the
// windows it reads and the changes it makes through them. run() puts the SNMP version, both
// communities and the simulator's address ahead of each command's own words. readJson, column and
// row pull cells out of the json a read prints, so a test finds its columns by caption rather than
// by position. Tests check exit codes and standard error, then read the window again to show
// whether anything reached the agent.
const QString Information = QStringLiteral("Bridge > 802.1D > Information");
const QString PortTable = QStringLiteral("Bridge > 802.1D > Port Table");
const QString AlarmLink = QStringLiteral("Basic Configuration > Device Management > Alarm Link Settings");
const QString IfxTable = QStringLiteral("Basic Configuration > IF-MIB > IfX Table");
const QString AgingTime = QStringLiteral("MAC Address Aging Time (10-1000000 sec)");

// SetUp starts a new simulator for every test, so a set made in one test never carries over. That
// is why the alarm-link field reads enabled at the start of each test.
class VrxctlWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed start aborts the test here and shows the simulator's own output.
        sim = std::make_unique<VrxSimFixture>();
        ASSERT_TRUE(sim->start()) << sim->output().toStdString();
    }

    // Community connection to the simulator, then the command's own words.
    VrxctlResult run(const QString& command, const QStringList& rest, const QString& version = QStringLiteral("2c")) const
    {
        // Every command gets both -c and -W, so the test body never chooses a community. The
        // caller's words follow the address, and the version defaults to 2c.
        QStringList arguments = {command, QStringLiteral("-v"), version, QStringLiteral("-c"),
                                 QLatin1String(VrxSimFixture::ReadCommunity), QStringLiteral("-W"),
                                 QLatin1String(VrxSimFixture::WriteCommunity),
                                 QStringLiteral("127.0.0.1:%1").arg(sim->port())};
        return runner.run(arguments + rest);
    }

    QJsonObject readJson(const QString& path, const QString& version = QStringLiteral("2c")) const
    {
        // A failed read is recorded with EXPECT rather than ASSERT, so the caller goes on.
        // fromJson then fails to parse the output, which yields an empty object, and the caller's
        // own checks fail next.
        const VrxctlResult result = run(QStringLiteral("read"), {path, QStringLiteral("--format"), QStringLiteral("json")}, version);
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        return QJsonDocument::fromJson(result.out.toUtf8()).object();
    }

    // Finds the caption by a linear search. On a miss it records a failure and returns 0, so the
    // test carries on with the first column.
    static int column(const QJsonObject& table, const QString& caption)
    {
        const QJsonArray columns = table.value("columns").toArray();
        for (qsizetype i = 0; i < columns.size(); ++i)
            if (columns[i].toString() == caption)
                return int(i);
        ADD_FAILURE() << "no column " << caption.toStdString();
        return 0;
    }

    // Cells come back as strings. An n past the last row gives an empty list, because the missing
    // value converts to an empty array.
    QStringList row(const QJsonObject& table, int n) const
    {
        QStringList out;
        for (const QJsonValue& v : table.value("rows").toArray().at(n).toArray())
            out << v.toString();
        return out;
    }

    VrxctlRunner runner;
    std::unique_ptr<VrxSimFixture> sim;
};

TEST_F(VrxctlWindows, ReadsAScalarWindowAsItsFieldsShowIt)
{
    const VrxctlResult result = run(QStringLiteral("read"), {Information});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(result.err, QString());
    // Plain output is one tab-separated line of captions and one line of values, each ending in a
    // newline. Nothing goes to standard error.
    EXPECT_EQ(result.out, QStringLiteral("Bridge Address\tNumber Ports\tBridge Type\tLearned Entry Discards\t%1\n"
                                         "001A2B3C4D00\t18\ttransparent-only\t0\t300\n")
                              .arg(AgingTime));
    // Case and the blanks around captions do not matter.
    const VrxctlResult loose = run(QStringLiteral("read"), {QStringLiteral("  bridge>802.1d >   INFORMATION ")});
    EXPECT_EQ(loose.exitCode, 0) << loose.err.toStdString();
    EXPECT_EQ(loose.out, result.out);
}

TEST_F(VrxctlWindows, ReadsATableWindowRowByRow)
{
    const QJsonObject table = readJson(PortTable);
    EXPECT_EQ(table.value("columns").toArray(),
              QJsonArray({"Index", "IF Index", "Circuit", "Delay Exceeded Discards",
                          "Maximum Transmission Unit Exceeded Discards"}));
    // The 18 rows match the "Number Ports" value of 18 that the Information window shows.
    ASSERT_EQ(table.value("rows").toArray().size(), 18);
    EXPECT_EQ(row(table, 0), (QStringList{"1", "1", "0.0", "0", "0"}));
    EXPECT_EQ(row(table, 17), (QStringList{"18", "18", "0.0", "0", "0"}));

    const VrxctlResult csv = run(QStringLiteral("read"), {PortTable, QStringLiteral("--format=csv")});
    ASSERT_EQ(csv.exitCode, 0) << csv.err.toStdString();
    const QStringList lines = csv.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // There are 19 lines: the header plus 18 rows. So lines[5] is the fifth port.
    ASSERT_EQ(lines.size(), 19);
    EXPECT_EQ(lines[0], QStringLiteral("Index,IF Index,Circuit,Delay Exceeded Discards,Maximum Transmission Unit Exceeded Discards"));
    EXPECT_EQ(lines[5], QStringLiteral("5,5,0.0,0,0"));
}

TEST_F(VrxctlWindows, SixtyFourBitCountersAreReadWithSnmpV2cEvenWhenV1IsAsked)
{
    // Version 1 is asked for, yet Octets Received must show 413829104811. That is above 2^32
    // (4294967296), so a 32-bit counter could not hold it.
    const QJsonObject table = readJson(IfxTable, QStringLiteral("1"));
    ASSERT_EQ(table.value("rows").toArray().size(), 18);
    const QStringList first = row(table, 0);
    // Each row has one cell per column, so any index from column() fits the row.
    ASSERT_EQ(first.size(), table.value("columns").toArray().size());
    EXPECT_EQ(first[column(table, "Name")], QStringLiteral("Port1"));
    EXPECT_EQ(first[column(table, "Octets Received")], QStringLiteral("413829104811"));
    EXPECT_EQ(first[column(table, "Link Up Down Trap State")], QStringLiteral("enabled"));
}

TEST_F(VrxctlWindows, SetsAFieldByOptionNameValueOrPosition)
{
    struct Step {
        QString assignment;
        QString shown;
    };
    // The steps name the field by caption, then by position 0, then by a loosely spaced caption.
    // The values are given as a name, then a name in the wrong case, then the number 2. Each value
    // differs from the one before (starting from enabled), so every read proves that its own set
    // took effect.
    const QList<Step> steps = {
        {QStringLiteral("Device Alarm Link Change=disabled"), QStringLiteral("disabled")},
        {QStringLiteral("0=ENABLED"), QStringLiteral("enabled")},
        {QStringLiteral(" device alarm link change =2"), QStringLiteral("disabled")},
    };
    for (const Step& step : steps) {
        const VrxctlResult set = run(QStringLiteral("set"), {AlarmLink, step.assignment});
        ASSERT_EQ(set.exitCode, 0) << step.assignment.toStdString() << ": " << set.err.toStdString();
        // A successful set prints nothing on either stream.
        EXPECT_EQ(set.out + set.err, QString());
        const VrxctlResult read = run(QStringLiteral("read"), {AlarmLink});
        EXPECT_EQ(read.out, QStringLiteral("Device Alarm Link Change\n") + step.shown + QLatin1Char('\n'));
    }
}

TEST_F(VrxctlWindows, ConstraintRefusalsSendNothing)
{
    struct Refusal {
        QString value;
        QString message;
    };
    // 5 and 70000 fall outside 10 to 65535. "1x0" is refused for its 'x', which the expected
    // message names.
    const QList<Refusal> refusals = {
        {QStringLiteral("5"), QStringLiteral("\"%1\": Please enter a number between 10 and 65535!").arg(AgingTime)},
        {QStringLiteral("70000"), QStringLiteral("\"%1\": Please enter a number between 10 and 65535!").arg(AgingTime)},
        {QStringLiteral("1x0"), QStringLiteral("\"%1\": the character 'x' cannot be entered in this field").arg(AgingTime)},
    };
    for (const Refusal& r : refusals) {
        const VrxctlResult set = run(QStringLiteral("set"), {Information, AgingTime + QLatin1Char('=') + r.value});
        // Status 3 with only the window's message, and nothing on standard output.
        EXPECT_EQ(set.exitCode, 3) << r.value.toStdString();
        EXPECT_EQ(set.err.trimmed(), r.message);
        EXPECT_EQ(set.out, QString());
    }
    // The agent has its value still; a value in range goes through.
    EXPECT_EQ(row(readJson(Information), 0).last(), QStringLiteral("300"));
    const VrxctlResult set = run(QStringLiteral("set"), {Information, AgingTime + QStringLiteral("=600")});
    ASSERT_EQ(set.exitCode, 0) << set.err.toStdString();
    EXPECT_EQ(row(readJson(Information), 0).last(), QStringLiteral("600"));
}

TEST_F(VrxctlWindows, FieldsTheWindowDoesNotOfferAreRefused)
{
    struct Case {
        QString path;
        QStringList arguments;
        int exitCode;
        QString message; // part of it
    };
    // The cases expect 2 when the field cannot be named, changed or placed without a row. They
    // expect 3 when the value itself is refused.
    const QList<Case> cases = {
        {Information, {QStringLiteral("Number Ports=20")}, 2, QStringLiteral("\"Number Ports\" cannot be changed")},
        {Information, {QStringLiteral("Colour=red")}, 2, QStringLiteral("no field \"Colour\"")},
        {Information, {QStringLiteral("9=1")}, 2, QStringLiteral("no field \"9\"")},
        {AlarmLink, {QStringLiteral("Device Alarm Link Change=on")}, 3,
         QStringLiteral("\"on\" is not one of: other, disabled, enabled")},
        {AlarmLink, {QStringLiteral("Device Alarm Link Change=")}, 3, QStringLiteral("Some items are empty.")},
        {IfxTable, {QStringLiteral("Alias=x")}, 2, QStringLiteral("needs the row")},
        {IfxTable, {QStringLiteral("--row"), QStringLiteral("3"), QStringLiteral("Multicast Packets Received=1")}, 2,
         QStringLiteral("more than one field is labelled")},
        {IfxTable, {QStringLiteral("--row"), QStringLiteral("3"), QStringLiteral("IF Index=4")}, 2,
         QStringLiteral("cannot be changed")},
        {PortTable, {QStringLiteral("--row"), QStringLiteral("1"), QStringLiteral("IF Index=4")}, 2,
         QStringLiteral("no field that can be set")},
    };
    for (const Case& c : cases) {
        const VrxctlResult set = run(QStringLiteral("set"), QStringList{c.path} + c.arguments);
        EXPECT_EQ(set.exitCode, c.exitCode) << c.arguments.join(' ').toStdString() << ": " << set.err.toStdString();
        EXPECT_TRUE(set.err.contains(c.message)) << set.err.toStdString();
    }
    // The field still reads enabled, so neither of the refused alarm-link values was sent.
    EXPECT_EQ(row(readJson(AlarmLink), 0), QStringList{"enabled"});
}

TEST_F(VrxctlWindows, AgentRefusalsComeWithTheWindowsMessage)
{
    // The simulated switch takes only disabled (2) and enabled (3) here.
    const VrxctlResult set = run(QStringLiteral("set"), {AlarmLink, QStringLiteral("Device Alarm Link Change=other")});
    // "other" is one of the field's listed values, so it passes the local check. The agent refuses
    // it, and vrxctl exits with 1 and the window's wording.
    EXPECT_EQ(set.exitCode, 1);
    EXPECT_EQ(set.err.trimmed(), QStringLiteral("(SNMP) Cannot create/set variable, Wrong Value!"));

    // Writes go with the write community; the read community may not write.
    const VrxctlResult readOnly = runner.run(
        {QStringLiteral("set"), QStringLiteral("-c"), QLatin1String(VrxSimFixture::ReadCommunity),
         QStringLiteral("127.0.0.1:%1").arg(sim->port()), AlarmLink, QStringLiteral("Device Alarm Link Change=disabled")});
    EXPECT_EQ(readOnly.exitCode, 1);
    EXPECT_TRUE(readOnly.err.contains(QStringLiteral("(writes use the write community: is it given with -W or "
                                                     "VRXCTL_WRITE_COMMUNITY?)")))
        << readOnly.err.toStdString();
    // Neither refusal changed the agent's value.
    EXPECT_EQ(row(readJson(AlarmLink), 0), QStringList{"enabled"});
}

TEST_F(VrxctlWindows, SetsTheNamedFieldsOfOneRow)
{
    // One set with two assignments for row 3. The alias keeps its comma and space as one value.
    const VrxctlResult set = run(QStringLiteral("set"), {IfxTable, QStringLiteral("--row"), QStringLiteral("3"),
                                                          QStringLiteral("Alias=uplink, core"),
                                                          QStringLiteral("Link Up Down Trap State=disabled")});
    ASSERT_EQ(set.exitCode, 0) << set.err.toStdString();
    const QJsonObject table = readJson(IfxTable);
    const int alias = column(table, "Alias");
    const int trap = column(table, "Link Up Down Trap State");
    // Row 3 sits at index 2. Indices 1 and 3 keep their empty alias and enabled trap state, so
    // only the named row changed.
    EXPECT_EQ(row(table, 2)[alias], QStringLiteral("uplink, core"));
    EXPECT_EQ(row(table, 2)[trap], QStringLiteral("disabled"));
    EXPECT_EQ(row(table, 1)[alias], QString());
    EXPECT_EQ(row(table, 3)[trap], QStringLiteral("enabled"));

    // CSV quotes the comma.
    const VrxctlResult csv = run(QStringLiteral("read"), {IfxTable, QStringLiteral("--format"), QStringLiteral("csv")});
    // Commas on both sides show that the quoted cell sits between other columns.
    EXPECT_TRUE(csv.out.contains(QStringLiteral(",\"uplink, core\","))) << csv.out.toStdString();
}

// --row is checked as the window checks the same fields: the MAC-based VLAN
// list takes a VLAN ID from 1 to 4095 and a MAC address.
TEST_F(VrxctlWindows, RowIndexValuesAreCheckedAsTheirFields)
{
    const QString macVlan = QStringLiteral("VLAN > MAC-based VLAN");
    const struct {
        const char* row;
        int exitCode;
        const char* message; // part of it
    } cases[] = {
        {"00:11:22:33:44:66,4096", 3, "\"VLAN ID\": Please enter a number between 1 and 4095!"},
        {"00:11:22:33:44:66,0", 3, "\"VLAN ID\": Please enter a number between 1 and 4095!"},
        {"00:11:22:33:44:66,-7", 3, "\"VLAN ID\": Please enter a number between 1 and 4095!"},
        {"00:11:22:33:44:66,99999", 3, "\"VLAN ID\""},
        {"00:11:22:33:44,7", 3, "\"MAC\""},
    };
    // The count is taken first, so the final checks do not depend on how many rows the simulator
    // starts with.
    const int before = readJson(macVlan).value("rows").toArray().size();
    for (const auto& c : cases) {
        const VrxctlResult add = run(QStringLiteral("add"), {macVlan, QStringLiteral("--row"), QString::fromUtf8(c.row)});
        EXPECT_EQ(add.exitCode, c.exitCode) << c.row << ": " << add.err.toStdString();
        EXPECT_TRUE(add.err.contains(QString::fromUtf8(c.message))) << c.row << ": " << add.err.toStdString();
    }
    EXPECT_EQ(readJson(macVlan).value("rows").toArray().size(), before) << "nothing was added";
    // 4095, the top of the range, is accepted and adds exactly one row.
    const VrxctlResult add = run(QStringLiteral("add"), {macVlan, QStringLiteral("--row"), QStringLiteral("00:11:22:33:44:66,4095")});
    EXPECT_EQ(add.exitCode, 0) << add.err.toStdString();
    EXPECT_EQ(readJson(macVlan).value("rows").toArray().size(), before + 1);
}

} // namespace
