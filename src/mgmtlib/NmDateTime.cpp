/*
 * Converts the DateAndTime value between its fields, its text and its octets. An anonymous Scanner
 * reads signed decimal numbers and single literal characters from a moving position. scan drives
 * the Scanner over a pattern of 'd' placeholders and literals. fromText tries three such patterns
 * in turn and narrows the numbers into the fields, while isValidText judges the strict form with a
 * regular expression and calendar rules. The octet form puts the year's high byte first.
 */
#include "mgmtlib/NmDateTime.h"

#include <QDateTime>
#include <QRegularExpression>

#include <algorithm>
#include <iterator>

namespace {

// Reads the text the way the C scanner's "%d" and literal characters do,
// keeping every number the text supplied even when a later part fails.
class Scanner {
public:
    explicit Scanner(const QString& text) : m_text(text) {}

    // Skips blanks and at most one sign, then needs at least one digit; on failure the position is
    // left where it was.
    bool number(long long& value)
    {
        qsizetype p = m_pos;
        while (p < m_text.size() && m_text[p].isSpace())
            ++p;
        bool negative = false;
        if (p < m_text.size() && (m_text[p] == QLatin1Char('+') || m_text[p] == QLatin1Char('-'))) {
            negative = m_text[p] == QLatin1Char('-');
            ++p;
        }
        const qsizetype digitsStart = p;
        unsigned long long v = 0;
        // Once v reaches 100000000000, further digits are still consumed but ignored, so v stays
        // below 10^12 and fits a long long: twelve 9s give 999999999999, and a thirteenth 9 is
        // dropped.
        while (p < m_text.size() && m_text[p] >= QLatin1Char('0') && m_text[p] <= QLatin1Char('9')) {
            // Saturate long digit runs instead of overflowing.
            if (v < 100000000000ULL)
                v = v * 10 + static_cast<unsigned>(m_text[p].unicode() - u'0');
            ++p;
        }
        if (p == digitsStart)
            return false;
        m_pos = p;
        value = negative ? -static_cast<long long>(v) : static_cast<long long>(v);
        return true;
    }

    bool literal(char c)
    {
        if (m_pos < m_text.size() && m_text[m_pos] == QLatin1Char(c)) {
            ++m_pos;
            return true;
        }
        return false;
    }

private:
    // A reference, so the Scanner must not outlive the text it was given; scan keeps it local.
    const QString& m_text;
    qsizetype m_pos = 0;
};

// Scans "%d-%d-%d,%d:%d:%d.%d" and then the given tail of literals and
// numbers; returns how many numbers were read.
int scan(const QString& text, const char* tail, long long (&out)[9])
{
    static const char* const head = "d-d-d,d:d:d.d";
    Scanner s(text);
    int count = 0;
    // Numbers fill out in order: the head's seven go to out[0..6] and a tail's two to out[7] and
    // out[8], so nine is the most any pattern here reads.
    for (const char* pattern : {head, tail}) {
        for (const char* f = pattern; *f; ++f) {
            if (*f == 'd') {
                if (!s.number(out[count]))
                    return count;
                ++count;
            } else if (!s.literal(*f)) {
                return count;
            }
        }
    }
    return count;
}

} // namespace

NmDateTime::NmDateTime()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    year = static_cast<std::uint16_t>(d.year());
    month = static_cast<std::uint8_t>(d.month());
    day = static_cast<std::uint8_t>(d.day());
    hour = static_cast<std::uint8_t>(t.hour());
    minutes = static_cast<std::uint8_t>(t.minute());
    seconds = static_cast<std::uint8_t>(t.second());
}

NmDateTime::NmDateTime(const QString& text)
{
    fromText(text);
}

