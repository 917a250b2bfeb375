#pragma once
// The common ground of the table-editor windows: a modal form that reads a
// table (or a group of scalars) into a list view through bindings held by
// its binding owner, shows progress and errors in panel 0 of its status
// bar, and writes rows back one request at a time, choosing the columns
// of each request with the flag guard.
//
// The window's ready flag (kept by the binding owner) is false while a
// read or a write sequence is under way; writes and closing are refused
// then with "Get data not complete" in a plain message box.
//
// Two rules hold for every table window here, whatever it does itself:
// a button that writes (its caption says Set, Add, Edit or Delete) is off
// until the window's reads have succeeded and again after one failed, so
// nothing is written from values the device never gave; and while a row
// of a bound list is selected, the controls of its index columns are
// locked, so Set, Edit and Delete address that row. Each write of
// a sequence waits for the device's answer, so a refused write ends the
// sequence before the next one is sent; the flags are put back on every
// way out, and the table is read again after a sequence that went through.
#include <QDialog>
#include <QList>
#include <QString>
#include <functional>
#include <initializer_list>

// What the table windows are made of, declared once for all of them.
class NmSNMPRequest2Controls;
class NmSNMPRequest2Edits;
class NmVarFlagGuard;
class QBoxLayout;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QStatusBar;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;
class TPortUitForm;
class WindowBindings;
struct NmSNMPVarDescriptor;

class TableEditorForm : public QDialog {
    Q_OBJECT
public:
    static constexpr char GetDataNotComplete[] = "Get data not complete";
    // The status line while a read is on its way.
    static constexpr char ReadingText[] = "Reading...";
    // Appended to the status line when a read fails after an earlier one succeeded.
    static constexpr char StaleText[] = " The values shown may be stale: writes stay off until a Refresh succeeds.";

    explicit TableEditorForm(QWidget* owner);
    ~TableEditorForm() override;

    // The controls most table windows have, by the names the windows give
    // them; null in a window without one.
    QStatusBar* StatusBar1 = nullptr;
    QPushButton* RefreshBtn = nullptr;
    QPushButton* SetBtn = nullptr;
    QPushButton* AddBtn = nullptr;
    QPushButton* EditBtn = nullptr;
    QPushButton* DeleteBtn = nullptr;
    QPushButton* btnClose = nullptr;

    // The window's table binding; null before it is made, or when making it failed.
    NmSNMPRequest2Edits* TableBinding() const { return m_table; }
    WindowBindings* Bindings() const { return m_bindings; }
    bool Ready() const;
    // Panel 0 of the status bar: where the bindings report.
    QLabel* StatusPanel() const { return m_statusPanel; }

    // Closing goes through here (Close, the title bar's button, Escape):
    // refused while a request is under way, else FormClose runs first.
    void done(int result) override;

