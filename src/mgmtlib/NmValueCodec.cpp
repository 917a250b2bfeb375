/*
 * Converts variable values between typed protocol bindings and the library's text forms, choosing
 * the conversion by the descriptor's NmSyntax code rather than by the binding's own tag. toText
 * reads a received binding and toBinding fills one for a request. Both raise the BadSyntax library
 * error when the text or the binding does not fit the code. Octet-based syntaxes travel as octet
 * strings, doubles as eight little-endian octets, and hex, date and day-count text is handed to
 * helper classes.
 */
#include "mgmtlib/NmValueCodec.h"
#include "mgmtlib/NmDateTime.h"
#include "mgmtlib/NmDayCount.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmHexText.h"
#include "mgmtlib/NmSNMPStatus.h"
#include "mgmtlib/NmSNMPVarDescriptor.h"
#include "mgmtlib/NmSNMPVarItem.h"
#include "mgmtlib/NmTimeTicks.h"
#include "snmp/SnmpVarBind.h"

#include <QList>
#include <QStringDecoder>

#include <bit>
#include <cstring>
#include <limits>

namespace {


// Marked noreturn so that the switches below can end on it without a return value.
[[noreturn]] void raiseBadSyntax()
{
    NmException::raiseLibrary(NmSNMPStatus::BadSyntax);
}

// Binding tags that carry a number; the integer syntaxes accept any of them, so a Counter32 column
// answered with a Gauge32 still converts.
bool isIntegerKind(SnmpSyntax s)
{
    switch (s) {
    case SnmpSyntax::Integer:
    case SnmpSyntax::Counter32:
    case SnmpSyntax::Gauge32:
    case SnmpSyntax::TimeTicks:
    case SnmpSyntax::UInteger32:
    case SnmpSyntax::Counter64:
        return true;
    default:
        return false;
    }
}

// Binding tags that carry octets; an IpAddress-tagged answer is accepted by the octet-based
// syntaxes too.
bool isOctetKind(SnmpSyntax s)
{
    switch (s) {
    case SnmpSyntax::OctetString:
    case SnmpSyntax::BitString:
    case SnmpSyntax::Opaque:
    case SnmpSyntax::NsapAddress:
    case SnmpSyntax::IpAddress:
        return true;
    default:
        return false;
    }
}

// The true value of any integer type, as a signed 64-bit number when it
// fits (Counter64 above 2^63 is given by unsigned64 instead).
bool isNegative(const SnmpVarBind& b)
{
    // Only the signed Integer tag can be negative; every other integer tag is read through
    // unsigned64.
    return b.syntax() == SnmpSyntax::Integer && b.integer() < 0;
}

QString integerText(const SnmpVarBind& b)
{
    // Integer uses the signed accessor so -5 prints as "-5"; the others use the unsigned 64-bit
    // one, so Counter64 values above 2^63 print whole.
    if (b.syntax() == SnmpSyntax::Integer)
        return QString::number(b.integer());
    return QString::number(b.unsigned64());
}

} // namespace

// Syntaxes whose text is the hex form of their octets; both toText and toBinding send these
// through NmHexText before any other case.
bool NmValueCodec::isHexOctetSyntax(std::uint32_t syntax)
{
    switch (syntax) {
    case NmSyntax::BitString:
    case NmSyntax::OctetString:
    case NmSyntax::Opaque:
    case NmSyntax::MacAddress:
    case NmSyntax::Ipv6Address:
    case NmSyntax::PortList:
        return true;
    default:
        return false;
    }
}

// All NmSyntax codes except the partial range 193 to 198; toText refuses anything else before it
// looks at the binding.
bool NmValueCodec::isKnownSyntax(std::uint32_t syntax)
{
    switch (syntax) {
    case NmSyntax::Boolean:
    case NmSyntax::Integer:
    case NmSyntax::BitString:
    case NmSyntax::OctetString:
    case NmSyntax::Null:
    case NmSyntax::ObjectId:
    case NmSyntax::IpAddress:
    case NmSyntax::Counter32:
    case NmSyntax::Gauge32:
    case NmSyntax::TimeTicks:
    case NmSyntax::Opaque:
    case NmSyntax::NsapAddress:
    case NmSyntax::Counter64:
    case NmSyntax::UInteger32:
    case NmSyntax::Real:
    case NmSyntax::MacAddress:
    case NmSyntax::DateAndTime:
    case NmSyntax::DayCount:
    case NmSyntax::DisplayString:
    case NmSyntax::Ipv6Address:
    case NmSyntax::PortList:
    case NmSyntax::InetAddress:
        return true;
    default:
        return false;
    }
}

QString NmValueCodec::displayText(const QByteArray& octets)
{
    // Stateless decoding makes the error flag reflect only this buffer; octets that are not valid
    // UTF-8 are shown as Latin-1, one character per byte.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(octets);
    if (decoder.hasError())
        return QString::fromLatin1(octets);
    return text;
}

QString NmValueCodec::dottedOctets(const QByteArray& octets)
{
    QString text;
    for (qsizetype i = 0; i < octets.size(); ++i) {
        if (i)
            text += QLatin1Char('.');
        text += QString::number(static_cast<unsigned char>(octets[i]));
    }
    return text;
}

