/*
 * Runs SNMP get, get-next, table walks and sets for a request's variable list, either
 * synchronously or with reply callbacks. A read builds a PDU from the readable positions and sends
 * it through the shared SnmpSession. The reply bindings are then turned back into item values
 * through option lists and read expressions. Tables are walked column by column through
 * NmSNMPWalk, and the GETBULK repetitions are tuned to the agent's replies. A write copies the
 * list, applies a selection and the write expressions, sends a SET and restores the list.
 * Callbacks hold a shared pointer to the request, which the destructor clears, and a walk
 * generation number that discards replies to a restarted walk.
 */
#include "mgmtlib/NmSNMPRequest.h"
#include "mgmtlib/NmDayCount.h"
#include "mgmtlib/NmDefaultDevice.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmExpression.h"
#include "mgmtlib/NmIndexCodec.h"
#include "mgmtlib/NmNumList.h"
#include "mgmtlib/NmOptionList.h"
#include "mgmtlib/NmSNMPSession.h"
#include "mgmtlib/NmSNMPStatus.h"
#include "mgmtlib/NmSNMPVarDescriptor.h"
#include "mgmtlib/NmSNMPVarItem.h"
#include "mgmtlib/NmSNMPWalk.h"
#include "mgmtlib/NmTimeTicks.h"
#include "mgmtlib/NmValueCodec.h"
#include "snmp/SnmpPdu.h"
#include "snmp/SnmpSession.h"
#include "snmp/SnmpStatus.h"
#include "snmp/SnmpTarget.h"

#include <algorithm>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <QtDebug>

#include <cmath>
#include <limits>

namespace {

// The reply does not carry the bindings that were asked for.
constexpr int errInvalidPdu = SnmpStatus::InvalidPdu - 400;
constexpr int errTooBig = -101;
constexpr int errGeneral = -105;

// Bindings asked by a walk's first GETBULK (a small table costs one
// request that reaches a little past its end), and at most.
constexpr int firstBulkBudget = 64;
// The repetitions of a GETBULK are the budget divided by the column count: 64 over 4 columns asks
// 16 of each. Doubling never passes this cap, or a lower ceiling set after a too-big reply.
constexpr int maxBulkBudget = 1024;


// sendAsync takes these as an int and treats any value besides Get and GetNext as a set.
enum Operation { Get, GetNext, Set };

QString joinOid(const QString& base, const QString& tail)
{
    return tail.isEmpty() ? base : base + QLatin1Char('.') + tail;
}

} // namespace

// m_self holds the request's own address in a shared pointer. Every callback and posted call
// copies it, and returns at once when the destructor has set it to null.
NmSNMPRequest::NmSNMPRequest()
    : m_walk(std::make_unique<NmSNMPWalk>()), m_self(std::make_shared<NmSNMPRequest*>(this))
{
    copyDefaultDevice();
}

NmSNMPRequest::~NmSNMPRequest()
{
    // With active off, deliverRow sends no prefetch, and handleFetchReply sends no fetch unless a
    // row is still wanted.
    active = false;
    QElapsedTimer waited;
    waited.start();
    // Waits up to DestructorWaitMs for pending replies. It runs both the Qt event loop and the
    // session's events, so their callbacks can arrive and lower the count. m_dropPendingReplies
    // skips the wait.
    while (!m_dropPendingReplies && m_pendingReplies > 0 && waited.elapsed() < DestructorWaitMs) {
        if (QCoreApplication::instance())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (SnmpSession::instance().isOpen())
            SnmpSession::instance().processPendingEvents();
        if (m_pendingReplies > 0)
            QThread::msleep(1);
    }
    *m_self = nullptr;
}

// Called from the constructor, so a request starts with the default device's settings; retries is
// not copied here.
void NmSNMPRequest::copyDefaultDevice()
{
    const NmDefaultDevice& d = NmDefaultDevice::instance();
    device = d.device;
    scope = d.scope;
    security = d.security;
    timeout = d.timeout;
    bulkWalk = d.bulkWalk;
}

// ---- OIDs and PDUs ----

QString NmSNMPRequest::baseOid(int position) const
{
    // The list's instance suffix, when set, is appended to the column: a column with suffix "3"
    // yields "column.3".
    const QString& oid = varList.at(position).oid;
    return varList.instanceSuffix().isEmpty() ? oid : oid + QLatin1Char('.') + varList.instanceSuffix();
}

// Gives the row's instance part: the index columns, encoded in order and joined by dots. A column
// that encodes to nothing adds no dot. Writes append this text to each column, and processReply
// uses it for the row before a reply.
QString NmSNMPRequest::rowIndexText()
{
    QString text;
    // Bounded by count as well, so an index count larger than the list never reads past its end.
    const int n = std::min(varList.indexCount(), varList.count());
    for (int i = 0; i < n; ++i) {
        const QString part = encodeIndexColumn(i);
        if (part.isEmpty())
            continue;
        if (!text.isEmpty())
            text += QLatin1Char('.');
        text += part;
    }
    return text;
}

// Fills the PDU for one step. First asks each readable column from its start; Next asks after each
// column's last received instance. Write forms the row's instance OID for each writable column and
// loads its value.
void NmSNMPRequest::buildPdu(SnmpPdu& pdu, Step step)
{
    NmSNMPSession::scopePdu(pdu, scope, security);
    const std::uint8_t kind = varList.kind();
    // read and readAsync reach this only for lists that are not tables, so there a call with
    // firstStep off raises.
    if (step == Step::Next && !varList.isTable())
        NmException::raiseLibrary(NmSNMPStatus::NextOnSingleValue);
    if (step == Step::Write && kind > NmSNMPVarList::Table)
        NmException::raiseLibrary(NmSNMPStatus::BadListKind);

    QString rowIndex;
    // Encoded once and shared by every written column.
    if (step == Step::Write && varList.isTable())
        rowIndex = rowIndexText();

    for (int i = 0; i < varList.count(); ++i) {
        NmSNMPVarItem& item = varList.at(i);
        QString oid;
        if (step == Step::Write) {
            // A table's index columns go into the OID, not into bindings. This filter must match
            // positionsOf(..., true), so that reply bindings line up with positions.
            if ((varList.isTable() && i < varList.indexCount()) || !varList.isWritable(i))
                continue;
            // The scalar group column "1.3.6.1.2.1.1.5" becomes "1.3.6.1.2.1.1.5.0"; a table
            // column with row index "4" becomes "column.4".
            oid = kind == NmSNMPVarList::ScalarGroup ? baseOid(i) + QStringLiteral(".0")
                  : varList.isTable()                 ? joinOid(baseOid(i), rowIndex)
                                                      : baseOid(i);
            item.instanceOid = oid;
        } else {
            // The same filter as positionsOf(..., false): binding n of the reply belongs to the
            // nth readable position.
            if (!varList.isReadable(i))
                continue;
            if (step == Step::First) {
                // Cleared so that processReply sees a first step (every instance empty), and
                // columnEnded has no earlier instance to compare with.
                item.instanceOid.clear();
                oid = kind == NmSNMPVarList::ScalarGroup ? baseOid(i) + QStringLiteral(".0") : baseOid(i);
            } else {
                // A get-next after the last received instance returns the next one in the column.
                oid = item.instanceOid;
            }
        }
        // A text that is no OID stays empty here; the send is refused below.
        SnmpVarBind binding(SnmpOid::fromString(oid));
        if (step == Step::Write)
            loadRequestValue(i, binding);
        pdu.add(binding);
    }
}

