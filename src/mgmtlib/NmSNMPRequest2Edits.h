#pragma once
// The binding almost every window uses: a list view that shows a table one
// row per entry, and control bindings that tie descriptors of the request's
// variable list to edits, combo boxes, radio groups, check boxes and labels.
// Values move both ways between the descriptors' value texts and the
// controls; every get rebuilds the list view, selecting a row makes it the
// current values, bound edits get their input constraints, and a set with
// prepare takes the controls' contents back first.
//
// Control kinds: QTreeWidget (list view), QLineEdit (edit), QComboBox,
// QCheckBox, QGroupBox holding a QButtonGroup of radio buttons (radio group,
// see NmWidgetOptionList), QLabel (label or static text).
//
// The window's own slots on the controls' signals stay connected: a binding
// adds no handler of its own to combo boxes, check boxes and radio groups,
// so nothing has to be kept and put back for them.
#include "mgmtlib/NmSNMPRequest2Controls.h"

#include <QElapsedTimer>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class NmEditConstraint;
class NmOptionList;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QTreeWidget;
class QTimer;
class QTreeWidgetItem;

class NmSNMPRequest2Edits : public NmSNMPRequest2Controls {
public:
    // One binding call: controls tied to a descriptor, or to a field of its value.
    struct ControlBinding {
        int Index = 0;                         // descriptor position in the variable list
        int Offset = 0;                        // byte offset of the bound part; 0 for the whole value
        std::uint32_t Syntax = 0;              // syntax of the bound part
        const NmOptionList* Options = nullptr; // the binding's own option list
        int ControlCount = 0;
        std::vector<int> Bits;                 // bit binding: one bit number per control
        QList<QPointer<QWidget>> Controls;

        bool IsWholeValue(std::uint32_t descriptorSyntax) const { return Offset == 0 && Syntax == descriptorSyntax; }
    };
    using EditCheck = std::function<bool(QLineEdit* edit)>;
    // During a walk the list view is laid out and repainted at most this
    // often, and never more often than LayoutShareDivisor times what its
    // last layout cost: a tree view lays out every row it holds after an
    // insertion, so a fixed tick would make a long read quadratic, while a
    // tick that grows with the list keeps layout a fixed share of the read.
    static constexpr int RepaintIntervalMs = 40;
    static constexpr int LayoutShareDivisor = 4;
    using SelectItemHandler = std::function<void(QTreeWidget* sender, QTreeWidgetItem* item, bool selected)>;

    // Members, in their defined order.
    std::function<void()> OnBeforeGet; // at the end of BeforeGet
    std::function<void()> OnBeforeSet;
    std::function<void()> OnGetDone;   // at the end of GetDone
    std::function<void()> OnSetDone;
    SelectItemHandler SavedOnSelectItem; // runs first in ListViewSelectItem
    QPointer<QTreeWidget> ListView;
    std::vector<std::unique_ptr<ControlBinding>> Bindings; // in the order they were made
    std::unique_ptr<NmEditConstraint> Constraints;         // of the bound edits
    bool DisableUntilSelected = true;

    explicit NmSNMPRequest2Edits(QWidget* ownerForm);
    ~NmSNMPRequest2Edits() override;

