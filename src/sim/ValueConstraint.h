#pragma once
// Which values a writable object accepts: a numeric range, a list of
// enumerated values, or a size range for octet strings.
#include "sim/SnmpErrorStatus.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

class MibValue;

class ValueConstraint {
public:
    // Parses one "range=LO..HI", "size=LO..HI" / "size=N" or "enum=A,B,C"
    // token into this constraint; false with a message otherwise.
    bool addToken(std::string_view token, std::string* error);

    // NoError, WrongLength (size) or WrongValue (range, enumeration).
    SnmpErrorStatus check(const MibValue& value) const;
    bool empty() const { return !m_range && !m_size && m_enumeration.empty(); }

private:
    struct Range {
        std::int64_t low;
        std::int64_t high;
    };
    static std::optional<Range> parseRange(std::string_view text);

    std::optional<Range> m_range;
    std::optional<Range> m_size;
    std::set<std::int64_t> m_enumeration;
};
