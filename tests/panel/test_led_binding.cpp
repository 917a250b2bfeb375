// The LED binding: colours and blinking from the LED octets, without an
// agent (the value text is set as a poll result would set it).
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmSNMPLedColorMapList.h"
#include "mgmtlib/NmSNMPLedShape.h"
#include "mgmtlib/NmSNMPRequest2Leds.h"
#include "mgmtlib/NmSNMPVarDescriptor.h"

#include <QTimer>
#include <gtest/gtest.h>

namespace {

constexpr int Black = NmSNMPLedColorMapList::rgb(0, 0, 0);
constexpr int Amber = NmSNMPLedColorMapList::rgb(255, 191, 0);
constexpr int Green = NmSNMPLedColorMapList::rgb(0, 255, 0);
constexpr int Red = NmSNMPLedColorMapList::rgb(255, 0, 0);

const NmSNMPVarDescriptor LedTable[] = {
    {"1.3.6.1.4.1.32473.11.113.1.2.2.1.1.5", "Deve Info Front Panel Led Status", NmSyntax::OctetString,
     NmVarFlag::Readable},
    {}};

class LedBindingTest : public ::testing::Test {
protected:
    QWidget owner;
    QWidget panel{&owner};
    NmSNMPRequest2Leds leds{&owner};

    void SetUp() override
    {
        leds.Request.varList = NmSNMPVarList(LedTable, NmSNMPVarList::SingleInstance, 0);
        leds.SetByteMode(2, 2);
        // Power, console, ports 1-3, the combo port 17 copper side, and an
        // LED past a short value.
        leds.AddLedRow(0, QStringLiteral("0,1"), NmSNMPLedColorMapList::systemMap(), &panel, 1, 10,
                       NmSNMPRequest2Leds::Rectangle, 5, 5);
        leds.AddLedRow(0, QStringLiteral("2,4,6"), NmSNMPLedColorMapList::portMap(), &panel, 1, 6,
                       NmSNMPRequest2Leds::Rectangle, 6, 8);
        leds.AddLedRow(0, QStringLiteral("34,40"), NmSNMPLedColorMapList::comboPortMap(), &panel, 1, 6,
                       NmSNMPRequest2Leds::Rectangle, 6, 8);
        leds.BlinkTimer->stop(); // the test paints tick by tick
    }
    // A poll result: octets as "power console (status code)*".
    void receive(const QString& hex)
    {
        leds.Request.varList.at(0).value = hex;
        leds.RowReceived();
    }
    int color(int led) const { return leds.Leds[std::size_t(led)]->Shape->color(); }
};

QString octets(const QString& head, int totalOctets)
{
    QString text = head;
    while (text.size() < totalOctets * 2)
        text += QStringLiteral("0101");
    return text.left(totalOctets * 2);
}

TEST_F(LedBindingTest, StartsDarkAndPlacesShapesInARow)
{
    for (std::size_t i = 0; i < leds.Leds.size(); ++i)
        EXPECT_EQ(color(int(i)), Black);
    EXPECT_EQ(leds.Leds[3]->Shape->geometry(), QRect(1 + 1 * (6 + 6), 0, 6, 8));
    EXPECT_EQ(leds.BlinkTimer->interval(), 60);
}

TEST_F(LedBindingTest, CodesGiveTheirColours)
{
    // power 03, console 05, port 1 "01 05" (no link: off, not red),
    // port 2 "02 01" amber, port 3 "02 06" (code 6: black).
    receive(octets(QStringLiteral("0305") + QStringLiteral("0105") + QStringLiteral("0201") + QStringLiteral("0206"), 42));
    EXPECT_EQ(color(0), Green);
    EXPECT_EQ(color(1), Red);
    EXPECT_EQ(color(2), Black);
    EXPECT_EQ(color(3), Amber);
    EXPECT_EQ(color(4), Black);
}

TEST_F(LedBindingTest, ComboPortCodeTwoIsAmberAndThreeGreen)
{
    QString value = octets(QStringLiteral("0303"), 42);
    value.replace(68, 4, QStringLiteral("0202"));
    receive(value);
    EXPECT_EQ(color(5), Amber);
    value.replace(68, 4, QStringLiteral("0203"));
    receive(value);
    EXPECT_EQ(color(5), Green);
}

TEST_F(LedBindingTest, BlinkBitFlashesForSevenTicksThenStaysLit)
{
    receive(octets(QStringLiteral("8203"), 42)); // power: green with activity
    QList<int> seen;
    for (int tick = 0; tick < 10; ++tick) {
        leds.PaintLeds();
        seen << color(0);
    }
    // The result itself lit it; then dark and lit in turn while the count
    // is at most the limit (seven paints in all), then steady.
    EXPECT_EQ(seen, (QList<int>{Black, Green, Black, Green, Black, Green, Green, Green, Green, Green}));
    EXPECT_EQ(color(1), Green); // the console LED does not blink
    receive(octets(QStringLiteral("8203"), 42));
    EXPECT_EQ(leds.BlinkCount, 1) << "a new result starts the blinking again";
}

TEST_F(LedBindingTest, ShortValuePaintsTheMissingLedsInTheNoValueColour)
{
    receive(octets(QStringLiteral("0303") + QStringLiteral("0202"), 20));
    EXPECT_EQ(color(2), Green);
    EXPECT_EQ(color(5), Black); // byte 34 is past the end
    EXPECT_EQ(color(6), Black);
}

TEST_F(LedBindingTest, NoValueColourMinusOneMakesAMissingByteAnError)
{
    const NmSNMPLedColorMapList::TableRow table[] = {{2, Green}, {0, -1}};
    NmSNMPLedColorMapList strict(table, 7, 0x80, Black, -1);
    NmSNMPLedShape shape(&panel);
    leds.AddLed(0, 50, strict, &shape);
    try {
        receive(octets(QStringLiteral("0202"), 42));
        FAIL() << "no exception";
    } catch (const NmException& e) {
        EXPECT_EQ(e.helpContext(), -519);
    }
}

TEST_F(LedBindingTest, ResetAndAFailedPollDarkenEveryLed)
{
    receive(octets(QStringLiteral("0303"), 42));
    EXPECT_EQ(color(0), Green);
    NmSNMPError error;
    error.code = -405;
    error.message = QStringLiteral("(SNMPClass) SNMP request timed out!");
    leds.ShowGetError(error);
    for (std::size_t i = 0; i < leds.Leds.size(); ++i)
        EXPECT_EQ(color(int(i)), Black);
    EXPECT_EQ(leds.LastOperation, 0);
}

TEST_F(LedBindingTest, ByteModeOneReadsEveryByteAlone)
{
    leds.SetByteMode(0, 0);
    EXPECT_EQ(leds.ByteMode, 1);
    EXPECT_EQ(leds.PairStart, 4);
    receive(octets(QStringLiteral("0303") + QStringLiteral("0501"), 42));
    EXPECT_EQ(color(2), Red); // byte 2 read as a code of its own
}

} // namespace
