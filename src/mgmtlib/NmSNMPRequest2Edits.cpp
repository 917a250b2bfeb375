#include "mgmtlib/NmSNMPRequest2Edits.h"

#include "mgmtlib/NmEditConstraint.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmHexText.h"
#include "mgmtlib/NmNumList.h"
#include "mgmtlib/NmOptionList.h"
#include "mgmtlib/NmPortList.h"
#include "mgmtlib/NmSNMPStatus.h"
#include "mgmtlib/NmSNMPVarDescriptor.h"
#include "mgmtlib/NmSNMPVarItem.h"
#include "mgmtlib/NmWidgetListItem.h"
#include "mgmtlib/NmWidgetListTools.h"
#include "mgmtlib/NmWidgetOptionList.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTimer>
#include <QTreeWidget>
#include <QtAlgorithms>

#include <algorithm>

namespace {


// The longest OCTET STRING a value can carry: offsets and bit numbers
// beyond it cannot address anything and would only make huge buffers.
constexpr int maxValueBytes = 65535;



bool isTruthSyntax(std::uint32_t syntax)
{
    return syntax == NmSyntax::Boolean || syntax == 193 || syntax == 196;
}

// Syntaxes whose empty text is a value (no octets); for the others an
// empty control means no value was given.
bool mayBeEmpty(std::uint32_t syntax)
{
    switch (syntax) {
    case NmSyntax::BitString:
    case NmSyntax::OctetString:
    case NmSyntax::Opaque:
    case NmSyntax::DisplayString:
    case NmSyntax::PortList:
        return true;
    default:
        return false;
    }
}

enum class ControlKind { Label, CheckBox, ComboBox, RadioGroup, Edit, Other };

ControlKind kindOf(const QWidget* control)
{
    if (qobject_cast<const QLineEdit*>(control))
        return ControlKind::Edit;
    if (qobject_cast<const QComboBox*>(control))
        return ControlKind::ComboBox;
    if (qobject_cast<const QCheckBox*>(control))
        return ControlKind::CheckBox;
    if (qobject_cast<const QGroupBox*>(control))
        return ControlKind::RadioGroup;
    if (qobject_cast<const QLabel*>(control))
        return ControlKind::Label;
    return ControlKind::Other;
}

// Part into value at offset: zero bytes appended until it fits, then the
// covered bytes overwritten; the rest keeps its contents.
void writePart(QByteArray& value, int offset, const QByteArray& part)
{
    if (value.size() < offset + part.size())
        value.append(QByteArray(offset + part.size() - value.size(), '\0'));
    value.replace(offset, part.size(), part);
}

QString radioText(QGroupBox* group)
{
    QAbstractButton* checked = NmWidgetOptionList::buttonGroup(group)->checkedButton();
    return checked ? checked->text() : QString();
}

// Position of a text among the option names, failing that among the values.
int optionPosition(const NmOptionList& options, const QString& text)
{
    return options.indexOfNameOrValue(text);
}

} // namespace

NmSNMPRequest2Edits::NmSNMPRequest2Edits(QWidget* ownerForm)
    : NmSNMPRequest2Controls(ownerForm), Constraints(std::make_unique<NmEditConstraint>(ownerForm, true)),
      m_repaintTimer(std::make_unique<QTimer>())
{
    m_repaintTimer->setSingleShot(true);
    m_repaintTimer->setInterval(RepaintIntervalMs);
    QObject::connect(m_repaintTimer.get(), &QTimer::timeout, [this] {
        FlushRows();
        RestoreListViewUpdates();
    });
}

NmSNMPRequest2Edits::~NmSNMPRequest2Edits()
{
    RestoreListViewUpdates();
    m_repaintTimer.reset();
    qDeleteAll(m_pendingRows);
    m_pendingRows.clear();
    QObject::disconnect(m_selectionConnection);
    Bindings.clear();
    Constraints.reset();
}

// ---- binding ----

void NmSNMPRequest2Edits::CheckIndex(int index) const
{
    if (index < 0 || index >= Request.varList.count())
        NmException::raiseLibrary(NmSNMPStatus::BadAssociatedListKind);
}

