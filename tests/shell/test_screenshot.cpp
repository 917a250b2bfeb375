// vrx-screenshot against vrx-sim: the menu as JSON lines, a window opened
// from its menu path to a picture with its status line, and the command
// lines it refuses.
#include "MainWindowFixture.h"

#include "data/MenuCatalogue.h"
#include "support/QtPrinters.h"
#include "support/VrxSimFixture.h"
#include "windows/FormRegistry.h"

#include <QImage>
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
    ToolRun screenshot(const QStringList& arguments)
    {
        QProcess process;
        process.setWorkingDirectory(dir.path());
        process.start(QStringLiteral(VRX_BINARY_DIR "/bin/vrx-screenshot"), arguments);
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
    };
    for (const auto& c : cases) {
        const ToolRun run = screenshot(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.message;
        EXPECT_TRUE(run.err.contains(QLatin1String(c.message))) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(picture)) << c.message;
    }
}

} // namespace
