// Generated windows against vrx-sim, built the way the menu builds them from
// the catalogue's descriptor tables: editors that read and write scalars, a
// list that adds, edits and deletes rows, the Edit dialog's status names, a
// page window that reads only the page shown, and closing while reading.
#include "GeneratorTestSupport.h"

#include "data/DataSharedOptions.h"
#include "data/MenuCatalogue.h"
#include "generator/GUIConfigForm.h"
#include "mgmtlib/NmDefaultDevice.h"
#include "mgmtlib/NmOptionList.h"
#include "mgmtlib/NmSNMPSession.h"
#include "mgmtlib/NmSNMPVarDescriptor.h"
#include "mgmtlib/NmWidgetListItem.h"
#include "mgmtlib/NmWidgetListTools.h"
#include "mgmtlib/NmWidgetWindowMemory.h"
#include "platform/GuiDialogs.h"
#include "generator/GUICaptionAddress.h"
#include "support/EngineSessionSuite.h"
#include "support/AgentProcess.h"
#include "support/VrxSimFixture.h"

#include <QHeaderView>
#include <QImage>
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QMainWindow>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "support/QtPrinters.h"

namespace {

using namespace GeneratorTest;
using namespace NmSyntax;
using namespace NmVarFlag;

// Runs generated configuration windows against a simulated SNMP agent that each test starts
// afresh. SetUp starts vrx-sim, clears remembered window settings, points the default device at
// the sim's port, and hooks message boxes: their texts collect in `boxes` and `answer` is the
// reply. A test builds a TConfigForm from a catalogue view with bindingFor or listWindow, shows it
// and waits for the first read. It then drives buttons and modal dialogs through whenModal and
// checks the widgets and, through snmpget or the set log, the agent. The last tests check list
// ordering and find-text filtering on plain widgets without the sim. Tests append a column and a
// row index to cfmMd, so cfmMd + ".8.7" is column 8 of row 7.
const QString cfmMd = QStringLiteral("1.3.111.2.802.1.1.8.1.5.2.1");

// The static VLAN table with the full set of row-status names.
const NmSNMPVarDescriptor vlanStatic[] = {
    {" ", "VLAN ID", Gauge32, Index},
    {"1.3.6.1.2.1.17.7.1.4.3.1.1", "Name", DisplayString, ReadWrite},
    {"1.3.6.1.2.1.17.7.1.4.3.1.5", "Row Status", Integer, ReadWrite, &DataSharedOptions::rowStatus},
    {}};

// The same with a status field that knows only the two names of Add and Delete.
const NmOptionPair createDestroyPairs[] = {{4, "createAndGo"}, {6, "destroy"}, {0, nullptr}};
// Built from the pairs above, which end at {0, nullptr}, so the status field knows only
// createAndGo (4) and destroy (6). The Edit dialog removes both names, which leaves this field
// with none.
const NmOptionList createDestroyOptions(createDestroyPairs);
// As in vlanStatic, the first entry is the index column (field 0), the status is field 2, and a
// trailing empty entry closes the table.
const NmSNMPVarDescriptor vlanStaticCreateDestroy[] = {
    {" ", "VLAN ID", Gauge32, Index},
    {"1.3.6.1.2.1.17.7.1.4.3.1.1", "Name", DisplayString, ReadWrite},
    {"1.3.6.1.2.1.17.7.1.4.3.1.5", "Row Status", Integer, ReadWrite, &createDestroyOptions},
    {}};

// Throws with the joined path, as "Layer 2 > CFM > MD", so a catalogue path that does not resolve
// fails the test at once instead of being dereferenced as null.
const MenuCommand& command(const QStringList& path)
{
    const MenuCommand* found = MenuCatalogue::find(path);
    if (!found)
        throw std::runtime_error("no menu command " + path.join(QStringLiteral(" > ")).toStdString());
    return *found;
}

// Each test gets its own fixture, so its own sim with the sim's starting values: a value written
// in one test is never seen by the next.
class GeneratedWindowsOnSim : public EngineSessionSuite {
protected:
    // The sim must be running before the device is pointed at its port; an ASSERT here ends the
    // test before its body runs.
    void SetUp() override
    {
        ASSERT_TRUE(sim.start()) << sim.output().toStdString();
        // Each test starts with windows that remember nothing.
        QFile::remove(NmWidgetWindowMemory::SettingsPath());
        // The settings file is removed before any window opens, so sizes and column widths left by
        // an earlier test cannot change the geometry a test expects.
        pointDefaultDeviceAtVrxSim(sim.port());
        // Every message box is answered by the hook instead of blocking: its text is recorded and
        // `answer` is returned. With the default Ok a confirmation goes ahead; a test sets Cancel
        // to refuse it.
        NmDialogs::setHook([this](const NmDialogs::Record& record) {
            boxes << record.text;
            return answer;
        });
    }
    // An empty hook replaces the lambda, which captures `this` and would otherwise outlive the
    // fixture and write into destroyed members.
    void TearDown() override { NmDialogs::setHook({}); }

    // What the menu handler does: a binding with the view's table, owned by the form.
    NmSNMPRequest2Edits* bindingFor(TConfigForm& form, const MenuView& view)
    {
        // Parented to the form, so the form owns and deletes it; the tests that close a window
        // check this through form.Bindings() being empty.
        auto* binding = new NmSNMPRequest2Edits(&form);
        binding->Request.varList = NmSNMPVarList(view.table, view.listKind, view.indexCount);
        // A timeout of zero or less keeps the request's own default.
        if (view.timeout > 0)
            binding->Request.timeout = view.timeout;
        return binding;
    }
    TSNMPListViewPanel* listWindow(TConfigForm& form, const MenuView& view)
    {
        // The view's status column index feeds both the Add and the Delete status. For a view with
        // addRows and status 6 the call is (6, "createAndGo", 6, "destroy"); without addRows it is
        // (-1, "", 6, "destroy"); with no status column (-1) neither Add nor Delete gets a value.
        const int status = view.rowStatusDescriptor;
        return form.SetListView(bindingFor(form, view), view.addRows ? status : -1,
                                view.addRows ? QStringLiteral("createAndGo") : QString(), status,
                                status >= 0 ? QStringLiteral("destroy") : QString());
    }
    static void caption(TConfigForm& form, const MenuCommand& c)
    {
        form.setWindowTitle(QString::fromUtf8(c.title) + QStringLiteral(": ") + QStringLiteral("127.0.0.1"));
    }