void NmSNMPRequest2Edits::BindListView(QTreeWidget* listView, bool disableUntilSelected)
{
    if (!listView)
        NmException::raiseLibrary(NmSNMPStatus::BadControlType);
    QObject::disconnect(m_selectionConnection);
    listView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    listView->setSelectionBehavior(QAbstractItemView::SelectRows);
    listView->setSelectionMode(QAbstractItemView::SingleSelection);
    listView->setAllColumnsShowFocus(true);
    listView->setRootIsDecorated(false);
    listView->setItemsExpandable(false);
    listView->setUniformRowHeights(true);
    listView->setHeaderHidden(false);
    listView->setSortingEnabled(false);
    if (listView->styleSheet().isEmpty()) {
        // Grid lines: item views draw none of their own.
        // A style sheet that styles items must say how a selected one
        // looks too, or the selected row is drawn without its text.
        listView->setStyleSheet(QStringLiteral(
            "QTreeView::item { border-right: 1px solid palette(midlight); border-bottom: 1px solid palette(midlight); }"
            "QTreeView::item:selected { background: palette(highlight); color: palette(highlighted-text); }"));
    }
    ListView = listView;
    DisableUntilSelected = disableUntilSelected;
    // Sorting, finding, Copy and Save as CSV in every list view.
    NmWidgetListTools::Attach(listView);

    m_selectionConnection = QObject::connect(
        listView->selectionModel(), &QItemSelectionModel::selectionChanged, listView,
        [this, listView](const QItemSelection& selected, const QItemSelection& deselected) {
            // Signals must not carry exceptions into the toolkit: a failed
            // transfer is shown where a get error would be.
            try {
                for (const QModelIndex& index : deselected.indexes())
                    if (index.column() == 0)
                        if (QTreeWidgetItem* item = listView->itemFromIndex(index))
                            ListViewSelectItem(listView, item, false);
                for (const QModelIndex& index : selected.indexes())
                    if (index.column() == 0)
                        if (QTreeWidgetItem* item = listView->itemFromIndex(index))
                            ListViewSelectItem(listView, item, true);
            } catch (const NmException& e) {
                TransferFailed(e.message());
            } catch (const std::exception& e) {
                TransferFailed(QString::fromUtf8(e.what()));
            }
        });
    BuildColumns();
}

void NmSNMPRequest2Edits::BindControl(int index, QWidget* control)
{
    CheckIndex(index);
    BindPart(index, 0, Request.varList.at(index).syntax, nullptr, control);
}

void NmSNMPRequest2Edits::BindDropDownList(int index, QComboBox* combo)
{
    CheckIndex(index);
    if (!combo)
        NmException::raiseLibrary(NmSNMPStatus::BadControlType);
    combo->setEditable(false);
    BindControl(index, combo);
}

void NmSNMPRequest2Edits::BindEdit(int index, const QString& format, QLineEdit* edit)
{
    BindEditWithCheck(index, format, edit, EditCheck());
}

void NmSNMPRequest2Edits::BindEditWithCheck(int index, const QString& format, QLineEdit* edit, EditCheck check)
{
    CheckIndex(index);
    if (!edit)
        NmException::raiseLibrary(NmSNMPStatus::BadControlType);
    // One edit takes one specification: a % before one of the conversion letters.
    static const QRegularExpression conversion(QStringLiteral("%[shiufn]"));
    if (format.count(conversion) > 1)
        NmException::raiseLibrary(NmSNMPStatus::TooFewControls);
    if (!format.isEmpty()) {
        if (check)
            Constraints->AttachWithCheck(format, edit, std::move(check));
        else
            Constraints->Attach(format, edit);
    }
    BindControl(index, edit);
}

void NmSNMPRequest2Edits::BindBitCheckBoxes(int index, const QString& bits, std::initializer_list<QCheckBox*> checkBoxes)
{
    QList<QWidget*> controls;
    for (QCheckBox* box : checkBoxes)
        controls.append(box);
    BindBits(index, bits, controls);
}

void NmSNMPRequest2Edits::BindBits(int index, const QString& bits, const QList<QWidget*>& controls)
{
    CheckIndex(index);
    BindPartBits(index, 0, Request.varList.at(index).syntax, nullptr, bits, controls);
}