    // Read-only, whole-row single selection, grid lines, header shown;
    // installs ListViewSelectItem on its selection and builds the columns.
    void BindListView(QTreeWidget* listView, bool disableUntilSelected = true);
    // A whole-value binding of one control with the descriptor's option list.
    void BindControl(int index, QWidget* control);
    // A combo box without free text, then as BindControl.
    void BindDropDownList(int index, QComboBox* combo);
    // The format string's constraint on the edit, then a whole-value
    // binding; a malformed format raises and binds nothing. An empty format
    // binds the edit without a constraint.
    void BindEdit(int index, const QString& format, QLineEdit* edit);
    // The same with the window's own exit check (option Z).
    void BindEditWithCheck(int index, const QString& format, QLineEdit* edit, EditCheck check);
    // bits: comma-separated bit numbers, one check box per listed bit, in
    // order (bit 0 is the most significant bit of the first byte).
    void BindBitCheckBoxes(int index, const QString& bits, std::initializer_list<QCheckBox*> checkBoxes);
    void BindBits(int index, const QString& bits, const QList<QWidget*>& controls);
    // The general forms: a field of the given syntax at the byte offset.
    void BindPart(int index, int offset, std::uint32_t syntax, const NmOptionList* options, QWidget* control);
    void BindPartControls(int index, int offset, std::uint32_t syntax, const NmOptionList* options,
                          const QList<QWidget*>& controls);
    void BindPartBits(int index, int offset, std::uint32_t syntax, const NmOptionList* options, const QString& bits,
                      const QList<QWidget*>& controls);
    // Removes every binding of the descriptor; bound edits lose their constraint.
    void Unbind(int index);
    // The constraints' message boxes and focus moves go to this form.
    void SetConstraintOwner(QWidget* form);

    // The transfers; index -1 means every descriptor. A transfer stops at
    // the first error (NmException); what it handled before keeps its new contents.
    void ValuesToControls(int index = -1);
    void ControlsToValues(int index = -1);
    void SetControlsEnabled(bool enabled);
    // Every bound control in sight shows no value: edits and labels empty,
    // no combo item and no radio button chosen, no box ticked. What a
    // window shows before the device has given anything. Controls the
    // window keeps hidden (fixed values it writes) keep theirs.
    void ClearControls();

    // List-view operations.
    void BuildColumns();
    // Appends the row in the value texts to the list view at once.
    void AddRow();
    // During a read: the row waits and goes in with the others received on
    // the repaint tick or when the read ends (FlushRows). Both make the row
    // with MakeRowItem, the one place list rows are made.
    void QueueRow();
    void FlushRows();
    QTreeWidgetItem* MakeRowItem();
    void SelectedRowToValues();
    // Widens every shown column to its captions and texts, never narrower
    // than it is, and to at most two thirds of the list (at least
    // ColumnCapMinimum): run at the end of each read, so addresses and
    // names are not cut; the user may still resize any column.
    void FitColumnsToContents();
    static constexpr int ColumnCapMinimum = 160;
    // Descriptor positions in column order, as the rows of the list view were made.
    const std::vector<int>& ColumnDescriptors() const { return m_columns; }

    // Hooks of the base, with the list view and the controls.
    void BeforeGet() override;
    void BeforeSet() override;
    void RowReceived() override;
    void PrepareSet() override;
    void GetDone() override;
    void SetDone() override;
    // Slot 8: the list view's selection handler.
    virtual void ListViewSelectItem(QTreeWidget* sender, QTreeWidgetItem* item, bool selected);

private:
    void AddBinding(int index, int offset, std::uint32_t syntax, const NmOptionList* options, std::vector<int> bits,
                    const QList<QWidget*>& controls);
    void CheckIndex(int index) const;
    void ComputeColumns();
    bool ColumnsFitTheList() const;
    void TransferFailed(const QString& message);
    QString ValueTextBeforePrepare(int index) const;
    void ProcessMessagesDuringWalk();
    void RestoreListViewUpdates();

    QMetaObject::Connection m_selectionConnection;
    std::vector<int> m_columns;          // zero-width descriptors first, then the listed ones
    std::vector<QString> m_valuesBeforePrepare; // value texts as PrepareSet found them
    QElapsedTimer m_walkClock;                   // since the list view last painted during a walk
    QList<QTreeWidgetItem*> m_pendingRows;       // received, not yet in the list view
    qint64 m_flushIntervalMs = RepaintIntervalMs; // the tick now, grown with the last layout's cost
    std::unique_ptr<QTimer> m_repaintTimer;      // paints the list view again after a walk however it ended
    // Set by a get with a list view: its rows go when the first new row
    // comes or the read ends without an error.
    bool m_clearBeforeFirstRow = false;
    std::uint64_t m_errorsBeforeGet = 0;
    void ClearRowsOfTheLastRead();
};