    // Whether a button with this caption writes to the device.
    static bool IsWriteCaption(const QString& caption);
    // The window's buttons that write.
    const QList<QPushButton*>& WriteButtons() const { return m_writeButtons; }

protected:
    // The status bar with its one panel, named as the window names it.
    QStatusBar* MakeStatusBar(const char* name = "StatusBar1");
    // The usual table-window layout: the list and detail column on the left
    // (taking the spare width), the button column on the right, the status
    // bar below both.
    void LayOutColumns(QLayout* left, QLayout* buttons, QStatusBar* statusBar);
    // The layout of the smaller windows, from the top: the list (when
    // given) taking the spare height, the fields (when given), the buttons,
    // the status bar.
    void LayOutStacked(QWidget* list, QLayout* fields, QLayout* buttons, QStatusBar* statusBar);
    // A named push button that runs the handler when clicked.
    QPushButton* MakeButton(const char* name, const QString& caption, std::function<void()> clicked);
    // The buttons from the top down, then the spare height; below them the
    // row counter under "Samples", when one is given.
    QVBoxLayout* ButtonColumn(std::initializer_list<QPushButton*> buttons, QLabel* counter = nullptr);
    // The buttons side by side at the right.
    QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons);
    // Keeps the label showing the list's row count in decimal.
    void CountRows(QTreeWidget* list, QLabel* counter);
    // Runs handler whenever the list's selection changes, after the
    // binding's own selection handler has filled the bound controls.
    void WhenSelectionChanges(QTreeWidget* list, std::function<void()> handler);
    // Shows a control as locked (read-only or disabled) in the menu colour,
    // or as open for input again, white.
    void PaintLocked(QWidget* control, bool locked) const;

    // A binding held by the owner, its variable list built from the table,
    // reporting to panel 0; when the list is given it is bound, and the
    // request-finished handler sets the ready flag.
    NmSNMPRequest2Edits* CreateBinding(const NmSNMPVarDescriptor* table, int listKind, int indexCount,
                                       QTreeWidget* list = nullptr);

    // Runs the binding set-up of the window's creation; an error raised
    // there makes the window ready (it can be closed) and is shown in panel
    // 0, and the answer is false.
    bool CreateBindings(const std::function<void()>& steps);

    // The edits' texts pass the constraints the binding attached to them;
    // an empty text passes unless emptyRefused. The first that does not
    // shows the constraint's message in a plain box and takes the focus,
    // and the answer is false: nothing is to be sent.
    bool EditsPass(const NmSNMPRequest2Edits& binding, std::initializer_list<QLineEdit*> edits,
                   bool emptyRefused = false);

    // Shows "Get data not complete" (or the text given) and answers true
    // when the window is not ready or the binding is busy.
    bool RefuseWhileBusy(const NmSNMPRequest2Controls& binding, const QString& text = QLatin1String(GetDataNotComplete));
    // Stops a running read of the binding (its active flag cleared) and
    // waits, bounded, until it has ended and the window is ready; true then.
    bool StopRead(NmSNMPRequest2Controls& binding);
    // Clears the ready flag, sets the active flag and starts a read; when
    // starting raises, the ready flag is set and the error shown.
    bool StartRead(NmSNMPRequest2Controls& binding);
    // A read whose errors only reach the status line (synchronous scalar
    // groups read beside the table); the ready flag is left alone.
    bool ReadQuietly(NmSNMPRequest2Controls& binding);
    // One write sequence: the ready flag cleared, the active flag set,
    // each write waiting for its answer; sequence() writes through the
    // guard and answers false at the first write that failed. The flags
    // are restored; on success the table is read again (readAfter) or the
    // window made ready, on failure the window is made ready and the error
    // stays shown. True when every write went through.
    bool RunWrites(NmSNMPRequest2Controls& binding, const std::function<bool(NmVarFlagGuard&)>& sequence,
                   bool readAfter = true);

    // A window that does not refuse to close during a read stops its reads
    // and waits for them to end; one that refuses closes once the user has
    // stopped the read (Stop), without waiting for it to end first. A window
    // without a Stop button never refuses: its user could not end the read.
    void SetRefusesCloseWhileBusy(bool refuses) { m_refusesCloseWhileBusy = refuses; }

    // Runs before the window closes: deselect, clear grids, release bindings.
    virtual void FormClose();

    // A write button turned on by the window while the values are not
    // trusted is turned off again (the window's wish is kept for later).
    bool eventFilter(QObject* watched, QEvent* event) override;

    NmSNMPRequest2Edits* m_table = nullptr;

private:
    void ShowError(NmSNMPRequest2Controls& binding, const QString& text, bool writing);
    // Each write button on as the window wants it, and only while the values are trusted.
    void ApplyWriteGate();
    void HoldWriteButton(QPushButton* button);
    // The window has a Stop button its user can reach.
    bool OffersStop() const;
    // Locks the index columns' controls of the bindings of the list while a row is selected.
    void LockIndexControls(QTreeWidget* list);

    WindowBindings* m_bindings = nullptr;
    QLabel* m_statusPanel = nullptr;
    bool m_closing = false;
    bool m_refusesCloseWhileBusy = true;
    QList<QPushButton*> m_writeButtons;
    bool m_gating = false; // the frame itself turns a write button on or off
    // Bindings that wait for the device once read, reading through the event loop until then.
    QList<NmSNMPRequest2Controls*> m_syncAfterFirstRead;
};
