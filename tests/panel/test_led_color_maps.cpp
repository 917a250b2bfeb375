// The three colour maps of the front panel LEDs.
#include "mgmtlib/NmSNMPLedColorMapList.h"

#include <gtest/gtest.h>

namespace {

// The expected colours are packed with the same rgb helper the maps use, so every comparison below
// is between packed ints rather than QColor objects.
constexpr int Black = NmSNMPLedColorMapList::rgb(0, 0, 0);
constexpr int Amber = NmSNMPLedColorMapList::rgb(255, 191, 0);
constexpr int Green = NmSNMPLedColorMapList::rgb(0, 255, 0);
constexpr int Blue = NmSNMPLedColorMapList::rgb(0, 0, 255);
constexpr int Red = NmSNMPLedColorMapList::rgb(255, 0, 0);

TEST(LedColorMaps, CodesGiveTheirColours)
{
    // Each row gives a code and the colour the system, port and combo-port maps return for it;
    // codes 6 and 7 come back black in all three maps, the same as code 0.
    const struct {
        int code;
        int system, port, combo;
    } rows[] = {
        {0, Black, Black, Black}, {1, Black, Amber, Amber}, {2, Green, Green, Amber}, {3, Green, Green, Green},
        {4, Blue, Green, Green},  {5, Red, Red, Red},       {6, Black, Black, Black}, {7, Black, Black, Black},
    };
    for (const auto& row : rows) {
        // Streaming row.code into the assertion names the failing code when the loop reports a
        // mismatch.
        EXPECT_EQ(NmSNMPLedColorMapList::systemMap().ColorOf(row.code), row.system) << row.code;
        EXPECT_EQ(NmSNMPLedColorMapList::portMap().ColorOf(row.code), row.port) << row.code;
        EXPECT_EQ(NmSNMPLedColorMapList::comboPortMap().ColorOf(row.code), row.combo) << row.code;
    }
}

TEST(LedColorMaps, SettingsAndTheWindowsColourForm)
{
    const NmSNMPLedColorMapList& map = NmSNMPLedColorMapList::portMap();
    EXPECT_EQ(map.ValueMask, 7);
    EXPECT_EQ(map.BlinkMask, 0x80);
    EXPECT_EQ(map.DefaultColor, Black);
    EXPECT_EQ(map.NoValueColor, Black);
    // Six entries, codes 0 to 5 in the table above; codes 6 and 7 have no entry and so take the
    // default colour.
    EXPECT_EQ(map.Count, 6);
    // toQColor unpacks the int back into the same three channels it was built from.
    EXPECT_EQ(NmSNMPLedColorMapList::toQColor(Amber), QColor(255, 191, 0));
}

TEST(LedColorMaps, AddEntriesAppendsAndTheFirstMatchWins)
{
    // Each table ends with a {0, -1} row that is not counted: one entry from first plus two from
    // more gives Count 3.
    const NmSNMPLedColorMapList::TableRow first[] = {{1, Red}, {0, -1}};
    const NmSNMPLedColorMapList::TableRow more[] = {{1, Blue}, {9, Green}, {0, -1}};
    NmSNMPLedColorMapList map(first, 7, 0x80, Black, -1);
    map.AddEntries(more);
    EXPECT_EQ(map.Count, 3);
    // Code 1 is in both tables; the earlier Red entry wins over the appended Blue one.
    EXPECT_EQ(map.ColorOf(1), Red);
    EXPECT_EQ(map.ColorOf(9), Green);
    // The last constructor argument is kept as NoValueColor, here -1.
    EXPECT_EQ(map.NoValueColor, -1);
}

} // namespace