bool NmValueCodec::parseIpv4(const QString& text, QByteArray& fourOctets)
{
    const auto parts = QStringView(text).split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    QByteArray out;
    for (const QStringView part : parts) {
        // Each part needs one to three digits, so "1..2.3" and "1.2.3.4000" fail; leading zeros
        // pass, with "010" read as 10.
        if (part.isEmpty() || part.size() > 3)
            return false;
        int v = 0;
        for (const QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
            v = v * 10 + (c.unicode() - u'0');
        }
        if (v > 255)
            return false;
        out.append(static_cast<char>(v));
    }
    fourOctets = out;
    return true;
}

QString NmValueCodec::realText(double value)
{
    // The shortest form that reads back as the same double, such as "0.1".
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

bool NmValueCodec::parseReal(const QString& text, double& value)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok)
        return false;
    value = v;
    return true;
}

QByteArray NmValueCodec::doubleOctets(double value)
{
    // Lowest byte first: 1.0 (bits 3FF0000000000000) becomes 00 00 00 00 00 00 F0 3F.
    std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    QByteArray o(8, '\0');
    for (int i = 0; i < 8; ++i) {
        o[i] = static_cast<char>(bits & 0xFF);
        bits >>= 8;
    }
    return o;
}

double NmValueCodec::doubleFromOctets(const QByteArray& octets)
{
    std::uint64_t bits = 0;
    // Reads only the first eight octets, starting from the highest index, so octets past them are
    // ignored; callers check for at least 8.
    for (int i = 7; i >= 0; --i)
        bits = (bits << 8) | static_cast<unsigned char>(octets[i]);
    return std::bit_cast<double>(bits);
}

QString NmValueCodec::toText(std::uint32_t syntax, const SnmpVarBind& b)
{
    if (!isKnownSyntax(syntax))
        raiseBadSyntax();
    // An exception answer, or a descriptor of syntax Null, gives the null marker whatever the tag.
    if (syntax == NmSyntax::Null || b.isException())
        return NmSNMPVarItem::nullMarker();
    const SnmpSyntax type = b.syntax();
    if (type == SnmpSyntax::Null) {
        // A Null-tagged answer reads as empty text for syntaxes shown as plain or hex octets, and
        // as the null marker for all others.
        if (syntax == NmSyntax::DisplayString || isHexOctetSyntax(syntax))
            return QString();
        return NmSNMPVarItem::nullMarker();
    }

    switch (syntax) {
    case NmSyntax::Boolean:
        if (!isIntegerKind(type))
            raiseBadSyntax();
        // Any non-zero number under any integer tag reads as "true".
        return (type == SnmpSyntax::Integer ? b.integer() != 0 : b.unsigned64() != 0) ? QStringLiteral("true")
                                                                                      : QStringLiteral("false");
    case NmSyntax::Integer:
    case NmSyntax::Counter32:
    case NmSyntax::Gauge32:
    case NmSyntax::UInteger32:
    case NmSyntax::Counter64:
        if (!isIntegerKind(type))
            raiseBadSyntax();
        return integerText(b);
    case NmSyntax::TimeTicks:
        // Other integer tags are accepted, but only values from 0 to 2^32-1; a negative Integer
        // fails before its unsigned64 form is tested.
        if (!isIntegerKind(type) || isNegative(b) || b.unsigned64() > std::numeric_limits<std::uint32_t>::max())
            raiseBadSyntax();
        return NmTimeTicks::toText(type == SnmpSyntax::Integer ? static_cast<std::uint32_t>(b.integer())
                                                               : static_cast<std::uint32_t>(b.unsigned64()));
    case NmSyntax::ObjectId:
        if (type != SnmpSyntax::ObjectId)
            raiseBadSyntax();
        return b.objectId().toString();
    default:
        break;
    }

    // Every other syntax carries octets.
    if (!isOctetKind(type))
        raiseBadSyntax();
    const QByteArray& o = b.octets();
    if (isHexOctetSyntax(syntax))
        return NmHexText::fromOctets(o);
    switch (syntax) {
    case NmSyntax::DisplayString:
        return displayText(o);
    case NmSyntax::IpAddress:
    case NmSyntax::NsapAddress:
        // Empty octets mean no address; any length other than 4 is refused.
        if (o.isEmpty())
            return NmSNMPVarItem::nullMarker();
        if (o.size() != 4)
            raiseBadSyntax();
        return dottedOctets(o);
    case NmSyntax::InetAddress:
        if (o.isEmpty())
            return NmSNMPVarItem::nullMarker();
        return o.size() > 15 ? NmHexText::fromOctets(o) : dottedOctets(o);
    case NmSyntax::Real:
        if (o.isEmpty())
            return NmSNMPVarItem::nullMarker();
        // Fewer than 8 octets cannot hold a double; longer arrays are accepted, and only their
        // first 8 octets are read.
        if (o.size() < 8)
            raiseBadSyntax();
        return realText(doubleFromOctets(o));
    case NmSyntax::DateAndTime: {
        if (o.isEmpty())
            return NmSNMPVarItem::nullMarker();
        NmDateTime dt;
        if (!dt.fromOctets(o))
            raiseBadSyntax();
        return dt.toText();
    }
    case NmSyntax::DayCount: {
        if (o.isEmpty())
            return NmSNMPVarItem::nullMarker();
        QString text;
        // The size test comes first so that doubleFromOctets never reads past a short array.
        if (o.size() < 8 || !NmDayCount::toText(doubleFromOctets(o), text))
            raiseBadSyntax();
        return text;
    }
    default:
        raiseBadSyntax();
    }
}

