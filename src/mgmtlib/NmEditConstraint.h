#pragma once
// Input constraints on single-line edits, written as format strings such as
// "%i{n1x65535l5}" (the language is described in NmEditConstraintRule.h).
// Attaching a rule to a QLineEdit:
//  - filters every new text of the edit, typed or set by the program, before
//    the edit announces it: a refused character is removed with a beep, the
//    advance character (e option) moves the focus on instead of being
//    entered, and typing stops at the l length. Texts set by the program are
//    never cut to the length, so values and the markers "(NULL)" and
//    "(NOTDONE)" arrive whole; the markers pass untouched everywhere;
//  - checks the whole text when the user leaves the edit for another control
//    of its window (not when the window itself loses activation or a popup
//    opens): on failure the message is shown, the last accepted text put back
//    and the focus returned to the edit.
//
// The window's own handlers stay connected to the edit's signals and keep
// running. Its exit handler (slots on QLineEdit::editingFinished) runs only
// when the text leaving the edit has passed the check, before the text is
// taken as accepted; empty texts that may be empty, the markers and failed
// texts do not reach it. Return also emits editingFinished, as Qt does; that
// is no exit and is not checked. The change handler (slots on textChanged)
// never sees a refused character, but unlike the exit handler it does see
// empty texts and the markers: Qt gives every receiver every change.
//
// Veto: a window handler that sets the edit's dynamic property "tag"
// (TagProperty) to -1 stops the constraint's further work: no advance to the
// next control after a change that filled the edit, and after an exit the
// accepted text is put back instead of the new one being accepted.
#include "mgmtlib/NmEditConstraintRule.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QValidator>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLineEdit;
class QWidget;

// The window's own judgement of an edit's text (the Z option): true passes.
using NmEditCheck = std::function<bool(QLineEdit* edit)>;

// One constrained edit.
struct _EditConstraint_s {
    QPointer<QLineEdit> Edit;
    NmEditConstraintRule Rule; // conversion, delimiter, bounds, length and its flags, Z, address class, advance character, width
    NmEditCheck Check;         // used with Z; may be empty
    QString AcceptedText;      // the last text that passed the exit check; empty at first
    // The window's slots are never disconnected, so what attaching replaces
    // and gives back on Detach is only the edit's previous validator.
    QPointer<const QValidator> SavedValidator;
    QValidator* OwnValidator = nullptr;
    QString LastText;          // the text as of the last change: tells typed growth
    QMetaObject::Connection ChangeConnection;
    QMetaObject::Connection DestroyedConnection;
};

class NmEditConstraint : public QObject {
    Q_OBJECT
public:
    // The dynamic property of the edit that a window handler sets to -1 to veto.
    static constexpr const char* TagProperty = "tag";

    // ownerWindow parents the message boxes; with trackAccepted, a text that
    // passes the exit check becomes the edit's accepted text.
    NmEditConstraint(QWidget* ownerWindow, bool trackAccepted, QObject* parent = nullptr);
    // Detaches every edit cleanly: the edits keep only their own handlers.
    ~NmEditConstraint() override;

    // Parses one specification and attaches it to the edit. A malformed
    // specification (or no edit) raises NmException with common catalogue
    // entry 2 and error number -2; the edit then keeps what it had (nothing,
    // on a first attachment).
    void Attach(const QString& format, QLineEdit* edit);
    void AttachWithCheck(const QString& format, QLineEdit* edit, NmEditCheck check);
    // One specification per edit, in order. Every specification is parsed
    // before any edit is touched; a malformed one, or a count of
    // specifications other than the count of edits, raises entry 2 and
    // attaches nothing.
    void AttachAll(const QString& format, const QList<QLineEdit*>& edits);
    void AttachAllWithCheck(const QString& format, const QList<QLineEdit*>& edits, NmEditCheck check);
    // Removes the constraint: the edit gets its previous validator back and
    // keeps its own handlers.
    void Detach(QLineEdit* edit);
    // Takes the edit's current text as its accepted text.
    void AcceptText(QLineEdit* edit);
    void SetOwnerWindow(QWidget* form);

    QWidget* ownerWindow() const;
    bool trackAccepted() const { return TrackAccepted; }
    // The record of an attached edit, or null.
    const _EditConstraint_s* record(const QLineEdit* edit) const;
    // What the exit check would say of the edit's current text, without
    // acting on it: nothing when the text passes (or the edit has no
    // constraint), else the message it would show (may be empty).
    std::optional<QString> Refusal(QLineEdit* edit);

signals:
    // A typed (or set) character was refused; the beep has sounded.
    void characterRefused(QLineEdit* edit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class ExitOutcome { Skip, Pass, Fail };
    struct ExitVerdict {
        ExitOutcome outcome;
        QString message; // shown on Fail when not empty
    };

    _EditConstraint_s* find(const QObject* edit) const;
    void attachRule(QLineEdit* edit, const NmEditConstraintRule& rule, NmEditCheck check);
    void release(_EditConstraint_s& record, bool editAlive);
    void forget(_EditConstraint_s* gone);

    QValidator::State filterText(QLineEdit* edit, QString& text, int& cursor);
    void textChanged(QLineEdit* edit, const QString& text);
    ExitVerdict judgeExit(_EditConstraint_s& record);
    bool handleExit(QLineEdit* edit, QEvent* event);
    void deliver(QLineEdit* edit, QEvent* event, bool withSignals);
    void postNextControl(QLineEdit* edit, bool honourVeto);
    void beep(QLineEdit* edit);

    QPointer<QWidget> OwnerWindow;
    bool TrackAccepted;
    std::vector<std::unique_ptr<_EditConstraint_s>> Records;
    QList<QObject*> m_delivering; // edits whose focus-out is being handed on
};