namespace {

bool pduHasValidOids(const SnmpPdu& pdu)
{
    // Fewer than two sub-identifiers, as an empty OID has, stops the whole PDU.
    for (const SnmpVarBind& b : pdu.bindings)
        if (b.oid.size() < 2)
            return false;
    return true;
}

// Mirrors the filters of buildPdu and gives the list position of each binding, in PDU order.
std::vector<int> positionsOf(const NmSNMPVarList& list, bool forWrite)
{
    std::vector<int> positions;
    for (int i = 0; i < list.count(); ++i) {
        if (forWrite) {
            if ((list.isTable() && i < list.indexCount()) || !list.isWritable(i))
                continue;
        } else if (!list.isReadable(i)) {
            continue;
        }
        positions.push_back(i);
    }
    return positions;
}

// Passes the session's status back unchanged; read then takes the reply's bindings from the same
// pdu.
int send(Operation op, const SnmpTarget& target, SnmpPdu& pdu)
{
    if (!pduHasValidOids(pdu))
        return SnmpStatus::InvalidOid;
    SnmpSession& session = SnmpSession::instance();
    switch (op) {
    case Get:
        return session.get(target, pdu);
    case GetNext:
        return session.getNext(target, pdu);
    case Set:
        return session.set(target, pdu);
    }
    return SnmpStatus::Error;
}

} // namespace

void NmSNMPRequest::applySelection(const QString& selection)
{
    // A blank selection leaves every flag as it is.
    if (selection.trimmed().isEmpty())
        return;
    // Any other text is a list of zero-based positions separated by commas. "0,2" on four items
    // keeps 0 and 2 and marks 1 and 3 Excluded.
    const NmNumList<unsigned int> positions(selection, QLatin1Char(','));
    for (int i = 0; i < varList.count(); ++i) {
        if (positions.contains(static_cast<unsigned int>(i)))
            varList.at(i).flags &= ~NmVarFlag::Excluded;
        else
            varList.at(i).flags |= NmVarFlag::Excluded;
    }
}

void NmSNMPRequest::report(int code)
{
    // Counted even with no handler, so each reported error's sequence is one more than the
    // previous one.
    ++m_errorCount;
    if (!onError)
        return;
    NmSNMPError error = NmSNMPStatus::error(code);
    error.sequence = m_errorCount;
    onError(error);
}

// ---- reading ----

bool NmSNMPRequest::read(bool& ok, bool firstStep)
{
    ok = true;
    // An inactive request neither sends nor reports.
    if (!active) {
        ok = false;
        return false;
    }
    const std::uint8_t kind = varList.kind();
    // Only kinds up to Table can be read; any other kind is reported.
    if (kind > NmSNMPVarList::Table) {
        report(NmSNMPStatus::BadListKind);
        ok = false;
        return false;
    }
    // Tables go through the walk, which a first step starts afresh.
    if (varList.isTable())
        return walkStep(ok, firstStep);
    const SnmpTarget target = NmSNMPSession::buildTarget(device, security, timeout, retries);
    SnmpPdu pdu;
    buildPdu(pdu, firstStep ? Step::First : Step::Next);
    const std::vector<int> positions = positionsOf(varList, false);
    // Scalar groups, and a single instance without nextInstance, use GET on exact OIDs. Every
    // other list uses GET-NEXT from the column.
    const bool plainGet = kind == NmSNMPVarList::ScalarGroup || (kind == NmSNMPVarList::SingleInstance && !nextInstance);
    const int code = NmSNMPStatus::errorNumber(send(plainGet ? Get : GetNext, target, pdu));

    if (code != 0 && !(code == NmSNMPStatus::NoSuchName && varList.isTable())) {
        ok = false;
        report(code);
        return false;
    }
    // When values are stored, moreRows follows isTable, so here read returns false even after a
    // good step.
    const StepOutcome outcome = processReply(pdu, positions, code, false, true);
    ok = outcome.ok;
    return outcome.moreRows;
}

// Binding n of the reply pairs with positions[n]. walkRules turns on the column-end checks, which
// a write's read-back leaves off.
NmSNMPRequest::StepOutcome NmSNMPRequest::processReply(const SnmpPdu& reply, const std::vector<int>& positions,
                                                       int code, bool asynchronous, bool walkRules)
{
    StepOutcome out;
    out.code = code;
    // A reply with a different binding count cannot be paired, so it ends the operation as
    // errInvalidPdu. It is reported here only in the synchronous case; an asynchronous record
    // carries the code instead.
    if (reply.bindings.size() != positions.size()) {
        out.ok = false;
        out.finished = true;
        out.code = errInvalidPdu;
        if (!asynchronous)
            report(errInvalidPdu);
        return out;
    }

    if (code == NmSNMPStatus::NoSuchName) {
        // SNMPv1 ends a walk with noSuchName on the request's own OIDs.
        if (asynchronous) {
            // Asynchronously the step simply ends. The code is cleared to 0 only when the first
            // binding echoes the first column's own instance OID.
            out.finished = true;
            out.ok = false;
            if (!positions.empty() && reply.bindings[0].oid.toString() == varList.at(positions[0]).instanceOid)
                out.code = 0;
            return out;
        }
        bool reported = false;
        // Synchronously, the first binding that echoes its own request OID ends the step without a
        // report. A non-echoing binding before it has already reported the code once. When none
        // echoes, the values are still stored below, with ok left off.
        for (std::size_t n = 0; n < positions.size(); ++n) {
            if (reply.bindings[n].oid.toString() == varList.at(positions[n]).instanceOid) {
                out.ok = false;
                out.finished = true;
                return out;
            }
            if (!reported) {
                report(code);
                reported = true;
                out.ok = false;
            }
        }
    }

    QString indexText;
    bool anyAdvanced = false;
    // The row before this reply's, for the columns that ended. Taken before
    // any value changes: an ended column's value becomes "(NOTDONE)", and
    // that column may be one of the index columns (a window may make one
    // readable). The first step of a walk, which starts every column
    // afresh, has no row before it.
    const bool firstStep = std::all_of(positions.begin(), positions.end(),
                                       [this](int i) { return varList.at(i).instanceOid.isEmpty(); });
    const QString previousRow = firstStep ? QString() : rowIndexText();
    for (std::size_t n = 0; n < positions.size(); ++n) {
        const int i = positions[n];
        const SnmpVarBind& binding = reply.bindings[n];
        const QString received = binding.oid.toString();
        const QString base = baseOid(i);
        NmSNMPVarItem& item = varList.at(i);
        // Without walkRules, as in a write's read-back, no column counts as ended.
        const bool ended = walkRules && columnEnded(base, item.instanceOid, received);
        if (ended) {
            // Keep the column aligned with the others: the next step asks
            // again after the previous row.
            item.value = NmSNMPVarItem::notDoneMarker();
            // With previous row "4", the column base "1.3.6.1.2.1.2.2.1.2" gets instance
            // "1.3.6.1.2.1.2.2.1.2.4". On a first step the previous row is empty, so the column
            // asks from its base again.
            item.instanceOid = joinOid(base, previousRow);
        } else {
            storeReplyValue(i, binding);
            item.instanceOid = received;
            anyAdvanced = true;
            // The row index comes from the first column that advanced: a received "base.4.1" gives
            // "4.1".
            if (indexText.isEmpty() && received.size() > base.size())
                indexText = received.mid(base.size() + 1);
        }
    }

    // No column advanced: every column ended, so the table is done.
    if (!anyAdvanced) {
        out.moreRows = false;
        out.finished = true;
        return out;
    }
    // May raise BadKeyCount; on the asynchronous path, handleReply catches it.
    if (varList.isTable())
        decodeRowIndex(indexText);
    // Every item's read expression runs, not only those of the read items, because an expression
    // may refer to any position.
    for (int i = 0; i < varList.count(); ++i)
        computeValue(i, true);
    // A list that is not a table completes with one reply; a table row may be followed by another.
    out.moreRows = varList.isTable();
    out.finished = !varList.isTable();
    return out;
}