    // Shows the form and waits for its first read to end.
    static void showAndRead(TConfigForm& form, TSNMPPanel* panel)
    {
        // The status panel stays empty until the first reply, so its text is polled every 20 ms
        // for up to 10 s. waitIdle then waits for the whole read, because the status can appear
        // before the last rows of a list arrive.
        form.show();
        QElapsedTimer waited;
        waited.start();
        while (panel->MsgPanel->statusText().isEmpty() && waited.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        waitIdle(panel->Binding);
    }

    // Assignments come in OID, type and value triples, as the net-snmp snmpset tool takes them.
    // The ASSERT returns only from this helper, not from the calling test.
    void snmpset(const QStringList& assignments)
    {
        QStringList arguments{QStringLiteral("-v2c"), QStringLiteral("-c"),
                              QLatin1String(VrxSimFixture::WriteCommunity), sim.agent()};
        arguments += assignments;
        ASSERT_EQ(runTool(QStringLiteral("snmpset"), arguments), 0);
    }

    // Returns the first top-level row whose text in `column` equals `index`, or null when none
    // does; rows are searched in their current order, so after a sort this still finds the row by
    // its content.
    static QTreeWidgetItem* rowWithIndex(QTreeWidget* view, const QString& index, int column)
    {
        for (int r = 0; r < view->topLevelItemCount(); ++r)
            if (view->topLevelItem(r)->text(column) == index)
                return view->topLevelItem(r);
        return nullptr;
    }
    // Clicks the middle of the row's visual rectangle in viewport coordinates, so the selection
    // passes through the same mouse handling, and the same panel slots, as a user's click. The row
    // must lie in the visible part of the view.
    static void clickRow(QTreeWidget* view, QTreeWidgetItem* row)
    {
        const QPoint at = view->visualItemRect(row).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }

    VrxSimFixture sim;
    // Texts of every message box raised during the test, in order; tests compare it as a whole, so
    // an unexpected extra box fails them.
    QStringList boxes;
    QMessageBox::StandardButton answer = QMessageBox::Ok;
};


// ---- editors ----

TEST_F(GeneratedWindowsOnSim, ReadOnlyEditorShowsTheValuesWithRefreshAndCloseOnly)
{
    // The three values checked below are the sim's starting values for this read-only group.
    const MenuCommand& c = command({"Basic Configuration", "Agent Management", "CPU Utilization"});
    TConfigForm form;
    TSNMPEditorPanel* panel = form.SetEditor(bindingFor(form, c.views[0]));
    caption(form, c);
    showAndRead(form, panel);

    EXPECT_TRUE(panel->MsgPanel->statusText().startsWith(QStringLiteral("Get: Ok!")))
        << panel->MsgPanel->statusText().toStdString();
    QStringList values;
    // A read-only field has no select box, so none may be shown.
    for (const TFieldEntry& field : panel->EditsPanel->Fields) {
        values << field.edit()->text();
        EXPECT_FALSE(shown(field.SelectBox));
    }
    EXPECT_EQ(values, (QStringList{"7", "9", "8"}));
    EXPECT_TRUE(shown(panel->CtrlBtnPanel->RefreshBtn));
    EXPECT_TRUE(shown(panel->CtrlBtnPanel->CloseBtn));
    EXPECT_FALSE(shown(panel->CtrlBtnPanel->SetCheckedBtn));

    // Refresh reads again; Close closes the window and frees the binding.
    panel->MsgPanel->Panel0->clear();
    // The status text was cleared just before, so the "Get: Ok!" checked after the click comes
    // from this refresh and not from the first read.
    panel->CtrlBtnPanel->RefreshBtn->click();
    waitIdle(panel->Binding);
    EXPECT_TRUE(panel->MsgPanel->statusText().startsWith(QStringLiteral("Get: Ok!")));
    // Close both hides the form and deletes the binding before the click returns.
    panel->CtrlBtnPanel->CloseBtn->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(form.Bindings().empty());
}

TEST_F(GeneratedWindowsOnSim, ModalWindowReadsOnceShownAndIsClosedByItsCloseButton)
{
    // As the menu runs it: build, caption, show modally, free.
    const MenuCommand& c = command({"RMON", "RMON Control"});
    // On the heap because exec() runs the form modally and the test deletes it itself afterwards,
    // as the menu does.
    auto* form = new TConfigForm;
    TSNMPEditorPanel* panel = form->SetEditor(bindingFor(*form, c.views[0]));
    caption(*form, c);
    QString status;
    QString value;
    // The callback runs once a modal window named "ConfigForm" is up; it must read and close from
    // inside, because exec() does not return until the form closes. `ran` tells whether the
    // callback ran at all.
    auto ran = whenModal(QStringLiteral("ConfigForm"), [&](QWidget*) {
        QElapsedTimer waited;
        waited.start();
        while (panel->MsgPanel->statusText().isEmpty() && waited.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        status = panel->MsgPanel->statusText();
        value = panel->EditsPanel->Fields[0].combo()->currentText();
        panel->CtrlBtnPanel->CloseBtn->click();
    });
    form->exec();
    ASSERT_TRUE(*ran);
    EXPECT_TRUE(status.startsWith(QStringLiteral("Get: Ok!"))) << status.toStdString();
    EXPECT_EQ(value, QStringLiteral("enabled"));
    // The caption comes from the command's title, not from the menu path "RMON Control".
    EXPECT_EQ(form->windowTitle(), QStringLiteral("RMON State: 127.0.0.1"));
    EXPECT_TRUE(form->Bindings().empty());
    delete form;
}

TEST_F(GeneratedWindowsOnSim, EditorWithOneEditableFieldWritesWithItsSetButton)
{
    // With a single writable field the Set button is plainly "Set" and the field's select box
    // stays hidden, since there is nothing to choose between.
    const MenuCommand& c = command({"Basic Configuration", "Device Management", "Alarm Link Settings"});
    TConfigForm form;
    TSNMPEditorPanel* panel = form.SetEditor(bindingFor(form, c.views[0]));
    caption(form, c);
    showAndRead(form, panel);

    QComboBox* state = panel->EditsPanel->Fields[0].combo();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->currentText(), QStringLiteral("enabled"));
    QPushButton* set = panel->CtrlBtnPanel->SetCheckedBtn;
    EXPECT_EQ(set->text(), QStringLiteral("Set"));
    EXPECT_TRUE(set->isEnabled());
    EXPECT_FALSE(shown(panel->EditsPanel->Fields[0].SelectBox));

    // The set runs before click() returns, which is why the status and the agent are checked below
    // without any wait.
    state->setCurrentIndex(state->findText(QStringLiteral("disabled")));
    set->click();
    EXPECT_TRUE(panel->MsgPanel->statusText().startsWith(QStringLiteral("Set: Ok!")))
        << panel->MsgPanel->statusText().toStdString();
    // The name "disabled" chosen above reaches the agent as 2.
    EXPECT_EQ(sim.snmpget(QStringLiteral("1.3.6.1.4.1.32473.11.113.1.2.2.1.3.3.0")), QStringLiteral("2"));
    // Besides no box, the binding is checked to be back in asynchronous mode, so later reads do
    // not block the window.
    EXPECT_TRUE(boxes.isEmpty());
    // The binding runs asynchronously again after the set.
    EXPECT_TRUE(form.Bindings().front()->Asynchronous);
}

TEST_F(GeneratedWindowsOnSim, RefusedSetIsReportedInABox)
{
    const MenuCommand& c = command({"Basic Configuration", "Device Management", "Alarm Link Settings"});
    TConfigForm form;
    TSNMPEditorPanel* panel = form.SetEditor(bindingFor(form, c.views[0]));
    showAndRead(form, panel);
    QComboBox* state = panel->EditsPanel->Fields[0].combo();
    // The agent refuses the value, the refusal comes back as one message box, and the agent keeps
    // its starting value 3 (not the 2 written in the test above, since each test has its own sim).
    state->setCurrentIndex(state->findText(QStringLiteral("other"))); // 1: not a value the device takes
    panel->CtrlBtnPanel->SetCheckedBtn->click();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(sim.snmpget(QStringLiteral("1.3.6.1.4.1.32473.11.113.1.2.2.1.3.3.0")), QStringLiteral("3"));
}

// ---- a list with Add, Edit and Delete ----

TEST_F(GeneratedWindowsOnSim, ListAddsEditsAndDeletesRowsOnTheDevice)
{
    // The MD table view has Add and Delete, with its status in field 6, so listWindow passes
    // createAndGo and destroy for it.
    const MenuCommand& c = command({"Layer 2", "CFM", "MD", "MD Table"});
    TConfigForm form;
    TSNMPListViewPanel* panel = listWindow(form, c.views[0]);
    caption(form, c);
    showAndRead(form, panel);
    QTreeWidget* view = panel->ListViewPanel->ListView;
    TCtrlBtnPanel* buttons = panel->CtrlBtnPanel;
    TEditsPanel* grid = panel->EditsPanel;

    // The device has two domains.
    ASSERT_EQ(rows(view).size(), 2);
    // Columns in field order: index, then the columns through to the status name in field 6.
    EXPECT_EQ(rows(view).front(),
              (QStringList{"1", "charString", "operators", "5", "defMHFnone", "sendIdNone", "active"}));
    EXPECT_EQ(buttons->CountBox->text(), QStringLiteral("2"));
    EXPECT_TRUE(shown(buttons->AddBtn));
    EXPECT_TRUE(shown(buttons->DeleteBtn));
    // Edit and Delete need a selected row, and the first read selects none.
    EXPECT_FALSE(buttons->DeleteBtn->isEnabled());
    EXPECT_FALSE(buttons->EditBtn->isEnabled());

    // Add: index and status are always sent; the name and the level are checked.
    QString addCaption;
    // The Add dialog shows the list panel's own EditsPanel (`grid`), so the callback reads and
    // fills that grid; what it finds is kept in these flags and checked after the dialog closes.
    bool refreshHidden = false, indexBoxFixed = false, statusFixed = false;
    auto added = whenModal(QStringLiteral("AddForm"), [&](QWidget* dialog) {
        addCaption = dialog->windowTitle();
        auto* addPanel = dialog->findChild<TSNMPPanel*>();
        refreshHidden = addPanel->CtrlBtnPanel->RefreshBtn->isHidden();
        // The index box is checked and locked, so the index is always sent, yet the text stays
        // editable so a new index can be typed.
        const TFieldEntry& index = grid->Fields[0];
        indexBoxFixed = index.SelectBox->isChecked() && !index.SelectBox->isEnabled() && shown(index.SelectBox)
                        && !index.edit()->isReadOnly();
        // The status is locked to createAndGo, checked and not changeable: an Add always creates
        // the row that way.
        const TFieldEntry& status = grid->Fields[6];
        statusFixed = status.SelectBox->isChecked() && !status.SelectBox->isEnabled() && !status.combo()->isEnabled()
                      && status.combo()->currentText() == QLatin1String("createAndGo");
        index.edit()->setText(QStringLiteral("7"));
        grid->Fields[2].edit()->setText(QStringLiteral("ops"));
        // Clicking the select box checks the field, so it joins the set; fields left unchecked are
        // not sent.
        grid->Fields[2].SelectBox->click();
        grid->Fields[3].edit()->setText(QStringLiteral("3"));
        grid->Fields[3].SelectBox->click();
        // On success the set closes the dialog, and AddBtn's click() returns after it.
        addPanel->CtrlBtnPanel->SetCheckedBtn->click(); // closes the dialog
    });
    buttons->AddBtn->click();
    ASSERT_TRUE(*added);
    EXPECT_EQ(addCaption, QStringLiteral("CFM MD Table: 127.0.0.1 (Add)"));
    EXPECT_TRUE(refreshHidden);
    EXPECT_TRUE(indexBoxFixed);
    EXPECT_TRUE(statusFixed);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('|')).toStdString();
    // snmpget prints strings in quotes. Row 7 now holds the name and level typed, and its status
    // reads 1 although createAndGo (4) was sent.
    EXPECT_EQ(sim.snmpget(cfmMd + QStringLiteral(".3.7")), QStringLiteral("\"ops\""));
    EXPECT_EQ(sim.snmpget(cfmMd + QStringLiteral(".4.7")), QStringLiteral("3"));
    EXPECT_EQ(sim.snmpget(cfmMd + QStringLiteral(".8.7")), QStringLiteral("1"));
    // After the Add the list is read again; once that read ends row 7 is listed and the count is
    // 3.
    waitIdle(panel->Binding);
    QTreeWidgetItem* row = rowWithIndex(view, QStringLiteral("7"), 0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text(2), QStringLiteral("ops"));
    EXPECT_EQ(buttons->CountBox->text(), QStringLiteral("3"));
    // Back in the list window the grid is hidden and the index read-only again.
    EXPECT_FALSE(shown(grid));
    // Outside the Add dialog the grid is hidden again, the index field is read-only and the status
    // combo accepts choices again.
    EXPECT_TRUE(grid->Fields[0].edit()->isReadOnly());
    EXPECT_TRUE(grid->Fields[6].combo()->isEnabled());

