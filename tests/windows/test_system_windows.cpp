// The remaining system windows against vrx-sim, each opened as its menu
// item opens it: spanning tree algorithm, SMTP, system log hosts, update
// files and member switches. What each shows, what its checks refuse before
// anything is sent, and what its writes really send (the simulator's set log).
#include "WindowTestSupport.h"

#include "mgmtlib/NmSNMPVarDescriptor.h"
#include "ProgressWatch.h"
#include "support/AgentProcess.h"
#include "support/ModalWindowTimer.h"
#include "support/QtPrinters.h"
#include "support/SetLog.h"
#include "windows/FormRegistry.h"
#include "windows/AgentSupportedUpdateFilesUnit.h"
#include "windows/MSEditFormUnit.h"
#include "windows/MSInformationFormUnit.h"
#include "windows/SMTPControlFormUnit.h"
#include "windows/SpanningTreeAlgorithmFormUnit.h"
#include "windows/SystemLogServerFormUnit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <memory>

namespace {

using namespace WindowTest;

// A complete scalar instance that ends in .0, so it is used as it stands; the four prefixes below
// end in a dot and are completed by cell or smtp.
const QString StpState = QStringLiteral("1.3.6.1.4.1.32473.12.15.1.1.0");
const QString Smtp = QStringLiteral("1.3.6.1.4.1.32473.12.29.1.");
const QString SyslogHost = QStringLiteral("1.3.6.1.4.1.32473.12.12.2.1.");
const QString UpdateFile = QStringLiteral("1.3.6.1.4.1.32473.12.1.2.1.1.");
const QString Member = QStringLiteral("1.3.6.1.4.1.32473.12.8.1.3.1.");

// Builds a table cell instance as prefix, column, dot, row. For example, cell(SyslogHost, 5, 1)
// gives SyslogHost + "5.1", the cell the edit below checks for the port of host 1.
QString cell(const QString& entry, int column, int row)
{
    return entry + QString::number(column) + QLatin1Char('.') + QString::number(row);
}

// Completes an SMTP scalar. For example, smtp(2) gives Smtp + "2.0", the value set before opening
// and read back into Ed_SourceAddress.
QString smtp(int n)
{
    return Smtp + QString::number(n) + QStringLiteral(".0");
}

// Keeps the window's own writes apart from the ones a test makes. setOnDevice records how long the
// simulator's set log is after each outside set, and windowSets returns only the entries after
// that point.
class SystemWindowsTest : public FormSuite {
protected:
    // Length of the set log after the last outside set. It stays zero until setOnDevice runs, so
    // with no outside set every logged set counts as the window's.
    qsizetype deviceSets = 0;

