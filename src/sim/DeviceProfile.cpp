/*
 * Loads a device profile, a line-based text, into a MibStore. load bounds the file size, and
 * loadText hands each line, numbered from 1, to one LineParser, which tokenizes it and dispatches
 * on its first word: "table" declares a table with its index form and an optional row or entry
 * status column, "column" declares a table column, "action" and "limit" add device rules, and any
 * other line defines one object by OID, type, access, value and constraints. Lines act on the
 * store in file order, so tables must come before their columns and objects. The first bad line
 * throws a ProfileError naming the profile and the line, and every earlier line stays in the
 * store.
 */
#include "sim/DeviceProfile.h"

#include "sim/MibStore.h"
#include "sim/ProfileError.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

namespace {

// quoted marks a token written in quotes, so a quoted "table", "-" or "@name" is plain text rather
// than a keyword, the no-default mark or a dynamic source.
struct Token {
    std::string text;
    bool quoted = false;
};

class LineParser {
public:
    LineParser(const std::string& name, MibStore& store, const std::set<std::string>& dynamicSources,
               const std::set<std::string>& limitNames)
        : m_name(name), m_store(store), m_dynamicSources(dynamicSources), m_limitNames(limitNames)
    {
    }

    void parseLine(const std::string& line, int number)
    {
        // Kept for fail(), which reports this line number with every error.
        m_line = number;
        std::vector<Token> tokens = tokenize(line);
        if (tokens.empty())
            return;
        // Keywords are recognised only when unquoted.
        if (!tokens[0].quoted && tokens[0].text == "table") {
            parseTable(tokens);
            return;
        }
        if (!tokens[0].quoted && tokens[0].text == "action") {
            parseAction(tokens);
            return;
        }
        if (!tokens[0].quoted && tokens[0].text == "limit") {
            parseLimit(tokens);
            return;
        }
        const bool isColumn = !tokens[0].quoted && tokens[0].text == "column";
        // A column line carries its OID in the second token, an object line in the first.
        const std::size_t oidAt = isColumn ? 1 : 0;
        if (tokens.size() <= oidAt)
            fail("an OID is missing");
        // One {A..B} in the OID repeats the line.
        const std::string& oidText = tokens[oidAt].text;
        // Only the first {FIRST..LAST} in the OID is expanded, and {} and {x} are replaced only in
        // the tokens after the OID. For example, an OID ending in .{1..3} with the value port{}
        // becomes three lines whose OIDs end in 1, 2 and 3 and whose values are port1, port2 and
        // port3.
        const auto open = oidText.find('{');
        if (open == std::string::npos) {
            isColumn ? parseColumn(tokens) : parseObject(tokens);
            return;
        }
        const auto close = oidText.find('}', open);
        const auto dots = oidText.find("..", open);
        std::uint32_t first = 0, last = 0;
        if (close == std::string::npos || dots == std::string::npos || dots > close
            || !number32(oidText.substr(open + 1, dots - open - 1), first)
            || !number32(oidText.substr(dots + 2, close - dots - 2), last) || first > last)
            fail("bad repetition in '" + oidText + "' (expected {FIRST..LAST})");
        // FIRST above LAST is refused, and a span of 100000 or more steps is refused.
        if (last - first >= 100000)
            fail("repetition '" + oidText + "' is too long");
        for (std::uint32_t n = first; n <= last; ++n) {
            // Each step copies the original tokens, so every substitution starts from the
            // unexpanded text.
            std::vector<Token> expanded = tokens;
            expanded[oidAt].text = oidText.substr(0, open) + std::to_string(n) + oidText.substr(close + 1);
            for (std::size_t i = oidAt + 1; i < expanded.size(); ++i)
                expanded[i].text = substitute(expanded[i].text, n);
            isColumn ? parseColumn(expanded) : parseObject(expanded);
        }
    }

private:
    // The ProfileError carries the profile name and current line; [[noreturn]] lets
    // value-returning callers end in fail().
    [[noreturn]] void fail(const std::string& message) const { throw ProfileError(m_name, m_line, message); }

