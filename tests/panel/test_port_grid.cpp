// The port selection grid on its own: where its boxes stand, which of them
// a unit shows, the 10-column layout a "DeviceInfo.ini" file brings, and the
// model table behind the number of ports shown.
#include "panel/DeviceModels.h"
#include "panel/PortUnitFormUnit.h"
#include "panel/StackingPortUitFormUnit.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

namespace {

// Gives the 1-based numbers of the boxes visible relative to the grid; isVisibleTo checks against
// the grid rather than the screen, so the grid never has to be shown.
QList<int> shownPorts(const TPortUitForm& grid)
{
    QList<int> ports;
    for (int i = 0; i < grid.PortBoxes.size(); ++i)
        if (grid.PortBoxes[i]->isVisibleTo(&grid))
            ports << i + 1;
    return ports;
}

// Inclusive at both ends, so range(1, 18) holds 18 numbers; it is empty when first is greater than
// last.
QList<int> range(int first, int last)
{
    QList<int> numbers;
    for (int n = first; n <= last; ++n)
        numbers << n;
    return numbers;
}

// Runs a test in a fresh temporary current folder, and goes back after.
class InTemporaryFolder : public ::testing::Test {
protected:
    // The grid picks up a DeviceInfo.ini from the current folder, so each test runs in its own
    // empty folder; a failed ASSERT here stops the test before it runs.
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(folder.path()));
    }
    // Goes back to the saved folder so later tests do not run inside a folder QTemporaryDir is
    // about to remove.
    void TearDown() override { QDir::setCurrent(previous); }
    // The file lands in the temporary folder, which SetUp made current; QFile::WriteOnly truncates
    // any earlier content.
    void writeDeviceInfo(const QByteArray& contents)
    {
        QFile file(QDir(folder.path()).filePath(QStringLiteral("DeviceInfo.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

    QTemporaryDir folder;
    QString previous;
};

using PortGridLayout = InTemporaryFolder;

// With twelve columns a box stands at x = 20 + 40 * column and y = 4 + 17 * row; port 64 is index
// 63, row 63 / 12 = 5 and column 3, giving (140, 89). Boxes 1 to 9 are 32 wide, from 10 on 40.
TEST_F(PortGridLayout, BoxesStandFortyPixelsApartTwelveToARow)
{
    TPortUitForm grid;
    grid.AddUnit(QStringLiteral("Unit1"), 1, 64, 12);
    ASSERT_EQ(grid.PortBoxes.size(), 64);
    const struct {
        int port;
        QRect geometry;
    } cases[] = {
        {1, QRect(20, 4, 32, 17)},    {2, QRect(60, 4, 32, 17)},   {9, QRect(340, 4, 32, 17)},
        {10, QRect(380, 4, 40, 17)},  {12, QRect(460, 4, 40, 17)}, {13, QRect(20, 21, 40, 17)},
        {25, QRect(20, 38, 40, 17)},  {64, QRect(140, 89, 40, 17)},
    };
    for (const auto& c : cases) {
        const QCheckBox* box = grid.PortBoxes[c.port - 1];
        EXPECT_EQ(box->geometry(), c.geometry) << "port " << c.port;
        EXPECT_EQ(box->text(), QString::number(c.port));
    }
}

// Only the file's presence matters, not its contents; with ten columns, index 63 is row 6 and
// column 3, so y = 4 + 6 * 17 = 106.
TEST_F(PortGridLayout, DeviceInfoFileWrapsAfterTenColumnsWhateverItHolds)
{
    writeDeviceInfo("not even an ini file\n");
    TPortUitForm grid;
    grid.AddUnit(QStringLiteral("Unit1"), 1, 64, 12);
    EXPECT_EQ(grid.PortBoxes[9]->geometry(), QRect(380, 4, 40, 17));   // port 10 ends the first row
    EXPECT_EQ(grid.PortBoxes[10]->geometry(), QRect(20, 21, 40, 17));  // port 11 starts the second
    EXPECT_EQ(grid.PortBoxes[63]->geometry(), QRect(140, 106, 40, 17)); // row 7, column 4
}

// A folder of that name does not switch the layout: index 10 stays in column 10 of the first row,
// x = 20 + 10 * 40 = 420.
TEST_F(PortGridLayout, AFolderNamedLikeTheFileIsNoFile)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("DeviceInfo.ini")));
    TPortUitForm grid;
    grid.AddUnit(QStringLiteral("Unit1"), 1, 64, 12);
    EXPECT_EQ(grid.PortBoxes[10]->geometry().topLeft(), QPoint(420, 4)); // still twelve to a row
}