// Splits the row index among the index columns in order; each decoder takes its leading
// sub-identifiers and returns the rest. With two index columns and index text "4", the first
// column takes "4", and the second finds nothing left and raises BadKeyCount.
void NmSNMPRequest::decodeRowIndex(const QString& indexText)
{
    QString rest = indexText;
    const int n = std::min(varList.indexCount(), varList.count());
    for (int i = 0; i < n; ++i) {
        if (rest.isEmpty())
            NmException::raiseLibrary(NmSNMPStatus::BadKeyCount);
        if (!varList.isReadable(i))
            varList.at(i).instanceOid = baseOid(i) + QLatin1Char('.') + indexText;
        rest = decodeIndexColumn(i, rest);
    }
    // Sub-identifiers left over belong to no index column: the instance is
    // not a row of this table's layout, and must not pass for the row it
    // starts with.
    if (n > 0 && !rest.isEmpty())
        NmException::raiseLibrary(NmSNMPStatus::BadKeyCount);
}

// Makes the same checks and builds the same PDU as read, but the reply arrives through sendAsync's
// callback. ok tells only whether the request went out.
void NmSNMPRequest::readAsync(bool& ok, ReplyFunction replyFunction, void* replyData, bool firstStep)
{
    ok = true;
    if (!active) {
        ok = false;
        return;
    }
    const std::uint8_t kind = varList.kind();
    if (kind > NmSNMPVarList::Table) {
        report(NmSNMPStatus::BadListKind);
        ok = false;
        return;
    }
    if (varList.isTable()) {
        walkStepAsync(ok, std::move(replyFunction), replyData, firstStep);
        return;
    }
    const SnmpTarget target = NmSNMPSession::buildTarget(device, security, timeout, retries);
    SnmpPdu pdu;
    buildPdu(pdu, firstStep ? Step::First : Step::Next);
    const bool plainGet = kind == NmSNMPVarList::ScalarGroup || (kind == NmSNMPVarList::SingleInstance && !nextInstance);
    // processReplyValues on and isWrite off: the reply's values are stored with the column-end
    // checks on.
    ok = sendAsync(plainGet ? Get : GetNext, target, pdu, positionsOf(varList, false), true, false,
                   std::move(replyFunction), replyData);
}

// ---- table walks ----

bool NmSNMPRequest::useBulk() const
{
    // SNMPv1 has no GETBULK. Once an agent refuses it, the walk carries on with get-next.
    return bulkWalk && !m_bulkRefused && security.version != NmSNMPSecurity::V1;
}

// The walk must cover exactly the readable positions, in order. When readability changes, the walk
// restarts but keeps the instance OIDs, so it resumes after the current row.
bool NmSNMPRequest::walkMatchesList() const
{
    if (!m_walk->isStarted())
        return false;
    std::size_t n = 0;
    for (int i = 0; i < varList.count(); ++i) {
        if (!varList.isReadable(i))
            continue;
        if (n >= m_walkPositions.size() || m_walkPositions[n] != i)
            return false;
        ++n;
    }
    return n == m_walkPositions.size();
}

// A new generation makes the callbacks of fetches sent for the earlier walk drop their replies.
// fresh clears every instance so each column starts at its base; otherwise each column resumes
// after its last instance.
void NmSNMPRequest::startWalk(bool fresh)
{
    ++m_walkGeneration;
    m_walkPositions = positionsOf(varList, false);
    std::vector<SnmpOid> columns;
    std::vector<SnmpOid> after;
    columns.reserve(m_walkPositions.size());
    for (int i : m_walkPositions) {
        NmSNMPVarItem& item = varList.at(i);
        columns.push_back(SnmpOid::fromString(baseOid(i)));
        if (fresh)
            item.instanceOid.clear();
        after.push_back(SnmpOid::fromString(item.instanceOid));
    }
    m_walk->resume(columns, after);
    // The budget starts small again for each walk; startWalk leaves m_bulkRefused as it is.
    m_bulkBudget = firstBulkBudget;
    m_bulkCeiling = maxBulkBudget;
    m_walkEndedByV1 = false;
    m_fetchInFlight = false;
    m_rowWanted = false;
    m_prefetchFailed = false;
    // A failure stored for the earlier walk is dropped along with it.
    m_walkFailure.reset();
}

// Bindings come from the walk for the given columns. A GETBULK asks the budget divided by the
// column count, at least 1: 64 over 3 columns gives 21, and over 100 columns gives 1.
void NmSNMPRequest::buildFetch(SnmpPdu& pdu, const std::vector<int>& columns, bool bulk) const
{
    NmSNMPSession::scopePdu(pdu, scope, security);
    m_walk->addRequestBindings(pdu, columns);
    if (bulk) {
        const int width = std::max<int>(1, static_cast<int>(columns.size()));
        pdu.nonRepeaters = 0;
        pdu.maxRepetitions = std::max(1, m_bulkBudget / width);
    }
}

