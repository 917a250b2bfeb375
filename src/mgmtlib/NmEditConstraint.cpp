#include "mgmtlib/NmEditConstraint.h"

#include "mgmtlib/NmEditConstraintValidator.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmMessageCatalogue.h"
#include "mgmtlib/NmSNMPVarItem.h"
#include "platform/GuiDialogs.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>

namespace {

constexpr int BadFormatEntry = 2;

[[noreturn]] void raiseBadFormat()
{
    throw NmException(NmMessageCatalogue::entry(NmCatalogue::Common, BadFormatEntry), -BadFormatEntry);
}

// While a failed edit takes the focus back, the control that had just
// received it loses it again without the user having left it: that is no
// exit to check. Process-wide, as several constraint objects share a window.
int refocusDepth = 0;

bool vetoed(const QLineEdit* edit)
{
    return edit->property(NmEditConstraint::TagProperty).toInt() == -1;
}

// Leaving the edit for another control of its window counts as an exit;
// the window losing activation, a popup or the menu bar taking the focus do not.
bool isExit(const QFocusEvent* event)
{
    switch (event->reason()) {
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
        return false;
    default:
        return true;
    }
}

// The next control in tab order of the edit's window, as the Tab key finds it.
void focusNextControl(QLineEdit* edit)
{
    QWidget* window = edit->window();
    for (QWidget* w = edit->nextInFocusChain(); w && w != edit; w = w->nextInFocusChain()) {
        if (w->window() == window && !w->focusProxy() && w->isEnabled() && w->isVisibleTo(window)
            && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void restoreFocus(QLineEdit* edit)
{
    if (!edit->isVisible() || !edit->isEnabled())
        return;
    ++refocusDepth;
    edit->setFocus(Qt::OtherFocusReason);
    --refocusDepth;
}

} // namespace

NmEditConstraint::NmEditConstraint(QWidget* ownerWindow, bool trackAccepted, QObject* parent)
    : QObject(parent), OwnerWindow(ownerWindow), TrackAccepted(trackAccepted)
{
}

NmEditConstraint::~NmEditConstraint()
{
    for (auto& record : Records)
        release(*record, !record->Edit.isNull());
    Records.clear();
}

void NmEditConstraint::Attach(const QString& format, QLineEdit* edit)
{
    AttachWithCheck(format, edit, NmEditCheck());
}

void NmEditConstraint::AttachWithCheck(const QString& format, QLineEdit* edit, NmEditCheck check)
{
    const NmEditConstraintRule rule = NmEditConstraintRule::parse(format);
    if (!edit)
        raiseBadFormat();
    attachRule(edit, rule, std::move(check));
}

void NmEditConstraint::AttachAll(const QString& format, const QList<QLineEdit*>& edits)
{
    AttachAllWithCheck(format, edits, NmEditCheck());
}

void NmEditConstraint::AttachAllWithCheck(const QString& format, const QList<QLineEdit*>& edits, NmEditCheck check)
{
    const QList<QStringView> specifications = NmEditConstraintRule::split(format);
    if (specifications.size() != edits.size())
        raiseBadFormat();
    std::vector<NmEditConstraintRule> rules;
    rules.reserve(static_cast<std::size_t>(specifications.size()));
    for (const QStringView specification : specifications)
        rules.push_back(NmEditConstraintRule::parse(specification));
    if (std::any_of(edits.begin(), edits.end(), [](const QLineEdit* e) { return e == nullptr; }))
        raiseBadFormat();
    for (qsizetype i = 0; i < edits.size(); ++i)
        attachRule(edits[i], rules[static_cast<std::size_t>(i)], check);
}

void NmEditConstraint::Detach(QLineEdit* edit)
{
    const auto it = std::find_if(Records.begin(), Records.end(),
                                 [edit](const auto& record) { return record->Edit == edit; });
    if (it == Records.end())
        return;
    std::unique_ptr<_EditConstraint_s> record = std::move(*it);
    Records.erase(it);
    release(*record, true);
}

void NmEditConstraint::AcceptText(QLineEdit* edit)
{
    if (_EditConstraint_s* record = find(edit))
        record->AcceptedText = edit->text();
}

void NmEditConstraint::SetOwnerWindow(QWidget* form)
{
    OwnerWindow = form;
}

QWidget* NmEditConstraint::ownerWindow() const
{
    return OwnerWindow;
}

const _EditConstraint_s* NmEditConstraint::record(const QLineEdit* edit) const
{
    return find(edit);
}

_EditConstraint_s* NmEditConstraint::find(const QObject* edit) const
{
    if (!edit)
        return nullptr;
    for (const auto& record : Records)
        if (record->Edit == edit)
            return record.get();
    return nullptr;
}

void NmEditConstraint::attachRule(QLineEdit* edit, const NmEditConstraintRule& rule, NmEditCheck check)
{
    _EditConstraint_s* record = find(edit);
    if (!record) {
        auto created = std::make_unique<_EditConstraint_s>();
        record = created.get();
        record->Edit = edit;
        record->LastText = edit->text();
        record->SavedValidator = edit->validator();
        record->OwnValidator = new NmEditConstraintValidator(
            [this, edit](QString& text, int& cursor) { return filterText(edit, text, cursor); }, this);
        Records.push_back(std::move(created));

        edit->setValidator(record->OwnValidator);
        edit->installEventFilter(this);
        record->ChangeConnection = connect(edit, &QLineEdit::textChanged, this,
                                           [this, edit](const QString& text) { textChanged(edit, text); });
        record->DestroyedConnection = connect(edit, &QObject::destroyed, this,
                                              [this, record] { forget(record); });
    }
    record->Rule = rule;
    record->Check = std::move(check);
    if (rule.Width > 0)
        edit->setFixedWidth(rule.Width);
}

void NmEditConstraint::release(_EditConstraint_s& record, bool editAlive)
{
    disconnect(record.ChangeConnection);
    disconnect(record.DestroyedConnection);
    if (editAlive && record.Edit) {
        QLineEdit* edit = record.Edit;
        edit->removeEventFilter(this);
        if (edit->validator() == record.OwnValidator)
            edit->setValidator(record.SavedValidator.data());
    }
    delete record.OwnValidator;
    record.OwnValidator = nullptr;
}

void NmEditConstraint::forget(_EditConstraint_s* gone)
{
    // The edit is being destroyed: only our own parts are left to free.
    const auto it = std::find_if(Records.begin(), Records.end(),
                                 [gone](const auto& record) { return record.get() == gone; });
    if (it == Records.end())
        return;
    std::unique_ptr<_EditConstraint_s> record = std::move(*it);
    Records.erase(it);
    release(*record, false);
}

QValidator::State NmEditConstraint::filterText(QLineEdit* edit, QString& text, int& cursor)
{
    _EditConstraint_s* record = find(edit);
    if (!record)
        return QValidator::Acceptable;
    // The edit also asks about its unchanged text (Return, focus-out): that
    // is no change, and only changes are filtered.
    if (text == record->LastText)
        return QValidator::Acceptable;
    const NmEditConstraintRule& rule = record->Rule;
    // Only user input counts as modified; texts set by the program are
    // never cut.
    const bool typed = edit->isModified();
    bool changed = false;

    // The character limit: what the user adds beyond it is dropped, the
    // newest characters first (those just before the cursor).
    if (typed && rule.Length > 0 && text.size() > rule.Length && text.size() > record->LastText.size()) {
        const qsizetype excess = text.size() - std::max<qsizetype>(rule.Length, record->LastText.size());
        const qsizetype from = std::max<qsizetype>(0, cursor - excess);
        text.remove(from, excess);
        cursor = static_cast<int>(from);
        changed = true;
    }

    if (!text.isEmpty() && !NmSNMPVarItem::isMarker(text)) {
        const qsizetype advanceAt = rule.AdvanceChar.isNull() ? -1 : text.indexOf(rule.AdvanceChar);
        if (advanceAt >= 0) {
            text.remove(advanceAt, 1);
            if (cursor > advanceAt)
                --cursor;
            changed = true;
            postNextControl(edit, false);
        } else if (const qsizetype refused = rule.firstRefused(text); refused >= 0) {
            // One character per pass: the edit validates the shortened text
            // again, so every offender goes, each with its beep.
            text.remove(refused, 1);
            if (cursor > refused)
                --cursor;
            changed = true;
            beep(edit);
        }
    }

    // A keystroke that changes nothing in the end is undone by the edit
    // itself, so no change is announced.
    if (changed && typed && text == record->LastText)
        return QValidator::Invalid;
    // A clean text is what the edit now holds, even when the window has
    // blocked its signals; a changed one is validated again first.
    if (!changed)
        record->LastText = text;
    return QValidator::Acceptable;
}

void NmEditConstraint::textChanged(QLineEdit* edit, const QString& text)
{
    _EditConstraint_s* record = find(edit);
    if (!record)
        return;
    record->LastText = text;
    if (text.isEmpty() || NmSNMPVarItem::isMarker(text))
        return;
    const NmEditConstraintRule& rule = record->Rule;
    if (rule.hasFlag(NmEditConstraintRule::AdvanceWhenFull) && rule.Length > 0 && text.size() == rule.Length)
        postNextControl(edit, true);
}

NmEditConstraint::ExitVerdict NmEditConstraint::judgeExit(_EditConstraint_s& record)
{
    const QString text = record.Edit->text();
    if (NmSNMPVarItem::isMarker(text))
        return {ExitOutcome::Skip, {}};
    if (text.isEmpty()) {
        if (record.Rule.hasFlag(NmEditConstraintRule::NotEmpty))
            return {ExitOutcome::Fail, record.Rule.failure(NmEditConstraintRule::EmptyValueEntry).message};
        return {ExitOutcome::Skip, {}};
    }
    if (record.Rule.UseCheck && record.Check) {
        // The window's check must not unwind through the event dispatch.
        try {
            return {record.Check(record.Edit) ? ExitOutcome::Pass : ExitOutcome::Fail, {}};
        } catch (const NmException& e) {
            return {ExitOutcome::Fail, e.message()};
        } catch (const std::exception& e) {
            return {ExitOutcome::Fail, QString::fromLocal8Bit(e.what())};
        }
    }
    if (const auto failure = record.Rule.check(text))
        return {ExitOutcome::Fail, failure->message};
    return {ExitOutcome::Pass, {}};
}

std::optional<QString> NmEditConstraint::Refusal(QLineEdit* edit)
{
    _EditConstraint_s* attached = find(edit);
    if (!attached)
        return std::nullopt;
    const ExitVerdict verdict = judgeExit(*attached);
    if (verdict.outcome != ExitOutcome::Fail)
        return std::nullopt;
    return verdict.message;
}

bool NmEditConstraint::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::FocusOut || m_delivering.contains(watched))
        return false;
    // During its destruction the edit is no longer a QLineEdit.
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit || !find(edit) || !isExit(static_cast<QFocusEvent*>(event)))
        return false;
    return handleExit(edit, event);
}