    // Edit the new row: neither createAndGo nor destroy can be chosen.
    clickRow(view, row);
    // A click on a row fills the grid with its values and enables Edit and Delete.
    EXPECT_TRUE(buttons->EditBtn->isEnabled());
    EXPECT_TRUE(buttons->DeleteBtn->isEnabled());
    EXPECT_EQ(grid->Fields[2].edit()->text(), QStringLiteral("ops"));
    QString editCaption;
    QStringList statusItems;
    bool indexReadOnly = false;
    // While the Edit dialog is up the status combo offers only the names besides createAndGo and
    // destroy; for this row that leaves "active". The index is read-only, since editing cannot
    // move a row.
    auto edited = whenModal(QStringLiteral("EditForm"), [&](QWidget* dialog) {
        editCaption = dialog->windowTitle();
        statusItems = comboItems(grid->Fields[6].combo());
        indexReadOnly = grid->Fields[0].edit()->isReadOnly();
        grid->Fields[2].edit()->setText(QStringLiteral("ops2"));
        // Checks stay from one dialog to the next.
        if (!grid->Fields[2].SelectBox->isChecked())
            grid->Fields[2].SelectBox->click();
        dialog->findChild<TSNMPPanel*>()->CtrlBtnPanel->SetCheckedBtn->click();
    });
    buttons->EditBtn->click();
    ASSERT_TRUE(*edited);
    EXPECT_EQ(editCaption, QStringLiteral("CFM MD Table: 127.0.0.1 (Edit)"));
    EXPECT_EQ(statusItems, QStringList{"active"});
    EXPECT_TRUE(indexReadOnly);
    // Once the dialog ends both names are back, in their original order.
    EXPECT_EQ(comboItems(grid->Fields[6].combo()), (QStringList{"active", "createAndGo", "destroy"}));
    EXPECT_EQ(sim.snmpget(cfmMd + QStringLiteral(".3.7")), QStringLiteral("\"ops2\""));
    // Row 1's name is unchanged: the set wrote only to the row edited.
    EXPECT_EQ(sim.snmpget(cfmMd + QStringLiteral(".3.1")), QStringLiteral("\"operators\""));
    waitIdle(panel->Binding);
    row = rowWithIndex(view, QStringLiteral("7"), 0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text(2), QStringLiteral("ops2"));

