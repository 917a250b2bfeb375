/*
 * Implements the generated-window dialog and its hold on the bindings handed to it. The
 * constructor posts a refresh event; customEvent defers it through m_refreshOnShow until the form
 * is visible, and showEvent then posts it again. RefreshCurrent makes the form's own binding, or
 * the shown page's, the active one and reads it. Bindings are owned as unique pointers through
 * TakeBinding. ReleaseBindings runs on close, done and destruction: it detaches the panels,
 * deactivates every request, waits a bounded time for pending replies and frees each binding,
 * passing busy ones to freeWhenIdle.
 */
#include "generator/GUIConfigForm.h"

#include "generator/GUIGeneratorLayout.h"
#include "generator/GUISNMPEditorPanel.h"
#include "generator/GUISNMPListViewPanel.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmWidgetWindowMemory.h"
#include "platform/GuiDialogs.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

using namespace GUIGenerator;

// Starts null; this file never assigns it.
TConfigForm* ConfigForm = nullptr;

namespace {

// The type of the posted refresh events, taken from RefreshMessage.
const QEvent::Type refreshEventType = static_cast<QEvent::Type>(RefreshMessage);

// A binding still busy when its window goes is freed once it is idle: its
// reply handler may be running further up the stack.
void freeWhenIdle(std::unique_ptr<NmSNMPRequest2Edits> binding)
{
    QObject* app = QCoreApplication::instance();
    if (!app)
        return; // no event loop any more to finish it: leave it
    // The timer is parented to the application, not the form, so it outlives the form it was
    // started for.
    auto* timer = new QTimer(app);
    NmSNMPRequest2Edits* raw = binding.release();
    // The timer polls every 50 ms; once the binding is no longer Busy it deletes the binding,
    // stops and schedules its own deletion.
    QObject::connect(timer, &QTimer::timeout, timer, [timer, raw] {
        if (raw->Busy)
            return;
        timer->stop();
        timer->deleteLater();
        delete raw;
    });
    timer->start(50);
}

} // namespace

TConfigForm::TConfigForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ConfigForm"));
    setWindowTitle(QStringLiteral("ConfigForm"));
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    // The panels make the form grow to what they need.
    resize(1, 1);
    // Opens at the size and column widths the user left it at, over the main window.
    NmWidgetWindowMemory::Attach(this);
    // The refresh is posted rather than called, so it runs only after the menu handler has set the
    // form up and the event loop is running.
    QCoreApplication::postEvent(this, new QEvent(refreshEventType));
}

TConfigForm::~TConfigForm()
{
    ReleaseBindings();
}

void TConfigForm::RequireNoType() const
{
    if (Type != NoType)
        throw NmException(QStringLiteral("Can not change Type of a Config Form."));
}

void TConfigForm::TakeBinding(NmSNMPRequest2Edits* binding)
{
    if (!binding)
        return;
    // A binding handed over twice is kept once, so it is never deleted twice; a null binding is
    // ignored.
    for (const auto& owned : Bindings)
        if (owned.get() == binding)
            return;
    Bindings.emplace_back(binding);
}

TSNMPEditorPanel* TConfigForm::SetEditor(NmSNMPRequest2Edits* binding)
{
    RequireNoType();
    TakeBinding(binding);
    auto* panel = new TSNMPEditorPanel(this, binding, this);
    m_layout->addWidget(panel);
    // Only editor and list forms set m_panel; page forms leave it null and use m_pageBindings.
    m_panel = panel;
    m_panels.append(panel);
    Type = EditorType;
    panel->FitForm();
    return panel;
}

TSNMPListViewPanel* TConfigForm::SetListView(NmSNMPRequest2Edits* binding, int addIndex, const QString& addStatus,
                                             int deleteIndex, const QString& deleteStatus)
{
    RequireNoType();
    TakeBinding(binding);
    auto* panel = new TSNMPListViewPanel(this, binding, this);
    m_layout->addWidget(panel);
    m_panel = panel;
    m_panels.append(panel);
    Type = ListViewType;
    // An empty name means the status is absent, and its index is ignored.
    if (!addStatus.isEmpty())
        panel->SetAddStatus(addIndex, addStatus);
    if (!deleteStatus.isEmpty())
        panel->SetDeleteStatus(deleteIndex, deleteStatus);
    panel->FitForm();
    return panel;
}

QTabWidget* TConfigForm::SetPages()
{
    RequireNoType();
    Type = PagesType;
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    PageControl->setUsesScrollButtons(true);
    m_layout->addWidget(PageControl);
    // Switching tabs makes the new page's binding current and reads it.
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int) {
        // Before the form is shown its first read is still to come.
        if (!isVisible())
            return;
        // An exception is shown in a dialog rather than left to escape the signal handler.
        try {
            RefreshCurrent();
        } catch (const std::exception& e) {
            NmDialogs::showException(this, QString::fromUtf8(e.what()));
        }
    });
    return PageControl;
}

QWidget* TConfigForm::AddPage(const QString& caption)
{
    auto* page = new QWidget;
    // Pages are numbered from 1: the first page is TabSheet1 with tag 1.
    page->setObjectName(QStringLiteral("TabSheet%1").arg(PageControl->count() + 1));
    SetTag(page, PageControl->count() + 1);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    PageControl->addTab(page, caption);
    return page;
}

