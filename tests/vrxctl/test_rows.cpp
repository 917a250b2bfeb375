// Adding and deleting rows through a list window with Add and Delete: the
// index fields and the row status the window fills in, and the checks
// before anything is sent. The simulator serves the trusted host table
// from a profile made for these tests.
#include "vrxctl/VrxctlRunner.h"

#include "support/VrxSimFixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "support/QtPrinters.h"

namespace {

// Writes the device's default profile plus one trusted host table into a temporary folder and
// starts a simulator on it for each test. The tests then run vrxctl add, delete, set and read on
// the Trusted Host Table window, passing both a read and a write community. rows() reads the table
// back as lines, so each test can compare the whole table before and after. Exit 0 means success
// and 1 means the agent refused or lacked the row. Refusals made before anything is sent end with
// 2 for a command the window does not allow, or 3 for a value that fails its check.
const QString TrustedHosts = QStringLiteral("Basic Configuration > Agent Management > Trusted Host > Trusted Host Table");

// The device's own profile and one trusted host (row 1).
QString trustedHostProfile(const QString& folder)
{
    QFile base(VrxSimFixture::defaultProfile());
    // Any read or write failure returns an empty path, which SetUp treats as a failed
    // precondition.
    if (!base.open(QIODevice::ReadOnly))
        return QString();
    QByteArray text = base.readAll();
    text += "\n"
            "table 1.3.6.1.4.1.32473.12.1.2.10.1.1 int:1..30 rowstatus=3\n"
            "column 1.3.6.1.4.1.32473.12.1.2.10.1.1.2 ipaddress rc 0.0.0.0\n"
            "column 1.3.6.1.4.1.32473.12.1.2.10.1.1.4 ipaddress rc 0.0.0.0\n"
            "column 1.3.6.1.4.1.32473.12.1.2.10.1.1.3 integer rc -\n"
            "1.3.6.1.4.1.32473.12.1.2.10.1.1.2.1 ipaddress rc 10.90.90.1\n"
            "1.3.6.1.4.1.32473.12.1.2.10.1.1.4.1 ipaddress rc 255.255.255.0\n"
            "1.3.6.1.4.1.32473.12.1.2.10.1.1.3.1 integer rc 1\n";
    const QString path = folder + QStringLiteral("/trusted-hosts.profile");
    QFile out(path);
    // A short write also counts as a failure, so a truncated profile is not handed to the
    // simulator.
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size())
        return QString();
    return path;
}

// GoogleTest builds a new fixture for each test, so each test gets its own folder and simulator,
// and rows added or deleted in one test do not carry over to the next.
class VrxctlRows : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString profile = trustedHostProfile(profileFolder.path());
        // A fatal failure here stops SetUp, and GoogleTest then skips the test body, so the body
        // only ever sees a started sim.
        ASSERT_FALSE(profile.isEmpty());
        sim = std::make_unique<VrxSimFixture>(QStringList{QStringLiteral("--profile"), profile});
        ASSERT_TRUE(sim->start()) << sim->output().toStdString();
    }

    VrxctlResult run(const QString& command, const QStringList& rest) const
    {
        // The command comes first, then both communities, the agent and the window path, and rest
        // is appended. Field values and --row therefore always follow the path.
        return runner.run(QStringList{command, QStringLiteral("-c"), QLatin1String(VrxSimFixture::ReadCommunity),
                                      QStringLiteral("--write-community"), QLatin1String(VrxSimFixture::WriteCommunity),
                                      QStringLiteral("127.0.0.1:%1").arg(sim->port()), TrustedHosts}
                          + rest);
    }

    QStringList rows() const
    {
        const VrxctlResult read = run(QStringLiteral("read"), {});
        // This uses EXPECT and not ASSERT because fatal assertions are only allowed in functions
        // that return void. A failed read still returns its lines, possibly none, for the caller's
        // comparison to reject.
        EXPECT_EQ(read.exitCode, 0) << read.err.toStdString();
        // SkipEmptyParts drops the empty piece after the final newline, leaving the header plus
        // one line per row.
        return read.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QTemporaryDir profileFolder;
    VrxctlRunner runner;
    std::unique_ptr<VrxSimFixture> sim;
};

