/*
 * Keeps a per-engine boot count in a small text file: parseEntries turns the file into entries,
 * read looks up one engine ID, save rewrites the whole list with one entry changed or added, and
 * increase runs read then save under a lock file. Engine IDs are compared as lower-case
 * hexadecimal, so a line written in upper case still matches.
 */
#include "snmp/SnmpBootCounter.h"

#include <QFile>
#include <QLockFile>
#include <QSaveFile>
#include <QList>

#include <cctype>

namespace {

struct Entry {
    QByteArray engineIdHex; // lower-case hexadecimal
    std::uint32_t boots = 0;
};

// Parses the whole file; false when any non-blank line is malformed.
bool parseEntries(const QByteArray& content, QList<Entry>& entries)
{
    for (const QByteArray& rawLine : content.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        if (line.isEmpty())
            continue;
        // simplified() collapses runs of spaces and tabs, so "ABCD   7" splits into two parts; a
        // third field, an odd-length or non-hex ID, or a count above 2^32-1 makes the whole file
        // Corrupt.
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() != 2 || parts[0].isEmpty() || parts[0].size() % 2 != 0)
            return false;
        for (const char c : parts[0])
            if (!std::isxdigit(static_cast<unsigned char>(c)))
                return false;
        bool ok = false;
        const qulonglong boots = parts[1].toULongLong(&ok);
        if (!ok || boots > 0xFFFFFFFFull)
            return false;
        entries.append(Entry {parts[0].toLower(), static_cast<std::uint32_t>(boots)});
    }
    return true;
}

} // namespace

int SnmpBootCounter::read(const QString& fileName, const QByteArray& engineId, std::uint32_t& boots)
{
    boots = 0;
    QFile file(fileName);
    if (!file.exists())
        return NoFile;
    if (!file.open(QIODevice::ReadOnly))
        return ReadError;
    // A boots file is a few lines; anything huge is not ours.
    if (file.size() > 1024 * 1024)
        return Corrupt;
    QList<Entry> entries;
    if (!parseEntries(file.readAll(), entries))
        return Corrupt;
    const QByteArray key = engineId.toHex();
    // When the file has several lines for the engine ID, the first one wins.
    for (const Entry& entry : entries) {
        if (entry.engineIdHex == key) {
            boots = entry.boots;
            return Ok;
        }
    }
    return NoEntry;
}

int SnmpBootCounter::save(const QString& fileName, const QByteArray& engineId, std::uint32_t boots)
{
    QList<Entry> entries;
    {
        QFile file(fileName);
        if (file.exists()) {
            if (!file.open(QIODevice::ReadOnly))
                return ReadError;
            if (file.size() > 1024 * 1024 || !parseEntries(file.readAll(), entries))
                return Corrupt;
        }
    }
    const QByteArray key = engineId.toHex();
    bool replaced = false;
    // Every line for the engine ID is updated, not only the first; a new ID goes at the end, and
    // the lines of other engines keep their order.
    for (Entry& entry : entries) {
        if (entry.engineIdHex == key) {
            entry.boots = boots;
            replaced = true;
        }
    }
    if (!replaced)
        entries.append(Entry {key, boots});

    // QSaveFile writes to a temporary file and replaces the target only on commit(); an early
    // return discards it, so a failed write leaves the old file in place.
    QSaveFile out(fileName);
    if (!out.open(QIODevice::WriteOnly))
        return WriteError;
    for (const Entry& entry : entries) {
        const QByteArray line = entry.engineIdHex + ' ' + QByteArray::number(entry.boots) + '\n';
        if (out.write(line) != line.size())
            return WriteError;
    }
    return out.commit() ? Ok : WriteError;
}

int SnmpBootCounter::increase(const QString& fileName, const QByteArray& engineId, std::uint32_t& boots)
{
    boots = 0;
    QLockFile lock(fileName + QStringLiteral(".lock"));
    if (!lock.tryLock(LockWaitMs))
        return lock.error() == QLockFile::LockFailedError ? Locked : WriteError;
    std::uint32_t count = 0;
    const int found = read(fileName, engineId, count);
    // Corrupt and ReadError are passed on without saving; a missing file or line counts from 0, so
    // the first increase stores 1.
    if (found != Ok && found != NoFile && found != NoEntry)
        return found;
    const int saved = save(fileName, engineId, count + 1);
    if (saved == Ok)
        boots = count + 1;
    return saved;
}
