/*
 * Fills a MibStore with made-up objects for the scalar groups and tables that the menu windows
 * read, so each window finds values to show. DescriptorTableFiller::fillCatalogue walks the
 * catalogue's generated windows and then the dedicated windows' form tables, turns each descriptor
 * table into a TableSource and hands it to TableFiller. TableFiller puts a scalar group at
 * column.0. For a list it builds an index spec, groups the columns by table entry, creates or
 * reuses the MibTable, declares typed columns and fills every row's cells. Values follow the
 * descriptor's syntax, label words and option list, vary by row and column position, and stay
 * inside the window's edit limits. A cell already in the store is never overwritten, so whatever
 * fills it first wins, and problems are collected as skip messages instead of stopping the fill.
 */
#include "sim/DescriptorTableFiller.h"

#include "data/DataTableDirectory.h"
#include "data/FormTableDirectory.h"
#include "data/MenuCatalogue.h"
#include "mgmtlib/NmEditConstraintRule.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmOptionList.h"
#include "mgmtlib/NmSNMPVarDescriptor.h"
#include "mgmtlib/NmSNMPVarList.h"
#include "sim/DeviceBehaviour.h"
#include "sim/MibOid.h"
#include "sim/MibStore.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>

namespace {

using Descriptor = NmSNMPVarDescriptor;

// A descriptor without a label yields an empty string, so the word tests below simply find
// nothing.
std::string lowerLabel(const Descriptor& descriptor)
{
    std::string text = descriptor.label ? descriptor.label : "";
    for (char& c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Plain substring search, so "vid" also matches inside longer words; hasWord is the variant that
// needs word boundaries.
bool mentions(const std::string& lowerText, std::initializer_list<const char*> words)
{
    return std::any_of(words.begin(), words.end(),
                       [&](const char* word) { return lowerText.find(word) != std::string::npos; });
}

// An OID that is empty or a single space counts as no object, and such descriptors are never
// served.
bool hasObject(const Descriptor& descriptor)
{
    return descriptor.oid && std::strlen(descriptor.oid) > 0 && std::strcmp(descriptor.oid, " ") != 0;
}

bool servable(const Descriptor& descriptor)
{
    const std::uint32_t syntax = descriptor.syntax;
    return hasObject(descriptor) && syntax != NmSyntax::Null
           && !(syntax >= NmSyntax::PartialFirst && syntax <= NmSyntax::PartialLast);
}

// An integer option list counts as RowStatus only if it names both createAndGo and destroy; a list
// with just one of them does not.
bool isRowStatusList(const NmOptionList* options)
{
    return options && options->kind() == NmOptionList::IntegerValues
           && options->indexOfName(QStringLiteral("createAndGo")) >= 0
           && options->indexOfName(QStringLiteral("destroy")) >= 0;
}

// What the window's edit constraint allows for a field: a number range
// ("%i{n1x65535l5}") or a text length ("%s{l32}").
struct FieldLimits {
    // Lowest and highest accepted number; callers tolerate an inverted pair by raising the upper
    // bound to the lower.
    std::optional<std::pair<std::int64_t, std::int64_t>> range;
    // Longest text the window accepts; generated text and octets are cut to it.
    std::optional<std::size_t> maxLength;
};

// One descriptor table and how a window reads it: a generated window's
// view, or a dedicated window's table.
struct TableSource {
    // Descriptor array of the window, counted by DataTableDirectory::descriptorCount; the first
    // indexCount entries are the index columns.
    const Descriptor* table = nullptr;
    // Compared with NmSNMPVarList::ScalarGroup to choose scalar filling over table filling.
    int listKind = 0;
    int indexCount = 0;
    // Position of the RowStatus descriptor in table, or -1 when rows cannot be created that way.
    int rowStatusDescriptor = -1;
    // A status column that is not a RowStatus ("Status": "invalid",
    // "permanent"): its "invalid" removes a row, its other values create one.
    int entryStatusDescriptor = -1;
    // Constraints name descriptors by position; a dedicated window's source leaves this empty, so
    // its fields get no limits.
    std::span<const MenuConstraint> constraints;
    bool portWindow = false; // a table indexed by one number has a row per port
};

// Several constraints may name one position; a later one overwrites the range or length an earlier
// one set. An exit check with zeroAccepted widens the range down to 0, e.g. minimum 1, maximum
// 4094 gives 0..4094.
FieldLimits limitsOf(const TableSource& source, int position)
{
    FieldLimits limits;
    for (const MenuConstraint& constraint : source.constraints) {
        if (constraint.descriptor != position)
            continue;
        if (constraint.exitCheck) {
            limits.range = {constraint.exitCheck->zeroAccepted ? 0 : constraint.exitCheck->minimum,
                            constraint.exitCheck->maximum};
            continue;
        }
        NmEditConstraintRule rule;
        try {
            rule = NmEditConstraintRule::parse(QString::fromUtf8(constraint.format));
        } catch (const NmException&) {
            continue; // the window cannot attach it either: no limit
        }
        // A format range is used only when its maximum exceeds its minimum, and it is rounded to
        // whole numbers; "%s{l32}" gives maxLength 32.
        if (rule.Conversion == 'i' && rule.Maximum > rule.Minimum)
            limits.range = {std::llround(rule.Minimum), std::llround(rule.Maximum)};
        else if (rule.Conversion == 's' && rule.Length > 0)
            limits.maxLength = std::size_t(rule.Length);
    }
    return limits;
}

// Maps the descriptor syntax to the stored type; every syntax not listed, including display
// strings, MAC addresses and port lists, is stored as octets.
MibType typeOf(std::uint32_t syntax)
{
    switch (syntax) {
    case NmSyntax::Boolean:
    case NmSyntax::Integer:
        return MibType::Integer;
    case NmSyntax::ObjectId:
        return MibType::ObjectId;
    case NmSyntax::IpAddress:
    case NmSyntax::NsapAddress:
        return MibType::IpAddress;
    case NmSyntax::Counter32:
        return MibType::Counter32;
    case NmSyntax::Gauge32:
    case NmSyntax::UInteger32:
        return MibType::Gauge32;
    case NmSyntax::TimeTicks:
        return MibType::TimeTicks;
    case NmSyntax::Counter64:
        return MibType::Counter64;
    default:
        return MibType::OctetString;
    }
}

std::int64_t clampTo(std::int64_t value, const FieldLimits& limits)
{
    if (!limits.range)
        return value;
    // The upper bound is raised to at least the lower so std::clamp never gets an inverted range,
    // e.g. range 5..3 clamps 9 to 5.
    return std::clamp(value, limits.range->first, std::max(limits.range->first, limits.range->second));
}

// A port list of the device's length, different from row to row.
std::string portListOctets(int row)
{
    // The pattern is picked by row modulo the five entries, so row 5 repeats row 0.
    static const unsigned char lists[][3] = {
        {0xFF, 0xFF, 0xC0}, {0xC0, 0x00, 0x00}, {0x0F, 0x00, 0x00}, {0x00, 0xF0, 0x80}, {0x80, 0x00, 0x40}};
    std::string octets(reinterpret_cast<const char*>(lists[std::size_t(row) % std::size(lists)]), 3);
    // Pads with zero octets, or cuts, to the device's port-list length, so every row has the same
    // size.
    octets.resize(DeviceBehaviour::PortListOctets, '\0');
    return octets;
}

// A match counts only if the characters before and after it are not letters. In "egress ports",
// "port" fails because an "s" follows it, but "ports" ends the text and matches. "support" never
// matches "port".
bool hasWord(const std::string& lowerText, std::initializer_list<const char*> words)
{
    for (const char* word : words) {
        const std::size_t length = std::strlen(word);
        for (std::size_t at = lowerText.find(word); at != std::string::npos; at = lowerText.find(word, at + 1)) {
            const bool starts = at == 0 || !std::isalpha(static_cast<unsigned char>(lowerText[at - 1]));
            const bool ends = at + length >= lowerText.size()
                              || !std::isalpha(static_cast<unsigned char>(lowerText[at + length]));
            if (starts && ends)
                return true;
        }
    }
    return false;
}

// A bit map of ports: the port-list syntax, or octets whose label speaks of
// ports or members ("Egress Ports", "Member Ports", "Port List").
bool isPortList(const Descriptor& descriptor)
{
    switch (descriptor.syntax) {
    case NmSyntax::PortList:
        return true;
    case NmSyntax::BitString:
    case NmSyntax::OctetString:
    case NmSyntax::Opaque:
        return hasWord(lowerLabel(descriptor), {"port", "ports", "member", "members", "portlist", "portmap"});
    default:
        return false;
    }
}

// A text made of the label's words and the row number ("host-name3");
// secrets read back empty, as the switch never shows them.
std::string textFromLabel(const Descriptor& descriptor, int row, const FieldLimits& limits, bool secretsBlank = true)
{
    const std::string label = lowerLabel(descriptor);
    // Uses substring matching, so a label such as "Community Key String" also reads back empty.
    if (secretsBlank && mentions(label, {"password", "key", "secret"}))
        return {};
    std::string text;
    bool gap = false;
    // Letters and digits are kept, and each run of other characters becomes a single hyphen.
    // Leading separators add nothing because the text is still empty.
    for (char c : label) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            if (gap && !text.empty())
                text += '-';
            text += c;
            gap = false;
        } else {
            gap = true;
        }
    }
    // The word part is capped at 20 characters before the row number is added, so rows stay
    // distinguishable.
    if (text.size() > 20)
        text.resize(20);
    text += std::to_string(row + 1);
    // Keeps the tail so the row number survives, e.g. "host-name3" with a limit of 6 becomes
    // "-name3".
    if (limits.maxLength && text.size() > *limits.maxLength)
        text = text.substr(text.size() - *limits.maxLength);
    return text;
}

std::string ipv4Octets(unsigned a, unsigned b, unsigned c, unsigned d)
{
    return {char(a), char(b), char(c), char(d)};
}

// An 8-octet little-endian IEEE double.
std::string doubleOctets(double value)
{
    // The bit pattern is written lowest byte first by shifting, so the output does not depend on
    // the host's byte order.
    std::string bytes(8, '\0');
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 8; ++i)
        bytes[std::size_t(i)] = char((bits >> (8 * i)) & 0xFF);
    return bytes;
}

