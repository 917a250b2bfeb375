// vrx-screenshot against vrx-sim: the menu as JSON lines, a window opened
// from its menu path to a picture with its status line, the steps of an
// actions file carried out in that window, and the command lines and
// actions files it refuses.
#include "MainWindowFixture.h"

#include "data/MenuCatalogue.h"
#include "support/FreePort.h"
#include "support/QtPrinters.h"
#include "support/VrxSimFixture.h"
#include "windows/FormRegistry.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

struct ToolRun {
    int exitCode = -1;
    QString out;
    QString err;
};

class ScreenshotTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        writeCfg(sim->port(), 1);
    }
    // input goes to the tool's standard input (an actions file "-").
    ToolRun screenshot(const QStringList& arguments, const QByteArray& input = {})
    {
        QProcess process;
        process.setWorkingDirectory(dir.path());
        process.start(QStringLiteral(VRX_BINARY_DIR "/bin/vrx-screenshot"), arguments);
        process.write(input);
        process.closeWriteChannel();
        ToolRun run;
        if (!process.waitForFinished(90000)) {
            process.kill();
            process.waitForFinished();
        }
        run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        run.out = QString::fromUtf8(process.readAllStandardOutput());
        run.err = QString::fromUtf8(process.readAllStandardError());
        return run;
    }
    static QStringList device()
    {
        return {QStringLiteral("/I127.0.0.1"), QStringLiteral("/Rtandem"), QStringLiteral("/Wharbour")};
    }
};

TEST_F(ScreenshotTest, MenuPrintsEveryCommandWithWhatItOpensAndWhetherItIsEnabled)
{
    const ToolRun run = screenshot(QStringList{QStringLiteral("--menu")} + device());
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const auto commands = MenuCatalogue::commands();
    ASSERT_EQ(lines.size(), qsizetype(commands.size()));

    for (qsizetype i = 0; i < lines.size(); ++i) {
        const MenuCommand& c = commands[std::size_t(i)];
        QJsonParseError error;
        const QJsonObject line = QJsonDocument::fromJson(lines[i].toUtf8(), &error).object();
        ASSERT_EQ(error.error, QJsonParseError::NoError) << lines[i].toStdString();
        EXPECT_EQ(line.value(QStringLiteral("path")).toString(), MenuCatalogue::pathText(c));
        // SNMPv2c: the whole "SNMP V3" menu is greyed; forms not built yet are too.
        bool enabled = c.enabling != MenuEnabling::SnmpV3Only
                       && MenuCatalogue::menus()[std::size_t(c.menu)].enabling != MenuEnabling::SnmpV3Only;
        if (c.opens == MenuOpens::Form)
            enabled = enabled && FormRegistry::has(QString::fromLatin1(c.formClass));
        EXPECT_EQ(line.value(QStringLiteral("enabled")).toBool(), enabled) << lines[i].toStdString();
    }
    const struct {
        const char* path;
        const char* opens;
        const char* key;
        const char* value;
    } samples[] = {
        {"Bridge > 802.1D > Port Table", "list", "title", "Port Table"},
        {"Help > About", "form", "form", "TAboutForm"},
        {"Basic Configuration > MIB II > IF Table", "siblingTool", "toolPage", "/TMIB_IFTable"},
        {"Basic Configuration > Reboot", "action", "action", "reboot"},
    };
    for (const auto& sample : samples) {
        const auto found = std::find_if(lines.begin(), lines.end(), [&](const QString& text) {
            return text.contains(QStringLiteral("\"path\":\"%1\"").arg(QLatin1String(sample.path)));
        });
        ASSERT_NE(found, lines.end()) << sample.path;
        const QJsonObject line = QJsonDocument::fromJson(found->toUtf8()).object();
        EXPECT_EQ(line.value(QStringLiteral("opens")).toString(), QLatin1String(sample.opens)) << sample.path;
        EXPECT_EQ(line.value(QLatin1String(sample.key)).toString(), QLatin1String(sample.value)) << sample.path;
    }
}