    SystemWindowsTest() { settleTimeoutMs = 15000; }
    // Call this before the window writes anything. It moves deviceSets to the end of the log, so a
    // later call would also hide the window's earlier sets from windowSets.
    void setOnDevice(const QString& oid, const char* type, const QString& value)
    {
        snmpset(oid, type, value);
        deviceSets = sim->sets().size();
    }
    // The sets the window sent (those of setOnDevice are not counted).
    QList<SetLog::Entry> windowSets() const { return sim->sets().mid(deviceSets); }
};

// ---- spanning tree algorithm ----

TEST_F(SystemWindowsTest, SpanningTreeAlgorithmAsksBeforeEnablingAndWritesDisablingAtOnce)
{
    // written is the single value expected at StpState; empty means the window must add no set to
    // the log.
    struct Case {
        const char* what;
        int stateAtOpening; // 2 disabled, 3 enabled
        const char* chosen;
        QMessageBox::StandardButton answer;
        bool asked;
        QString written;    // empty: nothing
        bool progress;
    };
    // Only a move from disabled (2) to enabled asks the question. OK then writes 3 and shows the
    // progress dialog, and Cancel sends nothing. Choosing the state the device already holds sends
    // nothing at all.
    const Case cases[] = {
        {"disabling is written without asking", 3, "disabled", QMessageBox::Ok, false, "2", false},
        {"enabling what already runs does nothing", 3, "enabled", QMessageBox::Ok, false, "", false},
        {"enabling asks; OK writes and shows the progress", 2, "enabled", QMessageBox::Ok, true, "3", true},
        {"enabling asks; Cancel writes nothing", 2, "enabled", QMessageBox::Cancel, true, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own simulator and window, so the state and set log of one case do not
        // reach the next.
        startSim();
        setOnDevice(StpState, "i", QString::number(c.stateAtOpening));
        auto* window = open<TSpanningTreeAlgorithmForm>({"Bridge", "Spanning Tree Algorithm"});
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->windowTitle(), "Spanning Tree Algorithm: 127.0.0.1");
        EXPECT_EQ(window->ComboBox1->currentText(), c.stateAtOpening == 3 ? "enabled" : "disabled");
        // Set before the Set click, so the progress dialog of the OK case runs at 5 ms ticks.
        window->ProgressTickMs = 5;
        // Drops the boxes from opening, so the asked check sees only those raised by this Set.
        boxes.clear();
        // The button given to the enabling question; cases that are not asked never use it.
        answer = c.answer;
        // Started before the click, so a progress dialog that opens and closes during the Set is
        // still recorded.
        const auto progress = ProgressWatch::start(QStringLiteral("ProgressForm"));
        window->ComboBox1->setCurrentIndex(window->ComboBox1->findText(c.chosen));
        window->SetButton->click();
        ASSERT_TRUE(settle());

        // Looks for the question among all boxes instead of requiring it alone.
        EXPECT_EQ(boxes.contains(TSpanningTreeAlgorithmForm::EnableQuestion), c.asked) << boxes.join('|').toStdString();
        const auto sets = windowSets();
        if (c.written.isEmpty()) {
            EXPECT_TRUE(sets.isEmpty());
        } else {
            ASSERT_EQ(sets.size(), 1);
            ASSERT_EQ(sets[0].bindings.size(), 1);
            EXPECT_EQ(sets[0].value(StpState), c.written);
        }
        EXPECT_EQ(progress->shown, c.progress);
        if (c.progress) {
            EXPECT_EQ(progress->caption, "Enable STP Progress");
            EXPECT_EQ(progress->prompt, "Enable STP is doing...");
        }
        // The choice shows what the device holds afterwards.
        EXPECT_EQ(window->ComboBox1->currentText(), sim->snmpget(StpState) == "3" ? "enabled" : "disabled");
        // The window reads again after each Set, so its status reports that get and not the set.
        EXPECT_TRUE(status().startsWith("Get: Ok!")) << status().toStdString();
        // Closes this case's window before the next case opens another one.
        dialog.reset();
    }
}

TEST_F(SystemWindowsTest, SpanningTreeAlgorithmComparesWithTheStateTheDeviceHasNow)
{
    // Opened while the spanning tree runs; disabled, then enabled again in the same window.
    setOnDevice(StpState, "i", "3");
    auto* window = open<TSpanningTreeAlgorithmForm>({"Bridge", "Spanning Tree Algorithm"});
    ASSERT_NE(window, nullptr);
    window->ProgressTickMs = 5;
    // written is null for a step that must send nothing; the log count must then stay at sent.
    struct Step {
        const char* chosen;
        bool asked;
        const char* written; // the state the device holds afterwards
    };
    // The window compares the choice with the state it last read, not the state at opening. The
    // second step asks because the first step disabled the device. The third step finds the device
    // running, so it neither asks nor writes.
    const Step steps[] = {
        {"disabled", false, "2"},
        {"enabled", true, "3"},
        {"enabled", false, nullptr}, // it runs now: nothing to do
        {"disabled", false, "2"},
    };
    // Running count of the window sets expected so far. windowSets covers the whole test, so each
    // step compares against this count.
    qsizetype sent = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.chosen);
        boxes.clear();
        answer = QMessageBox::Ok;
        const auto progress = ProgressWatch::start(QStringLiteral("ProgressForm"));
        window->ComboBox1->setCurrentIndex(window->ComboBox1->findText(step.chosen));
        window->SetButton->click();
        ASSERT_TRUE(settle());
        EXPECT_EQ(boxes.contains(TSpanningTreeAlgorithmForm::EnableQuestion), step.asked)
            << boxes.join('|').toStdString();
        // Every question here is answered OK, so a progress dialog appears exactly where the
        // question was asked.
        EXPECT_EQ(progress->shown, step.asked);
        const auto sets = windowSets();
        if (step.written) {
            ASSERT_EQ(sets.size(), sent + 1);
            EXPECT_EQ(sets.last().value(StpState), step.written);
            ++sent;
        } else {
            EXPECT_EQ(sets.size(), sent);
        }
        // Together with the next check, this shows that the combo follows the device and that the
        // device ends in the chosen state, even after a step that sent nothing.
        EXPECT_EQ(window->ComboBox1->currentText(), sim->snmpget(StpState) == "3" ? "enabled" : "disabled");
        EXPECT_EQ(window->ComboBox1->currentText(), step.chosen);
        EXPECT_TRUE(status().startsWith("Get: Ok!")) << status().toStdString();
    }
}