    // Delete it after confirming.
    clickRow(view, row);
    // The hook answers the confirmation with Ok, so the delete goes out and row 7 is gone while
    // row 1 stays active.
    buttons->DeleteBtn->click();
    EXPECT_EQ(boxes, QStringList{"Are you sure to delete it?"});
    EXPECT_TRUE(sim.snmpget(cfmMd + QStringLiteral(".8.7")).contains(QStringLiteral("No Such Instance")));
    EXPECT_EQ(sim.snmpget(cfmMd + QStringLiteral(".8.1")), QStringLiteral("1"));
    waitIdle(panel->Binding);
    EXPECT_EQ(rows(view).size(), 2);
    EXPECT_EQ(rowWithIndex(view, QStringLiteral("7"), 0), nullptr);
    EXPECT_EQ(buttons->CountBox->text(), QStringLiteral("2"));
    // Once add, edit and delete have ended, no variable of the binding keeps the Excluded flag.
    for (int i = 0; i < form.Bindings().front()->Request.varList.count(); ++i)
        EXPECT_FALSE(form.Bindings().front()->Request.varList.at(i).has(Excluded));
}

TEST_F(GeneratedWindowsOnSim, DeleteAnsweredWithCancelSendsNothing)
{
    const MenuCommand& c = command({"Layer 2", "CFM", "MD", "MD Table"});
    TConfigForm form;
    TSNMPListViewPanel* panel = listWindow(form, c.views[0]);
    showAndRead(form, panel);
    QTreeWidget* view = panel->ListViewPanel->ListView;
    clickRow(view, view->topLevelItem(0));
    const QString statusBefore = panel->MsgPanel->statusText();

    // With Cancel the delete is not sent: the status text, the row, its selection and the agent's
    // value all stay as they were.
    answer = QMessageBox::Cancel;
    panel->CtrlBtnPanel->DeleteBtn->click();
    EXPECT_EQ(boxes, QStringList{"Are you sure to delete it?"});
    EXPECT_EQ(panel->MsgPanel->statusText(), statusBefore);
    EXPECT_EQ(sim.snmpget(cfmMd + QStringLiteral(".8.1")), QStringLiteral("1"));
    EXPECT_EQ(rows(view).size(), 2);
    EXPECT_TRUE(view->topLevelItem(0)->isSelected());
}

TEST_F(GeneratedWindowsOnSim, AddWithAnEmptyCheckedFieldKeepsTheDialogOpen)
{
    const MenuCommand& c = command({"Layer 2", "CFM", "MD", "MD Table"});
    TConfigForm form;
    TSNMPListViewPanel* panel = listWindow(form, c.views[0]);
    showAndRead(form, panel);
    TEditsPanel* grid = panel->EditsPanel;
    bool stillOpen = false;
    auto ran = whenModal(QStringLiteral("AddForm"), [&](QWidget* dialog) {
        grid->Fields[0].edit()->setText(QStringLiteral("9"));
        // The name is checked but left empty. The set refuses with "Some items are empty." and
        // keeps the dialog open, so its Close button closes it.
        grid->Fields[2].SelectBox->click(); // the name stays empty
        auto* buttons = dialog->findChild<TSNMPPanel*>()->CtrlBtnPanel;
        buttons->SetCheckedBtn->click();
        stillOpen = dialog->isVisible();
        buttons->CloseBtn->click();
    });
    panel->CtrlBtnPanel->AddBtn->click();
    ASSERT_TRUE(*ran);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(boxes, QStringList{"Some items are empty."});
    EXPECT_TRUE(sim.snmpget(cfmMd + QStringLiteral(".8.9")).contains(QStringLiteral("No Such Instance")));
    // The Add dialog's Close stopped the request; the list reads again all the same.
    waitIdle(panel->Binding);
    EXPECT_EQ(rows(panel->ListViewPanel->ListView).size(), 2);
}

TEST_F(GeneratedWindowsOnSim, AddHooksRunAroundTheDialogWithTheAddButtonAsSender)
{
    const MenuCommand& c = command({"Layer 2", "CFM", "MD", "MD Table"});
    TConfigForm form;
    TSNMPListViewPanel* panel = listWindow(form, c.views[0]);
    showAndRead(form, panel);
    QStringList order;
    QObject* beforeSender = nullptr;
    // BeforeAdd runs before the dialog and gets the Add button as sender. Up two parents from that
    // button (the button panel, then the list panel) the hook reaches the list panel and its grid;
    // here it empties the fields and hides field 5.
    panel->BeforeAdd = [&](QObject* sender) {
        order << QStringLiteral("before");
        beforeSender = sender;
        // A hook reaches the panel and its grid from the sender.
        auto* list = qobject_cast<TSNMPListViewPanel*>(sender->parent()->parent());
        list->EditsPanel->ClearFields();
        list->EditsPanel->HideField(5);
    };
    // AfterAdd runs once the dialog has closed and shows field 5 again, so the grid is as before
    // for the next read.
    panel->AfterAdd = [&](QObject* sender) {
        order << QStringLiteral("after");
        qobject_cast<TSNMPListViewPanel*>(sender->parent()->parent())->EditsPanel->ShowField(5);
    };
    bool senderHidden = true;
    auto ran = whenModal(QStringLiteral("AddForm"), [&](QWidget* dialog) {
        order << QStringLiteral("dialog");
        senderHidden = !shown(panel->EditsPanel->Fields[5].ValueControl);
        dialog->findChild<TSNMPPanel*>()->CtrlBtnPanel->CloseBtn->click();
    });
    panel->CtrlBtnPanel->AddBtn->click();
    ASSERT_TRUE(*ran);
    // The exact order proves BeforeAdd runs before the dialog opens and AfterAdd only after it
    // closes.
    EXPECT_EQ(order, (QStringList{"before", "dialog", "after"}));
    EXPECT_EQ(beforeSender, panel->CtrlBtnPanel->AddBtn);
    EXPECT_TRUE(senderHidden);
    // The list read after the hooks shows every column again.
    waitIdle(panel->Binding);
    // Field 5 is visible again and filled by the read, so the first row shows every column as in
    // the first read.
    EXPECT_EQ(rows(panel->ListViewPanel->ListView).front(),
              (QStringList{"1", "charString", "operators", "5", "defMHFnone", "sendIdNone", "active"}));
}

// ---- the Edit dialog's status combo box ----

TEST_F(GeneratedWindowsOnSim, EditDialogOffersNeitherStatusNameAndPutsThemBackInOrder)
{
    // A row waiting to be taken into service.
    snmpset({QStringLiteral("1.3.6.1.2.1.17.7.1.4.3.1.5.200"), QStringLiteral("i"), QStringLiteral("5")});
    // A row created with createAndWait (5) just before; the agent reports it as notInService.
    TConfigForm form;
    auto* binding = new NmSNMPRequest2Edits(&form);
    binding->Request.varList = NmSNMPVarList(vlanStatic, NmSNMPVarList::Table, 1);
    // The status is field 2 for both Add and Delete, as in the descriptor table.
    TSNMPListViewPanel* panel =
        form.SetListView(binding, 2, QStringLiteral("createAndGo"), 2, QStringLiteral("destroy"));
    form.setWindowTitle(QStringLiteral("VLAN Static: 127.0.0.1"));
    showAndRead(form, panel);
    QTreeWidget* view = panel->ListViewPanel->ListView;
    QTreeWidgetItem* row = rowWithIndex(view, QStringLiteral("200"), 0);
    ASSERT_NE(row, nullptr);
    clickRow(view, row);
    QComboBox* status = panel->EditsPanel->Fields[2].combo();
    EXPECT_EQ(status->currentText(), QStringLiteral("notInService"));

    QStringList during;
    QString shownDuring;
    // During the dialog the combo lacks createAndGo and destroy, and still shows the row's
    // notInService. Choosing createAndWait and then closing without a set sends nothing.
    auto ran = whenModal(QStringLiteral("EditForm"), [&](QWidget* dialog) {
        during = comboItems(status);
        shownDuring = status->currentText();
        status->setCurrentIndex(status->findText(QStringLiteral("createAndWait")));
        dialog->findChild<TSNMPPanel*>()->CtrlBtnPanel->CloseBtn->click();
    });
    panel->CtrlBtnPanel->EditBtn->click();
    ASSERT_TRUE(*ran);
    EXPECT_EQ(during, (QStringList{"active", "notInService", "notReady", "createAndWait"}));
    EXPECT_EQ(shownDuring, QStringLiteral("notInService"));
    // Afterwards all six names are back in the table's order, and the combo keeps the name chosen
    // in the dialog.
    EXPECT_EQ(comboItems(status),
              (QStringList{"active", "notInService", "notReady", "createAndGo", "createAndWait", "destroy"}));
    EXPECT_EQ(status->currentText(), QStringLiteral("createAndWait"));
    // The agent still holds 2, shown as notInService, since Close sent nothing.
    EXPECT_EQ(sim.snmpget(QStringLiteral("1.3.6.1.2.1.17.7.1.4.3.1.5.200")), QStringLiteral("2"));
}

TEST_F(GeneratedWindowsOnSim, StatusFieldLeftWithoutNamesIsHiddenDuringTheEditDialog)
{
    TConfigForm form;
    auto* binding = new NmSNMPRequest2Edits(&form);
    // The status options hold only createAndGo and destroy, so the Edit dialog leaves the combo
    // with no names at all.
    binding->Request.varList = NmSNMPVarList(vlanStaticCreateDestroy, NmSNMPVarList::Table, 1);
    TSNMPListViewPanel* panel =
        form.SetListView(binding, 2, QStringLiteral("createAndGo"), 2, QStringLiteral("destroy"));
    showAndRead(form, panel);
    QTreeWidget* view = panel->ListViewPanel->ListView;
    QTreeWidgetItem* row = rowWithIndex(view, QStringLiteral("100"), 0);
    ASSERT_NE(row, nullptr);
    clickRow(view, row);
    TEditsPanel* grid = panel->EditsPanel;

    bool hiddenDuring = false;
    bool setIsPlain = false;
    auto ran = whenModal(QStringLiteral("EditForm"), [&](QWidget* dialog) {
        // A status field with no names is emptied, its value and label hidden, and its variable
        // flagged Hidden for as long as the dialog is up.
        hiddenDuring = grid->Fields[2].combo()->count() == 0 && !shown(grid->Fields[2].ValueControl)
                       && !shown(grid->Fields[2].Label) && binding->Request.varList.at(2).has(Hidden);
        // The name is sent; the hidden status is not.
        grid->Fields[1].edit()->setText(QStringLiteral("web servers"));
        // The only field to send: a Set button, the field checked, no boxes.
        setIsPlain = grid->Fields[1].SelectBox->isChecked() && !shown(grid->Fields[1].SelectBox)
                     && !grid->Fields[2].SelectBox->isChecked();
        dialog->findChild<TSNMPPanel*>()->CtrlBtnPanel->SetCheckedBtn->click();
    });
    panel->CtrlBtnPanel->EditBtn->click();
    ASSERT_TRUE(*ran);
    EXPECT_TRUE(hiddenDuring);
    EXPECT_TRUE(setIsPlain);
    // The Hidden flag is cleared and the two names restored once the dialog ends.
    EXPECT_FALSE(binding->Request.varList.at(2).has(Hidden));
    EXPECT_EQ(comboItems(grid->Fields[2].combo()), (QStringList{"createAndGo", "destroy"}));
    EXPECT_EQ(sim.snmpget(QStringLiteral("1.3.6.1.2.1.17.7.1.4.3.1.1.100")), QStringLiteral("\"web servers\""));
    // The status stays 1 because only the name was sent.
    EXPECT_EQ(sim.snmpget(QStringLiteral("1.3.6.1.2.1.17.7.1.4.3.1.5.100")), QStringLiteral("1"));
}

// ---- list behaviour ----

TEST_F(GeneratedWindowsOnSim, ClicksSelectAndDoubleClickEdits)
{
    const MenuCommand& c = command({"Layer 2", "CFM", "MD", "MD Table"});
    TConfigForm form;
    TSNMPListViewPanel* panel = listWindow(form, c.views[0]);
    showAndRead(form, panel);
    QTreeWidget* view = panel->ListViewPanel->ListView;
    TEditsPanel* grid = panel->EditsPanel;

    // Selecting the first row fills the grid with its values, so the name in field 2 is
    // "operators".
    clickRow(view, view->topLevelItem(0));
    EXPECT_TRUE(panel->CtrlBtnPanel->EditBtn->isEnabled());
    EXPECT_EQ(grid->Fields[2].edit()->text(), QStringLiteral("operators"));
    // A click below the rows selects nothing and empties the fields.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(10, view->viewport()->height() - 3));
    // A click below the rows clears the selection: Edit and Delete are disabled, the name is
    // emptied, the status combo has no current item (-1), and so is the variable the binding would
    // send.
    EXPECT_TRUE(view->selectedItems().isEmpty());
    EXPECT_FALSE(panel->CtrlBtnPanel->EditBtn->isEnabled());
    EXPECT_FALSE(panel->CtrlBtnPanel->DeleteBtn->isEnabled());
    EXPECT_TRUE(grid->Fields[2].edit()->text().isEmpty());
    EXPECT_EQ(grid->Fields[6].combo()->currentIndex(), -1);
    // The binding's value is emptied along with the field, so a later set cannot send the name of
    // the row no longer selected.
    EXPECT_TRUE(form.Bindings().front()->Request.varList.at(2).value.isEmpty());

    // A double click on the selected row opens the Edit dialog.
    clickRow(view, view->topLevelItem(0));
    // The callback only closes the Edit dialog; `ran` proves a double click opened it.
    auto ran = whenModal(QStringLiteral("EditForm"), [](QWidget* dialog) { dialog->close(); });
    const QPoint at = view->visualItemRect(view->topLevelItem(0)).center();
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_TRUE(*ran);
    // The dialog closed without a set, but the list is read again, so the test waits for that read
    // before going on.
    waitIdle(panel->Binding);

    // Without the handler a double click does nothing.
    panel->RemoveDoubleClickHandler();
    // With the handler removed, the double click is left to run for 100 ms and no modal window may
    // come up.
    clickRow(view, view->topLevelItem(0));
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                       view->visualItemRect(view->topLevelItem(0)).center());
    pump(100);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(GeneratedWindowsOnSim, RefreshIsIgnoredWhileTheListIsRead)
{
    const MenuCommand& c = command({"Layer 2", "PPPoE Circuit ID Insertion"});
    TConfigForm form;
    // The second view of this command is its port list, which the sim fills with 18 rows.
    TSNMPListViewPanel* panel = listWindow(form, c.views[1]);
    showAndRead(form, panel);
    QTreeWidget* view = panel->ListViewPanel->ListView;
    ASSERT_EQ(rows(view).size(), 18);
    EXPECT_EQ(panel->CtrlBtnPanel->CountBox->text(), QStringLiteral("18"));

    panel->CtrlBtnPanel->RefreshBtn->click();
    // Refresh has started a read that has not ended yet; a click on Refresh while the binding is
    // Busy is dropped.
    ASSERT_TRUE(panel->Binding->Busy);
    panel->CtrlBtnPanel->RefreshBtn->click(); // ignored
    waitIdle(panel->Binding);
    // Had the second click started another read or added its rows, the count would not be 18 and
    // the rows would not match.
    EXPECT_EQ(rows(view).size(), 18);
    EXPECT_EQ(panel->CtrlBtnPanel->CountBox->text(), QStringLiteral("18"));
    // The last column of this row is empty, so an empty text is shown as a cell and not dropped.
    EXPECT_EQ(rows(view)[4], (QStringList{"5", "disabled", "switch-ip", ""}));
}

TEST_F(GeneratedWindowsOnSim, ALongListShowsItsRowsAsTheyArriveAndOffersStop)
{
    // A forwarding table long enough to be read over a few seconds.
    VrxSimFixture big({QStringLiteral("--fdb-entries"), QStringLiteral("4000"), QStringLiteral("--delay-ms"),
                       QStringLiteral("25")});
    // A second sim with 4000 forwarding entries answering after 25 ms each, so the read lasts long
    // enough to be seen going on.
    ASSERT_TRUE(big.start()) << big.output().toStdString();
    // Only the port changes: the device still points at the same host as for the fixture's sim.
    NmDefaultDevice::instance().device.port = big.port();
    const MenuCommand& c = command({"VLAN", "802.1Q", "Forwarding/Filtering", "Unicast Forwarding Information"});
    TConfigForm form;
    TSNMPListViewPanel* panel = listWindow(form, c.views[0]);
    QTreeWidget* view = panel->ListViewPanel->ListView;
    form.show();
    QElapsedTimer waited;
    waited.start();
    // Waits for the first rows, not for the read to end, to see rows shown while it goes on.
    while (view->topLevelItemCount() == 0 && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_GT(view->topLevelItemCount(), 0);
    // Rows arrived so far are shown and counted while the read goes on.
    EXPECT_TRUE(panel->Binding->Busy);
    EXPECT_TRUE(panel->CtrlBtnPanel->StopBtn->isVisible());
    // The count follows the rows as they come in, not only at the end of the read.
    EXPECT_EQ(panel->CtrlBtnPanel->CountBox->text(), QString::number(view->topLevelItemCount()));

    panel->CtrlBtnPanel->StopBtn->click();
    // waitIdle is checked this time, since a Stop that did not end the request would leave the
    // binding busy.
    ASSERT_TRUE(waitIdle(panel->Binding));
    // Gives the window 300 ms to hide the Stop button and finish updating after the request has
    // ended.
    pump(300);
    EXPECT_FALSE(panel->CtrlBtnPanel->StopBtn->isVisible());
    const QList<QStringList> shown = rows(view);
    EXPECT_LT(shown.size(), 4000);
    EXPECT_EQ(panel->CtrlBtnPanel->CountBox->text(), QString::number(shown.size()));
    EXPECT_TRUE(panel->MsgPanel->statusText().contains(QStringLiteral("Stop, SNMP Request is not active.")))
        << panel->MsgPanel->statusText().toStdString();
    // Each row once, in the table's order.
    for (qsizetype r = 1; r < shown.size(); ++r)
        EXPECT_NE(shown[r], shown[r - 1]);
    // A stopped read is reported in the status panel only, never in a message box.
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
}

TEST_F(GeneratedWindowsOnSim, ClosingDuringAReadStopsItAndFreesTheBinding)
{
    const MenuCommand& c = command({"Layer 2", "PPPoE Circuit ID Insertion"});
    // On the heap so that the form can be deleted while events of the stopped request may still be
    // pending.
    auto* form = new TConfigForm;
    TSNMPListViewPanel* panel = listWindow(*form, c.views[1]);
    showAndRead(*form, panel);
    // A refresh is started and then Close clicked while the binding is Busy: the read stops, the
    // binding is freed, and fewer than the 18 rows are listed.
    panel->CtrlBtnPanel->RefreshBtn->click();
    ASSERT_TRUE(panel->Binding->Busy);
    panel->CtrlBtnPanel->CloseBtn->click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(form->Bindings().empty());
    EXPECT_LT(rows(panel->ListViewPanel->ListView).size(), 18);
    delete form;
    // Pending events are run after the form is gone, so any that still refer to the stopped
    // request are handled within the test.
    pump(200);
}

// ---- pages ----

TEST_F(GeneratedWindowsOnSim, PageWindowReadsOnlyThePageShownAndStopsThePageLeft)
{
    // This command has a global editor (view 0) and a port list (view 1), shown here as two pages
    // of one form.
    const MenuCommand& c = command({"Layer 2", "PPPoE Circuit ID Insertion"});
    TConfigForm form;
    QTabWidget* pages = form.SetPages();
    NmSNMPRequest2Edits* global = bindingFor(form, c.views[0]);
    NmSNMPRequest2Edits* ports = bindingFor(form, c.views[1]);
    TSNMPEditorPanel* globalPanel = form.AddEditorPage(QString::fromUtf8(c.views[0].pageCaption), global);
    TSNMPListViewPanel* portPanel =
        form.AddListViewPage(QString::fromUtf8(c.views[1].pageCaption), ports, -1, {}, -1, {});
    caption(form, c);
    form.resize(form.width(), c.height);
    EXPECT_EQ(pages->count(), 2);
    EXPECT_EQ(pages->tabText(1), QStringLiteral("Port Settings"));
    // The second page's tag reads 2.
    EXPECT_EQ(GUIGenerator::Tag(pages->widget(1)), 2);
    EXPECT_EQ(form.PagePanel(1), portPanel);
    // The form is resized to the command's height and must stay within 800 by 550.
    EXPECT_LE(form.width(), 800);
    EXPECT_LE(form.height(), 550);

    // Only the page shown reads: the global binding becomes the current one while the port page
    // stays empty, without status or rows.
    showAndRead(form, globalPanel);
    EXPECT_EQ(form.CurrentBinding, global);
    EXPECT_TRUE(globalPanel->MsgPanel->statusText().startsWith(QStringLiteral("Get: Ok!")));
    EXPECT_EQ(globalPanel->EditsPanel->Fields[0].combo()->currentText(), QStringLiteral("disabled"));
    // The other page has read nothing.
    EXPECT_TRUE(portPanel->MsgPanel->statusText().isEmpty());
    EXPECT_EQ(rows(portPanel->ListViewPanel->ListView).size(), 0);

    // Going to a page reads it and stops the page left.
    pages->setCurrentIndex(1);
    // Going to the port page stops the global request and starts the port list's read, which ends
    // with all 18 rows.
    EXPECT_FALSE(global->Request.active);
    EXPECT_TRUE(ports->Request.active);
    waitIdle(ports);
    EXPECT_EQ(rows(portPanel->ListViewPanel->ListView).size(), 18);

    // Leaving a page while its list is read ends that read.
    portPanel->ListViewPanel->ListView->clear();
    // Going back and forth restarts the port page's read; leaving it while Busy ends that read
    // early, with fewer than 18 rows and the Stop status.
    pages->setCurrentIndex(0);
    pages->setCurrentIndex(1);
    ASSERT_TRUE(ports->Busy);
    pages->setCurrentIndex(0);
    EXPECT_FALSE(ports->Request.active);
    EXPECT_TRUE(global->Request.active);
    waitIdle(ports);
    waitIdle(global);
    EXPECT_LT(rows(portPanel->ListViewPanel->ListView).size(), 18);
    EXPECT_TRUE(portPanel->MsgPanel->statusText().contains(QStringLiteral("Stop, SNMP Request is not active.")))
        << portPanel->MsgPanel->statusText().toStdString();
}

TEST_F(GeneratedWindowsOnSim, AddDialogOnAPageIsCaptionedWithThePageAndTheCaptionAddress)
{
    TConfigForm form;
    form.SetPages();
    auto* binding = new NmSNMPRequest2Edits(&form);
    binding->Request.varList = NmSNMPVarList(vlanStatic, NmSNMPVarList::Table, 1);
    TSNMPListViewPanel* panel =
        form.AddListViewPage(QStringLiteral("Static VLANs"), binding, 2, QStringLiteral("createAndGo"), 2,
                             QStringLiteral("destroy"));
    // On a page the dialog caption is built from the page caption, not from the window title.
    form.setWindowTitle(QStringLiteral("VLANs: 127.0.0.1"));
    // With the caption address empty the suffix follows the page caption directly; once an address
    // is set it is appended to the page caption with no separator.
    EXPECT_EQ(panel->DialogCaption(QStringLiteral(" (Add)")), QStringLiteral("Static VLANs (Add)"));
    // The caption address is global, so its earlier value is put back for the tests that follow.
    const QString before = GUICaptionAddress::text();
    GUICaptionAddress::set(QStringLiteral("127.0.0.1"));
    EXPECT_EQ(panel->DialogCaption(QStringLiteral(" (Add)")), QStringLiteral("Static VLANs127.0.0.1 (Add)"));
    GUICaptionAddress::set(before);
}

// ---- what a list shows ----

// The selected row stays readable: inside its first cell there are pixels
// of the selected text colour, not only the selection's background.
TEST_F(GeneratedWindowsOnSim, SelectedRowIsDrawnWithItsText)
{
    // Draws the selected first row and counts the pixels in its widest cell.
    const MenuCommand& c = command({"Layer 2", "CFM", "MD", "MD Table"});
    TConfigForm form;
    TSNMPListViewPanel* panel = listWindow(form, c.views[0]);
    showAndRead(form, panel);
    QTreeWidget* view = panel->ListViewPanel->ListView;
    ASSERT_GE(view->topLevelItemCount(), 1);
    QTreeWidgetItem* row = view->topLevelItem(0);
    clickRow(view, row);
    ASSERT_TRUE(row->isSelected());

    // The grab is in device pixels, so logical coordinates are scaled by the device pixel ratio
    // below: at ratio 2 the logical point (10, 5) is read at (20, 10).
    const QImage image = view->viewport()->grab().toImage();
    const qreal scale = image.devicePixelRatio();
    // The row's widest cell, inside its grid lines.
    int widest = 0;
    // The widest column is used, to give the most room for text pixels; its text must not be empty
    // or no text pixel could appear.
    for (int c = 1; c < view->columnCount(); ++c)
        if (view->columnWidth(c) > view->columnWidth(widest))
            widest = c;
    ASSERT_FALSE(row->text(widest).isEmpty());
    // Insets of 2 and 3 pixels keep the grid lines out of the cell counted.
    const QRect cell = view->visualRect(view->indexFromItem(row, widest)).adjusted(2, 2, -3, -3);
    // The sum of the three channel differences, 0 for equal colours and at most 765.
    const auto distance = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    };
    // The selection colour of an active or of an inactive window.
    const auto toSelection = [&](QColor pixel) {
        // The nearer of the active and the inactive highlight counts, since the window may or may
        // not be active when grabbed.
        return std::min(distance(pixel, view->palette().color(QPalette::Active, QPalette::Highlight)),
                        distance(pixel, view->palette().color(QPalette::Inactive, QPalette::Highlight)));
    };
    int backgroundPixels = 0, textPixels = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x) {
            const QColor pixel = image.pixelColor(int(x * scale), int(y * scale));
            // Under 30 from the highlight counts as selection background, over 150 as text; pixels
            // in between, such as antialiased edges, count as neither.
            if (toSelection(pixel) < 30)
                ++backgroundPixels;
            else if (toSelection(pixel) > 150)
                ++textPixels;
        }
    // In a 100 by 20 cell more than 666 pixels must be background and more than 5 text.
    EXPECT_GT(backgroundPixels, cell.width() * cell.height() / 3) << "the row is drawn as selected";
    EXPECT_GT(textPixels, 5) << "the text of the selected row shows";
}

