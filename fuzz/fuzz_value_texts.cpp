// Fuzzes the value-text parsers: number lists, port lists, date-times, day
// counts, hexadecimal octets, time ticks, the address checks and the value
// codec in both directions. The first byte picks the parser; the rest is
// the text (UTF-8, or raw octets where octets are read). For the value
// codec the second byte picks the syntax (and, from agent bindings, the
// binding's type) and the text follows it. Round trips that must hold are
// checked and abort when they do not.
#include "FuzzDriver.h"

#include "mgmtlib/NmAddressCheck.h"
#include "mgmtlib/NmDateTime.h"
#include "mgmtlib/NmDayCount.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmHexText.h"
#include "mgmtlib/NmNumList.h"
#include "mgmtlib/NmPortList.h"
#include "mgmtlib/NmTimeTicks.h"
#include "mgmtlib/NmValueCodec.h"
#include "snmp/SnmpVarBind.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

const std::uint32_t syntaxes[] = {1, 2, 3, 4, 5, 6, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73,
                                  74, 75, 76, 77, 78, 81, 0, 193, 255};

void check(bool condition)
{
    if (!condition)
        std::abort();
}

bool isCleanHex(const QString& text)
{
    if (text.size() % 2)
        return false;
    for (const QChar c : text)
        if (!NmHexText::isHexDigit(c))
            return false;
    return true;
}

} // namespace

std::vector<std::string> vrxFuzzDictionary()
{
    return {"1-3,5", "all", "E8", "FFFFC0", "2009-12-31,23:59:59.9,+8:0", ",-5:30", "1 day ", " days, ",
            "0:00:00.00", "2010/01/01 18:00:00", "192.168.0.1", "01-00-5E-00-00-01", "00.11.22.33.44.55",
            "FE800000000000000000000000000001", "(NULL)", "4294967295", "-2147483648", "1e308", "nan",
            "[", "]", "1.3.6.1.4.1"};
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint8_t selector = data[0];
    const QByteArray raw(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    const QString text = QString::fromUtf8(raw);

    switch (selector % 12) {
    case 0: {
        const QChar separator = QLatin1Char(selector & 0x10 ? ',' : '.');
        NmNumList<unsigned int> u(text, separator);
        NmNumList<int> s(text, separator);
        check(u.count() == s.count());
        check(u.count() == (text.isEmpty() ? 0 : static_cast<int>(text.count(separator)) + 1));
        for (int i = 0; i < u.count(); ++i)
            check(u.indexOf(u.at(i)) <= i);
        u.allBetween(1, 18);
        break;
    }
    case 1: {
        const QString list = NmPortList::fromBitMap(text, selector & 0x10);
        if (isCleanHex(text) && !(selector & 0x10)) {
            // The list sets exactly the bits it was made from.
            QString back;
            check(NmPortList::toBitMap(list == QLatin1String("0") ? QString() : list, text, back));
            check(back == text.toLower());
        }
        NmPortList::bracketedBitMap(list);
        break;
    }
    case 2: {
        // "list|current": a typed list against the current octets.
        const qsizetype bar = text.indexOf(QLatin1Char('|'));
        QString out = QStringLiteral("x");
        const QString current = bar >= 0 ? text.mid(bar + 1) : QStringLiteral("000000");
        if (NmPortList::toBitMap(bar >= 0 ? text.left(bar) : text, current, out))
            check(out.size() == current.size());
        else
            check(out == QLatin1String("x"));
        break;
    }
    case 3: {
        NmDateTime dt;
        if (dt.fromText(text)) {
            NmDateTime again;
            check(again.fromOctets(dt.toOctets()));
            check(again.toText() == NmDateTime(again.toText()).toText());
        }
        NmDateTime fromOctets;
        if (fromOctets.fromOctets(raw))
            fromOctets.toText();
        break;
    }
    case 4: {
        double days = 0;
        if (NmDayCount::fromText(text, days)) {
            QString back;
            check(NmDayCount::toText(days, back));
        }
        if (raw.size() >= 8) {
            QString t;
            NmDayCount::toText(NmValueCodec::doubleFromOctets(raw), t);
        }
        break;
    }
    case 5: {
        const QByteArray octets = NmHexText::toOctets(text);
        check(NmHexText::toOctets(NmHexText::fromOctets(octets)) == octets);
        check(NmHexText::fromOctets(raw).size() == raw.size() * 2);
        break;
    }
    case 6: {
        std::uint32_t ticks = 0;
        if (NmTimeTicks::fromText(text, ticks)) {
            std::uint32_t again = 0;
            check(NmTimeTicks::fromText(NmTimeTicks::toText(ticks), again) && again == ticks);
        }
        break;
    }
    case 7:
        NmAddressCheck::isIpv4Address(text);
        NmAddressCheck::isMulticastIpv4Address(text);
        NmAddressCheck::isIpv6HexAddress(text);
        if (NmAddressCheck::isMacAddress(text)) {
            NmAddressCheck::isMulticastMacAddress(text);
            NmAddressCheck::isUnicastMacAddress(text);
        }
        break;
    case 8:
    case 9: {
        // A typed value text into a binding of each syntax.
        if (raw.isEmpty())
            break;
        const std::uint32_t syntax = syntaxes[static_cast<std::uint8_t>(raw[0]) % std::size(syntaxes)];
        SnmpVarBind b;
        try {
            NmValueCodec::toBinding(syntax, QString::fromUtf8(raw.mid(1)), b);
            // What was loaded reads back without failing.
            NmValueCodec::toText(syntax, b);
        } catch (const NmException&) {
        }
        break;
    }
    default: {
        // Agent octets and numbers of any type read as each syntax.
        if (raw.isEmpty())
            break;
        const std::uint8_t pick = static_cast<std::uint8_t>(raw[0]);
        const std::uint32_t syntax = syntaxes[pick % std::size(syntaxes)];
        const QByteArray value = raw.mid(1);
        SnmpVarBind b;
        std::uint64_t number = 0;
        std::memcpy(&number, value.constData(), std::min<std::size_t>(8, static_cast<std::size_t>(value.size())));
        switch (pick / std::size(syntaxes) % 4) {
        case 0:
            b.setOctets(SnmpSyntax::OctetString, value);
            break;
        case 1:
            b.setInteger(static_cast<std::int32_t>(number));
            break;
        case 2:
            b.setCounter64(number);
            break;
        default:
            b.setObjectId(SnmpOid::fromString(QString::fromUtf8(value)));
            break;
        }
        try {
            NmValueCodec::toText(syntax, b);
        } catch (const NmException&) {
        }
        break;
    }
    }
    return 0;
}