bool NmDateTime::fromText(const QString& text)
{
    long long v[9] = {};
    char dir = '+';
    bool matched = false;
    if (scan(text, ",+d:d", v) == 9) {
        matched = true;
    } else {
        long long w[9] = {};
        // The '-' attempt scans into w, so its partial numbers reach v only when it matches fully.
        if (scan(text, ",-d:d", w) == 9) {
            std::copy(std::begin(w), std::end(w), std::begin(v));
            dir = '-';
            matched = true;
        } else {
            // A failed '+' attempt may already have stored an offset hour, as with ",+5" and no
            // colon; clearing v and rescanning only the head leaves the offset fields 0.
            std::fill(std::begin(v), std::end(v), 0);
            matched = scan(text, "", v) == 7;
        }
    }
    // The casts keep the low bits: a year of 70000 is stored as 4464, and a month of 300 as 44.
    year = static_cast<std::uint16_t>(v[0]);
    month = static_cast<std::uint8_t>(v[1]);
    day = static_cast<std::uint8_t>(v[2]);
    hour = static_cast<std::uint8_t>(v[3]);
    minutes = static_cast<std::uint8_t>(v[4]);
    seconds = static_cast<std::uint8_t>(v[5]);
    deciSeconds = static_cast<std::uint8_t>(v[6]);
    direction = dir;
    utcHours = static_cast<std::uint8_t>(v[7]);
    utcMinutes = static_cast<std::uint8_t>(v[8]);
    return matched;
}

QString NmDateTime::toText() const
{
    QString text = QStringLiteral("%1-%2-%3,%4:%5:%6.%7")
                       .arg(year).arg(month).arg(day)
                       .arg(hour).arg(minutes).arg(seconds).arg(deciSeconds);
    // A zero offset is left out whatever its direction, so reading such a text back gives
    // direction '+'.
    if ((utcHours != 0 || utcMinutes != 0) && (direction == '+' || direction == '-'))
        text += QStringLiteral(",%1%2:%3").arg(QLatin1Char(direction)).arg(utcHours).arg(utcMinutes);
    return text;
}

QByteArray NmDateTime::toOctets() const
{
    QByteArray o(OctetCount, '\0');
    // Example: year 1992 (0x07C8) gives octets 0x07 then 0xC8.
    o[0] = static_cast<char>(year >> 8);
    o[1] = static_cast<char>(year & 0xFF);
    o[2] = static_cast<char>(month);
    o[3] = static_cast<char>(day);
    o[4] = static_cast<char>(hour);
    o[5] = static_cast<char>(minutes);
    o[6] = static_cast<char>(seconds);
    o[7] = static_cast<char>(deciSeconds);
    o[8] = direction;
    o[9] = static_cast<char>(utcHours);
    o[10] = static_cast<char>(utcMinutes);
    return o;
}

bool NmDateTime::fromOctets(const QByteArray& octets)
{
    // Fewer than 8 octets leave every field unchanged; 8 to 10 octets read the date and time only
    // and reset the offset to +0:0 below.
    if (octets.size() < 8)
        return false;
    // Each octet is widened as unsigned, so an octet such as 0xC8 adds 200 to the year rather than
    // a sign-extended negative value.
    auto at = [&](int i) { return static_cast<std::uint8_t>(octets[i]); };
    year = static_cast<std::uint16_t>((at(0) << 8) | at(1));
    month = at(2);
    day = at(3);
    hour = at(4);
    minutes = at(5);
    seconds = at(6);
    deciSeconds = at(7);
    if (octets.size() >= OctetCount) {
        direction = octets[8];
        utcHours = at(9);
        utcMinutes = at(10);
    } else {
        direction = '+';
        utcHours = 0;
        utcMinutes = 0;
    }
    return true;
}

bool NmDateTime::isValidText(const QString& text)
{
    // The digit counts only bound each field's text; the values themselves are checked after the
    // match.
    static const QRegularExpression form(QStringLiteral(
        "^(\\d{1,4})-(\\d{1,2})-(\\d{1,2}),(\\d{1,2}):(\\d{1,2}):(\\d{1,2})\\.(\\d)(?:,[+-](\\d{1,2}):(\\d{1,2}))?$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return false;
    const auto field = [&match](int n) { return match.captured(n).toInt(); };
    // QDate::isValid rejects days the calendar lacks, such as 1991-2-29 or April 31.
    if (!QDate::isValid(field(1), field(2), field(3)) || field(4) > 23 || field(5) > 59 || field(6) > 59)
        return false;
    // hasCaptured(8) is false when the optional offset group took no part in the match; when it
    // did, the offset must be at most 13:59.
    return !match.hasCaptured(8) || (field(8) <= 13 && field(9) <= 59);
}
