/*
 * Turns column captions and rows of text into tsv, csv or json bytes. write joins the header, each
 * row and the footer, and callers can also call those three one by one to stream rows. The tsv and
 * csv escaping is applied per field in line, while json rows go through QJsonArray.
 */
#include "vrxctl/VrxctlTableWriter.h"

#include "mgmtlib/NmCsvText.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// Escapes one tsv field so each line keeps its exact field count: a real tab in "a<TAB>b" becomes
// the four characters a\tb. A lone backslash is doubled so it cannot be read as the start of an
// escape.
QString tsvField(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\\': out += QLatin1String("\\\\"); break;
        case u'\t': out += QLatin1String("\\t"); break;
        case u'\n': out += QLatin1String("\\n"); break;
        case u'\r': out += QLatin1String("\\r"); break;
        default: out += c;
        }
    }
    return out;
}

QString line(const QStringList& fields, VrxctlOptions::Format format)
{
    QStringList out;
    out.reserve(fields.size());
    for (const QString& f : fields)
        out << (format == VrxctlOptions::Format::Csv ? NmCsvText::field(f) : tsvField(f));
    return out.join(format == VrxctlOptions::Format::Csv ? QLatin1Char(',') : QLatin1Char('\t')) + QLatin1Char('\n');
}

} // namespace

// first is true only for the first row, so the json form puts a comma before each later row. With
// no rows the json text ends as "rows": [ then a new line and " ]}", which still parses.
QByteArray VrxctlTableWriter::write(const QStringList& columns, const QList<QStringList>& rows, VrxctlOptions::Format format)
{
    QByteArray out = header(columns, format);
    bool first = true;
    for (const QStringList& fields : rows) {
        out += row(fields, first, format);
        first = false;
    }
    return out + footer(format);
}

QByteArray VrxctlTableWriter::header(const QStringList& columns, VrxctlOptions::Format format)
{
    if (format == VrxctlOptions::Format::Json)
        return "{\"columns\": " + QJsonDocument(QJsonArray::fromStringList(columns)).toJson(QJsonDocument::Compact)
               + ",\n \"rows\": [";
    return line(columns, format).toUtf8();
}

QByteArray VrxctlTableWriter::row(const QStringList& fields, bool first, VrxctlOptions::Format format)
{
    if (format == VrxctlOptions::Format::Json)
        return (first ? "\n  " : ",\n  ")
               + QJsonDocument(QJsonArray::fromStringList(fields)).toJson(QJsonDocument::Compact);
    return line(fields, format).toUtf8();
}

QByteArray VrxctlTableWriter::footer(VrxctlOptions::Format format)
{
    return format == VrxctlOptions::Format::Json ? QByteArray("\n ]}\n") : QByteArray();
}
