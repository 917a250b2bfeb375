#pragma once
// The list view of a list window: one row per table entry, bound to the
// binding (its controls stay enabled without a selection). It is as wide as
// 8 pixels per character of all column captions plus its border, at most
// 450, and 350 high. Moving the mouse over a row shows the whole row as a
// hint, one line per column. Above the list a find box (Ctrl+F) shows
// only the rows holding its text in some column.
#include <QFrame>
#include <QPointer>

class NmSNMPRequest2Edits;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;
class TCtrlBtnPanel;
class TEditsPanel;

class TListViewPanel : public QFrame {
    Q_OBJECT
public:
    TListViewPanel(QWidget* parent, NmSNMPRequest2Edits* binding);

    NmSNMPRequest2Edits* Binding;
    QTreeWidget* ListView;
    QLineEdit* FindBox;
    QPointer<TEditsPanel> Fields; // the field grid of the list's dialogs
    bool ShowAdd = false;         // the list has an add status
    bool ShowDelete = false;      // ... a delete status

    // Count box, "Samples", Refresh, Edit (disabled), Close; Add and Delete
    // (disabled) only with their statuses; Edit hidden when no field is
    // editable.
    virtual void ArrangeCtrlBtn(TCtrlBtnPanel* panel);

    // 8 pixels per caption character of every column, plus twice the
    // border width, at most 450.
    int PreferredWidth() const;
    int BorderWidth() const;
    // What the list needs: the preferred width by 350.
    QSize sizeHint() const override;
    // One line per column: the caption padded to the longest, two blanks,
    // the row's text; every line ends with a line break.
    QString RowHint(const QTreeWidgetItem* item) const;

    void ReleaseBinding();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};
