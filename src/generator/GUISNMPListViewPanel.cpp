/*
 * Turns an editor panel into a list window. The field grid stays hidden in the content area and
 * the list view is shown, with its row count, selection and double click wired to the control
 * buttons. Add and Edit lend the grid to a temporary modal dialog built by RunFieldDialog, take it
 * back afterwards and read the list again. Delete sends only the row's index and the delete
 * status. Stop is shown whenever the binding starts reading a table and is hidden by a polling
 * timer once the binding is idle. SetAddStatus and SetDeleteStatus must run before Add and Delete
 * exist.
 */
#include "generator/GUISNMPListViewPanel.h"
#include "generator/GUICaptionAddress.h"

#include "generator/GUICtrlBtnPanel.h"
#include "generator/GUIEditsPanel.h"
#include "generator/GUIGeneratorLayout.h"
#include "generator/GUIListViewPanel.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmSNMPVarDescriptor.h"
#include "mgmtlib/NmWidgetListTools.h"
#include "platform/GuiDialogs.h"

#include <QComboBox>
#include <QDialog>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <map>

using namespace GUIGenerator;

TSNMPListViewPanel::TSNMPListViewPanel(QWidget* parent, NmSNMPRequest2Edits* binding, QWidget* ownerForm,
                                       TMsgPanel* sharedMsgPanel)
    : TSNMPEditorPanel(parent, binding, ownerForm, sharedMsgPanel)
{
    setObjectName(QStringLiteral("SNMPListViewPanel"));
    // The grid serves the dialogs; the list is what the window shows.
    EditsPanel->ButtonPanel = nullptr;
    ListViewPanel = new TListViewPanel(ContentArea, binding);
    // The list panel consults the grid to decide whether Edit is offered.
    ListViewPanel->Fields = EditsPanel;
    ListViewPanel->ArrangeCtrlBtn(CtrlBtnPanel);
    PlaceContent(ListViewPanel);

    QTreeWidget* view = ListViewPanel->ListView;
    // This second filter, beside the list panel's own, handles clicks for the selection and the
    // row buttons.
    view->viewport()->installEventFilter(this);
    connect(view, &QTreeWidget::itemSelectionChanged, this, &TSNMPListViewPanel::UpdateRowButtons);
    QAbstractItemModel* model = view->model();
    // Inserted, removed and reset rows all change the count; the list tools' ShownChanged covers
    // filtering.
    connect(model, &QAbstractItemModel::rowsInserted, this, &TSNMPListViewPanel::UpdateCount);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &TSNMPListViewPanel::UpdateCount);
    connect(model, &QAbstractItemModel::modelReset, this, &TSNMPListViewPanel::UpdateCount);
    if (NmWidgetListTools* tools = NmWidgetListTools::Of(view))
        connect(tools, &NmWidgetListTools::ShownChanged, this, &TSNMPListViewPanel::UpdateCount);
    // Kept so RemoveDoubleClickHandler can cut only this connection. A double click on an
    // unselected row does nothing.
    DoubleClickConnection = connect(view, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        if (item && item->isSelected())
            Guarded([this] { EditDialog(); });
    });

    // The default hook empties every field so a new row starts blank; a window may replace it.
    BeforeAdd = [this](QObject*) { EditsPanel->ClearFields(); };

    // Stop is offered while the list is read, however the read was started
    // (the window's first read, Refresh, after a set).
    if (binding) {
        QPointer<TSNMPListViewPanel> self(this);
        // The previous hook is captured and called first, so hooks chain instead of replacing each
        // other. The QPointer makes this hook do nothing once the panel is destroyed while the
        // binding lives on.
        binding->OnBeforeGet = [self, previous = binding->OnBeforeGet] {
            if (previous)
                previous();
            if (self && self->Binding && self->Binding->Request.varList.isTable())
                self->ShowStop(true);
        };
    }
}

