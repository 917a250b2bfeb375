/*
 * Parses a table's textual index form into typed parts, then uses those parts to cut and check row
 * instances. splitInstance fixes each part's length, either from its kind or from a length prefix
 * in the instance; validInstance then checks each sub-identifier against the part's bounds.
 * Declared columns keep their specs. The known-column set gathers the declared columns along with
 * every column that holds cells, and the store's row searches walk that set.
 */
#include "sim/MibTable.h"

#include <charconv>

std::optional<std::vector<MibTable::IndexPart>> MibTable::parseIndexSpec(std::string_view text, std::string* error)
{
    std::vector<IndexPart> parts;
    std::string_view rest = text;
    // Items are taken one comma at a time. An empty text, or an empty item such as "int,,mac",
    // reaches the unknown-part error.
    while (true) {
        const auto comma = rest.find(',');
        const std::string_view item = rest.substr(0, comma);
        IndexPart part;
        if (item == "int" || item.substr(0, 4) == "int:") {
            part.kind = IndexPart::Kind::Integer;
            if (item.size() > 4) {
                const std::string_view range = item.substr(4);
                const auto dots = range.find("..");
                std::int64_t low = 0, high = 0;
                // from_chars must consume each bound exactly, up to the dots and up to the end. So
                // "int:1..4x" fails, and "int:-1..4" fails the low >= 0 test. For example,
                // "int:1..4094" gives low 1 and high 4094.
                const bool ok = dots != std::string_view::npos
                                && std::from_chars(range.data(), range.data() + dots, low).ptr == range.data() + dots
                                && std::from_chars(range.data() + dots + 2, range.data() + range.size(), high).ptr
                                       == range.data() + range.size()
                                && low >= 0 && low <= high && high <= 0xFFFFFFFFll;
                if (!ok) {
                    *error = "bad index range '" + std::string(item) + "' (expected int:LOW..HIGH)";
                    return std::nullopt;
                }
                part.low = low;
                part.high = high;
            } else {
                // A bare "int" spans every 32-bit sub-identifier, which widens the default high of
                // 0x7FFFFFFF.
                part.high = 0xFFFFFFFFll;
            }
        } else if (item == "mac") {
            part.kind = IndexPart::Kind::Mac;
        } else if (item == "ipv4") {
            part.kind = IndexPart::Kind::Ipv4;
        } else if (item == "ipv6") {
            part.kind = IndexPart::Kind::Ipv6;
        } else if (item == "string") {
            part.kind = IndexPart::Kind::String;
        } else if (item == "oid") {
            part.kind = IndexPart::Kind::Oid;
        } else if (item == "implied") {
            part.kind = IndexPart::Kind::Implied;
        } else {
            *error = "unknown index part '" + std::string(item) + "' (expected int, int:LOW..HIGH, mac, ipv4, ipv6, string, oid or implied)";
            return std::nullopt;
        }
        // The test looks at the part before this one, so it rejects any part that follows implied.
        if (!parts.empty() && parts.back().kind == IndexPart::Kind::Implied) {
            *error = "an implied index part must be the last";
            return std::nullopt;
        }
        parts.push_back(part);
        if (comma == std::string_view::npos)
            break;
        rest = rest.substr(comma + 1);
    }
    return parts;
}

MibTable::MibTable(OidVector entry, std::vector<IndexPart> index, std::optional<std::uint32_t> rowStatusColumn)
    : m_entry(std::move(entry)), m_index(std::move(index)), m_rowStatusColumn(rowStatusColumn)
{
}

std::optional<std::vector<OidVector>> MibTable::splitInstance(const OidVector& instance) const
{
    std::vector<OidVector> values;
    std::size_t at = 0;
    for (const IndexPart& part : m_index) {
        std::size_t length = 0;
        switch (part.kind) {
        case IndexPart::Kind::Integer:
            length = 1;
            break;
        case IndexPart::Kind::Mac:
            length = 6;
            break;
        case IndexPart::Kind::Ipv4:
            length = 4;
            break;
        case IndexPart::Kind::Ipv6:
            length = 16;
            break;
        case IndexPart::Kind::String:
        case IndexPart::Kind::Oid:
            if (at >= instance.size())
                return std::nullopt;
            length = instance[at++];
            break;
        case IndexPart::Kind::Implied:
            // Implied takes whatever remains, which may be nothing.
            length = instance.size() - at;
            break;
        }
        // Written as a subtraction because at never exceeds instance.size(), so a huge length
        // prefix cannot overflow the sum.
        if (length > instance.size() - at)
            return std::nullopt;
        values.emplace_back(instance.begin() + std::ptrdiff_t(at), instance.begin() + std::ptrdiff_t(at + length));
        at += length;
    }
    // Sub-identifiers left over after the last part make the instance invalid.
    if (at != instance.size())
        return std::nullopt;
    return values;
}

bool MibTable::validInstance(const OidVector& instance) const
{
    const auto values = splitInstance(instance);
    if (!values)
        return false;
    for (std::size_t i = 0; i < m_index.size(); ++i) {
        const IndexPart& part = m_index[i];
        // Numbers within their range; octets of addresses and texts up to 255.
        const std::int64_t low = part.kind == IndexPart::Kind::Integer ? part.low : 0;
        // Oid values may use the full 32 bits. Mac, ipv4, ipv6, string and implied values are
        // octets, so they must be at most 255.
        const std::int64_t high = part.kind == IndexPart::Kind::Integer ? part.high
                                  : part.kind == IndexPart::Kind::Oid   ? 0xFFFFFFFFll
                                                                        : 255;
        for (const std::uint32_t value : (*values)[i])
            if (value < low || value > high)
                return false;
    }
    return true;
}

void MibTable::declareColumn(std::uint32_t column, Column spec)
{
    // Redeclaring a column replaces its spec.
    m_declared[column] = std::move(spec);
    m_known.insert(column);
}

const MibTable::Column* MibTable::declaredColumn(std::uint32_t column) const
{
    const auto it = m_declared.find(column);
    return it == m_declared.end() ? nullptr : &it->second;
}

OidVector MibTable::cellOid(std::uint32_t column, const OidVector& instance) const
{
    OidVector oid = m_entry;
    oid.push_back(column);
    oid.insert(oid.end(), instance.begin(), instance.end());
    return oid;
}

void MibTable::setEntryStatus(EntryStatus status)
{
    m_entryStatus = status;
    // Clearing the RowStatus column keeps the two status kinds exclusive. The entry-status column
    // also becomes known, so row searches find rows that hold only that column.
    m_rowStatusColumn.reset();
    m_known.insert(status.column);
}

std::optional<std::uint32_t> MibTable::statusColumn() const
{
    // An entry-status column takes precedence; otherwise the RowStatus column is returned, if
    // there is one.
    if (m_entryStatus)
        return m_entryStatus->column;
    return m_rowStatusColumn;
}