    static bool signed32(const std::string& text, std::int32_t& value)
    {
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text must be a number: "12a" fails, as do empty text and out-of-range values;
        // std::from_chars takes no leading '+'.
        return !text.empty() && ec == std::errc() && end == text.data() + text.size();
    }

    static bool number32(const std::string& text, std::uint32_t& value)
    {
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The unsigned parse refuses a leading '-', empty text and trailing characters.
        return ec == std::errc() && end == text.data() + text.size() && !text.empty();
    }

    std::string substitute(const std::string& text, std::uint32_t n) const
    {
        std::string out;
        for (std::size_t i = 0; i < text.size(); ++i) {
            // "{}" becomes n in decimal and "{x}" two uppercase hexadecimal digits (10 gives "0A",
            // 255 gives "FF"); a lone brace is copied as is.
            if (text.compare(i, 2, "{}") == 0) {
                out += std::to_string(n);
                ++i;
            } else if (text.compare(i, 3, "{x}") == 0) {
                if (n > 255)
                    fail("{x} needs a number up to 255");
                char hex[3];
                // Three bytes hold two digits plus the terminator snprintf writes.
                std::snprintf(hex, sizeof hex, "%02X", unsigned(n));
                out += hex;
                i += 2;
            } else {
                out += text[i];
            }
        }
        return out;
    }

    std::vector<Token> tokenize(const std::string& line) const
    {
        std::vector<Token> tokens;
        std::size_t i = 0;
        while (i < line.size()) {
            const char c = line[i];
            // Spaces, tabs and '\r' separate tokens, so lines ending in CRLF parse like plain
            // ones.
            if (c == ' ' || c == '\t' || c == '\r') {
                ++i;
                continue;
            }
            // A '#' outside quotes ends the line; inside quotes it is kept as text.
            if (c == '#')
                break;
            Token token;
            // Quoted text takes only the escapes \n, \t, \" and \\; a backslash at the end of the
            // line leaves the text unclosed, which fails.
            if (c == '"') {
                token.quoted = true;
                ++i;
                bool closed = false;
                while (i < line.size()) {
                    const char q = line[i++];
                    if (q == '"') {
                        closed = true;
                        break;
                    }
                    if (q != '\\') {
                        token.text += q;
                        continue;
                    }
                    if (i >= line.size())
                        break;
                    const char e = line[i++];
                    switch (e) {
                    case 'n':
                        token.text += '\n';
                        break;
                    case 't':
                        token.text += '\t';
                        break;
                    case '"':
                    case '\\':
                        token.text += e;
                        break;
                    default:
                        fail(std::string("unknown escape \\") + e + " in a quoted text");
                    }
                }
                if (!closed)
                    fail("a quoted text is not closed");
                // A closing quote must be followed by a separator, a '#' or the end of the line,
                // so "ab"cd is refused.
                if (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '#')
                    fail("text directly after a closing quote");
            } else {
                while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '#') {
                    // A bare word may not contain a quote.
                    if (line[i] == '"')
                        fail("a quote inside a word");
                    token.text += line[i++];
                }
            }
            tokens.push_back(std::move(token));
        }
        return tokens;
    }

    OidVector parseOid(const std::string& text) const
    {
        const auto oid = MibOid::parse(text);
        // An OID needs two or more arcs.
        if (!oid || oid->size() < 2)
            fail("bad OID '" + text + "'");
        return *oid;
    }

    static std::optional<MibType> typeOf(const std::string& keyword, bool& hexForm)
    {
        static const std::map<std::string, MibType> types = {
            {"integer", MibType::Integer},     {"gauge", MibType::Gauge32},       {"counter", MibType::Counter32},
            {"counter64", MibType::Counter64}, {"timeticks", MibType::TimeTicks}, {"ipaddress", MibType::IpAddress},
            {"oid", MibType::ObjectId},        {"string", MibType::OctetString},  {"hex", MibType::OctetString},
        };
        // hexForm is set on every call, false for every keyword but "hex"; "string" and "hex" both
        // give OctetString and differ only in how the value text is read.
        hexForm = keyword == "hex";
        const auto it = types.find(keyword);
        if (it == types.end())
            return std::nullopt;
        return it->second;
    }

