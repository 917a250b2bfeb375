/*
 * Checks, stores and reads back a binding's typed value. Each setter first calls setNull, so only
 * the storage of the latest kind holds data, and the defaulted equality compares bindings by their
 * value alone. The checked setters reject a syntax outside their kind before touching anything.
 * Each getter looks at the stored syntax and returns 0 for any other kind.
 */
#include "snmp/SnmpVarBind.h"

bool SnmpVarBind::isException() const
{
    return m_syntax == SnmpSyntax::NoSuchObject || m_syntax == SnmpSyntax::NoSuchInstance
        || m_syntax == SnmpSyntax::EndOfMibView;
}

void SnmpVarBind::setNull()
{
    // Every field is reset, not just the syntax, because the other setters build on this and the
    // defaulted operator== compares all of them.
    m_syntax = SnmpSyntax::Null;
    m_number = 0;
    m_octets.clear();
    m_objectId = SnmpOid();
}

void SnmpVarBind::setInteger(std::int32_t value)
{
    setNull();
    m_syntax = SnmpSyntax::Integer;
    // The value is sign-extended through int64, so -1 is stored as 0xFFFFFFFFFFFFFFFF. integer()
    // casts back to int32, keeping the low 32 bits, and gives -1 again.
    m_number = static_cast<std::uint64_t>(static_cast<std::int64_t>(value));
}

bool SnmpVarBind::setUnsigned(SnmpSyntax syntax, std::uint32_t value)
{
    switch (syntax) {
    case SnmpSyntax::Counter32:
    case SnmpSyntax::Gauge32:
    case SnmpSyntax::TimeTicks:
    case SnmpSyntax::UInteger32:
        setNull();
        m_syntax = syntax;
        m_number = value;
        return true;
    default:
        return false;
    }
}

void SnmpVarBind::setCounter64(std::uint64_t value)
{
    setNull();
    m_syntax = SnmpSyntax::Counter64;
    m_number = value;
}

bool SnmpVarBind::setOctets(SnmpSyntax syntax, const QByteArray& octets)
{
    switch (syntax) {
    case SnmpSyntax::OctetString:
    case SnmpSyntax::BitString:
    case SnmpSyntax::Opaque:
    case SnmpSyntax::NsapAddress:
    case SnmpSyntax::IpAddress:
        setNull();
        m_syntax = syntax;
        m_octets = octets;
        return true;
    default:
        return false;
    }
}

void SnmpVarBind::setObjectId(const SnmpOid& value)
{
    setNull();
    m_syntax = SnmpSyntax::ObjectId;
    m_objectId = value;
}

bool SnmpVarBind::setException(SnmpSyntax syntax)
{
    switch (syntax) {
    case SnmpSyntax::NoSuchObject:
    case SnmpSyntax::NoSuchInstance:
    case SnmpSyntax::EndOfMibView:
        setNull();
        m_syntax = syntax;
        return true;
    default:
        return false;
    }
}

void SnmpVarBind::setOther(std::uint8_t tag, const QByteArray& raw)
{
    setNull();
    // The raw tag becomes the syntax as it is, so syntax() reports the agent's tag, and only
    // octets() carries the data.
    m_syntax = static_cast<SnmpSyntax>(tag);
    m_octets = raw;
}

std::int32_t SnmpVarBind::integer() const
{
    return m_syntax == SnmpSyntax::Integer ? static_cast<std::int32_t>(m_number) : 0;
}

std::uint32_t SnmpVarBind::unsigned32() const
{
    switch (m_syntax) {
    case SnmpSyntax::Counter32:
    case SnmpSyntax::Gauge32:
    case SnmpSyntax::TimeTicks:
    case SnmpSyntax::UInteger32:
    case SnmpSyntax::Counter64:
        // A Counter64 is cut to its low 32 bits here: 0x100000005 reads as 5.
        return static_cast<std::uint32_t>(m_number);
    default:
        return 0;
    }
}

std::uint64_t SnmpVarBind::unsigned64() const
{
    switch (m_syntax) {
    case SnmpSyntax::Counter32:
    case SnmpSyntax::Gauge32:
    case SnmpSyntax::TimeTicks:
    case SnmpSyntax::UInteger32:
    case SnmpSyntax::Counter64:
        return m_number;
    default:
        return 0;
    }
}