// Captions count from 1 in every unit, whatever first port the unit is given.
TEST_F(PortGridLayout, FirstPortDoesNotChangeTheCaptions)
{
    TPortUitForm grid;
    grid.AddUnit(QStringLiteral("Unit2"), 65, 64, 12);
    EXPECT_EQ(grid.PortBoxes.first()->text(), QStringLiteral("1"));
    EXPECT_EQ(grid.PortBoxes.last()->text(), QStringLiteral("64"));
}

// A column count of 0 lays the boxes out in one column, so port 2 drops to the second row; 70
// ports are capped at 64, and the second unit with -3 ports adds no boxes, so showing it shows
// nothing.
TEST_F(PortGridLayout, OddArgumentsGiveAUsableGrid)
{
    TPortUitForm grid;
    grid.AddUnit(QStringLiteral("Unit1"), 1, 70, 0); // no columns, too many boxes
    EXPECT_EQ(grid.PortBoxes.size(), 64);
    EXPECT_EQ(grid.PortBoxes[1]->geometry().topLeft(), QPoint(20, 21)); // one column
    grid.AddUnit(QStringLiteral("Unit2"), 65, -3, 12);
    EXPECT_EQ(grid.PortBoxes.size(), 64);
    grid.ShowUnit(2, QStringLiteral("VRX-90S"), 18);
    EXPECT_TRUE(shownPorts(grid).isEmpty());
}

TEST(PortGrid, HasItsNamesAndHidesItsTabs)
{
    TStackingPortUitForm grid;
    EXPECT_EQ(grid.objectName(), QStringLiteral("TStackingPortUitForm"));
    EXPECT_EQ(TPortUitForm().objectName(), QStringLiteral("TPortUitForm"));
    // The stacking grid has a fixed 543 by 252 size, and its tab bar stays hidden even once a unit
    // exists.
    EXPECT_EQ(grid.size(), QSize(543, 252));
    EXPECT_EQ(grid.findChild<QTabWidget*>(QStringLiteral("UnitPageControl")), grid.UnitPageControl);
    grid.AddUnit(QStringLiteral("Unit1"), 1, 64, 12);
    EXPECT_FALSE(grid.UnitPageControl->tabBar()->isVisibleTo(&grid));
    EXPECT_EQ(grid.UnitSheets.size(), 1);
}

// Counts above 64 show all 64 boxes, and zero or negative counts show none; the tab caption is the
// unit name, a space and the model whatever the count.
TEST(PortGrid, ShowUnitShowsTheModelsPortsOnly)
{
    const struct {
        const char* model;
        int ports;
        QList<int> shown;
        const char* caption;
    } cases[] = {
        {"VRX-90S", 18, range(1, 18), "Unit1 VRX-90S"},
        {"VRX-90A", 10, range(1, 10), "Unit1 VRX-90A"},
        {"VRX-99", 0, {}, "Unit1 VRX-99"},
        {"VRX-90S", 80, range(1, 64), "Unit1 VRX-90S"},
        {"VRX-90S", -1, {}, "Unit1 VRX-90S"},
    };
    for (const auto& c : cases) {
        TPortUitForm grid;
        grid.AddUnit(QStringLiteral("Unit1"), 1, 64, 12);
        EXPECT_TRUE(shownPorts(grid).isEmpty()) << "nothing before ShowUnit";
        grid.ShowUnit(1, QLatin1String(c.model), c.ports);
        EXPECT_EQ(shownPorts(grid), c.shown) << c.model << " " << c.ports;
        EXPECT_EQ(grid.UnitPageControl->tabText(0), QLatin1String(c.caption));
        EXPECT_EQ(grid.UnitPageControl->currentWidget(), grid.UnitSheets[0]);
        EXPECT_EQ(grid.PortBoxes.size(), 64) << "every slot stays, shown or not";
    }
}

// Unit numbers are 1-based; with one unit, 0, -1 and 2 are ignored, leaving every box hidden and
// the caption unchanged.
TEST(PortGrid, ShowUnitOfAUnitItDoesNotHaveChangesNothing)
{
    TPortUitForm grid;
    grid.AddUnit(QStringLiteral("Unit1"), 1, 64, 12);
    for (int unit : {0, 2, -1}) {
        grid.ShowUnit(unit, QStringLiteral("VRX-90S"), 18);
        EXPECT_TRUE(shownPorts(grid).isEmpty()) << unit;
        EXPECT_EQ(grid.UnitPageControl->tabText(0), QStringLiteral("Unit1"));
    }
}