    MibType parseType(const std::string& keyword, bool& hexForm) const
    {
        const auto type = typeOf(keyword, hexForm);
        if (!type)
            fail("unknown type '" + keyword
                 + "' (expected integer, gauge, counter, counter64, timeticks, ipaddress, oid, string or hex)");
        return *type;
    }

    MibAccess parseAccess(const std::string& keyword) const
    {
        if (keyword == "ro")
            return MibAccess::ReadOnly;
        if (keyword == "rw")
            return MibAccess::ReadWrite;
        if (keyword == "rc")
            return MibAccess::ReadCreate;
        fail("unknown access '" + keyword + "' (expected ro, rw or rc)");
    }

    MibValue parseValue(MibType type, bool hexForm, const Token& token) const
    {
        const std::string& text = token.text;
        // bad() always throws through fail(); its MibValue return type lets each case write
        // "return bad(...)".
        const auto bad = [&](const char* expected) -> MibValue {
            fail("bad " + std::string(MibValue::typeName(type)) + " value '" + text + "' (expected " + expected + ")");
        };
        switch (type) {
        case MibType::Integer: {
            std::int32_t value = 0;
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
            if (text.empty() || ec != std::errc() || end != text.data() + text.size())
                return bad("a number from -2147483648 to 2147483647");
            return MibValue::integer(value);
        }
        case MibType::Counter32:
        case MibType::Gauge32:
        case MibType::TimeTicks:
        case MibType::Counter64: {
            std::uint64_t value = 0;
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
            const bool wide = type == MibType::Counter64;
            // Counter64 takes the full unsigned 64-bit range while the other unsigned types stop
            // at 32 bits, so 4294967296 is refused as a gauge.
            if (text.empty() || ec != std::errc() || end != text.data() + text.size()
                || (!wide && value > 0xFFFFFFFFull))
                return bad(wide ? "an unsigned 64-bit number" : "a number from 0 to 4294967295");
            return MibValue::unsignedNumber(type, value);
        }
        case MibType::IpAddress: {
            const auto parts = MibOid::parse(text);
            if (!parts || parts->size() != 4 || text.front() == '.')
                return bad("a dotted quad");
            std::string bytes;
            for (const std::uint32_t part : *parts) {
                if (part > 255)
                    return bad("a dotted quad");
                bytes += char(part);
            }
            return MibValue::ipAddress(bytes);
        }
        case MibType::ObjectId: {
            const auto oid = MibOid::parse(text);
            if (!oid || oid->size() < 2)
                return bad("a dotted OID of two or more numbers");
            return MibValue::objectId(*oid);
        }
        case MibType::OctetString: {
            // A string value is the token text as is, with any escapes already resolved by the
            // tokenizer.
            if (!hexForm)
                return MibValue::octets(text);
            std::string bytes;
            int pending = -1;
            for (const char c : text) {
                int digit = -1;
                if (c >= '0' && c <= '9')
                    digit = c - '0';
                else if (c >= 'a' && c <= 'f')
                    digit = c - 'a' + 10;
                else if (c >= 'A' && c <= 'F')
                    digit = c - 'A' + 10;
                else if ((c == ':' || c == ' ') && pending < 0)
                    continue;
                else
                    return bad("pairs of hexadecimal digits");
                if (pending < 0) {
                    pending = digit;
                } else {
                    bytes += char(pending * 16 + digit);
                    pending = -1;
                }
            }
            // An odd number of digits fails.
            if (pending >= 0)
                return bad("pairs of hexadecimal digits");
            return MibValue::octets(bytes);
        }
        }
        // Reached only for a type the switch does not list.
        return bad("a value");
    }

