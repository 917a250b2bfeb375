// The main menu's commands against vrx-sim, offscreen: every generated
// window opened through its menu item, the version rule, the window that
// cannot be built, the options the catalogue gives the windows, and Reboot.
#include "generator/GeneratorTestSupport.h"

#include "data/MenuCatalogue.h"
#include "generator/GUIConfigForm.h"
#include "generator/GUIOctetItemForm.h"
#include "mgmtlib/NmDefaultDevice.h"
#include "mgmtlib/NmMessageCatalogue.h"
#include "mgmtlib/NmSNMPVarDescriptor.h"
#include "platform/GuiDialogs.h"
#include "platform/HostRegistry.h"
#include "shell/GeneratedWindowBuilder.h"
#include "shell/MainStartup.h"
#include "shell/MainUnit.h"
#include "support/ModalWindowTimer.h"
#include "support/AgentProcess.h"
#include "support/QtPrinters.h"
#include "support/VrxSimFixture.h"
#include "MainWindowFixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUdpSocket>

#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace GeneratorTest;

// This is the address passed with /I. It also ends the caption of every generated window.
const QString DeviceAddress = QStringLiteral("127.0.0.1");
// Writing "disabled" through the RMON Control window leaves 2 in this simulator object, as checked
// below.
const QString RmonStateOid = QStringLiteral("1.3.6.1.4.1.32473.11.113.1.2.2.1.2.16.0");

// Throwing instead of returning null makes a misspelt path fail the test with the path in its
// message, rather than dereferencing nothing.
const MenuCommand& command(const QStringList& path)
{
    const MenuCommand* found = MenuCatalogue::find(path);
    if (!found)
        throw std::runtime_error("no menu command " + path.join(QStringLiteral(" > ")).toStdString());
    return *found;
}

QString expectedCaption(const MenuCommand& c)
{
    return QString::fromUtf8(c.title) + QStringLiteral(": ") + DeviceAddress;
}

// The panel of the page shown, or of the whole window.
TSNMPPanel* shownPanel(TConfigForm* window)
{
    // A pages window keeps one panel per tab, so the panel shown is that of the selected tab.
    // Other window types have a single panel.
    if (window->Type == TConfigForm::PagesType)
        return window->PagePanel(window->PageControl->currentIndex());
    return window->Panel();
}

// Whether the window has read the binding of the panel it shows.
bool hasRead(TConfigForm* window, TSNMPPanel* panel)
{
    // Every part must hold. The panel exists, and the window's current binding is this panel's.
    // That binding exists and is no longer busy, and the status line has text. An empty status
    // means no reply has been reported yet.
    return panel && window->CurrentBinding == panel->Binding && panel->Binding && !panel->Binding->Busy
           && !panel->MsgPanel->statusText().isEmpty();
}

