/*
 * Shared machinery of the mask windows. The constructor makes the list, field grid, status bar and
 * four buttons, and binds the traits' table synchronously. A subclass then binds its own controls
 * through AddField, BindKey, BindCombo, BindMaskEdit and BindRowStatus, and calls FinishOpening,
 * which lays out the window and does the first refresh. Selection changes set the buttons through
 * RowSelected. Add runs the subclass's CheckAdd first, then ChooseColumns and PrepareValues inside
 * RunWrites; Delete sends the row status alone. Both end by clearing the selection, resetting the
 * buttons and emptying the key and mask edits.
 */
#include "windows/AccessProfileMaskForm.h"

#include "generator/WindowBindings.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmHexText.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "mgmtlib/NmSNMPVarList.h"
#include "mgmtlib/NmVarFlagGuard.h"
#include "panel/FormInputChecks.h"
#include "platform/GuiDialogs.h"

#include <QComboBox>
#include <QGridLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Label and control pairs side by side in the field grid.
constexpr int FieldPairsPerRow = 2;
} // namespace

AccessProfileMaskForm::AccessProfileMaskForm(QWidget* owner, const Traits& traits)
    : TableEditorForm(owner), m_traits(traits)
{
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QLatin1String(traits.names.list));
    m_fields = new QGridLayout;
    StatusBar1 = MakeStatusBar();
    m_refresh = MakeButton(traits.names.refresh, QStringLiteral("Refresh"), [this] { RefreshClick(); });
    m_add = MakeButton(traits.names.add, QStringLiteral("Add"), [this] { AddClick(); });
    m_delete = MakeButton(traits.names.remove, QStringLiteral("Delete"), [this] { DeleteClick(); });
    m_close = MakeButton(traits.names.close, QStringLiteral("Close"), [this] { close(); });

    m_table = CreateBinding(traits.table, 3, 1, m_list);
    m_table->Asynchronous = false;
    // ListClicked passes on only whether anything is selected; a click on empty space counts as
    // deselection.
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { ListClicked(); });
}

AccessProfileMaskForm::~AccessProfileMaskForm() = default;

void AccessProfileMaskForm::AddField(const QString& label, QWidget* control)
{
    // Fields fill two label and control pairs per row. Example: the fourth field (count 3) lands
    // in row 1, label at column 2 and control at column 3.
    const int row = m_fieldCount / FieldPairsPerRow;
    const int column = (m_fieldCount % FieldPairsPerRow) * 2;
    m_fields->addWidget(new QLabel(label, this), row, column);
    m_fields->addWidget(control, row, column + 1);
    ++m_fieldCount;
}

QComboBox* AccessProfileMaskForm::BindCombo(QComboBox* combo, int column, int openItem)
{
    m_table->BindDropDownList(column, combo);
    // Set after the binding call, so the box opens at openItem.
    combo->setCurrentIndex(openItem);
    return combo;
}

QLineEdit* AccessProfileMaskForm::BindMaskEdit(QLineEdit* edit, int column, const QString& format)
{
    m_table->BindEdit(column, format, edit);
    // Remembered so Reset can empty them; combo boxes are not remembered and keep their choice.
    m_maskEdits.push_back(edit);
    return edit;
}

void AccessProfileMaskForm::BindKey(QLineEdit* keyEdit, const QString& format)
{
    m_keyEdit = keyEdit;
    // The key is always bound to column 0.
    m_table->BindEdit(0, format, keyEdit);
}

void AccessProfileMaskForm::BindRowStatus(QComboBox* rowStatus, int openItem)
{
    m_rowStatus = rowStatus;
    BindCombo(rowStatus, m_traits.rowStatusColumn, openItem);
}

void AccessProfileMaskForm::FinishOpening()
{
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {m_refresh, m_add, m_delete, m_close})
        buttons->addWidget(button);
    buttons->addStretch(1);
    auto* left = new QVBoxLayout;
    left->addWidget(m_list, 1);
    left->addLayout(m_fields);
    LayOutColumns(left, buttons, StatusBar1);
    resize(760, 560);
    RefreshClick();
}

void AccessProfileMaskForm::ButtonsAfterRefresh()
{
    // After a refresh no row is selected: Delete is off, Add is on and the key can be typed.
    m_delete->setEnabled(false);
    m_add->setEnabled(true);
    if (m_keyEdit)
        m_keyEdit->setEnabled(true);
}

