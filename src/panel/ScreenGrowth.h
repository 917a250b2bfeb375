#pragma once
// Windows laid out for 96 pixels per inch grow by a quarter on a screen of
// another density, so their texts still fit. One home for that rule, used by
// the basic form and by the windows that grow the same way.
#include <QSize>

class QWidget;

class ScreenGrowth {
public:
    static constexpr int BaseDotsPerInch = 96;

    // The logical density of the screen the window is on (the primary
    // screen before it is shown), as Qt reports it.
    static double DotsPerInch(const QWidget* window);
    // Width and height times 1.25, the fraction dropped.
    static QSize Grown(const QSize& size);
    // Resizes the window to Grown(its size) unless its screen is at 96.
    static void GrowUnlessAtBaseDensity(QWidget* window);
};
