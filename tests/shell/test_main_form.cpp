// The main window's construction, creation and first activation, and the
// program entry, offscreen against vrx-sim; the host registry store and the
// current folder lie in a temporary folder.
#include "data/MenuCatalogue.h"
#include "generator/GUIConfigForm.h"
#include "generator/GUIWaitingFormUnit.h"
#include "mgmtlib/NmDefaultDevice.h"
#include "mgmtlib/NmMessageCatalogue.h"
#include "mgmtlib/NmSNMPLedShape.h"
#include "mgmtlib/NmSNMPRequest2Leds.h"
#include "panel/PanelVRX90SFormUnit.h"
#include "platform/GuiDialogs.h"
#include "platform/HostRegistry.h"
#include "shell/MainStartup.h"
#include "shell/MainUnit.h"
#include "shell/ProgramEntry.h"
#include "support/AgentProcess.h"
#include "support/FreePort.h"
#include "support/QtPrinters.h"
#include "support/VrxSimFixture.h"
#include "windows/FormRegistry.h"
#include "MainWindowFixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

class MainFormTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        writeCfg(sim->port(), 1);
    }
    static bool waitFor(const std::function<bool()>& condition, int timeoutMs = 5000)
    {
        QElapsedTimer clock;
        clock.start();
        while (!condition() && clock.elapsed() < timeoutMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return condition();
    }
    static QStringList deviceParameters() { return {QStringLiteral("/I127.0.0.1"), QStringLiteral("/Rtandem")}; }
};

TEST_F(MainFormTest, NoParametersShowsTheMessageAndAsksToEnd)
{
    NmDefaultDevice::instance().device.port = 999;
    TMainForm form({});
    EXPECT_EQ(messages, QStringList{QStringLiteral("No parameter input")});
    EXPECT_TRUE(form.terminateRequested());
    EXPECT_EQ(NmDefaultDevice::instance().device.port, 161); // the library's initial values
    EXPECT_FALSE(form.vacmMenu()->isEnabled());
}

TEST_F(MainFormTest, SnmpV3MenuFollowsTheVersion)
{
    const struct {
        QStringList parameters;
        bool enabled;
    } cases[] = {
        {{"/I127.0.0.1", "/Rtandem", "/Wharbour"}, false},
        {{"/I127.0.0.1", "/v1"}, false},
        {{"/I127.0.0.1", "/v3"}, true},
    };
    for (const auto& c : cases) {
        TMainForm form(c.parameters);
        EXPECT_EQ(form.vacmMenu()->isEnabled(), c.enabled) << c.parameters.join(' ').toStdString();
        EXPECT_EQ(form.vacmMenu()->title(), QStringLiteral("SNMP V3"));
        EXPECT_EQ(form.launchSettings().DeviceAddress, QStringLiteral("127.0.0.1"));
        EXPECT_FALSE(form.terminateRequested());
    }
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(MainFormTest, CataloguesAndCfgComeFromTheHostFolders)
{
    HostRegistry registry(dir.filePath(QStringLiteral("registry.ini")));
    ASSERT_TRUE(registry.writeValue(MainStartup::HelpPathKey, MainStartup::HelpPathValue,
                                    dir.path() + QStringLiteral("\\help\\VRX90S12.hlp")));
    writeFile(QStringLiteral("help/errmsg/nmsnmp.err"), "Fertig!\r\n");

    TMainForm form(deviceParameters());
    EXPECT_EQ(NmMessageCatalogue::entry(NmCatalogue::Library, 0), QStringLiteral("Fertig!"));
    EXPECT_EQ(NmDefaultDevice::instance().device.port, sim->port());
    EXPECT_EQ(NmDefaultDevice::instance().security.version, 1);
    EXPECT_EQ(form.launchSettings().AgentPortText, QString::number(sim->port()));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("127.0.0.1"));
}