// Columns grow to their longest text after each read (capped, never
// narrower), and stay for the user to resize.
TEST_F(GeneratedWindowsOnSim, ColumnsFitTheirContentsAfterEachRead)
{
    // The columns of this list must fit their texts after each read.
    const MenuCommand& c = command({"VLAN", "MAC-based VLAN"});
    TConfigForm form;
    TSNMPListViewPanel* panel = listWindow(form, c.views[0]);
    showAndRead(form, panel);
    QTreeWidget* view = panel->ListViewPanel->ListView;
    ASSERT_GE(view->topLevelItemCount(), 1);
    const QFontMetrics metrics(view->font());
    // The cap is two thirds of the viewport but no less than ColumnCapMinimum: a 600 pixel
    // viewport gives 400 unless the minimum is larger.
    const int cap = std::max(int(NmSNMPRequest2Edits::ColumnCapMinimum), view->viewport()->width() * 2 / 3);
    for (int column = 0; column < view->columnCount(); ++column) {
        // Width 0 marks a column hidden on purpose, which is not fitted.
        if (view->columnWidth(column) == 0)
            continue; // hidden on purpose
        int longest = metrics.horizontalAdvance(view->headerItem()->text(column));
        for (int r = 0; r < view->topLevelItemCount(); ++r)
            longest = std::max(longest, metrics.horizontalAdvance(view->topLevelItem(r)->text(column)));
        // Each column is at least as wide as its longest text or caption, but a text longer than
        // the cap only gets the cap; nor is a column wider than the larger of the cap and the
        // section's size hint.
        EXPECT_GE(view->columnWidth(column), std::min(cap, longest))
            << view->headerItem()->text(column).toStdString() << ": " << view->columnWidth(column);
        EXPECT_LE(view->columnWidth(column), std::max(cap, view->header()->sectionSizeHint(column)));
        // Columns stay resizable by the user after fitting.
        EXPECT_EQ(view->header()->sectionResizeMode(column), QHeaderView::Interactive);
    }

    // A column the user made wider stays so after a read; one made narrower
    // is widened to its texts again.
    const int macColumn = 0;
    const int macWidth = view->columnWidth(macColumn);
    // The first column is made 40 pixels wider and the second narrowed to 10 before a refresh: the
    // wider one keeps its width, the narrow one is widened to its texts again.
    view->header()->resizeSection(macColumn, macWidth + 40);
    view->header()->resizeSection(1, 10);
    panel->CtrlBtnPanel->RefreshBtn->click();
    waitIdle(panel->Binding);
    EXPECT_EQ(view->columnWidth(macColumn), macWidth + 40);
    EXPECT_GT(view->columnWidth(1), 10);
}

