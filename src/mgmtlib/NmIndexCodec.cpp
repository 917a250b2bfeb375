/*
 * Translates single table-index column values between their display text and the dotted
 * sub-identifiers of an instance OID, choosing the layout by syntax code. decode takes one column
 * from the front of an index text through a SubIdReader, which parses and range-checks each
 * decimal sub-identifier and raises the bad-key-count error on anything short or malformed. It
 * returns the unread remainder, so a caller decodes several columns by feeding each result back
 * in. encode goes the other way, building text with the dottedOctets and doubleSubIds helpers, and
 * reports an unusable value mostly by returning "?" rather than raising. Both raise the bad-syntax
 * error for a code that is neither listed nor a hexadecimal octet syntax.
 */
#include "mgmtlib/NmIndexCodec.h"
#include "mgmtlib/NmDateTime.h"
#include "mgmtlib/NmDayCount.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmHexText.h"
#include "mgmtlib/NmSNMPStatus.h"
#include "mgmtlib/NmSNMPVarDescriptor.h"
#include "mgmtlib/NmSNMPVarItem.h"
#include "mgmtlib/NmTimeTicks.h"
#include "mgmtlib/NmValueCodec.h"
#include "snmp/SnmpOid.h"

#include <bit>
#include <limits>
#include <vector>

namespace {

// Marker text that encode returns for a value that does not parse under its syntax.
const QString invalid = QStringLiteral("?");

// Reads sub-identifiers from the front of an index text.
class SubIdReader {
public:
    // Only a view is kept, so the text handed in must outlive the reader; rest() returns a view
    // into that same text.
    explicit SubIdReader(QStringView text) : m_text(text) {}

    bool atEnd() const { return m_pos >= m_text.size(); }

    // Parses one decimal sub-identifier up to the next "." or the end, then steps over that ".";
    // from "5.2.97" at position 0 it returns 5 and leaves the position at 2. Raises bad key count
    // when the text is used up, when a character is no digit, when the run is longer than ten
    // digits, when it is empty (as between the dots of "1..2") or when the value exceeds
    // 4294967295.
    std::uint32_t next()
    {
        if (atEnd())
            NmException::raiseLibrary(NmSNMPStatus::BadKeyCount);
        // Accumulated in 64 bits: ten digits are at most 9999999999, which fits, so the range test
        // below sees the true value; "4294967296" gives 2^32 and is refused.
        std::uint64_t v = 0;
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && m_text[m_pos] != QLatin1Char('.')) {
            const QChar c = m_text[m_pos];
            // Refusing an eleventh digit is what keeps v within 64 bits.
            if (c < QLatin1Char('0') || c > QLatin1Char('9') || m_pos - start >= 10)
                NmException::raiseLibrary(NmSNMPStatus::BadKeyCount);
            v = v * 10 + static_cast<unsigned>(c.unicode() - u'0');
            ++m_pos;
        }
        if (m_pos == start || v > std::numeric_limits<std::uint32_t>::max())
            NmException::raiseLibrary(NmSNMPStatus::BadKeyCount);
        // The separator is skipped only when present, so reading the last value leaves atEnd()
        // true.
        if (m_pos < m_text.size())
            ++m_pos; // the "."
        return static_cast<std::uint32_t>(v);
    }

    // One sub-identifier that must fit an octet, 0 to 255; 256 raises bad key count.
    unsigned char octet()
    {
        const std::uint32_t v = next();
        if (v > 255)
            NmException::raiseLibrary(NmSNMPStatus::BadKeyCount);
        return static_cast<unsigned char>(v);
    }

    // Exactly count octets; running out of sub-identifiers first raises bad key count through
    // next().
    QByteArray octets(std::uint32_t count)
    {
        QByteArray o;
        for (std::uint32_t i = 0; i < count; ++i)
            o.append(static_cast<char>(octet()));
        return o;
    }

    // Takes every sub-identifier left, each as an octet; an empty rest gives an empty array.
    QByteArray remainingOctets()
    {
        QByteArray o;
        while (!atEnd())
            o.append(static_cast<char>(octet()));
        return o;
    }

    // A length prefix, or everything left when implied.
    QByteArray lengthPrefixedOctets(bool implied)
    {
        // Without implied the first sub-identifier is the count, so "2.97.98" gives the octets 97
        // and 98.
        return implied ? remainingOctets() : octets(next());
    }

    QStringView rest() const { return m_text.mid(m_pos); }

private:
    QStringView m_text;
    qsizetype m_pos = 0;
};

