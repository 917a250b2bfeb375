/*
 * Builds the front-panel LED colour maps from static tables that end at a row whose colour is -1,
 * and finds a byte's colour by a linear search of the entries. Each map is a function-local
 * static, built on its first call.
 */
#include "mgmtlib/NmSNMPLedColorMapList.h"

namespace {

constexpr int Black = NmSNMPLedColorMapList::rgb(0, 0, 0);
// rgb puts red in the low byte: 255 | 191 << 8 gives 0x00BFFF.
constexpr int Amber = NmSNMPLedColorMapList::rgb(255, 191, 0);
constexpr int Green = NmSNMPLedColorMapList::rgb(0, 255, 0);
constexpr int Blue = NmSNMPLedColorMapList::rgb(0, 0, 255);
constexpr int Red = NmSNMPLedColorMapList::rgb(255, 0, 0);

constexpr NmSNMPLedColorMapList::TableRow SystemTable[] = {
    {0, Black}, {1, Black}, {2, Green}, {3, Green}, {4, Blue}, {5, Red}, {0, -1},
};
constexpr NmSNMPLedColorMapList::TableRow PortTable[] = {
    {0, Black}, {1, Amber}, {2, Green}, {3, Green}, {4, Green}, {5, Red}, {0, -1},
};
constexpr NmSNMPLedColorMapList::TableRow ComboPortTable[] = {
    {0, Black}, {1, Amber}, {2, Amber}, {3, Green}, {4, Green}, {5, Red}, {0, -1},
};

} // namespace

NmSNMPLedColorMapList::NmSNMPLedColorMapList(const TableRow* table, std::uint8_t valueMask, std::uint8_t blinkMask,
                                             int defaultColor, int noValueColor)
    : ValueMask(valueMask), BlinkMask(blinkMask), DefaultColor(defaultColor), NoValueColor(noValueColor)
{
    AddEntries(table);
}

void NmSNMPLedColorMapList::AddEntries(const TableRow* table)
{
    // A null table adds nothing. The row with colour -1 ends the table, so -1 is never an entry's
    // colour. A repeated call appends again.
    for (const TableRow* row = table; row && row->color != -1; ++row)
        Entries.append(Entry{std::uint8_t(row->value), row->color});
    Count = int(Entries.size());
}

int NmSNMPLedColorMapList::ColorOf(std::uint8_t byte) const
{
    for (const Entry& entry : Entries)
        if (entry.value == byte)
            return entry.color;
    return Black;
}

QColor NmSNMPLedColorMapList::toQColor(int windowsColor)
{
    // Amber, 0x00BFFF, unpacks to red 255, green 191 and blue 0.
    return QColor(windowsColor & 0xFF, (windowsColor >> 8) & 0xFF, (windowsColor >> 16) & 0xFF);
}

const NmSNMPLedColorMapList& NmSNMPLedColorMapList::systemMap()
{
    static const NmSNMPLedColorMapList map(SystemTable, 7, 0x80, Black, Black);
    return map;
}

const NmSNMPLedColorMapList& NmSNMPLedColorMapList::portMap()
{
    static const NmSNMPLedColorMapList map(PortTable, 7, 0x80, Black, Black);
    return map;
}

const NmSNMPLedColorMapList& NmSNMPLedColorMapList::comboPortMap()
{
    static const NmSNMPLedColorMapList map(ComboPortTable, 7, 0x80, Black, Black);
    return map;
}
