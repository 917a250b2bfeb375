#pragma once
// Which values a writable object accepts: a numeric range, a list of
// enumerated values, or a size range for octet strings; and the fixed
// length of a port list, to which shorter writes are zero-padded.
#include "sim/SnmpErrorStatus.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

class MibValue;

class ValueConstraint {
public:
    // Parses one "range=LO..HI", "size=LO..HI" / "size=N", "enum=A,B,C" or
    // "portlist=N" token into this constraint; false with a message
    // otherwise. portlist=N: octets of 0 to N, stored as N (zero-padded).
    bool addToken(std::string_view token, std::string* error);

    // NoError, WrongLength (size) or WrongValue (range, enumeration).
    SnmpErrorStatus check(const MibValue& value) const;
    bool empty() const { return !m_range && !m_size && m_enumeration.empty() && !m_fixedLength; }
    // The value as the object stores it: a port list padded with zero
    // octets to its fixed length; any other value unchanged.
    MibValue stored(const MibValue& value) const;
    std::optional<std::size_t> fixedLength() const { return m_fixedLength; }

private:
    struct Range {
        std::int64_t low;
        std::int64_t high;
    };
    static std::optional<Range> parseRange(std::string_view text);

    std::optional<Range> m_range;
    std::optional<Range> m_size;
    std::set<std::int64_t> m_enumeration;
    std::optional<std::size_t> m_fixedLength;
};
