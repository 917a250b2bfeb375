/*
 * Converts object identifiers between dotted-decimal text and sub-identifier lists, and tests
 * prefixes; parse is the only validator, and fromString wraps it.
 */
#include "snmp/SnmpOid.h"

bool SnmpOid::parse(QStringView text, SnmpOid& out)
{
    out.m_ids.clear();
    if (text.startsWith(u'.'))
        text = text.mid(1);
    if (text.isEmpty())
        return false;
    std::vector<std::uint32_t> ids;
    // Digits accumulate in 64 bits so that a sub-identifier past 2^32-1 is caught at the digit
    // that overflows it; for example, 4294967296 fails.
    std::uint64_t value = 0;
    bool inNumber = false;
    for (const QChar c : text) {
        if (c == u'.') {
            // A dot with no digits before it rejects "1..3"; the size check before each push caps
            // the result at MaxLength parts.
            if (!inNumber || ids.size() >= MaxLength)
                return false;
            ids.push_back(static_cast<std::uint32_t>(value));
            value = 0;
            inNumber = false;
        } else if (c >= u'0' && c <= u'9') {
            value = value * 10 + static_cast<std::uint64_t>(c.unicode() - u'0');
            if (value > 0xFFFFFFFFull)
                return false;
            inNumber = true;
        } else {
            return false;
        }
    }
    // A trailing dot leaves inNumber false, so "1.3." fails.
    if (!inNumber || ids.size() >= MaxLength)
        return false;
    ids.push_back(static_cast<std::uint32_t>(value));
    out.m_ids = std::move(ids);
    return true;
}

SnmpOid SnmpOid::fromString(QStringView text)
{
    SnmpOid oid;
    parse(text, oid);
    return oid;
}

QString SnmpOid::toString() const
{
    QString text;
    text.reserve(static_cast<qsizetype>(m_ids.size() * 4));
    for (std::size_t i = 0; i < m_ids.size(); ++i) {
        if (i)
            text += u'.';
        text += QString::number(m_ids[i]);
    }
    return text;
}

bool SnmpOid::startsWith(const SnmpOid& prefix) const
{
    // A prefix longer than this OID never matches; an empty prefix matches every OID.
    if (prefix.m_ids.size() > m_ids.size())
        return false;
    return std::equal(prefix.m_ids.begin(), prefix.m_ids.end(), m_ids.begin());
}
