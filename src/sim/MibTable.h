#pragma once
// A conceptual table of the store: its entry OID, the form of its row
// index, its RowStatus column or entry-status column (if rows can be
// created and destroyed) and the declared columns whose defaults fill a
// newly created row.
#include "sim/MibObject.h"
#include "sim/MibOid.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class MibTable {
public:
    struct IndexPart {
        enum class Kind { Integer, Mac, Ipv4, Ipv6, String, Oid, Implied };
        Kind kind = Kind::Integer;
        std::int64_t low = 0;
        std::int64_t high = 0x7FFFFFFF;
    };
    // A status column that is not a RowStatus: writing any value of it to
    // a missing row creates the row (with the column defaults), writing
    // deleteValue removes the row; the value written is stored as it is.
    struct EntryStatus {
        std::uint32_t column = 0;
        std::int32_t deleteValue = 2; // "invalid"
    };
    struct Column {
        MibType type = MibType::Integer;
        MibAccess access = MibAccess::ReadOnly;
        std::optional<MibValue> defaultValue;
        ValueConstraint constraint;
    };

    // "int", "int:1..4094", "mac", "ipv4", "ipv6" (sixteen octets), "string"
    // (length-prefixed octets), "oid" (length-prefixed sub-identifiers),
    // "implied" (all remaining sub-identifiers, last part only), joined by commas.
    static std::optional<std::vector<IndexPart>> parseIndexSpec(std::string_view text, std::string* error);

    MibTable(OidVector entry, std::vector<IndexPart> index, std::optional<std::uint32_t> rowStatusColumn);

    const OidVector& entry() const { return m_entry; }
    std::optional<std::uint32_t> rowStatusColumn() const { return m_rowStatusColumn; }
    // A table has a RowStatus column or an entry-status column, not both:
    // setting one clears the other.
    void setEntryStatus(EntryStatus status);
    const std::optional<EntryStatus>& entryStatus() const { return m_entryStatus; }
    // The column whose writes create and remove rows, of either kind.
    std::optional<std::uint32_t> statusColumn() const;
    // The instance cut into the sub-identifiers of each index part, length
    // prefixes left out; nothing when it does not have the index's form.
    std::optional<std::vector<OidVector>> splitInstance(const OidVector& instance) const;
    // The instance has the index's form and every part is within its values.
    bool validInstance(const OidVector& instance) const;

    void declareColumn(std::uint32_t column, Column spec);
    const Column* declaredColumn(std::uint32_t column) const;
    const std::map<std::uint32_t, Column>& declaredColumns() const { return m_declared; }

    // Declared columns and columns that hold cells.
    void noteColumn(std::uint32_t column) { m_known.insert(column); }
    const std::set<std::uint32_t>& knownColumns() const { return m_known; }

    OidVector cellOid(std::uint32_t column, const OidVector& instance) const;

private:
    OidVector m_entry;
    std::vector<IndexPart> m_index;
    std::optional<std::uint32_t> m_rowStatusColumn;
    std::optional<EntryStatus> m_entryStatus;
    std::map<std::uint32_t, Column> m_declared;
    std::set<std::uint32_t> m_known;
};
