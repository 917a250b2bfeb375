/*
 * Turns a menu command into a TConfigForm. build() validates the command and its view list, then
 * creates one binding per view, taking the variable list and time-out from that view. It hands
 * each binding to the form as an editor, list or page, then applies field options and, for lists,
 * list options. Bindings are released to the form, which owns them afterwards. run() wraps build()
 * in a VersionRule, which adjusts the default device's SNMP version while the window exists and
 * restores it on exit.
 */
#include "shell/GeneratedWindowBuilder.h"

#include "data/MenuCatalogue.h"
#include "data/MenuViewRequest.h"
#include "generator/GUIConfigForm.h"
#include "generator/GUIGenerator.h"
#include "mgmtlib/NmDefaultDevice.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmSNMPVarDescriptor.h"
#include "platform/GuiDialogs.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// The row-status names with which a list creates and removes rows.
const QString AddStatusName = QStringLiteral("createAndGo");
const QString DeleteStatusName = QStringLiteral("destroy");

// The message starts with the command's menu path, so the refused command can be found.
[[noreturn]] void refuse(const MenuCommand& command, const QString& reason)
{
    throw NmException(MenuCatalogue::pathText(command) + QStringLiteral(": ") + reason);
}

// A binding with the view's variable list; the form takes it over.
std::unique_ptr<NmSNMPRequest2Edits> makeBinding(const MenuCommand& command, TConfigForm& form, const MenuView& view)
{
    // The form is the binding's parent; a view marked synchronous turns asynchronous requests off.
    auto binding = std::make_unique<NmSNMPRequest2Edits>(&form);
    binding->Request.varList = MenuViewRequest::variableList(command, view);
    MenuViewRequest::applyTimeout(binding->Request, view);
    binding->Asynchronous = !view.synchronous;
    return binding;
}

// Constraints, the tagged control and the bit map: the field grid of an
// editor, or the one behind a list's Add and Edit dialogs.
void applyFieldOptions(TSNMPEditorPanel* panel, const MenuView& view, int fieldWidth)
{
    for (const MenuConstraint& constraint : view.constraintList()) {
        const QString format = QString::fromUtf8(constraint.format);
        // A constraint with an exit check gets a range-checking callback in addition to its
        // format.
        if (constraint.exitCheck)
            panel->SetFieldFormatWithCheck(constraint.descriptor, format,
                                           GeneratedWindowBuilder::rangeCheck(*constraint.exitCheck));
        else
            panel->SetFieldFormat(constraint.descriptor, format);
    }
    TEditsPanel* grid = panel->EditsPanel;
    // A negative descriptor index means the view has no tagged field or bit map; otherwise the
    // index selects an entry of the grid's Fields.
    if (view.tag99Descriptor >= 0)
        GUIGenerator::SetTag(grid->Fields[static_cast<std::size_t>(view.tag99Descriptor)].ValueControl, 99);
    if (view.bitMapDescriptor >= 0)
        grid->SetOctetItem(view.bitMapDescriptor, view.bitMapColumns, view.bitMapBoxes);
    if (fieldWidth > 0)
        panel->SetEditWidth(fieldWidth);
}

