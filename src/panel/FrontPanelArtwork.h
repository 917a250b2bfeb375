#pragma once
// Our own drawing of the VRX-9000-S front panel (614 x 123): 16 copper
// ports in two rows (odd ports above, even below), two combo ports with a
// copper and a fibre side, power and console LEDs; and the green and orange
// link pictures laid over a port. The geometry here is the one the front
// panel form places its pictures and LED panels by.
#include <QPixmap>
#include <QRect>
#include <QString>

class FrontPanelArtwork {
public:
    static constexpr int Width = 614;
    static constexpr int Height = 123;

    static const QPixmap& panelPicture();
    // A link picture: green or orange, 35 wide (up to 42 for the right-hand
    // fibre sides) and 15 high.
    static QPixmap linkPicture(bool green, int width = 35);

    // Where link picture n goes: 1-16 the copper ports; 17-20 in the order
    // of the LED octets: port 17 copper, port 17 fibre, port 18 copper,
    // port 18 fibre.
    static QRect portPictureRect(int port);
    // The LED panel of a port (1-16), of a combo port side (17/18 with
    // fibre = false/true), and of the power and console LEDs.
    static QRect portLedRect(int port, bool fibre = false);
    static QRect powerLedRect();
    static QRect consoleLedRect();
};