// Sorts a fetch's reply into one of three outcomes. Retry asks again: as get-next, with fewer
// repetitions or with fewer columns. Done means the answers are taken into the walk; Failed leaves
// the error to report in code. Both code and columns may change.
NmSNMPRequest::FetchOutcome NmSNMPRequest::settleFetch(int& code, const SnmpPdu& reply, std::vector<int>& columns,
                                                       bool bulk)
{
    const int width = static_cast<int>(columns.size());
    if (bulk) {
        // A reply too big for the agent: fewer repetitions, at last get-next.
        if (code == errTooBig) {
            // With more than one repetition left, the ceiling halves and the budget quarters.
            // Budget 64 over 4 columns gives ceiling 32 and budget 16, so 4 repetitions. At one
            // repetition, GETBULK is given up.
            if (m_bulkBudget / width > 1) {
                m_bulkCeiling = std::max(width, m_bulkBudget / 2);
                m_bulkBudget = std::max(width, m_bulkBudget / 4);
            } else {
                m_bulkRefused = true;
            }
            return FetchOutcome::Retry;
        }
        // No answer, a general error or an empty reply to GETBULK: the agent
        // does not do it; the same columns are asked again with get-next.
        if (code == NmSNMPStatus::Timeout || code == errGeneral || (code == 0 && reply.bindings.empty())) {
            m_bulkRefused = true;
            return FetchOutcome::Retry;
        }
    }
    if (code == NmSNMPStatus::NoSuchName) {
        // SNMPv1 ends a column with noSuchName on the request's own OID:
        // the binding the error index names (or every one when it names none).
        const bool echoed = reply.bindings.size() == columns.size();
        const int at = reply.errorIndex;
        // errorIndex counts from 1. With three columns and index 2 echoing the OID the second
        // column asked after, that column ends and the other two are asked again.
        if (echoed && at >= 1 && at <= width && reply.bindings[at - 1].oid == m_walk->askAfter(columns[at - 1])) {
            m_walk->endColumn(columns[at - 1]);
            columns.erase(columns.begin() + (at - 1));
            m_walkEndedByV1 = true;
            code = 0;
            return columns.empty() ? FetchOutcome::Done : FetchOutcome::Retry;
        }
        // An error index of 0, with every binding echoing its own OID, ends every column at once.
        bool allOwn = echoed && at == 0;
        for (std::size_t n = 0; allOwn && n < columns.size(); ++n)
            allOwn = reply.bindings[n].oid == m_walk->askAfter(columns[n]);
        if (allOwn) {
            for (int c : columns)
                m_walk->endColumn(c);
            m_walkEndedByV1 = true;
            code = 0;
            return FetchOutcome::Done;
        }
        // A noSuchName that does not echo the request is a failure.
        return FetchOutcome::Failed;
    }
    if (code != 0)
        return FetchOutcome::Failed;
    // Get-next must answer each column with exactly one binding.
    if (!bulk && reply.bindings.size() != columns.size()) {
        code = errInvalidPdu;
        return FetchOutcome::Failed;
    }
    // The repetitions asked for each column, the same figure buildFetch used.
    const std::size_t asked = bulk ? static_cast<std::size_t>(std::max(1, m_bulkBudget / width)) : 1;
    // A column that ends is told to slot 7 as well (once per column and walk,
    // so its texts cost nothing per row), for a subclass that watches how
    // walks end. An answer that is not past the OID asked after is no end
    // but an agent that does not advance: the rest of the table was never
    // read, so the walk fails rather than show part of it as complete.
    bool stalled = false;
    const std::size_t complete = m_walk->takeReply(
        reply, columns, [this, &stalled](int column, const SnmpOid& asked, const SnmpOid& received) {
            const int position = m_walkPositions[static_cast<std::size_t>(column)];
            const QString base = baseOid(position);
            const QString after = asked.toString();
            // The result of the end check is not used here; the call is made for its effect. The
            // last instance is empty when the walk asked after the column base itself.
            columnEnded(base, after == base ? QString() : after, received.toString());
            // An answer at or before the OID asked after means the agent did not advance.
            if (received <= asked)
                stalled = true;
        });
    if (stalled) {
        code = NmSNMPStatus::WalkNotAdvancing;
        return FetchOutcome::Failed;
    }
    if (bulk) {
        // Repetitions follow the reply: more while whole replies come back
        // inside the table, as many as fitted when the agent cut it short.
        if (complete >= asked)
            m_bulkBudget = std::min(m_bulkCeiling, m_bulkBudget * 2);
        else if (reply.bindings.size() < asked * columns.size() && complete == reply.bindings.size() / columns.size())
            m_bulkBudget = std::max(width, static_cast<int>(reply.bindings.size()));
    }
    return FetchOutcome::Done;
}

// Fetches until the walk needs no more answers, then forms one row from what is queued.
bool NmSNMPRequest::walkStep(bool& ok, bool firstStep)
{
    if (firstStep || !walkMatchesList())
        startWalk(firstStep);
    // Most steps take their row from answers already queued: no target then.
    std::optional<SnmpTarget> target;
    for (std::vector<int> columns = m_walk->columnsToFetch(); !columns.empty();
         columns = m_walk->columnsToFetch()) {
        if (!target)
            target = NmSNMPSession::buildTarget(device, security, timeout, retries);
        // After a Retry the same columns are asked again; settleFetch may have turned GETBULK off,
        // lowered the budget or removed an ended column.
        for (;;) {
            const bool bulk = useBulk();
            SnmpPdu pdu;
            buildFetch(pdu, columns, bulk);
            // A PDU with an unusable OID is not sent and fails as InvalidOid.
            int status = SnmpStatus::InvalidOid;
            if (pduHasValidOids(pdu))
                status = bulk ? SnmpSession::instance().getBulk(*target, pdu)
                              : SnmpSession::instance().getNext(*target, pdu);
            int code = NmSNMPStatus::errorNumber(status);
            const FetchOutcome outcome = settleFetch(code, pdu, columns, bulk);
            if (outcome == FetchOutcome::Done)
                break;
            if (outcome == FetchOutcome::Failed) {
                report(code);
                ok = false;
                return false;
            }
        }
    }
    return takeRow(ok);
}

