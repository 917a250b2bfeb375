/*
 * Quotes and joins CSV text: field quotes a value only when it needs it, line joins quoted fields
 * with commas and ends with a line feed, and table writes the column line, then one line per row.
 */
#include "mgmtlib/NmCsvText.h"

QString NmCsvText::field(const QString& text)
{
    const bool quote = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"')) || text.contains(QLatin1Char('\n'))
                       || text.contains(QLatin1Char('\r')) || text != text.trimmed();
    if (!quote)
        return text;
    QString inner = text;
    // Quotes inside a quoted field are doubled, so a"b comes out as "a""b".
    inner.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

QString NmCsvText::line(const QStringList& fields)
{
    QStringList out;
    out.reserve(fields.size());
    for (const QString& f : fields)
        out << field(f);
    return out.join(QLatin1Char(',')) + QLatin1Char('\n');
}

QString NmCsvText::table(const QStringList& columns, const QList<QStringList>& rows)
{
    QString out = line(columns);
    for (const QStringList& row : rows)
        out += line(row);
    return out;
}