TEST_F(ScreenshotTest, OpenSavesTheWindowAfterItsFirstReadAndPrintsItsStatusLine)
{
    const QString picture = dir.filePath(QStringLiteral("port-table.png"));
    // Captions compare without their trailing blanks.
    const ToolRun run = screenshot(QStringList{QStringLiteral("--open"), QStringLiteral("Bridge > 802.1D > Port Table"),
                                           picture} + device());
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("Get: Ok!"))) << run.out.toStdString();
    const QImage image(picture);
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 100);

    const QString about = dir.filePath(QStringLiteral("about.png"));
    const ToolRun aboutRun = screenshot(QStringList{QStringLiteral("--open"), QStringLiteral("Help > About"), about} + device());
    EXPECT_EQ(aboutRun.exitCode, 0) << aboutRun.err.toStdString();
    EXPECT_FALSE(QImage(about).isNull());
}

// A window whose first read outlasts --wait-ms, one that refuses to close
// while it reads among them: its reads are stopped, it closes, and the
// program ends with 3 (a kill at the runner's bound would read -1).
TEST_F(ScreenshotTest, AFirstReadThatOutlastsTheWaitEndsWithThreeOnceTheReadsAreStopped)
{
    const QStringList slowAgents[] = {
        {QStringLiteral("--delay-ms"), QStringLiteral("6000")},
        {QStringLiteral("--delay-ms"), QStringLiteral("1500"), QStringLiteral("--stop-after"), QStringLiteral("2")},
    };
    for (const QStringList& slowAgent : slowAgents) {
        SCOPED_TRACE(slowAgent.join(QLatin1Char(' ')).toStdString());
        VrxSimFixture slow(slowAgent);
        ASSERT_TRUE(slow.start()) << slow.output().toStdString();
        writeCfg(slow.port(), 1);
        const QString picture = dir.filePath(QStringLiteral("member-switch.png"));
        const ToolRun run = screenshot(QStringList{QStringLiteral("--open"), QStringLiteral("Single IP > Member Switch"),
                                                   picture, QStringLiteral("--wait-ms"), QStringLiteral("3000")}
                                       + device());
        EXPECT_EQ(run.exitCode, 3) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("did not finish within 3000 ms"))) << run.err.toStdString();
        EXPECT_FALSE(QImage(picture).isNull());
    }
}

TEST_F(ScreenshotTest, RefusesWhatItCannotOpenWithAClearMessage)
{
    const QString picture = dir.filePath(QStringLiteral("x.png"));
    const QStringList d = device();
    const auto open = [&](const char* path) { return QStringList{QStringLiteral("--open"), QLatin1String(path), picture} + d; };
    const struct {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {open("Bridge > No Such Item"), "no menu command"},
        {open("Basic Configuration > Reboot"), "opens no window"},
        {open("SNMP V3 > SNMP Engine"), "is not available"},
        {QStringList{picture} + d + QStringList{QStringLiteral("--open")}, "--open needs a value"},
        {QStringList{picture, QStringLiteral("--wait-ms"), QStringLiteral("soon")} + d, "--wait-ms takes a number"},
        {QStringList{QStringLiteral("--menu"), QStringLiteral("--open"), QStringLiteral("Help > About")} + d,
         "do not go together"},
        {QStringList{QStringLiteral("--frobnicate")} + d, "unknown option --frobnicate"},
        {QStringList{picture}, "no device parameters"},
        {QStringList{picture, QStringLiteral("--actions"), QStringLiteral("-")} + d, "--actions goes with --open"},
        {open("Help > About") + QStringList{QStringLiteral("--actions"), dir.filePath(QStringLiteral("none.txt"))},
         "cannot read the actions file"},
    };
    for (const auto& c : cases) {
        const ToolRun run = screenshot(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.message;
        EXPECT_TRUE(run.err.contains(QLatin1String(c.message))) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(picture)) << c.message;
    }
}

// What an actions run printed: its JSON lines, and the status line (the
// last line, not JSON).
struct ActionsOutput {
    QList<QJsonObject> lines;
    QString status;