TSNMPEditorPanel* TConfigForm::AddEditorPage(const QString& caption, NmSNMPRequest2Edits* binding)
{
    if (Type != PagesType || !PageControl)
        throw NmException(QStringLiteral("Can not add editor page to a none-page pannel."));
    TakeBinding(binding);
    QWidget* page = AddPage(caption);
    // Each page appends one tab and one entry here, so an index in m_pageBindings equals the tab
    // index.
    m_pageBindings.push_back(binding);
    auto* panel = new TSNMPEditorPanel(page, binding, this);
    page->layout()->addWidget(panel);
    m_panels.append(panel);
    panel->FitForm();
    return panel;
}

TSNMPListViewPanel* TConfigForm::AddListViewPage(const QString& caption, NmSNMPRequest2Edits* binding, int addIndex,
                                                 const QString& addStatus, int deleteIndex,
                                                 const QString& deleteStatus)
{
    if (Type != PagesType || !PageControl)
        throw NmException(QStringLiteral("Can not add listview page to a none-page pannel."));
    TakeBinding(binding);
    QWidget* page = AddPage(caption);
    m_pageBindings.push_back(binding);
    auto* panel = new TSNMPListViewPanel(page, binding, this);
    page->layout()->addWidget(panel);
    m_panels.append(panel);
    if (!addStatus.isEmpty())
        panel->SetAddStatus(addIndex, addStatus);
    if (!deleteStatus.isEmpty())
        panel->SetDeleteStatus(deleteIndex, deleteStatus);
    panel->FitForm();
    return panel;
}

TSNMPPanel* TConfigForm::PagePanel(int page) const
{
    if (!PageControl || page < 0 || page >= PageControl->count())
        return nullptr;
    // Only direct children of the page are searched, which finds the panel placed in it.
    return PageControl->widget(page)->findChild<TSNMPPanel*>(QString(), Qt::FindDirectChildrenOnly);
}

void TConfigForm::RefreshCurrent()
{
    NmSNMPRequest2Edits* next = nullptr;
    switch (Type) {
    case EditorType:
    case ListViewType:
        next = m_panel ? m_panel->Binding : nullptr;
        break;
    case PagesType: {
        const int page = PageControl ? PageControl->currentIndex() : -1;
        // Without pages, or with an index beyond m_pageBindings, nothing changes, including the
        // current binding.
        if (page < 0 || page >= static_cast<int>(m_pageBindings.size()))
            return;
        next = m_pageBindings[static_cast<std::size_t>(page)];
        break;
    }
    default:
        throw NmException(QStringLiteral("Refresh a Form with unknown Form Type."));
    }
    // The previous binding is stopped only when it differs, so refreshing the same binding keeps
    // it active.
    if (CurrentBinding && CurrentBinding != next)
        CurrentBinding->Request.active = false;
    CurrentBinding = next;
    if (!next)
        return;
    next->Request.active = true;
    // A walk that was only stopped goes on now that it is active again.
    if (next->Busy)
        return;
    try {
        next->Get();
    } catch (const NmException& e) {
        next->ShowStatus(e.message());
    } catch (const std::exception& e) {
        next->ShowStatus(QString::fromUtf8(e.what()));
    }
}

void TConfigForm::customEvent(QEvent* event)
{
    if (event->type() != refreshEventType) {
        QDialog::customEvent(event);
        return;
    }
    // A hidden form only remembers the refresh; showEvent posts it again once the form is shown.
    if (!isVisible()) {
        m_refreshOnShow = true;
        return;
    }
    try {
        RefreshCurrent();
    } catch (const std::exception& e) {
        NmDialogs::showException(this, QString::fromUtf8(e.what()));
    }
}

void TConfigForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_refreshOnShow) {
        m_refreshOnShow = false;
        QCoreApplication::postEvent(this, new QEvent(refreshEventType));
    }
}

void TConfigForm::closeEvent(QCloseEvent* event)
{
    // closeEvent and done both release; a second call returns at once because Bindings is then
    // empty.
    ReleaseBindings();
    QDialog::closeEvent(event);
}

void TConfigForm::done(int result)
{
    ReleaseBindings();
    QDialog::done(result);
}

void TConfigForm::ReleaseBindings()
{
    if (Bindings.empty())
        return;
    for (const QPointer<TSNMPPanel>& panel : m_panels)
        if (panel)
            panel->ReleaseBinding();
    CurrentBinding = nullptr;
    // The page entries are nulled, so a later RefreshCurrent on a page finds no binding and does
    // nothing.
    std::fill(m_pageBindings.begin(), m_pageBindings.end(), nullptr);

    std::vector<std::unique_ptr<NmSNMPRequest2Edits>> bindings;
    // Swapping empties Bindings before any events are processed, so a reentrant ReleaseBindings
    // returns at once.
    bindings.swap(Bindings);
    // Every request is deactivated before the first wait, so none keeps walking while another is
    // awaited.
    for (const auto& binding : bindings)
        binding->Request.active = false;
    for (auto& binding : bindings) {
        // A reply on its way ends the walk of a stopped request; wait for
        // it. Busy without a reply on its way means its handler is running
        // further up the stack.
        QElapsedTimer waited;
        waited.start();
        // The wait lasts at most CloseWaitMs, and only while the binding is busy with a reply
        // still pending.
        while (binding->Busy && binding->Request.pendingReplyCount() > 0 && waited.elapsed() < CloseWaitMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            if (binding->Busy)
                QThread::msleep(1);
        }
        // A binding still busy is deleted later by freeWhenIdle; an idle one is deleted here.
        if (binding->Busy)
            freeWhenIdle(std::move(binding));
        else
            binding.reset();
    }
}