// Builds a cell value from the syntax, the option list and label words. Position is the column's
// place in the descriptor table and row is the row number from 0, so neighbouring cells differ.
// Row 0 also serves as the column's default value.
MibValue valueFor(const Descriptor& descriptor, int position, int row, const FieldLimits& limits)
{
    const std::string label = lowerLabel(descriptor);
    const NmOptionList* options = descriptor.options;
    // A list of text values (object identifiers such as the USM protocols,
    // or words): one of its values, so the window shows a name.
    if (options && options->kind() == NmOptionList::TextValues && options->count() > 0) {
        // Text options cycle by row. An object identifier that fails to parse, or a syntax that is
        // neither text nor octets, falls through to the syntax switch below.
        const std::string text = options->at(row % options->count()).value.toStdString();
        if (descriptor.syntax == NmSyntax::ObjectId) {
            if (const auto oid = MibOid::parse(text))
                return MibValue::objectId(*oid);
        } else if (descriptor.syntax == NmSyntax::DisplayString || descriptor.syntax == NmSyntax::OctetString) {
            return MibValue::octets(text);
        }
    }
    switch (descriptor.syntax) {
    case NmSyntax::Boolean:
        return MibValue::integer(1);
    case NmSyntax::Integer: {
        if (options && options->kind() == NmOptionList::IntegerValues && options->count() > 0) {
            if (isRowStatusList(options))
                return MibValue::integer(1); // active
            // Enumerated values cycle by row, e.g. options 1,2,3 give 1,2,3,1 for rows 0 to 3.
            return MibValue::integer(options->at(row % options->count()).number);
        }
        // Label checks run in order and the first substring match wins; with no match the value is
        // row+1. A "Utilization" label at row 3 gives 10+7*3=31, which is then clamped to the
        // window's range and narrowed to 32 bits.
        std::int64_t value = row + 1;
        if (mentions(label, {"vlan", "vid"}))
            value = 1;
        else if (mentions(label, {"time", "interval", "period", "age", "delay"}))
            value = 60;
        else if (mentions(label, {"utilization", "usage", "percent", "%"}))
            value = 10 + 7 * row;
        return MibValue::integer(std::int32_t(clampTo(value, limits)));
    }
    case NmSyntax::Counter32:
        // Grows with both row and position, e.g. position 2 gives 5000 for row 0 and
        // 2*5*1000+17=10017 for row 1.
        return MibValue::unsignedNumber(MibType::Counter32, 1000ull * std::uint64_t(row + 1) * std::uint64_t(position + 3)
                                                                + 17ull * std::uint64_t(row));
    case NmSyntax::Gauge32:
    case NmSyntax::UInteger32: {
        std::int64_t value = 100 * (row + 1) + position;
        if (mentions(label, {"utilization", "usage", "percent", "%"}))
            value = 10 + 7 * row;
        else if (mentions(label, {"vlan", "vid"}))
            value = 1;
        // Here the utilization check comes before the VLAN check, and a clamp result below 0 is
        // raised to 0 for the unsigned type.
        return MibValue::unsignedNumber(MibType::Gauge32, std::uint64_t(std::max<std::int64_t>(0, clampTo(value, limits))));
    }
    case NmSyntax::Counter64:
        // Row 0 already lies above the 32-bit range (2^32 plus 12345 per position), so 64-bit
        // handling gets exercised.
        return MibValue::unsignedNumber(MibType::Counter64,
                                        0x100000000ull * std::uint64_t(row + 1) + 12345ull * std::uint64_t(position));
    case NmSyntax::TimeTicks:
        // e.g. row 2, position 1 gives 8640000+720000+1=9360001.
        return MibValue::unsignedNumber(MibType::TimeTicks, 8640000ull + 360000ull * std::uint64_t(row) + std::uint64_t(position));
    case NmSyntax::IpAddress:
    case NmSyntax::NsapAddress:
        // Label checks are substring matches, so the mask check comes first and the last octet
        // varies with the row otherwise, e.g. row 3 gives 10.90.90.13.
        if (mentions(label, {"mask"}))
            return MibValue::ipAddress(ipv4Octets(255, 255, 255, 0));
        if (mentions(label, {"gateway", "router"}))
            return MibValue::ipAddress(ipv4Octets(10, 90, 90, 254));
        return MibValue::ipAddress(ipv4Octets(10, 90, 90, unsigned(10 + row)));
    case NmSyntax::InetAddress:
        // Stored as four raw octets, not as an IpAddress value.
        return MibValue::octets(ipv4Octets(10, 90, 90, unsigned(10 + row)));
    case NmSyntax::Ipv6Address: {
        std::string bytes(16, '\0');
        bytes[0] = char(0xFE);
        bytes[1] = char(0x80);
        bytes[8] = char(0x02);
        bytes[9] = char(0x1A);
        bytes[10] = char(0x2B);
        bytes[11] = char(0xFF);
        bytes[12] = char(0xFE);
        bytes[15] = char(row + 1);
        return MibValue::octets(bytes);
    }
    case NmSyntax::MacAddress:
        // The last two octets carry the position and row+1, so each cell's address differs.
        return MibValue::octets({char(0x00), char(0x1A), char(0x2B), char(0x5E), char(position), char(row + 1)});
    case NmSyntax::ObjectId:
        return MibValue::objectId({1, 3, 6, 1, 4, 1, 32473, 10, 113, 2});
    case NmSyntax::DisplayString:
        return MibValue::octets(textFromLabel(descriptor, row, limits));
    case NmSyntax::DateAndTime: // 2026-12-13 10:30:00.0, UTC
        return MibValue::octets({char(0x07), char(0xEA), 12, 13, 10, 30, 0, 0, '+', 0, 0});
    case NmSyntax::DayCount:
        return MibValue::octets(doubleOctets(46369.4375));
    case NmSyntax::Real:
        // e.g. row 1 gives 3.0, encoded as eight little-endian octets.
        return MibValue::octets(doubleOctets(1.5 * (row + 1)));
    default: { // octet strings, bit strings, port lists, opaque
        std::string bytes;
        // Port lists are checked before the MAC and bit-string cases and are never cut to
        // maxLength.
        if (isPortList(descriptor))
            return MibValue::octets(portListOctets(row));
        if (mentions(label, {"mac"}))
            bytes = {char(0x00), char(0x1A), char(0x2B), char(0x5E), char(position), char(row + 1)};
        else if (descriptor.syntax == NmSyntax::BitString)
            bytes = {char(0x80 >> (row % 8))};
        else
            bytes = {char(0x0A), char(0x5A), char(0x5A), char(row + 1)};
        // Only these fallback octets are cut to the window's maximum length.
        if (limits.maxLength && bytes.size() > *limits.maxLength)
            bytes.resize(*limits.maxLength);
        return MibValue::octets(bytes);
    }
    }
}

