#pragma once
// One variable binding: an OID and a typed value. A value class; replies
// with any type the agent sends (including types this program never
// sends) arrive as one of these, never as an error.
#include "snmp/SnmpOid.h"
#include "snmp/SnmpSyntax.h"

#include <QByteArray>
#include <cstdint>

class SnmpVarBind {
public:
    SnmpVarBind() = default;
    // A binding with a null value, as a get or get-next asks for it.
    explicit SnmpVarBind(SnmpOid oid) : oid(std::move(oid)) {}

    SnmpOid oid;

    SnmpSyntax syntax() const { return m_syntax; }
    // noSuchObject, noSuchInstance or endOfMibView.
    bool isException() const;

    // Setters return false (and change nothing) when the syntax given does
    // not belong to that kind of value.
    void setNull();
    void setInteger(std::int32_t value);
    // Counter32, Gauge32, TimeTicks, UInteger32.
    bool setUnsigned(SnmpSyntax syntax, std::uint32_t value);
    void setCounter64(std::uint64_t value);
    // OctetString, BitString, Opaque, NsapAddress; IpAddress needs exactly 4 octets.
    bool setOctets(SnmpSyntax syntax, const QByteArray& octets);
    void setObjectId(const SnmpOid& value);
    // NoSuchObject, NoSuchInstance, EndOfMibView.
    bool setException(SnmpSyntax syntax);
    // A reply value of a type this layer has no setter for: kept as its tag
    // and raw octets, so it reaches the caller as data.
    void setOther(std::uint8_t tag, const QByteArray& raw);

    // Value getters; a getter of another kind gives 0 / empty.
    std::int32_t integer() const;      // Integer
    std::uint32_t unsigned32() const;  // Counter32, Gauge32, TimeTicks, UInteger32 (low 32 bits of Counter64)
    std::uint64_t unsigned64() const;  // Counter64, and the 32-bit unsigned kinds
    const QByteArray& octets() const { return m_octets; } // octet kinds and IpAddress
    const SnmpOid& objectId() const { return m_objectId; }

    bool operator==(const SnmpVarBind&) const = default;

private:
    SnmpSyntax m_syntax = SnmpSyntax::Null;
    std::uint64_t m_number = 0; // Integer is kept sign-extended
    QByteArray m_octets;
    SnmpOid m_objectId;
};