// A write that fails before it goes out (a text that is no value of its
// field's syntax) is reported as a write, and nothing is sent.
TEST_F(GeneratedWindowsOnSim, WriteFailingBeforeItIsSentSaysSet)
{
    // A scalar group of one Integer field. The descriptor OID has no instance, while the OID read
    // back through snmpget ends in .0.
    const NmSNMPVarDescriptor stpVersion[] = {
        {"1.3.6.1.4.1.32473.12.15.1.2", "STP Version", Integer, ReadWrite}, {}};
    const QString oid = QStringLiteral("1.3.6.1.4.1.32473.12.15.1.2.0");
    const QString before = sim.snmpget(oid);
    TConfigForm form;
    auto* binding = new NmSNMPRequest2Edits(&form);
    binding->Request.varList = NmSNMPVarList(stpVersion, NmSNMPVarList::ScalarGroup, 0);
    TSNMPEditorPanel* panel = form.SetEditor(binding);
    showAndRead(form, panel);
    // The edit shows the agent's value as snmpget prints it.
    EXPECT_EQ(panel->EditsPanel->Fields[0].edit()->text(), before);

    // "rstp" is no Integer, so the set fails before anything goes out; the status starts "Set:" as
    // for any write, and the agent's value is unchanged.
    panel->EditsPanel->Fields[0].edit()->setText(QStringLiteral("rstp"));
    panel->CtrlBtnPanel->SetCheckedBtn->click();
    EXPECT_TRUE(panel->MsgPanel->statusText().startsWith(
        QStringLiteral("Set: Bad value of the associated SNMP variable's (partial) data!")))
        << panel->MsgPanel->statusText().toStdString();
    EXPECT_EQ(sim.snmpget(oid), before);
}

} // namespace