    ValueConstraint parseConstraints(const std::vector<Token>& tokens, std::size_t from) const
    {
        ValueConstraint constraint;
        for (std::size_t i = from; i < tokens.size(); ++i) {
            std::string error;
            // Each token after the value is one constraint word for ValueConstraint::addToken; a
            // quoted token is refused, and otherwise addToken's own message is reported.
            if (tokens[i].quoted || !constraint.addToken(tokens[i].text, &error))
                fail(tokens[i].quoted ? "unexpected text '" + tokens[i].text + "' after the value" : error);
        }
        return constraint;
    }

    void parseTable(const std::vector<Token>& tokens)
    {
        // A table line takes three or four tokens: the keyword, the entry OID, the index form and
        // one optional status option.
        if (tokens.size() < 3 || tokens.size() > 4)
            fail("expected: table ENTRY-OID INDEX [rowstatus=COLUMN]");
        const OidVector entry = parseOid(tokens[1].text);
        std::string error;
        auto index = MibTable::parseIndexSpec(tokens[2].text, &error);
        if (!index)
            fail(error);
        std::optional<std::uint32_t> rowStatus;
        std::optional<MibTable::EntryStatus> entryStatus;
        if (tokens.size() == 4) {
            const std::string& option = tokens[3].text;
            std::uint32_t column = 0;
            const auto colon = option.find(':');
            std::int32_t deleteValue = 0;
            // The option is either rowstatus=N with N above 0, or entrystatus=N:V with N above 0
            // and V a signed delete value; entrystatus=7:4 gives column 7 with delete value 4.
            if (option.rfind("rowstatus=", 0) == 0 && number32(option.substr(10), column) && column != 0) {
                rowStatus = column;
            } else if (option.rfind("entrystatus=", 0) == 0 && colon != std::string::npos
                       && number32(option.substr(12, colon - 12), column) && column != 0
                       && signed32(option.substr(colon + 1), deleteValue)) {
                entryStatus = MibTable::EntryStatus{column, deleteValue};
            } else {
                fail("bad table option '" + option + "' (expected rowstatus=COLUMN or entrystatus=COLUMN:DELETE-VALUE)");
            }
        }
        // Looks up the first stored object at or after the entry; if it lies under the entry,
        // objects came before their table and the line is refused.
        const auto existing = m_store.next(entry, true);
        if (existing != m_store.end() && MibOid::isPrefixOf(entry, existing->first))
            fail("table " + tokens[1].text + " is declared after objects below it; declare tables first");
        auto table = std::make_unique<MibTable>(entry, std::move(*index), rowStatus);
        if (entryStatus)
            table->setEntryStatus(*entryStatus);
        // addTable refuses an entry that overlaps a table already declared.
        if (!m_store.addTable(std::move(table)))
            fail("table " + tokens[1].text + " overlaps another table");
    }

    // action OID TYPE VALUE: after every write the object (an instance, or
    // a column: each of its cells) reads VALUE again.
    void parseLimit(const std::vector<Token>& tokens)
    {
        std::int32_t value = 0;
        // The limit value must be a non-negative 32-bit number, and the name must be one of the
        // limit names the loader was given; the error lists them.
        if (tokens.size() != 3 || tokens[1].quoted || !signed32(tokens[2].text, value) || value < 0)
            fail("expected: limit NAME NUMBER");
        if (!m_limitNames.contains(tokens[1].text)) {
            std::string known;
            for (const std::string& name : m_limitNames)
                known += (known.empty() ? "" : ", ") + name;
            fail("unknown limit '" + tokens[1].text + "' (known: " + known + ")");
        }
        m_store.rules().setLimit(tokens[1].text, value);
    }