// Writable columns of a table whose rows can be created and removed become ReadCreate.
MibAccess accessOf(const Descriptor& descriptor, bool rowsCreated)
{
    if (!(descriptor.flags & NmVarFlag::Writable))
        return MibAccess::ReadOnly;
    return rowsCreated ? MibAccess::ReadCreate : MibAccess::ReadWrite;
}

// Only the first matching case adds a token: port list, then enumeration, then numeric range, then
// octet size. A RowStatus or read-only column gets no constraint, and errors from addToken are
// ignored.
ValueConstraint constraintOf(const Descriptor& descriptor, const FieldLimits& limits, bool rowStatus)
{
    ValueConstraint constraint;
    if (!(descriptor.flags & NmVarFlag::Writable) || rowStatus)
        return constraint;
    std::string error;
    const MibType type = typeOf(descriptor.syntax);
    if (isPortList(descriptor)) {
        constraint.addToken("portlist=" + std::to_string(DeviceBehaviour::PortListOctets), &error);
    } else if (type == MibType::Integer && descriptor.options && descriptor.options->kind() == NmOptionList::IntegerValues
        && descriptor.options->count() > 0) {
        std::string token = "enum=";
        for (int i = 0; i < descriptor.options->count(); ++i)
            token += (i ? "," : "") + std::to_string(descriptor.options->at(i).number);
        constraint.addToken(token, &error);
    } else if (limits.range && type != MibType::OctetString && type != MibType::ObjectId && type != MibType::IpAddress) {
        constraint.addToken("range=" + std::to_string(limits.range->first) + ".."
                                + std::to_string(std::max(limits.range->first, limits.range->second)),
                            &error);
    } else if (limits.maxLength && type == MibType::OctetString) {
        constraint.addToken("size=0.." + std::to_string(*limits.maxLength), &error);
    }
    return constraint;
}

