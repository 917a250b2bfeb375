#pragma once
// A colour map for front panel LEDs: a masked byte looked up in a list of
// (value, colour) entries. Colours are Windows colour values (0x00BBGGRR);
// -1 ends a table, and as the no-value colour it makes a missing byte an error.
#include <QColor>
#include <QList>
#include <cstdint>

class NmSNMPLedColorMapList {
public:
    struct Entry {
        std::uint8_t value;
        int color;
    };
    // A static table: pairs ended by one whose colour is -1.
    struct TableRow {
        int value;
        int color;
    };

    NmSNMPLedColorMapList(const TableRow* table, std::uint8_t valueMask, std::uint8_t blinkMask, int defaultColor,
                          int noValueColor);

    void AddEntries(const TableRow* table);
    // The colour of the first entry whose value is the byte; black when none is.
    int ColorOf(std::uint8_t byte) const;

    static QColor toQColor(int windowsColor);
    static constexpr int rgb(int red, int green, int blue) { return red | (green << 8) | (blue << 16); }

    std::uint8_t ValueMask;
    std::uint8_t BlinkMask;
    int DefaultColor;
    int NoValueColor;
    int Count = 0;
    QList<Entry> Entries;

    // The three maps of the front panel: power and console, ports 1-16, and
    // the combo ports 17 and 18.
    static const NmSNMPLedColorMapList& systemMap();
    static const NmSNMPLedColorMapList& portMap();
    static const NmSNMPLedColorMapList& comboPortMap();
};
