/*
 * Builds and drives the field grid. The constructor creates a select box, a label and a value
 * control for each descriptor of the binding's variable list, binds each control through the
 * binding, sets its access and lays the rows out. ArrangeCtrlBtn then fits the button column to
 * the grid and keeps it in ButtonPanel; UpdateSetButton, CheckAll and ClearChecks use it to keep
 * the Set button in step with the select boxes. Field operations index the Fields vector and the
 * descriptor at the same position, so both must keep one length and order. A descriptor's Hidden
 * flag decides whether its row is shown, and its Excluded flag whether it is sent; SetChecked sets
 * Excluded on the unchecked fields, sends, and clears the marks again.
 */
#include "generator/GUIEditsPanel.h"

#include "data/MenuViewRequest.h"
#include "generator/GUICtrlBtnPanel.h"
#include "generator/GUIGeneratorLayout.h"
#include "generator/GUIOctetItemForm.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmSNMPVarDescriptor.h"
#include "mgmtlib/NmSNMPVarItem.h"
#include "platform/GuiDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

using namespace GUIGenerator;

namespace {

// The field count is appended to this text when an index is out of range.
const QString overtopText = QStringLiteral("aIdx is overtop!\n you may define < ");

} // namespace

QLineEdit* TFieldEntry::edit() const
{
    return qobject_cast<QLineEdit*>(ValueControl);
}

QComboBox* TFieldEntry::combo() const
{
    return qobject_cast<QComboBox*>(ValueControl);
}

TEditsPanel::TEditsPanel(QWidget* parent, NmSNMPRequest2Edits* binding)
    : QFrame(parent), Binding(binding), ValueWidth(DefaultValueWidth), ReadOnlyTextColor(Qt::black)
{
    setObjectName(QStringLiteral("EditsPanel"));
    // The button face colour becomes the background of read-only fields.
    ReadOnlyBackColor = palette().color(QPalette::Active, QPalette::Button);
    ScrollBox = new QScrollArea(this);
    ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
    ScrollBox->setFrameShape(QFrame::NoFrame);
    // The grid keeps the size LayoutFields gives it, so the scroll box scrolls rather than
    // squeezes the rows.
    ScrollBox->setWidgetResizable(false);
    Grid = new QWidget;
    Grid->setObjectName(QStringLiteral("FieldGrid"));
    ScrollBox->setWidget(Grid);
    // Building comes before layout, because LayoutFields measures the labels and controls made
    // here.
    BuildFields();
    LayoutFields();
}

// ---- building ----

void TEditsPanel::BuildFields()
{
    if (!Binding)
        return;
    const NmSNMPVarList& list = Binding->Request.varList;
    // Fields is sized up front so that BindField and ApplyAccess can index it by position inside
    // the loop.
    Fields.resize(static_cast<std::size_t>(list.count()));
    for (int i = 0; i < list.count(); ++i) {
        const NmSNMPVarItem& item = list.at(i);
        TFieldEntry& field = Fields[static_cast<std::size_t>(i)];
        const bool sent = list.isWritable(i);
        // The kind comes from two facts. Whether the list marks the descriptor writable gives edit
        // 2 or 1, and whether it carries an option list gives combo 3 or edit 4. For example, a
        // writable descriptor with options becomes a combo box.
        field.Kind = sent ? (item.options ? SentComboBox : SentEdit) : (item.options ? ReadOnlyOptionEdit : ReadOnlyEdit);
        field.Format = MenuViewRequest::defaultFormat(item.syntax);

        field.SelectBox = new QCheckBox(Grid);
        field.SelectBox->setObjectName(QStringLiteral("SelectBox%1").arg(i));
        field.SelectBox->setFocusPolicy(Qt::NoFocus);
        field.SelectBox->resize(SelectBoxWidth, field.SelectBox->sizeHint().height());
        // Each click re-evaluates whether the Set button may be enabled.
        connect(field.SelectBox, &QCheckBox::clicked, this, &TEditsPanel::UpdateSetButton);

        field.Label = new QLabel(item.label, Grid);
        field.Label->setObjectName(QStringLiteral("Label%1").arg(i));

        // Only kind 3 gets a combo box. Kind 4 shows its option value in a plain edit.
        if (field.Kind == SentComboBox) {
            auto* combo = new QComboBox(Grid);
            combo->setObjectName(QStringLiteral("Value%1").arg(i));
            field.ValueControl = combo;
        } else {
            auto* edit = new QLineEdit(Grid);
            edit->setObjectName(QStringLiteral("Value%1").arg(i));
            field.ValueControl = edit;
        }
        // A field without a binding shows nothing and sends nothing.
        const bool bound = BindField(i);
        // A failed edit drops to kind 1. A failed combo box keeps kind 3, so SetFieldFormat still
        // refuses it.
        if (!bound && !field.combo())
            field.Kind = ReadOnlyEdit;
        // A field is editable only when it is bound, writable and not one of a table's index
        // columns.
        ApplyAccess(i, bound && sent && !IsIndexField(i));
    }
    // The failure is reported once, after all fields exist, with the first message kept by
    // BindField.
    if (!BindingError.isEmpty())
        ShowFailure(BindingError);
}

