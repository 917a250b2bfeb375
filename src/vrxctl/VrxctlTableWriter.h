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
};
