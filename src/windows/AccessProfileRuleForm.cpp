/*
 * Builds a generic editor for one rule table described by a Spec. The constructor turns each spec
 * field into a bound line edit or combo box, optionally paired with a use check box, and files
 * both by column in m_controls and m_boxes. Every later step finds controls by column, so a column
 * absent from the spec yields null. Add and Edit run Validate (keys, ticked fields, the subclass's
 * CheckFields, format constraints) before Write. Write chooses the columns to send and then
 * returns the form to its no-row state. The constructor starts no read; FinishOpening applies the
 * priority rule and reloads.
 */
#include "windows/AccessProfileRuleForm.h"

#include "generator/WindowBindings.h"
#include "mgmtlib/NmEditConstraint.h"
#include "mgmtlib/NmHexText.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "mgmtlib/NmSNMPVarList.h"
#include "mgmtlib/NmVarFlagGuard.h"
#include "panel/FormInputChecks.h"
#include "panel/PortUnitFormUnit.h"
#include "platform/GuiDialogs.h"
#include "windows/PortGridPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Box, label and control of a field, two fields a row.
constexpr int FieldsPerRow = 2;
// Each field takes three cells (use box, label, control), so the second field of a row starts at
// cell 3. A field without a use box leaves its first cell empty.
constexpr int CellsPerField = 3;
} // namespace

// Builds the four messages from the key names and overwrites someFieldEmpty's default "checked"
// wording with "check". With key "Mask ID" the first message reads "Mask ID must be set." and the
// duplicate message names Mask ID.
void AccessProfileRuleForm::Spec::nameKeys(const char* key, const char* accessKey)
{
    const QString name = QLatin1String(key);
    profileIdMustBeSet = name + QStringLiteral(" must be set.");
    accessIdMustBeSet = QLatin1String(accessKey) + QStringLiteral(" must be set.");
    someFieldEmpty = QStringLiteral("Some check field is empty");
    duplicate = QStringLiteral("Has already a record with the same %1 and Access ID. Please change eithor of them.").arg(name);
}

namespace {
// The columns of the common rules, from the fields' roles; the row status
// box opens on createAndGo.
void applyRoles(AccessProfileRuleForm::Spec& spec)
{
    using Role = AccessProfileRuleForm::Field::Role;
    // The item numbers are chosen before the loop because the RowStatus case copies createItem
    // into that field's openItem. With the six-value list, createAndGo is item 3 and destroy is
    // item 5; with the three-value list they are 1 and 2.
    spec.createItem = spec.sixValueRowStatus ? AccessProfileRuleForm::SixValueCreateAndGo : 1;
    spec.destroyItem = spec.sixValueRowStatus ? AccessProfileRuleForm::SixValueDestroy : 2;
    // Fields are taken by reference so openItem can be written. If several fields share a role,
    // the last one's column wins. A role with no field keeps the Spec default: -1 for most, 0 for
    // rowStatusColumn.
    for (AccessProfileRuleForm::Field& field : spec.fields) {
        switch (field.role) {
        case Role::Plain: break;
        case Role::Protocol: spec.protocolColumn = field.column; break;
        case Role::EnablePriority: spec.enablePriorityColumn = field.column; break;
        case Role::Priority: spec.priorityColumn = field.column; break;
        case Role::ReplacePriority: spec.replacePriorityColumn = field.column; break;
        case Role::Permit: spec.permitColumn = field.column; break;
        case Role::RowStatus:
            spec.rowStatusColumn = field.column;
            field.openItem = spec.createItem;
            break;
        }
    }
}
} // namespace