// Before the Add dialog the listed select boxes are unchecked, the fields
// emptied and the listed fields hidden; afterwards they are unchecked and
// emptied again and the hidden fields come back.
void installAddHooks(TSNMPListViewPanel* panel, const MenuView& view)
{
    // The guarded pointer becomes null if the grid is destroyed, so the hooks return early instead
    // of touching a dead object.
    QPointer<TEditsPanel> grid(panel->EditsPanel);
    const int uncheckFirst = view.addUncheckFirst, uncheckLast = view.addUncheckLast;
    const int hiddenFirst = view.addHiddenFirst, hiddenLast = view.addHiddenLast;
    const auto uncheckAndClear = [grid, uncheckFirst, uncheckLast] {
        // Ranges are inclusive and run only when the first index is not negative: first 2 and last
        // 4 touch fields 2, 3 and 4, while first -1 touches none.
        for (int i = uncheckFirst; i >= 0 && i <= uncheckLast; ++i)
            grid->UncheckField(i);
        grid->ClearFields();
    };
    // uncheckAndClear uses grid without a check, which is why each hook tests grid first.
    panel->BeforeAdd = [grid, uncheckAndClear, hiddenFirst, hiddenLast](QObject*) {
        if (!grid)
            return;
        uncheckAndClear();
        for (int i = hiddenFirst; i >= 0 && i <= hiddenLast; ++i)
            grid->HideField(i);
    };
    panel->AfterAdd = [grid, uncheckAndClear, hiddenFirst, hiddenLast](QObject*) {
        if (!grid)
            return;
        uncheckAndClear();
        for (int i = hiddenFirst; i >= 0 && i <= hiddenLast; ++i)
            grid->ShowField(i);
    };
}

// The list's columns, in the order the binding fills them, captioned with
// their descriptors' labels and as wide as their headers; the last ones
// get no width at all.
void rebuildColumns(TSNMPListViewPanel* panel, int zeroWidthTail)
{
    QTreeWidget* view = panel->ListViewPanel->ListView;
    const NmSNMPVarList& list = panel->Binding->Request.varList;
    const std::vector<int>& columns = panel->Binding->ColumnDescriptors();
    QStringList labels;
    for (const int i : columns)
        labels << list.at(i).label;
    // Column i shows the label of the descriptor that the binding reports as its i-th column.
    view->setColumnCount(static_cast<int>(labels.size()));
    view->setHeaderLabels(labels);
    QHeaderView* header = view->header();
    const int count = static_cast<int>(labels.size());
    for (int c = 0; c < count; ++c)
        view->setColumnWidth(c, c >= count - zeroWidthTail ? 0 : header->sectionSizeHint(c));
}

void applyListOptions(TSNMPListViewPanel* panel, const MenuView& view)
{
    if (view.hideEditButton) {
        panel->CtrlBtnPanel->EditBtn->hide();
        panel->CtrlBtnPanel->ArrangeButtons();
    }
    if (view.ignoreDoubleClick)
        panel->RemoveDoubleClickHandler();
    // Add hooks are installed only when one of the two ranges starts at a valid index.
    if (view.addUncheckFirst >= 0 || view.addHiddenFirst >= 0)
        installAddHooks(panel, view);
    if (view.rebuildColumns)
        rebuildColumns(panel, view.zeroWidthTailColumns);
}

TSNMPListViewPanel* addList(TConfigForm& form, std::unique_ptr<NmSNMPRequest2Edits> binding, const MenuView& view,
                            const QString* pageCaption)
{
    const int status = view.rowStatusDescriptor;
    // Without addRows the add index is -1 and the add name is empty; without a row-status
    // descriptor (a negative index) the delete name is empty too.
    const int addIndex = view.addRows ? status : -1;
    const QString addName = view.addRows ? AddStatusName : QString();
    const QString deleteName = status >= 0 ? DeleteStatusName : QString();
    NmSNMPRequest2Edits* raw = binding.release(); // the form owns it from here on
    return pageCaption ? form.AddListViewPage(*pageCaption, raw, addIndex, addName, status, deleteName)
                       : form.SetListView(raw, addIndex, addName, status, deleteName);
}

} // namespace

bool GeneratedWindowBuilder::opensGeneratedWindow(const MenuCommand& command)
{
    switch (command.opens) {
    case MenuOpens::Editor:
    case MenuOpens::List:
    case MenuOpens::Pages:
        return true;
    default:
        return false;
    }
}

