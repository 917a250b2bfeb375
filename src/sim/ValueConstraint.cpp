/*
 * Builds a value constraint from text tokens and applies it to writes: addToken parses each token
 * into one of four optional parts, check tests a value against the parts that are set, and stored
 * pads port lists to their fixed length. Tokens can be added one after another; a later range= or
 * size= replaces the earlier one, enum= numbers gather into one set, and portlist= sets both the
 * fixed length and a size range of 0 to that length.
 */
#include "sim/ValueConstraint.h"

#include "sim/MibValue.h"

#include <charconv>

namespace {

// The whole text must be one decimal integer, with a leading minus allowed as from_chars permits;
// empty text, a plus sign, spaces or trailing characters give nullopt.
std::optional<std::int64_t> parseNumber(std::string_view text)
{
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

std::optional<ValueConstraint::Range> ValueConstraint::parseRange(std::string_view text)
{
    // Without "..", a single number N means N..N, so "size=6" allows exactly six octets; with it,
    // both sides must parse and low must not exceed high, so "5..3" is refused.
    const auto dots = text.find("..");
    if (dots == std::string_view::npos) {
        const auto single = parseNumber(text);
        if (!single)
            return std::nullopt;
        return Range{*single, *single};
    }
    const auto low = parseNumber(text.substr(0, dots));
    const auto high = parseNumber(text.substr(dots + 2));
    if (!low || !high || *low > *high)
        return std::nullopt;
    return Range{*low, *high};
}

// error must point to a string, since it is written without a null check on every failure. A token
// with no '=' has its whole text as the key and an empty value, so a bare "range" fails as a bad
// range.
bool ValueConstraint::addToken(std::string_view token, std::string* error)
{
    const auto eq = token.find('=');
    const std::string_view key = token.substr(0, eq);
    const std::string_view value = eq == std::string_view::npos ? std::string_view() : token.substr(eq + 1);
    if (key == "range" || key == "size") {
        const auto range = parseRange(value);
        if (!range) {
            *error = "bad " + std::string(key) + " '" + std::string(value) + "' (expected LOW..HIGH)";
            return false;
        }
        if (key == "size" && range->low < 0) {
            *error = "a size cannot be negative";
            return false;
        }
        (key == "range" ? m_range : m_size) = range;
        return true;
    }
    if (key == "portlist") {
        const auto length = parseNumber(value);
        if (!length || *length < 1 || *length > 1024) {
            *error = "bad portlist '" + std::string(value) + "' (expected its length in octets, 1 to 1024)";
            return false;
        }
        // Example: portlist=4 accepts 0 to 4 octets, and stored() later pads a 2-octet write to 4
        // octets.
        m_fixedLength = std::size_t(*length);
        m_size = Range{0, *length};
        return true;
    }
    if (key == "enum") {
        std::string_view rest = value;
        // Splits at commas; an empty item such as in "1,,2" fails to parse and rejects the whole
        // token, though numbers inserted before that item stay in the set.
        while (!rest.empty()) {
            const auto comma = rest.find(',');
            const auto number = parseNumber(rest.substr(0, comma));
            if (!number) {
                *error = "bad enum list '" + std::string(value) + "' (expected numbers joined by commas)";
                return false;
            }
            m_enumeration.insert(*number);
            rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        }
        if (m_enumeration.empty()) {
            *error = "empty enum list";
            return false;
        }
        return true;
    }
    *error = "unknown constraint '" + std::string(token) + "' (expected range=, size=, enum= or portlist=)";
    return false;
}

SnmpErrorStatus ValueConstraint::check(const MibValue& value) const
{
    // Length is checked only for octet strings and numbers only for numeric values, so a size
    // constraint never rejects an integer. Example: with size=1..4, a 5-octet string gives
    // WrongLength.
    if (m_size && value.type() == MibType::OctetString) {
        const auto length = std::int64_t(value.bytes().size());
        if (length < m_size->low || length > m_size->high)
            return SnmpErrorStatus::WrongLength;
    }
    if (value.isNumeric()) {
        const std::int64_t number = value.numericValue();
        if (m_range && (number < m_range->low || number > m_range->high))
            return SnmpErrorStatus::WrongValue;
        // An empty set means no enumeration; otherwise the number must be one of the listed values
        // even when it lies inside the range.
        if (!m_enumeration.empty() && !m_enumeration.count(number))
            return SnmpErrorStatus::WrongValue;
    }
    return SnmpErrorStatus::NoError;
}

MibValue ValueConstraint::stored(const MibValue& value) const
{
    // Values without portlist=, values that are not octet strings, and strings already at or above
    // the fixed length are returned unchanged; longer strings are not cut.
    if (!m_fixedLength || value.type() != MibType::OctetString || value.bytes().size() >= *m_fixedLength)
        return value;
    std::string bytes = value.bytes();
    bytes.resize(*m_fixedLength, '\0');
    return MibValue::octets(std::move(bytes));
}