bool TEditsPanel::BindField(int index)
{
    TFieldEntry& field = Fields[static_cast<std::size_t>(index)];
    // The binding call follows the control's type. An edit that has an exit check is bound
    // together with it.
    try {
        if (QComboBox* combo = field.combo())
            Binding->BindDropDownList(index, combo);
        else if (field.Check)
            Binding->BindEditWithCheck(index, field.Format, field.edit(), field.Check);
        else
            Binding->BindEdit(index, field.Format, field.edit());
        return true;
    } catch (const NmException& e) {
        if (BindingError.isEmpty())
            BindingError = e.message();
    }
    return false;
}

bool TEditsPanel::IsIndexField(int index) const
{
    if (!Binding)
        return false;
    const NmSNMPVarList& list = Binding->Request.varList;
    // The first indexCount entries of a table list are its index columns. For a list that is not a
    // table, no field is an index field.
    return list.isTable() && index < list.indexCount();
}

bool TEditsPanel::ValidIndex(int index) const
{
    // A negative index fails as well. For example, with 5 fields, index 7 shows the message ending
    // in "< 5".
    if (index >= 0 && index < FieldCount())
        return true;
    NmDialogs::showMessage(window(), overtopText + QString::number(FieldCount()));
    return false;
}

void TEditsPanel::ApplyAccess(int index, bool editable)
{
    TFieldEntry& field = Fields[static_cast<std::size_t>(index)];
    field.Editable = editable;
    field.SelectBoxShown = editable;
    QCheckBox* box = field.SelectBox;
    box->setEnabled(editable);
    // A newly editable box starts checked only when DefaultChecked is set. A read-only box is
    // always unchecked.
    box->setChecked(editable && DefaultChecked);
    const bool hiddenField = Binding && Binding->Request.varList.at(index).has(NmVarFlag::Hidden);
    // The box is also kept hidden for a Hidden descriptor and while the grid hides all boxes.
    box->setVisible(editable && !hiddenField && !m_selectBoxesHidden);

    QWidget* control = field.ValueControl;
    QPalette colours = control->palette();
    if (editable) {
        colours.setColor(QPalette::Base, Qt::white);
        colours.setColor(QPalette::Text, Qt::black);
    } else {
        // All three colour groups are set, so a disabled combo box or an unfocused window keeps
        // the read-only colours.
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            colours.setColor(group, QPalette::Base, ReadOnlyBackColor);
            colours.setColor(group, QPalette::Button, ReadOnlyBackColor);
            colours.setColor(group, QPalette::Text, ReadOnlyTextColor);
            colours.setColor(group, QPalette::ButtonText, ReadOnlyTextColor);
            colours.setColor(group, QPalette::WindowText, ReadOnlyTextColor);
        }
    }
    control->setPalette(colours);
    if (QLineEdit* edit = field.edit()) {
        // An octet item is picked, never typed.
        edit->setReadOnly(!editable || field.isOctetItem());
        edit->setFocusPolicy(editable ? Qt::StrongFocus : Qt::NoFocus);
        // The edit stays enabled even when read-only, because a disabled widget gets no mouse
        // events and the bit-picker's event filter relies on them.
        edit->setEnabled(true);
    } else {
        control->setEnabled(editable);
    }
}