bool NmEditConstraint::handleExit(QLineEdit* edit, QEvent* event)
{
    QPointer<NmEditConstraint> self(this);
    QPointer<QLineEdit> guarded(edit);

    if (refocusDepth > 0) {
        deliver(edit, event, false);
        return true;
    }

    const ExitVerdict verdict = judgeExit(*find(edit));
    if (!self || !guarded)
        return true;

    if (verdict.outcome == ExitOutcome::Pass) {
        // The window's exit handler runs now, and may veto.
        deliver(edit, event, true);
        if (!self || !guarded)
            return true;
        _EditConstraint_s* record = find(edit);
        if (!record)
            return true;
        if (vetoed(edit))
            edit->setText(record->AcceptedText);
        else if (TrackAccepted)
            record->AcceptedText = edit->text();
        return true;
    }

    deliver(edit, event, false);
    if (verdict.outcome == ExitOutcome::Skip || !self || !guarded)
        return true;

    // Failure. The rejected text goes at once, so nothing that runs before
    // the message (a click that took the focus, say) can act on it; the
    // message and the return of the focus wait until the focus change in
    // progress has completed.
    if (_EditConstraint_s* record = find(edit))
        edit->setText(record->AcceptedText);
    QMetaObject::invokeMethod(
        this,
        [this, guarded, message = verdict.message] {
            if (!guarded)
                return;
            if (!message.isEmpty() && guarded->window()->isVisible())
                NmDialogs::show(OwnerWindow, NmDialogs::Kind::Message, message, QMessageBox::Ok);
            if (guarded)
                restoreFocus(guarded);
        },
        Qt::QueuedConnection);
    return true;
}

