/*
 * Binds one SNMP request to window controls: Get and Set run it either synchronously or through
 * asynchronous callbacks. Both call the virtual hooks at fixed points, keep Busy and RowCount, and
 * report each outcome on the status target or in a message box. A shared liveness flag, cleared by
 * the destructor, lets callbacks, hooks and waits that process window messages notice that the
 * binding was deleted meanwhile, and return without touching it. The static codecs turn value
 * texts into the raw bytes of a syntax number and back, and cut fixed-size fields out of those
 * bytes; all of them use the helper functions below.
 */
#include "mgmtlib/NmSNMPRequest2Controls.h"

#include "mgmtlib/NmDateTime.h"
#include "mgmtlib/NmDayCount.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmHexText.h"
#include "mgmtlib/NmMessageCatalogue.h"
#include "mgmtlib/NmSNMPStatus.h"
#include "mgmtlib/NmSNMPVarDescriptor.h"
#include "mgmtlib/NmSNMPVarItem.h"
#include "mgmtlib/NmTimeTicks.h"
#include "mgmtlib/NmValueCodec.h"
#include "platform/GuiDialogs.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStatusBar>
#include <QThread>
#include <QTime>

#include <limits>

// Shown on the status line when a synchronous get or set finds the request stopped, and used as
// the message of the record ReportStopped builds.
const char* const NmSNMPRequest2Controls::StopText = "Stop, SNMP Request is not active.";

namespace {



// Every text that is no value of its syntax, and every byte field that is too short, ends here as
// a library exception with BadPartValue.
[[noreturn]] void raiseBadValue()
{
    NmException::raiseLibrary(NmSNMPStatus::BadPartValue);
}

// ---- text parsing, strict: a text that is no value of its syntax is an error ----

// Optional sign and decimal digits, blanks around allowed.
bool parseDecimal(const QString& text, qint64& value)
{
    // Worked example: " -42 " trims to "-42", the sign is taken, then the digits give v = 4 then
    // 42, and value becomes -42. A bare "-" or an empty text leaves i at the end and fails.
    const QString t = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) {
        negative = t[i] == QLatin1Char('-');
        ++i;
    }
    // At most 18 digits keeps v below 10^18, so v * 10 + digit cannot overflow qint64 inside the
    // loop.
    if (i == t.size() || t.size() - i > 18)
        return false;
    qint64 v = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < QLatin1Char('0') || t[i] > QLatin1Char('9'))
            return false;
        v = v * 10 + (t[i].unicode() - u'0');
    }
    value = negative ? -v : v;
    return true;
}

// Returns the parsed number only when it lies within [low, high], for example int32 limits for a
// 4-byte signed field; otherwise it raises.
qint64 decimalIn(const QString& text, qint64 low, qint64 high)
{
    qint64 v = 0;
    if (!parseDecimal(text, v) || v < low || v > high)
        raiseBadValue();
    return v;
}

// Dotted decimal sub-identifiers ("1.3.6.1"); one leading dot is allowed.
std::vector<std::uint32_t> dottedNumbers(const QString& text)
{
    // ".1.3.6" and "1.3.6" both give {1, 3, 6}; "1..3", a trailing dot or a blank text raise,
    // because an empty part is refused.
    QStringView t = QStringView(text).trimmed();
    if (t.startsWith(QLatin1Char('.')))
        t = t.mid(1);
    std::vector<std::uint32_t> out;
    if (t.isEmpty())
        raiseBadValue();
    for (const QStringView part : t.split(QLatin1Char('.'))) {
        // Ten digits at most keeps v inside uint64 before the uint32 check, so "4294967296" is
        // read in full and then refused below.
        if (part.isEmpty() || part.size() > 10)
            raiseBadValue();
        std::uint64_t v = 0;
        for (const QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                raiseBadValue();
            v = v * 10 + (c.unicode() - u'0');
        }
        if (v > std::numeric_limits<std::uint32_t>::max())
            raiseBadValue();
        out.push_back(static_cast<std::uint32_t>(v));
    }
    return out;
}

// Spaces dropped, digits read in pairs, an odd leading digit is an octet of
// its own; any other character makes the text no hexadecimal value.
QByteArray hexOctets(const QString& text)
{
    // For example, "0A 1B" collects "0A1B" before conversion; a tab or any non-hex character
    // raises instead of being skipped.
    QString digits;
    digits.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char(' '))
            continue;
        if (!NmHexText::isHexDigit(c))
            raiseBadValue();
        digits += c;
    }
    return NmHexText::toOctets(digits);
}