void NmSNMPRequest2Edits::BindPart(int index, int offset, std::uint32_t syntax, const NmOptionList* options,
                                   QWidget* control)
{
    BindPartControls(index, offset, syntax, options, QList<QWidget*>{control});
}

void NmSNMPRequest2Edits::BindPartControls(int index, int offset, std::uint32_t syntax, const NmOptionList* options,
                                           const QList<QWidget*>& controls)
{
    AddBinding(index, offset, syntax, options, {}, controls);
}

void NmSNMPRequest2Edits::BindPartBits(int index, int offset, std::uint32_t syntax, const NmOptionList* options,
                                       const QString& bits, const QList<QWidget*>& controls)
{
    const NmNumList<unsigned int> numbers(bits, QLatin1Char(','));
    std::vector<int> bitNumbers;
    for (int i = 0; i < numbers.count(); ++i) {
        if (numbers.at(i) >= static_cast<unsigned int>(maxValueBytes) * 8)
            NmException::raiseLibrary(NmSNMPStatus::PartOutOfRange);
        bitNumbers.push_back(static_cast<int>(numbers.at(i)));
    }
    if (bitNumbers.empty() || static_cast<int>(bitNumbers.size()) != controls.size())
        NmException::raiseLibrary(NmSNMPStatus::TooFewControls);
    for (QWidget* control : controls)
        if (!qobject_cast<QCheckBox*>(control))
            NmException::raiseLibrary(NmSNMPStatus::BadControlType);
    AddBinding(index, offset, syntax, options, std::move(bitNumbers), controls);
}

void NmSNMPRequest2Edits::AddBinding(int index, int offset, std::uint32_t syntax, const NmOptionList* options,
                                     std::vector<int> bits, const QList<QWidget*>& controls)
{
    CheckIndex(index);
    if (controls.isEmpty())
        NmException::raiseLibrary(NmSNMPStatus::TooFewControls);
    if (offset < 0 || offset > maxValueBytes)
        NmException::raiseLibrary(NmSNMPStatus::PartOutOfRange);
    // An unknown syntax raises here rather than at the first transfer.
    ExtractPart(QByteArray(), 0, syntax);

    const NmSNMPVarItem& item = Request.varList.at(index);
    auto binding = std::make_unique<ControlBinding>();
    binding->Index = index;
    binding->Offset = offset;
    binding->Syntax = syntax;
    binding->Options = options;
    binding->Bits = std::move(bits);
    const NmOptionList* effective = options ? options : (binding->IsWholeValue(item.syntax) ? item.options : nullptr);

    // Everything is checked before any control changes.
    for (QWidget* control : controls) {
        const ControlKind kind = control ? kindOf(control) : ControlKind::Other;
        if (kind == ControlKind::Other)
            NmException::raiseLibrary(NmSNMPStatus::BadControlType);
        if (kind == ControlKind::ComboBox || kind == ControlKind::RadioGroup) {
            if (!effective)
                NmException::raiseLibrary(NmSNMPStatus::NoOptionList);
            // Values named by their leading text need an edit beside the
            // combo box for the rest of the text.
            if (kind == ControlKind::ComboBox && effective->kind() == NmOptionList::TextPrefixes)
                NmException::raiseLibrary(NmSNMPStatus::TooFewControls);
        }
    }
    for (QWidget* control : controls) {
        if (auto* combo = qobject_cast<QComboBox*>(control))
            NmWidgetOptionList::fillComboBox(*effective, combo);
        else if (auto* group = qobject_cast<QGroupBox*>(control))
            NmWidgetOptionList::fillRadioGroup(*effective, group);
        binding->Controls.append(control);
    }
    binding->ControlCount = static_cast<int>(binding->Controls.size());
    Bindings.push_back(std::move(binding));
}

void NmSNMPRequest2Edits::Unbind(int index)
{
    for (auto it = Bindings.begin(); it != Bindings.end();) {
        if ((*it)->Index != index) {
            ++it;
            continue;
        }
        for (const QPointer<QWidget>& control : (*it)->Controls)
            if (auto* edit = qobject_cast<QLineEdit*>(control.data()); edit && Constraints->record(edit))
                Constraints->Detach(edit);
        it = Bindings.erase(it);
    }
}

