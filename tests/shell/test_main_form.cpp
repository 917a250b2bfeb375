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
#include "platform/HostCatalogueFolder.h"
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
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTimer>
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
    ASSERT_TRUE(registry.writeValue(HostCatalogueFolder::Key, HostCatalogueFolder::ValueName,
                                    dir.path() + QStringLiteral("\\help\\VRX90S12.hlp")));
    writeFile(QStringLiteral("help/errmsg/nmsnmp.err"), "Fertig!\r\n");

    TMainForm form(deviceParameters());
    EXPECT_EQ(NmMessageCatalogue::entry(NmCatalogue::Library, 0), QStringLiteral("Fertig!"));
    EXPECT_EQ(NmDefaultDevice::instance().device.port, sim->port());
    EXPECT_EQ(NmDefaultDevice::instance().security.version, 1);
    EXPECT_EQ(form.launchSettings().AgentPortText, QString::number(sim->port()));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("127.0.0.1"));
}

// What the .cfg file overrode is shown in the main window too, not only on
// standard error: a note beside the status line, the whole list in its tooltip.
TEST_F(MainFormTest, SwitchesTheCfgFileOverridesAreShownBesideTheStatusLine)
{
    {
        TMainForm plain(deviceParameters());
        EXPECT_TRUE(plain.findChild<QLabel*>(QStringLiteral("ST_CfgOverrides"))->isHidden());
    }
    TMainForm form({QStringLiteral("/I127.0.0.1"), QStringLiteral("/v3"), QStringLiteral("/Rtandem")});
    const QLabel* note = form.findChild<QLabel*>(QStringLiteral("ST_CfgOverrides"));
    ASSERT_NE(note, nullptr);
    EXPECT_FALSE(note->isHidden());
    EXPECT_EQ(note->text(), QStringLiteral("The .cfg file overrides one switch"));
    EXPECT_TRUE(note->toolTip().startsWith(QStringLiteral("/v3 is overridden by Version=1 in "))) << note->toolTip().toStdString();
}

TEST_F(MainFormTest, CreationReadsTheDeviceStates)
{
    TMainForm form(deviceParameters());
    ASSERT_TRUE(readsEnded(form));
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
    ASSERT_TRUE(readsEnded(form));
    for (const char* name : {"Statistics1", "History1", "AlarmEvent1"}) {
        ASSERT_NE(form.actionNamed(QString::fromLatin1(name)), nullptr) << name;
        EXPECT_FALSE(form.actionNamed(QString::fromLatin1(name))->isEnabled()) << name;
    }
    setSimValue(QStringLiteral("1.3.6.1.4.1.32473.11.113.1.2.2.1.2.16.0"), 3);
    form.ReadRmonState();
    ASSERT_TRUE(readsEnded(form));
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
    // The front panel's width + 3, or the menus' width where that is more.
    EXPECT_EQ(form.width(), std::max(614 + 3, form.menuBar()->sizeHint().width()));
    EXPECT_EQ(panel->geometry(), QRect(0, 0, 614, 123));
    // The label holds the LED octets' hex text, and the LEDs follow them.
    ASSERT_TRUE(waitFor([panel] { return !panel->labelBinding()->Busy; }));
    EXPECT_GE(panel->portspeedled->text().size(), 82) << panel->portspeedled->text().toStdString() << " / " << form.statusPanel()->text().toStdString();
    auto* power = panel->PowerLedPanel->findChild<NmSNMPLedShape*>();
    ASSERT_NE(power, nullptr);
    EXPECT_TRUE(waitFor([&] { return panel->ledBinding()->RowCount > 0 || power->color() != 0; }));
    EXPECT_NE(power->color(), 0) << "the simulated switch's power LED is lit";
    form.CloseFrontPanels();
}

// At the window's own width every top-level menu is in sight: none is
// moved behind the menu bar's overflow button, before or after the front
// panel is built.
TEST_F(MainFormTest, EveryTopLevelMenuIsVisibleAtTheWindowsWidth)
{
    TMainForm form(deviceParameters());
    form.show();
    const auto checkMenus = [&form](const char* when) {
        QCoreApplication::processEvents();
        QMenuBar* bar = form.menuBar();
        ASSERT_LE(bar->width(), form.width()) << when;
        for (QAction* top : bar->actions()) {
            const QRect place = bar->actionGeometry(top);
            EXPECT_FALSE(place.isEmpty()) << when << ": " << top->text().toStdString();
            EXPECT_TRUE(bar->rect().contains(place)) << when << ": " << top->text().toStdString();
        }
        for (const QWidget* child : bar->findChildren<QWidget*>())
            if (child->objectName() == QLatin1String("qt_menubar_ext_button")) {
                EXPECT_FALSE(child->isVisible()) << when << ": the overflow button shows";
            }
    };
    checkMenus("before the front panel");
    ASSERT_TRUE(waitFor([&] { return form.currentFrontPanel() != nullptr; }));
    checkMenus("with the front panel");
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
    // The window is made while its reads wait for the switch: nothing holds
    // the program before it is painted.
    EXPECT_TRUE(WindowBindings::of(&form)->anyBusy());
    ASSERT_TRUE(readsEnded(form, 30000));
    EXPECT_TRUE(form.statusPanel()->text().contains(QStringLiteral("(SNMPClass) SNMP request timed out!")))
        << form.statusPanel()->text().toStdString();
    EXPECT_TRUE(messages.isEmpty());
}

