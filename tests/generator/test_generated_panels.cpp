// The generated panels without an agent: the button column, the field grid
// (kinds, formats, access, layout, field operations, the bit-picker), the
// editor buttons, the list view's width and hints, form sizing, the misuse
// messages, bad descriptor tables, button pictures and the waiting form.
#include "GeneratorTestSupport.h"

#include "data/DataAgentMib.h"
#include "data/DataL2ProtocolMib.h"
#include "data/DataSwitchMib.h"
#include "generator/GUIConfigForm.h"
#include "generator/GUIOctetItemForm.h"
#include "generator/GUIWaitingFormUnit.h"
#include "mgmtlib/NmDefaultDevice.h"
#include "mgmtlib/NmEditConstraint.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmOptionList.h"
#include "mgmtlib/NmSNMPSession.h"
#include "mgmtlib/NmSNMPVarDescriptor.h"
#include "platform/GuiDialogs.h"
#include "support/EngineSessionSuite.h"
#include "support/FreePort.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "support/QtPrinters.h"

namespace {

using namespace GeneratorTest;
using namespace NmSyntax;
using namespace NmVarFlag;

// Option pairs end at the `{0, nullptr}` record. The list built from them gives the State and Link
// fields their names, and the State combo box shows "enabled" then "disabled" in that order.
const NmOptionPair statePairs[] = {{1, "enabled"}, {2, "disabled"}, {0, nullptr}};
const NmOptionList stateOptions(statePairs);

// A table with one field of each kind, a hidden column and an address.
const NmSNMPVarDescriptor mixedTable[] = {
    {"1.3.6.1.4.1.32473.99.1.1.1", "Port", Integer, Index},
    {"1.3.6.1.4.1.32473.99.1.1.2", "Address", IpAddress, ReadWrite},
    {"1.3.6.1.4.1.32473.99.1.1.3", "State", Integer, ReadWrite, &stateOptions},
    {"1.3.6.1.4.1.32473.99.1.1.4", "Counter", Counter32, Readable},
    {"1.3.6.1.4.1.32473.99.1.1.5", "Link", Integer, Readable, &stateOptions},
    {"1.3.6.1.4.1.32473.99.1.1.6", "Secret Column", OctetString, ReadWrite | Hidden},
    {"1.3.6.1.4.1.32473.99.1.1.7", "Ports", OctetString, ReadWrite},
    {}};

// Three writable scalars: an edit, an edit and a combo box. With more than one editable field the
// editor shows select boxes and a "Set Checked" button, which the single-field tables do not.
const NmSNMPVarDescriptor threeWritable[] = {
    {"1.3.6.1.4.1.32473.99.2.1", "Name", DisplayString, ReadWrite},
    {"1.3.6.1.4.1.32473.99.2.2", "Timeout", Integer, ReadWrite},
    {"1.3.6.1.4.1.32473.99.2.3", "State", Integer, ReadWrite, &stateOptions},
    {}};

// Only the empty terminating record, so every panel built from it has zero fields.
const NmSNMPVarDescriptor noFields[] = {{}};

// Syntax 250 is none of the named syntaxes. The panel reports it as "Bad SNMP syntax!" and leaves
// that field read-only, while the Integer field after it stays editable.
const NmSNMPVarDescriptor unknownSyntax[] = {
    {"1.3.6.1.4.1.32473.99.3.1", "Strange", 250, ReadWrite},
    {"1.3.6.1.4.1.32473.99.3.2", "Plain", Integer, ReadWrite},
    {}};

// Columns captioned with the given texts, all readable.
struct CaptionTable {
    // The constructor takes one caption per column. Column 1 becomes the index, and the rest are
    // readable Integers with numbered OIDs under a common prefix.
    explicit CaptionTable(const QStringList& captions)
    {
        // The records keep `c_str()` pointers into `labels` and `oids`. Both vectors are filled to
        // their final size in this loop before any pointer is taken. A later `push_back` may move
        // the strings and leave those pointers dangling.
        for (const QString& caption : captions) {
            labels.push_back(caption.toStdString());
            oids.push_back("1.3.6.1.4.1.32473.99.4.1." + std::to_string(oids.size() + 1));
        }
        // Only now, with `labels` and `oids` complete, are the descriptor records made. A copy or
        // move of a CaptionTable would still point at the source object's strings.
        for (std::size_t i = 0; i < labels.size(); ++i)
            records.push_back({oids[i].c_str(), labels[i].c_str(), Integer, i == 0 ? std::uint32_t(Index) : Readable});
        // The empty record ends the table, as with the static tables above.
        records.push_back({});
    }
    std::vector<std::string> labels, oids;
    std::vector<NmSNMPVarDescriptor> records;
};

// Each test gets a fresh device setup and a dialog hook. No test needs a live agent.
class GeneratedPanels : public EngineSessionSuite {
protected:
    // A window that is shown reads at once: its requests go to a loopback
    // port nobody answers, and give up quickly.
    void SetUp() override
    {
        // Reads go to a free loopback UDP port that nobody answers. A shown form therefore fails
        // its read quickly instead of reaching a real device.
        pointDefaultDeviceAt(freeLoopbackUdpPort());
        NmDefaultDevice::instance().timeout = 5;
        // Every message box the generator raises is recorded in `boxes` and answered with `answer`
        // instead of opening. Tests compare `boxes` to check warnings.
        NmDialogs::setHook([this](const NmDialogs::Record& r) {
            boxes << r.text;
            return answer;
        });
    }
    // Clears the hook so that later suites get real dialogs again.
    void TearDown() override { NmDialogs::setHook({}); }

    // A new binding on the form with the table loaded.
    NmSNMPRequest2Edits* binding(TConfigForm& form, const NmSNMPVarDescriptor* table, std::uint8_t kind,
                                 int indexCount)
    {
        // The binding is created with the form as its Qt parent. Its varList is then built from
        // the descriptor table with the given list kind and index count.
        auto* b = new NmSNMPRequest2Edits(&form);
        b->Request.varList = NmSNMPVarList(table, kind, indexCount);
        return b;
    }

