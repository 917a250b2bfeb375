// Starting and stopping vrx-sim: its command line and device profile are
// checked with clear messages, it stops cleanly on a signal, and it keeps
// its state (and no secret) in its own folder.
#include "SimToolCalls.h"
#include "support/FreePort.h"

#include <QDirIterator>
#include <QFile>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>
#include <signal.h>

namespace {

ToolResult runSim(const QStringList& arguments)
{
    // Runs the simulator binary through the same helper as the SNMP tools. Its results therefore
    // carry the same code, out and err fields.
    return runSnmpTool(VrxSimFixture::binary(), arguments, 20000);
}

TEST(SimStartup, HelpDocumentsEveryOption)
{
    const ToolResult help = runSim({QStringLiteral("--help")});
    ASSERT_EQ(help.code, 0);
    // Besides every option, the help must name SIGTERM, the commitFailed status and the line
    // format of --log-sets.
    for (const char* option : {"--listen", "--read-community", "--write-community", "--user", "--state-dir", "--profile",
                               "--fdb-entries", "--check", "--delay-ms", "--drop-rate", "--stop-after", "--stuck-getnext",
                               "--seed", "--exit-with-parent", "--help", "--version", "SIGTERM", "--fail-set", "commitFailed",
                               "--log-sets", "TIME REQUEST-ID [OID TYPE VALUE]..."})
        EXPECT_TRUE(help.out.contains(QString::fromLatin1(option))) << option;
}

TEST(SimStartup, BadCommandLinesAreRefusedWithAReason)
{
    struct Case {
        QStringList arguments;
        const char* message;
    };
    const Case cases[] = {
        {{"--listen", "127.0.0.1"}, "--listen takes HOST:PORT"},
        {{"--listen", "127.0.0.1:70000"}, "--listen takes HOST:PORT"},
        {{"--user", "bob:SHA:short"}, "passwords need 8 to 256"},
        {{"--user", "bob:SHA1:password1"}, "unknown auth protocol 'SHA1'"},
        {{"--user", "bob:SHA:password1:3DES:password2"}, "unknown priv protocol '3DES'"},
        {{"--user", "bob:SHA"}, "--user takes NAME"},
        {{"--user", "bad name"}, "the name must be"},
        {{"--user", "bob", "--user", "bob"}, "given twice"},
        {{"--drop-rate", "1.5"}, "--drop-rate takes a fraction"},
        {{"--delay-ms", "-1"}, "--delay-ms takes"},
        {{"--stop-after", "x"}, "--stop-after takes"},
        {{"--fdb-entries", "99999999"}, "--fdb-entries takes"},
        {{"--read-community", "harbour"}, "must differ"},
        {{"--read-community", "a b"}, "a community is"},
        {{"--frobnicate"}, "unknown option '--frobnicate'"},
        {{"--profile"}, "--profile needs a value"},
        {{"--stuck-getnext=yes"}, "takes no value"},
        {{"--fail-set", "1.3.x"}, "--fail-set takes OID[=STATUS]"},
        {{"--fail-set", "=commitFailed"}, "--fail-set takes OID[=STATUS]"},
        {{"--fail-set", "1.3.6.1.2.1.1.5.0=noError"}, "unknown error status 'noError'"},
        {{"--fail-set", "1.3.6.1.2.1.1.5.0=19"}, "unknown error status '19'"},
        {{"--log-sets", ""}, "--log-sets needs a file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const ToolResult result = runSim(c.arguments);
        // A refused command line exits with 2. The simulator's own failures, such as an address in
        // use, exit with 1.
        EXPECT_EQ(result.code, 2);
        // Every message starts with the "vrx-sim: " prefix, so the test checks the start of stderr
        // as well as the fragment.
        EXPECT_TRUE(result.err.startsWith(QStringLiteral("vrx-sim: ")) && result.err.contains(QString::fromLatin1(c.message)))
            << result.err.toStdString();
    }
}

TEST(SimStartup, MalformedProfileLinesNameFileLineAndFault)
{
    struct Case {
        const char* line;
        const char* message;
    };
    // The fault lines are checked against a profile whose first two lines give a name object and a
    // table with index 1..10. That is why "...9.1.1.2.99" does not match the index, "table
    // ...9.1.1.5" overlaps, and a second 1.3.6.1.2.1.1.1.0 is "defined twice".
    const Case cases[] = {
        {"1.3.6.1.2.1.1.5.0 strin ro x", "unknown type 'strin'"},
        {"1.3.6.x.1.0 integer ro 1", "bad OID '1.3.6.x.1.0'"},
        {"1.3.6.1.2.1.1.7.0 integer ro seven", "bad INTEGER value 'seven'"},
        {"1.3.6.1.2.1.1.7.0 integer ro 2147483648", "bad INTEGER value '2147483648'"},
        {"1.3.6.1.2.1.1.7.0 gauge ro -1", "bad Gauge32 value '-1'"},
        {"1.3.6.1.2.1.1.5.0 string rw \"unclosed", "a quoted text is not closed"},
        {"1.3.6.1.2.1.1.5.0 string rw", "expected: OID TYPE ACCESS VALUE"},
        {"1.3.6.1.2.1.1.5.0 string xx a", "unknown access 'xx'"},
        {"1.3.6.1.2.1.1.3.0 timeticks rw @uptime", "dynamic value must be read-only"},
        {"1.3.6.1.2.1.1.3.0 timeticks ro @clock", "unknown dynamic source '@clock'"},
        {"1.3.6.1.2.1.1.1.0 string ro again", "defined twice"},
        {"column 1.3.6.1.4.1.9.7.1.2 integer rc 0", "does not belong to a declared table"},
        {"1.3.6.1.4.1.9.1.1.2.99 integer rc 0", "does not match the table's index"},
        {"1.3.6.1.4.1.9.1.1 integer ro 0", "lies in a table but names no column and row"},
        {"table 1.3.6.1.4.1.9.1.1.5 int", "overlaps another table"},
        {"table 1.3.6.1.4.1.9.2.1 int:5..1", "bad index range 'int:5..1'"},
        {"table 1.3.6.1.4.1.9.2.1 int rowstatus=x", "bad table option 'rowstatus=x'"},
        {"1.3.6.1.2.1.1.7.0 integer ro 5 range=1..3", "breaks the object's own constraint"},
        {"1.3.6.1.2.1.1.7.0 integer ro 5 limit=3", "unknown constraint 'limit=3'"},
        {"1.3.6.1.2.1.2.2.1.{5..3} integer ro 1", "bad repetition"},
        {"1.3.6.1.2.1.1.6.0 hex ro 0A0", "pairs of hexadecimal digits"},
        {"1.3.6.1.2.1.1.6.0 string ro \"a\\q\"", "unknown escape"},
        {"1.3.6.1.2.1.1.6.0 ipaddress ro 10.0.0.256", "bad IpAddress value"},
        {"table 1.3.6.1.4.1.9.2.1 int entrystatus=3", "bad table option 'entrystatus=3'"},
        {"table 1.3.6.1.4.1.9.2.1 int entrystatus=0:2", "bad table option 'entrystatus=0:2'"},
        {"1.3.6.1.2.1.1.6.0 hex rw 00 portlist=0", "bad portlist '0'"},
        {"1.3.6.1.2.1.1.6.0 hex rw 00:00:00 portlist=2", "breaks the object's own constraint"},
        {"action 1.3.6.1.2.1.1.1.0 integer", "expected: action OID TYPE RESTING-VALUE"},
        {"action 1.3.6.1.2.1.1.1.0 integer 1", "the resting value's type differs from the object's"},
        {"limit acl-rules-per-prfile 8", "unknown limit 'acl-rules-per-prfile' (known: acl-rule-entries, acl-rules-per-profile)"},
    };
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/broken.profile");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Truncate rewrites the file for each case, so every run holds exactly one bad line.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("1.3.6.1.2.1.1.1.0 string ro \"small\"\n"
                   "table 1.3.6.1.4.1.9.1.1 int:1..10\n");
        // The bad line is always the third, so each message must cite path:3. A valid fourth line
        // follows it.
        file.write(c.line);
        file.write("\n1.3.6.1.2.1.1.2.0 oid ro 1.3.6.1.4.1.9\n");
        file.close();
        // --check: a profile taken by mistake must not leave an agent running.
        const ToolResult result = runSim({QStringLiteral("--check"), QStringLiteral("--profile"), path,
                                          QStringLiteral("--fdb-entries"), QStringLiteral("0")});
        // --check only loads and checks the profile. Exit code 2 marks a bad profile as it does a
        // bad command line.
        EXPECT_EQ(result.code, 2);
        EXPECT_TRUE(result.err.contains(QStringLiteral("vrx-sim: bad device profile: %1:3: ").arg(path)))
            << result.err.toStdString();
        EXPECT_TRUE(result.err.contains(QString::fromLatin1(c.message))) << result.err.toStdString();
    }