void NmSNMPRequest2Edits::SetConstraintOwner(QWidget* form)
{
    Constraints->SetOwnerWindow(form);
}

void NmSNMPRequest2Edits::SetControlsEnabled(bool enabled)
{
    for (const auto& binding : Bindings)
        for (const QPointer<QWidget>& control : binding->Controls)
            if (control)
                control->setEnabled(enabled);
}

namespace {

// A control the window hid on purpose, not one whose window is not shown yet.
bool keptHidden(const QWidget* control)
{
    return control->testAttribute(Qt::WA_WState_ExplicitShowHide) && control->isHidden();
}

} // namespace

void NmSNMPRequest2Edits::ClearControls()
{
    for (const auto& binding : Bindings)
        for (const QPointer<QWidget>& pointer : binding->Controls) {
            QWidget* control = pointer.data();
            if (!control || keptHidden(control))
                continue;
            switch (kindOf(control)) {
            case ControlKind::Label:
                static_cast<QLabel*>(control)->clear();
                break;
            case ControlKind::CheckBox:
                static_cast<QCheckBox*>(control)->setChecked(false);
                break;
            case ControlKind::ComboBox:
                static_cast<QComboBox*>(control)->setCurrentIndex(-1);
                break;
            case ControlKind::RadioGroup:
                NmWidgetOptionList::clearRadioItems(static_cast<QGroupBox*>(control));
                break;
            case ControlKind::Edit: {
                auto* edit = static_cast<QLineEdit*>(control);
                edit->clear();
                if (Constraints->record(edit))
                    Constraints->AcceptText(edit);
                break;
            }
            case ControlKind::Other:
                break;
            }
        }
}

// ---- values to controls ----

void NmSNMPRequest2Edits::ValuesToControls(int index)
{
    NmSNMPVarList& list = Request.varList;
    for (const auto& bindingPtr : Bindings) {
        const ControlBinding& b = *bindingPtr;
        if ((index != -1 && b.Index != index) || b.Index >= list.count())
            continue;
        const NmSNMPVarItem& item = list.at(b.Index);
        if (item.has(NmVarFlag::Excluded))
            continue;

        // Markers pass through untouched: there are no bytes behind them.
        const bool marker = NmSNMPVarItem::isMarker(item.value);
        QString text = item.value;
        if (item.options && !marker)
            text = item.options->nameToValue(text);
        QByteArray value;
        const bool needBytes = !marker && (!b.IsWholeValue(item.syntax) || !b.Bits.empty());
        if (needBytes)
            value = TextToValue(text, item.syntax);

        const NmOptionList* options = b.Options;
        if (!b.IsWholeValue(item.syntax)) {
            if (!marker) {
                value = ExtractPart(value, b.Offset, b.Syntax);
                text = ValueToText(value, b.Syntax);
            }
        } else if (!options) {
            options = item.options;
        }
        if (options && !marker)
            text = options->valueToName(text);

        bool bitsPastTheEnd = false;
        for (int i = 0; i < b.Controls.size(); ++i) {
            QWidget* control = b.Controls[i].data();
            if (!control)
                continue; // the window destroyed it
            switch (kindOf(control)) {
            case ControlKind::Label:
                static_cast<QLabel*>(control)->setText(text);
                break;
            case ControlKind::CheckBox: {
                auto* box = static_cast<QCheckBox*>(control);
                if (!b.Bits.empty()) {
                    const int bit = b.Bits[static_cast<std::size_t>(i)];
                    if (marker) {
                        box->setChecked(false);
                        break;
                    }
                    const int byte = bit / 8;
                    if (byte >= value.size()) {
                        // A box past the end of a short value shows no
                        // port rather than what an earlier value left in
                        // it, which a write would send; the error is
                        // raised once every box of the binding is shown.
                        box->setChecked(false);
                        bitsPastTheEnd = true;
                        break;
                    }
                    box->setChecked((static_cast<unsigned char>(value[byte]) & (0x80 >> (bit % 8))) != 0);
                } else if (options) {
                    box->setChecked(optionPosition(*options, text) > 0);
                } else if (isTruthSyntax(b.Syntax)) {
                    box->setChecked(text == QLatin1String("true"));
                } else {
                    NmException::raiseLibrary(NmSNMPStatus::BadPartSyntax);
                }
                break;
            }
            case ControlKind::ComboBox: {
                auto* combo = static_cast<QComboBox*>(control);
                if (options)
                    NmWidgetOptionList::selectInComboBox(*options, combo, text);
                else
                    combo->setCurrentIndex(combo->findText(text, Qt::MatchFixedString));
                break;
            }
            case ControlKind::RadioGroup: {
                auto* group = static_cast<QGroupBox*>(control);
                if (options)
                    NmWidgetOptionList::selectRadioItem(*options, group, text);
                break;
            }
            case ControlKind::Edit: {
                auto* edit = static_cast<QLineEdit*>(control);
                edit->setText(b.Syntax == NmSyntax::PortList && !marker ? NmPortList::fromBitMap(text) : text);
                // A failed check puts back the value last shown, not an empty text.
                if (Constraints->record(edit))
                    Constraints->AcceptText(edit);
                break;
            }
            case ControlKind::Other:
                NmException::raiseLibrary(NmSNMPStatus::BadControlType);
            }
        }
        if (bitsPastTheEnd)
            NmException::raiseLibrary(NmSNMPStatus::PartOutOfRange);
    }
}

