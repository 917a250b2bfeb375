/*
 * Parses a log of set requests, one line each: an ISO time with milliseconds, a numeric request
 * id, then triples of OID, type and value, separated by single blanks. A quoted field takes
 * backslash escapes; an unquoted "***" value marks a masked binding, while any other unquoted
 * string value fails the line. read splits the file into non-empty lines and stops at the first
 * bad one, keeping the entries before it and setting the error. An entry looks up bindings by OID,
 * and a binding turns into bytes by its type.
 */
#include "support/SetLog.h"

#include <QFile>
#include <QStringList>

namespace {

// The next field of the line from position `at`: a quoted string (with
// backslash escapes) or a run of characters up to the next blank.
std::optional<QString> nextField(const QString& line, qsizetype& at, bool* quoted)
{
    // Past the end there is no field, which callers take as missing.
    if (at >= line.size())
        return std::nullopt;
    *quoted = line[at] == QLatin1Char('"');
    QString field;
    if (*quoted) {
        for (++at; at < line.size(); ++at) {
            const QChar c = line[at];
            // A backslash takes the next character literally.
            if (c == QLatin1Char('\\') && at + 1 < line.size()) {
                field += line[++at];
            } else if (c == QLatin1Char('"')) {
                ++at;
                break;
            } else {
                field += c;
            }
            // Reaching the last character with no closing quote fails; a closing quote at the end
            // breaks out before this check.
            if (at + 1 == line.size())
                return std::nullopt; // no closing quote
        }
    } else {
        // An unquoted field runs to the next blank or to the end of the line.
        const qsizetype blank = line.indexOf(QLatin1Char(' '), at);
        const qsizetype end = blank < 0 ? line.size() : blank;
        field = line.mid(at, end - at);
        at = end;
    }
    // Only a single blank may follow a field, so text right after a closing quote fails.
    if (at < line.size()) {
        if (line[at] != QLatin1Char(' '))
            return std::nullopt;
        ++at;
    }
    return field;
}

} // namespace

QByteArray SetLog::Binding::octets() const
{
    // A masked string gives no bytes, hex is decoded, and any other type gives none.
    if (type == QLatin1String("string") && !masked)
        return value.toLatin1();
    if (type == QLatin1String("hex"))
        return QByteArray::fromHex(value.toLatin1());
    return {};
}

const SetLog::Binding* SetLog::Entry::find(const QString& oid) const
{
    // The first binding with that OID wins.
    for (const Binding& binding : bindings)
        if (binding.oid == oid)
            return &binding;
    return nullptr;
}

std::optional<QString> SetLog::Entry::value(const QString& oid) const
{
    if (const Binding* binding = find(oid))
        return binding->value;
    return std::nullopt;
}

std::optional<SetLog::Entry> SetLog::parseLine(const QString& line, QString* error)
{
    const auto fail = [&](const QString& why) -> std::optional<Entry> {
        if (error)
            *error = why + QStringLiteral(": ") + line;
        return std::nullopt;
    };
    qsizetype at = 0;
    bool quoted = false;
    const auto time = nextField(line, at, &quoted);
    const auto id = nextField(line, at, &quoted);
    if (!time || !id)
        return fail(QStringLiteral("no time and request id"));
    Entry entry;
    // The quoted flags of time and id are not checked.
    entry.time = QDateTime::fromString(*time, Qt::ISODateWithMs);
    bool numeric = false;
    entry.requestId = id->toLongLong(&numeric);
    if (!entry.time.isValid() || !numeric)
        return fail(QStringLiteral("bad time or request id"));
    while (at < line.size()) {
        Binding binding;
        const auto oid = nextField(line, at, &quoted);
        // Type and value are read only after the field before them; any missing one makes the
        // binding incomplete.
        const auto type = oid ? nextField(line, at, &quoted) : std::nullopt;
        const auto value = type ? nextField(line, at, &quoted) : std::nullopt;
        if (!value)
            return fail(QStringLiteral("incomplete binding"));
        binding.oid = *oid;
        binding.type = *type;
        binding.value = *value;
        // Masked only when unquoted: a quoted "***" is a literal value.
        binding.masked = !quoted && *value == QLatin1String("***");
        if (binding.type == QLatin1String("string") && !quoted && !binding.masked)
            return fail(QStringLiteral("unquoted string"));
        entry.bindings.append(binding);
    }
    return entry;
}

QList<SetLog::Entry> SetLog::read(const QString& path, QString* error)
{
    QList<Entry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (error)
            *error = QStringLiteral("cannot read ") + path;
        return entries;
    }
    // Text mode turns CRLF into LF; blank lines are skipped.
    const QStringList lines = QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        const auto entry = parseLine(line, error);
        // The first bad line ends reading, and error then holds the reason and that line.
        if (!entry)
            break;
        entries.append(*entry);
    }
    return entries;
}

QList<SetLog::Binding> SetLog::allBindings(const QList<Entry>& entries)
{
    QList<Binding> out;
    for (const Entry& entry : entries)
        out += entry.bindings;
    return out;
}