// The Spec is moved in and applyRoles runs first, because the columns it sets are read below: the
// enable-priority hook and the row status box's opening item.
AccessProfileRuleForm::AccessProfileRuleForm(QWidget* owner, Spec spec) : TableEditorForm(owner), m_spec(std::move(spec))
{
    applyRoles(m_spec);
    setWindowTitle(QLatin1String(m_spec.caption));
    SetRefusesCloseWhileBusy(false);
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QLatin1String(m_spec.listName));
    m_fields = new QGridLayout;
    StatusBar1 = MakeStatusBar();
    m_table = CreateBinding(m_spec.table, 3, 2, m_list);
    // Reads run through the event loop in every rule window: a large or
    // silent table never holds the program.
    m_table->Asynchronous = true;

    int placed = 0;
    // place puts the n-th control in row n / 2, starting at cell (n % 2) * 3. The profile key is
    // slot 0 (row 0, cells 0–2), the access key slot 1 (row 0, cells 3–5), and the first spec
    // field slot 2 (row 1, cells 0–2).
    const auto place = [&](QCheckBox* box, const QString& label, QWidget* control) {
        const int row = placed / FieldsPerRow;
        const int at = (placed % FieldsPerRow) * CellsPerField;
        if (box)
            m_fields->addWidget(box, row, at);
        m_fields->addWidget(new QLabel(label, this), row, at + 1);
        m_fields->addWidget(control, row, at + 2);
        ++placed;
    };
    m_profile = new QLineEdit(this);
    m_profile->setObjectName(QLatin1String(m_spec.profileEdit));
    m_table->BindEdit(0, QLatin1String(m_spec.profileFormat), m_profile);
    place(nullptr, QLatin1String(m_spec.profileLabel), m_profile);
    m_access = new QLineEdit(this);
    m_access->setObjectName(QLatin1String(m_spec.accessEdit));
    m_table->BindEdit(1, QLatin1String(m_spec.accessFormat), m_access);
    place(nullptr, QStringLiteral("Access ID"), m_access);

    for (const Field& field : m_spec.fields) {
        QWidget* control = nullptr;
        if (field.kind == Field::Kind::Edit) {
            auto* edit = new QLineEdit(this);
            m_table->BindEdit(field.column, QLatin1String(field.format), edit);
            control = edit;
        } else {
            auto* combo = new QComboBox(this);
            m_table->BindDropDownList(field.column, combo);
            combo->setCurrentIndex(field.openItem);
            control = combo;
        }
        control->setObjectName(QLatin1String(field.control));
        m_controls[field.column] = control;
        QCheckBox* box = nullptr;
        // Only fields with a box name get a use box. ChooseColumns excludes only columns found in
        // m_boxes, so every other column is always written.
        if (field.box) {
            box = new QCheckBox(this);
            box->setObjectName(QLatin1String(field.box));
            m_boxes[field.column] = box;
        }
        place(box, QLatin1String(field.label), control);
    }
    if (QComboBox* enablePriority = ComboOf(m_spec.enablePriorityColumn))
        connect(enablePriority, &QComboBox::currentIndexChanged, this, [this] { ApplyPriorityRule(); });

    auto* portBox = new QScrollArea(this);
    portBox->setObjectName(QStringLiteral("ScrollBox1"));
    m_grid = PortGridPage::Fill(portBox);
    m_grid->BindUnitBits(*m_table, m_spec.portColumn);
    portBox->setMinimumHeight(160);

    m_refresh = MakeButton("GetButton", QStringLiteral("Refresh"), [this] { RefreshClick(); });
    m_edit = MakeButton(m_spec.editButton, QStringLiteral("Edit"), [this] { EditClick(); });
    m_add = MakeButton("AddButton", QStringLiteral("Add"), [this] { AddClick(); });
    m_delete = MakeButton("DeleteButton", QStringLiteral("Delete"), [this] { DeleteClick(); });
    m_checkAll = MakeButton("CheckButton", QStringLiteral("Check All"), [this] { CheckAll(true); });
    m_clearChecks = MakeButton("UncheckButton", QStringLiteral("Clear Checks"), [this] { CheckAll(false); });
    if (m_spec.refusesWhileReading)
        m_stop = MakeButton("StopButton", QStringLiteral("Stop"), [this] { m_table->Request.active = false; });
    m_close = MakeButton("btn_Close", QStringLiteral("Close"), [this] { close(); });
    m_counter = new QLabel(this);
    m_counter->setObjectName(QStringLiteral("StaticText1"));
    CountRows(m_list, m_counter);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {m_refresh, m_add, m_edit, m_delete, m_checkAll, m_clearChecks, m_stop, m_close})
        if (button)
            buttons->addWidget(button);
    buttons->addWidget(m_counter);
    buttons->addStretch(1);
    auto* left = new QVBoxLayout;
    left->addWidget(m_list, 1);
    left->addLayout(m_fields);
    left->addWidget(portBox);
    LayOutColumns(left, buttons, StatusBar1);
    resize(900, 760);

    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { ListClicked(); });
}