void TEditsPanel::SetFieldReadOnly(int index)
{
    if (ValidIndex(index))
        ApplyAccess(index, false);
}

void TEditsPanel::SetFieldEditable(int index)
{
    if (ValidIndex(index))
        ApplyAccess(index, true);
}

void TEditsPanel::SetFieldAlwaysSent(int index, bool controlEnabled)
{
    if (!ValidIndex(index))
        return;
    // ApplyAccess already checks the box when DefaultChecked is set. The box is checked and
    // disabled afterwards, so CheckAll skips it and ArrangeCtrlBtn does not count it as an enabled
    // box.
    ApplyAccess(index, true);
    TFieldEntry& field = Fields[static_cast<std::size_t>(index)];
    field.SelectBox->setChecked(true);
    field.SelectBox->setEnabled(false);
    if (!controlEnabled)
        field.ValueControl->setEnabled(false);
}

bool TEditsPanel::AnyEditable() const
{
    // This reads the Editable flags set by ApplyAccess, not the widgets' state.
    return std::any_of(Fields.begin(), Fields.end(), [](const TFieldEntry& f) { return f.Editable; });
}

// ---- layout ----

void TEditsPanel::LayoutFields()
{
    // Hidden rows take no width and no row. The Hidden flag lives on the descriptor, so a grid
    // without a binding hides nothing.
    const auto hidden = [this](int i) { return Binding && Binding->Request.varList.at(i).has(NmVarFlag::Hidden); };
    int widestLabel = 0;
    for (int i = 0; i < FieldCount(); ++i) {
        QLabel* label = Fields[static_cast<std::size_t>(i)].Label;
        // Each label is resized to its text before its width is read and before it is centred.
        label->adjustSize();
        if (!hidden(i))
            widestLabel = std::max(widestLabel, label->width());
    }
    const int labelLeft = SelectBoxLeft + SelectBoxWidth + LabelGap;
    // With the constants, labels start at 20 + 20 + 5 = 45. A widest label of 80 puts values at 45
    // + 80 + 5 = 130.
    const int valueLeft = labelLeft + widestLabel + LabelGap;

    int top = FirstFieldTop;
    int right = 0;
    int bottom = 0;
    for (int i = 0; i < FieldCount(); ++i) {
        TFieldEntry& field = Fields[static_cast<std::size_t>(i)];
        if (hidden(i)) {
            field.SelectBox->hide();
            field.Label->hide();
            field.ValueControl->hide();
            continue;
        }
        QWidget* value = field.ValueControl;
        const int height = value->sizeHint().height();
        value->setGeometry(valueLeft, top, ValueWidth, height);
        const int boxHeight = field.SelectBox->height();
        // The select box and the label are centred vertically on the value control. For example, a
        // 24-high control and a 16-high box give an offset of 4.
        field.SelectBox->setGeometry(SelectBoxLeft, top + (height - boxHeight) / 2, SelectBoxWidth, boxHeight);
        field.Label->move(labelLeft, top + (height - field.Label->height()) / 2);
        value->show();
        field.Label->show();
        // Visibility follows SelectBoxShown and the grid-wide flag, so a row hidden earlier gets
        // its box back only when it belongs on screen.
        field.SelectBox->setVisible(field.SelectBoxShown && !m_selectBoxesHidden);
        right = std::max(right, valueLeft + ValueWidth);
        bottom = std::max(bottom, top + height);
        // A control lower than 20 still advances 21 + 5 = 26 pixels, while a 24-high one advances
        // 29. This keeps short rows at a common pitch.
        top += (height < ShortControlLimit ? ShortControlHeight : height) + FieldGap;
    }
    // With values at 130 and width 121, right is 251 and the grid becomes 291 wide. The panel
    // takes the same size, so its sizeHint matches.
    Grid->resize(right + GridMargin, bottom + GridMargin);
    resize(Grid->size());
}

