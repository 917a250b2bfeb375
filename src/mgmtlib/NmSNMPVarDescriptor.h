#pragma once
// One record of a static descriptor table: which MIB variable, its caption,
// syntax, use flags and enumeration names. A table is an array of records
// ended by a record whose OID is null:
//   inline const NmSNMPVarDescriptor sysGroup[] = {
//       {"1.3.6.1.2.1.1.5", "sysName", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
//       {}};
// Tables fill the first five fields; the engine supports all ten.
#include <cstdint>

class NmOptionList;

// Syntax codes: 2-6 and 64-70 are the ASN.1 tags of the protocol; the rest
// are the library's own.
namespace NmSyntax {
enum : std::uint32_t {
    Boolean = 1,            // INTEGER, non-zero = "true"
    Integer = 2,
    BitString = 3,          // OCTET STRING of BITS (port lists, capability bits)
    OctetString = 4,
    Null = 5,
    ObjectId = 6,
    IpAddress = 64,
    Counter32 = 65,
    Gauge32 = 66,
    TimeTicks = 67,
    Opaque = 68,
    NsapAddress = 69,       // handled as IpAddress
    Counter64 = 70,
    UInteger32 = 71,
    Real = 72,              // 8 octets of a little-endian IEEE double
    MacAddress = 73,        // 6 octets
    DateAndTime = 74,       // 11 octets, SNMPv2 DateAndTime
    DayCount = 75,          // 8 octets of a day-count double
    DisplayString = 76,
    Ipv6Address = 77,       // 16 octets
    PortList = 78,          // bit-map octets
    InetAddress = 81,       // 4 or 16 octets
    // Partial syntaxes: one- and two-byte fields inside another variable's
    // octets, understood by the control binding and by expression references.
    PartialFirst = 193,
    PartialLast = 198,
};
} // namespace NmSyntax

// Flag bits, combined by OR.
namespace NmVarFlag {
enum : std::uint32_t {
    Index = 1,        // index column, decoded from instance OIDs, never requested
    Readable = 2,
    Writable = 4,
    Displayed = 8,    // a list column even when neither readable nor index
    Hidden = 16,      // a zero-width list column
    Excluded = 32,    // ignored by reads, writes and value transfers
    Implied = 64,     // the last index column carries no length prefix
    ReadWrite = Readable | Writable,
    ImpliedIndex = Index | Implied,
};
} // namespace NmVarFlag

struct NmSNMPVarDescriptor {
    const char* oid = nullptr;                  // dotted, no leading dot, no ".0"; " " for an index without object
    const char* label = nullptr;                // caption
    std::uint32_t syntax = 0;                   // NmSyntax code
    std::uint32_t flags = 0;                    // NmVarFlag bits
    const NmOptionList* options = nullptr;      // shared, never copied
    const char* readExpression = nullptr;       // computes the value after every read
    const char* writeExpression = nullptr;      // computes the value before every write
    const char* spare = nullptr;                // copied along, read by nothing
    const char* initialValue = nullptr;         // first value text
    const char* initialInstanceOid = nullptr;   // first instance OID
};
