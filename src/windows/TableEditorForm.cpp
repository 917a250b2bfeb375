#include "windows/TableEditorForm.h"

#include "generator/BoundedWait.h"
#include "generator/WindowBindings.h"
#include "mgmtlib/NmEditConstraint.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "mgmtlib/NmSNMPVarDescriptor.h"
#include "mgmtlib/NmSNMPVarList.h"
#include "mgmtlib/NmVarFlagGuard.h"
#include "platform/GuiDialogs.h"

#include <QAbstractItemModel>
#include <QBoxLayout>
#include <QEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>

#include <algorithm>

namespace {
// Set on an index control the frame locked for a selected row.
constexpr char IndexLocked[] = "vrxIndexLocked";
} // namespace

TableEditorForm::TableEditorForm(QWidget* owner) : QDialog(owner), m_bindings(new WindowBindings(this))
{
    connect(m_bindings, &WindowBindings::trustChanged, this, [this] { ApplyWriteGate(); });
    connect(m_bindings, &WindowBindings::staleAfterFailedRead, this, [](NmSNMPRequest2Controls* binding) {
        // The error is on the status line already; say what it means for what is shown.
        const QLatin1String stale(StaleText);
        if (auto* label = qobject_cast<QLabel*>(binding->StatusTarget.data()); label && !label->text().endsWith(stale))
            label->setText(label->text() + stale);
    });
    connect(m_bindings, &WindowBindings::readEnded, this, [this](NmSNMPRequest2Controls* binding, bool read) {
        // A first read that failed empties the fields again, whatever the
        // window put there meanwhile (a list's fields for a new row too).
        if (auto* edits = dynamic_cast<NmSNMPRequest2Edits*>(binding); edits && !read && !m_bindings->hasReadOnce(binding))
            edits->ClearControls();
        if (!m_syncAfterFirstRead.removeOne(binding))
            return;
        binding->Asynchronous = false;
        m_bindings->setReady(true);
    });
    connect(m_bindings, &WindowBindings::readStarted, this, [](NmSNMPRequest2Controls* binding, bool firstRead) {
        // Until the device has answered, the fields show no value of their
        // own making. A list's fields are those of a new row: they keep the
        // window's choices while its table is read.
        if (auto* edits = dynamic_cast<NmSNMPRequest2Edits*>(binding); edits && firstRead && !edits->ListView)
            edits->ClearControls();
        // A list that shows no rows yet is not an empty table: the status line says a read is on.
        if (auto* label = qobject_cast<QLabel*>(binding->StatusTarget.data()))
            label->setText(QLatin1String(ReadingText));
    });
}

bool TableEditorForm::IsWriteCaption(const QString& caption)
{
    // "Set", "Set Checked" (also misspelt), "Set Member", "Add", "Add Default", "Edit", "Delete".
    const QString c = caption.simplified();
    for (const char* verb : {"Set", "Add", "Edit", "Delete"}) {
        const QLatin1String v(verb);
        if (c == v || c.startsWith(v + QLatin1Char(' ')))
            return true;
    }
    return false;
}

// What the window wants of a write button is what it last gave setEnabled,
// which Qt keeps as WA_ForceDisabled even when the state does not change.
// The frame holds a button off without touching that flag, so a button the
// window turns off while it is held stays off when the hold ends.
void TableEditorForm::HoldWriteButton(QPushButton* button)
{
    m_gating = true;
    button->setEnabled(false);
    button->setAttribute(Qt::WA_ForceDisabled, false);
    m_gating = false;
}

void TableEditorForm::ApplyWriteGate()
{
    const bool trusted = m_bindings->valuesTrusted();
    for (QPushButton* button : m_writeButtons) {
        if (!trusted) {
            if (button->isEnabled())
                HoldWriteButton(button);
        } else if (!button->testAttribute(Qt::WA_ForceDisabled) && !button->isEnabled()) {
            m_gating = true;
            button->setEnabled(true);
            m_gating = false;
        }
    }
}

bool TableEditorForm::eventFilter(QObject* watched, QEvent* event)
{
    // The window (or a parent coming back on) turned a held button on.
    if (event->type() == QEvent::EnabledChange && !m_gating && !m_bindings->valuesTrusted()) {
        auto* button = static_cast<QPushButton*>(watched);
        if (button->isEnabled())
            HoldWriteButton(button);
    }
    return QDialog::eventFilter(watched, event);
}

TableEditorForm::~TableEditorForm()
{
    // The binding owner outlives this part of the window: what it says now reaches nobody.
    m_bindings->blockSignals(true);
}

bool TableEditorForm::Ready() const
{
    return m_bindings->ready();
}

QStatusBar* TableEditorForm::MakeStatusBar(const char* name)
{
    auto* bar = new QStatusBar(this);
    bar->setObjectName(QLatin1String(name));
    bar->setSizeGripEnabled(false);
    m_statusPanel = new QLabel(bar);
    m_statusPanel->setObjectName(QStringLiteral("Panel0"));
    bar->addWidget(m_statusPanel, 1);
    return bar;
}

