/*
 * Finds a window's logical screen density, falling back to the primary screen and then to 96, and
 * grows the window's size by a quarter when that density is not 96.
 */
#include "panel/ScreenGrowth.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

double ScreenGrowth::DotsPerInch(const QWidget* window)
{
    const QScreen* screen = window ? window->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() : double(BaseDotsPerInch);
}

QSize ScreenGrowth::Grown(const QSize& size)
{
    // Integer arithmetic: 1.25 = 5/4, truncated toward zero like the
    // conversion of a fractional size.
    return QSize(size.width() * 5 / 4, size.height() * 5 / 4);
}

void ScreenGrowth::GrowUnlessAtBaseDensity(QWidget* window)
{
    // The density is rounded first, so 96.4 counts as 96 and the window keeps its size.
    if (!window || std::lround(DotsPerInch(window)) == BaseDotsPerInch)
        return;
    window->resize(Grown(window->size()));
}
