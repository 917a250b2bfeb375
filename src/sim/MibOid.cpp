/*
 * Converts between dotted text and vectors of sub-identifiers, and provides the prefix test and
 * joining that the store uses to locate table cells.
 */
#include "sim/MibOid.h"

#include <algorithm>

std::optional<OidVector> MibOid::parse(std::string_view text)
{
    if (!text.empty() && text.front() == '.')
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    OidVector oid;
    std::uint64_t current = 0;
    bool haveDigit = false;
    // Digits build up in a 64-bit value, so a part past 32 bits is caught as soon as it overflows.
    // Empty parts, as in "1..2" or a trailing dot, fail through haveDigit.
    for (const char c : text) {
        if (c == '.') {
            if (!haveDigit)
                return std::nullopt;
            oid.push_back(std::uint32_t(current));
            current = 0;
            haveDigit = false;
        } else if (c >= '0' && c <= '9') {
            current = current * 10 + std::uint64_t(c - '0');
            if (current > 0xFFFFFFFFull)
                return std::nullopt;
            haveDigit = true;
        } else {
            return std::nullopt;
        }
    }
    if (!haveDigit)
        return std::nullopt;
    oid.push_back(std::uint32_t(current));
    // The SNMP encoding limits an OID to 128 sub-identifiers.
    if (oid.size() > 128)
        return std::nullopt;
    return oid;
}

std::string MibOid::toString(const OidVector& oid)
{
    std::string text;
    for (std::size_t i = 0; i < oid.size(); ++i) {
        if (i)
            text += '.';
        text += std::to_string(oid[i]);
    }
    return text;
}

bool MibOid::isPrefixOf(const OidVector& prefix, const OidVector& oid)
{
    // The size check ensures that oid holds every element std::equal reads. An empty prefix
    // matches every OID.
    return prefix.size() <= oid.size() && std::equal(prefix.begin(), prefix.end(), oid.begin());
}

OidVector MibOid::concat(const OidVector& head, const OidVector& tail)
{
    OidVector joined;
    joined.reserve(head.size() + tail.size());
    joined.insert(joined.end(), head.begin(), head.end());
    joined.insert(joined.end(), tail.begin(), tail.end());
    return joined;
}