// The index form of an index column, as MibTable::parseIndexSpec reads it.
std::optional<std::string> indexForm(const Descriptor& descriptor)
{
    // Variable-length syntaxes use "implied" when the descriptor is flagged so. A syntax with no
    // form (nullopt) makes fillTable skip the whole table.
    const bool implied = descriptor.flags & NmVarFlag::Implied;
    switch (descriptor.syntax) {
    case NmSyntax::Boolean:
    case NmSyntax::Integer:
    case NmSyntax::Counter32:
    case NmSyntax::Gauge32:
    case NmSyntax::UInteger32:
    case NmSyntax::TimeTicks:
        return "int";
    case NmSyntax::IpAddress:
    case NmSyntax::NsapAddress:
        return "ipv4";
    case NmSyntax::MacAddress:
        return "mac";
    case NmSyntax::Ipv6Address:
    case NmSyntax::InetAddress:
        return implied ? "implied" : "ipv6";
    case NmSyntax::ObjectId:
        return implied ? "implied" : "oid";
    case NmSyntax::BitString:
    case NmSyntax::OctetString:
    case NmSyntax::DisplayString:
    case NmSyntax::PortList:
    case NmSyntax::Opaque:
        return implied ? "implied" : "string";
    default:
        return std::nullopt;
    }
}

