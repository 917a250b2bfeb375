/*
 * Maps the LLDP BITS columns between the first octet of a hexadecimal value and comma-separated
 * names. Each kind has a fixed list of eight names, where index i stands for mask 0x80 >> i and an
 * empty entry marks an unnamed bit. Every other function derives its masks from that list.
 * valueOfText also merges the result with the previously reported value.
 */
#include "windows/LldpBitNames.h"

#include "mgmtlib/NmHexText.h"

namespace {

constexpr int BitsPerOctet = 8;

} // namespace

QStringList LldpBitNames::names(Kind kind)
{
    switch (kind) {
    case Kind::PortTlvs:
        // Each kind lists exactly eight entries, because the callers index them from 0 to 7
        // without checking.
        return {QStringLiteral("Port Description"), QStringLiteral("System Name"), QStringLiteral("System Description"),
                QStringLiteral("System Capabilities"), {}, {}, {}, {}};
    case Kind::Dot3Tlvs:
        return {QStringLiteral("macPhyConfigStatus"), {}, QStringLiteral("linkAggregation"),
                QStringLiteral("maxFrameSize"), {}, {}, {}, {}};
    case Kind::LinkAggregation:
        return {QStringLiteral("aggCapable"), QStringLiteral("aggEnabled"), {}, {}, {}, {}, {}, {}};
    case Kind::SystemCapabilities:
        return {QStringLiteral("other"),  QStringLiteral("repeater"),  QStringLiteral("bridge"),
                QStringLiteral("wlanAccessPoint"), QStringLiteral("router"), QStringLiteral("telephone"),
                QStringLiteral("docsisCableDevice"), QStringLiteral("stationOnly")};
    }
    return {};
}

std::uint8_t LldpBitNames::namedMask(Kind kind)
{
    const QStringList all = names(kind);
    std::uint8_t mask = 0;
    for (int i = 0; i < BitsPerOctet; ++i)
        if (!all[i].isEmpty())
            mask |= std::uint8_t(0x80 >> i);
    return mask;
}

std::uint8_t LldpBitNames::firstOctet(const QString& valueText)
{
    int value = 0;
    // Reads at most two digits. "A0 01" gives 0xA0, a lone "7" gives 7, and "(NULL)" stops at once
    // and gives 0.
    for (int i = 0; i < 2 && i < valueText.size(); ++i) {
        const int digit = NmHexText::digitValue(valueText[i]);
        if (digit < 0)
            break;
        value = value * 16 + digit;
    }
    return std::uint8_t(value);
}

QString LldpBitNames::text(Kind kind, std::uint8_t bits)
{
    const QStringList all = names(kind);
    const QString blank = QStringLiteral(" ");
    QString text = blank;
    for (int i = 0; i < BitsPerOctet; ++i) {
        if (all[i].isEmpty() || !(bits & (0x80 >> i)))
            continue;
        if (text != blank)
            text += QLatin1Char(',');
        text += all[i];
    }
    return text;
}

std::uint8_t LldpBitNames::bitsOfText(Kind kind, const QString& text)
{
    const QStringList all = names(kind);
    std::uint8_t bits = 0;
    for (int i = 0; i < BitsPerOctet; ++i)
        if (!all[i].isEmpty() && text.contains(all[i]))
            bits |= std::uint8_t(0x80 >> i);
    return bits;
}

QString LldpBitNames::valueOfText(Kind kind, const QString& text, const QString& previousValue)
{
    // A marker such as "(NULL)" or any text that is no hexadecimal value
    // gives nothing to take over.
    bool hex = true;
    // An empty previous value passes this test.
    for (const QChar c : previousValue)
        hex = hex && (NmHexText::isHexDigit(c) || c == QLatin1Char(' '));
    const QByteArray previous = hex ? NmHexText::toOctets(previousValue) : QByteArray();
    // Example: previous "FF 02" for Dot3Tlvs keeps 0xFF & ~0xB0 = 0x4F. The text "linkAggregation"
    // adds 0x20, so the first octet is 0x6F.
    const std::uint8_t kept = previous.isEmpty() ? 0 : std::uint8_t(previous[0]) & std::uint8_t(~namedMask(kind));
    const std::uint8_t first = kept | bitsOfText(kind, text);
    // No leading zero: a first octet of 0x05 gives "5" when it is the only octet.
    QString value = QString::number(first, 16).toUpper();
    if (previous.size() > 1) {
        // Later octets follow whole, so the first takes its two digits.
        value = value.rightJustified(2, QLatin1Char('0')) + NmHexText::fromOctets(previous.mid(1));
    }
    return value;
}