// ---- controls to values ----

QString NmSNMPRequest2Edits::ValueTextBeforePrepare(int index) const
{
    return index < static_cast<int>(m_valuesBeforePrepare.size()) ? m_valuesBeforePrepare[static_cast<std::size_t>(index)]
                                                                  : QString();
}

void NmSNMPRequest2Edits::ControlsToValues(int index)
{
    NmSNMPVarList& list = Request.varList;
    for (int i = 0; i < list.count(); ++i) {
        if ((index != -1 && i != index) || !list.isWritable(i))
            continue;
        std::vector<const ControlBinding*> bound;
        for (const auto& b : Bindings)
            if (b->Index == i)
                bound.push_back(b.get());
        if (bound.empty())
            continue;

        NmSNMPVarItem& item = list.at(i);
        QString text = NmSNMPVarItem::isMarker(item.value) ? QString() : item.value;
        if (item.options)
            text = item.options->nameToValue(text);
        // The current bytes are needed only where a part is merged into them.
        QByteArray value;
        bool haveValue = false;
        const auto currentValue = [&]() -> QByteArray& {
            if (!haveValue) {
                value = TextToValue(text, item.syntax);
                haveValue = true;
            }
            return value;
        };

        bool first = true;
        for (const ControlBinding* b : bound) {
            const bool whole = b->IsWholeValue(item.syntax);
            if (first && item.syntax == NmSyntax::DisplayString) {
                // The controls make up the whole text.
                value.clear();
                haveValue = true;
            }
            first = false;
            const NmOptionList* options = b->Options ? b->Options : (whole ? item.options : nullptr);

            if (!b->Bits.empty()) {
                // Bits of the controls only: the other bits of the bytes stay.
                QByteArray& current = currentValue();
                QByteArray part = current.mid(b->Offset);
                for (int c = 0; c < b->Controls.size(); ++c) {
                    auto* box = qobject_cast<QCheckBox*>(b->Controls[c].data());
                    if (!box)
                        continue;
                    const int bit = b->Bits[static_cast<std::size_t>(c)];
                    const int byte = bit / 8;
                    if (part.size() <= byte)
                        part.append(QByteArray(byte + 1 - part.size(), '\0'));
                    const auto mask = static_cast<unsigned char>(0x80 >> (bit % 8));
                    auto octet = static_cast<unsigned char>(part[byte]);
                    octet = box->isChecked() ? (octet | mask) : (octet & ~mask);
                    part[byte] = static_cast<char>(octet);
                }
                writePart(current, b->Offset, part);
                continue;
            }

            for (const QPointer<QWidget>& pointer : b->Controls) {
                QWidget* control = pointer.data();
                if (!control)
                    continue;
                QString partText;
                switch (kindOf(control)) {
                case ControlKind::Label:
                    partText = static_cast<QLabel*>(control)->text();
                    break;
                case ControlKind::ComboBox: {
                    auto* combo = static_cast<QComboBox*>(control);
                    partText = combo->currentIndex() >= 0 ? combo->itemText(combo->currentIndex()) : QString();
                    break;
                }
                case ControlKind::RadioGroup:
                    partText = radioText(static_cast<QGroupBox*>(control));
                    break;
                case ControlKind::Edit: {
                    partText = static_cast<QLineEdit*>(control)->text();
                    if (b->Syntax == NmSyntax::PortList) {
                        // The current octets give the number of ports.
                        QString currentHex = whole ? text : NmHexText::fromOctets(currentValue().mid(b->Offset));
                        if (currentHex.isEmpty() && whole) {
                            currentHex = ValueTextBeforePrepare(i);
                            if (NmSNMPVarItem::isMarker(currentHex))
                                currentHex.clear();
                        }
                        // "0" is how an empty set of ports is shown.
                        const QString ports = partText.trimmed() == QLatin1String("0") ? QString() : partText;
                        QString hex;
                        if (!NmPortList::toBitMap(ports, currentHex, hex))
                            NmException::raiseLibrary(NmSNMPStatus::BadPartValue);
                        partText = hex;
                    }
                    break;
                }
                case ControlKind::CheckBox: {
                    const bool checked = static_cast<QCheckBox*>(control)->isChecked();
                    if (options) {
                        if (options->count() < 2)
                            NmException::raiseLibrary(NmSNMPStatus::NoOptionList);
                        partText = options->at(checked ? 1 : 0).name;
                    } else if (isTruthSyntax(b->Syntax)) {
                        partText = checked ? QStringLiteral("true") : QStringLiteral("false");
                    } else {
                        NmException::raiseLibrary(NmSNMPStatus::BadPartSyntax);
                    }
                    break;
                }
                case ControlKind::Other:
                    NmException::raiseLibrary(NmSNMPStatus::BadControlType);
                }
                if (options)
                    partText = options->nameToValue(partText);
                // An empty control gives no value to send for a number, an
                // address or a time: stop before anything goes out.
                if (partText.isEmpty() && !mayBeEmpty(b->Syntax) && !isTruthSyntax(b->Syntax))
                    NmException::raiseLibrary(NmSNMPStatus::BadPartValue);
                const QByteArray part = TextToValue(partText, b->Syntax);
                if (whole) {
                    // The control holds the whole value: nothing of the old one stays.
                    value = part;
                    haveValue = true;
                } else {
                    writePart(currentValue(), b->Offset, part);
                }
            }
        }

        QString newText = ValueToText(currentValue(), item.syntax);
        if (item.options)
            newText = item.options->valueToName(newText);
        item.value = newText;
    }
}