bool portLike(const Descriptor& descriptor)
{
    return mentions(lowerLabel(descriptor), {"port", "ifindex", "interface"});
}

// The sub-identifiers of one index column in row `row`.
OidVector indexValue(const Descriptor& descriptor, int row)
{
    const bool implied = descriptor.flags & NmVarFlag::Implied;
    // Unless the index is implied, the value is preceded by its length in sub-identifiers.
    const auto withLength = [implied](OidVector octets) {
        if (!implied)
            octets.insert(octets.begin(), std::uint32_t(octets.size()));
        return octets;
    };
    const auto r = std::uint32_t(row);
    switch (descriptor.syntax) {
    case NmSyntax::IpAddress:
    case NmSyntax::NsapAddress:
        // Addresses and MACs put the row in the last sub-identifier, e.g. row 4 gives 10.90.90.5.
        return {10, 90, 90, r + 1};
    case NmSyntax::MacAddress:
        return {0x00, 0x1A, 0x2B, 0x00, 0x00, r + 1};
    case NmSyntax::Ipv6Address:
    case NmSyntax::InetAddress:
        return {0xFE, 0x80, 0, 0, 0, 0, 0, 0, 0x02, 0x1A, 0x2B, 0xFF, 0xFE, 0, 0, r + 1};
    case NmSyntax::ObjectId:
        return withLength({1, 3, 6, 1, 2, 1, 1, r + 1});
    case NmSyntax::BitString:
    case NmSyntax::OctetString:
    case NmSyntax::DisplayString:
    case NmSyntax::PortList:
    case NmSyntax::Opaque: {
        // Secrets are not blanked here, so the index stays non-empty and unique. A "Name" label at
        // row 0 gives "name1" and the sub-identifiers 5,110,97,109,101,49.
        const std::string text = textFromLabel(descriptor, row, {}, false);
        return withLength(OidVector(text.begin(), text.end()));
    }
    case NmSyntax::TimeTicks:
        return {0}; // a time mark: rows learnt before any change
    default: {
        const NmOptionList* options = descriptor.options;
        if (options && options->kind() == NmOptionList::IntegerValues && options->count() > 0)
            return {std::uint32_t(options->at(row % options->count()).number)};
        const std::string label = lowerLabel(descriptor);
        // A VLAN index that is not port-like gives 1, 10, 20, 30 for rows 0 to 3.
        if (!portLike(descriptor) && mentions(label, {"vlan", "vid"}))
            return {row == 0 ? 1u : 10u * r};
        return {r + 1};
    }
    }
}

// Drops the last sub-identifier, turning a column OID into its entry OID; callers check that the
// OID has at least two parts.
OidVector entryOf(const OidVector& column)
{
    return OidVector(column.begin(), column.end() - 1);
}

// Serves one TableSource into the store. It holds references to the store, the source and the skip
// list, so all three must outlive the filler, as they do in the single-expression uses below.
class TableFiller {
public:
    TableFiller(MibStore& store, const TableSource& source, std::vector<std::string>& skipped)
        : m_store(store), m_source(source), m_portWindow(source.portWindow), m_skipped(skipped)
    {
    }

    void fill()
    {
        const int count = DataTableDirectory::descriptorCount(m_source.table);
        // A single-instance list is read at the column followed by the row
        // its window names (a port, a member ID): it is served at the rows
        // of its table, never at the bare column.
        if (m_source.listKind == NmSNMPVarList::ScalarGroup)
            fillScalars(count);
        else
            fillTable(count);
    }

private:
    // Collects a message instead of stopping, so one bad table does not prevent the rest of the
    // catalogue.
    void skip(const std::string& what) { m_skipped.push_back(what); }

    // Each servable descriptor becomes the scalar column.0, holding its row-0 value.
    void fillScalars(int count)
    {
        for (int i = 0; i < count; ++i) {
            const Descriptor& descriptor = m_source.table[i];
            if (!servable(descriptor))
                continue;
            const auto column = MibOid::parse(descriptor.oid);
            if (!column) {
                skip(std::string("bad OID ") + descriptor.oid);
                continue;
            }
            OidVector oid = *column;
            oid.push_back(0);
            // An object already present, from the profile or an earlier window, is kept as is.
            if (m_store.find(oid))
                continue;
            // An address that falls in a declared table is a cell, not a scalar, so the descriptor
            // is reported and not written.
            if (m_store.cellAddress(oid)) {
                skip("scalar " + MibOid::toString(oid) + " lies in a table of the profile");
                continue;
            }
            const FieldLimits limits = limitsOf(m_source, i);
            m_store.put(oid, MibObject{valueFor(descriptor, i, 0, limits), accessOf(descriptor, false),
                                       constraintOf(descriptor, limits, false), {}});
        }
    }

