#pragma once
// TimeTicks (hundredths of a second) in the printable form value texts use:
// "h:mm:ss.hh" under one day, "1 day h:mm:ss.hh", "n days, h:mm:ss.hh".
#include <QString>
#include <QStringView>
#include <cstdint>

class NmTimeTicks {
public:
    static QString toText(std::uint32_t ticks);
    // Reads the printable form, or a plain tick count. False (ticks
    // untouched) for any other text or a value above 2^32-1 ticks.
    static bool fromText(QStringView text, std::uint32_t& ticks);
};