AccessProfileRuleForm::~AccessProfileRuleForm() = default;

void AccessProfileRuleForm::FinishOpening()
{
    ApplyPriorityRule();
    Reload();
}

QWidget* AccessProfileRuleForm::Control(int column) const
{
    // A column with no field, such as -1 for an absent role, gives null here. EditOf and ComboOf
    // then also give null, as they do for a control of the other kind.
    const auto found = m_controls.find(column);
    return found == m_controls.end() ? nullptr : found->second;
}

QLineEdit* AccessProfileRuleForm::EditOf(int column) const
{
    return qobject_cast<QLineEdit*>(Control(column));
}

QComboBox* AccessProfileRuleForm::ComboOf(int column) const
{
    return qobject_cast<QComboBox*>(Control(column));
}

QCheckBox* AccessProfileRuleForm::UseBox(int column) const
{
    const auto found = m_boxes.find(column);
    return found == m_boxes.end() ? nullptr : found->second;
}

bool AccessProfileRuleForm::Ticked(int column) const
{
    const QCheckBox* box = UseBox(column);
    // A disabled box counts as unticked. Controls switched off by the priority or protocol rules
    // are therefore neither checked by Validate nor written, even if their box stays checked.
    return box && box->isChecked() && box->isEnabled();
}

bool AccessProfileRuleForm::RequireHex(int column, int digits, bool upTo, const QString& message)
{
    QLineEdit* edit = EditOf(column);
    const QString text = edit->text();
    // With upTo, the text may be shorter than digits but must have an even length. For digits 8,
    // "0a1b" passes with upTo and fails without it, and "0a1" fails either way.
    const bool fits = upTo ? text.size() <= digits && text.size() % 2 == 0 : text.size() == digits;
    if (fits && NmHexText::isHexDigits(text))
        return true;
    return Refuse(edit, message);
}

bool AccessProfileRuleForm::RequireMacs(std::initializer_list<int> columns)
{
    const QString invalidMac = QLatin1String(FormInputChecks::InvalidMacAddressCapital);
    for (const int column : columns)
        if (Ticked(column) && !FormInputChecks::RequireMacDigits(EditOf(column), invalidMac))
            return false;
    return true;
}

bool AccessProfileRuleForm::RequireNumberIn(int column, int low, int high, const QString& message)
{
    QLineEdit* edit = EditOf(column);
    bool number = false;
    // Surrounding spaces are trimmed before conversion, and the range is inclusive. With low 0 and
    // high 7, " 7 " passes while "8" and "x" are refused.
    const int value = edit->text().trimmed().toInt(&number);
    if (number && value >= low && value <= high)
        return true;
    return Refuse(edit, message);
}

bool AccessProfileRuleForm::Refuse(QWidget* control, const QString& message)
{
    // With no control, the message goes to a dialog instead. The method always returns false, so
    // callers can return its result directly.
    if (control)
        FormInputChecks::Refuse(control, message);
    else
        NmDialogs::showMessage(this, message);
    return false;
}

void AccessProfileRuleForm::ApplyPriorityRule()
{
    const QComboBox* enablePriority = ComboOf(m_spec.enablePriorityColumn);
    if (!enablePriority)
        return;
    // The combo's shown text, not its index, is compared. Any other text, or no current item,
    // disables both the priority and replace-priority controls and their use boxes.
    const bool enabled = enablePriority->currentText() == QLatin1String("enabled");
    for (const int column : {m_spec.priorityColumn, m_spec.replacePriorityColumn}) {
        if (QWidget* control = Control(column))
            control->setEnabled(enabled);
        if (QCheckBox* box = UseBox(column))
            box->setEnabled(enabled);
    }
}