    const ToolResult missing =
        runSim({QStringLiteral("--check"), QStringLiteral("--profile"), dir.path() + QStringLiteral("/none.profile")});
    EXPECT_EQ(missing.code, 2);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("cannot open the device profile"))) << missing.err.toStdString();

    QFile binary(path);
    ASSERT_TRUE(binary.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The length is given explicitly, so the embedded zero bytes are written rather than ending
    // the data. The literal is split after \x7f so that the hex escape does not swallow the E and
    // F after it.
    binary.write(QByteArray("1.3.6.1.2.1.1.1.0 string ro x\n\x7f" "ELF\0\0\x01", 38));
    binary.close();
    const ToolResult garbage = runSim({QStringLiteral("--check"), QStringLiteral("--profile"), path});
    EXPECT_EQ(garbage.code, 2);
    EXPECT_TRUE(garbage.err.contains(QStringLiteral(":2: "))) << garbage.err.toStdString();
}

// What is no profile at all is refused at once, with the reason, and
// without reading on: /dev/zero never ends.
TEST(SimStartup, ProfilesThatAreNoTextFilesAreRefused)
{
    QTemporaryDir dir;
    const QString longLine = dir.path() + QStringLiteral("/long-line.profile");
    QFile file(longLine);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A 70 KiB value puts the line over the 64 KiB limit. The 60 KiB file below stays under it and
    // must load.
    file.write("1.3.6.1.2.1.1.1.0 string ro \"" + QByteArray(70 * 1024, 'a') + "\"\n");
    file.close();
    const QString enoughLine = dir.path() + QStringLiteral("/long-value.profile");
    QFile enough(enoughLine);
    ASSERT_TRUE(enough.open(QIODevice::WriteOnly));
    enough.write("1.3.6.1.2.1.1.1.0 string ro \"" + QByteArray(60 * 1024, 'a') + "\"\n");
    enough.close();

    struct Case {
        QString profile;
        // Cases without a message must load and exit with 0. The loop skips the message check for
        // them.
        const char* message; // null: loads
    };
    const Case cases[] = {
        {QStringLiteral("/dev/zero"), "/dev/zero: the device profile is longer than 16 MiB"},
        {dir.path(), ": cannot open the device profile: it is a folder"},
        {longLine, "long-line.profile:1: the line is longer than 64 KiB"},
        {enoughLine, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile.toStdString());
        const ToolResult result = runSim({QStringLiteral("--check"), QStringLiteral("--profile"), c.profile,
                                          QStringLiteral("--fdb-entries"), QStringLiteral("0")});
        if (!c.message) {
            EXPECT_EQ(result.code, 0) << result.err.toStdString();
            continue;
        }
        EXPECT_EQ(result.code, 2) << result.err.toStdString();
        EXPECT_TRUE(result.err.contains(QString::fromLatin1(c.message))) << result.err.toStdString();
    }
}

