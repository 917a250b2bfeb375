/*
 * Builds typed values through named constructors, each of which sets one of the three storage
 * fields, and renders values as text for messages. All numeric types share one signed 64-bit
 * field: Integer is read back through a 32-bit cast, and the unsigned types are read back as its
 * bits.
 */
#include "sim/MibValue.h"

#include <cstdio>

MibValue MibValue::integer(std::int32_t value)
{
    MibValue v;
    v.m_type = MibType::Integer;
    v.m_number = value;
    return v;
}

MibValue MibValue::unsignedNumber(MibType type, std::uint64_t value)
{
    MibValue v;
    v.m_type = type;
    // The 32-bit unsigned types keep only their low 32 bits, so 0x100000005 becomes 5. Counter64
    // keeps all 64 bits as the two's-complement pattern of the int64 field.
    v.m_number = std::int64_t(type == MibType::Counter64 ? value : (value & 0xFFFFFFFFull));
    return v;
}

MibValue MibValue::octets(std::string bytes)
{
    MibValue v;
    v.m_type = MibType::OctetString;
    v.m_bytes = std::move(bytes);
    return v;
}

MibValue MibValue::objectId(OidVector oid)
{
    MibValue v;
    v.m_type = MibType::ObjectId;
    v.m_oid = std::move(oid);
    return v;
}

MibValue MibValue::ipAddress(std::string fourOctets)
{
    MibValue v;
    v.m_type = MibType::IpAddress;
    v.m_bytes = std::move(fourOctets);
    return v;
}

bool MibValue::isNumeric() const
{
    switch (m_type) {
    case MibType::Integer:
    case MibType::Counter32:
    case MibType::Gauge32:
    case MibType::TimeTicks:
    case MibType::Counter64:
        return true;
    default:
        return false;
    }
}

std::int64_t MibValue::numericValue() const
{
    // Integer is read through its 32-bit form. Other types return the stored number, which is
    // negative for a Counter64 above 2^63-1.
    return m_type == MibType::Integer ? std::int64_t(asInteger()) : m_number;
}

std::string MibValue::describe() const
{
    switch (m_type) {
    case MibType::Integer:
        return std::to_string(asInteger());
    case MibType::Counter64:
        return std::to_string(asUnsigned());
    case MibType::Counter32:
    case MibType::Gauge32:
    case MibType::TimeTicks:
        return std::to_string(asUnsigned());
    case MibType::ObjectId:
        return MibOid::toString(m_oid);
    case MibType::IpAddress: {
        std::string text;
        // Each octet is cast to uint8_t first, so bytes above 127 print as 128 to 255 instead of
        // negative numbers.
        for (std::size_t i = 0; i < m_bytes.size(); ++i)
            text += (i ? "." : "") + std::to_string(std::uint8_t(m_bytes[i]));
        return text;
    }
    case MibType::OctetString: {
        // Octet strings always print as hex: bytes 0x0A and 0x0B give 0x0A0B, and an empty string
        // gives just 0x.
        std::string hex = "0x";
        char digits[3];
        for (const char c : m_bytes) {
            std::snprintf(digits, sizeof digits, "%02X", unsigned(std::uint8_t(c)));
            hex += digits;
        }
        return hex;
    }
    }
    return {};
}

const char* MibValue::typeName(MibType type)
{
    switch (type) {
    case MibType::Integer:
        return "INTEGER";
    case MibType::OctetString:
        return "OCTET STRING";
    case MibType::ObjectId:
        return "OBJECT IDENTIFIER";
    case MibType::IpAddress:
        return "IpAddress";
    case MibType::Counter32:
        return "Counter32";
    case MibType::Gauge32:
        return "Gauge32";
    case MibType::TimeTicks:
        return "TimeTicks";
    case MibType::Counter64:
        return "Counter64";
    }
    return "?";
}