    explicit ActionsOutput(const QString& out)
    {
        for (const QString& text : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            QJsonParseError error;
            const QJsonDocument line = QJsonDocument::fromJson(text.toUtf8(), &error);
            if (error.error == QJsonParseError::NoError && line.isObject())
                lines << line.object();
            else
                status = text;
        }
    }
    // The lines that have the key, in order.
    QList<QJsonObject> with(const char* key) const
    {
        QList<QJsonObject> found;
        for (const QJsonObject& line : lines)
            if (line.contains(QLatin1String(key)))
                found << line;
        return found;
    }
    // The dump line of a control; empty when there is none.
    QJsonObject control(const char* name) const
    {
        for (const QJsonObject& line : with("class"))
            if (line.value(QStringLiteral("name")).toString() == QLatin1String(name))
                return line;
        return {};
    }
};

constexpr char StaticVlans[] = "VLAN > 802.1Q > 802.1Q VLAN > Static Table";
constexpr char VlanNameOid[] = "1.3.6.1.2.1.17.7.1.4.3.1.1";

class ScreenshotActionsTest : public ScreenshotTest {
protected:
    // Opens the window, carries out the steps (given on standard input)
    // and answers what the tool printed; exitCode and err in run.
    ActionsOutput act(const char* path, const QByteArray& steps, ToolRun& run, int waitMs = 20000)
    {
        picture = dir.filePath(QStringLiteral("window.png"));
        QFile::remove(picture);
        run = screenshot(QStringList{QStringLiteral("--open"), QLatin1String(path), picture, QStringLiteral("--wait-ms"),
                                     QString::number(waitMs), QStringLiteral("--actions"), QStringLiteral("-")}
                             + device(),
                         steps);
        return ActionsOutput(run.out);
    }
    // The SET requests vrx-sim received after the first `since`.
    static QList<SetLog::Entry> setsSince(qsizetype since) { return sim->sets().mid(since); }

    QString picture;
};

// The main path of an acceptance test: a row selected by its caption
// column, a text typed, Set clicked; the next steps wait for the write and
// the read after it, and the dump shows what the device now has.
TEST_F(ScreenshotActionsTest, SelectSetClickWaitAndDumpWriteTheTypedNameAndShowItReadBack)
{
    const qsizetype before = sim->sets().size();
    ToolRun run;
    const ActionsOutput output = act(StaticVlans,
                                     "# rename VLAN 1\n"
                                     "select-row VLAN Index=1\n"
                                     "\n"
                                     "set ED_VLANName lobby floor\n"
                                     "click SetBtn\n"
                                     "wait-read\n"
                                     "select-row VLAN Index=1\n"
                                     "dump\n",
                                     run);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString() << run.out.toStdString();
    EXPECT_TRUE(output.with("error").isEmpty()) << run.out.toStdString();

    const QList<SetLog::Entry> sets = setsSince(before);
    ASSERT_FALSE(sets.isEmpty());
    EXPECT_EQ(sets.first().value(QStringLiteral("%1.1").arg(QLatin1String(VlanNameOid))), QStringLiteral("lobby floor"));
    for (const SetLog::Entry& entry : sets)
        for (const SetLog::Binding& binding : entry.bindings)
            EXPECT_TRUE(binding.oid.endsWith(QStringLiteral(".1"))) << "only VLAN 1 is written: " << binding.oid.toStdString();

    const QJsonObject name = output.control("ED_VLANName");
    EXPECT_EQ(name.value(QStringLiteral("text")).toString(), QStringLiteral("lobby floor"));
    EXPECT_EQ(name.value(QStringLiteral("class")).toString(), QStringLiteral("QLineEdit"));
    // The selected row's index is locked; the row read back has the new name.
    EXPECT_TRUE(output.control("ED_VLANID").value(QStringLiteral("readOnly")).toBool());
    const QJsonObject list = output.control("LV_dot1qVlanStaticEntry");
    const QJsonArray rows = list.value(QStringLiteral("rows")).toArray();
    const int selected = list.value(QStringLiteral("selected")).toInt(-1);
    ASSERT_GE(selected, 0);
    ASSERT_LT(selected, rows.size());
    EXPECT_EQ(rows[selected].toArray().at(0).toString(), QStringLiteral("1"));
    EXPECT_EQ(rows[selected].toArray().at(1).toString(), QStringLiteral("lobby floor"));
    EXPECT_EQ(output.control("SetBtn").value(QStringLiteral("text")).toString(), QStringLiteral("Set"));
    EXPECT_TRUE(output.status.startsWith(QStringLiteral("Get: Ok!"))) << output.status.toStdString();
    EXPECT_FALSE(QImage(picture).isNull());
}

