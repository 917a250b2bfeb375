/*
 * Draws the front panel picture and gives out the rectangles the front panel form uses to place
 * link pictures and LED panels. Copper jacks sit on a 46-pixel pitch from x 118 in two rows, with
 * the two combo ports to their right. Every rectangle comes from jackRect or comboRect, so the
 * painted panel and the form's overlays share one geometry.
 */
#include "panel/FrontPanelArtwork.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int FirstPortX = 118;
constexpr int PortPitch = 46;
constexpr int UpperRowY = 28;
constexpr int LowerRowY = 74;
constexpr int PortWidth = 35;
constexpr int PortHeight = 26;
// Eight jack columns end at 118 + 8 * 46 = 486, followed by a 12-pixel gap. The fibre side starts
// 52 pixels further on, leaving 17 pixels after the 35-wide copper jack.
constexpr int ComboCopperX = FirstPortX + 8 * PortPitch + 12; // 498
constexpr int ComboFibreX = ComboCopperX + 52;                 // 550

// Copper ports 1-16: odd ports on the upper row, even ports below.
QRect jackRect(int port)
{
    // Port 5 falls in column 2 on the upper row: x = 118 + 2 * 46 = 210, y = 28. Port 6 shares
    // that column at y = 74.
    const int column = (port - 1) / 2;
    const bool upper = port % 2 == 1;
    return QRect(FirstPortX + column * PortPitch, upper ? UpperRowY : LowerRowY, PortWidth, PortHeight);
}

// The combo ports: 17 above, 18 below; copper side left, fibre side right.
QRect comboRect(int port, bool fibre)
{
    return QRect(fibre ? ComboFibreX : ComboCopperX, port == 17 ? UpperRowY : LowerRowY, fibre ? 42 : PortWidth,
                 PortHeight);
}

void drawCopperJack(QPainter& p, const QRect& r)
{
    p.setPen(QColor(20, 20, 20));
    p.setBrush(QColor(35, 35, 38));
    p.drawRect(r);
    // The jack's opening with its key.
    const QRect opening = r.adjusted(4, 4, -4, -4);
    p.setBrush(QColor(8, 8, 10));
    p.drawRect(opening);
    p.setBrush(QColor(35, 35, 38));
    // The key is a 10-pixel notch centred on the opening's top edge, painted in the jack's body
    // colour.
    p.drawRect(QRect(opening.center().x() - 5, opening.top(), 10, 4));
    p.setPen(QColor(170, 140, 60));
    // Eight contacts 3 pixels apart, from left+3 to left+24, fit inside the 27-pixel opening of a
    // 35-wide jack.
    for (int i = 0; i < 8; ++i)
        p.drawLine(opening.left() + 3 + i * 3, opening.bottom() - 4, opening.left() + 3 + i * 3, opening.bottom() - 1);
}

void drawFibreCage(QPainter& p, const QRect& r)
{
    p.setPen(QColor(90, 90, 95));
    p.setBrush(QColor(150, 150, 155));
    p.drawRect(r);
    p.setBrush(QColor(20, 20, 22));
    p.drawRect(r.adjusted(4, 6, -4, -6));
}

