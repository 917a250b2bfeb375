/*
 * Converts between hexadecimal bit-map octets and the port-list text that names their set bits,
 * such as "1-3,5". fromBitMap walks the ports upward and folds runs of set bits into ranges,
 * optionally appending its input in brackets; bracketedBitMap takes that bracketed part back out.
 * toBitMap checks each list entry through portNumber and sets bits nibble by nibble, sized by the
 * current hexadecimal text.
 */
#include "mgmtlib/NmPortList.h"
#include "mgmtlib/NmHexText.h"

#include <QList>

#include <vector>

namespace {

// Port numbers are plain decimal digits; anything else (signs, blanks inside,
// a unit:port form) is no port of this device.
int portNumber(QStringView text)
{
    text = text.trimmed();
    // Trimmed first, so " 5 " is port 5; six digits at most keep n far below the int limit.
    if (text.isEmpty() || text.size() > 6)
        return -1;
    int n = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
}

} // namespace

QString NmPortList::fromBitMap(const QString& hexOctets, bool bracketed)
{
    // Whole octets only; a lone trailing digit carries no octet.
    const qsizetype octets = hexOctets.size() / 2;
    const qsizetype ports = octets * 8;
    auto present = [&](qsizetype port) {
        const qsizetype bit = port - 1;
        const int high = NmHexText::digitValue(hexOctets[(bit / 8) * 2]);
        const int low = NmHexText::digitValue(hexOctets[(bit / 8) * 2 + 1]);
        const int octet = (high < 0 ? 0 : high) * 16 + (low < 0 ? 0 : low);
        // For octet E8 (11101000), port 1 tests 0x80 and is set, port 4 tests 0x10 and is clear,
        // and port 5 tests 0x08 and is set.
        return (octet & (0x80 >> (bit % 8))) != 0;
    };

    QString text;
    qsizetype port = 1;
    while (port <= ports) {
        if (!present(port)) {
            ++port;
            continue;
        }
        qsizetype last = port;
        // Extends the run while the next port is set: for E8, port 1 runs to 3 and gives "1-3",
        // then port 5 alone adds ",5".
        while (last + 1 <= ports && present(last + 1))
            ++last;
        if (!text.isEmpty())
            text += QLatin1Char(',');
        text += QString::number(port);
        if (last > port)
            text += QLatin1Char('-') + QString::number(last);
        port = last + 1;
    }
    if (text.isEmpty())
        text = QStringLiteral("0");
    if (bracketed)
        text += QLatin1Char('[') + hexOctets + QLatin1Char(']');
    return text;
}

bool NmPortList::toBitMap(const QString& portList, const QString& currentHex, QString& out)
{
    const qsizetype digits = currentHex.size();
    // Four ports per digit: currentHex "0000" allows ports 1 to 16. An empty currentHex allows
    // none, so only "all" or an empty list succeed there, giving "".
    const qsizetype ports = digits * 4;
    // One nibble per hexadecimal digit, high bit first.
    std::vector<unsigned char> nibbles(static_cast<std::size_t>(digits), 0);
    auto set = [&](qsizetype port) {
        const qsizetype bit = port - 1;
        // Port 6 is bit 5: nibble 1, mask 0x8 >> 1 = 0x4.
        nibbles[static_cast<std::size_t>(bit / 4)] |= static_cast<unsigned char>(0x8 >> (bit % 4));
    };

    const QString list = portList.trimmed();
    if (list == QLatin1String("all")) {
        for (qsizetype p = 1; p <= ports; ++p)
            set(p);
    } else if (!list.isEmpty()) {
        // An empty entry, as in "1,,2" or after a trailing comma, is no number and fails the whole
        // list.
        for (const QStringView entry : QStringView(list).split(QLatin1Char(','))) {
            const qsizetype dash = entry.indexOf(QLatin1Char('-'));
            int first = 0;
            int last = 0;
            if (dash >= 0) {
                first = portNumber(entry.left(dash));
                last = portNumber(entry.mid(dash + 1));
            } else {
                first = last = portNumber(entry);
            }
            // Bits set by earlier entries live only in the local nibbles, so out stays untouched
            // on failure.
            if (first < 1 || last < 1 || first > ports || last > ports || last < first)
                return false;
            for (int p = first; p <= last; ++p)
                set(p);
        }
    }

    static constexpr char16_t hex[] = u"0123456789abcdef";
    QString result(digits, Qt::Uninitialized);
    // Always lower case, whatever the case of currentHex: "1-3,5" with currentHex "00" gives
    // nibbles 14 and 8, so "e8".
    for (qsizetype i = 0; i < digits; ++i)
        result[i] = QChar(hex[nibbles[static_cast<std::size_t>(i)]]);
    out = result;
    return true;
}

QString NmPortList::bracketedBitMap(const QString& text)
{
    const qsizetype open = text.indexOf(QLatin1Char('['));
    if (open < 0)
        return QString();
    const qsizetype close = text.indexOf(QLatin1Char(']'), open + 1);
    if (close < 0)
        return QString();
    return text.mid(open + 1, close - open - 1);
}
