/*
 * Sets up the shared layout and buttons of a list window whose rows are changed through dialogs.
 * Adding, editing and deleting are left to subclasses.
 */
#include "windows/DialogTableForm.h"

#include "mgmtlib/NmSNMPRequest2Edits.h"

#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

DialogTableForm::DialogTableForm(QWidget* owner, QTreeWidget* list, const char* statusBarName)
    : TableEditorForm(owner), m_list(list)
{
    // The window takes the subclass's list as its own child.
    list->setParent(this);
    StatusBar1 = MakeStatusBar(statusBarName);
    RefreshBtn = MakeButton("RefreshBtn", QStringLiteral("Refresh"), [this] { RefreshBtnClick(); });
    AddBtn = MakeButton("AddBtn", QStringLiteral("Add"), [this] { AddBtnClick(); });
    EditBtn = MakeButton("EditBtn", QStringLiteral("Edit"), [this] { EditBtnClick(); });
    DeleteBtn = MakeButton("DeleteBtn", QStringLiteral("Delete"), [this] { DeleteBtnClick(); });
    btnClose = MakeButton("btnClose", QStringLiteral("Close"), [this] { close(); });
    auto* left = new QVBoxLayout;
    left->addWidget(list, 1);
    LayOutColumns(left, ButtonColumn({RefreshBtn, AddBtn, EditBtn, DeleteBtn, btnClose}), StatusBar1);
    EditBtn->setEnabled(false);
    DeleteBtn->setEnabled(false);
}

void DialogTableForm::WatchList()
{
    // Edit and Delete follow the selection on every change, and are updated before the subclass
    // hook runs.
    WhenSelectionChanges(m_list, [this] {
        EditBtn->setEnabled(RowSelected());
        DeleteBtn->setEnabled(RowSelected());
        SelectionChanged();
    });
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] { EditBtnClick(); });
}

bool DialogTableForm::RowSelected() const
{
    return !m_list->selectedItems().isEmpty();
}

void DialogTableForm::RefreshBtnClick()
{
    // If there is no binding, or the binding is still busy, Refresh does nothing and shows no
    // message.
    if (m_table && !m_table->Busy)
        StartRead(*m_table);
}