// The printable form (or a plain tick count, as the request engine reads
// it); otherwise read in the printable form's order, days, then hours,
// minutes and seconds separated by ":", hundredths after "."; any part
// missing at the end counts 0 ("3:04" is three hours and four minutes).
std::uint32_t timeTicks(const QString& text)
{
    // A text the tick codec itself accepts wins, so its own printable output always reads back
    // unchanged.
    std::uint32_t ticks = 0;
    if (NmTimeTicks::fromText(text, ticks))
        return ticks;
    static const QRegularExpression form(QStringLiteral(
        R"(^\s*(?:(\d{1,9})\s*days?\s*,?\s*)?(?:(\d{1,9})(?:\s*:\s*(\d{1,9})(?:\s*:\s*(\d{1,9}))?)?)?(?:\.(\d{1,9}))?\s*$)"));
    const QRegularExpressionMatch m = form.match(text);
    // The pattern matches an all-blank text because every group is optional, so a blank input is
    // refused separately.
    if (!m.hasMatch() || text.trimmed().isEmpty())
        raiseBadValue();
    const auto number = [&](int n) { return m.captured(n).toULongLong(); };
    // Each unit is counted in hundredths of a second: a day is 8640000, an hour 360000, a minute
    // 6000, a second 100. "1 day, 2:03:04.05" gives 8640000 + 720000 + 18000 + 400 + 5 = 9378405,
    // and "3:04" gives 1104000.
    const std::uint64_t total = number(1) * 8640000 + number(2) * 360000 + number(3) * 6000 + number(4) * 100 + number(5);
    // The sum is built in 64 bits, so a value beyond the 32-bit tick range is detected here
    // instead of wrapping.
    if (total > std::numeric_limits<std::uint32_t>::max())
        raiseBadValue();
    return static_cast<std::uint32_t>(total);
}

// ---- raw bytes ----

QByteArray littleEndian(std::uint64_t value, int size)
{
    // Lowest byte first; for example 0x01020304 with size 4 gives 04 03 02 01. Bits above size
    // bytes are dropped, so -1 cast to uint64 with size 4 gives FF FF FF FF.
    QByteArray out(size, '\0');
    for (int i = 0; i < size; ++i) {
        out[i] = static_cast<char>(value & 0xFF);
        value >>= 8;
    }
    return out;
}

// Reverse of littleEndian for size bytes starting at offset; callers make sure that many bytes
// exist (needAtLeast or a size check) before calling.
std::uint64_t fromLittleEndian(const QByteArray& bytes, int offset, int size)
{
    std::uint64_t v = 0;
    for (int i = size - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(bytes[offset + i]);
    return v;
}

// High byte first; only the low 16 bits of value are kept, so 0x1234 gives 12 34.
QByteArray networkOrder16(std::uint32_t value)
{
    QByteArray out(2, '\0');
    out[0] = static_cast<char>((value >> 8) & 0xFF);
    out[1] = static_cast<char>(value & 0xFF);
    return out;
}

// Reads the first two bytes high-first; callers check for at least two bytes.
std::uint32_t fromNetworkOrder16(const QByteArray& bytes)
{
    return (static_cast<unsigned char>(bytes[0]) << 8) | static_cast<unsigned char>(bytes[1]);
}

// Raises BadPartValue when the value holds fewer than size bytes, before any fixed-size read
// indexes past the end.
void needAtLeast(const QByteArray& bytes, int size)
{
    if (bytes.size() < size)
        raiseBadValue();
}

// The literal words TextToValue compares against, so a truth value read and written back is
// unchanged.
QString truthText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// Fixed field sizes of ExtractPart; 0 for a field running to the end, -1
// for a syntax the codecs do not know. 81 depends on the whole value.
int fieldSize(std::uint32_t syntax, qsizetype wholeSize)
{
    // TextToValue and ValueToText call this with wholeSize 0 only to refuse unknown syntaxes;
    // ExtractPart uses the size itself.
    switch (syntax) {
    case 1: case 2: case 64: case 69: case 65: case 66: case 71: case 67:
        return 4;
    case 70: case 72: case 75:
        return 8;
    case 73:
        return 6;
    case 74:
        return 11;
    case 77:
        return 16;
    case 193: case 194: case 195:
        return 1;
    case 196: case 197: case 198:
        return 2;
    case 81:
        // A whole value of 16 or more bytes yields a 16-byte field, anything shorter a 4-byte
        // field.
        return wholeSize > 15 ? 16 : 4;
    case 3: case 4: case 5: case 6: case 68: case 76: case 78:
        return 0;
    default:
        return -1;
    }
}

} // namespace

// ---- construction ----