TSNMPListViewPanel::~TSNMPListViewPanel()
{
    // The list view outlives this part of the panel while the children go.
    QTreeWidget* view = ListViewPanel->ListView;
    // Dropping the filter and every connection stops the view, its model and the list tools from
    // calling into this object after it is gone.
    view->viewport()->removeEventFilter(this);
    view->model()->disconnect(this);
    view->disconnect(this);
    if (NmWidgetListTools* tools = NmWidgetListTools::Of(view))
        tools->disconnect(this);
}

void TSNMPListViewPanel::RemoveDoubleClickHandler()
{
    disconnect(DoubleClickConnection);
}

void TSNMPListViewPanel::SetAddStatus(int index, const QString& statusName)
{
    // Valid only when the index names a combo-box field listing the name exactly; an out-of-range
    // index or another kind of control throws before any state changes.
    const bool listed = index >= 0 && index < EditsPanel->FieldCount() && EditsPanel->Fields[std::size_t(index)].combo()
                        && EditsPanel->Fields[std::size_t(index)].combo()->findText(statusName, Qt::MatchExactly) >= 0;
    if (!listed)
        throw NmException(QStringLiteral("TSNMPListViewPanel::SetAddStatus - Wrong AddStatusValue:") + statusName);
    AddStatusIndex = index;
    AddStatusName = statusName;
    ListViewPanel->ShowAdd = true;
    CtrlBtnPanel->AddBtn->show();
    CtrlBtnPanel->ArrangeButtons();
    SizeToContent();
}

void TSNMPListViewPanel::SetDeleteStatus(int index, const QString& statusName)
{
    const bool listed = index >= 0 && index < EditsPanel->FieldCount() && EditsPanel->Fields[std::size_t(index)].combo()
                        && EditsPanel->Fields[std::size_t(index)].combo()->findText(statusName, Qt::MatchExactly) >= 0;
    if (!listed)
        throw NmException(QStringLiteral("TSNMPListViewPanel::SetDeleteStatus - Wrong DeleteStatusValue:")
                          + statusName);
    DeleteStatusIndex = index;
    DeleteStatusName = statusName;
    ListViewPanel->ShowDelete = true;
    CtrlBtnPanel->DeleteBtn->show();
    // Delete is enabled only if a row is already selected.
    CtrlBtnPanel->DeleteBtn->setEnabled(!ListViewPanel->ListView->selectedItems().isEmpty());
    CtrlBtnPanel->ArrangeButtons();
    SizeToContent();
}

// ---- the list ----

void TSNMPListViewPanel::UpdateCount()
{
    const NmWidgetListTools* tools = NmWidgetListTools::Of(ListViewPanel->ListView);
    // While a filter is set, the count shows the shown rows against the total.
    if (tools && !tools->Filter().isEmpty())
        CtrlBtnPanel->SetCount(tools->ShownCount(), tools->TotalCount());
    else
        CtrlBtnPanel->SetCount(ListViewPanel->ListView->topLevelItemCount());
}

void TSNMPListViewPanel::UpdateRowButtons()
{
    const bool selected = !ListViewPanel->ListView->selectedItems().isEmpty();
    CtrlBtnPanel->EditBtn->setEnabled(selected);
    CtrlBtnPanel->DeleteBtn->setEnabled(selected);
}

bool TSNMPListViewPanel::eventFilter(QObject* watched, QEvent* event)
{
    QTreeWidget* view = ListViewPanel->ListView;
    if (watched == view->viewport()
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const bool onRow = view->itemAt(mouse->position().toPoint()) != nullptr;
        // A press outside any row drops the selection before the view handles the press.
        if (event->type() == QEvent::MouseButtonPress && !onRow)
            view->clearSelection();
        if (event->type() == QEvent::MouseButtonRelease) {
            // A click that leaves no row selected empties the fields.
            UpdateRowButtons();
            if (view->selectedItems().isEmpty())
                EditsPanel->ClearFields();
        }
    }
    // The event is never consumed here, so the view and the base filters still receive it.
    return TSNMPEditorPanel::eventFilter(watched, event);
}

