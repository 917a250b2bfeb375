#pragma once
// The state of one table walk: for each column read, the answers the agent
// has sent and the walk has not used yet, and where the column asks next.
//
// Answers come from get-next requests (one per column) or get-bulk
// requests (several per column, interleaved); either way they are queued
// per column, so a reply that carries many rows feeds as many steps. Each
// step forms one row the way Net-SNMP's snmptable aligns columns: the row
// is the smallest instance among the columns' next answers; a column whose
// next answer lies past that row has a hole in it and keeps the answer for
// a later row; a column that has left its subtree (or stopped advancing) has
// ended. Rows strictly increase, so no row is formed twice.
#include "snmp/SnmpOid.h"
#include "snmp/SnmpVarBind.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

class SnmpPdu;

class NmSNMPWalk {
public:
    enum class Cell { Value, Hole, Ended };

    // A fresh walk of the columns under these OIDs.
    void start(const std::vector<SnmpOid>& columnOids);
    // A walk that goes on after the given instances (one per column; an
    // empty one starts that column afresh).
    void resume(const std::vector<SnmpOid>& columnOids, const std::vector<SnmpOid>& after);
    void clear() { m_columns.clear(); }
    bool isStarted() const { return !m_columns.empty(); }
    std::size_t columnCount() const { return m_columns.size(); }

    // Columns that need answers before the next row can be formed: not
    // ended and nothing queued (or, to ask ahead, at most `ahead` queued).
    std::vector<int> columnsToFetch(std::size_t ahead = 0) const;
    // Appends one binding per given column, asking after where it stands.
    void addRequestBindings(SnmpPdu& pdu, const std::vector<int>& columns) const;
    // The OID the column asks after.
    const SnmpOid& askAfter(int column) const { return m_columns[column].askAfter; }

    // Queues the answers of a reply to a request for these columns: one
    // binding per column (get-next), or repetitions of them in request order
    // (get-bulk, possibly cut short). An answer outside the column, an
    // exception value or one that does not advance ends that column's
    // answers. Returns the number of complete repetitions in which every
    // asked column was still inside its subtree (0 when none).
    // onEnded (when given) hears of each column that ends here on an answer
    // outside it or not past it (not on endOfMibView): the OID it asked
    // after and the answer that ended it.
    using EndedHandler = std::function<void(int column, const SnmpOid& asked, const SnmpOid& received)>;
    std::size_t takeReply(const SnmpPdu& reply, const std::vector<int>& columns, const EndedHandler& onEnded = {});
    // The column has no further answers (an SNMPv1 agent said noSuchName
    // after its last instance).
    void endColumn(int column) { m_columns[column].exhausted = true; }

    // Forms the next row from the queued answers; false when every column
    // has ended. Call only when columnsToFetch() is empty.
    bool formRow();
    // The row just formed: its index sub-identifiers (the instance after
    // the column OID), and per column its cell and, for a value, the answer.
    const std::vector<std::uint32_t>& rowIndex() const { return m_rowIndex; }
    Cell cell(int column) const { return m_columns[column].cell; }
    const SnmpVarBind& answer(int column) const { return m_columns[column].current; }

private:
    struct Column {
        SnmpOid oid;
        std::deque<SnmpVarBind> queued;
        SnmpOid askAfter;      // last OID queued (or the start)
        bool exhausted = false; // no further answers will come
        Cell cell = Cell::Value;
        SnmpVarBind current;
    };
    // The instance part of an answer (after the column OID).
    static bool instanceLess(const SnmpOid& a, std::size_t aFrom, const std::vector<std::uint32_t>& b);
    bool accepts(const Column& column, const SnmpVarBind& answer) const;

    std::vector<Column> m_columns;
    std::vector<std::uint32_t> m_rowIndex;
};