void TableEditorForm::LayOutColumns(QLayout* left, QLayout* buttons, QStatusBar* statusBar)
{
    auto* body = new QHBoxLayout;
    body->addLayout(left, 1);
    body->addLayout(buttons);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(body, 1);
    outer->addWidget(statusBar);
}

void TableEditorForm::LayOutStacked(QWidget* list, QLayout* fields, QLayout* buttons, QStatusBar* statusBar)
{
    auto* outer = new QVBoxLayout(this);
    if (list)
        outer->addWidget(list, 1);
    if (fields)
        outer->addLayout(fields);
    outer->addLayout(buttons);
    outer->addWidget(statusBar);
}

QPushButton* TableEditorForm::MakeButton(const char* name, const QString& caption, std::function<void()> clicked)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    const bool writes = IsWriteCaption(caption);
    connect(button, &QPushButton::clicked, this, [this, writes, clicked = std::move(clicked)] {
        if (!writes || m_bindings->valuesTrusted())
            clicked();
    });
    if (writes) {
        m_writeButtons << button;
        button->installEventFilter(this);
        if (!m_bindings->valuesTrusted())
            HoldWriteButton(button);
    }
    return button;
}

QVBoxLayout* TableEditorForm::ButtonColumn(std::initializer_list<QPushButton*> buttons, QLabel* counter)
{
    auto* column = new QVBoxLayout;
    for (QPushButton* button : buttons)
        column->addWidget(button);
    column->addStretch(1);
    if (counter) {
        column->addWidget(new QLabel(QStringLiteral("Samples"), this));
        column->addWidget(counter);
    }
    return column;
}

QHBoxLayout* TableEditorForm::ButtonRow(std::initializer_list<QPushButton*> buttons)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (QPushButton* button : buttons)
        row->addWidget(button);
    return row;
}

void TableEditorForm::WhenSelectionChanges(QTreeWidget* list, std::function<void()> handler)
{
    // The lock comes after the window's own handler, which may open its controls.
    connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this, list, handler = std::move(handler)] {
                handler();
                LockIndexControls(list);
            });
}

void TableEditorForm::LockIndexControls(QTreeWidget* list)
{
    const bool locked = !list->selectedItems().isEmpty();
    for (const auto& owned : m_bindings->bindings()) {
        auto* binding = dynamic_cast<NmSNMPRequest2Edits*>(owned.get());
        if (!binding || binding->ListView != list)
            continue;
        for (const auto& bound : binding->Bindings) {
            if (!binding->Request.varList.at(bound->Index).has(NmVarFlag::Index))
                continue;
            for (const QPointer<QWidget>& control : bound->Controls) {
                if (!control)
                    continue;
                // Only what the frame locked is opened again: a control the
                // window keeps locked stays so.
                const bool lockedHere = control->property(IndexLocked).toBool();
                if (locked == lockedHere)
                    continue;
                auto* edit = qobject_cast<QLineEdit*>(control.data());
                if (locked && (edit ? edit->isReadOnly() : !control->isEnabled()))
                    continue;
                control->setProperty(IndexLocked, locked);
                if (edit) {
                    edit->setReadOnly(locked);
                    PaintLocked(edit, locked);
                } else {
                    control->setEnabled(!locked);
                }
            }
        }
    }
}

void TableEditorForm::PaintLocked(QWidget* control, bool locked) const
{
    QPalette colours = control->palette();
    colours.setColor(QPalette::Base, locked ? palette().color(QPalette::Window) : QColor(Qt::white));
    control->setPalette(colours);
}

bool TableEditorForm::CreateBindings(const std::function<void()>& steps)
{
    try {
        steps();
        return true;
    } catch (const NmException& error) {
        m_bindings->setReady(true);
        if (m_statusPanel)
            m_statusPanel->setText(error.message());
        return false;
    }
}

bool TableEditorForm::EditsPass(const NmSNMPRequest2Edits& binding, std::initializer_list<QLineEdit*> edits,
                                bool emptyRefused)
{
    if (!binding.Constraints)
        return true;
    for (QLineEdit* edit : edits) {
        const _EditConstraint_s* constraint = binding.Constraints->record(edit);
        if (!constraint)
            continue;
        const QString text = edit->text();
        std::optional<NmEditConstraintRule::Failure> failure;
        if (!text.isEmpty())
            failure = constraint->Rule.check(text);
        else if (emptyRefused)
            failure = constraint->Rule.failure(NmEditConstraintRule::EmptyValueEntry);
        if (!failure)
            continue;
        NmDialogs::showMessage(this, failure->message);
        if (edit->isEnabled())
            edit->setFocus();
        return false;
    }
    return true;
}

void TableEditorForm::CountRows(QTreeWidget* list, QLabel* counter)
{
    // Counted on the model, which emits modelReset from its own destructor
    // while the list around it is no longer a QTreeWidget: the list must
    // not be asked then.
    QAbstractItemModel* model = list->model();
    const auto show = [model, counter] { counter->setText(QString::number(model->rowCount())); };
    connect(model, &QAbstractItemModel::rowsInserted, counter, show);
    connect(model, &QAbstractItemModel::rowsRemoved, counter, show);
    connect(model, &QAbstractItemModel::modelReset, counter, show);
    show();
}