    // Index columns are the first indexCount descriptors, clipped to the descriptor count. Their
    // forms join into a spec such as "int,string". One column without a form drops the whole
    // table.
    void fillTable(int count)
    {
        const int indexCount = std::min(m_source.indexCount, count);
        std::string spec;
        for (int i = 0; i < indexCount; ++i) {
            const auto form = indexForm(m_source.table[i]);
            if (!form) {
                skip(std::string("index column ") + m_source.table[i].label + " has no index form");
                return;
            }
            spec += (i ? "," : "") + *form;
        }
        if (indexCount == 0)
            spec = "int"; // a list without index columns still walks rows
        std::string error;
        // Parsed once and shared by every entry of this source, so all its tables are indexed
        // alike.
        const auto parts = MibTable::parseIndexSpec(spec, &error);
        if (!parts) {
            skip("index of the table of " + std::string(m_source.table[0].label ? m_source.table[0].label : "?") + ": "
                 + error);
            return;
        }

        // Columns by the table entry they belong to. Index columns are
        // objects only where the window also reads them.
        std::map<OidVector, std::vector<int>> columnsByEntry;
        for (int i = 0; i < count; ++i) {
            const Descriptor& descriptor = m_source.table[i];
            // Non-index columns are kept whatever their read flag; index columns only when
            // readable.
            if (!servable(descriptor) || (i < indexCount && !(descriptor.flags & NmVarFlag::Readable)))
                continue;
            const auto oid = MibOid::parse(descriptor.oid);
            if (!oid || oid->size() < 2) {
                skip(std::string("bad OID ") + descriptor.oid);
                continue;
            }
            columnsByEntry[entryOf(*oid)].push_back(i);
        }

        // Rows are generated once and offered to each entry; fillEntry uses them only for a table
        // that has no rows yet.
        const std::vector<OidVector> generated = generatedRows(indexCount);
        for (const auto& [entry, columns] : columnsByEntry)
            fillEntry(entry, columns, *parts, generated, indexCount);
    }

    // The value of index column `part` of a row: its sub-identifiers in the
    // instance, in the column's own syntax.
    static std::optional<MibValue> indexCellValue(const Descriptor& descriptor, const MibTable& table, std::size_t part,
                                                  const OidVector& instance)
    {
        // Splits the instance by the table's index parts and converts the requested part to the
        // column's type. A size mismatch (an integer that is not one sub-identifier, an address
        // that is not four) yields nullopt.
        const auto values = table.splitInstance(instance);
        if (!values || part >= values->size())
            return std::nullopt;
        const OidVector& value = (*values)[part];
        switch (typeOf(descriptor.syntax)) {
        case MibType::Integer:
            return value.size() == 1 ? std::optional(MibValue::integer(std::int32_t(value[0]))) : std::nullopt;
        case MibType::Gauge32:
        case MibType::Counter32:
        case MibType::TimeTicks:
            return value.size() == 1 ? std::optional(MibValue::unsignedNumber(typeOf(descriptor.syntax), value[0]))
                                     : std::nullopt;
        case MibType::ObjectId:
            return MibValue::objectId(value);
        case MibType::IpAddress:
            return value.size() == 4 ? std::optional(MibValue::ipAddress(std::string(value.begin(), value.end())))
                                     : std::nullopt;
        default:
            // Octet values take each sub-identifier as one character, so only values up to 255
            // survive intact.
            return MibValue::octets(std::string(value.begin(), value.end()));
        }
    }

    // Builds the index instances. Duplicates are dropped, so an index that cannot vary, such as a
    // TimeTicks index that is always 0, gives one row, and an option index gives at most as many
    // rows as it has options.
    std::vector<OidVector> generatedRows(int indexCount) const
    {
        // Only a plain integer first index (no options, not TimeTicks) can be a port number.
        const bool integerFirst = indexCount >= 1 && indexForm(m_source.table[0]) == std::string("int")
                                  && m_source.table[0].syntax != NmSyntax::TimeTicks && !m_source.table[0].options;
        // A port table has a row per port: by a port index alone, or by a
        // port index and further parts (the medium of a port) in a port window.
        const bool perPort = integerFirst
                             && (indexCount == 1 ? portLike(m_source.table[0]) || m_portWindow
                                                 : portLike(m_source.table[0]) && m_portWindow);
        // e.g. a single "Port" index in any window, or a port index plus a medium index in a port
        // window, takes PortRows; everything else takes OtherRows.
        const int rows = perPort ? DescriptorTableFiller::PortRows : DescriptorTableFiller::OtherRows;
        std::vector<OidVector> instances;
        std::set<OidVector> seen;
        for (int row = 0; row < rows; ++row) {
            OidVector instance;
            for (int i = 0; i < indexCount; ++i) {
                // In a per-port table the later index parts stay at row 0, so rows differ only by
                // port.
                const OidVector part = indexValue(m_source.table[i], perPort && i > 0 ? 0 : row);
                instance.insert(instance.end(), part.begin(), part.end());
            }
            if (indexCount == 0)
                instance.push_back(std::uint32_t(row + 1));
            if (seen.insert(instance).second)
                instances.push_back(instance);
        }
        return instances;
    }