bool NmSNMPRequest::takeRow(bool& ok)
{
    const std::vector<std::uint32_t> previous = m_walk->rowIndex();
    // When every column has ended, each column's instance is set to the last row, so a later step
    // resumes after it. ok is off only for a walk that SNMPv1 noSuchName ended.
    if (!m_walk->formRow()) {
        // Every column ended: each stays behind the last row.
        const QString lastRow = SnmpOid(previous).toString();
        for (int i : m_walkPositions)
            varList.at(i).instanceOid = joinOid(baseOid(i), lastRow);
        ok = !m_walkEndedByV1;
        return false;
    }
    QString previousRow;
    bool previousRowFormed = false;
    for (std::size_t n = 0; n < m_walkPositions.size(); ++n) {
        const int i = m_walkPositions[n];
        NmSNMPVarItem& item = varList.at(i);
        switch (m_walk->cell(static_cast<int>(n))) {
        case NmSNMPWalk::Cell::Value: {
            const SnmpVarBind& answer = m_walk->answer(static_cast<int>(n));
            storeReplyValue(i, answer);
            item.instanceOid = answer.oid.toString();
            break;
        }
        case NmSNMPWalk::Cell::Hole:
            // No cell in this row: the column keeps its answer for a later one.
            item.value = NmSNMPVarItem::notDoneMarker();
            break;
        case NmSNMPWalk::Cell::Ended:
            // The previous row's text is formed once, by the first ended column.
            if (!previousRowFormed) {
                previousRow = SnmpOid(previous).toString();
                previousRowFormed = true;
            }
            item.value = NmSNMPVarItem::notDoneMarker();
            item.instanceOid = joinOid(baseOid(i), previousRow);
            break;
        }
    }
    // The walk's row index fills the index columns; a bad index raises BadKeyCount.
    decodeRowIndex(SnmpOid(m_walk->rowIndex()).toString());
    for (int i = 0; i < varList.count(); ++i)
        computeValue(i, true);
    ok = true;
    return true;
}

// The peer text "address/port" is split at its first slash. With no slash, or a port that is no
// number, the port is 0.
NmSNMPError NmSNMPRequest::walkRecord(int code) const
{
    NmSNMPError record = NmSNMPStatus::error(code);
    const qsizetype slash = m_walkPeer.indexOf(QLatin1Char('/'));
    record.peerAddress = slash >= 0 ? m_walkPeer.left(slash) : m_walkPeer;
    record.peerPort = slash >= 0 ? static_cast<std::uint16_t>(m_walkPeer.mid(slash + 1).toUInt()) : 0;
    return record;
}

// Asks for the next row. The reply function is kept and later called with the row or with a
// failure record.
void NmSNMPRequest::walkStepAsync(bool& ok, ReplyFunction replyFunction, void* replyData, bool firstStep)
{
    if (firstStep || !walkMatchesList())
        startWalk(firstStep);
    if (m_prefetchFailed) {
        // The request sent ahead could not go out; that was reported then.
        m_prefetchFailed = false;
        // ok off, and the reply function is not called: the failure was reported when the prefetch
        // failed.
        ok = false;
        return;
    }
    m_rowReply = std::move(replyFunction);
    m_rowData = replyData;
    m_rowWanted = true;
    ok = true;
    if (m_fetchInFlight)
        return; // its reply forms the row
    const std::vector<int> columns = m_walk->columnsToFetch();
    // Nothing left to fetch, or a stored failure: the row or the failure goes out from the event
    // loop through postRow.
    if (columns.empty() || m_walkFailure) {
        postRow();
        return;
    }
    const int status = sendFetchAsync(columns);
    // A send that fails at once is reported, and no row stays wanted.
    if (status != 0) {
        report(NmSNMPStatus::errorNumber(status));
        m_rowWanted = false;
        ok = false;
    }
}

// Sends one fetch whose callback carries the columns and the mode, so settleFetch judges the reply
// by what was asked. Returns the session's status, 0 when sent.
int NmSNMPRequest::sendFetchAsync(const std::vector<int>& columns)
{
    const bool bulk = useBulk();
    const SnmpTarget target = NmSNMPSession::buildTarget(device, security, timeout, retries);
    SnmpPdu pdu;
    buildFetch(pdu, columns, bulk);
    if (!pduHasValidOids(pdu))
        return SnmpStatus::InvalidOid;
    std::shared_ptr<NmSNMPRequest*> self = m_self;
    const std::uint64_t generation = m_walkGeneration;
    SnmpSession::Callback callback = [self, generation, columns, bulk](int reason, int status, const SnmpPdu& reply,
                                                                       const QString& peer) {
        NmSNMPRequest* request = *self;
        if (!request)
            return;
        // Lowered before the generation check, so a stale reply still counts off the pending total
        // the destructor waits on.
        --request->m_pendingReplies;
        if (generation != request->m_walkGeneration)
            return; // a reply to a walk started over since
        // Only a reply of the current walk clears the in-flight mark.
        request->m_fetchInFlight = false;
        try {
            request->handleFetchReply(reason, status, reply, peer, columns, bulk);
        } catch (const std::exception& e) {
            qWarning("NmSNMPRequest: reply function failed: %s", e.what());
        }
    };
    SnmpSession& session = SnmpSession::instance();
    const int status = bulk ? session.getBulkAsync(target, pdu, std::move(callback))
                            : session.getNextAsync(target, pdu, std::move(callback));
    if (status == 0) {
        // Counted only once the session has taken the request, since only then will its callback
        // come.
        ++m_pendingReplies;
        m_fetchInFlight = true;
    }
    return status;
}

// Turns a fetch reply into the next action: a failure record, another fetch, or a row for a
// waiting caller. A row not yet wanted stays queued in the walk for the next walkStepAsync.
void NmSNMPRequest::handleFetchReply(int reason, int status, const SnmpPdu& reply, const QString& peer,
                                     std::vector<int> columns, bool bulk)
{
    if (reason == SnmpStatus::SessionDestroyed)
        return;
    m_walkPeer = peer;
    // Session timeouts map to NmSNMPStatus::Timeout; other statuses go through errorNumber.
    int code = reason == SnmpStatus::Timeout ? NmSNMPStatus::Timeout : NmSNMPStatus::errorNumber(status);
    const FetchOutcome outcome = settleFetch(code, reply, columns, bulk);
    if (outcome == FetchOutcome::Failed) {
        // deliverWalkRecord stores this record when no row is wanted.
        NmSNMPError record = walkRecord(code);
        record.errorIndex = reply.errorIndex;
        record.finished = true;
        deliverWalkRecord(record);
        return;
    }
    // After a Retry the same columns go again. Otherwise, while a row is wanted and columns still
    // lack answers, those columns are asked.
    if (outcome == FetchOutcome::Retry || (m_rowWanted && !m_walk->columnsToFetch().empty())) {
        if (outcome != FetchOutcome::Retry)
            columns = m_walk->columnsToFetch();
        // An inactive request sends nothing more, unless a caller still waits for a row.
        if (!active && !m_rowWanted)
            return;
        const int sent = sendFetchAsync(columns);
        if (sent != 0) {
            NmSNMPError record = walkRecord(NmSNMPStatus::errorNumber(sent));
            record.finished = true;
            deliverWalkRecord(record);
        }
        return;
    }
    if (m_rowWanted)
        deliverRow();
}