// ---- SMTP ----

TEST_F(SystemWindowsTest, SmtpChecksItsInputAndSendsTheTestMailOnlyWhenAskedAndEnabled)
{
    // Set outside the window before it opens, so the opening read shows this address and the
    // window's own sets are counted after it.
    setOnDevice(smtp(2), "a", "192.0.2.25");
    auto* window = open<TSMTPControlForm>({"Basic Configuration", "SMTP Management", "Global Settings"});
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "SMTP Control Table :127.0.0.1");
    EXPECT_TRUE(status().startsWith("Get: Ok!")) << status().toStdString();
    EXPECT_EQ(window->Ed_SourceAddress->text(), "192.0.2.25");
    EXPECT_EQ(window->Ed_SourcePort->text(), "25");
    EXPECT_EQ(window->CB_Status->currentText(), "disabled");
    window->ProgressTickMs = 5;

    // sendTest is a combo position. An empty statusLine or box means that kind of message is not
    // checked for the case.
    struct Refusal {
        const char* what;
        QString address, port;
        int sendTest; // combo position: 0 send, 1 noAction
        QString statusLine, box;
    };
    // Empty fields are reported on the status line. An address that is not an IP, or a send while
    // SMTP is disabled, is reported in a box. No refusal reaches the simulator.
    const Refusal refusals[] = {
        {"empty server port", "192.0.2.25", "", 1, TSMTPControlForm::PleaseInputValue, ""},
        {"empty server address", "", "25", 1, TSMTPControlForm::PleaseInputValue, ""},
        {"no IP address", "mail.example", "25", 1, "", "Please input a valid ip"},
        {"send while SMTP is disabled", "192.0.2.25", "25", 0, "", TSMTPControlForm::EnableSmtpFirst},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.what);
        boxes.clear();
        window->Ed_SourceAddress->setText(r.address);
        window->Ed_SourcePort->setText(r.port);
        window->CB_SendTest->setCurrentIndex(r.sendTest);
        // Checked without settle, since a refused Set sends nothing to wait for.
        window->Btn_Set->click();
        if (!r.statusLine.isEmpty()) {
            EXPECT_EQ(status(), r.statusLine);
        }
        if (!r.box.isEmpty()) {
            EXPECT_EQ(boxes, QStringList{r.box});
        }
        EXPECT_TRUE(windowSets().isEmpty());
    }

    // noAction: six scalars, never the send flag.
    boxes.clear();
    window->Ed_SourceAddress->setText("192.0.2.26");
    window->Ed_SourcePort->setText("587");
    window->CB_Status->setCurrentIndex(1);
    // noAction keeps the send flag smtp(7) out of the request, which gives six bindings instead of
    // seven.
    window->CB_SendTest->setCurrentIndex(1);
    window->Btn_Set->click();
    ASSERT_TRUE(settle());
    auto sets = windowSets();
    ASSERT_EQ(sets.size(), 1);
    EXPECT_EQ(sets[0].bindings.size(), 6);
    EXPECT_FALSE(sets[0].value(smtp(7)).has_value());
    EXPECT_EQ(sets[0].value(smtp(1)), "3");
    EXPECT_EQ(sets[0].value(smtp(2)), "192.0.2.26");
    EXPECT_EQ(sets[0].value(smtp(3)), "587");
    // The flag stays ReadWrite in the request's variable list after this write. Leaving it out
    // applies to that one write, so the OK send below can carry it again.
    EXPECT_EQ(window->Binding()->Request.varList[TSMTPControlForm::SendTest].flags, NmVarFlag::ReadWrite);
    // This write left SMTP enabled, which the sends below need; a send while disabled is refused,
    // as the last refusal showed.
    EXPECT_EQ(window->CB_Status->currentText(), "enabled");

    // send: asked first; Cancel writes nothing, OK writes all seven and the
    // progress dialog follows the mail the device took.
    for (const QMessageBox::StandardButton button : {QMessageBox::Cancel, QMessageBox::Ok}) {
        // Cancel runs first: it must leave the log at the single noAction set before OK adds the
        // second one.
        SCOPED_TRACE(button == QMessageBox::Ok ? "OK" : "Cancel");
        boxes.clear();
        answer = button;
        const auto progress = ProgressWatch::start(QStringLiteral("ProgressForm"));
        window->CB_SendTest->setCurrentIndex(0);
        window->ED_Subject->setText("test");
        window->Btn_Set->click();
        ASSERT_TRUE(settle());
        // The question appears for both answers; only OK leads to a write.
        EXPECT_EQ(boxes, QStringList{TSMTPControlForm::SendQuestion});
        sets = windowSets();
        if (button == QMessageBox::Cancel) {
            EXPECT_EQ(sets.size(), 1) << "nothing more written";
            EXPECT_FALSE(progress->shown);
            continue;
        }
        ASSERT_EQ(sets.size(), 2);
        EXPECT_EQ(sets[1].bindings.size(), 7);
        // The send flag is written as 1 together with the subject typed into ED_Subject, making
        // all seven scalars.
        EXPECT_EQ(sets[1].value(smtp(7)), "1");
        EXPECT_EQ(sets[1].value(smtp(5)), "test");
        EXPECT_TRUE(progress->shown);
        EXPECT_EQ(progress->caption, "Send the mail Progress");
        EXPECT_EQ(progress->prompt, "Send the mail is doing...");
        // The send flag is an action: it reads noAction again.
        EXPECT_EQ(window->CB_SendTest->currentText(), "noAction");
    }
}

