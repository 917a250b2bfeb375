// Connection options: SNMPv3 with authentication and privacy (passwords
// from the environment or the command line, never repeated in messages),
// an agent that does not answer, and command lines that are refused before
// anything is sent.
#include "vrxctl/VrxctlRunner.h"

#include "support/FreePort.h"
#include "support/SnmpdFixture.h"
#include "support/VrxSimFixture.h"

#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

namespace {

// Runs the vrxctl binary through VrxctlRunner and checks the exit code, standard output and
// standard error of each run. The agents are a simulator started by VrxSimFixture, a stock snmpd
// started by SnmpdFixture, or a free loopback UDP port with nothing listening. Each fixture must
// start() before its port() is put into an agent string. The runner takes the argument list and,
// optionally, a map of environment variables. Exit code 0 means success, 1 means the agent or the
// SNMP layer failed the request, and 2 means the command line was refused.
const QString Information = QStringLiteral("Bridge > 802.1D > Information");
// A header row and one data row, tab-separated, each ending in a newline. The environment-password
// read compares its output with this text exactly, so any change to the simulator's bridge data or
// to the column labels breaks that check.
const QString InformationText = QStringLiteral(
    "Bridge Address\tNumber Ports\tBridge Type\tLearned Entry Discards\tMAC Address Aging Time (10-1000000 sec)\n"
    "001A2B3C4D00\t18\ttransparent-only\t0\t300\n");

TEST(VrxctlConnection, ReadsWithSnmpV3AuthPriv)
{
    // The --user value gives the user name, both protocols and both passwords, separated by
    // colons. The successful runs below must repeat the same values.
    VrxSimFixture sim({QStringLiteral("--user"), QStringLiteral("ops:SHA:authpass123:AES:privpass123")});
    ASSERT_TRUE(sim.start()) << sim.output().toStdString();
    const QString agent = QStringLiteral("127.0.0.1:%1").arg(sim.port());
    const VrxctlRunner runner;

    // Passwords from the environment; the level follows from them.
    const VrxctlResult fromEnvironment = runner.run(
        {QStringLiteral("read"), QStringLiteral("-v3"), QStringLiteral("-u"), QStringLiteral("ops"), QStringLiteral("-a"),
         QStringLiteral("SHA"), QStringLiteral("-x"), QStringLiteral("AES"), agent, Information},
        {{QStringLiteral("VRXCTL_AUTH_PASSWORD"), QStringLiteral("authpass123")},
         {QStringLiteral("VRXCTL_PRIV_PASSWORD"), QStringLiteral("privpass123")}});
    // No -l is given here, so the level comes from the passwords that are present. Both are
    // present, so the read runs at authPriv.
    EXPECT_EQ(fromEnvironment.exitCode, 0) << fromEnvironment.err.toStdString();
    EXPECT_EQ(fromEnvironment.out, InformationText);

    // The same read with every setting given on the command line. The protocol names are lower
    // case, -v and 3 are separate arguments, and -l is explicit. --format comes after the agent
    // and window path, so options are also taken after the positional arguments.
    const VrxctlResult fromOptions = runner.run({QStringLiteral("read"), QStringLiteral("-v"), QStringLiteral("3"),
                                                 QStringLiteral("-l"), QStringLiteral("authPriv"), QStringLiteral("-u"),
                                                 QStringLiteral("ops"), QStringLiteral("-a"), QStringLiteral("sha"),
                                                 QStringLiteral("-A"), QStringLiteral("authpass123"), QStringLiteral("-x"),
                                                 QStringLiteral("aes"), QStringLiteral("-X"), QStringLiteral("privpass123"),
                                                 agent, Information, QStringLiteral("--format"), QStringLiteral("json")});
    EXPECT_EQ(fromOptions.exitCode, 0) << fromOptions.err.toStdString();
    // Only the quoted bridge type is checked in the JSON, so key order and spacing in the output
    // may change freely.
    EXPECT_TRUE(fromOptions.out.contains(QStringLiteral("\"transparent-only\""))) << fromOptions.out.toStdString();

    // A wrong password fails with the engine's message and is not repeated.
    const VrxctlResult wrong = runner.run(
        {QStringLiteral("read"), QStringLiteral("-v"), QStringLiteral("3"), QStringLiteral("-u"), QStringLiteral("ops"),
         QStringLiteral("-a"), QStringLiteral("SHA"), QStringLiteral("-A"), QStringLiteral("wrongpass999"),
         QStringLiteral("-x"), QStringLiteral("AES"), QStringLiteral("-t"), QStringLiteral("1"), agent, Information},
        {{QStringLiteral("VRXCTL_PRIV_PASSWORD"), QStringLiteral("privpass123")}});
    // -A gives the wrong authentication password while the privacy password still comes from the
    // environment. -t 1 keeps the failed attempt short.
    EXPECT_EQ(wrong.exitCode, 1) << wrong.err.toStdString();
    EXPECT_FALSE(wrong.err.trimmed().isEmpty());
    // Both passwords in play are searched for, not only the wrong one, so neither credential may
    // appear anywhere in the message.
    EXPECT_FALSE(wrong.err.contains(QStringLiteral("wrongpass999")));
    EXPECT_FALSE(wrong.err.contains(QStringLiteral("privpass123")));
    EXPECT_EQ(wrong.out, QString());
}

TEST(VrxctlConnection, AnAgentThatDoesNotAnswerTimesOut)
{
    const VrxctlRunner runner;
    // Both runs below must produce exactly this line once surrounding whitespace is trimmed,
    // whether the request was a read or a set.
    const QString timedOut = QStringLiteral("(SNMPClass) SNMP request timed out!");
    // Nothing listens on the port.
    const VrxctlResult silent = runner.run({QStringLiteral("read"), QStringLiteral("-c"), QStringLiteral("tandem"),
                                            QStringLiteral("-t"), QStringLiteral("0.2"), QStringLiteral("-r"),
                                            QStringLiteral("0"), QStringLiteral("127.0.0.1:%1").arg(freeLoopbackUdpPort()),
                                            Information});
    // The short -t 0.2 and -r 0 keep this run brief. The result is exit 1 with nothing on standard
    // output, as for any agent failure.
    EXPECT_EQ(silent.exitCode, 1);
    EXPECT_EQ(silent.err.trimmed(), timedOut);
    EXPECT_EQ(silent.out, QString());

    // A simulator that answers no request: a write times out the same way.
    VrxSimFixture sim({QStringLiteral("--stop-after"), QStringLiteral("0")});
    ASSERT_TRUE(sim.start()) << sim.output().toStdString();
    // A set that uses -W as its write community and allows one retry. Even with the retry, the
    // result is the same single timeout line.
    const VrxctlResult stopped = runner.run({QStringLiteral("set"), QStringLiteral("-c"), QStringLiteral("tandem"),
                                             QStringLiteral("-W"), QStringLiteral("harbour"), QStringLiteral("-t"),
                                             QStringLiteral("0.2"), QStringLiteral("-r"), QStringLiteral("1"),
                                             QStringLiteral("127.0.0.1:%1").arg(sim.port()),
                                             QStringLiteral("Basic Configuration > Device Management > Alarm Link Settings"),
                                             QStringLiteral("Device Alarm Link Change=disabled")});
    EXPECT_EQ(stopped.exitCode, 1);
    EXPECT_EQ(stopped.err.trimmed(), timedOut);
}

// A walk the agent does not advance (it answers every get-next with the
// OID asked for), and an editor whose objects the agent does not have: the
// window would show part of a table or "(NULL)" fields without a word;
// vrxctl says so and ends with 1, printing no table.
TEST(VrxctlConnection, WhatTheAgentCannotGiveIsAnError)
{
    const VrxctlRunner runner;
    VrxSimFixture stuck({QStringLiteral("--stuck-getnext")});
    ASSERT_TRUE(stuck.start()) << stuck.output().toStdString();
    // Port Table is walked with get-next. The error has to come before any row is printed, because
    // standard output must stay empty.
    const VrxctlResult walk = runner.run({QStringLiteral("read"), QStringLiteral("-c"), QStringLiteral("tandem"),
                                          QStringLiteral("127.0.0.1:%1").arg(stuck.port()),
                                          QStringLiteral("Bridge > 802.1D > Port Table")});
    EXPECT_EQ(walk.exitCode, 1) << walk.out.toStdString();
    EXPECT_TRUE(walk.err.contains(QStringLiteral("the agent does not advance the walk"))) << walk.err.toStdString();
    EXPECT_EQ(walk.out, QString());

    SnmpdFixture snmpd;
    // The fixture's own read community is used, so the failure comes from the missing objects and
    // not from authentication.
    ASSERT_TRUE(snmpd.start()) << snmpd.output().toStdString();
    const VrxctlResult editor = runner.run({QStringLiteral("read"), QStringLiteral("-c"), QLatin1String(SnmpdFixture::ReadCommunity),
                                            QStringLiteral("127.0.0.1:%1").arg(snmpd.port()),
                                            QStringLiteral("Basic Configuration > Device Management > Alarm Link Settings")});
    // Standard output goes into the failure text so that any partly printed table shows up when
    // this check fails.
    EXPECT_EQ(editor.exitCode, 1) << editor.out.toStdString();
    EXPECT_TRUE(editor.err.contains(QStringLiteral("the agent has none of this window's objects"))) << editor.err.toStdString();
    EXPECT_EQ(editor.out, QString());
}

// A read that takes longer than two seconds counts its rows on standard
// error when a person watches it (a terminal), and says nothing of it to a
// script.
TEST(VrxctlConnection, ALongReadShowsItsProgressOnATerminal)
{
    const QString script = QStandardPaths::findExecutable(QStringLiteral("script"));
    // script(1) runs vrxctl under a pseudo-terminal. Without script(1) the test is skipped rather
    // than failed.
    if (script.isEmpty())
        GTEST_SKIP() << "no script(1) to give vrxctl a terminal";
    // A 150 ms delay on each answer, plus one request per row, pushes the read past two seconds
    // once it has made 14 requests (14 × 150 ms = 2.1 s).
    VrxSimFixture sim({QStringLiteral("--delay-ms"), QStringLiteral("150")});
    ASSERT_TRUE(sim.start()) << sim.output().toStdString();
    const QStringList arguments = {QStringLiteral("read"), QStringLiteral("-c"), QStringLiteral("tandem"),
                                   QStringLiteral("127.0.0.1:%1").arg(sim.port()), QStringLiteral("Bridge > 802.1D > Port Table"),
                                   QStringLiteral("--get-next")}; // one request per row: a long read

    const VrxctlRunner runner;
    // First the piped run, whose standard error is not a terminal. It must succeed with an empty
    // standard error, which shows that no progress count is written to a script. Its output also
    // supplies the row checked at the end.
    const VrxctlResult piped = runner.run(arguments);
    ASSERT_EQ(piped.exitCode, 0) << piped.err.toStdString();
    EXPECT_EQ(piped.err, QString());

    // Each argument is wrapped in single quotes so that the spaces and > characters in the window
    // path reach vrxctl as one word through script's shell.
    QString command = VrxctlRunner::binary();
    for (const QString& a : arguments)
        command += QStringLiteral(" '") + a + QLatin1Char('\'');
    QProcess terminal;
    // -q silences script's own messages, -e passes on the child's exit code, and -c runs the
    // command. /dev/null discards the typescript, so standard output carries everything the
    // terminal showed, with stderr and stdout merged.
    terminal.start(script, {QStringLiteral("-qec"), command, QStringLiteral("/dev/null")});
    ASSERT_TRUE(terminal.waitForFinished(60000));
    const QString seen = QString::fromUtf8(terminal.readAllStandardOutput());
    EXPECT_EQ(terminal.exitCode(), 0) << seen.toStdString();
    EXPECT_TRUE(seen.contains(QStringLiteral("rows read so far"))) << seen.toStdString();
    // value(1) is the first data row after the header in the piped output. Finding it in the
    // terminal text shows the table still follows the progress lines.
    EXPECT_TRUE(seen.contains(piped.out.split(QLatin1Char('\n')).value(1))) << "the rows follow";
}

// One refused command line. name becomes the test name suffix, every AGENT in arguments is
// replaced by a free local port, environment is passed to the run, and message must appear in
// standard error.
struct UsageCase {
    const char* name;
    QStringList arguments;
    QMap<QString, QString> environment;
    const char* message; // part of it
};

class VrxctlUsage : public ::testing::TestWithParam<UsageCase> {};

TEST_P(VrxctlUsage, IsRefusedBeforeAnythingIsSent)
{
    const UsageCase& c = GetParam();
    const VrxctlRunner runner;
    // Any agent the cases name is a port nothing listens on.
    QStringList arguments = c.arguments;
    arguments.replaceInStrings(QStringLiteral("AGENT"), QStringLiteral("127.0.0.1:%1").arg(freeLoopbackUdpPort()));
    const VrxctlResult result = runner.run(arguments, c.environment);
    // Exit 2 marks a refusal of the command line, as opposed to the 1 for agent failures checked
    // above.
    EXPECT_EQ(result.exitCode, 2) << result.err.toStdString();
    EXPECT_TRUE(result.err.contains(QString::fromUtf8(c.message))) << result.err.toStdString();
    EXPECT_EQ(result.out, QString());
    // These are the secret values the cases pass, as a password, a community or a value in the
    // wrong place. None may appear in standard error, whichever case runs.
    for (const QString& secret : {QStringLiteral("short7!"), QStringLiteral("privpass123"), QStringLiteral("s3cret-community")})
        EXPECT_FALSE(result.err.contains(secret));
}

// The lambda turns each case's name into its test name, so names must be unique and made only of
// letters, digits and underscores. Each message is matched as a substring, so a case can check
// only the telling part of a longer text.
INSTANTIATE_TEST_SUITE_P(
    Cases, VrxctlUsage,
    ::testing::Values(
        UsageCase{"NoCommand", {}, {}, "no command given"},
        UsageCase{"UnknownCommand", {"frobnicate"}, {}, "unknown command \"frobnicate\""},
        UsageCase{"NoPath", {"read", "-c", "x", "AGENT"}, {}, "needs the agent and the window path"},
        UsageCase{"PortZero", {"read", "-c", "x", "127.0.0.1:0", "Bridge > 802.1D > Information"}, {}, "port must be a number from 1 to 65535"},
        // Host forms that would reach some other place than the one meant.
        UsageCase{"SlashDropsThePort", {"read", "-c", "x", "127.0.0.1/16100", "Bridge > 802.1D > Information"}, {},
                  "\"127.0.0.1/16100\" is no IPv4 address or host name"},
        UsageCase{"NoSuchAddress", {"read", "-c", "x", "999.1.1.1:161", "Bridge > 802.1D > Information"}, {},
                  "is no IPv4 address or host name"},
        UsageCase{"ShortAddress", {"read", "-c", "x", "127.1", "Bridge > 802.1D > Information"}, {}, "is no IPv4 address or host name"},
        // The resolver would read these as 127.0.0.1, or the port as another number.
        UsageCase{"HexShortAddress", {"read", "-c", "x", "0x7f.1:16100", "Bridge > 802.1D > Information"}, {},
                  "\"0x7f.1\" is no IPv4 address or host name"},
        UsageCase{"WholeNumberAddress", {"read", "-c", "x", "2130706433", "Bridge > 802.1D > Information"}, {},
                  "is no IPv4 address or host name"},
        UsageCase{"PlusBeforePort", {"read", "-c", "x", "127.0.0.1:+16100", "Bridge > 802.1D > Information"}, {},
                  "port must be a number from 1 to 65535"},
        UsageCase{"BlankBeforePort", {"read", "-c", "x", "127.0.0.1: 16100", "Bridge > 802.1D > Information"}, {},
                  "port must be a number from 1 to 65535"},
        UsageCase{"BlankInHost", {"read", "-c", "x", "my switch", "Bridge > 802.1D > Information"}, {}, "is no IPv4 address or host name"},
        UsageCase{"OtherTransport", {"read", "-c", "x", "tcp:127.0.0.1:161", "Bridge > 802.1D > Information"}, {}, "UDP and IPv4 only"},
        UsageCase{"NoCommunity", {"read", "AGENT", "Bridge > 802.1D > Information"}, {}, "need a community"},
        UsageCase{"CommunityNotEchoed", {"read", "-v", "4", "-c", "s3cret-community", "AGENT", "Bridge > 802.1D > Information"}, {}, "-v takes 1, 2c or 3"},
        UsageCase{"NoUser", {"read", "-v", "3", "AGENT", "Bridge > 802.1D > Information"}, {}, "needs a user name"},
        UsageCase{"ShortPassword", {"read", "-v", "3", "-u", "ops", "-a", "SHA", "-A", "short7!", "AGENT", "Bridge > 802.1D > Information"}, {},
                  "at least 8 characters"},
        // A password typed in the place of a protocol or level is not shown.
        UsageCase{"PasswordAsAuthProtocol", {"read", "-v", "3", "-u", "ops", "-a", "privpass123", "AGENT", "Bridge > 802.1D > Information"},
                  {{"VRXCTL_AUTH_PASSWORD", "authpass123"}}, "-a takes the authentication protocol: MD5, SHA"},
        UsageCase{"PasswordAsPrivProtocol", {"read", "-v", "3", "-u", "ops", "-a", "SHA", "-x", "privpass123", "AGENT", "Bridge > 802.1D > Information"},
                  {{"VRXCTL_AUTH_PASSWORD", "authpass123"}, {"VRXCTL_PRIV_PASSWORD", "privpass124"}}, "-x takes the privacy protocol: DES, AES"},
        UsageCase{"PasswordAsLevel", {"read", "-v", "3", "-u", "ops", "-l", "privpass123", "AGENT", "Bridge > 802.1D > Information"}, {},
                  "-l takes the security level: noAuthNoPriv, authNoPriv or authPriv"},
        UsageCase{"NoPrivProtocol", {"read", "-v", "3", "-u", "ops", "-a", "SHA", "-A", "authpass123", "AGENT", "Bridge > 802.1D > Information"},
                  {{"VRXCTL_PRIV_PASSWORD", "privpass123"}}, "needs the privacy protocol"},
        UsageCase{"BadTimeout", {"read", "-c", "x", "-t", "0", "AGENT", "Bridge > 802.1D > Information"}, {}, "-t takes a time-out"},
        UsageCase{"UnknownOption", {"read", "-c", "x", "-Q", "AGENT", "Bridge > 802.1D > Information"}, {}, "unknown option -Q"},
        UsageCase{"UnknownWindow", {"read", "-c", "x", "AGENT", "Bridge > 802.1D > Nothing"}, {}, "no menu command"},
        UsageCase{"DedicatedForm", {"read", "-c", "x", "AGENT", "VLAN > 802.1Q > 802.1Q VLAN > Static Table"}, {},
                  "opens the form TVlanStaticForm"},
        UsageCase{"PageWindowWithoutPage", {"read", "-c", "x", "AGENT", "Layer 2 > ACL > Packet Content Mask"}, {},
                  "\"Packet Content Offsets\""},
        UsageCase{"NoSuchPage", {"read", "-c", "x", "AGENT", "Layer 2 > ACL > Packet Content Mask > Other"}, {}, "has no page"},
        UsageCase{"SetWithoutValues", {"set", "-c", "x", "AGENT", "Bridge > 802.1D > Information"}, {}, "needs at least one FIELD=VALUE"},
        UsageCase{"RowOnRead", {"read", "-c", "x", "AGENT", "Bridge > 802.1D > Information", "--row", "1"}, {}, "--row does not go with read"},
        UsageCase{"DeleteWithoutRow", {"delete", "-c", "x", "AGENT", "Bridge > 802.1D > Information"}, {}, "delete needs the row"},
        UsageCase{"BadFormat", {"read", "-c", "x", "AGENT", "Bridge > 802.1D > Information", "--format", "xml"}, {}, "--format takes tsv, csv or json"},
        UsageCase{"NoAddHere", {"add", "-c", "x", "AGENT", "Bridge > 802.1D > Information", "Number Ports=1"}, {}, "this window has no Add"}),
    [](const ::testing::TestParamInfo<UsageCase>& info) { return std::string(info.param.name); });

} // namespace
