#pragma once
// One value of the store in its SNMP type: the ASN.1 tags are those on the
// wire, so the agent glue hands them to Net-SNMP unchanged.
#include "sim/MibOid.h"

#include <cstdint>
#include <string>

enum class MibType : std::uint8_t {
    Integer = 0x02,
    OctetString = 0x04,
    ObjectId = 0x06,
    IpAddress = 0x40,
    Counter32 = 0x41,
    Gauge32 = 0x42,
    TimeTicks = 0x43,
    Counter64 = 0x46,
};

class MibValue {
public:
    MibValue() = default;

    static MibValue integer(std::int32_t value);
    // Counter32, Gauge32, TimeTicks (32 bits) or Counter64.
    static MibValue unsignedNumber(MibType type, std::uint64_t value);
    static MibValue octets(std::string bytes);
    static MibValue objectId(OidVector oid);
    // Four octets in network order.
    static MibValue ipAddress(std::string fourOctets);

    MibType type() const { return m_type; }
    std::int32_t asInteger() const { return std::int32_t(m_number); }
    std::uint64_t asUnsigned() const { return std::uint64_t(m_number); }
    // Octet string and IpAddress contents.
    const std::string& bytes() const { return m_bytes; }
    const OidVector& oid() const { return m_oid; }

    bool isNumeric() const;
    // Integer value of the numeric types, for range checks.
    std::int64_t numericValue() const;

    bool operator==(const MibValue& other) const = default;

    // A readable form for messages: 5, "text", 0x0A0B, 1.3.6.
    std::string describe() const;

    static const char* typeName(MibType type);

private:
    MibType m_type = MibType::Integer;
    std::int64_t m_number = 0;
    std::string m_bytes;
    OidVector m_oid;
};