// ---- system log hosts ----

TEST_F(SystemWindowsTest, SystemLogAddChecksEachFieldAndLeavesOutWhatIsNotGiven)
{
    auto* window = open<TSystemLogServerForm>({"Basic Configuration", "System Log Management", "Host Table"});
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "System Log Host Table: 127.0.0.1");
    // The simulator starts with one host. Edit and Delete stay disabled until a row is selected.
    ASSERT_EQ(window->LV_SystemLogServerEntry->topLevelItemCount(), 1);
    EXPECT_EQ(window->ST_Count->text(), "1");
    EXPECT_FALSE(window->Btn_Edit->isEnabled());
    EXPECT_FALSE(window->Btn_Del->isEnabled());

    struct Case {
        const char* what;
        QString index, ip, port;
        QString message; // empty: written
    };
    // The same message covers every port out of range, below or above.
    const QString portRange = TSystemLogServerForm::PortRange;
    // The cases run in order against one window. Index 2 is refused while data is missing or
    // wrong, then written; indices 3 and 4 follow, adding three rows in all. Ports 514, 6000 and
    // 65535 pass, while 513, 600 and 5999 are refused.
    const Case cases[] = {
        {"empty index", "", "192.0.2.30", "514", TSystemLogServerForm::IndexNeeded},
        {"existing index", "1", "192.0.2.30", "514", TSystemLogServerForm::IndexExists},
        {"empty IP", "2", "", "514", TSystemLogServerForm::IpNeeded},
        {"invalid IP", "2", "192.0.2.300", "514", "Please input a valid ip"},
        {"port 600", "2", "192.0.2.30", "600", portRange},
        {"port 513", "2", "192.0.2.30", "513", portRange},
        {"port 5999", "2", "192.0.2.30", "5999", portRange},
        {"port 514", "2", "192.0.2.30", "514", ""},
        {"port 6000", "3", "192.0.2.31", "6000", ""},
        {"port 65535", "4", "192.0.2.32", "65535", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.clear();
        const auto before = windowSets().size();
        window->Ed_Index->setText(c.index);
        window->Ed_IP->setText(c.ip);
        window->Ed_Port->setText(c.port);
        window->CBox_Facility->setCurrentIndex(3);
        // Index -1 leaves severity unchosen, so its column 4 is not part of the add.
        window->CBox_Severity->setCurrentIndex(-1); // left out
        window->CBox_State->setCurrentIndex(1);
        window->Btn_Add->click();
        ASSERT_TRUE(settle());
        const auto sets = windowSets();
        if (!c.message.isEmpty()) {
            EXPECT_EQ(boxes, QStringList{c.message});
            EXPECT_EQ(sets.size(), before);
            continue;
        }
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
        ASSERT_EQ(sets.size(), before + 1);
        // The row instance is the typed index; for example, index 3 puts every cell at
        // cell(SyslogHost, n, 3).
        const int row = c.index.toInt();
        const SetLog::Entry& add = sets.back();
        // The five bindings are columns 2, 3, 5, 6 and 7: every column except severity.
        EXPECT_EQ(add.bindings.size(), 5) << "severity left out";
        EXPECT_FALSE(add.value(cell(SyslogHost, 4, row)).has_value());
        EXPECT_EQ(add.value(cell(SyslogHost, 2, row)), c.ip);
        EXPECT_EQ(add.value(cell(SyslogHost, 3, row)), "3");
        EXPECT_EQ(add.value(cell(SyslogHost, 5, row)), c.port);
        EXPECT_EQ(add.value(cell(SyslogHost, 6, row)), "3");
        // An add writes 4 to column 7; the delete in the next test writes 6 to the same column.
        EXPECT_EQ(add.value(cell(SyslogHost, 7, row)), "4");
        EXPECT_EQ(window->Ed_Index->text(), "") << "detail area cleared";
    }
    // The one host from opening plus the three that were added.
    EXPECT_EQ(window->LV_SystemLogServerEntry->topLevelItemCount(), 4);
    // Every column up to RowStatus is still ReadWrite after the add left severity out, so that
    // omission applied only to one write.
    for (int i = 1; i <= TSystemLogServerForm::RowStatus; ++i)
        EXPECT_EQ(window->TableBinding()->Request.varList[i].flags, NmVarFlag::ReadWrite) << i;
}