    // Returns the status column and its "invalid" value, but only when that column belongs to this
    // entry and has an "invalid" option.
    std::optional<MibTable::EntryStatus> entryStatusIn(const OidVector& entry) const
    {
        if (m_source.entryStatusDescriptor < 0)
            return std::nullopt;
        const Descriptor& descriptor = m_source.table[m_source.entryStatusDescriptor];
        const auto oid = MibOid::parse(descriptor.oid);
        const int invalid = descriptor.options->indexOfName(QStringLiteral("invalid"));
        if (!oid || oid->size() < 2 || entryOf(*oid) != entry || invalid < 0)
            return std::nullopt;
        return MibTable::EntryStatus{oid->back(), std::int32_t(descriptor.options->at(invalid).number)};
    }

    // A row that exists shows a status that keeps it: the first other option.
    static MibValue entryStatusValue(const Descriptor& descriptor, std::int32_t deleteValue)
    {
        // e.g. options invalid=2 and permanent=3 with delete value 2 give 3; if every option
        // equals the delete value, that value is returned.
        for (int i = 0; i < descriptor.options->count(); ++i)
            if (descriptor.options->at(i).number != deleteValue)
                return MibValue::integer(std::int32_t(descriptor.options->at(i).number));
        return MibValue::integer(deleteValue);
    }

    // Returns the RowStatus column number only when the descriptor's OID lies in this entry.
    std::optional<std::uint32_t> rowStatusColumnIn(const OidVector& entry) const
    {
        if (m_source.rowStatusDescriptor < 0)
            return std::nullopt;
        const auto oid = MibOid::parse(m_source.table[m_source.rowStatusDescriptor].oid);
        if (!oid || oid->size() < 2 || entryOf(*oid) != entry)
            return std::nullopt;
        return oid->back();
    }

    // Creates the entry's table or reuses an existing one, declares each column it lacks and
    // writes every missing cell. Column and row order only matter in that existing cells are kept.
    void fillEntry(const OidVector& entry, const std::vector<int>& columns, const std::vector<MibTable::IndexPart>& parts,
                   const std::vector<OidVector>& generated, int indexCount)
    {
        MibTable* table = m_store.table(entry);
        if (!table) {
            // Objects already under this entry without a declared table would become unreachable
            // cells, so the entry is skipped.
            const auto below = m_store.next(entry, true);
            if (below != m_store.end() && MibOid::isPrefixOf(entry, below->first)) {
                skip("table " + MibOid::toString(entry) + " holds objects of the profile but is not declared");
                return;
            }
            auto created = std::make_unique<MibTable>(entry, parts, rowStatusColumnIn(entry));
            // An entry status is set only when the new table has no RowStatus column, so the two
            // never coexist.
            if (const auto entryStatus = entryStatusIn(entry); entryStatus && !created->rowStatusColumn())
                created->setEntryStatus(*entryStatus);
            if (!m_store.addTable(std::move(created))) {
                skip("table " + MibOid::toString(entry) + " overlaps another table");
                return;
            }
            table = m_store.table(entry);
        }

        // Rows already in the store, such as profile rows, take priority over generated ones;
        // generated rows are used only for an empty table.
        std::vector<OidVector> rows = m_store.rowInstances(*table);
        if (rows.empty())
            rows = generated;
        // A RowStatus or entry status column means rows can be created, so writable columns become
        // ReadCreate.
        const bool rowsCreated = table->statusColumn().has_value();

        for (const int position : columns) {
            const Descriptor& descriptor = m_source.table[position];
            const std::uint32_t column = MibOid::parse(descriptor.oid)->back();
            const bool rowStatus = table->rowStatusColumn() == column;
            const FieldLimits limits = limitsOf(m_source, position);
            const MibType type = typeOf(descriptor.syntax);
            const MibTable::Column* declared = table->declaredColumn(column);
            // A type clash with a column the profile declared skips only that column, keeping the
            // profile's declaration.
            if (declared && declared->type != type) {
                skip(std::string("column ") + descriptor.oid + " is declared with another type");
                continue;
            }
            if (!declared) {
                MibTable::Column spec;
                spec.type = type;
                spec.access = rowStatus ? MibAccess::ReadCreate : accessOf(descriptor, rowsCreated);
                // The row-0 value becomes the default for new rows; a RowStatus column gets none.
                if (!rowStatus)
                    spec.defaultValue = valueFor(descriptor, position, 0, limits);
                spec.constraint = constraintOf(descriptor, limits, rowStatus);
                table->declareColumn(column, std::move(spec));
                declared = table->declaredColumn(column);
            }
            for (std::size_t row = 0; row < rows.size(); ++row) {
                // Existing or generated instances that do not fit this table's index are passed
                // over.
                if (!table->validInstance(rows[row]))
                    continue;
                const OidVector oid = table->cellOid(column, rows[row]);
                if (m_store.find(oid))
                    continue;
                std::optional<MibValue> value;
                // Index cells repeat their part of the instance. A RowStatus cell reads 1, an
                // entry status cell reads a value that keeps the row, and other cells get values
                // for their row.
                if (position < indexCount)
                    value = indexCellValue(descriptor, *table, std::size_t(position), rows[row]);
                else
                    value = rowStatus ? MibValue::integer(1)
                            : table->entryStatus() && table->entryStatus()->column == column
                                ? entryStatusValue(descriptor, table->entryStatus()->deleteValue)
                                : valueFor(descriptor, position, int(row), limits);
                if (!value) {
                    skip(std::string("index column ") + descriptor.oid + " does not fit the table's index");
                    // A failed index conversion fails the same way for the following rows, so the
                    // column is abandoned.
                    break;
                }
                m_store.put(oid, MibObject{*value, rowStatus ? MibAccess::ReadCreate : declared->access,
                                           declared->constraint, {}});
            }
        }
    }