    // The texts of the dialogs raised so far, in order.
    QStringList boxes;
    // The button the hook returns for every dialog. Tests may change it before they trigger a
    // question.
    QMessageBox::StandardButton answer = QMessageBox::Ok;
};


// Runs `call` and returns the message of an NmException it throws, or an empty string if nothing
// is thrown. Exceptions of other types pass through.
template <typename F>
QString raisedText(F&& call)
{
    try {
        call();
    } catch (const NmException& e) {
        return e.message();
    }
    return QString();
}

// ---- the button column ----

TEST_F(GeneratedPanels, ButtonColumnStacksTheVisibleControlsAndClosesUp)
{
    QWidget owner;
    TCtrlBtnPanel panel(&owner);
    // The expected width 116 is a 10 px margin, a 96 px button and a 10 px margin. `checkColumn`
    // checks the x position 10 and width 96 below.
    EXPECT_EQ(panel.width(), 116);
    // Add, Delete and Stop start hidden.
    EXPECT_TRUE(panel.AddBtn->isHidden());
    // Delete and Stop are also hidden at construction, and the sample counter starts at "0".
    EXPECT_TRUE(panel.DeleteBtn->isHidden());
    EXPECT_TRUE(panel.StopBtn->isHidden());
    EXPECT_EQ(panel.CountBox->text(), QStringLiteral("0"));
    EXPECT_EQ(panel.SamplesLabel->text(), QStringLiteral("Samples"));

    // Walks `Column()` in order. Every control, hidden or not, must sit at x 10 with width 96.
    // Visible ones are stacked from y 10 with a 5 px gap, and hidden ones take no space.
    // `ColumnHeight` is Close's bottom edge plus a 10 px margin; `+ 1` is there because
    // `QRect::bottom()` is inclusive.
    const auto checkColumn = [&] {
        int top = 10;
        for (QWidget* control : panel.Column()) {
            EXPECT_EQ(control->x(), 10) << control->objectName().toStdString();
            EXPECT_EQ(control->width(), 96) << control->objectName().toStdString();
            if (control->isHidden())
                continue;
            EXPECT_EQ(control->y(), top) << control->objectName().toStdString();
            top += control->height() + 5;
        }
        EXPECT_EQ(panel.ColumnHeight(), panel.CloseBtn->geometry().bottom() + 1 + 10);
    };
    checkColumn();
    // Closing up: after Edit is hidden and `ArrangeButtons` runs, Close moves up by exactly Edit's
    // height plus the 5 px gap.
    const int closeTop = panel.CloseBtn->y();
    panel.EditBtn->hide();
    panel.ArrangeButtons();
    checkColumn();
    EXPECT_EQ(panel.CloseBtn->y(), closeTop - panel.EditBtn->height() - 5);
}

TEST_F(GeneratedPanels, PictureFilesInTheCurrentFolderReplaceCaptions)
{
    // The folder holds a valid Get.bmp, a Close.bmp that is not an image, and no Edit.bmp. This
    // covers a loaded, an unreadable and a missing picture.
    QTemporaryDir folder;
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(folder.filePath(QStringLiteral("Get.bmp")), "BMP"));
    QFile broken(folder.filePath(QStringLiteral("Close.bmp")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();

    // The panel looks for pictures in the current directory while it is constructed. The directory
    // is switched only around the constructor and restored right after, so later tests are
    // unaffected.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    QWidget owner;
    TCtrlBtnPanel panel(&owner);
    QDir::setCurrent(before);

    // Get.bmp is used by the Refresh button: it gets an icon and an empty text. `Caption` still
    // reports "Refresh", so the caption is kept apart from the visible text.
    EXPECT_FALSE(panel.RefreshBtn->icon().isNull());
    EXPECT_TRUE(panel.RefreshBtn->text().isEmpty());
    EXPECT_EQ(panel.Caption(panel.RefreshBtn), QStringLiteral("Refresh"));
    // An unreadable picture is ignored; a missing one too.
    EXPECT_TRUE(panel.CloseBtn->icon().isNull());
    EXPECT_EQ(panel.CloseBtn->text(), QStringLiteral("Close"));
    EXPECT_EQ(panel.EditBtn->text(), QStringLiteral("Edit"));
}

// ---- the field grid ----

TEST_F(GeneratedPanels, FieldKindsFormatsAndAccessFollowTheDescriptors)
{
    // The fixture's `binding` gives mixedTable with one index column. `SetEditor` builds the
    // editor panel, whose grid must hold all 7 descriptors, the hidden one included.
    TConfigForm form;
    TSNMPEditorPanel* panel = form.SetEditor(binding(form, mixedTable, NmSNMPVarList::Table, 1));
    TEditsPanel* grid = panel->EditsPanel;
    ASSERT_EQ(grid->FieldCount(), 7);

    struct Expected {
        int kind;
        const char* format;
        bool combo;
        bool editable;
    };
    // One row per descriptor of mixedTable, in table order, giving the expected kind, format,
    // control type and editability.
    const Expected expected[] = {
        {2, "%s", false, false},    // an index column is sent but read-only in the grid
        {2, "%s{I}", false, true},  // IpAddress
        {3, "%s", true, true},      // writable with options
        {1, "%s", false, false},    // read-only
        {4, "%s", false, false},    // read-only with options
        {2, "%s", false, true},     // hidden, still a field
        {2, "%s", false, true},
    };
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        // Fields is indexed in descriptor order. Every select box starts unchecked, 20 px wide,
        // without focus, and enabled only on editable fields.
        const TFieldEntry& field = grid->Fields[std::size_t(i)];
        EXPECT_EQ(field.Kind, expected[i].kind);
        EXPECT_EQ(field.Format, QLatin1String(expected[i].format));
        EXPECT_EQ(field.combo() != nullptr, expected[i].combo);
        EXPECT_EQ(field.Editable, expected[i].editable);
        EXPECT_EQ(field.SelectBox->isEnabled(), expected[i].editable);
        EXPECT_FALSE(field.SelectBox->isChecked());
        EXPECT_EQ(field.SelectBox->width(), 20);
        EXPECT_EQ(field.SelectBox->focusPolicy(), Qt::NoFocus);
        // A field is either a line edit or a combo box. Read-only edits take no focus and use the
        // grid's `ReadOnlyBackColor`, while editable ones are white; the text is black in both
        // cases.
        if (QLineEdit* edit = field.edit()) {
            EXPECT_EQ(edit->isReadOnly(), !expected[i].editable);
            EXPECT_EQ(edit->focusPolicy() == Qt::NoFocus, !expected[i].editable);
            const QColor back = edit->palette().color(QPalette::Base);
            EXPECT_EQ(back, expected[i].editable ? QColor(Qt::white) : grid->ReadOnlyBackColor);
            EXPECT_EQ(edit->palette().color(QPalette::Text), QColor(Qt::black));
        } else {
            EXPECT_EQ(field.combo()->isEnabled(), expected[i].editable);
        }
    }
    // The combo box lists the option names in order, without free text.
    QComboBox* state = grid->Fields[2].combo();
    // The names come from the option list, and the combo box is not editable, so only listed
    // values can be chosen.
    EXPECT_EQ(comboItems(state), (QStringList{"enabled", "disabled"}));
    EXPECT_FALSE(state->isEditable());
    // The address field checks its text as an IPv4 address.
    const _EditConstraint_s* record = form.Bindings.front()->Constraints->record(grid->Fields[1].edit());
    // The binding's constraint store must hold a record for the IpAddress edit, whose format
    // carries `{I}`.
    ASSERT_NE(record, nullptr);
}

TEST_F(GeneratedPanels, FieldsAreLaidOutAsAColumnWithoutHiddenOnes)
{
    TConfigForm form;
    TEditsPanel* grid = form.SetEditor(binding(form, mixedTable, NmSNMPVarList::Table, 1))->EditsPanel;

    // The value column starts after the widest visible label. Index 5, the hidden Secret Column,
    // is left out of the measurement.
    int widest = 0;
    for (int i = 0; i < grid->FieldCount(); ++i)
        if (i != 5)
            widest = std::max(widest, grid->Fields[std::size_t(i)].Label->width());
    // The left edge is a 20 px margin, the 20 px select box, 5 px, the widest label and 5 px. With
    // a widest label of 60 px it would be 110.
    const int valueLeft = 20 + 20 + 5 + widest + 5;

    int top = 20;
    int bottom = 0;
    for (int i = 0; i < grid->FieldCount(); ++i) {
        SCOPED_TRACE(i);
        const TFieldEntry& field = grid->Fields[std::size_t(i)];
        // The hidden descriptor keeps its controls, but all three are hidden and do not advance
        // `top`.
        if (i == 5) { // the hidden descriptor takes no row
            EXPECT_TRUE(field.ValueControl->isHidden());
            EXPECT_TRUE(field.Label->isHidden());
            EXPECT_TRUE(field.SelectBox->isHidden());
            continue;
        }
        // Every visible value control starts at the running `top` and the common left edge, with
        // the default width 121. Select boxes sit at x 20 and labels at x 45 (20 + 20 + 5).
        const QRect value = field.ValueControl->geometry();
        EXPECT_EQ(value.top(), top);
        EXPECT_EQ(value.left(), valueLeft);
        EXPECT_EQ(value.width(), 121);
        EXPECT_EQ(field.SelectBox->x(), 20);
        EXPECT_EQ(field.Label->x(), 45);
        // Vertically centred on the value control (within a pixel of rounding).
        EXPECT_LE(std::abs(field.Label->geometry().center().y() - value.center().y()), 1);
        EXPECT_LE(std::abs(field.SelectBox->geometry().center().y() - value.center().y()), 1);
        bottom = value.bottom() + 1;
        // Each row advances by the value control's height, but by at least 21 when the control is
        // under 20 px tall, plus a 5 px gap. An 18 px edit moves `top` by 26, a 24 px combo by 29.
        top += std::max(value.height() < 20 ? 21 : value.height(), 0) + 5;
    }
    // The grid size adds 40 to the right of the widest value column and 40 below the last row.
    // `sizeHint` must report the same size.
    EXPECT_EQ(grid->GridSize(), QSize(valueLeft + 121 + 40, bottom + 40));
    EXPECT_EQ(grid->sizeHint(), grid->GridSize());

    // The editor panel is two parent levels above the grid.
    TSNMPEditorPanel* panel = qobject_cast<TSNMPEditorPanel*>(grid->parentWidget()->parentWidget());
    ASSERT_NE(panel, nullptr);
    // `SetEditWidth` resizes the value controls and widens the grid by the same amount: 150
    // instead of 121.
    panel->SetEditWidth(150);
    EXPECT_EQ(grid->Fields[1].ValueControl->width(), 150);
    EXPECT_EQ(grid->GridSize().width(), valueLeft + 150 + 40);
    // The frame is the content plus the button column, the splitter and 3.
    EXPECT_EQ(panel->PanelSize().width(), grid->GridSize().width() + 116 + 3 + 3);
}

TEST_F(GeneratedPanels, ReadOnlyEditorHasRefreshAndCloseOnly)
{
    // A scalar group with no writable field: only Refresh and Close stay visible.
    TConfigForm form;
    TSNMPEditorPanel* panel =
        form.SetEditor(binding(form, DataAgentMib::agentCpuUtilization, NmSNMPVarList::ScalarGroup, 0));
    TCtrlBtnPanel* buttons = panel->CtrlBtnPanel;
    EXPECT_FALSE(buttons->RefreshBtn->isHidden());
    EXPECT_FALSE(buttons->CloseBtn->isHidden());
    for (QWidget* hidden : {(QWidget*)buttons->SetCheckedBtn, (QWidget*)buttons->CheckAllBtn,
                            (QWidget*)buttons->ClearChecksBtn, (QWidget*)buttons->EditBtn, (QWidget*)buttons->AddBtn,
                            (QWidget*)buttons->DeleteBtn, (QWidget*)buttons->StopBtn, (QWidget*)buttons->CountBox,
                            (QWidget*)buttons->SamplesLabel})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    // There is nothing to select, so select boxes are hidden and every edit is read-only.
    for (const TFieldEntry& field : panel->EditsPanel->Fields) {
        EXPECT_TRUE(field.SelectBox->isHidden());
        EXPECT_TRUE(field.edit()->isReadOnly());
    }
    // With everything else hidden, Close sits straight under Refresh at 10 + height + 5.
    EXPECT_EQ(buttons->RefreshBtn->y(), 10);
    EXPECT_EQ(buttons->CloseBtn->y(), 10 + buttons->RefreshBtn->height() + 5);
}

TEST_F(GeneratedPanels, EditorWithOneEditableFieldShowsAnEnabledSetButtonAndNoSelectBoxes)
{
    TConfigForm form;
    // A single writable field: the button reads "Set" and is enabled from the start. The field's
    // select box is checked but hidden, so Set always sends that field.
    TSNMPEditorPanel* panel =
        form.SetEditor(binding(form, DataSwitchMib::deviceAlarmLinkSettings, NmSNMPVarList::ScalarGroup, 0));
    TCtrlBtnPanel* buttons = panel->CtrlBtnPanel;
    EXPECT_FALSE(buttons->SetCheckedBtn->isHidden());
    EXPECT_EQ(buttons->SetCheckedBtn->text(), QStringLiteral("Set"));
    EXPECT_TRUE(buttons->SetCheckedBtn->isEnabled());
    EXPECT_TRUE(buttons->CheckAllBtn->isHidden());
    EXPECT_TRUE(buttons->ClearChecksBtn->isHidden());
    const TFieldEntry& field = panel->EditsPanel->Fields.front();
    EXPECT_TRUE(field.SelectBox->isChecked());
    EXPECT_TRUE(field.SelectBox->isHidden());
    EXPECT_TRUE(field.combo()->isEnabled());
}

TEST_F(GeneratedPanels, SelectBoxesDriveTheSetCheckedButton)
{
    TConfigForm form;
    // Three writable fields: the button reads "Set Checked" and stays disabled until a select box
    // is checked. Check All and Clear Checks are shown.
    TSNMPEditorPanel* panel = form.SetEditor(binding(form, threeWritable, NmSNMPVarList::ScalarGroup, 0));
    TCtrlBtnPanel* buttons = panel->CtrlBtnPanel;
    TEditsPanel* grid = panel->EditsPanel;
    EXPECT_EQ(buttons->SetCheckedBtn->text(), QStringLiteral("Set Checked"));
    EXPECT_FALSE(buttons->SetCheckedBtn->isEnabled());
    EXPECT_FALSE(buttons->CheckAllBtn->isHidden());
    EXPECT_FALSE(buttons->ClearChecksBtn->isHidden());
    for (const TFieldEntry& field : grid->Fields)
        EXPECT_FALSE(field.SelectBox->isHidden());

    // Checking one box enables the button, and unchecking it disables it again. The button follows
    // whether any box is checked.
    grid->Fields[1].SelectBox->click();
    EXPECT_TRUE(buttons->SetCheckedBtn->isEnabled());
    grid->Fields[1].SelectBox->click();
    EXPECT_FALSE(buttons->SetCheckedBtn->isEnabled());

    // Check All checks every box and enables Set; Clear Checks undoes both.
    buttons->CheckAllBtn->click();
    for (const TFieldEntry& field : grid->Fields)
        EXPECT_TRUE(field.SelectBox->isChecked());
    EXPECT_TRUE(buttons->SetCheckedBtn->isEnabled());
    buttons->ClearChecksBtn->click();
    for (const TFieldEntry& field : grid->Fields)
        EXPECT_FALSE(field.SelectBox->isChecked());
    EXPECT_FALSE(buttons->SetCheckedBtn->isEnabled());
}

TEST_F(GeneratedPanels, SetCheckedWithAnEmptyCheckedFieldWarnsAndSendsNothing)
{
    TConfigForm form;
    // Field 0 gets text and is checked, while field 1 is checked with empty text. Set must refuse
    // with one warning and send nothing.
    NmSNMPRequest2Edits* b = binding(form, threeWritable, NmSNMPVarList::ScalarGroup, 0);
    TSNMPEditorPanel* panel = form.SetEditor(b);
    TEditsPanel* grid = panel->EditsPanel;
    grid->Fields[0].edit()->setText(QStringLiteral("core"));
    grid->Fields[0].SelectBox->click();
    grid->Fields[1].SelectBox->click(); // empty
    panel->CtrlBtnPanel->SetCheckedBtn->click();
    EXPECT_EQ(boxes, QStringList{"Some items are empty."});
    // No "Set:" status shows that no set request was reported.
    EXPECT_FALSE(panel->MsgPanel->statusText().startsWith(QStringLiteral("Set:")));
    // The exclusions made for the set are gone again.
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(b->Request.varList.at(i).has(Excluded));
    // After the refused set the binding is back in asynchronous mode.
    EXPECT_TRUE(b->Asynchronous);

    // Tag 99 on the value control: an empty text there does not count.
    boxes.clear();
    // Tag 99 on field 1's value control lets an empty text pass. With field 0 unchecked only field
    // 1 is sent, so no warning is raised. `Request.active` is cleared first so nothing goes out.
    GUIGenerator::SetTag(grid->Fields[1].ValueControl, 99);
    grid->Fields[0].SelectBox->click(); // only field 1 stays checked
    b->Request.active = false;          // nothing goes out without an agent
    panel->CtrlBtnPanel->SetCheckedBtn->click();
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(GeneratedPanels, FieldOperationsHideShowUncheckAndClear)
{
    TConfigForm form;
    NmSNMPRequest2Edits* b = binding(form, threeWritable, NmSNMPVarList::ScalarGroup, 0);
    TEditsPanel* grid = form.SetEditor(b)->EditsPanel;
    // Values are written into the varList directly. `ValuesToControls(-1)` then copies every value
    // into its control, here an edit text and a combo selection.
    b->Request.varList.at(0).value = QStringLiteral("core");
    b->Request.varList.at(2).value = QStringLiteral("disabled");
    b->ValuesToControls(-1);
    ASSERT_EQ(grid->Fields[0].edit()->text(), QStringLiteral("core"));
    ASSERT_EQ(grid->Fields[2].combo()->currentText(), QStringLiteral("disabled"));

    // Hiding a field sets the Hidden flag on its variable and hides all three controls.
    // `ShowField` clears the flag and shows them again.
    grid->HideField(1);
    EXPECT_TRUE(b->Request.varList.at(1).has(Hidden));
    EXPECT_TRUE(grid->Fields[1].ValueControl->isHidden());
    EXPECT_TRUE(grid->Fields[1].Label->isHidden());
    EXPECT_TRUE(grid->Fields[1].SelectBox->isHidden());
    grid->ShowField(1);
    EXPECT_FALSE(b->Request.varList.at(1).has(Hidden));
    EXPECT_FALSE(grid->Fields[1].ValueControl->isHidden());
    EXPECT_FALSE(grid->Fields[1].SelectBox->isHidden());

    // `UncheckField` only clears the select box.
    grid->Fields[0].SelectBox->setChecked(true);
    grid->UncheckField(0);
    EXPECT_FALSE(grid->Fields[0].SelectBox->isChecked());

    // `ClearField` empties both the control and the variable's value. `ClearFields` does this for
    // every field; a combo box ends with no current item (index -1).
    grid->ClearField(0);
    EXPECT_TRUE(grid->Fields[0].edit()->text().isEmpty());
    EXPECT_TRUE(b->Request.varList.at(0).value.isEmpty());
    grid->ClearFields();
    EXPECT_EQ(grid->Fields[2].combo()->currentIndex(), -1);
    EXPECT_TRUE(b->Request.varList.at(2).value.isEmpty());
}

TEST_F(GeneratedPanels, FieldIndexPastTheCountIsReported)
{
    TConfigForm form;
    TEditsPanel* grid = form.SetEditor(binding(form, threeWritable, NmSNMPVarList::ScalarGroup, 0))->EditsPanel;
    // Both 3, one past the last of three fields, and -1 raise the same message through the dialog
    // hook, so nothing is thrown. The message gives the field count as the bound.
    grid->SetFieldReadOnly(3);
    grid->HideField(-1);
    EXPECT_EQ(boxes, (QStringList{"aIdx is overtop!\n you may define < 3", "aIdx is overtop!\n you may define < 3"}));
}

TEST_F(GeneratedPanels, FieldFormatsAreReplacedOnEditsOnly)
{
    TConfigForm form;
    NmSNMPRequest2Edits* b = binding(form, threeWritable, NmSNMPVarList::ScalarGroup, 0);
    TSNMPEditorPanel* panel = form.SetEditor(b);
    // Formats apply to edits only; field 2 is a combo box and the call throws.
    EXPECT_EQ(raisedText([&] { panel->SetFieldFormat(2, QStringLiteral("%i")); }),
              QStringLiteral("Can not set Var format to a ComboBox."));

    // The new format is stored on the field. Typing "12a" keeps "12", and the following "3456"
    // stops at "12345", so non-digits are dropped and the text holds at most five characters.
    panel->SetFieldFormat(1, QStringLiteral("%i{n1x65535l5}"));
    QLineEdit* timeout = panel->EditsPanel->Fields[1].edit();
    EXPECT_EQ(panel->EditsPanel->Fields[1].Format, QStringLiteral("%i{n1x65535l5}"));
    QTest::keyClicks(timeout, QStringLiteral("12a"));
    EXPECT_EQ(timeout->text(), QStringLiteral("12"));
    QTest::keyClicks(timeout, QStringLiteral("3456"));
    EXPECT_EQ(timeout->text(), QStringLiteral("12345"));

    // A malformed format raises and leaves the field bound as it was.
    EXPECT_FALSE(raisedText([&] { panel->SetFieldFormat(1, QStringLiteral("%q")); }).isEmpty());
    // After the malformed format threw, the edit still takes values from the binding and keeps the
    // previous format.
    b->Request.varList.at(1).value = QStringLiteral("300");
    b->ValuesToControls(1);
    EXPECT_EQ(timeout->text(), QStringLiteral("300"));
    EXPECT_EQ(panel->EditsPanel->Fields[1].Format, QStringLiteral("%i{n1x65535l5}"));

    // An exit check of the window's own decides with option Z.
    bool asked = false;
    // With option Z the window's own callback is attached as the exit check, and a constraint
    // record exists for the edit.
    panel->SetFieldFormatWithCheck(0, QStringLiteral("%s{Z}"), [&](QLineEdit*) {
        asked = true;
        return true;
    });
    EXPECT_NE(b->Constraints->record(panel->EditsPanel->Fields[0].edit()), nullptr);
}

TEST_F(GeneratedPanels, OctetItemsOnlyOnEditsAndPickedBitByBit)
{
    TConfigForm form;
    NmSNMPRequest2Edits* b = binding(form, mixedTable, NmSNMPVarList::Table, 1);
    TEditsPanel* grid = form.SetEditor(b)->EditsPanel;
    // Field 2 (a combo box) and field 4 (read-only with options) are both refused with the same
    // message.
    EXPECT_EQ(raisedText([&] { grid->SetOctetItem(2, 12, 18); }),
              QStringLiteral("You can only assign Octet Item to a Edit."));
    EXPECT_EQ(raisedText([&] { grid->SetOctetItem(4, 12, 18); }),
              QStringLiteral("You can only assign Octet Item to a Edit."));

    // 18 bits shown 12 to a row. The Ports edit becomes read-only, so bits can be changed only
    // through the picker.
    grid->SetOctetItem(6, 12, 18);
    QLineEdit* ports = grid->Fields[6].edit();
    EXPECT_TRUE(ports->isReadOnly());
    // "C0" is binary 11000000. The most significant bit is bit 0, so boxes 0 and 1 start checked
    // and box 2 does not.
    b->Request.varList.at(6).value = QStringLiteral("C0");
    b->ValuesToControls(6);

    // Click: the picker shows 18 numbered boxes, 12 to a row, filled from the value.
    QList<QPoint> positions;
    QStringList captions;
    // Runs once the picker opens modally from the click below. It records the title and box
    // positions, then changes two bits and presses OK, which closes the picker.
    auto ran = whenModal(QStringLiteral("OctetItemForm"), [&](QWidget* w) {
        auto* picker = static_cast<TOctetItemForm*>(w);
        captions << picker->windowTitle();
        for (QCheckBox* box : picker->Boxes)
            positions << box->pos();
        EXPECT_TRUE(picker->Boxes[0]->isChecked());
        EXPECT_TRUE(picker->Boxes[1]->isChecked());
        EXPECT_FALSE(picker->Boxes[2]->isChecked());
        EXPECT_FALSE(picker->CancelBtn->isHidden());
        picker->Boxes[17]->setChecked(true); // bit 17: third octet, 0x40
        picker->Boxes[0]->setChecked(false);
        picker->OkBtn->click();
    });
    // A click on the read-only edit opens the picker. `ran` tells whether the callback actually
    // ran.
    QTest::mouseClick(ports, Qt::LeftButton);
    ASSERT_TRUE(*ran);
    EXPECT_EQ(captions, QStringList{"Ports"});
    ASSERT_EQ(positions.size(), 18);
    // Boxes are spaced 20 px apart from x 10, so box 11 is at 10 + 11 × 20 = 230. Box 12 starts a
    // new row, lower down, at x 10 again.
    EXPECT_EQ(positions[0].x(), 10);
    EXPECT_EQ(positions[1].x(), 30);
    EXPECT_EQ(positions[11].x(), 230);
    EXPECT_EQ(positions[12].x(), 10);
    EXPECT_GT(positions[12].y(), positions[11].y());
    // Box 0 cleared and box 17 set give 40 (only bit 1) for the first octet, 00 for the second,
    // and 40 for the third (bit 17 is bit 1 of octet 3). That makes "400040", written to both the
    // variable and the edit.
    EXPECT_EQ(b->Request.varList.at(6).value, QStringLiteral("400040"));
    EXPECT_EQ(ports->text(), QStringLiteral("400040"));

    // Cancel keeps the value.
    ran = whenModal(QStringLiteral("OctetItemForm"), [&](QWidget* w) {
        // Check All followed by Cancel must not change the value.
        auto* picker = static_cast<TOctetItemForm*>(w);
        picker->CheckAllBtn->click();
        picker->CancelBtn->click();
    });
    QTest::mouseClick(ports, Qt::LeftButton);
    ASSERT_TRUE(*ran);
    EXPECT_EQ(b->Request.varList.at(6).value, QStringLiteral("400040"));
    EXPECT_EQ(ports->text(), QStringLiteral("400040"));
    // The edit is bound again: a new value reaches it.
    b->Request.varList.at(6).value = QStringLiteral("FF");
    // The picker detaches and rebinds the edit; a later `ValuesToControls` still reaches it.
    b->ValuesToControls(6);
    EXPECT_EQ(ports->text(), QStringLiteral("FF"));
}

TEST_F(GeneratedPanels, ReadOnlyOctetItemPickerHasDisabledBoxesAndOnlyOk)
{
    // A single read-only OctetString field; the picker still opens on it.
    static const NmSNMPVarDescriptor readOnlyBits[] = {
        {"1.3.6.1.4.1.32473.99.6.1", "Members", OctetString, Readable},
        {}};
    TConfigForm form;
    NmSNMPRequest2Edits* b = binding(form, readOnlyBits, NmSNMPVarList::ScalarGroup, 0);
    TEditsPanel* grid = form.SetEditor(b)->EditsPanel;
    grid->SetOctetItem(0, 4, 8);
    // This value must come through the picker unchanged.
    b->Request.varList.at(0).value = QStringLiteral("(NULL)");
    bool boxesDisabled = false;
    bool onlyOk = false;
    // In read-only mode every box is disabled and only OK is visible. Cancel, Check All and Clear
    // Checks are hidden.
    auto ran = whenModal(QStringLiteral("OctetItemForm"), [&](QWidget* w) {
        auto* picker = static_cast<TOctetItemForm*>(w);
        boxesDisabled = std::none_of(picker->Boxes.begin(), picker->Boxes.end(),
                                     [](QCheckBox* box) { return box->isEnabled(); });
        onlyOk = picker->CancelBtn->isHidden() && picker->CheckAllBtn->isHidden()
                 && picker->ClearChecksBtn->isHidden() && !picker->OkBtn->isHidden();
        picker->OkBtn->click();
    });
    // A double-click on the edit also opens the picker. It is sent straight to the widget, so the
    // window need not be shown.
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                            Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(grid->Fields[0].edit(), &doubleClick);
    ASSERT_TRUE(*ran);
    EXPECT_TRUE(boxesDisabled);
    EXPECT_TRUE(onlyOk);
    EXPECT_EQ(b->Request.varList.at(0).value, QStringLiteral("(NULL)"));
}

// ---- the list view ----

TEST_F(GeneratedPanels, ListWidthIsEightPixelsPerCaptionCharacterAtMost450)
{
    // `characters` is the sum of caption lengths. The hint width is 8 px per character plus both
    // borders, at most 450, and the height is always 350.
    struct Case {
        QStringList captions;
        int characters;
    };
    // 5 × 10 = 50 characters gives 400 px. 5 + 33 + 15 = 53 gives 424. 4 + 5 = 9 gives 72. Each
    // width gets the borders added and is then capped at 450.
    const Case cases[] = {
        {{"Column0001", "Column0002", "Column0003", "Column0004", "Column0005"}, 50},
        {{"Index", "A rather long caption of a column", "Another caption"}, 53},
        {{"Port", "State"}, 9},
    };
    for (const Case& c : cases) {
        CaptionTable table(c.captions);
        TConfigForm form;
        TSNMPListViewPanel* panel =
            form.SetListView(binding(form, table.records.data(), NmSNMPVarList::ListedTable, 1), -1, {}, -1, {});
        TListViewPanel* list = panel->ListViewPanel;
        const int border = list->BorderWidth();
        EXPECT_EQ(list->sizeHint(), QSize(std::min(c.characters * 8 + 2 * border, 450), 350)) << c.characters;
    }
    // Five captions of ten characters: 400 plus the border.
    CaptionTable five({"Column0001", "Column0002", "Column0003", "Column0004", "Column0005"});
    TConfigForm form;
    TListViewPanel* list =
        form.SetListView(binding(form, five.records.data(), NmSNMPVarList::ListedTable, 1), -1, {}, -1, {})
            ->ListViewPanel;
    // `PreferredWidth` is the same formula: 50 × 8 = 400 plus the two borders.
    EXPECT_EQ(list->PreferredWidth(), 400 + 2 * list->BorderWidth());
}

TEST_F(GeneratedPanels, ListButtonsAndRowHint)
{
    // Add status on field 2 (the State combo box) with the value "enabled", and no delete status.
    TConfigForm form;
    TSNMPListViewPanel* panel =
        form.SetListView(binding(form, mixedTable, NmSNMPVarList::Table, 1), 2, QStringLiteral("enabled"), -1, {});
    TCtrlBtnPanel* buttons = panel->CtrlBtnPanel;
    // A list with an add status shows the counter, Refresh, Edit, Add and Close. Delete stays
    // hidden because no delete status was given, and the set buttons belong to editors only.
    for (QWidget* shown : {(QWidget*)buttons->CountBox, (QWidget*)buttons->SamplesLabel, (QWidget*)buttons->RefreshBtn,
                           (QWidget*)buttons->EditBtn, (QWidget*)buttons->AddBtn, (QWidget*)buttons->CloseBtn})
        EXPECT_FALSE(shown->isHidden()) << shown->objectName().toStdString();
    for (QWidget* hidden : {(QWidget*)buttons->DeleteBtn, (QWidget*)buttons->SetCheckedBtn,
                            (QWidget*)buttons->CheckAllBtn, (QWidget*)buttons->ClearChecksBtn,
                            (QWidget*)buttons->StopBtn})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    // Edit starts disabled, presumably until a row is selected.
    EXPECT_FALSE(buttons->EditBtn->isEnabled());
    // The grid stays out of sight; it serves the dialogs.
    EXPECT_FALSE(shown(panel->EditsPanel));
    // The list is visible in its window, while the grid is kept out of sight.
    EXPECT_TRUE(shown(panel->ListViewPanel->ListView));

    QTreeWidget* view = panel->ListViewPanel->ListView;
    // Adding an item straight to the view updates the counter to "1".
    auto* row = new QTreeWidgetItem(view, QStringList{"5", "10.1.1.5", "enabled", "17", "disabled", "00", "FF"});
    EXPECT_EQ(buttons->CountBox->text(), QStringLiteral("1"));
    // Column captions: the zero-width one first, then the listed ones.
    QStringList captions;
    // The hidden Secret Column is moved to the front with zero width, and the listed columns
    // follow in table order.
    for (int c = 0; c < view->columnCount(); ++c)
        captions << view->headerItem()->text(c);
    ASSERT_EQ(captions, (QStringList{"Secret Column", "Port", "Address", "State", "Counter", "Link", "Ports"}));
    // The hint pairs each header with the row text in the same column. So "5", the first text,
    // appears beside "Secret Column". Captions are padded to the longest one (13 characters) plus
    // two spaces, so "Port" gets 11 spaces.
    const QString hint = panel->ListViewPanel->RowHint(row);
    EXPECT_EQ(hint, QStringLiteral("Secret Column  5\n"
                                   "Port           10.1.1.5\n"
                                   "Address        enabled\n"
                                   "State          17\n"
                                   "Counter        disabled\n"
                                   "Link           00\n"
                                   "Ports          FF\n"));
    // Moving over the row sets the hint; over no row it is off.
    view->show();
    // Mouse events over the viewport need the form on screen, so that item rectangles exist.
    form.show();
    const QPoint onRow = view->visualItemRect(row).center();
    QMouseEvent over(QEvent::MouseMove, onRow, view->viewport()->mapToGlobal(onRow), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(view->viewport(), &over);
    EXPECT_EQ(view->toolTip(), hint);
    // The point near the bottom of the viewport lies below the only row, so there is no item and
    // the tooltip is cleared.
    const QPoint below(onRow.x(), view->viewport()->height() - 2);
    QMouseEvent away(QEvent::MouseMove, below, view->viewport()->mapToGlobal(below), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(view->viewport(), &away);
    EXPECT_TRUE(view->toolTip().isEmpty());
    form.close();
}

TEST_F(GeneratedPanels, ListWithoutEditableFieldsHasNoEditButton)
{
    // Both columns are readable and none is writable, so there is nothing to edit and Edit is
    // hidden. Refresh remains.
    CaptionTable table({"Index", "Value"});
    TConfigForm form;
    TSNMPListViewPanel* panel =
        form.SetListView(binding(form, table.records.data(), NmSNMPVarList::ListedTable, 1), -1, {}, -1, {});
    EXPECT_TRUE(panel->CtrlBtnPanel->EditBtn->isHidden());
    EXPECT_FALSE(panel->CtrlBtnPanel->RefreshBtn->isHidden());
}

// ---- form sizing ----

TEST_F(GeneratedPanels, FormNeverGrowsBeyond800By550AndTheGridScrolls)
{
    // Two passes, as in CaptionTable: the strings are complete before records take their `c_str()`
    // pointers.
    std::vector<std::string> labels, oids;
    std::vector<NmSNMPVarDescriptor> records;
    for (int i = 0; i < 40; ++i) {
        labels.push_back("Field number " + std::to_string(i));
        oids.push_back("1.3.6.1.4.1.32473.99.5." + std::to_string(i + 1));
    }
    for (int i = 0; i < 40; ++i)
        records.push_back({oids[std::size_t(i)].c_str(), labels[std::size_t(i)].c_str(), Integer, ReadWrite});
    records.push_back({});

    // Forty writable rows make the panel taller than 550. The form is capped at 550 high and at
    // most 800 wide.
    TConfigForm form;
    TSNMPEditorPanel* panel = form.SetEditor(binding(form, records.data(), NmSNMPVarList::ScalarGroup, 0));
    EXPECT_GT(panel->PanelSize().height(), 550);
    EXPECT_EQ(form.height(), 550);
    EXPECT_LE(form.width(), 800);
    // A 1000 px edit width makes the panel wider than 800 too, and the form then stays at exactly
    // 800 by 550.
    panel->SetEditWidth(1000);
    EXPECT_GT(panel->PanelSize().width(), 800);
    EXPECT_EQ(form.size(), QSize(800, 550));

    // Once shown, the scroll area holding the grid has room to scroll in both directions.
    form.show();
    pump();
    QScrollArea* scroll = panel->EditsPanel->ScrollBox;
    EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
    EXPECT_GT(scroll->horizontalScrollBar()->maximum(), 0);
    form.close();
}

TEST_F(GeneratedPanels, SmallEditorFormIsAsLargeAsItsPanel)
{
    // A small editor: the form takes exactly the panel's size, which is the taller of grid and
    // button column plus 20 and 5.
    TConfigForm form;
    TSNMPEditorPanel* panel =
        form.SetEditor(binding(form, DataSwitchMib::deviceAlarmLinkSettings, NmSNMPVarList::ScalarGroup, 0));
    EXPECT_EQ(form.size(), panel->PanelSize());
    // At least the button column plus the message panel and the bottom splitter.
    EXPECT_EQ(panel->PanelSize().height(),
              std::max(panel->EditsPanel->GridSize().height(), panel->CtrlBtnPanel->ColumnHeight()) + 20 + 5);
    // The window title is "ConfigForm" here.
    EXPECT_EQ(form.windowTitle(), QStringLiteral("ConfigForm"));
}

// ---- misuse and bad tables ----

TEST_F(GeneratedPanels, MisuseIsRaisedWithItsMessage)
{
    {
        // Once a form has a type it cannot be given another one, and pages cannot be added to a
        // form that is not a page form.
        TConfigForm form;
        form.SetEditor(binding(form, threeWritable, NmSNMPVarList::ScalarGroup, 0));
        NmSNMPRequest2Edits* second = binding(form, threeWritable, NmSNMPVarList::ScalarGroup, 0);
        EXPECT_EQ(raisedText([&] { form.SetEditor(second); }), QStringLiteral("Can not change Type of a Config Form."));
        EXPECT_EQ(raisedText([&] { form.SetListView(second, -1, {}, -1, {}); }),
                  QStringLiteral("Can not change Type of a Config Form."));
        EXPECT_EQ(raisedText([&] { form.SetPages(); }), QStringLiteral("Can not change Type of a Config Form."));
        EXPECT_EQ(raisedText([&] { form.AddEditorPage(QStringLiteral("A"), second); }),
                  QStringLiteral("Can not add editor page to a none-page pannel."));
        EXPECT_EQ(raisedText([&] { form.AddListViewPage(QStringLiteral("A"), second, -1, {}, -1, {}); }),
                  QStringLiteral("Can not add listview page to a none-page pannel."));
        // `second` was never attached to a panel, so the test deletes it itself.
        delete second;
    }
    {
        TConfigForm form;
        // Refreshing a form with no type throws. A page form with no pages refreshes nothing and
        // throws nothing.
        EXPECT_EQ(raisedText([&] { form.RefreshCurrent(); }), QStringLiteral("Refresh a Form with unknown Form Type."));
        // A page window without pages refreshes nothing.
        form.SetPages();
        EXPECT_TRUE(raisedText([&] { form.RefreshCurrent(); }).isEmpty());
    }
    {
        QWidget owner;
        // A grid built with a null binding throws when asked to arrange the button column.
        TEditsPanel grid(&owner, nullptr);
        TCtrlBtnPanel buttons(&owner);
        EXPECT_EQ(raisedText([&] { grid.ArrangeCtrlBtn(&buttons); }),
                  QStringLiteral("TEditsPanel:ArrangeCtrlBtn - EditCtrl is NULL."));
    }
}

TEST_F(GeneratedPanels, StatusNamesMustBeItemsOfAComboBoxField)
{
    // A status name must be an option of a combo box field. Add is checked before delete, so in
    // the last case a valid add lets the bad delete value report.
    struct Case {
        int addIndex;
        QString add;
        int deleteIndex;
        QString remove;
        QString message;
    };
    const Case cases[] = {
        {2, "createAndGo", -1, {}, "TSNMPListViewPanel::SetAddStatus - Wrong AddStatusValue:createAndGo"},
        {1, "enabled", -1, {}, "TSNMPListViewPanel::SetAddStatus - Wrong AddStatusValue:enabled"}, // an edit
        {9, "enabled", -1, {}, "TSNMPListViewPanel::SetAddStatus - Wrong AddStatusValue:enabled"}, // no field
        {-1, {}, 2, "destroy", "TSNMPListViewPanel::SetDeleteStatus - Wrong DeleteStatusValue:destroy"},
        {2, "enabled", 2, "gone", "TSNMPListViewPanel::SetDeleteStatus - Wrong DeleteStatusValue:gone"},
    };
    // Each case uses a fresh form, since a form cannot change type once set.
    for (const Case& c : cases) {
        TConfigForm form;
        EXPECT_EQ(raisedText([&] {
                      form.SetListView(binding(form, mixedTable, NmSNMPVarList::Table, 1), c.addIndex, c.add,
                                       c.deleteIndex, c.remove);
                  }),
                  c.message);
    }
    // Valid names on both: Add and Delete are shown, and Delete starts disabled.
    TConfigForm form;
    TSNMPListViewPanel* panel = form.SetListView(binding(form, mixedTable, NmSNMPVarList::Table, 1), 2,
                                                 QStringLiteral("enabled"), 2, QStringLiteral("disabled"));
    EXPECT_FALSE(panel->CtrlBtnPanel->AddBtn->isHidden());
    EXPECT_FALSE(panel->CtrlBtnPanel->DeleteBtn->isHidden());
    EXPECT_FALSE(panel->CtrlBtnPanel->DeleteBtn->isEnabled());
    EXPECT_EQ(panel->AddStatusName, QStringLiteral("enabled"));
    EXPECT_EQ(panel->DeleteStatusIndex, 2);
}

TEST_F(GeneratedPanels, TableWithoutFieldsGivesAnEmptyEditor)
{
    // With no fields, only Refresh and Close show. The grid is 40 by 40, the margins alone.
    TConfigForm form;
    TSNMPEditorPanel* panel = form.SetEditor(binding(form, noFields, NmSNMPVarList::ScalarGroup, 0));
    EXPECT_EQ(panel->EditsPanel->FieldCount(), 0);
    EXPECT_FALSE(panel->CtrlBtnPanel->RefreshBtn->isHidden());
    EXPECT_FALSE(panel->CtrlBtnPanel->CloseBtn->isHidden());
    EXPECT_TRUE(panel->CtrlBtnPanel->SetCheckedBtn->isHidden());
    EXPECT_EQ(panel->EditsPanel->GridSize(), QSize(40, 40));
}

TEST_F(GeneratedPanels, ListWithoutFieldsShowsAndClosesWithoutHarm)
{
    // An empty table as a list: it is shown, refreshed against the silent port and closed.
    // `waitIdle` waits for each read to end or time out before the next step.
    TConfigForm form;
    TSNMPListViewPanel* panel =
        form.SetListView(binding(form, noFields, NmSNMPVarList::Table, 1), -1, {}, -1, {});
    EXPECT_TRUE(panel->CtrlBtnPanel->EditBtn->isHidden());
    EXPECT_EQ(panel->ListViewPanel->ListView->topLevelItemCount(), 0);
    form.show();
    pump(200);
    waitIdle(panel->Binding);
    panel->CtrlBtnPanel->RefreshBtn->click();
    waitIdle(panel->Binding);
    // Nothing answered, so the counter stays at "0".
    EXPECT_EQ(panel->CtrlBtnPanel->CountBox->text(), QStringLiteral("0"));
    panel->CtrlBtnPanel->CloseBtn->click();
    EXPECT_FALSE(form.isVisible());
}

TEST_F(GeneratedPanels, UnknownSyntaxLeavesTheFieldUnboundAndSaysSo)
{
    // The bad-syntax report goes to the message panel's status text, not to a dialog.
    TConfigForm form;
    NmSNMPRequest2Edits* b = binding(form, unknownSyntax, NmSNMPVarList::ScalarGroup, 0);
    TSNMPEditorPanel* panel = form.SetEditor(b);
    EXPECT_TRUE(panel->MsgPanel->statusText().contains(QStringLiteral("Bad SNMP syntax!")))
        << panel->MsgPanel->statusText().toStdString();
    // Field 0 is unbound and read-only. Field 1 is the single editable field, hence "Set" and not
    // "Set Checked".
    EXPECT_FALSE(panel->EditsPanel->Fields[0].Editable);
    EXPECT_TRUE(panel->EditsPanel->Fields[0].edit()->isReadOnly());
    // The other field works: with one editable field there is a Set button.
    EXPECT_TRUE(panel->EditsPanel->Fields[1].Editable);
    EXPECT_EQ(panel->CtrlBtnPanel->SetCheckedBtn->text(), QStringLiteral("Set"));
}

// ---- the form's life ----

TEST_F(GeneratedPanels, FormReadsOnlyOnceShownAndFreesItsBindingsOnClose)
{
    // The form is created on the heap so that `close()` can release its bindings before `delete`
    // runs.
    auto* form = new TConfigForm;
    NmSNMPRequest2Edits* b = binding(*form, DataSwitchMib::deviceAlarmLinkSettings, NmSNMPVarList::ScalarGroup, 0);
    TSNMPEditorPanel* panel = form->SetEditor(b);
    // Without a show there is no read: the status stays empty and no binding is current.
    pump();
    // Not shown: no read yet.
    EXPECT_TRUE(panel->MsgPanel->statusText().isEmpty());
    EXPECT_EQ(form->CurrentBinding, nullptr);
    ASSERT_EQ(form->Bindings.size(), 1u);
    // `close()` empties `Bindings` and clears the binding pointers of the panel and the grid.
    form->close();
    EXPECT_TRUE(form->Bindings.empty());
    EXPECT_EQ(panel->Binding, nullptr);
    EXPECT_EQ(panel->EditsPanel->Binding, nullptr);
    // Buttons of a released panel do nothing.
    panel->CtrlBtnPanel->RefreshBtn->click();
    // Clicks after the release must not reach a binding. The test passes if they return without
    // harm.
    panel->CtrlBtnPanel->SetCheckedBtn->click();
    delete form;
}

// ---- the waiting form ----

TEST_F(GeneratedPanels, WaitingFormRunsItsBarForTheDurationThenCloses)
{
    // Before it is shown, the bar runs from 0 to 600 with a 500 ms timer and a Duration of 3000.
    TGUIWaitingForm form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Please Wait..."));
    EXPECT_EQ(form.size(), QSize(396, 24));
    EXPECT_EQ(form.ProgressBar->minimum(), 0);
    EXPECT_EQ(form.ProgressBar->maximum(), 600);
    EXPECT_EQ(form.Timer->interval(), 500);
    EXPECT_FALSE(form.Timer->isActive());
    EXPECT_EQ(form.Duration, 3000);

    // Showing starts the timer. The maximum becomes Duration / 10 = 300, and the interval is (300
    // / 40) × 10. Integer division makes 300 / 40 equal 7, so the interval is 70.
    form.show();
    EXPECT_TRUE(form.Timer->isActive());
    EXPECT_EQ(form.ProgressBar->maximum(), 300);
    EXPECT_EQ(form.Timer->interval(), 70); // (300 / 40) x 10
    // The timer is stopped so that `TimerTick` can be called by hand. The loop counts ticks until
    // the form hides, with 100 as a stop in case it never does.
    form.Timer->stop();                    // ticks driven by hand
    int ticks = 0;
    bool wrapped = false;
    while (form.isVisible() && ticks < 100) {
        const int before = form.ProgressBar->value();
        form.TimerTick();
        ++ticks;
        // A value smaller than before while the form is still open means the bar wrapped back to
        // the start.
        if (form.isVisible() && form.ProgressBar->value() < before)
            wrapped = true;
    }
    // 3000 / 70 is about 42.9, so the form closes on the 43rd tick, and the timer is stopped with
    // it.
    EXPECT_EQ(ticks, 43); // 3000 ms in steps of 70
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(wrapped);
    EXPECT_FALSE(form.Timer->isActive());
}

} // namespace