// A switch that stops answering while the window is open: the reads of the
// front panel never open a box, the LEDs go dark, the status bar says so
// once (the line keeps the time it was first noticed), and the first answer
// brings the usual status line and the LEDs back.
TEST_F(MainFormTest, ASilentSwitchIsReportedOnceInTheStatusBarAndNeverInABox)
{
    TMainForm form(deviceParameters());
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(waitFor([&] { return form.currentFrontPanel() != nullptr; })) << "activation builds the front panel";
    TPanelVRX90SForm* panel = form.currentFrontPanel();
    auto* power = panel->PowerLedPanel->findChild<NmSNMPLedShape*>();
    ASSERT_NE(power, nullptr);
    ASSERT_TRUE(waitFor([&] { return power->color() != 0; })) << form.statusPanel()->text().toStdString();

    // Both reads of the panel now go to a port where nobody answers, quickly
    // and often.
    const std::uint16_t silentPort = freeLoopbackUdpPort();
    for (NmSNMPRequest2Controls* binding :
         {static_cast<NmSNMPRequest2Controls*>(panel->labelBinding()), static_cast<NmSNMPRequest2Controls*>(panel->ledBinding())}) {
        binding->Request.device.port = silentPort;
        binding->Request.timeout = 10;
        binding->Request.retries = 0;
    }
    panel->Timer1->setInterval(150);
    panel->ledBinding()->PollTimer->setInterval(150);

    const QString timedOut = QStringLiteral("(SNMPClass) SNMP request timed out!");
    ASSERT_TRUE(waitFor([&] { return form.statusPanel()->text().contains(timedOut); }))
        << form.statusPanel()->text().toStdString();
    const QString firstNotice = form.statusPanel()->text();
    EXPECT_TRUE(firstNotice.startsWith(QStringLiteral("Get: ") + timedOut)) << firstNotice.toStdString();
    EXPECT_TRUE(panel->deviceSilent());
    EXPECT_EQ(power->color(), 0) << "the LEDs are dark while the switch is silent";

    // Several failed polls later (more than a second, so a new line would
    // carry another time) the notice is still the first one.
    QElapsedTimer clock;
    clock.start();
    waitFor([&] { return clock.elapsed() > 1300 && form.statusPanel()->text() != firstNotice; }, 1600);
    EXPECT_EQ(form.statusPanel()->text(), firstNotice);
    EXPECT_EQ(power->color(), 0);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QStringLiteral(" | ")).toStdString();

    // The switch answers again.
    for (NmSNMPRequest2Controls* binding :
         {static_cast<NmSNMPRequest2Controls*>(panel->labelBinding()), static_cast<NmSNMPRequest2Controls*>(panel->ledBinding())})
        binding->Request.device.port = sim->port();
    ASSERT_TRUE(waitFor([&] {
        return form.statusPanel()->text().startsWith(QStringLiteral("Get: Ok! Request: Led Status.")) && power->color() != 0;
    })) << form.statusPanel()->text().toStdString();
    EXPECT_FALSE(panel->deviceSilent());

    // And when it falls silent once more, that is said again.
    for (NmSNMPRequest2Controls* binding :
         {static_cast<NmSNMPRequest2Controls*>(panel->labelBinding()), static_cast<NmSNMPRequest2Controls*>(panel->ledBinding())})
        binding->Request.device.port = silentPort;
    EXPECT_TRUE(waitFor([&] { return form.statusPanel()->text().contains(timedOut); }))
        << form.statusPanel()->text().toStdString();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QStringLiteral(" | ")).toStdString();
    form.CloseFrontPanels();
}

// Silent from the start: creation and the first activation (which builds
// the front panel and its first reads) say so in the status bar, no box.
TEST_F(MainFormTest, ASwitchSilentFromTheStartOpensTheWindowWithoutABox)
{
    writeCfg(freeLoopbackUdpPort(), 1);
    TMainForm form(deviceParameters());
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(waitFor([&] { return form.currentFrontPanel() != nullptr; }, 15000));
    TPanelVRX90SForm* panel = form.currentFrontPanel();
    EXPECT_TRUE(waitFor([&] { return panel->deviceSilent(); }, 8000));
    EXPECT_TRUE(form.statusPanel()->text().contains(QStringLiteral("(SNMPClass) SNMP request timed out!")))
        << form.statusPanel()->text().toStdString();
    EXPECT_EQ(panel->PowerLedPanel->findChild<NmSNMPLedShape*>()->color(), 0);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QStringLiteral(" | ")).toStdString();
    form.CloseFrontPanels();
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