NmSNMPRequest2Controls::NmSNMPRequest2Controls(QWidget* ownerWindow)
    : OwnerWindow(ownerWindow), m_alive(std::make_shared<bool>(true))
{
    // The callback holds only a weak reference to the flag, so an error reported after destruction
    // finds it expired or false and does nothing.
    std::weak_ptr<bool> alive = m_alive;
    Request.onError = [this, alive](const NmSNMPError& error) {
        if (const auto token = alive.lock(); token && *token)
            ShowGetError(error);
    };
}

NmSNMPRequest2Controls::~NmSNMPRequest2Controls()
{
    *m_alive = false;
    // The request member is destroyed after this body runs; clearing its callback and active flag
    // first keeps it from calling back into a binding being torn down.
    Busy = false;
    Request.onError = nullptr;
    Request.active = false;
}

// ---- status line ----

void NmSNMPRequest2Controls::SetStatusTarget(QObject* target)
{
    // Both setters store into the same QPointer, so the target reads as null once the object is
    // destroyed and output falls back to message boxes.
    StatusTarget = target;
}

void NmSNMPRequest2Controls::SetStatusPanel(QLabel* panel)
{
    StatusTarget = panel;
}

QString NmSNMPRequest2Controls::StatusLine(const QString& text, const QString& timeOfDay) const
{
    // Entry 0 of the templates is the get line, entry 1 the set line, chosen by the last
    // operation.
    QString line = NmMessageCatalogue::entry(NmCatalogue::Templates, LastOperation == 0 ? 0 : 1);
    const QString& name = Request.varList.listName();
    if (name.isEmpty()) {
        // Positions counted from 1 as the template texts are written: the
        // part from the blank after [ERROR] to the dot after [VARLIST].
        const qsizetype p = line.indexOf(QLatin1String("[ERROR]")) + 1;
        const qsizetype q = line.indexOf(QLatin1String("[VARLIST]")) + 1;
        if (p > 0 && q >= p) {
            // With template "[ERROR] of [VARLIST]. [TIME]", p = 1 and q = 12, so start = 7 and 14
            // characters go, leaving "[ERROR] [TIME]".
            const qsizetype start = p + 7 - 1;
            if (start < line.size())
                line.remove(start, q - p + 3);
        }
    }
    // One pass, so a message that itself holds a placeholder stays as it is.
    static const QRegularExpression placeholder(QStringLiteral(R"(\[(ERROR|VARLIST|TIME)\])"));
    QString out;
    qsizetype from = 0;
    // The output is built from the template pieces between matches; an inserted text is never
    // searched again for placeholders.
    for (auto it = placeholder.globalMatch(line); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(line).mid(from, m.capturedStart() - from);
        const QStringView key = m.capturedView(1);
        if (key == QLatin1String("ERROR"))
            out += text;
        else if (key == QLatin1String("TIME"))
            out += timeOfDay;
        else if (name.isEmpty())
            out += m.capturedView(); // kept when the template had no [ERROR] before it
        else
            out += name;
        from = m.capturedEnd();
    }
    out += QStringView(line).mid(from);
    return out;
}