QSize TEditsPanel::GridSize() const
{
    return Grid->size();
}

void TEditsPanel::ScrollToTop()
{
    ScrollBox->verticalScrollBar()->setValue(0);
    ScrollBox->horizontalScrollBar()->setValue(0);
}

void TEditsPanel::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // The scroll box always fills the panel. The grid inside keeps its own size.
    ScrollBox->setGeometry(rect());
}

// ---- buttons ----

void TEditsPanel::ArrangeCtrlBtn(TCtrlBtnPanel* panel)
{
    if (!Binding)
        throw NmException(QStringLiteral("TEditsPanel:ArrangeCtrlBtn - EditCtrl is NULL."));
    if (!panel)
        return;
    // The panel is stored so that later check changes can enable or disable its Set button.
    ButtonPanel = panel;
    panel->CountBox->hide();
    panel->SamplesLabel->hide();
    for (QWidget* shown : {panel->RefreshBtn, panel->SetCheckedBtn, panel->CheckAllBtn, panel->ClearChecksBtn,
                           panel->CloseBtn})
        shown->show();
    for (QWidget* hidden : {panel->EditBtn, panel->AddBtn, panel->DeleteBtn, panel->StopBtn})
        hidden->hide();
    // The caption is reset, because an earlier call may have set it to "Set".
    panel->SetCaption(panel->SetCheckedBtn, QStringLiteral("Set Checked"));
    panel->SetCheckedBtn->setEnabled(false);
    // Boxes are shown again first, and the one-field case below may hide them again.
    m_selectBoxesHidden = false;

    const NmSNMPVarList& list = Binding->Request.varList;
    const auto onGrid = [&](int i) { return !list.at(i).has(NmVarFlag::Hidden); };
    for (int i = 0; i < FieldCount(); ++i) {
        const TFieldEntry& field = Fields[static_cast<std::size_t>(i)];
        // Boxes of Hidden descriptors stay hidden. This pass ignores m_selectBoxesHidden, because
        // it was just cleared.
        field.SelectBox->setVisible(field.SelectBoxShown && onGrid(i));
    }

    if (!AnyEditable()) {
        panel->SetCheckedBtn->hide();
        panel->CheckAllBtn->hide();
        panel->ClearChecksBtn->hide();
    } else {
        // Only enabled boxes on visible rows count. Boxes made fixed by SetFieldAlwaysSent do not.
        int enabledBoxes = 0;
        for (int i = 0; i < FieldCount(); ++i)
            if (onGrid(i) && Fields[static_cast<std::size_t>(i)].SelectBox->isEnabled())
                ++enabledBoxes;
        if (enabledBoxes <= 1) {
            // One field to send: a plain Set button, and no boxes to tick.
            panel->CheckAllBtn->hide();
            panel->ClearChecksBtn->hide();
            panel->SetCaption(panel->SetCheckedBtn, QStringLiteral("Set"));
            panel->SetCheckedBtn->setEnabled(true);
            int checked = 0;
            for (int i = 0; i < FieldCount(); ++i) {
                QCheckBox* box = Fields[static_cast<std::size_t>(i)].SelectBox;
                if (onGrid(i) && box->isEnabled())
                    box->setChecked(true);
                // The count takes in every checked box, hidden rows included. For example, one
                // editable visible field plus an editable Hidden one with DefaultChecked gives
                // enabledBoxes 1 but checked 2, so the boxes stay.
                if (box->isChecked())
                    ++checked;
            }
            if (checked <= 1) {
                m_selectBoxesHidden = true;
                for (TFieldEntry& field : Fields)
                    field.SelectBox->hide();
            }
        }
    }
    // In the single-field case this confirms that Set is enabled. Otherwise it is enabled only if
    // some box is already checked.
    UpdateSetButton();
    // Buttons are stacked only after all show and hide calls, so the column closes up over the
    // hidden ones.
    panel->ArrangeButtons();
}

