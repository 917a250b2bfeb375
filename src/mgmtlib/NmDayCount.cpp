/*
 * Converts between QDateTime and a floating day count: the whole part counts days from 1899-12-30,
 * and the fraction is the milliseconds since midnight over a day's milliseconds. toText goes
 * through toDateTime, so both refuse the same numbers.
 */
#include "mgmtlib/NmDayCount.h"

#include <cmath>

namespace {

const QDate epoch(1899, 12, 30);
constexpr double msPerDay = 86400000.0;
// 0001-01-01 and 9999-12-31 as day counts.
constexpr double lowestDay = -693593.0;
constexpr double highestDay = 2958466.0;

} // namespace

double NmDayCount::now()
{
    return fromDateTime(QDateTime::currentDateTime());
}

double NmDayCount::fromDateTime(const QDateTime& dateTime)
{
    // Example: 1899-12-29 06:00 is -1 days plus 0.25 of a day, giving -1.25; toDateTime truncates
    // that back to day -1 and a fraction of 6:00.
    const double days = static_cast<double>(epoch.daysTo(dateTime.date()));
    const double fraction = dateTime.time().msecsSinceStartOfDay() / msPerDay;
    // Before the epoch the fraction still counts forward from midnight.
    return days >= 0 ? days + fraction : days - fraction;
}

bool NmDayCount::toDateTime(double dayCount, QDateTime& out)
{
    // Counts from lowestDay up to, but not including, highestDay are accepted.
    if (!std::isfinite(dayCount) || dayCount < lowestDay || dayCount >= highestDay)
        return false;
    double whole = std::trunc(dayCount);
    long long ms = std::llround(std::fabs(dayCount - whole) * msPerDay);
    // A fraction within half a millisecond of a whole day rounds to 86400000 ms, which QTime
    // cannot hold.
    if (ms >= static_cast<long long>(msPerDay)) {
        // Rounded up to the next midnight.
        ms = 0;
        whole += dayCount < 0 ? -1 : 1;
    }
    const QDate date = epoch.addDays(static_cast<qint64>(whole));
    out = QDateTime(date, QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)));
    return out.isValid();
}

bool NmDayCount::toText(double dayCount, QString& text)
{
    QDateTime dt;
    if (!toDateTime(dayCount, dt))
        return false;
    text = dt.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
    return true;
}

bool NmDayCount::fromText(const QString& text, double& dayCount)
{
    // A date-only form yields midnight of that day.
    static const char* const formats[] = {
        "yyyy/M/d H:m:s", "yyyy/M/d H:m", "yyyy/M/d",
        "yyyy-M-d H:m:s", "yyyy-M-d H:m", "yyyy-M-d",
    };
    const QString trimmed = text.trimmed();
    for (const char* format : formats) {
        const QDateTime dt = QDateTime::fromString(trimmed, QLatin1String(format));
        if (dt.isValid()) {
            dayCount = fromDateTime(dt);
            return true;
        }
    }
    return false;
}
