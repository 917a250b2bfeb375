#include "mgmtlib/SnmpEventProcessor.h"

#include "snmp/SnmpSession.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>

#include <map>

class SnmpEventProcessor::Private {
public:
    // Timer and notifiers belong to the application object, so they go with
    // it even though this processor lives until the process ends.
    QPointer<QTimer> timer;
    std::map<int, QPointer<QSocketNotifier>> notifiers;
    bool active = false;
    bool inside = false;
    bool pausedInside = false; // notifiers switched off by a nested run

    void setNotifiersEnabled(bool enabled)
    {
        for (auto& [socket, notifier] : notifiers)
            if (notifier)
                notifier->setEnabled(enabled);
    }

    // Runs the session's events once, never nested: a reply callback that
    // pumps window messages must not be entered again from its own loop.
    // The notifiers stay enabled on the usual path (switching them costs a
    // system call each way on every reply); only when one fires inside a
    // nested loop are they switched off, since level-triggered notifiers
    // would fire there without end, and on again once the outer run is done.
    void processOnce()
    {
        if (inside) {
            if (!pausedInside) {
                pausedInside = true;
                setNotifiersEnabled(false);
            }
            return;
        }
        inside = true;
        SnmpSession& session = SnmpSession::instance();
        if (session.isOpen())
            session.processPendingEvents();
        inside = false;
        if (pausedInside) {
            pausedInside = false;
            setNotifiersEnabled(active);
        }
    }

    void updateNotifiers()
    {
        QCoreApplication* app = QCoreApplication::instance();
        if (!app)
            return;
        const std::vector<int> sockets = SnmpSession::instance().socketDescriptors();
        for (auto it = notifiers.begin(); it != notifiers.end();) {
            if (std::find(sockets.begin(), sockets.end(), it->first) == sockets.end() || !it->second) {
                if (it->second) {
                    it->second->setEnabled(false);
                    it->second->deleteLater(); // may be the one whose signal runs now
                }
                it = notifiers.erase(it);
            } else {
                ++it;
            }
        }
        for (const int socket : sockets) {
            if (notifiers.count(socket))
                continue;
            auto* notifier = new QSocketNotifier(socket, QSocketNotifier::Read, app);
            QObject::connect(notifier, &QSocketNotifier::activated, app, [this] { processOnce(); });
            notifier->setEnabled(active && !pausedInside);
            notifiers.emplace(socket, notifier);
        }
    }
};

SnmpEventProcessor::SnmpEventProcessor() : d(std::make_unique<Private>()) {}

SnmpEventProcessor::~SnmpEventProcessor()
{
    stop();
    delete d->timer.data();
    for (auto& [socket, notifier] : d->notifiers)
        delete notifier.data();
}

SnmpEventProcessor& SnmpEventProcessor::instance()
{
    static SnmpEventProcessor processor;
    return processor;
}

void SnmpEventProcessor::start()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return; // nothing can pump events without the application object
    if (!d->timer) {
        d->timer = new QTimer(app);
        d->timer->setInterval(IntervalMs);
        QObject::connect(d->timer.data(), &QTimer::timeout, app, [this] { tick(); });
    }
    d->active = true;
    SnmpSession::instance().setSocketsChangedHandler([this] { d->updateNotifiers(); });
    d->updateNotifiers();
    d->setNotifiersEnabled(!d->pausedInside);
    d->timer->start();
}

void SnmpEventProcessor::stop()
{
    d->active = false;
    if (d->timer)
        d->timer->stop();
    d->setNotifiersEnabled(false);
}

bool SnmpEventProcessor::isActive() const
{
    return d->active;
}

void SnmpEventProcessor::tick()
{
    if (d->timer)
        d->timer->stop();
    d->processOnce();
    if (d->active && d->timer)
        d->timer->start();
}