bool TEditsPanel::AnyChecked() const
{
    return std::any_of(Fields.begin(), Fields.end(), [](const TFieldEntry& f) { return f.SelectBox->isChecked(); });
}

void TEditsPanel::UpdateSetButton()
{
    if (ButtonPanel)
        ButtonPanel->SetCheckedBtn->setEnabled(AnyChecked());
}

void TEditsPanel::CheckAll()
{
    // Disabled boxes are skipped. They are either read-only fields, which stay unchecked, or
    // always-sent fields, which are already checked.
    for (TFieldEntry& field : Fields)
        if (field.SelectBox->isEnabled())
            field.SelectBox->setChecked(true);
    if (ButtonPanel && AnyChecked())
        ButtonPanel->SetCheckedBtn->setEnabled(true);
}

void TEditsPanel::ClearChecks()
{
    // Every box is unchecked, disabled ones included.
    for (TFieldEntry& field : Fields)
        field.SelectBox->setChecked(false);
    if (ButtonPanel && !AnyChecked())
        ButtonPanel->SetCheckedBtn->setEnabled(false);
}

// ---- field operations ----

void TEditsPanel::HideField(int index)
{
    if (!ValidIndex(index))
        return;
    TFieldEntry& field = Fields[static_cast<std::size_t>(index)];
    if (Binding)
        Binding->Request.varList.at(index).flags |= NmVarFlag::Hidden;
    field.ValueControl->hide();
    field.SelectBox->hide();
    field.Label->hide();
}

void TEditsPanel::ShowField(int index)
{
    if (!ValidIndex(index))
        return;
    TFieldEntry& field = Fields[static_cast<std::size_t>(index)];
    // The flag is cleared, so the next layout gives the row its place again. Until then it shows
    // at its old position.
    if (Binding)
        Binding->Request.varList.at(index).flags &= ~std::uint32_t(NmVarFlag::Hidden);
    field.ValueControl->show();
    field.Label->show();
    // A read-only field keeps its select box out of sight.
    field.SelectBox->setVisible(field.SelectBoxShown && !m_selectBoxesHidden);
}

void TEditsPanel::UncheckField(int index)
{
    if (!ValidIndex(index))
        return;
    Fields[static_cast<std::size_t>(index)].SelectBox->setChecked(false);
    UpdateSetButton();
}

void TEditsPanel::ClearField(int index)
{
    if (!ValidIndex(index))
        return;
    TFieldEntry& field = Fields[static_cast<std::size_t>(index)];
    if (QLineEdit* edit = field.edit())
        edit->clear();
    else if (QComboBox* combo = field.combo())
        combo->setCurrentIndex(-1);
    if (Binding)
        Binding->Request.varList.at(index).value.clear();
}

void TEditsPanel::ClearFields()
{
    for (int i = 0; i < FieldCount(); ++i)
        ClearField(i);
}

void TEditsPanel::SetFieldFormat(int index, const QString& format)
{
    SetFieldFormatWithCheck(index, format, NmSNMPRequest2Edits::EditCheck());
}

