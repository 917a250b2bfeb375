/*
 * A widget painted as one filled rectangle in its stored Windows colour; it asks for a repaint
 * only when that colour changes.
 */
#include "mgmtlib/NmSNMPLedShape.h"

#include "mgmtlib/NmSNMPLedColorMapList.h"

#include <QPainter>

NmSNMPLedShape::NmSNMPLedShape(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void NmSNMPLedShape::setColor(int windowsColor)
{
    if (windowsColor == m_color)
        return;
    m_color = windowsColor;
    update();
}

void NmSNMPLedShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor color = NmSNMPLedColorMapList::toQColor(m_color);
    painter.setPen(color);
    painter.setBrush(color);
    // One pixel off the right and bottom keeps the pen's outline inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
