/*
 * Runs a multi-column table walk. start or resume sets each column's OID and starting point,
 * columnsToFetch and addRequestBindings build the next get-next or get-bulk request, and takeReply
 * queues the accepted answers per column. formRow then uses up the queues one row at a time. The
 * caller repeats fetching and takeReply until columnsToFetch is empty, then calls formRow, and
 * loops until it returns false.
 */
#include "mgmtlib/NmSNMPWalk.h"

#include "snmp/SnmpPdu.h"

#include <algorithm>

void NmSNMPWalk::start(const std::vector<SnmpOid>& columnOids)
{
    resume(columnOids, std::vector<SnmpOid>(columnOids.size()));
}

void NmSNMPWalk::resume(const std::vector<SnmpOid>& columnOids, const std::vector<SnmpOid>& after)
{
    // Clearing first drops the queues, exhausted flags and cells of any earlier walk; after must
    // hold at least as many entries as columnOids.
    m_columns.clear();
    m_columns.resize(columnOids.size());
    for (std::size_t i = 0; i < columnOids.size(); ++i) {
        Column& c = m_columns[i];
        c.oid = columnOids[i];
        c.askAfter = after[i].isEmpty() ? columnOids[i] : after[i];
    }
    m_rowIndex.clear();
}

std::vector<int> NmSNMPWalk::columnsToFetch(std::size_t ahead) const
{
    std::vector<int> columns;
    for (std::size_t i = 0; i < m_columns.size(); ++i)
        if (!m_columns[i].exhausted && m_columns[i].queued.size() <= ahead)
            columns.push_back(static_cast<int>(i));
    return columns;
}

void NmSNMPWalk::addRequestBindings(SnmpPdu& pdu, const std::vector<int>& columns) const
{
    for (int c : columns)
        pdu.add(m_columns[c].askAfter);
}

bool NmSNMPWalk::accepts(const Column& column, const SnmpVarBind& answer) const
{
    const SnmpOid& oid = answer.oid;
    // Inside means below "column." and past where the column stood (an agent
    // that repeats or goes back would otherwise be walked forever).
    return !answer.isException() && oid.size() > column.oid.size() && oid.startsWith(column.oid)
        && column.askAfter < oid;
}

std::size_t NmSNMPWalk::takeReply(const SnmpPdu& reply, const std::vector<int>& columns, const EndedHandler& onEnded)
{
    if (columns.empty())
        return 0;
    const std::size_t width = columns.size();
    std::size_t complete = 0;
    // Bindings are taken in groups of width: for columns {3, 5}, bindings 0, 2, 4 go to column 3
    // and 1, 3, 5 to column 5.
    for (std::size_t at = 0; at < reply.bindings.size(); at += width) {
        // A trailing group that the agent cut short never counts as complete.
        bool allInside = at + width <= reply.bindings.size();
        for (std::size_t k = 0; k < width && at + k < reply.bindings.size(); ++k) {
            Column& column = m_columns[columns[k]];
            // Once a column has ended, its later repetitions are skipped instead of queued, and
            // that repetition stops counting as complete.
            if (column.exhausted) {
                allInside = false;
                continue;
            }
            const SnmpVarBind& answer = reply.bindings[at + k];
            if (!accepts(column, answer)) {
                column.exhausted = true;
                allInside = false;
                // endOfMibView is the agent's own end, not a column that stopped.
                if (onEnded && !answer.isException())
                    onEnded(columns[k], column.askAfter, answer.oid);
                continue;
            }
            // Moving askAfter forward here means the next answer in the same reply is checked
            // against this one, so a bulk reply that repeats an OID ends the column.
            column.askAfter = answer.oid;
            column.queued.push_back(answer);
        }
        if (allInside)
            ++complete;
    }
    return complete;
}

bool NmSNMPWalk::instanceLess(const SnmpOid& a, std::size_t aFrom, const std::vector<std::uint32_t>& b)
{
    const auto& ids = a.ids();
    return std::lexicographical_compare(ids.begin() + static_cast<std::ptrdiff_t>(aFrom), ids.end(), b.begin(),
                                        b.end());
}

bool NmSNMPWalk::formRow()
{
    // The row: the smallest instance among the columns' next answers.
    bool any = false;
    for (const Column& c : m_columns) {
        if (c.queued.empty())
            continue;
        const SnmpOid& next = c.queued.front().oid;
        // instanceLess compares only the part after each column's own OID; for example, instances
        // 4 and 2.7 give row 2.7.
        if (!any || instanceLess(next, c.oid.size(), m_rowIndex)) {
            m_rowIndex.assign(next.ids().begin() + static_cast<std::ptrdiff_t>(c.oid.size()), next.ids().end());
            any = true;
        }
    }
    if (!any) {
        for (Column& c : m_columns)
            c.cell = Cell::Ended;
        return false;
    }
    for (Column& c : m_columns) {
        if (c.queued.empty()) {
            c.cell = Cell::Ended;
            continue;
        }
        const auto& ids = c.queued.front().oid.ids();
        // Both the length and the sub-identifiers must match, so an answer at instance 2.7.1 is a
        // hole in row 2.7, not its value.
        const bool here = ids.size() == c.oid.size() + m_rowIndex.size()
                          && std::equal(m_rowIndex.begin(), m_rowIndex.end(),
                                        ids.begin() + static_cast<std::ptrdiff_t>(c.oid.size()));
        if (here) {
            c.current = std::move(c.queued.front());
            c.queued.pop_front();
            c.cell = Cell::Value;
        } else {
            c.cell = Cell::Hole;
        }
    }
    return true;
}
