#include "vrxctl/VrxctlTableWriter.h"

#include "mgmtlib/NmCsvText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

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

QByteArray VrxctlTableWriter::write(const QStringList& columns, const QList<QStringList>& rows, VrxctlOptions::Format format)
{
    if (format == VrxctlOptions::Format::Json) {
        QJsonArray rowArray;
        for (const QStringList& row : rows)
            rowArray.append(QJsonArray::fromStringList(row));
        return QJsonDocument(QJsonObject{{"columns", QJsonArray::fromStringList(columns)}, {"rows", rowArray}})
                   .toJson(QJsonDocument::Indented);
    }
    QString out = line(columns, format);
    for (const QStringList& row : rows)
        out += line(row, format);
    return out.toUtf8();
}
