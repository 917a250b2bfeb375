#pragma once
// The LLDP BITS columns that the windows show as names: one fixed table of
// masks (within the first octet of the value) and names per column kind,
// always taken from the highest mask down.
//
// The text of a set starts as a single blank; each name of a set bit is
// appended, directly while the text is still that blank, otherwise after a
// comma: 0xA0 of the port TLVs reads " Port Description,System Description",
// no bit reads " ".
#include <QString>
#include <QStringList>
#include <cstdint>

class LldpBitNames {
public:
    enum class Kind {
        PortTlvs,           // lldpPortConfigTLVsTxEnable
        Dot3Tlvs,           // lldpXdot3PortConfigTLVsTxEnable (powerViaMDI has no name)
        LinkAggregation,    // the link aggregation status, local and remote
        SystemCapabilities, // system capabilities, local and remote
    };

    // The names of the kind by mask, 0x80 first; empty for a bit without a name.
    static QStringList names(Kind kind);
    // The masks that have a name.
    static std::uint8_t namedMask(Kind kind);

    // The first octet of a value text as the bindings show octet strings
    // (hexadecimal, the first octet's two digits first): the leading
    // hexadecimal digits, either case, up to the first other character or
    // the end of the first octet; 0 when the text begins with no digit.
    static std::uint8_t firstOctet(const QString& valueText);
    static QString text(Kind kind, std::uint8_t bits);
    static QString textOfValue(Kind kind, const QString& valueText) { return text(kind, firstOctet(valueText)); }
    // Every name of the kind that occurs anywhere in the text sets its mask.
    static std::uint8_t bitsOfText(Kind kind, const QString& text);

    // The value text to write for the names in the text: hexadecimal
    // without leading zeros ("0" for none). Bits the kind has no name for
    // and the octets after the first are taken over from the value the
    // device reported (previousValue), so a write never turns off what no
    // control stands for.
    static QString valueOfText(Kind kind, const QString& text, const QString& previousValue = QString());
};