void AccessProfileRuleForm::CheckAll(bool ticked)
{
    for (const auto& [column, box] : m_boxes)
        if (box->isEnabled())
            box->setChecked(ticked);
}

void AccessProfileRuleForm::Reset()
{
    m_profile->clear();
    m_access->clear();
    for (const auto& [column, control] : m_controls)
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            edit->clear();
    for (const auto& [column, box] : m_boxes)
        if (box->isEnabled())
            box->setChecked(false);
    m_grid->ClearAll();
    m_counter->setText(QString::number(m_list->topLevelItemCount()));
}

void AccessProfileRuleForm::ButtonsAfterRefresh()
{
    m_edit->setEnabled(false);
    m_delete->setEnabled(false);
    m_add->setEnabled(true);
    m_profile->setEnabled(true);
    m_access->setEnabled(true);
}

void AccessProfileRuleForm::RowSelected(bool selected)
{
    m_edit->setEnabled(selected);
    m_delete->setEnabled(selected);
    m_add->setEnabled(!selected);
    m_profile->setEnabled(!selected);
    m_access->setEnabled(!selected);
    // The protocol of an existing rule is not changed.
    if (QCheckBox* protocolBox = UseBox(m_spec.protocolColumn)) {
        // Unticking the box means a write to a selected row leaves out the protocol column and
        // applies no protocol exclusions. Deselecting enables the box again.
        protocolBox->setChecked(false);
        protocolBox->setEnabled(!selected);
    }
    if (QWidget* protocol = Control(m_spec.protocolColumn))
        protocol->setEnabled(!selected);
    if (!selected)
        Reset();
    ApplyPriorityRule();
}

void AccessProfileRuleForm::ListClicked()
{
    RowSelected(!m_list->selectedItems().isEmpty());
}

bool AccessProfileRuleForm::Busy()
{
    if (m_spec.refusesWhileReading)
        return RefuseWhileBusy(*m_table, QLatin1String(NotComplete));
    return m_table->Busy;
}

void AccessProfileRuleForm::RefreshClick()
{
    if (!Busy())
        Reload();
}

void AccessProfileRuleForm::Reload()
{
    StartRead(*m_table);
    ButtonsAfterRefresh();
    Reset();
}

bool AccessProfileRuleForm::Validate()
{
    // The checks stop at the first refusal: keys, then ticked fields in ascending column order
    // (m_boxes is a std::map), then CheckFields, then formats. A combo counts as empty when it has
    // no current item; any other control counts as empty by its text.
    if (m_profile->text().isEmpty())
        return Refuse(m_profile, m_spec.profileIdMustBeSet);
    if (m_access->text().isEmpty())
        return Refuse(m_access, m_spec.accessIdMustBeSet);
    for (const auto& [column, box] : m_boxes) {
        if (!Ticked(column))
            continue;
        const QWidget* control = Control(column);
        const auto* combo = qobject_cast<const QComboBox*>(control);
        const bool empty = combo ? combo->currentIndex() < 0 : FormInputChecks::ControlText(control).isEmpty();
        if (empty)
            return Refuse(Control(column), m_spec.someFieldEmpty);
    }
    return CheckFields() && FormatsAccept();
}

bool AccessProfileRuleForm::FormatsAccept()
{
    // A click on a command need not leave the edit first, so the check its
    // format makes on leaving (a number past its range, a text past its
    // length) is made here again for every edit that is to be sent.
    for (const Field& field : m_spec.fields) {
        QLineEdit* edit = EditOf(field.column);
        if (!edit || !edit->isEnabled() || (field.box && !Ticked(field.column)))
            continue;
        // An empty refusal text stops the command with no message from here; a non-empty one is
        // shown on the edit.
        if (const auto refusal = m_table->Constraints->Refusal(edit))
            return refusal->isEmpty() ? false : Refuse(edit, *refusal);
    }
    return true;
}

