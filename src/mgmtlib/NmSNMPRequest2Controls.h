#pragma once
// The base of every binding between one request and the window controls
// that show its variables. It owns the request, runs a get (one row, or a
// table walked row by row) or a set, synchronously or through the event
// pump, calls its hooks at fixed points, keeps the busy flag and the row
// count, and reports each outcome in a status target or a message box.
// Subclasses fill the controls (NmSNMPRequest2Edits for edits and list
// views, the LED binding for the front panel).
//
// The value codecs at the end turn a value text into the raw bytes of its
// syntax and back, and cut a field of another syntax out of those bytes:
// that is how a control is bound to a part of a variable's value.
#include "mgmtlib/NmSNMPError.h"
#include "mgmtlib/NmSNMPRequest.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QLabel;
class QObject;
class QWidget;

class NmSNMPRequest2Controls {
public:
    // Receives the binding and the reply (or result) record.
    using ResultHandler = std::function<void(NmSNMPRequest2Controls* sender, const NmSNMPError& record)>;

    // The fixed text shown when an asynchronous walk finds its request stopped.
    static const char* const StopText; // "Stop, SNMP Request is not active."

    // Members, in their defined order.
    NmSNMPRequest Request;
    ResultHandler OnGetResult;   // asynchronous get errors and completion
    ResultHandler OnSetResult;   // takes the place of ShowSetResult for asynchronous sets
    bool Asynchronous = true;
    bool Busy = false;           // from the start of an operation to its end
    QPointer<QWidget> OwnerWindow;
    int RowCount = 0;            // rows accepted by the last get
    QPointer<QObject> StatusTarget; // a status-bar panel (QLabel), a QStatusBar or a QPlainTextEdit
    int LastOperation = 1;       // 0 after a get, 1 after a set: picks the status template
    bool RefreshAfterSet = true; // after a set on a table list, get again

    // What the window's frame hears of every get: that it started, and how
    // it ended (the error, if any, is shown before it hears of it).
    enum class ReadEvent { Started, Succeeded, Failed, Stopped };
    std::function<void(ReadEvent event)> OnReadEvent;

    // The request starts from the default device. Its error callback shows
    // the errors a read reports (ShowGetError); windows may replace it.
    explicit NmSNMPRequest2Controls(QWidget* ownerWindow);
    // Clears Busy and destroys the request; replies still on their way are
    // dropped. Callers stop the request and wait while Busy first
    // (WaitWhileBusy).
    virtual ~NmSNMPRequest2Controls();

    NmSNMPRequest2Controls(const NmSNMPRequest2Controls&) = delete;
    NmSNMPRequest2Controls& operator=(const NmSNMPRequest2Controls&) = delete;

    // A QStatusBar (its temporary message is used) or a QPlainTextEdit (one
    // line appended per message); a QLabel is taken as a panel.
    void SetStatusTarget(QObject* target);
    // A status-bar panel: the label's text is used.
    void SetStatusPanel(QLabel* panel);
    // The status line for the text from the template of LastOperation.
    void ShowStatus(const QString& text);
    // The line ShowStatus would show at the given time of day.
    QString StatusLine(const QString& text, const QString& timeOfDay) const;

    // True when the get succeeded; an asynchronous get: when it started.
    bool Get();
    // refresh is kept in RefreshAfterSet; prepare asks for PrepareSet
    // first; selection goes unchanged to the request's write (empty: every
    // writable descriptor). True when the set succeeded (asynchronous: started).
    bool Set(bool refresh, bool prepare, const QString& selection = QString());
    // The error's catalogue text, and for a time-out the agent that did not
    // answer: "... timed out! (no answer from 192.0.2.10:161, SNMPv2c, 2 tries)".
    QString ErrorText(const NmSNMPError& error) const;
    // Shows the result of a failed synchronous set as ShowSetResult does.
    void ReportSetError(const NmSNMPError& result);
    // A write that failed before or while it went out (an exception of the
    // transfers or of the request): on the status line with the set
    // template ("Set: ..."), else in a box.
    void ShowSetFailure(const QString& text);

    // Processes window messages while Busy, at most timeoutMs; true when
    // the binding is idle, and may be deleted. Windows clear Request.active
    // first to stop a walk; a window that closes from inside one of this
    // binding's rows (the Close button pressed while rows appear) gets true
    // at once, as the stopped walk ends at that row.
    bool WaitWhileBusy(int timeoutMs);
    // True until the binding is deleted: code that processes window
    // messages while it holds a binding (a bounded wait) reads it after.
    std::shared_ptr<const bool> lifeToken() const { return m_alive; }

    // Value codecs. Library errors raised as NmException: -511 for a syntax
    // the codec does not know, -518 for too few bytes (or a text that is no
    // value of the syntax), -519 for a field past the end of the value.
    static QByteArray TextToValue(const QString& text, std::uint32_t syntax);
    static QString ValueToText(const QByteArray& bytes, std::uint32_t syntax);
    static QByteArray ExtractPart(const QByteArray& bytes, int offset, std::uint32_t syntax);

    // Hooks, in their fixed slot order (0-7).
    virtual void BeforeGet();
    virtual void BeforeSet();
    // Once per accepted row, after its value texts are stored.
    virtual void RowReceived();
    // Before a set when the caller asks for it: control contents to value texts.
    virtual void PrepareSet();
    virtual void ShowGetError(const NmSNMPError& error);
    virtual void ShowSetResult(const NmSNMPError& result);
    virtual void GetDone();
    virtual void SetDone();

protected:
    // A modal box with an OK button, parented to the owner window.
    void ShowMessageBox(const QString& text);

private:
    bool GetSynchronous();
    bool GetAsynchronous();
    bool SetSynchronous(const QString& selection);
    bool SetAsynchronous(const QString& selection);
    bool StartNextRead(bool firstStep);
    // RowReceived; false when the binding was deleted meanwhile.
    bool HandleRow();
    void GetReply(const NmSNMPError& reply);
    void SetReply(const NmSNMPError& result);
    void ReportStopped();
    void NotifyRead(ReadEvent event) const;
    // Library exceptions and plain failures of a row, shown where a get error would go.
    void ShowRowFailure(const QString& message);

    // Cleared by the destructor: replies that arrive while the request
    // winds down find the binding gone.
    std::shared_ptr<bool> m_alive;
    int m_rowDepth = 0; // RowReceived calls under way
};
