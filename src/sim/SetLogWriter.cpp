/*
 * Writes the set log: record() stamps each SET request with the current time, and formatLine()
 * turns the request ID and bindings into one line of blank-separated fields. The line is written
 * to the file opened by open() and flushed at once. typeAndValue() picks the type word and text
 * for each stored value type. A binding whose OID falls under one of the objects given to
 * setSecretObjects() is masked before its value is looked at. record() writes nothing until open()
 * has succeeded.
 */
#include "sim/SetLogWriter.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Two upper-case digits per octet, high nibble first: the octet 0x3A gives "3A", and an empty
// input gives an empty string.
std::string hexOf(const std::string& bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 0x0F];
    }
    return out;
}

// Only octets 0x20 to 0x7E count, so a tab, a newline or any octet above 0x7E sends the value to
// hex. An empty string counts as printable and is logged as "".
bool printable(const std::string& bytes)
{
    for (const unsigned char c : bytes)
        if (c < 0x20 || c > 0x7E)
            return false;
    return true;
}

// Only the quote and the backslash are escaped, which is enough because printable() has already
// kept control octets out. For example, a"b becomes "a\"b".
std::string quoted(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '"';
}

// Formats the time as UTC with millisecond precision, using the layout given in the header.
std::string timestamp(std::chrono::system_clock::time_point time)
{
    const auto sinceEpoch = time.time_since_epoch();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch);
    // Takes the sub-second part as what is left after cutting to whole seconds: 1.456 s gives 456
    // milliseconds.
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch - seconds).count();
    const std::time_t whole = std::time_t(seconds.count());
    std::tm utc{};
    // gmtime_r fills a caller-owned struct tm, so no shared static buffer is used.
    gmtime_r(&whole, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, int(millis));
    return text;
}

// A type with no case here falls through the switch to "null -", the same text formatLine() writes
// for an explicit ASN.1 NULL.
std::string typeAndValue(const MibValue& value)
{
    switch (value.type()) {
    case MibType::Integer:
        return "integer " + std::to_string(value.asInteger());
    case MibType::Gauge32:
        return "gauge " + std::to_string(value.asUnsigned());
    case MibType::Counter32:
        return "counter " + std::to_string(value.asUnsigned());
    case MibType::Counter64:
        return "counter64 " + std::to_string(value.asUnsigned());
    case MibType::TimeTicks:
        return "timeticks " + std::to_string(value.asUnsigned());
    case MibType::IpAddress: {
        std::string text;
        for (const unsigned char c : value.bytes())
            text += (text.empty() ? "" : ".") + std::to_string(c);
        return "ipaddress " + text;
    }
    case MibType::ObjectId:
        return "oid " + MibOid::toString(value.oid());
    // Printable text is written quoted; anything else, including UTF-8 text, is written as hex.
    case MibType::OctetString:
        if (printable(value.bytes()))
            return "string " + quoted(value.bytes());
        return "hex " + hexOf(value.bytes());
    }
    // Reached only for a type without a case above.
    return "null -";
}

} // namespace

SetLogWriter::~SetLogWriter()
{
    if (m_file)
        std::fclose(m_file);
}

// On failure the message goes to *error and m_file stays null, so record() keeps doing nothing.
bool SetLogWriter::open(const std::string& path, std::string* error)
{
    // O_TRUNC empties an existing log, and mode 0600 limits a newly created file to its owner.
    // O_CLOEXEC keeps the descriptor out of any child process.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    // When fdopen fails the descriptor is still open and owned here, so it is closed below; when
    // open() itself failed there is nothing to close.
    if (fd < 0 || !(m_file = fdopen(fd, "w"))) {
        *error = "cannot write the set log " + path + ": " + std::strerror(errno);
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    return true;
}

// Linear scan over the secret prefixes; an OID equal to a secret object counts as under it too, as
// the header states.
bool SetLogWriter::isSecret(const OidVector& oid) const
{
    for (const OidVector& secret : m_secrets)
        if (MibOid::isPrefixOf(secret, oid))
            return true;
    return false;
}

// Builds TIME REQUEST-ID followed by one OID TYPE VALUE triple per binding, in request order. It
// is const and takes the time as a parameter, so the same bindings always give the same line.
std::string SetLogWriter::formatLine(std::chrono::system_clock::time_point time, std::int64_t requestId,
                                     const std::vector<Binding>& bindings) const
{
    std::string line = timestamp(time) + " " + std::to_string(requestId);
    for (const Binding& binding : bindings) {
        line += " " + MibOid::toString(binding.oid) + " ";
        // Masking is tested first, so a secret value is never formatted, whatever its type.
        // Bindings the store has no value type for are written by their raw tag: tag 0x05 (ASN.1
        // NULL) as "null -", and any other tag N as "tagN" with its contents in hex.
        if (isSecret(binding.oid))
            line += "string ***";
        else if (binding.value)
            line += typeAndValue(*binding.value);
        else if (binding.tag == 0x05)
            line += "null -";
        else
            line += "tag" + std::to_string(binding.tag) + " " + hexOf(binding.contents);
    }
    return line;
}

// Does nothing until open() has succeeded. Write errors are not reported.
void SetLogWriter::record(std::int64_t requestId, const std::vector<Binding>& bindings)
{
    if (!m_file)
        return;
    // The newline is added here rather than in formatLine(), so formatLine() can be compared
    // against a single line.
    const std::string line = formatLine(std::chrono::system_clock::now(), requestId, bindings) + "\n";
    std::fwrite(line.data(), 1, line.size(), m_file);
    // Flushing after every line lets a reader see each request as soon as it is logged.
    std::fflush(m_file);
}
