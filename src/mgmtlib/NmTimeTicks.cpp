/*
 * Converts TimeTicks between a raw count and the day and clock text. It divides by fixed
 * hundredths-per-unit constants in one direction, and parses digit runs and literal separators in
 * the other. It uses 64-bit arithmetic so that overflow is caught before the value is narrowed.
 */
#include "mgmtlib/NmTimeTicks.h"

namespace {

// Hundredths of a second in a day, an hour and a minute.
constexpr std::uint64_t perDay = 8640000;
constexpr std::uint64_t perHour = 360000;
constexpr std::uint64_t perMinute = 6000;

// Reads decimal digits at pos; false when there are none or too many.
bool digits(QStringView text, qsizetype& pos, std::uint64_t& value, int maxDigits = 10)
{
    const qsizetype start = pos;
    value = 0;
    while (pos < text.size() && text[pos] >= QLatin1Char('0') && text[pos] <= QLatin1Char('9')) {
        // Going past maxDigits fails instead of stopping, so "123" read with maxDigits 2 is
        // refused rather than split.
        if (pos - start >= maxDigits)
            return false;
        value = value * 10 + static_cast<unsigned>(text[pos].unicode() - u'0');
        ++pos;
    }
    return pos > start;
}

bool expect(QStringView text, qsizetype& pos, QLatin1StringView literal)
{
    if (!text.mid(pos).startsWith(literal))
        return false;
    pos += literal.size();
    return true;
}

} // namespace

QString NmTimeTicks::toText(std::uint32_t ticks)
{
    std::uint64_t t = ticks;
    // Example: 9000123 ticks is 1 day with 360123 left, which is 1 hour, 0 minutes, 1 second and
    // 23 hundredths, giving "1 day 1:00:01.23".
    const std::uint64_t days = t / perDay;
    t %= perDay;
    const std::uint64_t hours = t / perHour;
    t %= perHour;
    const std::uint64_t minutes = t / perMinute;
    t %= perMinute;
    const std::uint64_t seconds = t / 100;
    const std::uint64_t hundredths = t % 100;
    const QString clock = QStringLiteral("%1:%2:%3.%4")
                              .arg(hours)
                              .arg(minutes, 2, 10, QLatin1Char('0'))
                              .arg(seconds, 2, 10, QLatin1Char('0'))
                              .arg(hundredths, 2, 10, QLatin1Char('0'));
    if (days == 0)
        return clock;
    if (days == 1)
        return QStringLiteral("1 day ") + clock;
    return QStringLiteral("%1 days, ").arg(days) + clock;
}

bool NmTimeTicks::fromText(QStringView text, std::uint32_t& ticks)
{
    text = text.trimmed();
    qsizetype pos = 0;
    std::uint64_t first = 0;
    if (!digits(text, pos, first))
        return false;
    // Digits up to the end mean a raw count, such as "500"; anything after them must be the
    // printable form.
    if (pos == text.size()) {
        if (first > 0xFFFFFFFFull)
            return false;
        ticks = static_cast<std::uint32_t>(first);
        return true;
    }
    std::uint64_t days = 0;
    std::uint64_t hours = first;
    // Without a day part the first number is the hours, which have no cap, so "30:00:00.00" is
    // read as 10800000 ticks.
    if (expect(text, pos, QLatin1StringView(" day ")) || expect(text, pos, QLatin1StringView(" days, "))) {
        days = first;
        if (!digits(text, pos, hours))
            return false;
    }
    std::uint64_t minutes = 0, seconds = 0, hundredths = 0;
    if (!expect(text, pos, QLatin1StringView(":")) || !digits(text, pos, minutes, 2)
        || !expect(text, pos, QLatin1StringView(":")) || !digits(text, pos, seconds, 2)
        || !expect(text, pos, QLatin1StringView(".")) || !digits(text, pos, hundredths, 2) || pos != text.size())
        return false;
    if (minutes > 59 || seconds > 59)
        return false;
    const std::uint64_t total = days * perDay + hours * perHour + minutes * perMinute + seconds * 100 + hundredths;
    // "50 days, 0:00:00.00" gives 432000000 and passes; "500 days, 0:00:00.00" gives 4320000000
    // and is refused.
    if (total > 0xFFFFFFFFull)
        return false;
    ticks = static_cast<std::uint32_t>(total);
    return true;
}