// A step a user could not do ends the run with 4 and its reason, names
// its line, and nothing after it happens: no write reaches the device.
TEST_F(ScreenshotActionsTest, AStepThatCannotBeDoneEndsWithFourNamingItsLineAndWritesNothing)
{
    const struct {
        const char* steps;
        const char* error;
    } cases[] = {
        // The selected row's index cannot be retyped: VLAN 20 is never written.
        {"select-row 0\nset ED_VLANID 20\nclick SetBtn\n", "line 2: ED_VLANID is read-only"},
        {"click NoSuchBtn\n", "line 1: no control \"NoSuchBtn\" in TVlanStaticForm"},
        {"click ED_VLANName\n", "line 1: ED_VLANName is a QLineEdit, not a button"},
        {"set RefreshBtn 5\n", "line 1: RefreshBtn is a QPushButton, not an edit"},
        {"tick ED_VLANName on\n", "not a box that ticks"},
        {"# no row selected\nclick SetBtn\n", "line 2: SetBtn is disabled"},
        {"select-row 99\nclick DeleteBtn\n", "line 1: LV_dot1qVlanStaticEntry has no row 99"},
        {"select-row Name=no such vlan\nclick DeleteBtn\n", "has no row whose Name is \"no such vlan\""},
        {"select-row VID=1\n", "has no column \"VID\""},
        {"select-row LV_nothing 0\n", "no list \"LV_nothing\""},
        {"select-row 0\nchoose Status gone\nclick SetBtn\n", "line 2: Status has no item \"gone\""},
        // The box of a bad VLAN ID offers OK only.
        {"set ED_VLANID 5000\nanswer cancel\nclick AddBtn\nclick AddBtn\n", "line 3: the box"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steps);
        const qsizetype before = sim->sets().size();
        ToolRun run;
        const ActionsOutput output = act(StaticVlans, c.steps, run);
        EXPECT_EQ(run.exitCode, 4) << run.err.toStdString();
        const QList<QJsonObject> errors = output.with("error");
        ASSERT_EQ(errors.size(), 1) << run.out.toStdString();
        EXPECT_TRUE(errors[0].value(QStringLiteral("error")).toString().contains(QLatin1String(c.error)))
            << run.out.toStdString();
        EXPECT_TRUE(setsSince(before).isEmpty());
        // What the window showed when it stopped is still saved.
        EXPECT_FALSE(QImage(picture).isNull());
    }
}

// After a read that failed, the window's write buttons are off: a click on
// one is refused, and the status line printed at the end names the failure.
TEST_F(ScreenshotActionsTest, AWriteButtonOfAWindowWhoseReadFailedIsRefused)
{
    writeCfg(freeLoopbackUdpPort(), 1);
    ToolRun run;
    const ActionsOutput output = act(StaticVlans, "wait-read\nclick AddBtn\n", run);
    EXPECT_EQ(run.exitCode, 4) << run.err.toStdString();
    const QList<QJsonObject> errors = output.with("error");
    ASSERT_EQ(errors.size(), 1) << run.out.toStdString();
    EXPECT_EQ(errors[0].value(QStringLiteral("error")).toString(), QStringLiteral("line 2: AddBtn is disabled"));
    EXPECT_TRUE(output.status.contains(QStringLiteral("timed out"))) << output.status.toStdString();
}

