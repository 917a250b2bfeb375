#pragma once
// Value types of a variable binding: the ASN.1/SMI tags as they travel in
// the message, so a syntax code 2-6 or 64-71 of a descriptor is the same
// number here. The three SNMPv2 exceptions come back as values, not errors.
#include <cstdint>

enum class SnmpSyntax : std::uint8_t {
    Integer = 0x02,        // signed 32-bit
    BitString = 0x03,      // octets (carried as an ASN.1 BIT STRING)
    OctetString = 0x04,    // octets
    Null = 0x05,           // no value (requests)
    ObjectId = 0x06,       // OID
    IpAddress = 0x40,      // 4 octets, network order
    Counter32 = 0x41,      // unsigned 32-bit
    Gauge32 = 0x42,        // unsigned 32-bit
    TimeTicks = 0x43,      // unsigned 32-bit, hundredths of a second
    Opaque = 0x44,         // octets
    NsapAddress = 0x45,    // octets
    Counter64 = 0x46,      // unsigned 64-bit (SNMPv2c and v3 only)
    UInteger32 = 0x47,     // unsigned 32-bit
    NoSuchObject = 0x80,   // v2 exception: no such object
    NoSuchInstance = 0x81, // v2 exception: no such instance
    EndOfMibView = 0x82,   // v2 exception: walked past the end of the MIB
};