void TEditsPanel::SetFieldFormatWithCheck(int index, const QString& format, NmSNMPRequest2Edits::EditCheck check)
{
    if (!ValidIndex(index))
        return;
    TFieldEntry& field = Fields[static_cast<std::size_t>(index)];
    if (field.Kind == SentComboBox)
        throw NmException(QStringLiteral("Can not set Var format to a ComboBox."));
    // Kind 4 is accepted here, unlike in SetOctetItem, and a kind-1 field left unbound is accepted
    // as well.
    if ((field.Kind != ReadOnlyEdit && field.Kind != SentEdit && field.Kind != ReadOnlyOptionEdit) || !field.edit()
        || !Binding)
        throw NmException(QStringLiteral("Unknow UI Control type."));

    const QString oldFormat = field.Format;
    const NmSNMPRequest2Edits::EditCheck oldCheck = field.Check;
    // The old binding must be removed before the edit can be bound again with the new format.
    Binding->Unbind(index);
    try {
        if (check)
            Binding->BindEditWithCheck(index, format, field.edit(), check);
        else
            Binding->BindEdit(index, format, field.edit());
    } catch (...) {
        // A malformed format leaves the field as it was.
        field.Format = oldFormat;
        field.Check = oldCheck;
        // BindField rebinds with the restored Format and Check before the exception goes on to the
        // caller.
        BindField(index);
        throw;
    }
    field.Format = format;
    // Format and Check are stored only after the binding succeeded, so that a later BindField
    // reuses them.
    field.Check = std::move(check);
}

void TEditsPanel::SetOctetItem(int index, int columns, int bits)
{
    if (!ValidIndex(index))
        return;
    TFieldEntry& field = Fields[static_cast<std::size_t>(index)];
    if ((field.Kind != ReadOnlyEdit && field.Kind != SentEdit) || !field.edit())
        throw NmException(QStringLiteral("You can only assign Octet Item to a Edit."));
    // At least one box per row is kept. A bit count of 0 leaves the field without a bit-picker,
    // even though the filter is installed.
    field.OctetColumns = std::max(1, columns);
    field.OctetBits = std::max(0, bits);
    QLineEdit* edit = field.edit();
    edit->setReadOnly(true);
    // The panel watches the edit's mouse events, and eventFilter opens the picker from them.
    edit->installEventFilter(this);
}

void TEditsPanel::OpenBitPicker(int index)
{
    if (!Binding || !ValidIndex(index))
        return;
    TFieldEntry& field = Fields[static_cast<std::size_t>(index)];
    if (!field.isOctetItem())
        return;
    NmSNMPVarItem& item = Binding->Request.varList.at(index);
    const bool sent = field.Kind == SentEdit;
    // The picker is read-only when the field's value is not sent.
    TOctetItemForm picker(window(), item.label, field.OctetColumns, field.OctetBits, !sent);

    // Every box needs its bit: a short or empty value is padded with zero
    // octets while the picker is open.
    const QString savedValue = item.value;
    // A value that isMarker recognises is converted as empty, so all its bits start clear.
    const bool marker = NmSNMPVarItem::isMarker(item.value);
    QByteArray octets = NmSNMPRequest2Controls::TextToValue(marker ? QString() : item.value, item.syntax);
    // The octets needed are rounded up. For example, 12 bits need (12 + 7) / 8 = 2 octets, so a
    // one-octet value gets a zero octet appended.
    const int needed = (field.OctetBits + 7) / 8;
    if (octets.size() < needed) {
        octets.append(QByteArray(needed - octets.size(), '\0'));
        item.value = NmSNMPRequest2Controls::ValueToText(octets, item.syntax);
    }

    // The edit gets its binding back, with the stored format and check, and shows the descriptor's
    // value again.
    const auto bindEditAgain = [&] {
        Binding->Unbind(index);
        BindField(index);
        Binding->ValuesToControls(index);
    };
    bool accepted = false;
    Binding->Unbind(index);
    try {
        // The edit binding is replaced by one to the picker's boxes, so ValuesToControls sets the
        // boxes from the padded value.
        Binding->BindBits(index, picker.BitsText(), QList<QWidget*>(picker.Boxes.begin(), picker.Boxes.end()));
        Binding->ValuesToControls(index);
        accepted = picker.exec() == QDialog::Accepted;
        // Only an accepted picker on a sent field writes the boxes back into the descriptor.
        if (accepted && sent && Binding)
            Binding->ControlsToValues(index);
    } catch (...) {
        item.value = savedValue;
        bindEditAgain();
        throw;
    }
    if (!Binding)
        return; // the window closed meanwhile
    // In all other cases the value from before padding is restored, so opening the picker changes
    // nothing.
    if (!accepted || !sent)
        item.value = savedValue;
    bindEditAgain();
}