    void parseAction(const std::vector<Token>& tokens)
    {
        // An action line takes exactly four tokens, the OID unquoted.
        if (tokens.size() != 4 || tokens[1].quoted)
            fail("expected: action OID TYPE RESTING-VALUE");
        const OidVector oid = parseOid(tokens[1].text);
        bool hexForm = false;
        const MibType type = parseType(tokens[2].text, hexForm);
        const MibValue resting = parseValue(type, hexForm, tokens[3]);
        const MibObject* object = m_store.find(oid);
        const auto cell = m_store.cellAddress(oid);
        const MibTable::Column* column =
            cell ? cell->table->declaredColumn(cell->column) : nullptr;
        // The resting value's type is checked only against an object or declared column already
        // loaded; an action line placed before its object is not checked.
        if ((object && object->value.type() != type) || (column && column->type != type))
            fail("the resting value's type differs from the object's");
        // The action has no effect of its own here; after each write, DeviceBehaviour resets the
        // object to this resting value.
        m_store.rules().addAction({oid, resting, {}});
    }

    void parseColumn(const std::vector<Token>& tokens)
    {
        if (tokens.size() < 5)
            fail("expected: column ENTRY-OID.N TYPE ACCESS DEFAULT [CONSTRAINT...]");
        const OidVector oid = parseOid(tokens[1].text);
        // The table is the column OID without its last arc, and that last arc is the column
        // number.
        MibTable* table = m_store.table(OidVector(oid.begin(), oid.end() - 1));
        if (!table)
            fail("column " + tokens[1].text + " does not belong to a declared table");
        MibTable::Column column;
        bool hexForm = false;
        column.type = parseType(tokens[2].text, hexForm);
        column.access = parseAccess(tokens[3].text);
        // An unquoted "-" means no default; a quoted "-" is the one-character text.
        if (tokens[4].quoted || tokens[4].text != "-")
            column.defaultValue = parseValue(column.type, hexForm, tokens[4]);
        column.constraint = parseConstraints(tokens, 5);
        // The default must pass the column's own constraints and is then kept in the constraint's
        // stored form.
        if (column.defaultValue && column.constraint.check(*column.defaultValue) != SnmpErrorStatus::NoError)
            fail("the default value breaks the column's own constraint");
        if (column.defaultValue)
            column.defaultValue = column.constraint.stored(*column.defaultValue);
        // When the table names this column as its RowStatus, the column must be of type integer.
        if (table->rowStatusColumn() == oid.back() && column.type != MibType::Integer)
            fail("a RowStatus column must be of type integer");
        // A column may be declared only once.
        if (table->declaredColumn(oid.back()))
            fail("column " + tokens[1].text + " is declared twice");
        table->declareColumn(oid.back(), std::move(column));
    }

    void parseObject(const std::vector<Token>& tokens)
    {
        if (tokens.size() < 4)
            fail("expected: OID TYPE ACCESS VALUE [CONSTRAINT...]");
        if (tokens[0].quoted)
            fail("an OID cannot be quoted");
        const OidVector oid = parseOid(tokens[0].text);
        MibObject object;
        bool hexForm = false;
        const MibType type = parseType(tokens[1].text, hexForm);
        object.access = parseAccess(tokens[2].text);
        if (!tokens[3].quoted && !tokens[3].text.empty() && tokens[3].text.front() == '@') {
            object.dynamicSource = tokens[3].text.substr(1);
            if (!m_dynamicSources.count(object.dynamicSource))
                fail("unknown dynamic source '" + tokens[3].text + "'");
            if (object.access != MibAccess::ReadOnly)
                fail("an object with a dynamic value must be read-only (ro)");
            object.value = type == MibType::Integer ? MibValue::integer(0)
                           : type == MibType::OctetString ? MibValue::octets({})
                           : type == MibType::ObjectId   ? MibValue::objectId({0, 0})
                           : type == MibType::IpAddress  ? MibValue::ipAddress(std::string(4, '\0'))
                                                         : MibValue::unsignedNumber(type, 0);
        } else {
            object.value = parseValue(type, hexForm, tokens[3]);
        }
        // The value is checked against the line's own constraints, before any column constraint is
        // inherited.
        object.constraint = parseConstraints(tokens, 4);
        if (object.constraint.check(object.value) != SnmpErrorStatus::NoError)
            fail("the value breaks the object's own constraint");
        // An object may be defined only once.
        if (m_store.find(oid))
            fail("object " + tokens[0].text + " is defined twice");
        // Inside a table, the instance must fit the index form and the type must match a declared
        // column; a line with no constraints of its own takes the column's.
        if (const auto cell = m_store.cellAddress(oid)) {
            if (!cell->table->validInstance(cell->instance))
                fail("instance of " + tokens[0].text + " does not match the table's index");
            const MibTable::Column* column = cell->table->declaredColumn(cell->column);
            if (column && column->type != type)
                fail("type " + tokens[1].text + " differs from the declared column's type");
            if (column && object.constraint.empty())
                object.constraint = column->constraint;
        }
        // A dynamic value is refused when the constraint fixes the length, as it does for a port
        // list.
        if (!object.dynamicSource.empty() && object.constraint.fixedLength())
            fail("a port list cannot have a dynamic value");
        // The value is kept in the constraint's stored form.
        object.value = object.constraint.stored(object.value);
        // An OID that lies under a table but is not a column-and-row cell, such as the entry OID
        // itself, is refused; each prefix down to the empty one is checked.
        if (!m_store.cellAddress(oid)) {
            for (OidVector prefix = oid; !prefix.empty(); prefix.pop_back()) {
                if (m_store.table(prefix))
                    fail("object " + tokens[0].text + " lies in a table but names no column and row");
            }
        }
        m_store.put(oid, std::move(object));
    }