QPixmap drawPanel()
{
    QPixmap pixmap(FrontPanelArtwork::Width, FrontPanelArtwork::Height);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing, false);

    QLinearGradient face(0, 0, 0, FrontPanelArtwork::Height);
    face.setColorAt(0, QColor(78, 82, 90));
    face.setColorAt(1, QColor(52, 55, 61));
    p.fillRect(pixmap.rect(), face);
    p.setPen(QColor(30, 30, 34));
    // An outline covers one pixel past a rectangle's right and bottom edges, so the frame is
    // shrunk by one to stay inside the picture.
    p.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    // Rack ears with their screw holes.
    for (int x : {0, FrontPanelArtwork::Width - 14}) {
        p.fillRect(QRect(x, 0, 14, FrontPanelArtwork::Height), QColor(66, 69, 76));
        p.setBrush(QColor(25, 25, 28));
        p.drawEllipse(QPoint(x + 7, 20), 3, 3);
        p.drawEllipse(QPoint(x + 7, FrontPanelArtwork::Height - 20), 3, 3);
    }

    p.setPen(QColor(230, 232, 236));
    QFont brand = p.font();
    brand.setBold(true);
    brand.setPixelSize(13);
    p.setFont(brand);
    p.drawText(QRect(22, 8, 90, 16), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("VRX-9000-S"));
    QFont small = p.font();
    small.setBold(false);
    small.setPixelSize(8);
    p.setFont(small);
    p.drawText(QRect(22, 24, 90, 10), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("18-Port Switch"));
    // Each label starts 9 pixels right of its LED; Power's box is at (35, 46), 45 x 9.
    p.drawText(FrontPanelArtwork::powerLedRect().translated(9, -2).adjusted(0, 0, 40, 4), Qt::AlignLeft,
               QStringLiteral("Power"));
    p.drawText(FrontPanelArtwork::consoleLedRect().translated(9, -2).adjusted(0, 0, 40, 4), Qt::AlignLeft,
               QStringLiteral("Console"));
    // Console port.
    p.setPen(QColor(20, 20, 20));
    p.setBrush(QColor(40, 60, 110));
    p.drawRoundedRect(QRect(26, 86, 44, 18), 4, 4);

    for (int port = 1; port <= 16; ++port) {
        const QRect r = jackRect(port);
        drawCopperJack(p, r);
        p.setPen(QColor(220, 220, 225));
        const int labelY = port % 2 == 1 ? r.top() - 11 : r.bottom() + 2;
        p.drawText(QRect(r.left() + 10, labelY, 24, 10), Qt::AlignLeft | Qt::AlignVCenter, QString::number(port));
    }
    for (int port : {17, 18}) {
        const QRect copper = comboRect(port, false);
        drawCopperJack(p, copper);
        drawFibreCage(p, comboRect(port, true));
        p.setPen(QColor(220, 220, 225));
        const int labelY = port == 17 ? copper.top() - 11 : copper.bottom() + 2;
        p.drawText(QRect(copper.left() + 10, labelY, 24, 10), Qt::AlignLeft | Qt::AlignVCenter, QString::number(port));
        p.drawText(QRect(comboRect(port, true).left() + 10, labelY, 30, 10), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::number(port) + QStringLiteral("F"));
    }
    // Frame around the combo ports.
    p.setPen(QColor(200, 200, 205));
    p.setBrush(Qt::NoBrush);
    // The frame spans x 493 to 596 and y 14 to 111, enclosing both combo ports and their number
    // labels.
    p.drawRect(QRect(ComboCopperX - 5, UpperRowY - 14, ComboFibreX + 42 + 5 - (ComboCopperX - 5), 2 * PortHeight + 46));
    return pixmap;
}

} // namespace

const QPixmap& FrontPanelArtwork::panelPicture()
{
    // Drawn on the first call only, after which every caller shares the same picture.
    static const QPixmap picture = drawPanel();
    return picture;
}

QPixmap FrontPanelArtwork::linkPicture(bool green, int width)
{
    QPixmap pixmap(width, 15);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    const QColor lit = green ? QColor(40, 210, 60) : QColor(255, 150, 20);
    QLinearGradient glow(0, 0, 0, 15);
    glow.setColorAt(0, lit.lighter(140));
    glow.setColorAt(1, lit.darker(130));
    p.setPen(lit.darker(180));
    p.setBrush(glow);
    // The outline is drawn one pixel short in each direction so its pen stays inside the width x
    // 15 pixmap.
    p.drawRect(0, 0, width - 1, 14);
    return pixmap;
}

QRect FrontPanelArtwork::portPictureRect(int port)
{
    // 17-20 follow the order of the LED octets: 17 copper, 17 fibre, 18
    // copper, 18 fibre.
    const QRect jack = port <= 16 ? jackRect(port) : comboRect(port <= 18 ? 17 : 18, port % 2 == 0);
    // The picture covers the lower part of the jack's opening.
    return QRect(jack.left(), jack.top() + 6, jack.width(), 15);
}

QRect FrontPanelArtwork::portLedRect(int port, bool fibre)
{
    const QRect jack = port <= 16 ? jackRect(port) : comboRect(port, fibre);
    // Combo sides follow the same parity as the jacks: port 17's LED sits at y 28 - 10 = 18, and
    // port 18's sits at 99 + 3 = 102.
    const bool upper = port % 2 == 1;
    // Upper-row LEDs sit above their jack (pointing up), lower-row LEDs below.
    return QRect(jack.left() + 2, upper ? jack.top() - 10 : jack.bottom() + 3, 6, 8);
}

QRect FrontPanelArtwork::powerLedRect()
{
    return QRect(26, 48, 5, 5);
}

QRect FrontPanelArtwork::consoleLedRect()
{
    return QRect(26, 64, 5, 5);
}