NmSNMPRequest2Edits* TableEditorForm::CreateBinding(const NmSNMPVarDescriptor* table, int listKind, int indexCount,
                                                    QTreeWidget* list)
{
    auto* binding = m_bindings->create<NmSNMPRequest2Edits>();
    binding->Request.varList = NmSNMPVarList(table, listKind, indexCount);
    if (list) {
        // The detail area stays usable without a selection: Add creates
        // the row typed there.
        binding->BindListView(list, false);
        binding->OnGetResult = m_bindings->readyWhenFinished();
        connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                [this, list] { LockIndexControls(list); });
    }
    if (m_statusPanel)
        binding->SetStatusPanel(m_statusPanel);
    return binding;
}

bool TableEditorForm::RefuseWhileBusy(const NmSNMPRequest2Controls& binding, const QString& text)
{
    if (m_bindings->ready() && !binding.Busy)
        return false;
    NmDialogs::showMessage(this, text);
    return true;
}

void TableEditorForm::ShowError(NmSNMPRequest2Controls& binding, const QString& text, bool writing)
{
    if (writing)
        binding.ShowSetFailure(text);
    else
        binding.ShowStatus(text);
}

bool TableEditorForm::StartRead(NmSNMPRequest2Controls& binding)
{
    m_bindings->setReady(false);
    binding.Request.active = true;
    // Until a binding has read with success, its reads go through the
    // event loop even where later ones wait for the device: the window is
    // painted and answers (Stop, Close) while a silent switch keeps it
    // waiting. The read ends as the waiting one would: the window ready.
    if (!binding.Asynchronous && !m_bindings->hasReadOnce(&binding)) {
        binding.Asynchronous = true;
        m_syncAfterFirstRead.append(&binding);
    }
    try {
        const bool started = binding.Get();
        // A synchronous read has ended here, and one that did not start has
        // no finished handler to wait for.
        if (!binding.Busy)
            m_bindings->setReady(true);
        return started;
    } catch (const std::exception& error) {
        m_bindings->setReady(true);
        const auto* library = dynamic_cast<const NmException*>(&error);
        ShowError(binding, library ? library->message() : QString::fromLocal8Bit(error.what()), false);
        return false;
    }
}

bool TableEditorForm::StopRead(NmSNMPRequest2Controls& binding)
{
    binding.Request.active = false;
    return BoundedWait::untilIdle(binding) && BoundedWait::untilReady(*m_bindings, binding);
}

bool TableEditorForm::ReadQuietly(NmSNMPRequest2Controls& binding)
{
    binding.Request.active = true;
    if (binding.Busy)
        return false;
    try {
        return binding.Get();
    } catch (const std::exception& error) {
        const auto* library = dynamic_cast<const NmException*>(&error);
        ShowError(binding, library ? library->message() : QString::fromLocal8Bit(error.what()), false);
        return false;
    }
}

bool TableEditorForm::RunWrites(NmSNMPRequest2Controls& binding, const std::function<bool(NmVarFlagGuard&)>& sequence,
                                bool readAfter)
{
    m_bindings->setReady(false);
    binding.Request.active = true;
    const bool asynchronous = binding.Asynchronous;
    binding.Asynchronous = false;
    bool written = false;
    {
        NmVarFlagGuard flags(binding.Request.varList);
        try {
            written = sequence(flags);
        } catch (const std::exception& error) {
            const auto* library = dynamic_cast<const NmException*>(&error);
            ShowError(binding, library ? library->message() : QString::fromLocal8Bit(error.what()), true);
            written = false;
        }
    }
    binding.Asynchronous = asynchronous;
    if (!written) {
        m_bindings->setReady(true);
        return false;
    }
    if (readAfter)
        StartRead(binding);
    else
        m_bindings->setReady(true);
    return true;
}

void TableEditorForm::FormClose()
{
    m_bindings->release();
}

bool TableEditorForm::OffersStop() const
{
    const auto buttons = findChildren<QPushButton*>();
    return std::any_of(buttons.begin(), buttons.end(), [](const QPushButton* button) {
        return button->text().simplified() == QLatin1String("Stop") && !button->isHidden();
    });
}

void TableEditorForm::done(int result)
{
    if (m_closing)
        return;
    // A read the user stopped ends on its own: closing then only waits for it.
    const auto& bindings = m_bindings->bindings();
    const bool readsStopped = m_bindings->anyBusy()
                           && std::none_of(bindings.begin(), bindings.end(), [](const auto& binding) {
                                  return binding->Busy && binding->Request.active;
                              });
    if (m_refusesCloseWhileBusy && !m_bindings->ready() && !readsStopped && OffersStop()) {
        NmDialogs::showMessage(this, QLatin1String(GetDataNotComplete));
        return;
    }
    m_closing = true;
    FormClose();
    QDialog::done(result);
    m_closing = false;
}