void NmSNMPRequest::postRow()
{
    // A row already queued still reaches the caller later, from the event
    // loop, as every asynchronous reply does. Asked for from a row being
    // delivered, it goes out in the same turn of the event loop: one posted
    // call a row cost more than the row itself.
    if (m_deliveringRows) {
        // The loop in deliverQueuedRows picks this up and delivers it without posting.
        m_rowAskedInBatch = true;
        return;
    }
    // Counted as pending, so the destructor waits for the posted call too.
    ++m_pendingReplies;
    std::shared_ptr<NmSNMPRequest*> self = m_self;
    const std::uint64_t generation = m_walkGeneration;
    QTimer::singleShot(0, [self, generation] {
        NmSNMPRequest* request = *self;
        if (!request)
            return;
        --request->m_pendingReplies;
        // If the walk restarted or no row is wanted any more, the posted call does nothing.
        if (generation != request->m_walkGeneration || !request->m_rowWanted)
            return;
        request->deliverQueuedRows();
    });
}

void NmSNMPRequest::deliverQueuedRows()
{
    // Queued rows go out one after the other while the caller keeps asking,
    // for a few milliseconds at most: then the event loop runs (input, Stop)
    // and the rest follow from the next posted call.
    constexpr qint64 batchNs = 4'000'000;
    std::shared_ptr<NmSNMPRequest*> self = m_self;
    const std::uint64_t generation = m_walkGeneration;
    QElapsedTimer clock;
    clock.start();
    // While this is set, a callback's postRow sets m_rowAskedInBatch instead of posting.
    m_deliveringRows = true;
    do {
        m_rowAskedInBatch = false;
        try {
            if (m_walkFailure) {
                // Copied and cleared first, so a callback that asks again does not get the same
                // failure twice.
                const NmSNMPError failure = *m_walkFailure;
                m_walkFailure.reset();
                deliverWalkRecord(failure);
            } else {
                deliverRow();
            }
        } catch (const std::exception& e) {
            qWarning("NmSNMPRequest: reply function failed: %s", e.what());
        }
        // Checked through the shared pointer: if the reply function deleted the request, no member
        // may be touched.
        if (!*self)
            return; // the caller deleted the request
    } while (m_rowAskedInBatch && m_rowWanted && generation == m_walkGeneration && clock.nsecsElapsed() < batchNs);
    m_deliveringRows = false;
    // A row asked for but not delivered here (time up, or a walk started
    // over from a row's callback) comes from the next posted call.
    if (m_rowAskedInBatch) {
        m_rowAskedInBatch = false;
        if (m_rowWanted)
            postRow();
    }
}

// Fills the message from the code and hands the record to the waiting caller.
void NmSNMPRequest::deliverWalkRecord(NmSNMPError record)
{
    record.message = NmSNMPStatus::message(record.code);
    if (!m_rowWanted) {
        // A request sent ahead failed while the caller held a row: the
        // caller's next step gets this record.
        m_walkFailure = record;
        return;
    }
    // Cleared before the call, so the reply function can ask for the next row.
    m_rowWanted = false;
    // A copy, because a reply function that asks for the next row replaces m_rowReply while it
    // runs.
    ReplyFunction replyFunction = m_rowReply;
    if (replyFunction)
        replyFunction(m_rowData, record, varList);
}

// Delivers one row from the queued answers, or the record that ends the walk.
void NmSNMPRequest::deliverRow()
{
    NmSNMPError record = walkRecord(0);
    bool more = false;
    try {
        bool rowOk = false;
        more = takeRow(rowOk);
    } catch (const NmException& e) {
        // A row index that does not decode ends the walk with the exception's code.
        record.code = e.helpContext();
        more = false;
    }
    record.finished = !more;
    // The next request goes out while rows are still queued (a quarter of
    // a reply's worth), before the caller handles this row: the agent
    // works while the rows are shown.
    if (more && active && !m_fetchInFlight) {
        const std::size_t width = std::max<std::size_t>(1, m_walkPositions.size());
        // A quarter of a GETBULK's repetitions: budget 64 over 4 columns gives 64 / 4 / 4 = 4;
        // get-next uses 0.
        const std::size_t ahead = useBulk() ? static_cast<std::size_t>(m_bulkBudget) / width / 4 : 0;
        const std::vector<int> columns = m_walk->columnsToFetch(ahead);
        if (!columns.empty()) {
            const int sent = sendFetchAsync(columns);
            if (sent != 0) {
                // Reported now; the flag makes the caller's next walkStepAsync fail.
                report(NmSNMPStatus::errorNumber(sent));
                m_prefetchFailed = true;
            }
        }
    }
    deliverWalkRecord(record);
}

// ---- writing ----

bool NmSNMPRequest::write(bool& ok, NmSNMPError& error, bool readBack, const QString& selection)
{
    ok = true;
    error = NmSNMPStatus::error(0);
    if (!active) {
        ok = false;
        return false;
    }
    // Selection, write expressions and the OIDs formed for the write last
    // only for this call.
    const NmSNMPVarList saved(varList);
    SnmpPdu pdu;
    SnmpTarget target;
    std::vector<int> positions;
    prepareWrite(selection, saved, target, pdu, positions);
    // The list is restored before returning, so the selection and write expressions leave no
    // trace.
    if (!pduHasValidOids(pdu)) {
        varList = saved;
        ok = false;
        ++m_errorCount;
        error = NmSNMPStatus::error(NmSNMPStatus::errorNumber(SnmpStatus::InvalidOid));
        error.sequence = m_errorCount;
        return false;
    }
    const int status = SnmpSession::instance().set(target, pdu);
    // Restored before the reply is read, so read-back values land on the list as it was before the
    // call.
    varList = saved;
    const int code = NmSNMPStatus::errorNumber(status);
    if (code != 0) {
        ok = false;
        ++m_errorCount;
        error = NmSNMPStatus::error(code);
        error.sequence = m_errorCount;
        return false;
    }
    // Without readBack, a successful SET returns false with ok on.
    if (!readBack)
        return false;
    // Code 0 and no walk rules: the reply's bindings pair with the written positions.
    const StepOutcome outcome = processReply(pdu, positions, 0, false, false);
    ok = outcome.ok;
    if (outcome.code != 0) {
        error = NmSNMPStatus::error(outcome.code);
        // Uses the current count; a binding-count mismatch has already raised it through report.
        error.sequence = m_errorCount;
    }
    return outcome.moreRows;
}