// The second unit's boxes follow the first unit's 64 in PortBoxes, so its 18 shown ports are 65 to
// 82, and its controls begin at index 64.
TEST(PortGrid, SecondUnitShowsItsOwnBoxes)
{
    TPortUitForm grid;
    grid.AddUnit(QStringLiteral("Unit1"), 1, 64, 12);
    grid.AddUnit(QStringLiteral("Unit2"), 65, 64, 12);
    grid.ShowUnit(2, QStringLiteral("VRX-90S"), 18);
    EXPECT_EQ(shownPorts(grid), range(65, 82));
    EXPECT_EQ(grid.UnitPageControl->tabText(1), QStringLiteral("Unit2 VRX-90S"));
    EXPECT_EQ(grid.UnitPortControls(2).first(), grid.PortBoxes[64]);
}

// Each unit has a scroll area named after its number; the content width 460 + 40 is the right edge
// of column 12, the widest shown row.
TEST(PortGrid, ScrollRangeCoversTheShownBoxes)
{
    TPortUitForm grid;
    grid.AddUnit(QStringLiteral("Unit1"), 1, 64, 12);
    grid.ShowUnit(1, QStringLiteral("VRX-90S"), 18);
    const auto* scroll = grid.findChild<QScrollArea*>(QStringLiteral("UnitScrollBox1"));
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(scroll->isVisibleTo(&grid));
    // Ports 1-12 in the first row, 13-18 in the second: the last row ends at 4 + 17 + 17.
    EXPECT_EQ(scroll->widget()->size(), QSize(460 + 40, 38));
}

// The checks cover all 64 boxes, hidden ones included: CheckedCount() counts them all and
// CheckedCount(1, 18) only the shown range.
TEST(PortGrid, ClearDisableAndEnableReachEveryBoxShownOrNot)
{
    TStackingPortUitForm grid;
    grid.AddUnit(QStringLiteral("Unit1"), 1, 64, 12);
    grid.ShowUnit(1, QStringLiteral("VRX-90S"), 18);
    for (QCheckBox* box : grid.PortBoxes)
        box->setChecked(true);
    EXPECT_EQ(grid.CheckedCount(), 64);
    EXPECT_EQ(grid.CheckedCount(1, 18), 18);
    grid.ClearAll();
    EXPECT_EQ(grid.CheckedCount(), 0);
    grid.DisableAll();
    for (QCheckBox* box : grid.PortBoxes)
        EXPECT_FALSE(box->isEnabled());
    grid.EnableAll();
    for (QCheckBox* box : grid.PortBoxes)
        EXPECT_TRUE(box->isEnabled());
}

// BitNumberText(n) lists 0 to n - 1 separated by commas; 0 gives an empty string, and the default
// covers 64 bits, ending at 63.
TEST(PortGrid, BitNumberText)
{
    EXPECT_EQ(TPortUitForm::BitNumberText(3), QStringLiteral("0,1,2"));
    EXPECT_EQ(TPortUitForm::BitNumberText(0), QString());
    const QStringList bits = TPortUitForm::BitNumberText().split(QLatin1Char(','));
    ASSERT_EQ(bits.size(), 64);
    EXPECT_EQ(bits.last(), QStringLiteral("63"));
}

// A name matches only when it is whole and equal ignoring case: a trailing X, a missing letter, a
// leading blank or an empty name all give 0.
TEST(ModelPortCount, ComparesNamesWithoutRegardToCase)
{
    const struct {
        const char* model;
        int ports;
    } cases[] = {
        {"VRX-90A", 10}, {"VRX-90S", 18},  {"vrx-90s", 18}, {"Vrx-90S", 18}, {"VRX-90C", 28},
        {"vrx-90cf", 28}, {"VRX-90D", 26}, {"VRX-90", 0},   {"VRX-90SX", 0}, {" VRX-90S", 0},
        {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PortCountOfModel(QLatin1String(c.model)), c.ports) << '"' << c.model << '"';
    // The managed model's short name is expected to map to 18 ports.
    EXPECT_EQ(PortCountOfModel(QLatin1String(ManagedModelShortName)), 18);
}

} // namespace
