#include "mgmtlib/NmWidgetListItem.h"

#include <QTreeWidget>

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isHex(QChar c)
{
    return isDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// Six octets of two hex digits, separated by '-' or ':'.
bool isMacAddress(QStringView text)
{
    if (text.size() != 17)
        return false;
    for (qsizetype i = 0; i < 17; ++i) {
        const QChar c = text[i];
        if (i % 3 == 2 ? (c != u'-' && c != u':') : !isHex(c))
            return false;
    }
    return true;
}

int hexValue(QChar c)
{
    return isDigit(c) ? c.unicode() - u'0' : (c.toLower().unicode() - u'a' + 10);
}

int compareMac(QStringView a, QStringView b)
{
    for (qsizetype i = 0; i < 17; i += 3) {
        const int x = hexValue(a[i]) * 16 + hexValue(a[i + 1]);
        const int y = hexValue(b[i]) * 16 + hexValue(b[i + 1]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

} // namespace

bool NmWidgetListItem::IsMacAddress(QStringView text)
{
    return isMacAddress(text);
}

std::u32string NmWidgetListItem::SortKey(QStringView text, bool asMac)
{
    std::u32string key;
    if (asMac) {
        for (qsizetype i = 0; i < 17; i += 3)
            key.push_back(char32_t(hexValue(text[i]) * 16 + hexValue(text[i + 1])));
        return key;
    }
    // A run of digits: a mark below every other character (digits sort
    // first), the count of its digits past the leading zeros (the longer
    // number is the larger), then those digits. Any other character: its
    // case-folded code, above the mark.
    constexpr char32_t digitRun = 1;
    constexpr char32_t otherBase = 16;
    key.reserve(std::size_t(text.size()) + 4);
    for (qsizetype i = 0; i < text.size();) {
        if (isDigit(text[i])) {
            while (i < text.size() && text[i] == u'0')
                ++i;
            qsizetype end = i;
            while (end < text.size() && isDigit(text[end]))
                ++end;
            key.push_back(digitRun);
            key.push_back(char32_t(end - i));
            for (; i < end; ++i)
                key.push_back(text[i].unicode());
            continue;
        }
        key.push_back(otherBase + text[i].toCaseFolded().unicode());
        ++i;
    }
    return key;
}

int NmWidgetListItem::Compare(QStringView a, QStringView b)
{
    if (isMacAddress(a) && isMacAddress(b))
        return compareMac(a, b);
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (isDigit(a[i]) && isDigit(b[j])) {
            // Numbers of any length, without converting: skip leading
            // zeros, then the longer run is the larger number.
            while (i < a.size() && a[i] == u'0')
                ++i;
            while (j < b.size() && b[j] == u'0')
                ++j;
            qsizetype ei = i, ej = j;
            while (ei < a.size() && isDigit(a[ei]))
                ++ei;
            while (ej < b.size() && isDigit(b[ej]))
                ++ej;
            if (ei - i != ej - j)
                return ei - i < ej - j ? -1 : 1;
            for (; i < ei; ++i, ++j)
                if (a[i] != b[j])
                    return a[i] < b[j] ? -1 : 1;
            continue;
        }
        const QChar x = a[i].toCaseFolded(), y = b[j].toCaseFolded();
        if (x != y) {
            // Digits before other characters, so "9" comes before "a".
            if (isDigit(x) != isDigit(y))
                return isDigit(x) ? -1 : 1;
            return x < y ? -1 : 1;
        }
        ++i;
        ++j;
    }
    if (i < a.size() || j < b.size())
        return i < a.size() ? 1 : -1;
    // Equal but for case or leading zeros: a fixed order all the same.
    const int exact = a.compare(b);
    return exact < 0 ? -1 : (exact > 0 ? 1 : 0);
}

bool NmWidgetListItem::operator<(const QTreeWidgetItem& other) const
{
    if (m_place >= 0 && other.type() == ItemType) {
        const int otherPlace = static_cast<const NmWidgetListItem&>(other).m_place;
        if (otherPlace >= 0)
            return m_place < otherPlace;
    }
    const QTreeWidget* view = treeWidget();
    const int column = view ? view->sortColumn() : 0;
    return Compare(text(column), other.text(column)) < 0;
}