void NmSNMPRequest2Controls::ShowStatus(const QString& text)
{
    // Does nothing without a target; callers that need the message seen test StatusTarget and fall
    // back to a box.
    QObject* target = StatusTarget.data();
    if (!target)
        return;
    const QString line = StatusLine(text, QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
    // The casts are tried in order, so the widget's most specific kind decides: append a line,
    // show a temporary message, or replace the label text.
    if (auto* memo = qobject_cast<QPlainTextEdit*>(target))
        memo->appendPlainText(line);
    else if (auto* bar = qobject_cast<QStatusBar*>(target))
        bar->showMessage(line);
    else if (auto* panel = qobject_cast<QLabel*>(target))
        panel->setText(line);
}

void NmSNMPRequest2Controls::ShowMessageBox(const QString& text)
{
    // NmDialogs::showMessage receives a null parent when the owner window has already been
    // destroyed.
    NmDialogs::showMessage(OwnerWindow.data(), text);
}

// ---- hooks ----

void NmSNMPRequest2Controls::BeforeGet() {}
// The default hooks do nothing; subclasses override them to move values between the request and
// their controls.
void NmSNMPRequest2Controls::BeforeSet() {}
void NmSNMPRequest2Controls::RowReceived() {}
void NmSNMPRequest2Controls::PrepareSet() {}
void NmSNMPRequest2Controls::GetDone() {}
void NmSNMPRequest2Controls::SetDone() {}

QString NmSNMPRequest2Controls::ErrorText(const NmSNMPError& error) const
{
    // Every error other than a time-out is shown with its own message unchanged.
    if (error.code != NmSNMPStatus::Timeout)
        return error.message;
    // A wrong community, a wrong port and a dead switch all time out: say
    // which agent was asked, how, and how often.
    static const char* const versions[] = {"SNMPv1", "SNMPv2c", "SNMPv2c", "SNMPv3"};
    // Version 0 reads SNMPv1, 1 and 2 read SNMPv2c, 3 reads SNMPv3, and any higher number plain
    // "SNMP".
    const unsigned version = Request.security.version;
    // Retries counts repeats, so one retry gives "2 tries" and none gives "1 try".
    const int tries = Request.retries + 1;
    return error.message
         + QStringLiteral(" (no answer from %1:%2, %3, %4 %5)")
               .arg(Request.device.address)
               .arg(Request.device.port)
               .arg(QLatin1String(version < 4 ? versions[version] : "SNMP"))
               .arg(tries)
               .arg(QLatin1String(tries == 1 ? "try" : "tries"));
}

void NmSNMPRequest2Controls::ShowGetError(const NmSNMPError& error)
{
    // Set before ShowStatus, so the line uses the get template even when the error comes through
    // the request's callback.
    LastOperation = 0;
    if (StatusTarget)
        ShowStatus(ErrorText(error));
    else
        ShowMessageBox(ErrorText(error));
}

void NmSNMPRequest2Controls::NotifyRead(ReadEvent event) const
{
    // Without a listener the events are dropped.
    if (OnReadEvent)
        OnReadEvent(event);
}

void NmSNMPRequest2Controls::ShowSetResult(const NmSNMPError& result)
{
    // An error is both recorded on the status line and shown in a box; a success goes only to one
    // of them, the status line if one is set.
    LastOperation = 1;
    if (result.code != 0) {
        // The box always comes; the status line keeps a record of it too.
        if (StatusTarget)
            ShowStatus(result.message);
        ShowMessageBox(result.message);
    } else if (StatusTarget) {
        ShowStatus(result.message);
    } else {
        ShowMessageBox(result.message);
    }
}

void NmSNMPRequest2Controls::ReportSetError(const NmSNMPError& result)
{
    // Kept as a separate entry so SetSynchronous reports through the virtual ShowSetResult.
    ShowSetResult(result);
}

void NmSNMPRequest2Controls::ShowSetFailure(const QString& text)
{
    // Selects the set template before the shared status-or-box output.
    LastOperation = 1;
    ShowRowFailure(text);
}

void NmSNMPRequest2Controls::ShowRowFailure(const QString& message)
{
    if (StatusTarget)
        ShowStatus(message);
    else
        ShowMessageBox(message);
}

// ---- get ----

bool NmSNMPRequest2Controls::Get()
{
    // The synchronous and asynchronous paths both rely on Busy being set and RowCount cleared here
    // before the first read.
    LastOperation = 0;
    BeforeGet();
    RowCount = 0;
    Busy = true;
    NotifyRead(ReadEvent::Started);
    // A local copy of the flag stays valid even if a hook deletes the binding, so the catch can
    // test it before touching members.
    const std::shared_ptr<bool> alive = m_alive;
    try {
        return Asynchronous ? GetAsynchronous() : GetSynchronous();
    } catch (...) {
        if (*alive)
            NotifyRead(ReadEvent::Failed);
        throw;
    }
}

bool NmSNMPRequest2Controls::GetSynchronous()
{
    // The walk's end leaves ok false for an SNMPv1 agent, so what tells a
    // failure is an error reported on the way (or a stop).
    const std::uint64_t errorsBefore = Request.errorCount();
    const bool wasActive = Request.active;
    bool ok = false;
    try {
        if (Request.varList.isTable()) {
            // The first read starts the walk (true) and later reads continue it (false); a row is
            // only counted when the request's row condition accepts it.
            bool more = Request.read(ok, true);
            while (more && ok) {
                if (Request.testRowCondition()) {
                    if (!HandleRow())
                        return false; // the window closed meanwhile and deleted this binding
                    ++RowCount;
                }
                more = Request.read(ok, false);
            }
            // A walk that ran to its end counts as read; errors met on the way are caught by the
            // error count below.
            ok = true;
        } else {
            Request.read(ok, true);
            if (ok) {
                if (!HandleRow())
                    return false;
                ++RowCount;
            }
        }
        GetDone();
    } catch (...) {
        Busy = false;
        throw;
    }
    Busy = false;
    // Stopped before or during the walk (rows let the Stop button run).
    if (!wasActive || !Request.active) {
        if (StatusTarget)
            ShowStatus(QString::fromLatin1(StopText));
        NotifyRead(ReadEvent::Stopped);
        return false;
    }
    const bool success = ok && Request.errorCount() == errorsBefore;
    if (success && StatusTarget)
        ShowStatus(NmSNMPStatus::message(0));
    NotifyRead(success ? ReadEvent::Succeeded : ReadEvent::Failed);
    return success;
}

bool NmSNMPRequest2Controls::GetAsynchronous()
{
    // An already stopped request returns true with nothing sent, and the listener hears Stopped at
    // once.
    if (!Request.active) {
        Busy = false;
        NotifyRead(ReadEvent::Stopped);
        return true;
    }
    bool started = false;
    try {
        started = StartNextRead(true);
    } catch (...) {
        Busy = false;
        throw;
    }
    // A read that did not start clears Busy here, because no reply will arrive to clear it.
    if (!started) {
        Busy = false;
        NotifyRead(ReadEvent::Failed);
    }
    return started;
}

bool NmSNMPRequest2Controls::StartNextRead(bool firstStep)
{
    bool ok = false;
    std::weak_ptr<bool> alive = m_alive;
    // The reply callback holds a weak reference, so a reply arriving after destruction is dropped.
    Request.readAsync(
        ok,
        [this, alive](void*, const NmSNMPError& reply, NmSNMPVarList&) {
            if (const auto token = alive.lock(); token && *token)
                GetReply(reply);
        },
        nullptr, firstStep);
    return ok;
}

void NmSNMPRequest2Controls::GetReply(const NmSNMPError& reply)
{
    // Hooks may process window messages, and a window closing meanwhile
    // may delete this binding: after each hook, look whether it is still there.
    const std::shared_ptr<bool> alive = m_alive;
    // Each hook or handler below may delete the binding, so gone() is tested after each of them
    // before any member is read again.
    const auto gone = [&alive] { return !*alive; };

    if (reply.code != 0) {
        Busy = false;
        LastOperation = 0;
        // A get handler, when set, takes the place of ShowGetError for reporting the error.
        if (OnGetResult)
            OnGetResult(this, reply);
        else
            ShowGetError(reply);
        if (!gone())
            NotifyRead(ReadEvent::Failed);
        return;
    }

    const bool table = Request.varList.isTable();
    try {
        // An unfinished table reply carries one row; the next read is started only while the
        // request stays active, so clearing active ends the walk after this row.
        if (table && !reply.finished) {
            if (Request.testRowCondition()) {
                if (!HandleRow())
                    return;
                ++RowCount;
            }
            if (Request.active) {
                if (!StartNextRead(false)) {
                    Busy = false;
                    NotifyRead(ReadEvent::Failed);
                }
                return;
            }
            // The request was stopped during the walk: the get finishes without a success message
            // and the listener hears Stopped.
            GetDone();
            if (gone())
                return;
            Busy = false;
            if (StatusTarget) {
                LastOperation = 0;
                ReportStopped();
                if (gone())
                    return;
                if (OnGetResult)
                    OnGetResult(this, reply);
                if (gone())
                    return;
            }
            NotifyRead(ReadEvent::Stopped);
            return;
        }

        // A finished table reply carries no row of its own; only a single-row get handles its row
        // here.
        if (!table) {
            if (!HandleRow())
                return;
            ++RowCount;
        }
        GetDone();
        if (gone())
            return;
        Busy = false;
        if (StatusTarget) {
            LastOperation = 0;
            // The status line gets the message of code 0 before the handler runs, so a handler may
            // overwrite it.
            ShowStatus(NmSNMPStatus::message(0));
            if (OnGetResult)
                OnGetResult(this, reply);
            if (gone())
                return;
        }
        NotifyRead(ReadEvent::Succeeded);
    } catch (const NmException& e) {
        // After a deleted binding the exception is dropped, since showing it would touch freed
        // members.
        if (gone())
            return;
        Busy = false;
        LastOperation = 0;
        ShowRowFailure(e.message());
        if (!gone())
            NotifyRead(ReadEvent::Failed);
    } catch (const std::exception& e) {
        if (gone())
            return;
        Busy = false;
        LastOperation = 0;
        ShowRowFailure(QString::fromUtf8(e.what()));
        if (!gone())
            NotifyRead(ReadEvent::Failed);
    }
}

void NmSNMPRequest2Controls::ReportStopped()
{
    const QString text = QString::fromLatin1(StopText);
    // A record with code 0, finished set and the largest sequence number is passed to the
    // installed error callback; the default callback shows it through ShowGetError, whose
    // ErrorText returns the stop text unchanged.
    if (Request.onError) {
        NmSNMPError stopped;
        stopped.code = 0;
        stopped.message = text;
        stopped.finished = true;
        stopped.sequence = std::numeric_limits<std::uint64_t>::max();
        Request.onError(stopped);
    } else {
        ShowStatus(text);
    }
}

// ---- set ----

bool NmSNMPRequest2Controls::Set(bool refresh, bool prepare, const QString& selection)
{
    // LastOperation and RefreshAfterSet are set before the hooks run, so PrepareSet and the reply
    // handlers see them.
    LastOperation = 1;
    RefreshAfterSet = refresh;
    BeforeSet();
    if (prepare)
        PrepareSet();
    return Asynchronous ? SetAsynchronous(selection) : SetSynchronous(selection);
}

bool NmSNMPRequest2Controls::SetSynchronous(const QString& selection)
{
    Busy = true;
    bool ok = false;
    NmSNMPError result;
    const bool wasActive = Request.active;
    try {
        // SetDone runs only when the write returned; an exception clears Busy and reaches the
        // caller.
        Request.write(ok, result, false, selection);
        SetDone();
    } catch (...) {
        Busy = false;
        throw;
    }
    Busy = false;

    // A stopped request sends nothing, and its zero result code must not be shown as success.
    if (!wasActive) {
        // Nothing was sent: say so rather than let a zero code read "Ok!".
        ShowRowFailure(QString::fromLatin1(StopText));
        return false;
    }
    // With no status target, a successful set returns here, before the table refresh below.
    if (ok && !StatusTarget)
        return true;
    if (ok)
        ShowStatus(result.message);
    else
        ReportSetError(result);

    // A table list is read again after the set when the caller asked for a refresh, whether or not
    // the set succeeded.
    if (Request.varList.isTable() && RefreshAfterSet)
        Get();
    return ok;
}

bool NmSNMPRequest2Controls::SetAsynchronous(const QString& selection)
{
    Busy = true;
    // An inactive request returns true with Busy cleared, and no reply callback will follow.
    if (!Request.active) {
        Busy = false;
        return true;
    }
    bool ok = false;
    std::weak_ptr<bool> alive = m_alive;
    try {
        Request.writeAsync(
            ok,
            [this, alive](void*, const NmSNMPError& result, NmSNMPVarList&) {
                if (const auto token = alive.lock(); token && *token)
                    SetReply(result);
            },
            nullptr, false, selection);
    } catch (...) {
        Busy = false;
        throw;
    }
    // A write that did not start gets no reply, so Busy is cleared here.
    if (!ok)
        Busy = false;
    return ok;
}

void NmSNMPRequest2Controls::SetReply(const NmSNMPError& result)
{
    const std::shared_ptr<bool> alive = m_alive;
    try {
        // A failed write is reported, but neither SetDone nor the refresh get runs.
        if (result.code != 0) {
            Busy = false;
            LastOperation = 1;
            if (OnSetResult)
                OnSetResult(this, result);
            else
                ShowSetResult(result);
            return;
        }
        SetDone();
        if (!*alive)
            return;
        Busy = false;
        LastOperation = 1;
        if (OnSetResult)
            OnSetResult(this, result);
        else
            ShowSetResult(result);
        if (!*alive)
            return;
        // The refresh get runs from inside the reply, once the result has been shown.
        if (Request.varList.isTable() && RefreshAfterSet)
            Get();
    } catch (const NmException& e) {
        if (!*alive)
            return;
        Busy = false;
        ShowRowFailure(e.message());
    } catch (const std::exception& e) {
        if (!*alive)
            return;
        Busy = false;
        ShowRowFailure(QString::fromUtf8(e.what()));
    }
}

// ---- waiting ----

bool NmSNMPRequest2Controls::HandleRow()
{
    const std::shared_ptr<bool> alive = m_alive;
    // The depth lets WaitWhileBusy recognise a close that comes from inside this binding's own
    // row.
    ++m_rowDepth;
    try {
        RowReceived();
    } catch (...) {
        // Decremented only while the binding exists; after deletion the counter is freed memory.
        if (*alive)
            --m_rowDepth;
        throw;
    }
    if (!*alive)
        return false;
    --m_rowDepth;
    return true;
}

bool NmSNMPRequest2Controls::WaitWhileBusy(int timeoutMs)
{
    // Called from a window closing while a row of this binding's own get is
    // being shown (its messages are processed from inside that row): the
    // get cannot go on until this call returns, and once the request is
    // stopped it ends at the row and touches nothing of a deleted binding.
    if (m_rowDepth > 0 && !Request.active)
        return true;
    QElapsedTimer waited;
    waited.start();
    const std::shared_ptr<bool> alive = m_alive;
    // *alive is tested before Busy on every pass, so Busy is never read after a handler deleted
    // the binding.
    while (*alive && Busy && waited.elapsed() < timeoutMs) {
        // Up to 10 ms of events per pass, then a 1 ms sleep keeps the loop from spinning while
        // replies are pending.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (*alive && Busy)
            QThread::msleep(1);
    }
    // True when the binding is idle or already deleted; false only when the time ran out with Busy
    // still set.
    return !*alive || !Busy;
}

// ---- value codecs ----

QByteArray NmSNMPRequest2Controls::TextToValue(const QString& text, std::uint32_t syntax)
{
    switch (syntax) {
    case 1:
        // The three truth-value syntaxes are handled before the empty-text check: any text other
        // than "true", an empty one included, is written as false, and only the null marker gives
        // no bytes.
        if (text == NmSNMPVarItem::nullMarker())
            return QByteArray();
        return littleEndian(text == QLatin1String("true") ? 1 : 0, 4);
    case 193:
        if (text == NmSNMPVarItem::nullMarker())
            return QByteArray();
        return QByteArray(1, text == QLatin1String("true") ? '\1' : '\0');
    case 196:
        if (text == NmSNMPVarItem::nullMarker())
            return QByteArray();
        return networkOrder16(text == QLatin1String("true") ? 1 : 0);
    case 5:
        // Syntax 5 carries no bytes whatever the text.
        return QByteArray();
    default:
        break;
    }
    if (fieldSize(syntax, 0) < 0)
        NmException::raiseLibrary(NmSNMPStatus::BadSyntax);
    // No value: "(NULL)", and an empty text for every syntax but the texts.
    if (text == NmSNMPVarItem::nullMarker() || text.isEmpty())
        return QByteArray();

    switch (syntax) {
    case 2:
        // Negative numbers keep their two's complement in the low 4 bytes: "-1" gives FF FF FF FF.
        return littleEndian(static_cast<std::uint64_t>(decimalIn(text, std::numeric_limits<std::int32_t>::min(),
                                                                 std::numeric_limits<std::int32_t>::max())),
                            4);
    case 65: case 66: case 71:
        return littleEndian(static_cast<std::uint64_t>(decimalIn(text, 0, std::numeric_limits<std::uint32_t>::max())), 4);
    case 194: case 195:
        // The low byte is kept, as the field holds no more.
        return QByteArray(1, static_cast<char>(decimalIn(text, std::numeric_limits<std::int32_t>::min(),
                                                         std::numeric_limits<std::uint32_t>::max()) & 0xFF));
    case 197: case 198:
        return networkOrder16(static_cast<std::uint32_t>(
            decimalIn(text, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::uint32_t>::max()) & 0xFFFF));
    case 70: {
        bool ok = false;
        const QString t = text.trimmed();
        const qulonglong v = t.toULongLong(&ok);
        // A leading sign is refused even when the conversion succeeds, so only plain unsigned
        // digits give the 8-byte value.
        if (!ok || t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+')))
            raiseBadValue();
        return littleEndian(v, 8);
    }
    case 3: case 4: case 68: case 78: case 73: case 77:
        return hexOctets(text);
    case 6: {
        QByteArray out;
        // Each sub-identifier becomes 4 little-endian bytes, so "1.3.6" gives 12 bytes.
        for (const std::uint32_t sub : dottedNumbers(text))
            out += littleEndian(sub, 4);
        return out;
    }
    case 64: case 69: {
        QByteArray out;
        for (const std::uint32_t part : dottedNumbers(text))
            out += static_cast<char>(part & 0xFF);
        return out;
    }
    case 81:
        // Texts shorter than 32 characters are read as dotted numbers, longer ones as hexadecimal.
        if (text.size() < 32) {
            QByteArray out;
            for (const std::uint32_t part : dottedNumbers(text))
                out += static_cast<char>(part & 0xFF);
            return out;
        }
        return hexOctets(text);
    case 67:
        return littleEndian(timeTicks(text), 4);
    case 72: {
        double v = 0;
        if (!NmValueCodec::parseReal(text, v))
            raiseBadValue();
        return NmValueCodec::doubleOctets(v);
    }
    case 74: {
        NmDateTime dt;
        if (!dt.fromText(text))
            raiseBadValue();
        return dt.toOctets();
    }
    case 75: {
        double v = 0;
        if (!NmDayCount::fromText(text, v))
            raiseBadValue();
        return NmValueCodec::doubleOctets(v);
    }
    case 76:
        return NmValueCodec::displayOctets(text);
    default:
        NmException::raiseLibrary(NmSNMPStatus::BadSyntax);
    }
}

QString NmSNMPRequest2Controls::ValueToText(const QByteArray& bytes, std::uint32_t syntax)
{
    // The syntax check comes first, so an unknown syntax raises even for an empty value.
    if (fieldSize(syntax, 0) < 0)
        NmException::raiseLibrary(NmSNMPStatus::BadSyntax);
    if (bytes.isEmpty())
        return syntax == 76 ? QString() : NmSNMPVarItem::nullMarker();

    switch (syntax) {
    case 1:
        needAtLeast(bytes, 4);
        return truthText(fromLittleEndian(bytes, 0, 4) != 0);
    case 2:
        needAtLeast(bytes, 4);
        // The int32 cast restores the sign: FF FF FF FF reads back as -1.
        return QString::number(static_cast<std::int32_t>(fromLittleEndian(bytes, 0, 4)));
    case 3: case 4: case 68: case 78:
        return NmHexText::fromOctets(bytes);
    case 5:
        return NmSNMPVarItem::nullMarker();
    case 6: {
        // The value must be whole 4-byte sub-identifiers; 13 bytes, for example, raise.
        if (bytes.size() % 4 != 0)
            raiseBadValue();
        QString out;
        for (int i = 0; i < bytes.size(); i += 4) {
            if (i)
                out += QLatin1Char('.');
            out += QString::number(fromLittleEndian(bytes, i, 4));
        }
        return out;
    }
    case 64: case 69:
        needAtLeast(bytes, 4);
        // Only the first four bytes are shown, whatever follows them.
        return NmValueCodec::dottedOctets(bytes.left(4));
    case 65: case 66: case 71:
        needAtLeast(bytes, 4);
        return QString::number(fromLittleEndian(bytes, 0, 4));
    case 67:
        needAtLeast(bytes, 4);
        return NmTimeTicks::toText(static_cast<std::uint32_t>(fromLittleEndian(bytes, 0, 4)));
    case 70:
        needAtLeast(bytes, 8);
        return QString::number(fromLittleEndian(bytes, 0, 8));
    case 72:
        needAtLeast(bytes, 8);
        return NmValueCodec::realText(NmValueCodec::doubleFromOctets(bytes));
    case 73:
        needAtLeast(bytes, 6);
        return NmHexText::fromOctets(bytes);
    case 74: {
        needAtLeast(bytes, NmDateTime::OctetCount);
        NmDateTime dt;
        dt.fromOctets(bytes);
        return dt.toText();
    }
    case 75: {
        needAtLeast(bytes, 8);
        QString text;
        if (!NmDayCount::toText(NmValueCodec::doubleFromOctets(bytes), text))
            raiseBadValue();
        return text;
    }
    case 76:
        return NmValueCodec::displayText(bytes);
    case 77:
        needAtLeast(bytes, 16);
        return NmHexText::fromOctets(bytes);
    case 81:
        // Between 4 and 16 bytes are accepted; exactly 16 read as hexadecimal, anything shorter as
        // the dotted form of the first four bytes.
        if (bytes.size() < 4 || bytes.size() > 16)
            raiseBadValue();
        return bytes.size() == 16 ? NmHexText::fromOctets(bytes) : NmValueCodec::dottedOctets(bytes.left(4));
    case 193:
        // The empty case returned earlier, so index 0 exists for the single-byte syntaxes.
        return truthText(bytes[0] != 0);
    case 194:
        return QString::number(static_cast<signed char>(bytes[0]));
    case 195:
        return QString::number(static_cast<unsigned char>(bytes[0]));
    case 196:
        needAtLeast(bytes, 2);
        return truthText(fromNetworkOrder16(bytes) != 0);
    case 197: case 198:
        needAtLeast(bytes, 2);
        // Both two-byte syntaxes read back unsigned, so a field written from "-1" reads back as
        // 65535.
        return QString::number(fromNetworkOrder16(bytes));
    default:
        NmException::raiseLibrary(NmSNMPStatus::BadSyntax);
    }
}

QByteArray NmSNMPRequest2Controls::ExtractPart(const QByteArray& bytes, int offset, std::uint32_t syntax)
{
    // The field size depends on the whole value only for syntax 81.
    const int size = fieldSize(syntax, bytes.size());
    if (size < 0)
        NmException::raiseLibrary(NmSNMPStatus::BadSyntax);
    // An empty value, or syntax 5, yields an empty part and skips the range check.
    if (bytes.isEmpty() || syntax == 5)
        return QByteArray();
    // For example, with a 10-byte value and syntax 2 (4 bytes), offset 4 gives bytes 4 to 7, but
    // offset 8 raises because only 2 bytes remain; an offset equal to the size is allowed for
    // fields that run to the end.
    if (offset < 0 || offset > bytes.size() || (size > 0 && bytes.size() - offset < size))
        NmException::raiseLibrary(NmSNMPStatus::PartOutOfRange);
    // A size of 0 takes everything from offset to the end.
    return size == 0 ? bytes.mid(offset) : bytes.mid(offset, size);
}