void TSNMPListViewPanel::ShowStop(bool shown)
{
    // The timer is created on first use and kept; each later show restarts it.
    if (shown && !StopWatch) {
        // The read ends in many ways (last row, error, Stop, window closing):
        // Stop goes once the binding is idle again.
        StopWatch = new QTimer(this);
        StopWatch->setInterval(100);
        // Every 100 ms it checks the binding; a released or idle binding hides Stop, which also
        // stops the timer.
        connect(StopWatch, &QTimer::timeout, this, [this] {
            if (!Binding || !Binding->Busy)
                ShowStop(false);
        });
    }
    if (StopWatch) {
        if (shown)
            StopWatch->start();
        else
            StopWatch->stop();
    }
    // Returns early when visibility already matches, so repeated calls do not rearrange the
    // buttons. isVisibleTo judges relative to the button column, so this works while the window
    // itself is hidden.
    if (CtrlBtnPanel->StopBtn->isVisibleTo(CtrlBtnPanel) == shown)
        return;
    CtrlBtnPanel->StopBtn->setVisible(shown);
    CtrlBtnPanel->ArrangeButtons();
}

void TSNMPListViewPanel::RefreshList()
{
    // Only an asynchronous read in progress blocks a new one; a synchronous binding is read even
    // if flagged busy.
    if (!Binding || (Binding->Asynchronous && Binding->Busy))
        return;
    CtrlBtnPanel->EditBtn->setEnabled(false);
    CtrlBtnPanel->DeleteBtn->setEnabled(false);
    RefreshData();
    // A read that has already finished, or never started, needs no Stop; a running one is left to
    // the timer.
    if (!Binding || !Binding->Busy)
        ShowStop(false);
    UpdateCount();
}

void TSNMPListViewPanel::RefreshClick()
{
    RefreshList();
}

void TSNMPListViewPanel::EditClick()
{
    EditDialog();
}

void TSNMPListViewPanel::AddClick()
{
    AddDialog();
}

void TSNMPListViewPanel::DeleteClick()
{
    DeleteSelected();
}

// ---- Add and Edit ----

QString TSNMPListViewPanel::DialogCaption(const QString& suffix) const
{
    QWidget* parent = parentWidget();
    // A panel placed directly in a window takes that window's title.
    if (parent && parent->isWindow())
        return parent->windowTitle() + suffix;
    // A page of a page window: the page's caption and the device address.
    for (QWidget* w = parent ? parent->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            // The nearest tab-widget ancestor decides. If the panel's parent is not one of its
            // pages, the top window's title is used.
            const int page = tabs->indexOf(parent);
            if (page >= 0)
                return tabs->tabText(page) + GUICaptionAddress::text() + suffix;
            break;
        }
    }
    return window()->windowTitle() + suffix;
}

void TSNMPListViewPanel::AddDialog()
{
    if (!Binding)
        return;
    // The hooks always receive the Add button, even when the dialog is opened some other way.
    QPushButton* sender = CtrlBtnPanel->AddBtn;
    if (BeforeAdd)
        BeforeAdd(sender);
    RunFieldDialog(true);
    if (AfterAdd)
        AfterAdd(sender);
    // Read after the after-add hook: a field it shows again is a column
    // of the list again.
    RefreshList();
}