// On any exception the list is restored before the exception passes on to the caller.
void NmSNMPRequest::prepareWrite(const QString& selection, const NmSNMPVarList& saved, SnmpTarget& target,
                                 SnmpPdu& pdu, std::vector<int>& positions)
{
    try {
        applySelection(selection);
        // Write expressions run before the PDU is built, so their results are the values sent.
        for (int i = 0; i < varList.count(); ++i)
            computeValue(i, false);
        target = NmSNMPSession::buildTarget(device, security, timeout, retries);
        buildPdu(pdu, Step::Write);
        positions = positionsOf(varList, true);
    } catch (...) {
        varList = saved;
        throw;
    }
}

void NmSNMPRequest::writeAsync(bool& ok, ReplyFunction replyFunction, void* replyData, bool readBack,
                               const QString& selection)
{
    ok = true;
    if (!active) {
        ok = false;
        return;
    }
    const NmSNMPVarList saved(varList);
    SnmpPdu pdu;
    SnmpTarget target;
    std::vector<int> positions;
    prepareWrite(selection, saved, target, pdu, positions);
    // Restored as soon as the PDU exists, so reply values (with readBack on) land on the list as
    // it was.
    varList = saved;
    // isWrite on: this reply gets no column-end checks and no SNMPv1 walk end.
    ok = sendAsync(Set, target, pdu, positions, readBack, true, std::move(replyFunction), replyData);
}

// ---- asynchronous replies ----

bool NmSNMPRequest::sendAsync(int operation, const SnmpTarget& target, const SnmpPdu& pdu, std::vector<int> positions,
                              bool processReplyValues, bool isWrite, ReplyFunction replyFunction, void* replyData)
{
    std::shared_ptr<NmSNMPRequest*> self = m_self;
    // The callback holds its own positions and reply function, since it runs after this call
    // returns.
    SnmpSession::Callback callback = [self, positions = std::move(positions), processReplyValues, isWrite,
                                      replyFunction = std::move(replyFunction),
                                      replyData](int reason, int status, const SnmpPdu& reply, const QString& peer) {
        NmSNMPRequest* request = *self;
        if (!request)
            return; // the request went before its reply came
        // Nothing may unwind into the protocol library's callback.
        try {
            request->handleReply(reason, status, reply, peer, positions, processReplyValues, isWrite, replyFunction,
                                 replyData);
        } catch (const NmException& e) {
            // Read again, because the reply function may have deleted the request before throwing.
            if (NmSNMPRequest* still = *self)
                still->report(e.helpContext());
        } catch (const std::exception& e) {
            qWarning("NmSNMPRequest: reply function failed: %s", e.what());
        }
    };

    int status = SnmpStatus::InvalidOid;
    if (pduHasValidOids(pdu)) {
        SnmpSession& session = SnmpSession::instance();
        switch (operation) {
        case Get:
            status = session.getAsync(target, pdu, std::move(callback));
            break;
        case GetNext:
            status = session.getNextAsync(target, pdu, std::move(callback));
            break;
        default:
            status = session.setAsync(target, pdu, std::move(callback));
            break;
        }
    }
    // A refused send is reported and is not counted as pending.
    if (status != 0) {
        report(NmSNMPStatus::errorNumber(status));
        return false;
    }
    ++m_pendingReplies;
    return true;
}

void NmSNMPRequest::handleReply(int reason, int status, const SnmpPdu& reply, const QString& peer,
                                const std::vector<int>& positions, bool processReplyValues, bool isWrite,
                                const ReplyFunction& replyFunction, void* replyData)
{
    // Session teardown only lowers the pending count; no reply function runs.
    if (reason == SnmpStatus::SessionDestroyed) {
        --m_pendingReplies;
        return;
    }
    NmSNMPError record;
    record.code = reason == SnmpStatus::Timeout ? NmSNMPStatus::Timeout : NmSNMPStatus::errorNumber(status);
    record.errorIndex = reply.errorIndex;
    const qsizetype slash = peer.indexOf(QLatin1Char('/'));
    record.peerAddress = slash >= 0 ? peer.left(slash) : peer;
    record.peerPort = slash >= 0 ? static_cast<std::uint16_t>(peer.mid(slash + 1).toUInt()) : 0;

    // On a table read, an SNMPv1 noSuchName may mark the end of the walk, so its bindings are
    // checked in processReply.
    const bool endOfV1Walk = !isWrite && record.code == NmSNMPStatus::NoSuchName && varList.isTable();
    if ((processReplyValues && record.code == 0) || endOfV1Walk) {
        try {
            const StepOutcome outcome = processReply(reply, positions, record.code, true, !isWrite);
            record.code = outcome.code;
            record.finished = outcome.finished;
        } catch (const NmException& e) {
            record.code = e.helpContext();
            record.finished = true;
        }
    } else {
        // A failed reply, or one whose values are not wanted, ends the operation.
        record.finished = true;
    }
    record.message = NmSNMPStatus::message(record.code);

    // Lowered before the reply function runs: it may start the next step,
    // or delete this request (whose destructor waits for pending replies).
    --m_pendingReplies;
    if (replyFunction)
        replyFunction(replyData, record, varList);
}

// ---- conditions ----

bool NmSNMPRequest::testRowCondition()
{
    // The list's row condition; a blank one passes.
    return evaluateCondition(rowCondition);
}

bool NmSNMPRequest::testCondition(const QString& condition)
{
    return evaluateCondition(condition);
}

// ---- virtual operations ----

QString NmSNMPRequest::substituteReferences(const QString& expression, QChar mark, bool quote)
{
    QString out;
    out.reserve(expression.size());
    // Builds the text for the expression evaluator. Each mark followed by ASCII digits is replaced
    // by the value of the item at that zero-based position. With item 1 an Integer holding "5",
    // mark + "1*2" becomes "5*2".
    qsizetype i = 0;
    while (i < expression.size()) {
        const QChar c = expression[i];
        qsizetype j = i + 1;
        // Only ASCII digits count; a mark with none after it is copied as it is.
        while (c == mark && j < expression.size() && expression[j].isDigit() && expression[j].unicode() < 128)
            ++j;
        if (c != mark || j == i + 1) {
            out += c;
            ++i;
            continue;
        }
        bool ok = false;
        const int n = QStringView(expression).mid(i + 1, j - i - 1).toInt(&ok);
        // A position past the list, or digits too long for an int, raise BadExpression.
        if (!ok || n >= varList.count())
            NmException::raiseLibrary(NmSNMPStatus::BadExpression);
        const NmSNMPVarItem& item = varList.at(n);
        // An option name goes back to its value text before use.
        QString text = item.options ? item.options->nameToValue(item.value) : item.value;
        if (text == NmSNMPVarItem::nullMarker())
            NmException::raiseLibrary(NmSNMPStatus::NullInExpression);
        switch (item.syntax) {
        case NmSyntax::Boolean:
        case 193:
        case 196:
            // Boolean text becomes 1 or 0; any text other than "true" gives 0.
            out += text == QLatin1String("true") ? QLatin1Char('1') : QLatin1Char('0');
            break;
        case NmSyntax::Integer:
        case NmSyntax::Counter32:
        case NmSyntax::Gauge32:
        case NmSyntax::Counter64:
        case NmSyntax::UInteger32:
        case NmSyntax::Real:
        case 194:
        case 195:
        case 197:
        case 198:
            out += text;
            break;
        case NmSyntax::TimeTicks: {
            std::uint32_t ticks = 0;
            // TimeTicks text becomes its tick count.
            if (!NmTimeTicks::fromText(text, ticks))
                NmException::raiseLibrary(NmSNMPStatus::BadExpression);
            out += QString::number(ticks);
            break;
        }
        case NmSyntax::DayCount: {
            double days = 0;
            if (!NmDayCount::fromText(text, days))
                NmException::raiseLibrary(NmSNMPStatus::BadExpression);
            out += NmExpression::numberText(days);
            break;
        }
        default:
            // Other syntaxes can only go into conditions, as quoted text; arithmetic refuses them.
            if (!quote)
                NmException::raiseLibrary(NmSNMPStatus::BadExpression);
            out += QLatin1Char('"') + text + QLatin1Char('"');
            break;
        }
        i = j;
    }
    return out;
}