void NmValueCodec::toBinding(std::uint32_t syntax, const QString& text, SnmpVarBind& b)
{
    if (isHexOctetSyntax(syntax)) {
        // BITS and the address syntaxes travel as an OCTET STRING.
        b.setOctets(syntax == NmSyntax::Opaque ? SnmpSyntax::Opaque : SnmpSyntax::OctetString,
                    NmHexText::toOctets(text));
        return;
    }
    bool ok = false;
    switch (syntax) {
    case NmSyntax::Boolean:
        // Only the exact text "true" gives 1; "TRUE", "1" or " true" all give 0.
        b.setInteger(text == QLatin1String("true") ? 1 : 0);
        return;
    case NmSyntax::Integer: {
        const qlonglong v = text.trimmed().toLongLong(&ok);
        // Values outside the 32-bit signed range, such as "2147483648", are refused.
        if (!ok || v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
            raiseBadSyntax();
        b.setInteger(static_cast<std::int32_t>(v));
        return;
    }
    case NmSyntax::Counter32:
    case NmSyntax::Gauge32:
    case NmSyntax::UInteger32: {
        const qulonglong v = text.trimmed().toULongLong(&ok);
        // A leading minus is refused on its own test, whatever toULongLong makes of it.
        if (!ok || v > std::numeric_limits<std::uint32_t>::max() || text.trimmed().startsWith(QLatin1Char('-')))
            raiseBadSyntax();
        // Unsigned32 travels as Gauge32: the old UInteger32 tag is refused
        // by agents.
        b.setUnsigned(syntax == NmSyntax::Counter32 ? SnmpSyntax::Counter32 : SnmpSyntax::Gauge32,
                      static_cast<std::uint32_t>(v));
        return;
    }
    case NmSyntax::TimeTicks: {
        std::uint32_t ticks = 0;
        if (!NmTimeTicks::fromText(text, ticks))
            raiseBadSyntax();
        b.setUnsigned(SnmpSyntax::TimeTicks, ticks);
        return;
    }
    case NmSyntax::Counter64: {
        const qulonglong v = text.trimmed().toULongLong(&ok);
        // No upper test is needed here: a number beyond 64 bits already fails the conversion.
        if (!ok || text.trimmed().startsWith(QLatin1Char('-')))
            raiseBadSyntax();
        b.setCounter64(v);
        return;
    }
    case NmSyntax::Null:
        b.setNull();
        return;
    case NmSyntax::ObjectId: {
        SnmpOid oid;
        // An OID needs at least two sub-identifiers, so "1" alone is refused.
        if (!SnmpOid::parse(text.trimmed(), oid) || oid.size() < 2)
            raiseBadSyntax();
        b.setObjectId(oid);
        return;
    }
    case NmSyntax::IpAddress:
    case NmSyntax::NsapAddress: {
        QByteArray four;
        if (!parseIpv4(text.trimmed(), four))
            raiseBadSyntax();
        b.setOctets(SnmpSyntax::IpAddress, four);
        return;
    }
    case NmSyntax::Real: {
        double v = 0;
        if (!parseReal(text, v))
            raiseBadSyntax();
        // Real and DayCount values both travel as the eight-octet little-endian double.
        b.setOctets(SnmpSyntax::OctetString, doubleOctets(v));
        return;
    }
    case NmSyntax::DateAndTime: {
        NmDateTime dt;
        if (!dt.fromText(text))
            raiseBadSyntax();
        b.setOctets(SnmpSyntax::OctetString, dt.toOctets());
        return;
    }
    case NmSyntax::DayCount: {
        double v = 0;
        if (!NmDayCount::fromText(text, v))
            raiseBadSyntax();
        b.setOctets(SnmpSyntax::OctetString, doubleOctets(v));
        return;
    }
    case NmSyntax::DisplayString:
        b.setOctets(SnmpSyntax::OctetString, displayOctets(text));
        return;
    case NmSyntax::InetAddress: {
        // Text of 32 or more characters is read as hex octets; shorter text is tried as a dotted
        // IPv4 address.
        if (text.size() >= 32) {
            b.setOctets(SnmpSyntax::OctetString, NmHexText::toOctets(text));
            return;
        }
        QByteArray four;
        if (!parseIpv4(text, four))
            four = QByteArray(4, '\xFF'); // not a dotted address: 255.255.255.255
        b.setOctets(SnmpSyntax::OctetString, four);
        return;
    }
    default:
        // The partial syntaxes and any unknown code end here, since toBinding does not call
        // isKnownSyntax.
        raiseBadSyntax();
    }
}