// ---- list view ----

void NmSNMPRequest2Edits::ComputeColumns()
{
    const NmSNMPVarList& list = Request.varList;
    m_columns.clear();
    for (int i = 0; i < list.count(); ++i)
        if (list.isZeroWidth(i))
            m_columns.push_back(i);
    for (int i = 0; i < list.count(); ++i)
        if (list.isListed(i))
            m_columns.push_back(i);
}

bool NmSNMPRequest2Edits::ColumnsFitTheList() const
{
    const NmSNMPVarList& list = Request.varList;
    if (m_columns.empty() || static_cast<int>(m_columns.size()) != list.zeroWidthCount() + list.listedCount())
        return false;
    return std::all_of(m_columns.begin(), m_columns.end(), [&list](int i) { return i < list.count(); });
}

void NmSNMPRequest2Edits::BuildColumns()
{
    // Windows switch descriptors between 6 and 32 around a write, and a
    // refresh may run before they switch back: the columns keep the
    // descriptors they were made for, so rows stay under their headers and
    // are read back into the descriptors they came from.
    if (!ColumnsFitTheList())
        ComputeColumns();
    QTreeWidget* view = ListView.data();
    if (!view)
        return;
    const NmSNMPVarList& list = Request.varList;
    const int needed = static_cast<int>(m_columns.size());
    // A fresh tree has one column headed "1": that is no design of the window.
    int designed = view->columnCount();
    if (designed == 1 && view->headerItem() && view->headerItem()->text(0) == QLatin1String("1"))
        designed = 0;
    if (designed >= needed && designed > 0)
        return;

    ComputeColumns();
    QStringList labels;
    for (const int i : m_columns)
        labels << list.at(i).label;
    view->clear();
    view->setColumnCount(needed);
    view->setHeaderLabels(labels);
    QHeaderView* header = view->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::Interactive);
    const int zeroWidth = list.zeroWidthCount();
    for (int c = 0; c < needed; ++c)
        view->setColumnWidth(c, c < zeroWidth ? 0 : header->sectionSizeHint(c));
}

