/*
 * Shared base for windows that list groups read from the device and show the selected one. A
 * subclass makes its detail controls and grids, calls LayOut, and then calls FormCreate with a
 * callback that binds those controls to the table. FormCreate records every bound control except
 * check boxes, so that ClearDetail can blank them when the selection is lost or a read starts. The
 * port grids only display: their boxes are disabled on each selection change. btnSet exists only
 * when a subclass makes it, and each use of it checks for null.
 */
#include "windows/SnoopingGroupListForm.h"

#include "generator/NamedControl.h"
#include "generator/WindowBindings.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "panel/PortUnitFormUnit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

SnoopingGroupListForm::SnoopingGroupListForm(QWidget* owner, const QString& title) : TableEditorForm(owner)
{
    setWindowTitle(title);
    // Close is allowed while the list is still being read.
    SetRefusesCloseWhileBusy(false);
    VRX_NAMED(ListView1, this);
    VRX_NAMED(PageControl1, this);
    StatusBar1 = MakeStatusBar();
    btnGet = MakeButton("btnGet", QStringLiteral("Refresh"), [this] { btnGetClick(); });
    btnStop = MakeButton("btnStop", QStringLiteral("Stop"), [this] { btnStopClick(); });
    btnClose = MakeButton("btnClose", QStringLiteral("Close"), [this] { close(); });
}

QLineEdit* SnoopingGroupListForm::ShowOnly(QLineEdit* edit)
{
    edit->setReadOnly(true);
    return edit;
}

void SnoopingGroupListForm::LayOut(QWidget* detail)
{
    auto* buttons = new QVBoxLayout;
    // Null buttons are skipped, so a window without btnSet leaves no gap.
    for (QPushButton* button : {btnGet, btnSet, btnStop, btnClose})
        if (button)
            buttons->addWidget(button);
    buttons->addStretch(1);
    auto* left = new QVBoxLayout;
    left->addWidget(ListView1, 1);
    left->addWidget(detail);
    left->addWidget(PageControl1);
    LayOutColumns(left, buttons, StatusBar1);
    resize(700, 640);
}

void SnoopingGroupListForm::FormCreate(const NmSNMPVarDescriptor* table, int listKind, int indexCount,
                                       const std::function<void(NmSNMPRequest2Edits&)>& bind)
{
    try {
        m_table = CreateBinding(table, listKind, indexCount, ListView1);
        bind(*m_table);
        // Check boxes are left out of m_detailControls, so ClearDetail never touches them.
        for (const auto& binding : m_table->Bindings)
            for (const auto& control : binding->Controls)
                if (control && !qobject_cast<QCheckBox*>(control.data()))
                    m_detailControls << control.data();
        connect(ListView1->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { ListView1Click(); });
        StartRead(*m_table);
    } catch (const NmException& error) {
        Bindings()->setReady(true);
        StatusPanel()->setText(error.message());
    }
    // Runs after a failure too, so the detail starts empty and btnSet starts disabled.
    ListView1Click();
}

void SnoopingGroupListForm::ClearDetail()
{
    for (TPortUitForm* grid : m_grids)
        grid->ClearAll();
    // Widgets other than edits, labels and combo boxes keep what they show.
    for (QWidget* control : m_detailControls) {
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            edit->clear();
        else if (auto* label = qobject_cast<QLabel*>(control))
            label->clear();
        else if (auto* combo = qobject_cast<QComboBox*>(control))
            combo->setCurrentIndex(-1);
    }
}

void SnoopingGroupListForm::ListView1Click()
{
    if (ListView1->selectedItems().isEmpty())
        ClearDetail();
    // The grids show learned ports: they never take a click.
    for (TPortUitForm* grid : m_grids)
        for (QCheckBox* box : grid->PortBoxes)
            box->setEnabled(false);
    if (btnSet)
        btnSet->setEnabled(!ListView1->selectedItems().isEmpty());
}

void SnoopingGroupListForm::btnGetClick()
{
    if (!m_table || RefuseWhileBusy(*m_table, QLatin1String(NotComplete)))
        return;
    // The detail is cleared only when StartRead reports true; a refused read leaves it as it was.
    if (StartRead(*m_table))
        ClearDetail();
}

void SnoopingGroupListForm::btnStopClick()
{
    if (!m_table)
        return;
    // Clears the request's active flag and marks the window ready at once, without checking
    // whether anything was busy.
    m_table->Request.active = false;
    Bindings()->setReady(true);
}

void SnoopingGroupListForm::FormClose()
{
    // The selection and the grids are emptied before the base class closes.
    ListView1->clearSelection();
    for (TPortUitForm* grid : m_grids)
        grid->ClearAll();
    TableEditorForm::FormClose();
}