namespace {

// ---- remembered sizes ----

TEST_F(GeneratedWindowsOnSim, WindowsReopenAtTheSizeAndColumnWidthsLeftPerTitleOverTheMainWindow)
{
    // The form must open over this window, so its geometry is fixed and it is shown first.
    QMainWindow mainWindow;
    mainWindow.setGeometry(300, 200, 900, 700);
    mainWindow.show();
    const MenuCommand& c = command({"Layer 2", "CFM", "MD", "MD Table"});
    // The size and column width left in the first window; since SetUp removed the settings, the
    // first form opens at its default size.
    const QSize leftSize(777, 555);
    const int leftWidth = 333;
    {
        TConfigForm form;
        TSNMPListViewPanel* panel = listWindow(form, c.views[0]);
        caption(form, c);
        showAndRead(form, panel);
        // The default size must differ from the one left, or the later check could not tell a
        // remembered size from the default.
        ASSERT_NE(form.size(), leftSize);
        form.resize(leftSize);
        panel->ListViewPanel->ListView->header()->resizeSection(2, leftWidth);
        // Closing the window stores its size and column widths by its title.
        form.close();
    }
    // The same title brings back the size and column width left; another title (the address
    // changed) does not.
    for (const bool sameTitle : {true, false}) {
        TConfigForm form;
        TSNMPListViewPanel* panel = listWindow(form, c.views[0]);
        if (sameTitle)
            caption(form, c);
        else
            form.setWindowTitle(QStringLiteral("CFM MD Table: 127.0.0.2"));
        showAndRead(form, panel);
        QTreeWidget* view = panel->ListViewPanel->ListView;
        // Either way the form opens with its middle inside the main window, and it still reads the
        // device's two rows.
        EXPECT_EQ(form.size() == leftSize, sameTitle) << form.width() << "x" << form.height();
        EXPECT_EQ(view->columnWidth(2) == leftWidth, sameTitle) << view->columnWidth(2);
        // Opened over the main window: its middle lies within the main window.
        EXPECT_TRUE(mainWindow.frameGeometry().contains(form.frameGeometry().center()))
            << form.frameGeometry().center().x() << "," << form.frameGeometry().center().y();
        EXPECT_EQ(rows(view).size(), 2); // still reads the device
        form.close();
    }
}

// ---- copy and CSV ----

// The rows of a CSV file as Python's csv module reads them.
QList<QStringList> readWithPythonCsv(const QString& path)
{
    // Runs python3 with csv.reader on the file and parses the JSON it prints. If Python fails or
    // times out after 20 s, the output is not a JSON array and the result is an empty list, so the
    // comparisons in the test fail.
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import csv, json, sys\n"
                                 "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                 "    json.dump(list(csv.reader(f)), sys.stdout)\n"),
                  path});
    python.waitForFinished(20000);
    QList<QStringList> rows;
    for (const QJsonValue& row : QJsonDocument::fromJson(python.readAllStandardOutput()).array()) {
        QStringList fields;
        for (const QJsonValue& field : row.toArray())
            fields << field.toString();
        rows << fields;
    }
    return rows;
}

TEST_F(GeneratedWindowsOnSim, CopyAndSaveAsCsvGiveTheRowsAsShownReadingBackEqual)
{
    // A name with commas, quotes, blanks at its ends and non-ASCII text.
    const QString awkward = QStringLiteral(" Zürich, \"core\" Ω ");
    // The name is written through snmpset and must come back from the read exactly, including the
    // blanks at its ends.
    snmpset({cfmMd + QStringLiteral(".3.1"), QStringLiteral("s"), awkward});
    const MenuCommand& c = command({"Layer 2", "CFM", "MD", "MD Table"});
    TConfigForm form;
    TSNMPListViewPanel* panel = listWindow(form, c.views[0]);
    caption(form, c);
    showAndRead(form, panel);
    QTreeWidget* view = panel->ListViewPanel->ListView;
    QTreeWidgetItem* first = rowWithIndex(view, QStringLiteral("1"), 0);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->text(2), awkward);

    // The menu a right click opens.
    QStringList menu;
    // The right-click menu is the view's own actions, in this order.
    for (const QAction* action : view->actions())
        menu << action->text();
    EXPECT_EQ(menu, (QStringList{"Copy", "Save as CSV..."}));
    EXPECT_EQ(view->contextMenuPolicy(), Qt::ActionsContextMenu);

    // Columns as shown: the user moves the name column to the front.
    view->header()->moveSection(2, 0);
    // After the name column is moved to the front, the header captions and each row's texts are
    // taken in visual order, which is the order the CSV must give.
    QStringList captions;
    for (int visual = 0; visual < view->columnCount(); ++visual)
        captions << view->headerItem()->text(view->header()->logicalIndex(visual));
    const auto shownRow = [&](const QTreeWidgetItem* item) {
        QStringList texts;
        for (int visual = 0; visual < view->columnCount(); ++visual)
            texts << item->text(view->header()->logicalIndex(visual));
        return texts;
    };

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("md.csv"));
    // The list tools attached to the generated list view; Of returns the tools of a view that has
    // them, checked here not to be null.
    NmWidgetListTools* tools = NmWidgetListTools::Of(view);
    ASSERT_NE(tools, nullptr);
    QString error;
    // The saved file must read back as the captions row followed by every row as shown, with
    // commas, quotes, end blanks and non-ASCII text intact.
    ASSERT_TRUE(tools->SaveCsv(path, &error)) << error.toStdString();
    QList<QStringList> expected{captions};
    for (int r = 0; r < view->topLevelItemCount(); ++r)
        expected << shownRow(view->topLevelItem(r));
    EXPECT_EQ(readWithPythonCsv(path), expected);

    // Ctrl+C on the list copies the selected row only.
    clickRow(view, first);
    // Ctrl+C goes to the list, so the list must have focus; the clipboard is cleared first so
    // older text cannot make the check pass.
    view->setFocus();
    QApplication::clipboard()->clear();
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    QFile copied(folder.filePath(QStringLiteral("copied.csv")));
    ASSERT_TRUE(copied.open(QIODevice::WriteOnly));
    // The clipboard text is written to a file so that the same Python reader parses it: one
    // selected row, with no captions row.
    copied.write(QApplication::clipboard()->text().toUtf8());
    copied.close();
    EXPECT_EQ(readWithPythonCsv(copied.fileName()), QList<QStringList>{shownRow(first)});

    // A folder that does not exist is reported, not saved into.
    EXPECT_FALSE(tools->SaveCsv(folder.filePath(QStringLiteral("missing/md.csv")), &error));
    // Saving into a folder that does not exist returns false and fills the error text.
    EXPECT_FALSE(error.isEmpty());
}

// ---- sorting and finding ----

TEST(ListRowOrder, TextsSortAsAnAdministratorReadsThem)
{
    // Each pair is checked both ways, so Compare must be antisymmetric; equal texts give 0.
    struct Case {
        const char* before;
        const char* after;
    };
    // The last pair has 21 digits, beyond 2^64 (about 1.8e19, 20 digits), so it cannot be ordered
    // by parsing into any integer type.
    const Case cases[] = {
        {"9", "10"},                               // numbers as numbers
        {"007", "10"},                             // leading zeros
        {"10.0.0.9", "10.0.0.10"},                 // addresses by their octets
        {"9.255.255.255", "10.0.0.0"},
        {"2,5", "10-12"},                          // port lists by their first port
        {"1-3", "1-3,5"},
        {"00-1A-00-00-00-00", "00-20-00-00-00-00"}, // MAC addresses by their hex octets
        {"00-19-FF-FF-FF-FF", "00-1A-00-00-00-00"},
        {"", "a"},
        {"alpha", "Beta"},                         // case aside
        {"port 2", "port 10"},
        {"123456789012345678901", "123456789012345678902"}, // beyond any integer type
    };
    for (const Case& c : cases) {
        const QString a = QString::fromUtf8(c.before), b = QString::fromUtf8(c.after);
        EXPECT_LT(NmWidgetListItem::Compare(a, b), 0) << c.before << " < " << c.after;
        EXPECT_GT(NmWidgetListItem::Compare(b, a), 0) << c.after << " > " << c.before;
    }
    EXPECT_EQ(NmWidgetListItem::Compare(u"10.0.0.1", u"10.0.0.1"), 0);
}

// A sort of many rows orders them by keys made once a text: the keys must
// order every pair exactly as Compare does, ties included.
TEST(ListRowOrder, SortKeysOrderEveryPairAsCompareDoes)
{
    // The sign of an int, -1, 0 or 1, since Compare may return any magnitude.
    const auto sign = [](int v) { return (v > 0) - (v < 0); };
    // Orders two texts by their sort keys; when the keys tie, general texts fall back to
    // QString::compare and MAC addresses stay equal. Compare must agree with this for every pair,
    // so texts whose keys tie but which differ in code units must still be ordered by Compare, and
    // MAC forms whose keys tie must compare equal.
    const auto keyOrder = [](const QString& a, const QString& b, bool asMac) {
        const std::u32string x = NmWidgetListItem::SortKey(a, asMac), y = NmWidgetListItem::SortKey(b, asMac);
        if (x != y)
            return x < y ? -1 : 1;
        return asMac ? 0 : a.compare(b) < 0 ? -1 : a.compare(b) > 0 ? 1 : 0;
    };
    // Every pair of these texts, each with itself included, is checked, covering leading zeros,
    // case, accents, separators, control characters and numbers longer than any integer type.
    const QStringList texts{"", "0", "00", "007", "7", "9", "10", "010", "a", "A", "a1", "a01", "a1b", "a10",
                            "alpha", "Beta", "beta", "10.0.0.9", "10.0.0.10", "9.255.255.255", "2,5", "10-12",
                            "1-3", "1-3,5", "port 2", "port 10", "Port 2", "-", " ", "\u00e9", "\u00c9t\u00e9",
                            "123456789012345678901", "123456789012345678902", "x\x01", "x0"};
    for (const QString& a : texts)
        for (const QString& b : texts)
            EXPECT_EQ(keyOrder(a, b, false), sign(NmWidgetListItem::Compare(a, b)))
                << qPrintable(a) << " vs " << qPrintable(b);
    // MAC addresses are checked with the MAC key, in upper and lower case and with either
    // separator.
    const QStringList macs{"00-1A-00-00-00-00", "00-1a-00-00-00-00", "00:1A:00:00:00:00", "00-20-00-00-00-00",
                           "00-19-FF-FF-FF-FF", "FF-FF-FF-FF-FF-FF"};
    for (const QString& a : macs)
        for (const QString& b : macs)
            EXPECT_EQ(keyOrder(a, b, true), sign(NmWidgetListItem::Compare(a, b)))
                << qPrintable(a) << " vs " << qPrintable(b);
}