void NmSNMPRequest2Edits::AddRow()
{
    QTreeWidget* view = ListView.data();
    if (!view)
        return;
    ClearRowsOfTheLastRead();
    FlushRows(); // rows of a walk still waiting go first
    QTreeWidgetItem* row = MakeRowItem();
    view->addTopLevelItem(row);
    if (NmWidgetListTools* tools = NmWidgetListTools::Of(view))
        tools->RowAdded(row);
}

void NmSNMPRequest2Edits::QueueRow()
{
    if (!ListView)
        return;
    // Rows wait here and go into the view together on the repaint tick: a
    // tree view lays out all its rows after every insertion, so inserting
    // one by one would make a long read quadratic.
    m_pendingRows.append(MakeRowItem());
    if (!m_repaintTimer->isActive())
        m_repaintTimer->start(); // however the walk ends, they are shown soon after
}

QTreeWidgetItem* NmSNMPRequest2Edits::MakeRowItem()
{
    if (!ColumnsFitTheList())
        ComputeColumns();
    const NmSNMPVarList& list = Request.varList;
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(m_columns.size()));
    for (const int i : m_columns) {
        const NmSNMPVarItem& item = list.at(i);
        if (item.syntax == NmSyntax::PortList && !NmSNMPVarItem::isMarker(item.value))
            texts << NmPortList::fromBitMap(item.value, true);
        else
            texts << item.value;
    }
    return new NmWidgetListItem(texts);
}

void NmSNMPRequest2Edits::FlushRows()
{
    if (m_pendingRows.isEmpty())
        return;
    ClearRowsOfTheLastRead();
    QList<QTreeWidgetItem*> rows;
    rows.swap(m_pendingRows);
    QTreeWidget* view = ListView.data();
    if (!view) {
        qDeleteAll(rows);
        return;
    }
    QElapsedTimer cost;
    cost.start();
    view->addTopLevelItems(rows);
    if (NmWidgetListTools* tools = NmWidgetListTools::Of(view))
        for (QTreeWidgetItem* row : rows)
            tools->RowAdded(row);
    // Laid out now, once, instead of by the view's own delayed layout, so
    // its cost is known and sets the next tick.
    view->doItemsLayout();
    m_flushIntervalMs = std::max<qint64>(RepaintIntervalMs, cost.elapsed() * LayoutShareDivisor);
    m_repaintTimer->setInterval(static_cast<int>(std::min<qint64>(m_flushIntervalMs, 60000)));
}

void NmSNMPRequest2Edits::FitColumnsToContents()
{
    QTreeWidget* view = ListView.data();
    if (!view)
        return;
    QHeaderView* header = view->header();
    const int cap = std::max(ColumnCapMinimum, view->viewport()->width() * 2 / 3);
    for (int c = 0; c < view->columnCount(); ++c) {
        const int current = view->columnWidth(c);
        // Zero-width columns are hidden on purpose.
        if (current == 0 || header->isSectionHidden(c))
            continue;
        const int wanted = std::min(cap, std::max(static_cast<const QAbstractItemView*>(view)->sizeHintForColumn(c), header->sectionSizeHint(c)));
        if (wanted > current)
            view->setColumnWidth(c, wanted);
    }
}

void NmSNMPRequest2Edits::SelectedRowToValues()
{
    QTreeWidget* view = ListView.data();
    if (!view)
        return;
    const QList<QTreeWidgetItem*> selected = view->selectedItems();
    if (selected.isEmpty())
        return;
    QTreeWidgetItem* row = selected.first();
    NmSNMPVarList& list = Request.varList;
    for (std::size_t c = 0; c < m_columns.size(); ++c) {
        const int i = m_columns[c];
        if (i >= list.count())
            continue;
        QString text = row->text(static_cast<int>(c));
        if (list.at(i).syntax == NmSyntax::PortList && text.contains(QLatin1Char('[')))
            text = NmPortList::bracketedBitMap(text);
        list.at(i).value = text;
    }
}