bool TEditsPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Only release and double click open the picker, so one press-and-release opens it once.
    if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonDblClick) {
        for (int i = 0; i < FieldCount(); ++i) {
            if (Fields[static_cast<std::size_t>(i)].ValueControl != watched
                || !Fields[static_cast<std::size_t>(i)].isOctetItem())
                continue;
            try {
                OpenBitPicker(i);
            } catch (const NmException& e) {
                ShowFailure(e.message());
            } catch (const std::exception& e) {
                ShowFailure(QString::fromUtf8(e.what()));
            }
            // The click is consumed, so the read-only edit does not handle it as well.
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

// ---- Set Checked ----

bool TEditsPanel::IsEmpty(const TFieldEntry& field) const
{
    // A value control tagged 99 is never empty, whatever its text.
    if (Tag(field.ValueControl) == NeverEmptyTag)
        return false;
    if (const QLineEdit* edit = field.edit())
        return edit->text().isEmpty();
    if (const QComboBox* combo = field.combo())
        return combo->currentIndex() < 0 || combo->currentText().isEmpty();
    return false;
}

void TEditsPanel::SetChecked()
{
    if (!Binding)
        return;
    NmSNMPRequest2Edits* binding = Binding;
    NmSNMPVarList& list = binding->Request.varList;
    // The binding's asynchronous mode is off for this call and restored at the end, if the binding
    // still exists.
    const bool wasAsynchronous = binding->Asynchronous;
    binding->Asynchronous = false;

    // What is not checked is not sent.
    std::vector<int> excludedHere;
    bool anyEmpty = false;
    // The loop stops at the shorter of the field count and the list.
    for (int i = 0; i < FieldCount() && i < list.count(); ++i) {
        const TFieldEntry& field = Fields[static_cast<std::size_t>(i)];
        if (!field.SelectBox->isChecked()) {
            // For example, with field 1 unchecked and field 2 unchecked but already Excluded, only
            // 1 is recorded and later cleared.
            if (!list.at(i).has(NmVarFlag::Excluded)) {
                list.at(i).flags |= NmVarFlag::Excluded;
                excludedHere.push_back(i);
            }
        } else if (IsEmpty(field)) {
            anyEmpty = true;
        }
    }

    // One empty checked field stops the whole set, and the dialog stays open.
    if (anyEmpty) {
        NmDialogs::show(window(), NmDialogs::Kind::Warning, QStringLiteral("Some items are empty."), QMessageBox::Ok);
    } else {
        // The controls are taken after the exclusions: a field that is not
        // sent may be empty whatever its syntax.
        try {
            binding->PrepareSet();
            binding->Set(false, false, QString());
        } catch (const NmException& e) {
            binding->ShowSetFailure(e.message());
        } catch (const std::exception& e) {
            binding->ShowSetFailure(QString::fromUtf8(e.what()));
        }
    }

    // Binding is checked again because it may have been released while Set ran.
    if (Binding) {
        for (const int i : excludedHere)
            list.at(i).flags &= ~std::uint32_t(NmVarFlag::Excluded);
        binding->Asynchronous = wasAsynchronous;
    }
    // The hosting dialog closes whenever no checked field was empty.
    if (!anyEmpty && HostDialog)
        HostDialog->accept();
}

void TEditsPanel::ShowFailure(const QString& text)
{
    // A binding that has a status line reports there. Otherwise, or without a binding, a message
    // box is shown.
    if (Binding && Binding->StatusTarget)
        Binding->ShowStatus(text);
    else
        NmDialogs::showMessage(window(), text);
}

void TEditsPanel::ReleaseBinding()
{
    // Afterwards, most operations return at once. OpenBitPicker and SetChecked check again after
    // their blocking calls.
    Binding = nullptr;
}
