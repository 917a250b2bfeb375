#pragma once
// Object identifiers of the simulated switch's store: plain vectors of
// sub-identifiers, so std::map keeps them in SNMP lexicographic order.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using OidVector = std::vector<std::uint32_t>;

class MibOid {
public:
    // "1.3.6.1.2.1.1.1.0" (a leading dot is allowed); nothing on any other text.
    static std::optional<OidVector> parse(std::string_view text);
    static std::string toString(const OidVector& oid);
    static bool isPrefixOf(const OidVector& prefix, const OidVector& oid);
    static OidVector concat(const OidVector& head, const OidVector& tail);
};
