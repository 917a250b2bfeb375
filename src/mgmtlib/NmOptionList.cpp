/*
 * Maps between option names and values for three kinds of list: integer values from NmOptionPair
 * tables, and text values compared whole or by prefix. The constructors copy a table up to its
 * entry with a null name. Lookups scan in table order and take the first match, with case
 * sensitivity fixed at construction. valueToName and nameToValue hand the input back unchanged
 * when nothing matches.
 */
#include "mgmtlib/NmOptionList.h"

NmOptionList::NmOptionList(const NmOptionPair* table, bool caseSensitive)
    : m_kind(IntegerValues), m_caseSensitive(caseSensitive)
{
    append(table);
}

NmOptionList::NmOptionList(const NmOptionTextPair* table, Kind kind, bool caseSensitive)
    : m_kind(kind), m_caseSensitive(caseSensitive)
{
    append(table);
}

void NmOptionList::append(const NmOptionPair* table)
{
    // Stops at the first null name, and a null table adds nothing; the number is also kept as
    // decimal text.
    for (const NmOptionPair* p = table; p && p->name; ++p)
        m_entries.push_back(Entry{p->value, QString::number(p->value), QString::fromUtf8(p->name)});
}

void NmOptionList::append(const NmOptionTextPair* table)
{
    for (const NmOptionTextPair* p = table; p && p->name; ++p)
        m_entries.push_back(Entry{0, QString::fromUtf8(p->value ? p->value : ""), QString::fromUtf8(p->name)});
}

bool NmOptionList::equal(const QString& a, const QString& b) const
{
    if (m_caseSensitive)
        return a == b;
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool NmOptionList::isPrefix(const QString& prefix, const QString& text) const
{
    return text.startsWith(prefix, m_caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
}

int NmOptionList::indexOfName(const QString& text) const
{
    for (int i = 0; i < count(); ++i) {
        const QString& name = at(i).name;
        // With TextPrefixes an entry matches when its name starts the text, so an earlier shorter
        // name wins over a later longer one.
        if (m_kind == TextPrefixes ? isPrefix(name, text) : equal(name, text))
            return i;
    }
    return -1;
}

int NmOptionList::indexOfValue(const QString& text) const
{
    if (m_kind == IntegerValues) {
        bool ok = false;
        const int number = text.toInt(&ok);
        if (!ok)
            return -1; // "(NULL)" and every other non-number
        for (int i = 0; i < count(); ++i)
            if (at(i).number == number)
                return i;
        return -1;
    }
    for (int i = 0; i < count(); ++i) {
        const QString& value = at(i).value;
        if (m_kind == TextPrefixes ? isPrefix(value, text) : equal(value, text))
            return i;
    }
    return -1;
}

QString NmOptionList::valueToName(const QString& text) const
{
    const int i = indexOfValue(text);
    if (i < 0)
        return text;
    if (m_kind == TextPrefixes)
        return at(i).name + text.mid(at(i).value.size());
    return at(i).name;
}

QString NmOptionList::nameToValue(const QString& text) const
{
    const int i = indexOfName(text);
    if (i < 0)
        return text;
    if (m_kind == TextPrefixes)
        return at(i).value + text.mid(at(i).name.size());
    return at(i).value;
}

int NmOptionList::indexOfNameOrValue(const QString& text) const
{
    const int i = indexOfName(text);
    // Names are tried first, so a text that is both a name and a value resolves as a name.
    return i >= 0 ? i : indexOfValue(text);
}
