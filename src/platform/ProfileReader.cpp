/*
 * Scans a profile file line by line as raw bytes. It tracks whether the current line lies inside
 * the first section whose trimmed name matches, and it returns the value of the first matching
 * key. Every result passes through cut for the buffer limit.
 */
#include "platform/ProfileReader.h"

#include "platform/HostPath.h"

#include <QFile>

namespace {

QByteArray trimBlanks(QByteArray text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && (text[begin] == ' ' || text[begin] == '\t'))
        ++begin;
    // Only the end drops a carriage return, so CRLF lines lose their \r here.
    while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t' || text[end - 1] == '\r'))
        --end;
    return text.mid(begin, end - begin);
}

QString cut(const QString& text, int bufferSize)
{
    // Behaves like a buffer that keeps room for a terminator: a size of 4096 keeps 4095
    // characters, and 0 or 1 keeps none.
    return bufferSize <= 1 ? QString() : text.left(bufferSize - 1);
}

} // namespace

QString ProfileReader::read(const QString& path, const QString& section, const QString& key,
                            const QString& defaultValue, int bufferSize)
{
    QFile file(HostPath::toLocal(path));
    if (!file.open(QIODevice::ReadOnly))
        return cut(defaultValue.trimmed(), bufferSize);

    const QByteArray wantedSection = section.trimmed().toUtf8().toLower();
    const QByteArray wantedKey = key.trimmed().toUtf8().toLower();
    bool inSection = false;
    bool sectionSeen = false;
    while (!file.atEnd()) {
        QByteArray line = file.readLine();
        if (line.endsWith('\n'))
            line.chop(1);
        line = trimBlanks(line);
        if (line.startsWith('[')) {
            // Only the first section of the name is searched.
            if (inSection)
                break;
            const qsizetype close = line.indexOf(']');
            // A header without ']' takes the rest of the line as its name.
            const QByteArray name = trimBlanks(line.mid(1, close < 0 ? -1 : close - 1));
            inSection = !sectionSeen && name.toLower() == wantedSection;
            sectionSeen = sectionSeen || inSection;
            continue;
        }
        if (!inSection)
            continue;
        const qsizetype equals = line.indexOf('=');
        if (equals < 0)
            continue;
        if (trimBlanks(line.left(equals)).toLower() != wantedKey)
            continue;
        QByteArray value = trimBlanks(line.mid(equals + 1));
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
            value = value.mid(1, value.size() - 2);
        return cut(QString::fromUtf8(value), bufferSize);
    }
    return cut(defaultValue.trimmed(), bufferSize);
}
