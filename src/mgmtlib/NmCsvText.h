#pragma once
// Rows as comma-separated text, quoted as RFC 4180 says when needed: a
// field holding a comma, a quote, a line break or leading or trailing
// blanks is put in quotes, its quotes doubled. vrxctl's csv output and the
// list windows' copies and saved files share it, so both read back alike.
#include <QList>
#include <QString>
#include <QStringList>

class NmCsvText {
public:
    static QString field(const QString& text);
    // The fields joined by commas, ending with a line feed.
    static QString line(const QStringList& fields);
    static QString table(const QStringList& columns, const QList<QStringList>& rows);
};