void NmEditConstraint::deliver(QLineEdit* edit, QEvent* event, bool withSignals)
{
    // The edit handles its focus-out as usual; without signals its
    // editingFinished does not reach the window.
    m_delivering.append(edit);
    QPointer<NmEditConstraint> self(this);
    QPointer<QLineEdit> guarded(edit);
    const bool wasBlocked = withSignals ? edit->signalsBlocked() : edit->blockSignals(true);
    QCoreApplication::sendEvent(edit, event);
    if (guarded && !withSignals)
        guarded->blockSignals(wasBlocked);
    if (self)
        m_delivering.removeOne(edit);
}

void NmEditConstraint::postNextControl(QLineEdit* edit, bool honourVeto)
{
    // Posted, so the move follows the change under way. Only an edit that
    // still holds its window's focus passes it on: a text set by the program
    // while the user works elsewhere moves nothing.
    QMetaObject::invokeMethod(
        this,
        [guarded = QPointer<QLineEdit>(edit), honourVeto] {
            if (!guarded || guarded->window()->focusWidget() != guarded)
                return;
            if (honourVeto && vetoed(guarded))
                return;
            focusNextControl(guarded);
        },
        Qt::QueuedConnection);
}

void NmEditConstraint::beep(QLineEdit* edit)
{
    QApplication::beep();
    emit characterRefused(edit);
}
