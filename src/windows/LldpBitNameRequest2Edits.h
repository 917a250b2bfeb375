#pragma once
// The table binding of the LLDP windows whose BITS columns show names: a
// received row has each such column's hexadecimal value replaced by its
// bit-name text before it goes into the list view, and a write with
// collection turns the names of the columns that are edited back into
// bits. The value each row arrived with is kept, so a write keeps every
// bit no name stands for (the dot3 powerViaMDI bit among them).
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "windows/LldpBitNames.h"

#include <QHash>
#include <QString>
#include <vector>

class LldpBitNameRequest2Edits : public NmSNMPRequest2Edits {
public:
    using NmSNMPRequest2Edits::NmSNMPRequest2Edits;

    // The column is shown by the names of the kind; edited: a write with
    // collection turns its names back into bits.
    void ShowBitNames(int column, LldpBitNames::Kind kind, bool edited = false);
    // The value the device reported for the column in the row whose index
    // values are in the variable list now; empty when none was read.
    QString ReportedValue(int column) const;

    void BeforeGet() override;
    void RowReceived() override;
    void PrepareSet() override;

private:
    struct NamedColumn {
        int column = 0;
        LldpBitNames::Kind kind = LldpBitNames::Kind::PortTlvs;
        bool edited = false;
    };
    QString RowKey(int column) const;
    // The names to write for the column: its edit's text, else its value.
    QString NamesOf(int column) const;

    std::vector<NamedColumn> m_named;
    QHash<QString, QString> m_reported; // column and row index -> value as received
};

// The names the windows give their bindings: each is this binding with its
// own named columns.
using NewRequest2Edits = LldpBitNameRequest2Edits;                   // port configuration
using LLDPDot3PortConfigNewRequest2Edits = LldpBitNameRequest2Edits; // dot3 port configuration
using NewRequest2Edits1 = LldpBitNameRequest2Edits;                  // local link aggregation
using NewRequest2Edits2 = LldpBitNameRequest2Edits;                  // remote link aggregation
using NewRequest2Edits3 = LldpBitNameRequest2Edits;                  // remote systems
