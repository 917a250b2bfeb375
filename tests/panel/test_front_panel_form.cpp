// The front panel view: its size, LED panel outlines and the link pictures
// chosen from the LED octets' hex text.
#include "panel/PanelVRX90SFormUnit.h"

#include <QFrame>
#include <QLabel>
#include <QRegion>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// 42 octets: power, console, then (status, code) for ports 1-16, 17T, 17F, 18T, 18F.
QString ledText(const QList<QPair<int, QString>>& ports, const QString& fill = QStringLiteral("0101"))
{
    // Starts with the power and console octets, then one four-digit pair for each position 1 to
    // 20, where positions 17 to 20 are 17T, 17F, 18T and 18F. Ports not listed get fill. The full
    // text is 4 + 80 = 84 characters, which is 42 octets.
    QString text = QStringLiteral("8202");
    for (int port = 1; port <= 20; ++port) {
        QString pair = fill;
        for (const auto& p : ports)
            if (p.first == port)
                pair = p.second;
        text += pair;
    }
    return text;
}

struct Shown {
    bool green;
    bool orange;
};

Shown shown(const TPanelVRX90SForm& form, int port)
{
    // Visibility is taken relative to the form, so the result holds before the form is shown.
    return {form.PortGreen[port]->isVisibleTo(&form), form.PortOrange[port]->isVisibleTo(&form)};
}

TEST(FrontPanelForm, HasItsSizeNamesAndHiddenPictures)
{
    TPanelVRX90SForm form;
    EXPECT_EQ(form.size(), QSize(614, 123));
    EXPECT_EQ(form.Timer1->interval(), 5000);
    for (const char* name : {"Port1green", "Port16Orange", "TPortgreen17", "TPortOrange20", "PowerLedPanel",
                             "ConsoleLedPanel", "Port1LedPanel", "Port16LedPanel", "Port17LedPanelT", "Port18LedPanelF",
                             "portspeedled"})
        EXPECT_NE(form.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    // Every green and orange picture starts hidden.
    for (int port = 1; port <= 20; ++port) {
        EXPECT_FALSE(shown(form, port).green);
        EXPECT_FALSE(shown(form, port).orange);
    }
    EXPECT_EQ(form.PowerLedPanel->size(), QSize(5, 5));
    EXPECT_EQ(form.PortLedPanel[2]->size(), QSize(6, 8));
}

TEST(FrontPanelForm, LedPanelsBecomeTrianglesPointingUpOrDown)
{
    TPanelVRX90SForm form;
    form.ShapeLedPanels();
    // Pointing up: the tip is at the top centre, the base at the bottom.
    const QRegion up = form.PortLedPanel[1]->mask();
    // The tip may fall on column 2 or 3 of the 6-wide panel, so either point passes.
    EXPECT_TRUE(up.contains(QPoint(3, 1)) || up.contains(QPoint(2, 1)));
    EXPECT_FALSE(up.contains(QPoint(0, 1)));
    EXPECT_TRUE(up.contains(QPoint(1, 7)));
    const QRegion down = form.PortLedPanel[2]->mask();
    EXPECT_TRUE(down.contains(QPoint(1, 0)));
    EXPECT_FALSE(down.contains(QPoint(0, 7)));
    // Port 17F shares port 1's upward shape, and 18T shares port 2's downward shape.
    EXPECT_EQ(form.Port17LedPanelF->mask(), up);
    EXPECT_EQ(form.Port18LedPanelT->mask(), down);
}

TEST(FrontPanelForm, PicturesFollowThePortCodes)
{
    // Each pair is a status octet then a code octet. On copper ports with status 02 or 82, code 1
    // shows orange and code 2 green. Status 01 with code 1 shows nothing. The combo positions 17
    // to 20 differ: code 3 is green, 2 is orange and 1 is nothing.
    const struct {
        const char* pair;
        int port;
        Shown expected;
    } cases[] = {
        {"0201", 3, {false, true}},  {"8201", 4, {false, true}},  {"0202", 5, {true, false}},
        {"8202", 16, {true, false}}, {"0101", 1, {false, false}}, {"0203", 17, {true, false}},
        {"0202", 18, {false, true}}, {"8201", 19, {false, false}}, {"8203", 20, {true, false}},
    };
    for (const auto& c : cases) {
        TPanelVRX90SForm form;
        form.ApplyPortPictures(ledText({{c.port, QString::fromLatin1(c.pair)}}));
        EXPECT_EQ(shown(form, c.port).green, c.expected.green) << c.port << " " << c.pair;
        EXPECT_EQ(shown(form, c.port).orange, c.expected.orange) << c.port << " " << c.pair;
    }
}

TEST(FrontPanelForm, UnknownCodesAndMissingOctetsKeepThePictures)
{
    TPanelVRX90SForm form;
    form.ApplyPortPictures(ledText({}, QStringLiteral("0202"))); // every copper port green, combo sides orange
    EXPECT_TRUE(shown(form, 9).green);
    EXPECT_TRUE(shown(form, 17).orange);

    form.ApplyPortPictures(ledText({{9, QStringLiteral("0205")}}, QStringLiteral("0202")));
    EXPECT_TRUE(shown(form, 9).green); // code 5 has no picture rule

    // 20 octets: ports 1-9 have their pairs, port 10 is cut off.
    form.ApplyPortPictures(ledText({}, QStringLiteral("0101")).left(40));
    // Port 9's pair 0101 hides its green picture. Port 10 and the combo position 18 keep the
    // pictures from the previous text.
    EXPECT_FALSE(shown(form, 9).green);
    EXPECT_TRUE(shown(form, 10).green);
    EXPECT_TRUE(shown(form, 18).orange);

    // Clears both pictures on every position 1 to 20.
    form.HideAllPortPictures();
    for (int port = 1; port <= 20; ++port)
        EXPECT_FALSE(shown(form, port).green || shown(form, port).orange);
}

} // namespace