void NmSNMPRequest2Edits::ListViewSelectItem(QTreeWidget* sender, QTreeWidgetItem* item, bool selected)
{
    if (SavedOnSelectItem)
        SavedOnSelectItem(sender, item, selected);
    if (!selected)
        return;
    if (DisableUntilSelected)
        SetControlsEnabled(true);
    if (ListView)
        SelectedRowToValues();
    ValuesToControls(-1);
}

void NmSNMPRequest2Edits::TransferFailed(const QString& message)
{
    if (StatusTarget)
        ShowStatus(message);
    else
        ShowMessageBox(message);
}

// ---- hooks ----

void NmSNMPRequest2Edits::BeforeGet()
{
    m_walkClock.invalidate();
    m_flushIntervalMs = RepaintIntervalMs;
    m_repaintTimer->setInterval(RepaintIntervalMs);
    qDeleteAll(m_pendingRows);
    m_pendingRows.clear();
    if (ListView) {
        BuildColumns();
        // The rows shown stay until the read brings its first row or ends
        // well: a read that fails keeps what the last one showed.
        m_clearBeforeFirstRow = true;
        m_errorsBeforeGet = Request.errorCount();
        // A stopped request reads nothing: the list is emptied as the get starts.
        if (!Request.active)
            ClearRowsOfTheLastRead();
    }
    if (OnBeforeGet)
        OnBeforeGet();
}

void NmSNMPRequest2Edits::ClearRowsOfTheLastRead()
{
    if (!m_clearBeforeFirstRow)
        return;
    m_clearBeforeFirstRow = false;
    if (ListView)
        ListView->clear();
}

void NmSNMPRequest2Edits::BeforeSet()
{
    if (OnBeforeSet)
        OnBeforeSet();
}

void NmSNMPRequest2Edits::RowReceived()
{
    if (ListView) {
        QueueRow();
        ProcessMessagesDuringWalk();
    } else {
        ValuesToControls(-1);
    }
}

void NmSNMPRequest2Edits::ProcessMessagesDuringWalk()
{
    // Rows appear while the walk goes on and the window stays usable (its
    // count box counts them, Stop can end the walk): the rows received go
    // into the list view together every RepaintIntervalMs, when it is laid
    // out and repainted and timers run; input and other messages are
    // processed after every row.
    if (!m_walkClock.isValid() || m_walkClock.elapsed() >= m_flushIntervalMs) {
        m_walkClock.restart();
        m_repaintTimer->stop();
        FlushRows();
        RestoreListViewUpdates();
        QCoreApplication::processEvents();
        return;
    }
    QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
}

void NmSNMPRequest2Edits::RestoreListViewUpdates()
{
    m_repaintTimer->stop();
    if (ListView && !ListView->updatesEnabled())
        ListView->setUpdatesEnabled(true);
}

void NmSNMPRequest2Edits::PrepareSet()
{
    NmSNMPVarList& list = Request.varList;
    m_valuesBeforePrepare.assign(static_cast<std::size_t>(list.count()), QString());
    for (int i = 0; i < list.count(); ++i) {
        m_valuesBeforePrepare[static_cast<std::size_t>(i)] = list.at(i).value;
        list.at(i).value.clear();
    }
    if (ListView)
        SelectedRowToValues();
    ControlsToValues(-1);
}

void NmSNMPRequest2Edits::GetDone()
{
    FlushRows();
    // A read that ended without a row and without an error: the table is empty now.
    if (Request.errorCount() == m_errorsBeforeGet)
        ClearRowsOfTheLastRead();
    RestoreListViewUpdates();
    // The order and the find text the user chose hold for the rows read again.
    if (ListView)
        if (NmWidgetListTools* tools = NmWidgetListTools::Of(ListView))
            tools->RowsRead();
    FitColumnsToContents();
    if (ListView && DisableUntilSelected && Request.varList.kind() == NmSNMPVarList::ListedTable)
        SetControlsEnabled(false);
    if (OnGetDone)
        OnGetDone();
}

void NmSNMPRequest2Edits::SetDone()
{
    if (OnSetDone)
        OnSetDone();
}