void AccessProfileMaskForm::Reset()
{
    if (m_keyEdit)
        m_keyEdit->clear();
    for (QLineEdit* edit : m_maskEdits)
        edit->clear();
}

void AccessProfileMaskForm::RowSelected(bool selected)
{
    // With a row selected only Delete is offered and the key is locked. Deselecting also empties
    // the edits.
    m_delete->setEnabled(selected);
    m_add->setEnabled(!selected);
    if (m_keyEdit)
        m_keyEdit->setEnabled(!selected);
    if (!selected)
        Reset();
}

void AccessProfileMaskForm::ListClicked()
{
    RowSelected(!m_list->selectedItems().isEmpty());
}

void AccessProfileMaskForm::RefreshClick()
{
    if (m_table->Busy)
        return;
    StartRead(*m_table);
    ButtonsAfterRefresh();
    Reset();
}

bool AccessProfileMaskForm::KeyListed() const
{
    // Compares the trimmed key with the first column of each top-level item, exactly and
    // case-sensitively; BindKey must have run. Example: " 3 " matches a row showing "3".
    const QString key = m_keyEdit->text().trimmed();
    for (int i = 0; i < m_list->topLevelItemCount(); ++i)
        if (m_list->topLevelItem(i)->text(0) == key)
            return true;
    return false;
}

QString AccessProfileMaskForm::Chosen(const QComboBox* combo)
{
    // Nothing chosen (index -1) gives an empty string, not the text of some item.
    return combo->currentIndex() < 0 ? QString() : combo->currentText();
}

void AccessProfileMaskForm::ExcludeWhenEmpty(NmVarFlagGuard& flags, const QLineEdit* edit, int column)
{
    if (edit->text().isEmpty())
        flags.exclude({column});
}

void AccessProfileMaskForm::ExcludeRange(NmVarFlagGuard& flags, int first, int last)
{
    for (int column = first; column <= last; ++column)
        flags.exclude({column});
}

bool AccessProfileMaskForm::HasHexDigits(const QString& text, int count)
{
    // Example: "00fF" with count 4 passes; "0ff" fails on size before the digits are looked at.
    return text.size() == count && NmHexText::isHexDigits(text);
}

int AccessProfileMaskForm::NumberOrMinusOne(const QString& text)
{
    bool ok = false;
    // Example: " 7 " gives 7, while "12a" or an empty text gives -1. A typed "-1" also gives -1.
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : -1;
}

bool AccessProfileMaskForm::Refuse(QWidget* control, const QString& message)
{
    // With no control to focus, a message box parented to this window shows the text instead.
    if (control)
        FormInputChecks::Refuse(control, message);
    else
        NmDialogs::showMessage(this, message);
    return false;
}

void AccessProfileMaskForm::PrepareValues()
{
    // The default hands the controls' contents to the binding's PrepareSet.
    m_table->PrepareSet();
}

void AccessProfileMaskForm::AddClick()
{
    if (m_table->Busy)
        return;
    // Every check runs before any flag changes.
    if (!CheckAdd())
        return;
    RunWrites(*m_table, [this](NmVarFlagGuard& flags) {
        // ChooseColumns first sets the flags in the guard, then the values are prepared and sent
        // with the columns chosen.
        ChooseColumns(flags);
        PrepareValues();
        return m_table->Set(false, false);
    });
    // Clearing a selection emits selectionChanged, which runs RowSelected(false) and its Reset.
    // Reset then runs again here, so the edits end empty even when nothing was selected.
    m_list->clearSelection();
    ButtonsAfterRefresh();
    Reset();
}

void AccessProfileMaskForm::DeleteClick()
{
    if (m_table->Busy || m_list->selectedItems().isEmpty())
        return;
    // The destroy position comes from the traits, since the box's item order differs between
    // windows.
    m_rowStatus->setCurrentIndex(m_traits.destroyItem);
    RunWrites(*m_table, [this](NmVarFlagGuard& flags) {
        // Sends the row status alone; the Set names the row by the key in the instance.
        flags.sendOnly({m_traits.rowStatusColumn});
        return m_table->Set(false, true);
    });
    m_list->clearSelection();
    ButtonsAfterRefresh();
    Reset();
}
