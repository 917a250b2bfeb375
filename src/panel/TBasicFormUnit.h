#pragma once
// A base for feature windows that edit one port list: it embeds the
// stacking port grid for the managed model's unit and offers the small
// input checks those windows share. Windows derived from it pass their
// design size; on a screen not at 96 pixels per inch they start a quarter
// larger.
#include <QDialog>
#include <QList>
#include <QString>

class QCheckBox;
class TStackingPortUitForm;

class TBasicForm : public QDialog {
    Q_OBJECT
public:
    static constexpr char MemoryAllocProblem[] = "Memory alloc problem!";
    static constexpr char ChooseOnePort[] = "You must choose at least 1 port!";

    TBasicForm(QWidget* owner, const QSize& designSize);
    ~TBasicForm() override;

    // "0,1,...,63": binds the 64 port boxes of the grid (bit n to box n).
    QString BitNumbers;
    // The embedded grid, once EmbedPortGrid has made it.
    TStackingPortUitForm* PortGrid = nullptr;

    // Makes the grid inside the panel (filling it), with one unit of 64
    // boxes in 12 columns showing the managed model's ports. When the grid
    // cannot be made: "Memory alloc problem!", the window closes, false.
    bool EmbedPortGrid(QWidget* panel);
    // At least one of the 64 boxes must be checked, else "You must choose
    // at least 1 port!" and false.
    bool RequireOnePort();
    // With the check box checked (or without one), the control's text must
    // not be empty: else the message, the focus to the control when enabled,
    // and false.
    bool RequireText(const QCheckBox* check, QWidget* control, const QString& message);
    // The control alone (passes when there is none).
    bool RequireText(QWidget* control, const QString& message);
    // Combo boxes in the list lose their selection, edits are emptied.
    static void ClearControls(const QList<QWidget*>& controls);
    // Check boxes in the list are unchecked.
    static void UncheckAll(const QList<QWidget*>& controls);
    // Whether any box of the list is checked: a Set Checked with none
    // checked has nothing to send, and sends nothing.
    static bool AnyChecked(const QList<QCheckBox*>& boxes);

protected:
    // Makes the grid's form; a derived window may make it otherwise.
    virtual TStackingPortUitForm* CreatePortGrid(QWidget* panel);
};