// Every box is a JSON line with the answer it was given: ok unless a step
// said otherwise, and the answer told goes to the next box only.
TEST_F(ScreenshotActionsTest, MessageBoxesArePrintedWithTheAnswerTheyWereGiven)
{
    const struct {
        const char* path;
        const char* steps;
        QStringList answers;
        const char* text;
        const char* value; // a value the SETs of the run carry count times
        int count;
    } cases[] = {
        // A bad VLAN ID typed, then Add: the check's box, and no VLAN made.
        {StaticVlans, "set ED_VLANID 5000\nclick AddBtn\n", {QStringLiteral("ok")}, "between 1 and 4094", "VLAN5000", 0},
        // Enabling the spanning tree asks first: cancelled, nothing enables
        // it; the next box is answered ok again, and the tree is enabled (3).
        {"Bridge > Spanning Tree Algorithm",
         "choose ComboBox1 disabled\nclick SetButton\nwait-read\nchoose ComboBox1 enabled\nanswer cancel\nclick SetButton\n"
         "choose ComboBox1 enabled\nclick SetButton\n",
         {QStringLiteral("cancel"), QStringLiteral("ok")}, "enable STP", "3", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steps);
        const qsizetype before = sim->sets().size();
        ToolRun run;
        const ActionsOutput output = act(c.path, c.steps, run);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString() << run.out.toStdString();
        const QList<QJsonObject> boxes = output.with("box");
        QStringList answers;
        for (const QJsonObject& box : boxes) {
            answers << box.value(QStringLiteral("answer")).toString();
            EXPECT_TRUE(box.value(QStringLiteral("text")).toString().contains(QLatin1String(c.text)))
                << box.value(QStringLiteral("text")).toString().toStdString();
            EXPECT_FALSE(box.value(QStringLiteral("box")).toString().isEmpty());
        }
        EXPECT_EQ(answers, c.answers);
        int count = 0;
        for (const SetLog::Entry& entry : setsSince(before))
            for (const SetLog::Binding& binding : entry.bindings)
                count += binding.value == QLatin1String(c.value);
        EXPECT_EQ(count, c.count);
    }
}

// A malformed actions file is refused as a whole, naming its line, before
// the device is reached: no window, no picture, no status line.
TEST_F(ScreenshotActionsTest, AMalformedActionsFileIsRefusedNamingItsLineBeforeAnythingIsDone)
{
    const struct {
        const char* steps;
        const char* error;
    } cases[] = {
        {"dump\nfrobnicate X\n", "line 2: unknown step \"frobnicate\""},
        {"# a comment\n\nset ED_VLANName\n", "line 3: set takes a control name and a text"},
        {"tick Box1 maybe\n", "line 1: tick takes a control name and on or off"},
        {"choose Status\n", "line 1: choose takes a control name and an item's text"},
        {"select-row\n", "line 1: select-row takes a row"},
        {"select-row -1\n", "line 1: select-row takes a row"},
        {"click\n", "line 1: click takes one control name"},
        {"click SetBtn AddBtn\n", "line 1: click takes one control name"},
        {"wait-read 500\n", "line 1: wait-read takes nothing more"},
        {"answer maybe\n", "line 1: answer takes ok, yes, no or cancel"},
        {"select-row 0\r\nclick SetBtn\r\nDump\r\n", "line 3: unknown step \"Dump\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steps);
        const qsizetype before = sim->sets().size();
        ToolRun run;
        const ActionsOutput output = act(StaticVlans, c.steps, run);
        EXPECT_EQ(run.exitCode, 4) << run.err.toStdString();
        ASSERT_EQ(output.lines.size(), 1) << run.out.toStdString();
        EXPECT_TRUE(output.lines[0].value(QStringLiteral("error")).toString().startsWith(QLatin1String(c.error)))
            << run.out.toStdString();
        EXPECT_TRUE(output.status.isEmpty()) << output.status.toStdString();
        EXPECT_FALSE(QFile::exists(picture));
        EXPECT_TRUE(setsSince(before).isEmpty());
    }
}

} // namespace
