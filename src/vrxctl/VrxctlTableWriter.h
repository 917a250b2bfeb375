#pragma once
// A window's rows as text for scripts: a header line of the column
// captions, then one line per row.
//   tsv  fields separated by tabs; a backslash, tab, line feed or carriage
//        return inside a text is written \\, \t, \n or \r
//   csv  fields separated by commas, quoted as RFC 4180 says when needed
//   json {"columns": [...], "rows": [[...], ...]}
#include "vrxctl/VrxctlOptions.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

class VrxctlTableWriter {
public:
    static QByteArray write(const QStringList& columns, const QList<QStringList>& rows, VrxctlOptions::Format format);

    // The same text in pieces, so rows can be written as they arrive:
    // header(), then row() for each row (first tells the first one), then
    // footer(). A json document whose footer is missing does not parse,
    // which is how a reader sees that it ended early.
    static QByteArray header(const QStringList& columns, VrxctlOptions::Format format);
    static QByteArray row(const QStringList& fields, bool first, VrxctlOptions::Format format);
    static QByteArray footer(VrxctlOptions::Format format);
};
