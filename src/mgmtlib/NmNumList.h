#pragma once
// A list of numbers read from a text such as "1,3,5" or "10.0.2": input
// checks use it for their bounds and choices, windows for selections and
// bit-number lists. Parsing never fails: each element is the decimal value
// of its digits, a fraction after "." is read but never changes the value,
// and there is no sign and no range check ("1,,3" is 1, 0, 3).
#include <QChar>
#include <QString>
#include <QStringView>

#include <concepts>
#include <type_traits>
#include <vector>

template <typename T>
    requires std::same_as<T, int> || std::same_as<T, unsigned int>
class NmNumList {
public:
    explicit NmNumList(QChar separator = QLatin1Char('.')) : m_separator(separator) {}
    NmNumList(QStringView text, QChar separator) : m_separator(separator) { parse(text); }

    QChar separator() const { return m_separator; }
    void setSeparator(QChar separator) { m_separator = separator; }

    // Replaces the contents by the numbers of the text.
    void parse(QStringView text)
    {
        m_items.clear();
        if (text.isEmpty())
            return;
        m_items.assign(static_cast<std::size_t>(text.count(m_separator)) + 1, T{});
        std::size_t current = 0;
        // Unsigned arithmetic so that a long digit run wraps instead of
        // overflowing a signed element.
        unsigned int value = 0;
        bool inFraction = false;
        for (const QChar c : text) {
            if (c == m_separator) {
                m_items[current++] = static_cast<T>(value);
                value = 0;
                inFraction = false;
            } else if (c == QLatin1Char('.')) {
                inFraction = true;
            } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
                // Fraction digits are tenths, hundredths, ...: cut back to the
                // whole number they never count.
                if (!inFraction)
                    value = value * 10u + static_cast<unsigned int>(c.unicode() - u'0');
            }
            // Any other character carries no digit and is skipped.
        }
        m_items[current] = static_cast<T>(value);
    }
    void parse(const QString& text) { parse(QStringView(text)); }

    int count() const { return static_cast<int>(m_items.size()); }
    bool isEmpty() const { return m_items.empty(); }
    // No bounds check: callers stay below count().
    T at(int i) const { return m_items[static_cast<std::size_t>(i)]; }
    T operator[](int i) const { return at(i); }

    // Position of the first element equal to the value, or -1.
    int indexOf(T value) const
    {
        for (std::size_t i = 0; i < m_items.size(); ++i)
            if (m_items[i] == value)
                return static_cast<int>(i);
        return -1;
    }
    bool contains(T value) const { return indexOf(value) >= 0; }

    // Every element lies in [lower, upper]; true for an empty list.
    bool allBetween(T lower, T upper) const
        requires std::same_as<T, unsigned int>
    {
        for (const T v : m_items)
            if (v < lower || v > upper)
                return false;
        return true;
    }

    const std::vector<T>& items() const { return m_items; }

private:
    std::vector<T> m_items;
    QChar m_separator;
};