TEST_F(SystemWindowsTest, SystemLogSetAndDeleteWriteTheSelectedHost)
{
    auto* window = open<TSystemLogServerForm>({"Basic Configuration", "System Log Management", "Host Table"});
    ASSERT_NE(window, nullptr);
    // Selecting the single host fills the detail fields and locks the index field.
    window->LV_SystemLogServerEntry->setCurrentItem(window->LV_SystemLogServerEntry->topLevelItem(0));
    EXPECT_TRUE(window->Btn_Edit->isEnabled());
    EXPECT_FALSE(window->Ed_Index->isEnabled());
    EXPECT_EQ(window->Ed_IP->text(), "192.0.2.10");

    // Refused by a box before anything is sent, so no settle is needed.
    window->Ed_Port->setText("70000"); // beyond any port
    window->Btn_Edit->click();
    EXPECT_EQ(boxes, QStringList{TSystemLogServerForm::PortRange});
    EXPECT_TRUE(windowSets().isEmpty());

    boxes.clear();
    window->Ed_Port->setText("6514");
    window->Ed_IP->setText("192.0.2.11");
    window->Btn_Edit->click();
    ASSERT_TRUE(settle());
    auto sets = windowSets();
    ASSERT_EQ(sets.size(), 1);
    EXPECT_EQ(sets[0].value(cell(SyslogHost, 2, 1)), "192.0.2.11");
    EXPECT_EQ(sets[0].value(cell(SyslogHost, 5, 1)), "6514");
    EXPECT_EQ(sim->snmpget(cell(SyslogHost, 5, 1)), "6514");
    // Edit disables after a write, so the row must be selected again before the delete.
    EXPECT_FALSE(window->Btn_Edit->isEnabled());

    window->LV_SystemLogServerEntry->setCurrentItem(window->LV_SystemLogServerEntry->topLevelItem(0));
    window->Btn_Del->click();
    ASSERT_TRUE(settle());
    sets = windowSets();
    ASSERT_EQ(sets.size(), 2);
    ASSERT_EQ(sets[1].bindings.size(), 1);
    // Delete sends one binding, 6 in column 7 of host 1; the list then empties and the count reads
    // 0.
    EXPECT_EQ(sets[1].bindings[0].oid, cell(SyslogHost, 7, 1));
    EXPECT_EQ(sets[1].bindings[0].value, "6");
    EXPECT_EQ(window->LV_SystemLogServerEntry->topLevelItemCount(), 0);
    EXPECT_EQ(window->ST_Count->text(), "0");
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
}

// ---- agent supported update files ----