// Puts high in the upper 32 bits and low in the lower of the double's bit pattern; low 0 and high
// 1072693248 give 1.0.
double doubleOf(std::uint32_t low, std::uint32_t high)
{
    return std::bit_cast<double>((static_cast<std::uint64_t>(high) << 32) | low);
}

// Writes each octet as a decimal sub-identifier; with withLength the count comes first, so "ab"
// gives "2.97.98". An empty array gives "0" with the length and "" without.
QString dottedOctets(const QByteArray& octets, bool withLength)
{
    QString text;
    if (withLength)
        text = QString::number(octets.size());
    for (const char c : octets) {
        if (!text.isEmpty())
            text += QLatin1Char('.');
        text += QString::number(static_cast<unsigned char>(c));
    }
    return text;
}

// Inverse of doubleOf, written low word first: 1.0 gives "0.1072693248".
QString doubleSubIds(double value)
{
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    return QStringLiteral("%1.%2").arg(static_cast<std::uint32_t>(bits)).arg(static_cast<std::uint32_t>(bits >> 32));
}

} // namespace

// Each case reads its sub-identifiers from the front of the reader; the returned view starts after
// the "." that followed the last one read.
QStringView NmIndexCodec::decode(std::uint32_t syntax, bool implied, QStringView indexText, QString& value)
{
    SubIdReader r(indexText);
    switch (syntax) {
    case NmSyntax::Boolean:
        value = r.next() != 0 ? QStringLiteral("true") : QStringLiteral("false");
        break;
    case NmSyntax::Integer:
        // The sub-identifier holds the integer's two's-complement pattern, so 4294967295 decodes
        // as -1.
        value = QString::number(static_cast<std::int32_t>(r.next()));
        break;
    case NmSyntax::Counter32:
    case NmSyntax::Gauge32:
    case NmSyntax::UInteger32:
        value = QString::number(r.next());
        break;
    case NmSyntax::TimeTicks:
        value = NmTimeTicks::toText(r.next());
        break;
    case NmSyntax::Counter64: {
        // Read into a variable first: the two next() calls fix their order only as separate
        // statements, and the high word comes first in the text.
        const std::uint64_t high = r.next();
        value = QString::number((high << 32) | r.next());
        break;
    }
    case NmSyntax::Real: {
        // For Real the low word comes first, the reverse of Counter64; the same ordering reason
        // applies.
        const std::uint32_t low = r.next();
        value = NmValueCodec::realText(doubleOf(low, r.next()));
        break;
    }
    case NmSyntax::DayCount: {
        const std::uint32_t low = r.next();
        // A double that NmDayCount cannot render raises bad key count.
        if (!NmDayCount::toText(doubleOf(low, r.next()), value))
            NmException::raiseLibrary(NmSNMPStatus::BadKeyCount);
        break;
    }
    case NmSyntax::IpAddress:
    case NmSyntax::NsapAddress:
        // Both syntaxes take exactly four octets.
        value = NmValueCodec::dottedOctets(r.octets(4));
        break;
    case NmSyntax::MacAddress:
        value = NmHexText::fromOctets(r.octets(6));
        break;
    case NmSyntax::DateAndTime: {
        NmDateTime dt;
        // NmDateTime::OctetCount octets in a fixed run, with no length prefix.
        dt.fromOctets(r.octets(NmDateTime::OctetCount));
        value = dt.toText();
        break;
    }
    case NmSyntax::Ipv6Address:
        // Without implied a fixed sixteen octets, with implied whatever remains.
        value = NmHexText::fromOctets(implied ? r.remainingOctets() : r.octets(16));
        break;
    case NmSyntax::InetAddress: {
        const QByteArray o = implied ? r.remainingOctets() : r.octets(16);
        // Sixteen or more octets are shown as hexadecimal, fewer as dotted decimals, so four
        // octets read as an IPv4 address.
        value = o.size() > 15 ? NmHexText::fromOctets(o) : NmValueCodec::dottedOctets(o);
        break;
    }
    case NmSyntax::DisplayString:
        value = NmValueCodec::displayText(r.lengthPrefixedOctets(implied));
        break;
    case NmSyntax::ObjectId: {
        QString oid;
        auto add = [&](std::uint32_t id) {
            if (!oid.isEmpty())
                oid += QLatin1Char('.');
            oid += QString::number(id);
        };
        if (implied) {
            while (!r.atEnd())
                add(r.next());
        } else {
            const std::uint32_t n = r.next();
            for (std::uint32_t i = 0; i < n; ++i)
                add(r.next());
        }
        value = oid;
        break;
    }
    // Null consumes no sub-identifier.
    case NmSyntax::Null:
        value = NmSNMPVarItem::nullMarker();
        break;
    default:
        // The other hexadecimal syntaxes are runs of octets of any length.
        if (!NmValueCodec::isHexOctetSyntax(syntax))
            NmException::raiseLibrary(NmSNMPStatus::BadSyntax);
        value = NmHexText::fromOctets(r.lengthPrefixedOctets(implied));
    }
    // Empty once the last column has used up the text.
    return r.rest();
}