// Waits until the window has read the binding of the panel; the status
// line then.
QString waitForRead(TConfigForm* window, TSNMPPanel* panel, int timeoutMs = 40000)
{
    // Events are processed in slices of up to 20 ms so the reads can progress. On time-out the
    // status is returned as it stands, possibly empty, and the caller's checks then fail.
    QElapsedTimer waited;
    waited.start();
    while (!hasRead(window, panel) && waited.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return panel->MsgPanel->statusText();
}

// Once a generated window is open and has read what it shows (or has not
// within 40 s), runs action on it. The window's reply handlers process
// messages while a table is walked, and the SNMP events wait until such a
// handler returns; so this only looks from a timer and never waits there.
std::shared_ptr<bool> whenWindowHasRead(std::function<void(TConfigForm*)> action)
{
    // The modal widget counts as ready when it is a visible TConfigForm that has read its shown
    // panel. Past 40 s it counts as ready anyway, so action still runs and the caller can report
    // the unread status.
    const auto hasReadOrWaited = [](QWidget* modal, qint64 waitedMs) {
        auto* window = qobject_cast<TConfigForm*>(modal);
        return window && window->isVisible() && (hasRead(window, shownPanel(window)) || waitedMs > 40000);
    };
    // The returned flag is read by the caller after the menu trigger returns, to learn whether
    // action ran.
    return ModalWindowTimer::whenReady(hasReadOrWaited,
                                       [action](QWidget* modal) { action(static_cast<TConfigForm*>(modal)); }, 60000);
}

QStringList headerLabels(const QTreeWidget* view)
{
    // Header texts are taken column by column, so the list keeps the order shown.
    QStringList labels;
    for (int c = 0; c < view->columnCount(); ++c)
        labels << view->headerItem()->text(c);
    return labels;
}

// The labels the user sees in a window.
QStringList visibleLabels(const QWidget* window)
{
    QStringList texts;
    // isVisibleTo(window) counts a label that would show with the window even when the window
    // itself is not on screen. Labels hidden inside it are left out.
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (label->isVisibleTo(window))
            texts << label->text();
    return texts;
}

class MenuDispatchTest : public MainWindowFixture {
protected:
    std::unique_ptr<TMainForm> mainForm;

    void TearDown() override
    {
        // The main window and its generated windows are destroyed before the base fixture ends the
        // simulator and the rest it set up.
        mainForm.reset();
        MainWindowFixture::TearDown();
    }

    // The main window for the simulator, with the SNMP version of the
    // device's .cfg (0: SNMPv1, 1: SNMPv2c).
    void openMainWindow(int version = 1)
    {
        // The .cfg carries the simulator's port and the version. The main window reads it while it
        // is constructed, which the check on security.version then confirms.
        writeCfg(sim->port(), version);
        // Address, read community and write community go in as the /I, /R and /W switches.
        mainForm = std::make_unique<TMainForm>(QStringList{QStringLiteral("/I") + DeviceAddress,
                                                           QStringLiteral("/R") + VrxSimFixture::ReadCommunity,
                                                           QStringLiteral("/W") + VrxSimFixture::WriteCommunity});
        ASSERT_EQ(NmDefaultDevice::instance().security.version, version);
        // Every test starts with the startup reads ended. Any box shown by then fails the setup
        // with its text.
        ASSERT_TRUE(readsEnded(*mainForm));
        // The message is only evaluated when the check fails, that is when boxes is not empty.
        ASSERT_TRUE(boxes.isEmpty()) << boxes.front().text.toStdString();
    }

    // Clicks the command's menu item; inspect runs on the generated window
    // once it has read what it shows, and the window is closed with its
    // Close button after.
    // False when no window opened.
    bool openFromMenu(const MenuCommand& c, const std::function<void(TConfigForm*)>& inspect)
    {
        // A missing or greyed item opens nothing, so false is returned without triggering.
        QAction* action = mainForm->actionFor(c);
        if (!action || !action->isEnabled())
            return false;
        // The check is armed before the trigger because the generated window opens modally inside
        // trigger(). By the time trigger() returns, the window has been inspected and closed.
        auto ran = whenWindowHasRead([&](TConfigForm* window) {
            inspect(window);
            // The panel's Close button is the user's way out. close() is the fallback when no
            // panel is shown or the button left the window visible.
            if (TSNMPPanel* panel = shownPanel(window); panel && window->isVisible())
                panel->CtrlBtnPanel->CloseBtn->click();
            if (window->isVisible())
                window->close();
        });
        action->trigger();
        // This is true only if inspect ran, which means a window opened and reached the ready
        // state.
        return *ran;
    }
};

// ---- every generated window of the catalogue ----

TEST_F(MenuDispatchTest, EveryGeneratedWindowOpensFromItsMenuItemAndReadsTheDevice)
{
    // The default version is 1, SNMPv2c.
    openMainWindow();
    QStringList failures;
    // All commands of the catalogue are walked. Those that do not open a generated window are
    // skipped.
    for (const MenuCommand& c : MenuCatalogue::commands()) {
        if (!GeneratedWindowBuilder::opensGeneratedWindow(c))
            continue;
        const QString path = MenuCatalogue::pathText(c);
        SCOPED_TRACE(path.toStdString());
        // Boxes left from the previous command are cleared, so each window's box count is its own.
        forgetBoxes();

        // A QPointer turns null when the window is destroyed. That lets the check below prove that
        // closing also destroyed it.
        QPointer<TConfigForm> opened;
        QString caption;
        QStringList statuses; // one per page read
        const bool ran = openFromMenu(c, [&](TConfigForm* window) {
            opened = window;
            caption = window->windowTitle();
            // A single-panel window reads once it is shown, so there is one status to wait for.
            if (window->Type != TConfigForm::PagesType) {
                statuses << waitForRead(window, window->Panel());
                return;
            }
            // Every page reads once it is shown.
            for (int page = 0; page < window->PageControl->count(); ++page) {
                // Selecting a tab makes that page read. Its status is prefixed with the tab text,
                // for example "Mask: Get: Ok! …", and the check below strips that prefix again.
                window->PageControl->setCurrentIndex(page);
                statuses << window->PageControl->tabText(page) + QStringLiteral(": ")
                                + waitForRead(window, window->PagePanel(page));
            }
        });
        ASSERT_TRUE(ran) << "no window opened";
        EXPECT_EQ(caption, expectedCaption(c));
        // Closed and destroyed; nothing stays open.
        EXPECT_TRUE(opened.isNull());
        // No modal widget is left and no TConfigForm remains a child of the main window.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(mainForm->findChildren<TConfigForm*>().isEmpty());

        QStringList problems;
        for (const QString& status : statuses) {
            // section(": ", 1) keeps everything from the second section on. For example, "Mask:
            // Get: Ok! x" gives "Get: Ok! x".
            const QString text = c.opens == MenuOpens::Pages ? status.section(QStringLiteral(": "), 1) : status;
            // Any status not starting with "Get: Ok!" counts as a problem. It is cut to 160
            // characters to keep the report short.
            if (!text.startsWith(QStringLiteral("Get: Ok!")))
                problems << QStringLiteral("status \"%1\"").arg(status.left(160));
        }
        // Any box at all counts as a problem, and the report shows the collected message texts.
        if (!boxes.isEmpty())
            problems << QStringLiteral("message box \"%1\"").arg(messages.join(QStringLiteral("\" \"")));
        EXPECT_TRUE(problems.isEmpty()) << problems.join(QStringLiteral("; ")).toStdString();
        // Failures are also gathered so the final check lists every failing window in one report,
        // instead of the loop stopping at the first.
        if (!problems.isEmpty())
            failures << path + QStringLiteral(": ") + problems.join(QStringLiteral("; "));
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.size() << " windows did not read cleanly:\n"
                                    << failures.join(QLatin1Char('\n')).toStdString();
}

// ---- the version rule ----

TEST_F(MenuDispatchTest, IfXTableReadsWithSnmpV2cAndTheVersionIsPutBackAfterwards)
{
    const struct {
        int version; // the device's, from its .cfg
    } cases[] = {{NmSNMPSecurity::V1}, {NmSNMPSecurity::V2c}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.version);
        openMainWindow(k.version);
        // The IfX Table window is read with SNMPv2c whatever version the .cfg gives.
        const MenuCommand& ifx = command({"Basic Configuration", "IF-MIB", "IfX Table"});
        int versionWhileOpen = -1, requestVersion = -1;
        QString status, octetsReceived;
        ASSERT_TRUE(openFromMenu(ifx, [&](TConfigForm* window) {
            // These values are read inside inspect, while the window is open, to see the version
            // in force for its lifetime.
            versionWhileOpen = NmDefaultDevice::instance().security.version;
            requestVersion = window->Panel()->Binding->Request.security.version;
            status = waitForRead(window, window->Panel());
            // A 64-bit counter: SNMPv1 cannot carry it.
            const auto* list = static_cast<TSNMPListViewPanel*>(window->Panel())->ListViewPanel->ListView;
            // indexOf gives -1 when the column is missing. octetsReceived then stays empty and the
            // number check below fails.
            const int column = headerLabels(list).indexOf(QStringLiteral("Octets Received"));
            if (column >= 0 && list->topLevelItemCount() > 0)
                octetsReceived = list->topLevelItem(0)->text(column);
        }));
        EXPECT_EQ(versionWhileOpen, NmSNMPSecurity::V2c);
        EXPECT_EQ(requestVersion, NmSNMPSecurity::V2c);
        EXPECT_TRUE(status.startsWith(QStringLiteral("Get: Ok!"))) << status.toStdString();
        bool isNumber = false;
        // toULongLong sets isNumber false for an empty or non-numeric text, such as "" or "-".
        octetsReceived.toULongLong(&isNumber);
        EXPECT_TRUE(isNumber) << octetsReceived.toStdString();
        // Once the window has closed, the default device's version is the .cfg's again.
        EXPECT_EQ(NmDefaultDevice::instance().security.version, k.version);

        // The next window reads with the device's own version again.
        int portTableVersion = -1;
        // Port Table follows the ordinary rule, so its request uses the version from the .cfg.
        ASSERT_TRUE(openFromMenu(command({"Bridge", "802.1D", "Port Table"}), [&](TConfigForm* window) {
            portTableVersion = window->Panel()->Binding->Request.security.version;
            status = waitForRead(window, window->Panel());
        }));
        EXPECT_EQ(portTableVersion, k.version);
        EXPECT_TRUE(status.startsWith(QStringLiteral("Get: Ok!"))) << status.toStdString();
        EXPECT_TRUE(boxes.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
        // The main window is destroyed here so the next case opens a new one with the other
        // version.
        mainForm.reset();
    }
}

// ---- a window that cannot be built ----

TEST_F(MenuDispatchTest, WindowThatCannotBeBuiltShowsTheExceptionBoxAndTheMainWindowGoesOn)
{
    // SNMPv1 is used so the check that the version stays V1 shows a failed build leaves no v2c
    // behind.
    openMainWindow(NmSNMPSecurity::V1);
    const MenuCommand& alarmLink = command({"Basic Configuration", "Device Management", "Alarm Link Settings"});
    // Each case spoils a copy of the Alarm Link Settings command in one way. message is the piece
    // of box text that this spoiling should produce.
    const struct {
        const char* name;
        std::function<void(MenuCommand&)> spoil;
        QString message; // a part of the box's text
    } cases[] = {
        {"a format on a combo box", [](MenuCommand& c) { c.views[0].constraints[0] = {0, "%i{n1x5}"}; },
         QStringLiteral("Can not set Var format to a ComboBox.")},
        {"a row status past the table", [](MenuCommand& c) { c.views[0].rowStatusDescriptor = 9; },
         QStringLiteral("names descriptor 9, but the table has 1 descriptors")},
        {"no descriptor table", [](MenuCommand& c) { c.views[0].table = nullptr; },
         QStringLiteral("names no descriptor table")},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        forgetBoxes();
        // Only a copy is spoilt, so the catalogue entry stays intact for the menu check at the
        // end.
        MenuCommand spoilt = alarmLink;
        // With v2cRule set, the dispatch switches to v2c before building. The check that V1
        // remains shows that the switch is undone when the build fails.
        spoilt.v2cRule = true;
        k.spoil(spoilt);
        // dispatch is called directly because the spoilt copy has no menu item.
        mainForm->dispatch(spoilt);
        // Exactly one box is expected, of the exception kind, and no half-built window may remain.
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_EQ(boxes[0].kind, NmDialogs::Kind::Exception);
        EXPECT_TRUE(boxes[0].text.contains(k.message)) << boxes[0].text.toStdString();
        EXPECT_TRUE(mainForm->findChildren<TConfigForm*>().isEmpty());
        EXPECT_EQ(NmDefaultDevice::instance().security.version, NmSNMPSecurity::V1);
    }

    // The menu goes on working.
    forgetBoxes();
    QString status;
    // The intact command still opens from its menu and reads the device after the failed builds.
    ASSERT_TRUE(openFromMenu(alarmLink, [&](TConfigForm* window) { status = waitForRead(window, window->Panel()); }));
    EXPECT_TRUE(status.startsWith(QStringLiteral("Get: Ok!"))) << status.toStdString();
    EXPECT_TRUE(boxes.isEmpty());
}

// ---- opening twice ----

TEST_F(MenuDispatchTest, EachOpeningGetsAWindowAndABindingOfItsOwn)
{
    openMainWindow();
    // MD Table is a list with edit fields. CPU Utilization is a window with one binding.
    const MenuCommand& md = command({"Layer 2", "CFM", "MD", "MD Table"});
    const MenuCommand& cpu = command({"Basic Configuration", "Agent Management", "CPU Utilization"});

    QPointer<TConfigForm> first;
    QString selectedName;
    ASSERT_TRUE(openFromMenu(md, [&](TConfigForm* window) {
        first = window;
        auto* panel = static_cast<TSNMPListViewPanel*>(window->Panel());
        waitForRead(window, panel);
        QTreeWidget* view = panel->ListViewPanel->ListView;
        ASSERT_GT(view->topLevelItemCount(), 0);
        // Making the first row current copies its values into the edit fields, so field 2 is no
        // longer empty.
        view->setCurrentItem(view->topLevelItem(0)); // fills the fields
        selectedName = panel->EditsPanel->Fields[2].edit()->text();
    }));
    // The first window was destroyed when it closed.
    EXPECT_TRUE(first.isNull());
    EXPECT_FALSE(selectedName.isEmpty());

    // Again: no selection, empty fields, the whole list.
    QPointer<TConfigForm> second;
    QString nameField;
    int selected = -1, rowCount = 0;
    ASSERT_TRUE(openFromMenu(md, [&](TConfigForm* window) {
        second = window;
        auto* panel = static_cast<TSNMPListViewPanel*>(window->Panel());
        waitForRead(window, panel);
        // A fresh opening must start with field 2 empty, no row selected and the full list. Text
        // or a selection carried over would show that the window or its binding was shared.
        nameField = panel->EditsPanel->Fields[2].edit()->text();
        selected = static_cast<int>(panel->ListViewPanel->ListView->selectedItems().size());
        rowCount = panel->ListViewPanel->ListView->topLevelItemCount();
    }));
    EXPECT_TRUE(second.isNull());
    EXPECT_TRUE(nameField.isEmpty());
    EXPECT_EQ(selected, 0);
    EXPECT_GT(rowCount, 0);

    // Another command: its own caption and one binding with its own table.
    QString caption, firstOid;
    std::size_t bindings = 0;
    ASSERT_TRUE(openFromMenu(cpu, [&](TConfigForm* window) {
        caption = window->windowTitle();
        bindings = window->Bindings().size();
        // The first variable of the window's request must be the first OID of the catalogue's
        // view.
        firstOid = window->Bindings().front()->Request.varList.at(0).oid;
    }));
    EXPECT_EQ(caption, expectedCaption(cpu));
    EXPECT_EQ(bindings, 1u);
    EXPECT_EQ(firstOid, QString::fromUtf8(cpu.views[0].firstOid));
}

// ---- windows with options of their own ----

TEST_F(MenuDispatchTest, RmonStateWindowMakesTheMainWindowReadTheStateAgainAfterItCloses)
{
    openMainWindow();
    // The item being enabled shows that RMON is on in the simulator before the write.
    QAction* statistics = mainForm->actionNamed(QStringLiteral("Statistics1"));
    ASSERT_NE(statistics, nullptr);
    ASSERT_TRUE(statistics->isEnabled());
    QString status;
    ASSERT_TRUE(openFromMenu(command({"RMON", "RMON Control"}), [&](TConfigForm* window) {
        auto* panel = static_cast<TSNMPEditorPanel*>(window->Panel());
        waitForRead(window, panel);
        // Field 0 is the state combo. Choosing "disabled" and pressing the set button writes it to
        // the device.
        QComboBox* state = panel->EditsPanel->Fields[0].combo();
        state->setCurrentIndex(state->findText(QStringLiteral("disabled")));
        panel->CtrlBtnPanel->SetCheckedBtn->click();
        status = panel->MsgPanel->statusText();
    }));
    EXPECT_TRUE(status.startsWith(QStringLiteral("Set: Ok!"))) << status.toStdString();
    EXPECT_EQ(simValue(RmonStateOid), QStringLiteral("2"));
    // After the window closes, the main window reads the RMON state again. Once those reads end,
    // the three RMON items are greyed.
    ASSERT_TRUE(readsEnded(*mainForm));
    for (const char* name : {"Statistics1", "History1", "AlarmEvent1"})
        EXPECT_FALSE(mainForm->actionNamed(QString::fromLatin1(name))->isEnabled()) << name;
}

TEST_F(MenuDispatchTest, RecoveryTimeTakesZeroOrSixtyToOneMillion)
{
    openMainWindow();
    // The text is compared exactly as the window shows it, spelling included.
    const QString message = QStringLiteral("Pleaase Input a Number between 60 and 1000000 or 0!");
    const struct {
        const char* typed;
        bool accepted;
    } cases[] = {{"0", true}, {"60", true}, {"1000000", true}, {"59", false}, {"1000001", false}, {"-", false}};
    ASSERT_TRUE(openFromMenu(command({"Layer 2", "BPDU Protection", "Global Settings"}), [&](TConfigForm* window) {
        auto* panel = static_cast<TSNMPEditorPanel*>(window->Panel());
        waitForRead(window, panel);
        // The window has to be active so the field can take focus and the Tab key can move focus
        // out of it. Leaving the field is what brings the check.
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QLineEdit* recovery = panel->EditsPanel->Fields[1].edit();
        ASSERT_NE(recovery, nullptr);
        ASSERT_EQ(panel->EditsPanel->Fields[1].Label->text(), QStringLiteral("Recovery Time"));
        for (const auto& k : cases) {
            SCOPED_TRACE(k.typed);
            forgetBoxes();
            // Selecting all and pressing Delete empties the field, so the typed text replaces the
            // old value.
            recovery->setFocus(Qt::MouseFocusReason);
            recovery->selectAll();
            QTest::keyClick(recovery, Qt::Key_Delete);
            QTest::keyClicks(recovery, QString::fromLatin1(k.typed));
            QTest::keyClick(recovery, Qt::Key_Tab);
            // This gives the check and any box time to run before the results are read.
            pump(50);
            if (k.accepted) {
                EXPECT_TRUE(boxes.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
                EXPECT_EQ(recovery->text(), QString::fromLatin1(k.typed));
            } else {
                EXPECT_EQ(messages, QStringList{message});
                // A refused text does not stay in the field.
                EXPECT_NE(recovery->text(), QString::fromLatin1(k.typed)); // the refused text goes
            }
        }
    }));
}

TEST_F(MenuDispatchTest, NetTableAddDialogLeavesOutTheCcmIntervalButTheListKeepsItsColumn)
{
    openMainWindow();
    const QString interval = QStringLiteral("Net CCM Interval");
    QStringList dialogLabels, listColumns;
    bool intervalControlShown = true, intervalHiddenFlag = false;
    bool dialogRan = false, controlsBack = false;
    ASSERT_TRUE(openFromMenu(command({"Layer 2", "CFM", "MA", "Net Table"}), [&](TConfigForm* window) {
        auto* panel = static_cast<TSNMPListViewPanel*>(window->Panel());
        waitForRead(window, panel);
        TEditsPanel* grid = panel->EditsPanel;
        // The handler for the modal AddForm is armed before the Add click, because the dialog runs
        // modally inside click().
        auto added = whenModal(QStringLiteral("AddForm"), [&](QWidget* dialog) {
            dialogLabels = visibleLabels(dialog);
            // Field 4 is the interval. While the Add dialog is open, its value control and select
            // box must be hidden and its variable must carry the Hidden flag.
            intervalControlShown = shown(grid->Fields[4].ValueControl) || shown(grid->Fields[4].SelectBox);
            intervalHiddenFlag = panel->Binding->Request.varList.at(4).has(NmVarFlag::Hidden);
            // The dialog is closed through its own panel's Close button, which lets click()
            // return.
            dialog->findChild<TSNMPPanel*>()->CtrlBtnPanel->CloseBtn->click();
        });
        panel->CtrlBtnPanel->AddBtn->click();
        dialogRan = *added;
        // After the dialog the list reads again. The interval field and its variable must then be
        // back to normal.
        waitForRead(window, panel);
        listColumns = headerLabels(panel->ListViewPanel->ListView);
        controlsBack = !panel->Binding->Request.varList.at(4).has(NmVarFlag::Hidden)
                       && !grid->Fields[4].ValueControl->isHidden() && !grid->Fields[4].Label->isHidden();
    }));
    ASSERT_TRUE(dialogRan);
    EXPECT_FALSE(dialogLabels.contains(interval)) << dialogLabels.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(dialogLabels.contains(QStringLiteral("Net Name"))) << dialogLabels.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(intervalControlShown);
    EXPECT_TRUE(intervalHiddenFlag);
    EXPECT_TRUE(controlsBack);
    EXPECT_TRUE(listColumns.contains(interval)) << listColumns.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(boxes.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
}

TEST_F(MenuDispatchTest, ListWithoutEditIgnoresDoubleClicksOnItsRows)
{
    openMainWindow();
    bool editShown = true, editOpened = false;
    int rowCount = 0;
    ASSERT_TRUE(openFromMenu(command({"Basic Configuration", "Agent Management", "Trusted Host", "Trusted Host Table"}),
                             [&](TConfigForm* window) {
                                 auto* panel = static_cast<TSNMPListViewPanel*>(window->Panel());
                                 QTreeWidget* view = panel->ListViewPanel->ListView;
                                 editShown = shown(panel->CtrlBtnPanel->EditBtn);
                                 rowCount = view->topLevelItemCount();
                                 // With no rows there is nothing to double-click. The row count
                                 // check after the window closes reports that.
                                 if (rowCount == 0)
                                     return;
                                 // An Edit dialog, were one to open, is closed and noted.
                                 QTimer::singleShot(300, window, [&] {
                                     QWidget* modal = QApplication::activeModalWidget();
                                     if (modal && modal->objectName() == QLatin1String("EditForm")) {
                                         editOpened = true;
                                         modal->close();
                                     }
                                 });
                                 // A click selects the first row, then a double-click lands on the
                                 // centre of that row.
                                 const QPoint at = view->visualItemRect(view->topLevelItem(0)).center();
                                 QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
                                 QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
                                 // 400 ms lets the 300 ms timer fire before inspect returns.
                                 pump(400);
                             }));
    ASSERT_GT(rowCount, 0);
    EXPECT_FALSE(editShown);
    EXPECT_FALSE(editOpened);
    EXPECT_TRUE(boxes.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
}

// The settings the catalogue gives single windows, on windows built but
// not shown.
TEST_F(MenuDispatchTest, WindowsCarryTheirCatalogueOptions)
{
    openMainWindow();
    // A negative page gives the whole window's panel; otherwise it gives that page's panel.
    const auto listPanel = [](TConfigForm* window, int page = -1) {
        return static_cast<TSNMPListViewPanel*>(page < 0 ? window->Panel() : window->PagePanel(page));
    };
    const struct {
        QStringList path;
        std::function<void(TConfigForm*)> check;
    } cases[] = {
        {{"Basic Configuration", "Agent Management", "Trusted Host", "Trusted Host Table"},
         [&](TConfigForm* w) {
             // The Edit button is hidden while Add and Delete show. Add moves up to sit 5 pixels
             // below Refresh. For example, Refresh at y 10 with height 25 has bottom() 34, so Add
             // sits at y 40.
             TCtrlBtnPanel* buttons = listPanel(w)->CtrlBtnPanel;
             EXPECT_FALSE(shown(buttons->EditBtn));
             EXPECT_TRUE(shown(buttons->AddBtn));
             EXPECT_TRUE(shown(buttons->DeleteBtn));
             // The column closes up over the hidden button.
             EXPECT_EQ(buttons->AddBtn->y(), buttons->RefreshBtn->geometry().bottom() + 1 + 5);
         }},
        {{"SNMP V3", "SNMP Engine"},
         [](TConfigForm* w) {
             // Every value control in the SNMP Engine window is 150 wide.
             for (const TFieldEntry& field : static_cast<TSNMPEditorPanel*>(w->Panel())->EditsPanel->Fields)
                 EXPECT_EQ(field.ValueControl->width(), 150);
         }},
        {{"Layer 3", "IP Managment", "IP Control Table"},
         [&](TConfigForm* w) { EXPECT_EQ(GUIGenerator::Tag(listPanel(w)->EditsPanel->Fields[5].ValueControl), 99); }},
        {{"Layer 2", "Port Management", "Port Control Table"},
         [](TConfigForm* w) { EXPECT_EQ(w->Bindings().front()->Request.timeout, 500); }},
        {{"Basic Configuration", "Agent Management", "MIB Capabilities"},
         [](TConfigForm* w) { EXPECT_EQ(w->height(), 450); }},
        {{"Layer 2", "ACL", "Packet Content Mask"},
         [&](TConfigForm* w) {
             // Both pages of this window read synchronously, and neither shows an Edit button. The
             // first variable on page 1 carries the raw flags 2, while page 0's carries Index.
             ASSERT_EQ(w->PageControl->count(), 2);
             EXPECT_EQ(w->PageControl->tabText(0), QStringLiteral("Packet Content Mask"));
             EXPECT_EQ(w->PageControl->tabText(1), QStringLiteral("Packet Content Offsets"));
             for (const auto& binding : w->Bindings())
                 EXPECT_FALSE(binding->Asynchronous);
             EXPECT_EQ(listPanel(w, 1)->Binding->Request.varList.at(0).flags, 2u);
             EXPECT_EQ(listPanel(w, 0)->Binding->Request.varList.at(0).flags, NmVarFlag::Index);
             for (int page : {0, 1})
                 EXPECT_FALSE(shown(listPanel(w, page)->CtrlBtnPanel->EditBtn));
         }},
        {{"Layer 2", "Multicast Filter", "Port Table"},
         [&](TConfigForm* w) {
             // All four columns stay in the header, but the last two get width 0, so the user does
             // not see them.
             QTreeWidget* view = listPanel(w)->ListViewPanel->ListView;
             EXPECT_EQ(headerLabels(view), (QStringList{"GroupPort Index", "Profile Add Or Delete State", "Profile ID",
                                                        "Port Access"}));
             EXPECT_GT(view->columnWidth(0), 0);
             EXPECT_GT(view->columnWidth(1), 0);
             EXPECT_EQ(view->columnWidth(2), 0);
             EXPECT_EQ(view->columnWidth(3), 0);
         }},
        {{"VLAN", "VLAN Multiply Management"},
         [](TConfigForm* w) {
             // The ports field is read-only. Clicking it opens the OctetItemForm picker with 18
             // check boxes, twelve to a row.
             const TFieldEntry& ports = static_cast<TSNMPEditorPanel*>(w->Panel())->EditsPanel->Fields[2];
             EXPECT_TRUE(ports.edit()->isReadOnly());
             QList<QCheckBox*> boxesShown;
             auto picked = whenModal(QStringLiteral("OctetItemForm"), [&](QWidget* picker) {
                 boxesShown = static_cast<TOctetItemForm*>(picker)->Boxes;
                 // Twelve to a row: the 13th box starts the second row.
                 EXPECT_EQ(boxesShown.value(11)->y(), boxesShown.value(0)->y());
                 EXPECT_GT(boxesShown.value(12)->y(), boxesShown.value(11)->y());
                 EXPECT_EQ(boxesShown.value(12)->x(), boxesShown.value(0)->x());
                 picker->close();
             });
             QTest::mouseClick(ports.edit(), Qt::LeftButton);
             EXPECT_TRUE(*picked);
             EXPECT_EQ(boxesShown.size(), 18);
         }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.path.join(QStringLiteral(" > ")).toStdString());
        const MenuCommand& c = command(k.path);
        // The window is built without being shown. The unique_ptr destroys it at the end of each
        // case.
        std::unique_ptr<TConfigForm> window = GeneratedWindowBuilder::build(c, DeviceAddress, mainForm.get());
        EXPECT_EQ(window->windowTitle(), expectedCaption(c));
        k.check(window.get());
    }
    EXPECT_TRUE(boxes.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
}

// ---- sibling tools and help ----

// A sibling tool or the help file that cannot be found: the main window's
// status line says which and where it was looked for; no box, nothing runs.
TEST_F(MenuDispatchTest, MissingSiblingToolOrHelpFileIsSaidInTheStatusLine)
{
    // The registry points the sibling-tool lookup at an empty bin folder inside the temporary
    // folder.
    HostRegistry registry(dir.filePath(QStringLiteral("registry.ini")));
    const QString programFolder = dir.filePath(QStringLiteral("bin"));
    ASSERT_TRUE(QDir().mkpath(programFolder));
    ASSERT_TRUE(registry.writeValue(MainStartup::ExePathKey, QStringLiteral("Path"), programFolder + QStringLiteral("/")));
    openMainWindow();
    const QByteArray path = qgetenv("PATH");
    // With PATH set to that empty folder, no tool can be found anywhere. PATH is restored after
    // both lookups.
    qputenv("PATH", programFolder.toUtf8()); // no tool anywhere
    // IF Table is expected to run the sibling tool "MIB". Its absence is reported with the folder
    // that was searched.
    mainForm->actionFor(command({"Basic Configuration", "MIB II", "IF Table"}))->trigger();
    EXPECT_EQ(mainForm->statusPanel()->text(),
              QStringLiteral("The sibling tool \"MIB\" was not found in %1 nor on the PATH.").arg(programFolder));
    mainForm->actionFor(command({"RMON", "Statistics"}))->trigger();
    qputenv("PATH", path);
    EXPECT_TRUE(mainForm->statusPanel()->text().startsWith(QStringLiteral("The sibling tool \"Rmon\" was not found")))
        << mainForm->statusPanel()->text().toStdString();

    // The help file is looked for in the application's own folder.
    mainForm->actionFor(command({"Help", "Help"}))->trigger();
    EXPECT_EQ(mainForm->statusPanel()->text(),
              QStringLiteral("The help file \"VRX-9000-XF 1-2 20100115.hlp\" was not found in %1.")
                  .arg(QCoreApplication::applicationDirPath()));
    EXPECT_TRUE(boxes.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
}

// ---- Reboot ----

// The variable binding a reboot sends: the reset object's instance and the
// INTEGER 3, BER-encoded.
const QByteArray RebootBinding = QByteArray::fromHex("060d2b0601040181fd590c01020300" "020103");

// Reboot is exercised against a socket that never replies, and against the simulator.
class RebootTest : public MenuDispatchTest {
protected:
    // A UDP port that takes the module's datagrams and never answers, as a
    // switch that is going down.
    QUdpSocket silentDevice;

    void pointDefaultDeviceAtSilentPort()
    {
        // Binding to port 0 lets the system choose a free port. The default device is then pointed
        // at it, so the reboot write goes there instead of to the simulator.
        ASSERT_TRUE(silentDevice.bind(QHostAddress::LocalHost, 0));
        NmDefaultDevice::instance().device.port = silentDevice.localPort();
    }
    // This drains every datagram waiting on the socket, which may include the write's retries.
    QList<QByteArray> receivedDatagrams()
    {
        QList<QByteArray> datagrams;
        while (silentDevice.hasPendingDatagrams()) {
            // The buffer is sized to the pending datagram, so each read takes one whole datagram.
            QByteArray datagram(static_cast<int>(silentDevice.pendingDatagramSize()), '\0');
            silentDevice.readDatagram(datagram.data(), datagram.size());
            datagrams << datagram;
        }
        return datagrams;
    }
    void reboot() { mainForm->actionFor(command({"Basic Configuration", "Reboot"}))->trigger(); }
};

TEST_F(RebootTest, AskedAndAnsweredNoSendsNothing)
{
    openMainWindow();
    pointDefaultDeviceAtSilentPort();
    // Answering No must stop the write after the single confirmation box.
    answer = QMessageBox::No;
    reboot();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Are you sure to reboot the device?"));
    EXPECT_EQ(boxes[0].caption, QStringLiteral("Reboot"));
    EXPECT_EQ(boxes[0].buttons, QMessageBox::Yes | QMessageBox::No);
    // This gives any datagram that was sent a chance to arrive before the socket is read.
    QCoreApplication::processEvents();
    EXPECT_TRUE(receivedDatagrams().isEmpty());
}

TEST_F(RebootTest, YesWritesThreeAndADeviceThatNeverAnswersBringsNoMessage)
{
    openMainWindow();
    pointDefaultDeviceAtSilentPort();
    answer = QMessageBox::Yes;
    reboot(); // waits out the write's time-out
    EXPECT_EQ(messages, QStringList{QStringLiteral("Are you sure to reboot the device?")});
    const QList<QByteArray> datagrams = receivedDatagrams();
    ASSERT_FALSE(datagrams.isEmpty());
    // Every datagram, the first and any retries, must carry the reboot binding and the write
    // community.
    for (const QByteArray& datagram : datagrams) {
        EXPECT_TRUE(datagram.contains(RebootBinding)) << datagram.toHex().toStdString();
        EXPECT_TRUE(datagram.contains(VrxSimFixture::WriteCommunity)) << datagram.toHex().toStdString();
    }
    // The main window goes on.
    EXPECT_TRUE(mainForm->actionFor(command({"Basic Configuration", "Reboot"}))->isEnabled());
}

TEST_F(RebootTest, YesWritesThreeToTheDevice)
{
    openMainWindow();
    answer = QMessageBox::Yes;
    reboot();
    EXPECT_EQ(messages, QStringList{QStringLiteral("Are you sure to reboot the device?")});
    // Against the simulator, the reboot leaves 3 in this object.
    EXPECT_EQ(simValue(QStringLiteral("1.3.6.1.4.1.32473.12.1.2.3.0")), QStringLiteral("3"));
}

} // namespace