bool AccessProfileRuleForm::KeysListed() const
{
    // The trimmed key edits are compared with the first two columns of each top-level row. Profile
    // " 3" and access "7" match a row showing 3 and 7. Only rows already read can match.
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = m_list->topLevelItem(i);
        if (item->text(0) == m_profile->text().trimmed() && item->text(1) == m_access->text().trimmed())
            return true;
    }
    return false;
}

void AccessProfileRuleForm::ChooseColumns(NmVarFlagGuard& flags)
{
    // Each column whose use box is unticked or disabled is left out. If the protocol box is
    // ticked, the chosen item then indexes protocolExclusions: item 1 with {{}, {10, 11}} also
    // drops columns 10 and 11. An item past the table's end drops nothing more.
    for (const auto& [column, box] : m_boxes)
        if (!Ticked(column))
            flags.exclude({column});
    if (Ticked(m_spec.protocolColumn)) {
        const int protocol = ComboOf(m_spec.protocolColumn)->currentIndex();
        if (protocol >= 0 && protocol < int(m_spec.protocolExclusions.size()))
            for (const int column : m_spec.protocolExclusions[std::size_t(protocol)])
                flags.exclude({column});
    }
    ChooseMoreColumns(flags);
}

bool AccessProfileRuleForm::Write(bool destroy)
{
    // A destroy sends only the row status column; any other write lets ChooseColumns decide.
    // Whether or not the write succeeds, the selection is cleared and the form reset, so no row
    // stays selected.
    const bool written = RunWrites(*m_table, [this, destroy](NmVarFlagGuard& flags) {
        if (destroy)
            flags.sendOnly({m_spec.rowStatusColumn});
        else
            ChooseColumns(flags);
        return m_table->Set(false, true);
    });
    m_list->clearSelection();
    ButtonsAfterRefresh();
    Reset();
    return written;
}

void AccessProfileRuleForm::AddClick()
{
    // The order is busy, Validate, duplicate keys, row status ticked and on createItem, then
    // permit when the spec needs it. Each check stops the command before anything is sent.
    if (Busy() || !Validate())
        return;
    if (KeysListed()) {
        Refuse(m_profile, m_spec.duplicate);
        return;
    }
    QComboBox* rowStatus = ComboOf(m_spec.rowStatusColumn);
    if (rowStatus->currentIndex() != m_spec.createItem || !Ticked(m_spec.rowStatusColumn)) {
        Refuse(rowStatus, QLatin1String(MustBeCreateAndGo));
        return;
    }
    if (m_spec.addNeedsPermit && !Ticked(m_spec.permitColumn)) {
        Refuse(UseBox(m_spec.permitColumn), QLatin1String(PermitMustBeChecked));
        return;
    }
    Write(false);
}

void AccessProfileRuleForm::EditClick()
{
    if (Busy() || m_list->selectedItems().isEmpty() || !Validate())
        return;
    // A destroy needs both the destroy item and a ticked box. Otherwise, with editNeedsActive, the
    // box must be ticked and on item 0, which is active in both the three- and six-value lists.
    const int status = ComboOf(m_spec.rowStatusColumn)->currentIndex();
    const bool destroy = status == m_spec.destroyItem && Ticked(m_spec.rowStatusColumn);
    if (!destroy && m_spec.editNeedsActive && (status != SixValueActive || !Ticked(m_spec.rowStatusColumn))) {
        Refuse(ComboOf(m_spec.rowStatusColumn), QLatin1String(MustBeActive));
        return;
    }
    Write(destroy);
}

void AccessProfileRuleForm::DeleteClick()
{
    if (Busy() || m_list->selectedItems().isEmpty())
        return;
    // Skips Validate and the use box. The row status box is set to destroy, and Write(true) sends
    // that column alone.
    ComboOf(m_spec.rowStatusColumn)->setCurrentIndex(m_spec.destroyItem);
    Write(true);
}
