#pragma once
// The owner of a window's bindings: the generated windows, the front panel,
// the main window and every dedicated form keep their bindings here.
//
// It is a child of the window (found again with WindowBindings::of) and
// holds the window's ready flag: false while the window waits for a read
// or a write sequence to end, true once the request-finished handler has
// run or starting a request failed. Closing (release) stops every request,
// waits while replies are on their way at most (retries + 1) x time-out of
// the slowest request, and frees the bindings (one whose reply handler is
// running further up the stack once that has returned).
#include "mgmtlib/NmSNMPRequest2Controls.h"

#include <QObject>
#include <QString>
#include <memory>
#include <vector>

class QWidget;

class WindowBindings : public QObject {
    Q_OBJECT
public:
    explicit WindowBindings(QWidget* window);
    // Releases what is still held.
    ~WindowBindings() override;

    // A new binding of the given class owned here, with the window as its
    // owner window.
    template <class Binding>
    Binding* create()
    {
        return adopt(std::make_unique<Binding>(m_window));
    }
    // Takes a binding over; an owned one is not taken twice.
    template <class Binding>
    Binding* adopt(std::unique_ptr<Binding> binding)
    {
        Binding* raw = binding.get();
        adoptBinding(std::unique_ptr<NmSNMPRequest2Controls>(binding.release()));
        return raw;
    }
    void adoptBinding(std::unique_ptr<NmSNMPRequest2Controls> binding);
    bool owns(const NmSNMPRequest2Controls* binding) const;
    const std::vector<std::unique_ptr<NmSNMPRequest2Controls>>& bindings() const { return m_bindings; }

    // Whether a write may be built from what the window shows: every
    // binding that was read has been read once with success and its last
    // read did not fail. A window that reads nothing (it only writes) is
    // trusted. A table walk the user stopped counts as read (its rows are
    // the device's); a stopped read of single values changes nothing.
    bool valuesTrusted() const { return m_failedReads.empty() && m_awaitingFirstRead.empty(); }
    // The binding has read with success at least once.
    bool hasReadOnce(const NmSNMPRequest2Controls* binding) const;

    // The ready flag.
    bool ready() const { return m_ready; }
    void setReady(bool ready);
    // A request-finished handler (for OnGetResult) that shows a failed
    // read in the binding's status line (ShowGetError: with the handler
    // assigned the binding would not), sets the ready flag, then calls the
    // handler given, if any.
    NmSNMPRequest2Controls::ResultHandler readyWhenFinished(NmSNMPRequest2Controls::ResultHandler then = {});

    bool anyBusy() const;
    // Ready, and no binding busy: the window's reads and writes have ended.
    bool settled() const { return m_ready && !anyBusy(); }
    // Clears every request's active flag: running walks end at the next reply.
    void stopAll();
    // The longest (retries + 1) x time-out among the requests, in ms.
    int closeWaitMs() const;
    // Stops every request, waits (bounded) while replies are on their way,
    // then frees every binding: a reply that comes later is dropped. Only
    // a binding whose handler is running further up the stack (busy with no
    // reply on its way) goes to a reaper that frees it once idle. Nothing is
    // held afterwards; the ready flag is set, so a window may close. True
    // when every binding was idle in time.
    bool release();

    // The text of the window's status line: that of the first binding with
    // a status target (a panel's text, a status bar's message, a memo's
    // last line); empty without one.
    QString statusText() const;

    // The owner of a window (its direct child), or null.
    static WindowBindings* of(const QWidget* window);

signals:
    void readyChanged(bool ready);
    // valuesTrusted() changed.
    void trustChanged(bool trusted);
    // A read of the binding failed (its error shown) after some read had
    // succeeded: what the window shows is older than the device.
    void staleAfterFailedRead(NmSNMPRequest2Controls* binding);
    // A read of the binding ended; read: with success (or a table walk
    // stopped by the user: its rows are the device's).
    void readEnded(NmSNMPRequest2Controls* binding, bool read);
    // A read of the binding started; firstRead: it has never read with
    // success, so what its controls show did not come from the device.
    void readStarted(NmSNMPRequest2Controls* binding, bool firstRead);

private:
    void readEvent(NmSNMPRequest2Controls* binding, NmSNMPRequest2Controls::ReadEvent event);

    QWidget* m_window;
    std::vector<std::unique_ptr<NmSNMPRequest2Controls>> m_bindings;
    bool m_ready = false;
    // Bindings compared by address only, never called through these.
    std::vector<const NmSNMPRequest2Controls*> m_failedReads;       // whose last read failed
    std::vector<const NmSNMPRequest2Controls*> m_awaitingFirstRead; // started, never read with success
    std::vector<const NmSNMPRequest2Controls*> m_readOnce;          // read with success at least once
};