TEST_F(SystemWindowsTest, UpdateFilesWriteOnlyTheCheckedColumns)
{
    auto* window = open<TfrmAgentSupportedUpdateFiles>({"Basic Configuration", "Agent Management", "Agent Supported Update Files"});
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Agent Supported Update Files: 127.0.0.1");
    // Rows follow their position: topLevelItem(1) is instance 2 in the writes below.
    ASSERT_EQ(window->ListView1->topLevelItemCount(), 2);
    EXPECT_FALSE(window->EditButton->isEnabled());

    // An ASSERT inside this lambda returns only from the lambda, so a failure marks the test while
    // its body goes on.
    const auto selectSecond = [&] {
        window->ListView1->setCurrentItem(window->ListView1->topLevelItem(1));
        ASSERT_TRUE(window->EditButton->isEnabled());
        ASSERT_FALSE(window->ED_Index->isEnabled());
    };

    // No box checked: nothing sent, nothing said, the row and its fields kept.
    selectSecond();
    // Saved to show that an Edit with no box checked changes neither the status line nor the
    // fields.
    const QString statusBefore = status();
    const QString nameShown = window->ED_Name->text();
    window->EditButton->click();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(windowSets().isEmpty());
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    EXPECT_EQ(status(), statusBefore);
    EXPECT_EQ(window->ED_Name->text(), nameShown);
    EXPECT_TRUE(window->EditButton->isEnabled());

    // A checked field left empty, or an address that is none: nothing sent.
    selectSecond();
    window->chk_File->setChecked(true);
    window->ED_Name->clear();
    window->EditButton->click();
    EXPECT_EQ(boxes, QStringList{TfrmAgentSupportedUpdateFiles::SomeCheckedFieldEmpty});
    boxes.clear();
    window->chk_File->setChecked(false);
    window->chk_FileAddr->setChecked(true);
    // Only three parts, so the address check refuses it.
    window->ED_IPAddress->setText("192.0.2");
    window->EditButton->click();
    EXPECT_EQ(boxes, QStringList{"Please input a valid ip"});
    EXPECT_TRUE(windowSets().isEmpty());
    // Unchecked again, so that only chk_FileCtrl is checked in the write that follows.
    window->chk_FileAddr->setChecked(false);

    // Only " File Control": the request carries that column of that file alone.
    boxes.clear();
    selectSecond();
    window->chk_FileCtrl->setChecked(true);
    // Choosing start sends 3 to column 8 of row 2, and only that binding.
    window->CBox_Control->setCurrentIndex(window->CBox_Control->findText("start"));
    window->EditButton->click();
    ASSERT_TRUE(settle());
    const auto sets = windowSets();
    ASSERT_EQ(sets.size(), 1);
    ASSERT_EQ(sets[0].bindings.size(), 1);
    EXPECT_EQ(sets[0].bindings[0].oid, cell(UpdateFile, 8, 2));
    EXPECT_EQ(sets[0].bindings[0].value, "3");
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    // The control is an action: it reads inactive again; every box is unchecked.
    EXPECT_EQ(sim->snmpget(cell(UpdateFile, 8, 2)), "2");
    // Every check box clears after a write, so the next edit starts with none checked.
    EXPECT_FALSE(window->chk_FileCtrl->isChecked());
    // All columns up to Ipv6Address stay ReadWrite, so leaving out unchecked columns applied to
    // that one write only.
    for (int i = 1; i <= TfrmAgentSupportedUpdateFiles::Ipv6Address; ++i)
        EXPECT_EQ(window->TableBinding()->Request.varList[i].flags, NmVarFlag::ReadWrite) << i;
}

// ---- member switches ----

