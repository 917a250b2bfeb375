#include "generator/WindowBindings.h"

#include "generator/BoundedWait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStatusBar>
#include <QTextBlock>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace {

// A binding still busy when its window goes is freed once it is idle.
void freeWhenIdle(std::unique_ptr<NmSNMPRequest2Controls> binding)
{
    QObject* app = QCoreApplication::instance();
    if (!app)
        return; // no event loop any more to finish it: leave it
    auto* timer = new QTimer(app);
    NmSNMPRequest2Controls* raw = binding.release();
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

WindowBindings::WindowBindings(QWidget* window) : QObject(window), m_window(window)
{
    setObjectName(QStringLiteral("WindowBindings"));
}

WindowBindings::~WindowBindings()
{
    blockSignals(true); // the window is going: nobody is to hear of it
    release();
}

void WindowBindings::adoptBinding(std::unique_ptr<NmSNMPRequest2Controls> binding)
{
    if (!binding || owns(binding.get())) {
        (void)binding.release(); // already ours
        return;
    }
    QPointer<WindowBindings> self(this);
    NmSNMPRequest2Controls* raw = binding.get();
    raw->OnReadEvent = [self, raw](NmSNMPRequest2Controls::ReadEvent event) {
        if (self)
            self->readEvent(raw, event);
    };
    m_bindings.push_back(std::move(binding));
}

namespace {
using Pointers = std::vector<const NmSNMPRequest2Controls*>;
void insertOnce(Pointers& set, const NmSNMPRequest2Controls* binding)
{
    if (std::find(set.begin(), set.end(), binding) == set.end())
        set.push_back(binding);
}
} // namespace

void WindowBindings::readEvent(NmSNMPRequest2Controls* binding, NmSNMPRequest2Controls::ReadEvent event)
{
    using Event = NmSNMPRequest2Controls::ReadEvent;
    const bool trustedBefore = valuesTrusted();
    switch (event) {
    case Event::Started: {
        const bool firstRead = !hasReadOnce(binding);
        if (firstRead)
            insertOnce(m_awaitingFirstRead, binding);
        emit readStarted(binding, firstRead);
        break;
    }
    case Event::Stopped:
        if (!binding->Request.varList.isTable())
            break; // single values not read: nothing new to rest on
        [[fallthrough]];
    case Event::Succeeded:
        erase(m_failedReads, binding);
        erase(m_awaitingFirstRead, binding);
        insertOnce(m_readOnce, binding);
        break;
    case Event::Failed:
        insertOnce(m_failedReads, binding);
        erase(m_awaitingFirstRead, binding);
        if (!m_readOnce.empty())
            emit staleAfterFailedRead(binding);
        break;
    }
    if (valuesTrusted() != trustedBefore)
        emit trustChanged(valuesTrusted());
    if (event != Event::Started)
        emit readEnded(binding, event == Event::Succeeded || (event == Event::Stopped && binding->Request.varList.isTable()));
}

bool WindowBindings::hasReadOnce(const NmSNMPRequest2Controls* binding) const
{
    return std::find(m_readOnce.begin(), m_readOnce.end(), binding) != m_readOnce.end();
}

bool WindowBindings::owns(const NmSNMPRequest2Controls* binding) const
{
    return std::any_of(m_bindings.begin(), m_bindings.end(),
                       [binding](const auto& owned) { return owned.get() == binding; });
}

void WindowBindings::setReady(bool ready)
{
    if (m_ready == ready)
        return;
    m_ready = ready;
    emit readyChanged(ready);
}

NmSNMPRequest2Controls::ResultHandler WindowBindings::readyWhenFinished(NmSNMPRequest2Controls::ResultHandler then)
{
    QPointer<WindowBindings> self(this);
    return [self, then = std::move(then)](NmSNMPRequest2Controls* sender, const NmSNMPError& record) {
        // With a handler assigned the binding leaves a failed read (a
        // time-out, an error status) to it: shown where the binding shows
        // its errors, never dropped.
        if (record.code != 0 && sender)
            sender->ShowGetError(record);
        if (self)
            self->setReady(true);
        if (then)
            then(sender, record);
    };
}

bool WindowBindings::anyBusy() const
{
    return std::any_of(m_bindings.begin(), m_bindings.end(), [](const auto& binding) { return binding->Busy; });
}

void WindowBindings::stopAll()
{
    for (const auto& binding : m_bindings)
        binding->Request.active = false;
}

int WindowBindings::closeWaitMs() const
{
    int longest = 0;
    for (const auto& binding : m_bindings)
        longest = std::max(longest, BoundedWait::limitMs(binding->Request));
    return longest;
}

bool WindowBindings::release()
{
    if (m_bindings.empty()) {
        setReady(true);
        return true;
    }
    // Taken out first: a reply processed while waiting may close the window
    // and come here again.
    std::vector<std::unique_ptr<NmSNMPRequest2Controls>> bindings;
    bindings.swap(m_bindings);
    m_failedReads.clear();
    m_awaitingFirstRead.clear();
    m_readOnce.clear();
    for (const auto& binding : bindings)
        binding->Request.active = false;

    int limit = 0;
    for (const auto& binding : bindings)
        limit = std::max(limit, BoundedWait::limitMs(binding->Request));
    // A reply on its way ends the walk of a stopped request: wait for it.
    // Busy without a reply on its way means its handler is running further
    // up the stack, and only returning lets it end.
    const auto waiting = [&bindings] {
        return std::any_of(bindings.begin(), bindings.end(), [](const auto& binding) {
            return binding->Busy && binding->Request.pendingReplyCount() > 0;
        });
    };
    QElapsedTimer waited;
    waited.start();
    while (waiting() && waited.elapsed() < limit) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (waiting())
            QThread::msleep(1);
    }
    bool allIdle = true;
    for (auto& binding : bindings) {
        if (binding->Busy)
            allIdle = false;
        if (binding->Busy && binding->Request.pendingReplyCount() == 0) {
            // Its handler is running further up the stack: freed once it
            // has returned.
            freeWhenIdle(std::move(binding));
        } else {
            // Idle, or still waiting for a reply after the bound: freed now,
            // so a reply that comes later finds it gone and touches nothing
            // of the window, whose controls go with it. The bound was waited
            // here already: the request does not wait a second time.
            binding->Request.dropPendingReplies();
            binding.reset();
        }
    }
    setReady(true);
    return allIdle;
}

QString WindowBindings::statusText() const
{
    for (const auto& binding : m_bindings) {
        QObject* target = binding->StatusTarget.data();
        if (!target)
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(target))
            return label->text();
        if (const auto* bar = qobject_cast<const QStatusBar*>(target))
            return bar->currentMessage();
        if (const auto* memo = qobject_cast<const QPlainTextEdit*>(target))
            return memo->document()->lastBlock().text();
    }
    return QString();
}

WindowBindings* WindowBindings::of(const QWidget* window)
{
    return window ? window->findChild<WindowBindings*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}