// The trimmed copy serves the numeric, IPv4, time and object-identifier cases; the Boolean,
// hexadecimal, address, date and text cases read value as given.
QString NmIndexCodec::encode(std::uint32_t syntax, bool implied, const QString& value)
{
    const QString text = value.trimmed();
    bool ok = false;
    switch (syntax) {
    case NmSyntax::Boolean:
        return value == QLatin1String("true") ? QStringLiteral("1") : QStringLiteral("0");
    case NmSyntax::Integer: {
        const qlonglong v = text.toLongLong(&ok);
        // The range -2147483648 to 4294967295 is accepted; the cast stores a negative as its
        // two's-complement pattern, so -1 gives "4294967295", which decode turns back into -1.
        if (!ok || v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::uint32_t>::max())
            return invalid;
        return QString::number(static_cast<std::uint32_t>(v));
    }
    case NmSyntax::Counter32:
    case NmSyntax::Gauge32:
    case NmSyntax::UInteger32: {
        const qulonglong v = text.toULongLong(&ok);
        // The explicit minus test refuses any text starting with "-".
        if (!ok || v > std::numeric_limits<std::uint32_t>::max() || text.startsWith(QLatin1Char('-')))
            return invalid;
        return QString::number(v);
    }
    case NmSyntax::TimeTicks: {
        std::uint32_t ticks = 0;
        return NmTimeTicks::fromText(text, ticks) ? QString::number(ticks) : invalid;
    }
    case NmSyntax::Counter64: {
        const qulonglong v = text.toULongLong(&ok);
        if (!ok || text.startsWith(QLatin1Char('-')))
            return invalid;
        // High word first, matching decode: 4294967301 gives "1.5".
        return QStringLiteral("%1.%2").arg(static_cast<std::uint32_t>(v >> 32)).arg(static_cast<std::uint32_t>(v));
    }
    case NmSyntax::Real: {
        double v = 0;
        return NmValueCodec::parseReal(text, v) ? doubleSubIds(v) : invalid;
    }
    case NmSyntax::DayCount: {
        double v = 0;
        return NmDayCount::fromText(text, v) ? doubleSubIds(v) : invalid;
    }
    case NmSyntax::IpAddress:
    case NmSyntax::NsapAddress: {
        QByteArray four;
        // Four octets as plain dotted decimals with no length.
        return NmValueCodec::parseIpv4(text, four) ? dottedOctets(four, false) : invalid;
    }
    case NmSyntax::MacAddress: {
        const QByteArray o = NmHexText::toOctets(value);
        // Only the first six octets are kept; fewer than six give an empty text.
        return o.size() < 6 ? QString() : dottedOctets(o.left(6), false);
    }
    case NmSyntax::Ipv6Address: {
        const QByteArray o = NmHexText::toOctets(value);
        return o.size() < 16 ? QString() : dottedOctets(implied ? o : o.left(16), false);
    }
    case NmSyntax::InetAddress:
        // A text of 32 or more characters is read as hexadecimal and cut to sixteen octets.
        if (value.size() >= 32)
            return dottedOctets(NmHexText::toOctets(value).left(16), false);
        // A dotted address is its own four sub-identifiers.
        return value;
    case NmSyntax::DateAndTime: {
        NmDateTime dt;
        return dt.fromText(value) ? dottedOctets(dt.toOctets(), false) : invalid;
    }
    case NmSyntax::DisplayString:
        // Without implied the octet count leads, as decode expects.
        return dottedOctets(NmValueCodec::displayOctets(value), !implied);
    case NmSyntax::ObjectId: {
        // An empty identifier is a zero count, or nothing at all when implied.
        if (text.isEmpty())
            return implied ? QString() : QStringLiteral("0");
        SnmpOid oid;
        if (!SnmpOid::parse(text, oid))
            return invalid;
        const QString dotted = oid.toString();
        return implied ? dotted : QString::number(oid.size()) + QLatin1Char('.') + dotted;
    }
    case NmSyntax::Null:
        return QString();
    default:
        // The other hexadecimal syntaxes are runs of octets of any length.
        if (!NmValueCodec::isHexOctetSyntax(syntax))
            NmException::raiseLibrary(NmSNMPStatus::BadSyntax);
        // Same length rule as DisplayString: a count first unless implied.
        return dottedOctets(NmHexText::toOctets(value), !implied);
    }
}