// What a find text hides stays hidden through a sort, and a selected row it
// hides is neither acted on nor copied.
TEST(ListTools, FindTextKeepsHidingThroughSortsAndDropsHiddenRowsFromTheSelection)
{
    // A plain widget, with no sim, with row selection so that whole rows are selected.
    QTreeWidget view;
    view.setColumnCount(2);
    view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    NmWidgetListTools* tools = NmWidgetListTools::Attach(&view);
    const QList<QStringList> rowsRead{{"3", "blue"}, {"1", "red"}, {"10", "black"}, {"2", "green"}, {"20", "blue"}};
    for (const QStringList& texts : rowsRead)
        view.addTopLevelItem(new NmWidgetListItem(texts));
    const auto shown = [&] {
        QStringList out;
        for (int r = 0; r < view.topLevelItemCount(); ++r)
            if (!view.topLevelItem(r)->isHidden())
                out << view.topLevelItem(r)->text(0);
        return out;
    };
    // Every row is selected before the find text is set, to show that rows it hides drop out of
    // the selection.
    view.selectAll();
    // "BL" matches "blue" and "black" ignoring case, which leaves rows 3, 10 and 20 of 5.
    tools->SetFilter(QStringLiteral("BL"));
    EXPECT_EQ(shown(), (QStringList{"3", "10", "20"}));
    EXPECT_EQ(tools->ShownCount(), 3);
    EXPECT_EQ(tools->TotalCount(), 5);
    // Only the shown selected rows are copied, each ending in a newline, with no captions row.
    EXPECT_EQ(tools->SelectedRowsCsv(), QStringLiteral("3,blue\n10,black\n20,blue\n"));

    // Column 0 sorts by number, descending: 20, 10, 3, the hidden rows staying hidden.
    tools->SortBy(0, Qt::DescendingOrder);
    EXPECT_EQ(shown(), (QStringList{"20", "10", "3"}));
    EXPECT_EQ(tools->ShownCount(), 3);
    tools->SortBy(1, Qt::AscendingOrder);
    // Sorting by colour keeps the earlier order among equal texts: black (10) first, then the two
    // blues in their descending order, 20 before 3.
    EXPECT_EQ(shown(), (QStringList{"10", "20", "3"})); // black, blue, blue (stable)

    // A row read while the find text is set is hidden unless it matches.
    auto* other = new NmWidgetListItem(QStringList{"4", "yellow"});
    // A row added while a find text is set must be passed to RowAdded, which hides it unless it
    // matches: "yellow" is hidden, "blue" shown at the end, not sorted in.
    view.addTopLevelItem(other);
    tools->RowAdded(other);
    auto* matching = new NmWidgetListItem(QStringList{"5", "blue"});
    view.addTopLevelItem(matching);
    tools->RowAdded(matching);
    EXPECT_EQ(shown(), (QStringList{"10", "20", "3", "5"}));
    EXPECT_EQ(tools->ShownCount(), 4);

    // Emptying the find text shows all 7 rows again.
    tools->SetFilter(QString());
    EXPECT_EQ(tools->ShownCount(), 7);
    EXPECT_EQ(shown().size(), 7);
}

TEST_F(GeneratedWindowsOnSim, SortedListEditsTheRowChosenAndFindThenDeleteDeletesTheRowChosen)
{
    const MenuCommand& c = command({"Layer 2", "CFM", "MD", "MD Table"});
    TConfigForm form;
    TSNMPListViewPanel* panel = listWindow(form, c.views[0]);
    caption(form, c);
    showAndRead(form, panel);
    QTreeWidget* view = panel->ListViewPanel->ListView;
    TCtrlBtnPanel* buttons = panel->CtrlBtnPanel;
    TEditsPanel* grid = panel->EditsPanel;
    ASSERT_EQ(rows(view).size(), 2);
    // The indexes in the order the agent gave them, to tell later whether the row chosen lay
    // elsewhere when read.
    const QStringList readOrder{view->topLevelItem(0)->text(0), view->topLevelItem(1)->text(0)};

    // A click on the index caption sorts descending after ascending.
    QHeaderView* header = view->header();
    // Clicks the middle of a column's caption; the first click sorts ascending, the next
    // descending.
    const auto clickCaption = [&](int column) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                                 header->height() / 2));
    };
    clickCaption(0);
    EXPECT_LT(NmWidgetListItem::Compare(view->topLevelItem(0)->text(0), view->topLevelItem(1)->text(0)), 0);
    clickCaption(0);
    EXPECT_GT(NmWidgetListItem::Compare(view->topLevelItem(0)->text(0), view->topLevelItem(1)->text(0)), 0);
    // The order the device gave is the other way round from one of them: the
    // row chosen now lies where another lay when read.
    QTreeWidgetItem* chosen = view->topLevelItem(0);
    // If the top row after sorting is the one read first, another click reverses the order, so the
    // row chosen is never the row that lay in its place when read.
    const QString chosenIndex = chosen->text(0);
    if (chosenIndex == readOrder.front()) {
        clickCaption(0);
        chosen = view->topLevelItem(0);
    }
    const QString index = chosen->text(0);
    ASSERT_NE(index, readOrder.front());

    clickRow(view, chosen);
    ASSERT_TRUE(buttons->EditBtn->isEnabled());
    // The grid holds the values of the row clicked, not of the row at that position in the read
    // order.
    ASSERT_EQ(grid->Fields[0].edit()->text(), index);
    auto edited = whenModal(QStringLiteral("EditForm"), [&](QWidget* dialog) {
        grid->Fields[2].edit()->setText(QStringLiteral("sorted"));
        if (!grid->Fields[2].SelectBox->isChecked())
            grid->Fields[2].SelectBox->click();
        dialog->findChild<TSNMPPanel*>()->CtrlBtnPanel->SetCheckedBtn->click();
    });
    buttons->EditBtn->click();
    ASSERT_TRUE(*edited);
    waitIdle(panel->Binding);
    // What reached the device: the name of the row chosen, of no other.
    QStringList namesWritten;
    // Collects every name written during the test from the sim's set log; mid() drops cfmMd and
    // ".3.", so cfmMd + ".3.1" leaves "1". Only the chosen row's name may appear.
    for (const SetLog::Entry& entry : sim.sets())
        for (const SetLog::Binding& binding : entry.bindings)
            if (binding.oid.startsWith(cfmMd + QStringLiteral(".3.")))
                namesWritten << binding.oid.mid(cfmMd.size() + 3) + QLatin1Char('=') + binding.value;
    EXPECT_EQ(namesWritten, QStringList{index + QStringLiteral("=sorted")});
    // The order holds through the read after the write.
    EXPECT_GT(NmWidgetListItem::Compare(view->topLevelItem(0)->text(0), view->topLevelItem(1)->text(0)), 0);

    // Find: only the row holding the text stays, and the count says so.
    const QString other = readOrder.front();
    // The other row's name is entered in upper case, so the find matches ignoring case; the count
    // then reads "shown of total", here "1 of 2".
    const QString otherName = rowWithIndex(view, other, 0)->text(2);
    panel->ListViewPanel->FindBox->setText(otherName.toUpper());
    QStringList shown;
    for (int r = 0; r < view->topLevelItemCount(); ++r)
        if (!view->topLevelItem(r)->isHidden())
            shown << view->topLevelItem(r)->text(0);
    EXPECT_EQ(shown, QStringList{other});
    EXPECT_EQ(buttons->CountBox->text(), QStringLiteral("1 of 2"));
    // Ctrl+F puts the cursor in the find box.
    form.activateWindow();
    // Focus only moves within an active window, so the form is activated before Ctrl+F is sent to
    // the list.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    view->setFocus();
    QTest::keyClick(view, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(form.focusWidget(), panel->ListViewPanel->FindBox);

    // The row is found again by index, since sorting and finding moved it, and is deleted after
    // the hook confirms.
    clickRow(view, rowWithIndex(view, other, 0));
    ASSERT_TRUE(buttons->DeleteBtn->isEnabled());
    buttons->DeleteBtn->click();
    EXPECT_EQ(boxes, QStringList{"Are you sure to delete it?"});
    EXPECT_TRUE(sim.snmpget(cfmMd + QStringLiteral(".8.") + other).contains(QStringLiteral("No Such Instance")));
    EXPECT_EQ(sim.snmpget(cfmMd + QStringLiteral(".8.") + index), QStringLiteral("1"));
    waitIdle(panel->Binding);
    // The text found no row left; emptied, every row shows again.
    EXPECT_EQ(buttons->CountBox->text(), QStringLiteral("0 of 1"));
    // With the only match deleted, the count read "0 of 1"; emptying the find text shows the plain
    // count of 1 and the remaining row.
    panel->ListViewPanel->FindBox->clear();
    EXPECT_EQ(buttons->CountBox->text(), QStringLiteral("1"));
    EXPECT_FALSE(view->topLevelItem(0)->isHidden());
}

} // namespace