TEST_F(MainFormTest, CreationReadsTheDeviceStates)
{
    TMainForm form(deviceParameters());
    EXPECT_EQ(form.ST_RmonState->text(), QStringLiteral("enabled"));
    EXPECT_EQ(form.ST_Version->text(), QStringLiteral("rstp"));
    EXPECT_EQ(form.ST_8021xStatus->text(), QString()); // bound, not read
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(MainFormTest, RmonDisabledGreysTheRmonItemsUntilItIsEnabledAgain)
{
    setSimValue(QStringLiteral("1.3.6.1.4.1.32473.11.113.1.2.2.1.2.16.0"), 2);
    TMainForm form(deviceParameters());
    form.FormActivate();
    for (const char* name : {"Statistics1", "History1", "AlarmEvent1"}) {
        ASSERT_NE(form.actionNamed(QString::fromLatin1(name)), nullptr) << name;
        EXPECT_FALSE(form.actionNamed(QString::fromLatin1(name))->isEnabled()) << name;
    }
    setSimValue(QStringLiteral("1.3.6.1.4.1.32473.11.113.1.2.2.1.2.16.0"), 3);
    form.ReadRmonState();
    for (const char* name : {"Statistics1", "History1", "AlarmEvent1"})
        EXPECT_TRUE(form.actionNamed(QString::fromLatin1(name))->isEnabled()) << name;
    form.CloseFrontPanels();
}

TEST_F(MainFormTest, FirstActivationBuildsOneFrontPanelWithLiveLeds)
{
    TMainForm form(deviceParameters());
    form.FormActivate();
    form.FormActivate(); // later activations do nothing
    ASSERT_EQ(form.frontPanels().size(), 1);
    TPanelVRX90SForm* panel = form.currentFrontPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(form.width(), 614 + 3);
    // The label holds the LED octets' hex text, and the LEDs follow them.
    EXPECT_GE(panel->portspeedled->text().size(), 82) << panel->portspeedled->text().toStdString() << " / " << form.statusPanel()->text().toStdString();
    auto* power = panel->PowerLedPanel->findChild<NmSNMPLedShape*>();
    ASSERT_NE(power, nullptr);
    EXPECT_TRUE(waitFor([&] { return panel->ledBinding()->RowCount > 0 || power->color() != 0; }));
    EXPECT_NE(power->color(), 0) << "the simulated switch's power LED is lit";
    form.CloseFrontPanels();
}

TEST_F(MainFormTest, RefreshAskedAndCancelledChangesNothing)
{
    TMainForm form(deviceParameters());
    form.FormActivate();
    TPanelVRX90SForm* before = form.currentFrontPanel();
    answer = QMessageBox::Cancel;
    form.Refresh1Click();
    EXPECT_EQ(messages.value(0), QStringLiteral("Refresh panel may take a long time. Are you sure?"));
    EXPECT_EQ(form.currentFrontPanel(), before);
    EXPECT_EQ(form.frontPanels().size(), 1);
    form.CloseFrontPanels();
}

TEST_F(MainFormTest, TwoRefreshesLeaveOneViewAndTheSameSize)
{
    TMainForm form(deviceParameters());
    form.FormActivate();
    const QSize afterFirstBuild = form.size();
    form.Refresh1Click();
    form.Refresh1Click();
    EXPECT_EQ(form.frontPanels().size(), 1);
    EXPECT_EQ(form.size(), afterFirstBuild);
    form.CloseFrontPanels();
}

TEST_F(MainFormTest, ASwitchThatDoesNotAnswerLeavesTheWindowOpenWithTheError)
{
    writeCfg(freeLoopbackUdpPort(), 1);
    TMainForm form(deviceParameters());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("127.0.0.1"));
    EXPECT_TRUE(form.statusPanel()->text().contains(QStringLiteral("(SNMPClass) SNMP request timed out!")))
        << form.statusPanel()->text().toStdString();
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(MainFormTest, ProgramEntryCreatesTheThreeFormsInOrder)
{
    ASSERT_EQ(ProgramEntry::run(deviceParameters(), false), 0);
    ASSERT_NE(MainForm, nullptr);
    EXPECT_NE(ConfigForm, nullptr);
    EXPECT_NE(GUIWaitingForm, nullptr);
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("VRX-9000-SModule"));
    ProgramEntry::release();
    EXPECT_EQ(MainForm, nullptr);
}

TEST_F(MainFormTest, ConversionErrorShowsTheExceptionBoxAndEndsWithoutAWindow)
{
    QList<NmDialogs::Kind> kinds;
    NmDialogs::setHook([&](const NmDialogs::Record& record) {
        messages << record.text;
        kinds << record.kind;
        return QMessageBox::Ok;
    });
    EXPECT_EQ(ProgramEntry::run({QStringLiteral("/I127.0.0.1"), QStringLiteral("/vx")}), 0);
    EXPECT_EQ(MainForm, nullptr);
    EXPECT_EQ(ConfigForm, nullptr);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QStringLiteral("'x' is not a valid integer value"));
    EXPECT_EQ(kinds[0], NmDialogs::Kind::Exception);
    ProgramEntry::release();
}

// Every command of the catalogue sits in its top-level menu; every one can
// be used except the dedicated forms that are not built yet.
TEST_F(MainFormTest, MenuHoldsEveryCommandAndOnlyFormsNotBuiltYetAreUnavailable)
{
    TMainForm form(deviceParameters());
    const QList<QAction*> topLevel = form.menuBar()->actions();
    ASSERT_EQ(topLevel.size(), 11);

    // Commands under a menu, its submenus included (separators are no commands).
    const std::function<int(const QAction*)> commandsUnder = [&](const QAction* item) {
        if (!item->menu())
            return item->isSeparator() ? 0 : 1;
        int count = 0;
        for (const QAction* child : item->menu()->actions())
            count += commandsUnder(child);
        return count;
    };
    const struct {
        const char* menu;
        int commands;
    } expected[] = {
        {"Basic Configuration", 51}, {"RMON", 4},      {"Bridge", 10},    {"VLAN", 22},
        {"SNMP V3", 15},             {"Security", 49}, {"Layer 2", 138},  {"Layer 3", 11},
        {"Single IP", 6},            {"Help", 2},      {"Refresh", 1},
    };
    for (int m = 0; m < 11; ++m) {
        EXPECT_EQ(topLevel[m]->text(), QString::fromLatin1(expected[m].menu));
        EXPECT_EQ(commandsUnder(topLevel[m]), expected[m].commands) << expected[m].menu;
    }

    for (const MenuCommand& command : MenuCatalogue::commands()) {
        const QString path = MenuCatalogue::pathText(command);
        QAction* action = form.actionFor(command);
        ASSERT_NE(action, nullptr) << path.toStdString();
        const bool formNotBuilt = command.opens == MenuOpens::Form
                                  && !FormRegistry::has(QString::fromLatin1(command.formClass));
        EXPECT_EQ(action->isEnabled(), !formNotBuilt) << path.toStdString();
    }
}

} // namespace
