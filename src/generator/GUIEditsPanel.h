#pragma once
// The field grid: one row per descriptor of the binding's variable list, each
// with a select box (the field goes into the next set when it is checked),
// the descriptor's label and a value control, in a scroll box. Fields whose
// value is sent are editable; the others, and the index columns of a table,
// are read-only. Set Checked writes the checked fields.
//
// Field operations take the descriptor's position in the list. None of them
// lays the grid out again; LayoutFields does (the Add and Edit dialogs call
// it when they open), and hidden fields take no row.
#include "mgmtlib/NmSNMPRequest2Edits.h"

#include <QColor>
#include <QFrame>
#include <QPointer>
#include <QString>

#include <vector>

class QCheckBox;
class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QScrollArea;
class TCtrlBtnPanel;

// One row of the grid.
struct TFieldEntry {
    // 1: edit, value not sent; 2: edit, value sent; 3: combo box, value
    // sent, option list; 4: edit, value not sent, option list.
    int Kind = 1;
    QString Format;                        // of its edit
    NmSNMPRequest2Edits::EditCheck Check;  // the edit's own exit check, if any
    QWidget* ValueControl = nullptr;       // QLineEdit or QComboBox
    QCheckBox* SelectBox = nullptr;
    QLabel* Label = nullptr;
    int OctetColumns = 0;                  // bit-picker: boxes per row ...
    int OctetBits = 0;                     // ... and bits; 0: no bit-picker
    bool Editable = false;                 // as the access rules (or a dialog) made it
    bool SelectBoxShown = false;           // whether its select box belongs on screen
                                           // (when the grid shows boxes at all)

    QLineEdit* edit() const;
    QComboBox* combo() const;
    bool isOctetItem() const { return OctetBits > 0; }
};

class TEditsPanel : public QFrame {
    Q_OBJECT
public:
    enum FieldKind { ReadOnlyEdit = 1, SentEdit = 2, SentComboBox = 3, ReadOnlyOptionEdit = 4 };

    // Builds one field per descriptor and binds its value control. A field
    // that cannot be bound (an unknown syntax, an unusable option list)
    // stays read-only and unbound; the first such failure is kept in
    // BindingError and shown on the binding's status line.
    TEditsPanel(QWidget* parent, NmSNMPRequest2Edits* binding);

    NmSNMPRequest2Edits* Binding;
    std::vector<TFieldEntry> Fields;
    QScrollArea* ScrollBox;
    QWidget* Grid;
    int ValueWidth;
    bool DefaultChecked = false;
    QColor ReadOnlyTextColor;
    QColor ReadOnlyBackColor;
    QPointer<TCtrlBtnPanel> ButtonPanel; // the column it arranged last
    QPointer<QDialog> HostDialog;        // the Add or Edit dialog it sits in
    QString BindingError;

    int FieldCount() const { return static_cast<int>(Fields.size()); }

    // Shows the editor buttons: Refresh, Set Checked, Check All, Clear
    // Checks, Close. Without an editable field only Refresh and Close; with
    // at most one enabled select box a "Set" button, already enabled, and
    // the boxes checked (and hidden when at most one is checked). Raises
    // "TEditsPanel:ArrangeCtrlBtn - EditCtrl is NULL." without a binding.
    virtual void ArrangeCtrlBtn(TCtrlBtnPanel* panel);

    // The column layout; the panel becomes as large as the grid.
    void LayoutFields();
    QSize GridSize() const;
    // What the grid needs: its size.
    QSize sizeHint() const override { return GridSize(); }
    void ScrollToTop();

    // Access: read-only (select box disabled, hidden and unchecked; the edit
    // read-only without tab stop or the combo box disabled, black on the
    // button face) or editable (select box enabled, shown, default check;
    // black on white). An index past the field count shows
    // "aIdx is overtop!\n you may define < " and the count.
    void SetFieldReadOnly(int index);
    void SetFieldEditable(int index);
    // Editable, with its select box checked, shown and disabled: the field
    // is always sent (index and add-status fields of the Add dialog). With
    // controlEnabled false the value control is disabled as well.
    void SetFieldAlwaysSent(int index, bool controlEnabled);
    // An index column of a table list.
    bool IsIndexField(int index) const;
    bool AnyEditable() const;

    void HideField(int index);
    void ShowField(int index);
    void UncheckField(int index);
    void ClearField(int index);
    void ClearFields();

    // Makes an edit field (kinds 1 and 2) a read-only edit whose click and
    // double click open the bit-picker: bits check boxes, columns to a row.
    void SetOctetItem(int index, int columns, int bits);
    void OpenBitPicker(int index);

    // Binds the field's edit again with another format (and exit check).
    void SetFieldFormat(int index, const QString& format);
    void SetFieldFormatWithCheck(int index, const QString& format, NmSNMPRequest2Edits::EditCheck check);

    void CheckAll();
    void ClearChecks();
    bool AnyChecked() const;
    // Set Checked is enabled when at least one select box is checked.
    void UpdateSetButton();
    // Writes the checked fields (see the source for the steps).
    void SetChecked();

    // The binding is about to be freed.
    void ReleaseBinding();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildFields();
    bool BindField(int index);
    bool ValidIndex(int index) const;
    void ApplyAccess(int index, bool editable);
    void ShowFailure(const QString& text);
    bool IsEmpty(const TFieldEntry& field) const;

    bool m_selectBoxesHidden = false; // one field to send: no boxes at all
};
