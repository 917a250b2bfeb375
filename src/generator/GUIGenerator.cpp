/*
 * Sizes and centres a generated form and stores a control's integer tag as a dynamic property.
 * GrowForm only grows a form, caps the size at the maximum client size and centres it on a shown
 * owner or on the screen.
 */
#include "generator/GUIGenerator.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace GUIGenerator {

void GrowForm(QWidget* form, QSize client, QWidget* centreOn)
{
    if (!form)
        return;
    // A form never shrinks here. For example, a width of 300 with 900 asked for becomes 800.
    const int width = std::min(std::max(form->width(), client.width()), MaxClientWidth);
    const int height = std::min(std::max(form->height(), client.height()), MaxClientHeight);
    form->resize(width, height);

    // Centred on the window given (the form's owner), else on the screen.
    QRect around;
    // The owner is ignored when it is the form itself or is not visible.
    if (centreOn && centreOn != form && centreOn->isVisible())
        around = centreOn->frameGeometry();
    else if (const QScreen* screen = form->screen() ? form->screen() : QGuiApplication::primaryScreen())
        around = screen->availableGeometry();
    if (around.isValid())
        form->move(around.center() - QPoint(width / 2, height / 2));
}

int Tag(const QWidget* control)
{
    // A missing property reads as 0.
    return control ? control->property(TagProperty).toInt() : 0;
}

void SetTag(QWidget* control, int tag)
{
    if (control)
        control->setProperty(TagProperty, tag);
}

} // namespace GUIGenerator