TEST(SimStartup, ShippedProfileLoads)
{
    const ToolResult check = runSim({QStringLiteral("--check"), QStringLiteral("--profile"), VrxSimFixture::defaultProfile()});
    EXPECT_EQ(check.code, 0) << check.err.toStdString();
    // A successful --check exits with 0 and reports a count of loaded objects on stdout.
    EXPECT_TRUE(check.out.contains(QStringLiteral(" objects"))) << check.out.toStdString();
}

TEST(SimStartup, StopsCleanlyOnTermAndInterruptAndRemovesItsTemporaryState)
{
    for (const int signalNumber : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signalNumber);
        QTemporaryDir temp;
        QProcess sim;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // TMPDIR points at a fresh folder, so the simulator's temporary state folder is created
        // there. The test can then count it: one folder while running, none after it stops.
        env.insert(QStringLiteral("TMPDIR"), temp.path());
        sim.setProcessEnvironment(env);
        sim.setProcessChannelMode(QProcess::MergedChannels);
        // Each signal gets its own free loopback UDP port and its own temporary folder.
        const std::uint16_t port = freeLoopbackUdpPort();
        sim.start(VrxSimFixture::binary(), {QStringLiteral("--listen"), QStringLiteral("127.0.0.1:%1").arg(port)});
        ASSERT_TRUE(sim.waitForStarted(5000));
        QString output;
        // Reads output until "listening on" appears, giving up if 10 s pass without new output.
        // Only then is the signal sent.
        while (!output.contains(QStringLiteral("listening on")) && sim.waitForReadyRead(10000))
            output += QString::fromLocal8Bit(sim.readAll());
        ASSERT_TRUE(output.contains(QStringLiteral("listening on"))) << output.toStdString();
        EXPECT_EQ(QDir(temp.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);

        ::kill(pid_t(sim.processId()), signalNumber);
        ASSERT_TRUE(sim.waitForFinished(5000));
        output += QString::fromLocal8Bit(sim.readAll());
        // Both SIGTERM and SIGINT must end the simulator through a normal exit with code 0 and a
        // "stopped" message, not by death from the signal.
        EXPECT_EQ(sim.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(sim.exitCode(), 0);
        EXPECT_TRUE(output.contains(QStringLiteral("vrx-sim: stopped"))) << output.toStdString();
        EXPECT_TRUE(QDir(temp.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    }
}

TEST(SimStartup, ExitsWithItsParentWhenAsked)
{
    // A shell starts the simulator and ends; the simulator must follow it.
    const ToolResult shell = runSnmpTool(
        QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("\"$0\" --exit-with-parent --listen 127.0.0.1:0 "
                                                                    ">/dev/null 2>&1 & echo $!; sleep 1"),
                               VrxSimFixture::binary()});
    ASSERT_EQ(shell.code, 0) << shell.all().toStdString();
    const pid_t pid = pid_t(shell.out.trimmed().toInt());
    ASSERT_GT(pid, 0);
    // Reads /proc/PID/stat. The state letter follows the last ')' and a space, and the last ')' is
    // used because a process name may itself contain ')'.
    const auto alive = [pid]() {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            return false;
        // A zombie has ended, even if nobody has reaped it yet.
        const QByteArray text = stat.readAll();
        const qsizetype close = text.lastIndexOf(')');
        return close > 0 && text.mid(close + 2, 1) != "Z";
    };
    QElapsedTimer clock;
    clock.start();
    // Polls every 50 ms for up to 10 s, giving the simulator time to notice that its parent shell
    // has ended.
    while (alive() && clock.elapsed() < 10000)
        QThread::msleep(50);
    EXPECT_FALSE(alive());
    // A simulator still running after the check is killed so it does not outlive the test.
    if (alive())
        ::kill(pid, SIGKILL);
}

TEST(SimStartup, AddressInUseIsReported)
{
    VrxSimFixture first;
    ASSERT_TRUE(first.start()) << first.output().toStdString();
    // A second simulator on the first one's port must exit with 1 and name the address it could
    // not bind.
    const ToolResult second = runSim({QStringLiteral("--listen"), QStringLiteral("127.0.0.1:%1").arg(first.port())});
    EXPECT_EQ(second.code, 1);
    EXPECT_TRUE(second.err.contains(QStringLiteral("cannot listen on udp:127.0.0.1:%1").arg(first.port())))
        << second.err.toStdString();
}

TEST(SimStartup, StateFolderKeepsEngineBootsButNoSecrets)
{
    const QStringList user = {QStringLiteral("--user"), QStringLiteral("keeper:SHA:authsecret9:AES:privsecret9"),
                              QStringLiteral("--read-community"), QStringLiteral("readword7")};
    const QStringList security = {QStringLiteral("-v3"), QStringLiteral("-l"), QStringLiteral("authPriv"),
                                  QStringLiteral("-u"), QStringLiteral("keeper"), QStringLiteral("-a"), QStringLiteral("SHA"),
                                  QStringLiteral("-A"), QStringLiteral("authsecret9"), QStringLiteral("-x"),
                                  QStringLiteral("AES"), QStringLiteral("-X"), QStringLiteral("privsecret9"),
                                  QStringLiteral("-On"), QStringLiteral("-t"), QStringLiteral("2")};
    // The same fixture is started twice, so its state folder survives between runs. The stored
    // engineBoots must read 1 after the first run and 2 after the second.
    VrxSimFixture sim(user);
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        ASSERT_TRUE(sim.start()) << sim.output().toStdString();
        // An authPriv get with the user's SHA and AES secrets must succeed before each stop, so
        // the user exists in every run.
        const ToolResult get = runSnmpTool(QStringLiteral("snmpget"),
                                           security + QStringList{sim.agent(), QStringLiteral("1.3.6.1.2.1.1.5.0")});
        EXPECT_EQ(get.code, 0) << get.all().toStdString();
        ASSERT_TRUE(sim.stop());
        QFile persistent(sim.stateDir() + QStringLiteral("/persist/vrx-sim.conf"));
        ASSERT_TRUE(persistent.open(QIODevice::ReadOnly));
        EXPECT_TRUE(persistent.readAll().contains(QByteArray("engineBoots ") + QByteArray::number(run)));
    }
    // Every file under the state folder, at any depth, is searched. None may hold the user's
    // passwords, the community strings or any other listed string.
    QDirIterator files(sim.stateDir(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        for (const char* secret : {"authsecret9", "privsecret9", "readword7", "harbour", "usmUser"})
            EXPECT_FALSE(text.contains(secret)) << file.fileName().toStdString() << " holds " << secret;
    }
}

} // namespace