    std::string m_name;
    MibStore& m_store;
    // The sets are held by reference, so they must outlive the parser; loadText keeps both alive
    // for its whole run.
    const std::set<std::string>& m_dynamicSources;
    const std::set<std::string>& m_limitNames;
    int m_line = 0;
};

} // namespace

void DeviceProfile::load(const std::string& path, MibStore& store, const std::set<std::string>& dynamicSources,
                         const std::set<std::string>& limitNames)
{
    std::error_code ec;
    // A folder is refused before opening; passing ec keeps is_directory from throwing.
    if (std::filesystem::is_directory(path, ec))
        throw ProfileError(path, 0, "cannot open the device profile: it is a folder");
    // Binary mode reads the bytes unchanged; carriage returns are dropped later by the tokenizer.
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw ProfileError(path, 0, "cannot open the device profile");
    // Read one byte past the bound to know whether the file ends within it.
    std::string text(MaxFileBytes + 1, '\0');
    // Reads at most MaxFileBytes + 1 bytes; gcount then trims the buffer to what was read.
    file.read(text.data(), std::streamsize(text.size()));
    if (file.bad())
        throw ProfileError(path, 0, "cannot read the device profile");
    text.resize(std::size_t(file.gcount()));
    // A buffer longer than MaxFileBytes means the file went past the bound; the message states the
    // bound in MiB.
    if (text.size() > MaxFileBytes)
        throw ProfileError(path, 0, "the device profile is longer than " + std::to_string(MaxFileBytes / (1024 * 1024))
                                        + " MiB; is this a profile?");
    loadText(text, path, store, dynamicSources, limitNames);
}

void DeviceProfile::loadText(const std::string& text, const std::string& name, MibStore& store,
                             const std::set<std::string>& dynamicSources, const std::set<std::string>& limitNames)
{
    LineParser parser(name, store, dynamicSources, limitNames);
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    // getline splits on '\n', and a last line without a newline is still read.
    while (std::getline(lines, line)) {
        ++number;
        // Each line's length is bounded and a NUL byte refused before parsing, both reported with
        // the line number.
        if (line.size() > MaxLineBytes)
            throw ProfileError(name, number,
                               "the line is longer than " + std::to_string(MaxLineBytes / 1024) + " KiB; is this a text file?");
        if (line.find('\0') != std::string::npos)
            throw ProfileError(name, number, "the line holds a NUL byte; is this a text file?");
        // Parse errors propagate as ProfileError, stopping the load at this line.
        parser.parseLine(line, number);
    }
}