TEST_F(SystemWindowsTest, MemberSwitchAddChecksItsFieldsAndWritesAtTheMemberInstance)
{
    auto* window = open<TMSInformationForm>({"Single IP", "Member Switch"});
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Member Switch Information: 127.0.0.1");
    // Member 1 is listed at opening, which is why ID 1 is refused as already listed.
    ASSERT_EQ(window->ListView1->topLevelItemCount(), 1);
    EXPECT_FALSE(window->DeleteButton->isEnabled());
    EXPECT_TRUE(status().startsWith("Get: Ok!")) << status().toStdString();

    struct Case {
        const char* what;
        QString id, candidate;
        int rowStatus; // combo position; -1 left unchosen
        QString message; // empty: written
    };
    // The refusals come first in one window, and member 3 is written last. Each refusal raises
    // exactly one box and sends nothing.
    const Case cases[] = {
        {"an ID already listed", "1", "2", 1, TMSEditForm::IdListed},
        {"no ID", "", "2", 1, TMSEditForm::IdNeeded},
        {"no candidate ID", "3", "", 1, TMSEditForm::CandidateNeeded},
        {"row status left unchosen", "3", "2", -1, TMSEditForm::CreateAndGoNeeded},
        {"member 3", "3", "2", 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.clear();
        // The edit dialog is driven from this handler once it is shown. The handler closes a
        // dialog that a refusal left open, so the Add click can finish.
        const auto shown = ModalWindowTimer::whenShown(QStringLiteral("TMSEditForm"), [c](QWidget* dialog) {
            auto* edit = static_cast<TMSEditForm*>(dialog);
            EXPECT_TRUE(edit->MSIDEdit->text().isEmpty());
            EXPECT_EQ(edit->Row_Status->currentIndex(), -1) << "the user chooses the row status";
            edit->MSIDEdit->setText(c.id);
            edit->KeyIDEdit->setText(c.candidate);
            edit->MS_Password->setText("s3cret");
            edit->Row_Status->setCurrentIndex(c.rowStatus);
            edit->SetButton->click();
            if (edit->isVisible()) // a refused Set leaves the dialog open
                edit->CloseButton->click();
        });
        window->AddButton->click();
        ASSERT_TRUE(settle());
        EXPECT_TRUE(*shown);
        const auto sets = windowSets();
        if (!c.message.isEmpty()) {
            EXPECT_EQ(boxes, QStringList{c.message});
            EXPECT_TRUE(sets.isEmpty());
            continue;
        }
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
        ASSERT_EQ(sets.size(), 1);
        // Three bindings at instance 3: candidate 2 in column 8, the masked password in column 9,
        // and row status position 1 written as 4 in column 10.
        ASSERT_EQ(sets[0].bindings.size(), 3);
        EXPECT_EQ(sets[0].bindings[0].oid, cell(Member, 8, 3));
        EXPECT_EQ(sets[0].bindings[0].value, "2");
        EXPECT_EQ(sets[0].bindings[1].oid, cell(Member, 9, 3));
        EXPECT_TRUE(sets[0].bindings[1].masked) << "the password never reaches a log";
        EXPECT_EQ(sets[0].bindings[2].oid, cell(Member, 10, 3));
        EXPECT_EQ(sets[0].bindings[2].value, "4");
    }
    // Member 1 plus member 3.
    ASSERT_EQ(window->ListView1->topLevelItemCount(), 2);
    // The password is written, never read back into the list.
    for (int column = 0; column < window->ListView1->columnCount(); ++column)
        EXPECT_NE(window->ListView1->headerItem()->text(column), "Member Password");

    // Delete without a selection refuses; with member 3 selected it destroys
    // that member alone.
    boxes.clear();
    // Enabled by hand because there is no selection; the click then brings the window's own
    // refusal.
    window->DeleteButton->setEnabled(true);
    window->DeleteButton->click();
    EXPECT_EQ(boxes, QStringList{TMSInformationForm::ChooseItemFirst});
    // Row 1 is member 3, as the delete's instance below shows.
    window->ListView1->setCurrentItem(window->ListView1->topLevelItem(1));
    EXPECT_TRUE(window->DeleteButton->isEnabled());
    window->DeleteButton->click();
    ASSERT_TRUE(settle());
    const auto sets = windowSets();
    ASSERT_EQ(sets.size(), 2);
    ASSERT_EQ(sets[1].bindings.size(), 1);
    // Delete writes 6 to column 10 of member 3 alone, leaving member 1 listed.
    EXPECT_EQ(sets[1].bindings[0].oid, cell(Member, 10, 3));
    EXPECT_EQ(sets[1].bindings[0].value, "6");
    EXPECT_EQ(window->ListView1->topLevelItemCount(), 1);
    EXPECT_FALSE(window->DeleteButton->isEnabled());
    // The edit dialog's binding keeps the candidate ID and password ReadWrite after both writes.
    const auto* entry = window->EditForm->Binding();
    EXPECT_EQ(entry->Request.varList[TMSEditForm::CandidateId].flags, NmVarFlag::ReadWrite);
    EXPECT_EQ(entry->Request.varList[TMSEditForm::Password].flags, NmVarFlag::ReadWrite);
}

} // namespace