std::unique_ptr<TConfigForm> GeneratedWindowBuilder::build(const MenuCommand& command, const QString& deviceAddress,
                                                           QWidget* parent)
{
    if (!opensGeneratedWindow(command))
        refuse(command, QStringLiteral("the command opens no generated window."));
    const auto views = command.viewList();
    if (views.empty())
        refuse(command, QStringLiteral("the command names no descriptor table."));
    // Only a page window may hold several views; editors and lists need exactly one.
    if (command.opens != MenuOpens::Pages && views.size() != 1)
        refuse(command, QStringLiteral("an editor or list window shows exactly one descriptor table."));

    // Every refusal comes before the form exists, so a refused command leaves nothing behind.
    auto form = std::make_unique<TConfigForm>(parent);
    switch (command.opens) {
    case MenuOpens::Editor: {
        TSNMPEditorPanel* panel = form->SetEditor(makeBinding(command, *form, views[0]).release());
        applyFieldOptions(panel, views[0], command.fieldWidth);
        break;
    }
    case MenuOpens::List: {
        TSNMPListViewPanel* panel = addList(*form, makeBinding(command, *form, views[0]), views[0], nullptr);
        applyFieldOptions(panel, views[0], command.fieldWidth);
        applyListOptions(panel, views[0]);
        break;
    }
    default: {
        form->SetPages();
        for (const MenuView& view : views) {
            const QString caption = QString::fromUtf8(view.pageCaption);
            auto binding = makeBinding(command, *form, view);
            // On a page window, any style other than Editor is built as a list.
            if (view.style == MenuViewStyle::Editor) {
                TSNMPEditorPanel* panel = form->AddEditorPage(caption, binding.release());
                applyFieldOptions(panel, view, command.fieldWidth);
            } else {
                TSNMPListViewPanel* panel = addList(*form, std::move(binding), view, &caption);
                applyFieldOptions(panel, view, command.fieldWidth);
                applyListOptions(panel, view);
            }
        }
        break;
    }
    }
    // Only the height comes from the command; the width stays as the form chose it.
    if (command.height > 0)
        form->resize(form->width(), command.height);
    form->setWindowTitle(QString::fromUtf8(command.title) + QStringLiteral(": ") + deviceAddress);
    return form;
}

void GeneratedWindowBuilder::run(const MenuCommand& command, const QString& deviceAddress, QWidget* parent)
{
    // Declared first, so it ends after the window has been destroyed.
    VersionRule versionRule(command);
    // If build() throws, no window exists, and the rule still restores the version as the
    // exception leaves.
    std::unique_ptr<TConfigForm> form = build(command, deviceAddress, parent);
    form->exec();
}

NmSNMPRequest2Edits::EditCheck GeneratedWindowBuilder::rangeCheck(const MenuRangeCheck& check)
{
    // The rule is copied, so the returned check no longer depends on the caller's object.
    const MenuRangeCheck rule = check;
    return [rule](QLineEdit* edit) {
        bool isNumber = false;
        // Surrounding blanks are ignored; anything that is not a whole integer fails, such as
        // "12a" or an empty field.
        const qlonglong value = edit->text().trimmed().toLongLong(&isNumber);
        if (isNumber && rule.accepts(value))
            return true;
        // The message box appears only when the rule carries a message; the edit is refused either
        // way.
        if (rule.message)
            NmDialogs::show(edit->window(), NmDialogs::Kind::Message, QString::fromUtf8(rule.message),
                            QMessageBox::Ok);
        return false;
    };
}

// Only commands with v2cRule change anything; for other commands, neither the constructor nor the
// destructor touches the version.
GeneratedWindowBuilder::VersionRule::VersionRule(const MenuCommand& command) : m_applies(command.v2cRule)
{
    if (!m_applies)
        return;
    NmSNMPSecurity& security = NmDefaultDevice::instance().security;
    m_saved = security.version;
    // MenuViewRequest::version picks the version for the command from the current one, which was
    // saved first for the destructor.
    security.version = MenuViewRequest::version(command, security.version);
}

GeneratedWindowBuilder::VersionRule::~VersionRule()
{
    if (m_applies)
        NmDefaultDevice::instance().security.version = m_saved;
}