QString NmSNMPRequest::decodeIndexColumn(int position, const QString& indexText)
{
    NmSNMPVarItem& item = varList.at(position);
    // Only the last index column can be implied.
    const bool implied = varList.isImplied(position) && position == varList.indexCount() - 1;
    QString value;
    const QStringView rest = NmIndexCodec::decode(item.syntax, implied, indexText, value);
    // The decoded text goes through the option list, so the item shows the name.
    item.value = item.options ? item.options->valueToName(value) : value;
    // The rest of the index text goes on to the next index column.
    return rest.toString();
}

QString NmSNMPRequest::encodeIndexColumn(int position)
{
    const NmSNMPVarItem& item = varList.at(position);
    const bool implied = varList.isImplied(position) && position == varList.indexCount() - 1;
    const QString value = item.options ? item.options->nameToValue(item.value) : item.value;
    // The reverse of decodeIndexColumn: the item's name goes back to its value text before
    // encoding.
    return NmIndexCodec::encode(item.syntax, implied, value);
}

void NmSNMPRequest::storeReplyValue(int position, const SnmpVarBind& binding)
{
    NmSNMPVarItem& item = varList.at(position);
    // Converted by the item's syntax, then named through its option list when it has one.
    const QString text = NmValueCodec::toText(item.syntax, binding);
    item.value = item.options ? item.options->valueToName(text) : text;
}

void NmSNMPRequest::loadRequestValue(int position, SnmpVarBind& binding)
{
    const NmSNMPVarItem& item = varList.at(position);
    const QString text = item.options ? item.options->nameToValue(item.value) : item.value;
    // The null marker sends a null binding; the syntax check is not reached.
    if (text == NmSNMPVarItem::nullMarker()) {
        binding.setNull();
        return;
    }
    if (!NmValueCodec::isKnownSyntax(item.syntax))
        NmException::raiseLibrary(NmSNMPStatus::BadSyntax);
    NmValueCodec::toBinding(item.syntax, text, binding);
}

void NmSNMPRequest::computeValue(int position, bool afterRead)
{
    NmSNMPVarItem& item = varList.at(position);
    // After a read the read expression applies, and before a write the write expression; an item
    // with neither keeps its value.
    const QString& expression = afterRead ? item.readExpression : item.writeExpression;
    if (expression.isEmpty())
        return;
    const double v = NmExpression::evaluateArithmetic(substituteReferences(expression, ReferenceMark, false));
    // Truncated toward zero: 3.7 gives 3, and -3.7 gives -3.
    const double whole = std::trunc(v);
    QString text;
    switch (item.syntax) {
    case NmSyntax::Boolean:
        text = v != 0.0 ? QStringLiteral("true") : QStringLiteral("false");
        break;
    case NmSyntax::Integer:
    case NmSyntax::Counter32:
    case NmSyntax::Gauge32:
    case NmSyntax::UInteger32:
        // 9.0e18 stays below the qlonglong limit of about 9.22e18, so the cast cannot overflow.
        if (std::fabs(whole) > 9.0e18)
            NmException::raiseLibrary(NmSNMPStatus::BadExpression);
        text = QString::number(static_cast<qlonglong>(whole));
        break;
    case NmSyntax::TimeTicks:
        // TimeTicks must fit an unsigned 32-bit count, 0 to 4294967295.
        if (whole < 0 || whole > std::numeric_limits<std::uint32_t>::max())
            NmException::raiseLibrary(NmSNMPStatus::BadExpression);
        text = NmTimeTicks::toText(static_cast<std::uint32_t>(whole));
        break;
    case NmSyntax::Counter64:
        // 18446744073709551616 is 2 to the 64th, one past the largest Counter64.
        if (whole < 0 || whole >= 18446744073709551616.0)
            NmException::raiseLibrary(NmSNMPStatus::BadExpression);
        text = QString::number(static_cast<qulonglong>(whole));
        break;
    case NmSyntax::Real:
        text = NmValueCodec::realText(v);
        break;
    case NmSyntax::DayCount:
        if (!NmDayCount::toText(v, text))
            NmException::raiseLibrary(NmSNMPStatus::BadExpression);
        break;
    default:
        NmException::raiseLibrary(NmSNMPStatus::BadExpression);
    }
    // The computed text is named through the option list, as a read value is.
    item.value = item.options ? item.options->valueToName(text) : text;
}

bool NmSNMPRequest::evaluateCondition(const QString& condition)
{
    // A blank condition passes without evaluation.
    if (condition.trimmed().isEmpty())
        return true;
    // Text values are quoted here so that conditions can compare them.
    return NmExpression::evaluateCondition(substituteReferences(condition, ReferenceMark, true));
}

bool NmSNMPRequest::columnEnded(const QString& columnOid, const QString& lastInstanceOid, const QString& receivedOid)
{
    if (!varList.isTable())
        return false;
    // Inside the column means below "column." (so column 1.1 does not take
    // in column 1.10).
    if (receivedOid.size() <= columnOid.size() + 1 || !receivedOid.startsWith(columnOid)
        || receivedOid[columnOid.size()] != QLatin1Char('.'))
        return true;
    // The same instance again means the agent did not move.
    if (receivedOid == lastInstanceOid)
        return true;
    // An agent that goes backwards would otherwise walk forever.
    if (!lastInstanceOid.isEmpty()) {
        const SnmpOid last = SnmpOid::fromString(lastInstanceOid);
        const SnmpOid received = SnmpOid::fromString(receivedOid);
        if (!last.isEmpty() && received <= last)
            return true;
    }
    return false;
}