TEST_F(VrxctlRows, AddsAndDeletesARow)
{
    const QString header = QStringLiteral("Index\tIP Address\tSubnet Mask\tRow Status");
    ASSERT_EQ(rows(), (QStringList{header, "1\t10.90.90.1\t255.255.255.0\tactive"}));

    const VrxctlResult add = run(QStringLiteral("add"), {QStringLiteral("Index=5"), QStringLiteral("IP Address=10.1.1.5"),
                                                          QStringLiteral("Subnet Mask=255.255.255.0")});
    ASSERT_EQ(add.exitCode, 0) << add.err.toStdString();
    EXPECT_EQ(rows(), (QStringList{header, "1\t10.90.90.1\t255.255.255.0\tactive", "5\t10.1.1.5\t255.255.255.0\tactive"}));

    // The index may also come as --row; fields not named keep the agent's defaults.
    const VrxctlResult addByRow = run(QStringLiteral("add"), {QStringLiteral("--row"), QStringLiteral("7")});
    ASSERT_EQ(addByRow.exitCode, 0) << addByRow.err.toStdString();
    // Only the index was given, so the two addresses take the column defaults from the profile.
    EXPECT_EQ(rows().last(), QStringLiteral("7\t0.0.0.0\t0.0.0.0\tactive"));

    // Both added rows are deleted by index, so the table ends as it began.
    for (const QString& index : {QStringLiteral("5"), QStringLiteral("7")}) {
        const VrxctlResult del = run(QStringLiteral("delete"), {QStringLiteral("--row"), index});
        ASSERT_EQ(del.exitCode, 0) << del.err.toStdString();
    }
    EXPECT_EQ(rows(), (QStringList{header, "1\t10.90.90.1\t255.255.255.0\tactive"}));
}

TEST_F(VrxctlRows, RefusesWhatTheAddDialogWouldNotSend)
{
    struct Case {
        QString command;
        QStringList arguments;
        int exitCode;
        QString message; // part of it
    };
    // Exit 3 goes with values the add dialog's checks refuse: a missing Index, a three-part IP
    // address, a word for the index, or a bad row index on delete. Exit 2 goes with commands the
    // window does not allow. Row Status is refused because Add fills it in itself.
    const QList<Case> cases = {
        {QStringLiteral("add"), {QStringLiteral("IP Address=10.1.1.9")}, 3, QStringLiteral("Some items are empty.")},
        {QStringLiteral("add"), {QStringLiteral("Index=9"), QStringLiteral("IP Address=10.1.1")}, 3,
         QStringLiteral("Please enter a valid IP address!")},
        {QStringLiteral("add"), {QStringLiteral("Index=nine")}, 3, QStringLiteral("is not a valid value")},
        {QStringLiteral("add"), {QStringLiteral("Index=9"), QStringLiteral("Row Status=active")}, 2,
         QStringLiteral("is set to \"createAndGo\" by Add")},
        {QStringLiteral("add"), {QStringLiteral("--row"), QStringLiteral("9"), QStringLiteral("Index=9")}, 2,
         QStringLiteral("either with --row or with its fields")},
        // The window has no Edit button and ignores double clicks.
        {QStringLiteral("set"), {QStringLiteral("--row"), QStringLiteral("1"), QStringLiteral("IP Address=10.1.1.1")}, 2,
         QStringLiteral("no Edit dialog")},
        {QStringLiteral("delete"), {QStringLiteral("--row"), QStringLiteral("1,2")}, 2, QStringLiteral("--row takes 1 value")},
        {QStringLiteral("delete"), {QStringLiteral("--row"), QStringLiteral("x")}, 3, QStringLiteral("\"Index\"")},
    };
    for (const Case& c : cases) {
        const VrxctlResult result = run(c.command, c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments.join(' ').toStdString() << ": " << result.err.toStdString();
        EXPECT_TRUE(result.err.contains(c.message)) << result.err.toStdString();
    }
    // Two lines, the header and row 1, show that none of the refused commands changed the table.
    EXPECT_EQ(rows().size(), 2);
}

// Deleting a row the agent does not have (never there, or deleted
// already) is no success: vrxctl says so and ends with 1.
TEST_F(VrxctlRows, DeletingARowThatIsNotThereFails)
{
    // Row 9 was never in the profile, and the message names the row that was asked for.
    const VrxctlResult never = run(QStringLiteral("delete"), {QStringLiteral("--row"), QStringLiteral("9")});
    EXPECT_EQ(never.exitCode, 1) << never.err.toStdString();
    EXPECT_EQ(never.err.trimmed(), QStringLiteral("vrxctl: no such row: 9"));

    const VrxctlResult first = run(QStringLiteral("delete"), {QStringLiteral("--row"), QStringLiteral("1")});
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    // Row 1 is deleted once with success. Deleting it a second time finds it gone, which leaves
    // only the header.
    const VrxctlResult twice = run(QStringLiteral("delete"), {QStringLiteral("--row"), QStringLiteral("1")});
    EXPECT_EQ(twice.exitCode, 1) << twice.err.toStdString();
    EXPECT_EQ(twice.err.trimmed(), QStringLiteral("vrxctl: no such row: 1"));
    EXPECT_EQ(rows().size(), 1) << "the header only";
}

TEST_F(VrxctlRows, AddingARowThatExistsIsTheAgentsRefusal)
{
    // Row 1 already exists, so the agent refuses the creation that Add sends. Its SNMP error text
    // comes through on standard error with exit 1.
    const VrxctlResult add = run(QStringLiteral("add"), {QStringLiteral("Index=1")});
    EXPECT_EQ(add.exitCode, 1);
    EXPECT_EQ(add.err.trimmed(), QStringLiteral("(SNMP) Cannot create/set variable, Inconsistent Value!"));
}

} // namespace