void TSNMPListViewPanel::EditDialog()
{
    if (!Binding)
        return;
    if (Binding->Asynchronous) {
        // A running read would overwrite the fields while they are edited.
        Binding->Request.active = false;
        Binding->WaitWhileBusy(EditDialogWaitMs);
        if (!Binding)
            return;
        Binding->Request.active = true;
    }

    // Neither the add nor the delete status may be chosen in the dialog.
    struct Trimmed {
        QStringList before;
        bool hidden = false;
    };
    // A map keyed by field index snapshots each combo only once, even when the add and delete
    // status share a field.
    std::map<int, Trimmed> trimmed;
    const auto removeName = [&](int index, const QString& name) {
        if (index < 0 || index >= EditsPanel->FieldCount() || name.isEmpty())
            return;
        QComboBox* combo = EditsPanel->Fields[std::size_t(index)].combo();
        if (!combo)
            return;
        if (!trimmed.count(index)) {
            QStringList items;
            for (int k = 0; k < combo->count(); ++k)
                items << combo->itemText(k);
            trimmed[index].before = items;
        }
        const int at = combo->findText(name, Qt::MatchExactly);
        if (at >= 0)
            combo->removeItem(at);
    };
    removeName(AddStatusIndex, AddStatusName);
    removeName(DeleteStatusIndex, DeleteStatusName);
    // A status combo left with no items is hidden for the duration of the dialog.
    for (auto& [index, entry] : trimmed) {
        if (EditsPanel->Fields[std::size_t(index)].combo()->count() == 0) {
            EditsPanel->HideField(index);
            entry.hidden = true;
        }
    }
    const auto putBack = [&] {
        for (auto& [index, entry] : trimmed) {
            if (entry.hidden)
                EditsPanel->ShowField(index);
            // Each name back at its old place; the selection stays on its item.
            QComboBox* combo = EditsPanel->Fields[std::size_t(index)].combo();
            // Reinserts each missing name at its old position. Example: items A, B, C with B and C
            // removed leave A; k=0 matches, k=1 inserts B and k=2 inserts C, giving A, B, C again.
            for (int k = 0; k < entry.before.size(); ++k)
                if (k >= combo->count() || combo->itemText(k) != entry.before[k])
                    combo->insertItem(k, entry.before[k]);
        }
    };
    // The combos are restored whether the dialog ends normally or throws.
    try {
        RunFieldDialog(false);
    } catch (...) {
        putBack();
        throw;
    }
    putBack();
    RefreshList();
}

void TSNMPListViewPanel::RunFieldDialog(bool adding)
{
    NmSNMPRequest2Edits* binding = Binding;
    TEditsPanel* grid = EditsPanel;
    const NmSNMPVarList& list = binding->Request.varList;
    // Only a table has index fields; their number is capped at the grid's field count.
    const int indexFields = list.isTable() ? std::min(list.indexCount(), grid->FieldCount()) : 0;
    const bool addStatusField = AddStatusIndex >= 0 && AddStatusIndex < grid->FieldCount();

    QDialog dialog(window());
    dialog.setObjectName(adding ? QStringLiteral("AddForm") : QStringLiteral("EditForm"));
    dialog.setWindowTitle(DialogCaption(adding ? QStringLiteral(" (Add)") : QStringLiteral(" (Edit)")));
    dialog.setModal(true);
    // Starts tiny so FitForm grows it to the grid's size.
    dialog.resize(1, 1);
    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    // Status lines go on to the list window's status bar.
    auto* panel = new TSNMPPanel(&dialog, binding, &dialog, MsgPanel);
    panel->setObjectName(adding ? QStringLiteral("AddPanel") : QStringLiteral("EditPanel"));
    layout->addWidget(panel);

    if (adding) {
        ListViewPanel->ListView->clearSelection();
        CtrlBtnPanel->EditBtn->setEnabled(false);
        CtrlBtnPanel->DeleteBtn->setEnabled(false);
        // Index fields are typed in and always sent.
        for (int i = 0; i < indexFields; ++i)
            grid->SetFieldAlwaysSent(i, true);
        // The add-status field is preselected with the add status name and is not forced into the
        // request.
        if (addStatusField) {
            grid->SetFieldAlwaysSent(AddStatusIndex, false);
            QComboBox* combo = grid->Fields[std::size_t(AddStatusIndex)].combo();
            combo->setCurrentIndex(combo->findText(AddStatusName, Qt::MatchExactly));
        }
    }
    // While the dialog runs, the binding's constraints belong to the dialog; giveBack returns them
    // to the owner form.
    binding->SetConstraintOwner(&dialog);
    grid->HostDialog = &dialog;

    // Returns the grid to the hidden content area and undoes the add-mode changes: index fields
    // become read-only again and the status field editable. It runs on both the normal path and
    // the throwing path.
    const auto giveBack = [&] {
        grid->HostDialog = nullptr;
        grid->ButtonPanel = nullptr;
        grid->hide();
        grid->setParent(ContentArea);
        grid->ScrollToTop();
        if (Binding)
            Binding->SetConstraintOwner(OwnerForm);
        if (adding) {
            for (int i = 0; i < indexFields; ++i)
                grid->SetFieldReadOnly(i);
            if (addStatusField)
                grid->SetFieldEditable(AddStatusIndex);
        }
    };
    try {
        grid->LayoutFields();
        grid->ArrangeCtrlBtn(panel->CtrlBtnPanel);
        panel->CtrlBtnPanel->RefreshBtn->hide();
        panel->CtrlBtnPanel->ArrangeButtons();
        panel->PlaceContent(grid);
        panel->FitForm();
        // exec blocks until the dialog closes, so the grid is borrowed only for that time.
        dialog.exec();
    } catch (...) {
        giveBack();
        throw;
    }
    giveBack();
}