    MibStore& m_store;
    const TableSource& m_source;
    bool m_portWindow;
    std::vector<std::string>& m_skipped;
};

} // namespace

// Serves one generated window's view; a view without a table adds nothing. The port flag comes
// from the caller.
void DescriptorTableFiller::fillView(MibStore& store, const MenuView& view, bool portWindow,
                                     std::vector<std::string>& skipped)
{
    if (!view.table)
        return;
    TableSource source;
    source.table = view.table;
    source.listKind = view.listKind;
    source.indexCount = view.indexCount;
    source.rowStatusDescriptor = view.rowStatusDescriptor;
    // The view's edit constraints limit the generated values and become the columns' constraints.
    source.constraints = view.constraintList();
    source.portWindow = portWindow;
    TableFiller(store, source, skipped).fill();
}

// Serves a dedicated window's form table. It carries no edit constraints, so values are only
// clamped by nothing and columns get enumeration or port-list constraints at most.
void DescriptorTableFiller::fillFormTable(MibStore& store, const FormTableInfo& info, std::vector<std::string>& skipped)
{
    if (!info.table)
        return;
    TableSource source;
    source.table = info.table;
    source.listKind = info.listKind;
    source.indexCount = info.indexCount;
    // Rows are created where the table has a writable RowStatus column.
    const int count = DataTableDirectory::descriptorCount(info.table);
    // The first writable RowStatus column wins.
    for (int i = 0; i < count && source.rowStatusDescriptor < 0; ++i)
        if ((info.table[i].flags & NmVarFlag::Writable) && isRowStatusList(info.table[i].options))
            source.rowStatusDescriptor = i;
    // Without one, a writable "Status" whose options include "invalid"
    // creates and removes rows (static filtering entries).
    for (int i = 0; i < count && source.rowStatusDescriptor < 0 && source.entryStatusDescriptor < 0; ++i) {
        const Descriptor& d = info.table[i];
        if ((d.flags & NmVarFlag::Writable) && d.syntax == NmSyntax::Integer && d.options
            && d.options->kind() == NmOptionList::IntegerValues && mentions(lowerLabel(d), {"status"})
            && d.options->indexOfName(QStringLiteral("invalid")) >= 0)
            source.entryStatusDescriptor = i;
    }
    // A case-sensitive substring test on the window's class name decides the port-window flag.
    source.portWindow = info.formClass && std::strstr(info.formClass, "Port") != nullptr;
    TableFiller(store, source, skipped).fill();
}

// Generated windows are filled before dedicated ones, so where both read the same cells the
// generated window's values stay. Returns every skip message for the caller to report.
std::vector<std::string> DescriptorTableFiller::fillCatalogue(MibStore& store)
{
    std::vector<std::string> skipped;
    for (const MenuCommand& command : MenuCatalogue::commands())
        for (const MenuView& view : command.viewList()) {
            // Case-sensitive test on the menu path or title, so "Port" must be capitalised to mark
            // a port window.
            const bool portWindow = MenuCatalogue::pathText(command).contains(QStringLiteral("Port"))
                                    || QString::fromUtf8(command.title).contains(QStringLiteral("Port"));
            fillView(store, view, portWindow, skipped);
        }
    // The dedicated windows' tables; one that a generated window or the
    // profile already serves keeps what it has, and gets only what is missing.
    for (const FormTableInfo& info : FormTableDirectory::tables())
        fillFormTable(store, info, skipped);
    return skipped;
}
