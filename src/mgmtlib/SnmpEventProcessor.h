#pragma once
// Pumps the SNMP session's events on the GUI thread: a 20 ms timer (which
// also drives time-outs and retries) and a notifier on each of the session's
// sockets, so a reply is handled as soon as it arrives rather than on the
// next tick. Both paths share one guard, so a slow reply callback (one that
// shows a window or processes messages) is never entered again.
#include <memory>

class SnmpEventProcessor {
public:
    static constexpr int IntervalMs = 20;

    SnmpEventProcessor();
    ~SnmpEventProcessor();

    // The one process-wide instance.
    static SnmpEventProcessor& instance();

    // Enables the timer and the socket notifiers (needs the application
    // object); stop disables both.
    void start();
    void stop();
    bool isActive() const;

    // One tick: disable the timer, process the session's pending events,
    // re-enable it (unless stopped meanwhile).
    void tick();

    SnmpEventProcessor(const SnmpEventProcessor&) = delete;
    SnmpEventProcessor& operator=(const SnmpEventProcessor&) = delete;

private:
    class Private;
    std::unique_ptr<Private> d;
};