// ---- Delete ----

void TSNMPListViewPanel::DeleteSelected()
{
    if (!Binding || DeleteStatusIndex < 0)
        return;
    // Nothing is sent unless the user confirms with OK.
    if (NmDialogs::show(window(), NmDialogs::Kind::Confirmation, QStringLiteral("Are you sure to delete it?"),
                        QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok)
        != QMessageBox::Ok)
        return;
    NmSNMPRequest2Edits* binding = Binding;
    // The binding is read again after the modal confirmation.
    if (!binding)
        return;
    NmSNMPVarList& list = binding->Request.varList;
    const int indexCount = list.indexCount();
    const bool wasAsynchronous = binding->Asynchronous;
    // The set runs synchronously, so the flags below can be cleared right after it.
    binding->Asynchronous = false;

    // Only the row's index and its status go out.
    for (int i = 0; i < list.count(); ++i)
        if (i >= indexCount && i != DeleteStatusIndex)
            list.at(i).flags |= NmVarFlag::Excluded;
    try {
        // The status field's control is not taken: its value is the
        // delete status whatever the combo box shows.
        list.at(DeleteStatusIndex).flags |= NmVarFlag::Excluded;
        // PrepareSet runs with the status excluded; afterwards the status is included again and
        // its value is set directly.
        binding->PrepareSet();
        list.at(DeleteStatusIndex).flags &= ~std::uint32_t(NmVarFlag::Excluded);
        list.at(DeleteStatusIndex).value = DeleteStatusName;
        binding->Set(false, false, QString());
    } catch (const NmException& e) {
        // Failures are shown through the binding and not passed on, so the flags are still cleared
        // and the list is read again.
        binding->ShowSetFailure(e.message());
    } catch (const std::exception& e) {
        binding->ShowSetFailure(QString::fromUtf8(e.what()));
    }
    if (!Binding)
        return;
    // Every non-index variable is included again for later reads and sets.
    for (int i = 0; i < list.count(); ++i)
        if (i >= indexCount)
            list.at(i).flags &= ~std::uint32_t(NmVarFlag::Excluded);
    RefreshList();
    binding->Asynchronous = wasAsynchronous;
}

void TSNMPListViewPanel::ReleaseBinding()
{
    TSNMPEditorPanel::ReleaseBinding();
    // The grid, this panel and the list panel each drop the binding.
    ListViewPanel->ReleaseBinding();
}
