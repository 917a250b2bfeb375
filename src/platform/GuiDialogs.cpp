/*
 * Routes every message box through showCaptioned, which hands a Record to the installed hook when
 * one is set and otherwise runs a modal QMessageBox whose icon is chosen by kind. The hook lives
 * in a function-local static, so setHook applies to every later call from any caller.
 */
#include "platform/GuiDialogs.h"

#include <QApplication>

namespace {
NmDialogs::Hook& hook()
{
    static NmDialogs::Hook instance;
    return instance;
}

QMessageBox::Icon iconOf(NmDialogs::Kind kind)
{
    switch (kind) {
    case NmDialogs::Kind::Message: return QMessageBox::NoIcon;
    case NmDialogs::Kind::Information: return QMessageBox::Information;
    case NmDialogs::Kind::Warning: return QMessageBox::Warning;
    case NmDialogs::Kind::Error:
    // Error and Exception share the critical icon; the kind still differs in the Record a hook
    // receives.
    case NmDialogs::Kind::Exception: return QMessageBox::Critical;
    case NmDialogs::Kind::Confirmation: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}
} // namespace

void NmDialogs::setHook(Hook newHook)
{
    hook() = std::move(newHook);
}

QMessageBox::StandardButton NmDialogs::show(QWidget* parent, Kind kind, const QString& text,
                                            QMessageBox::StandardButtons buttons,
                                            QMessageBox::StandardButton defaultButton)
{
    return showCaptioned(parent, kind, QCoreApplication::applicationName(), text, buttons, defaultButton);
}

QMessageBox::StandardButton NmDialogs::showCaptioned(QWidget* parent, Kind kind, const QString& caption,
                                                     const QString& text, QMessageBox::StandardButtons buttons,
                                                     QMessageBox::StandardButton defaultButton)
{
    // A set hook answers instead of the box, and it never sees the parent or the default button.
    if (hook())
        return hook()(Record{kind, caption, text, buttons});
    QMessageBox box(iconOf(kind), caption, text, buttons, parent);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    // exec() gives the pressed button as an int.
    return QMessageBox::StandardButton(box.exec());
}

void NmDialogs::showMessage(QWidget* parent, const QString& text)
{
    show(parent, Kind::Message, text);
}

void NmDialogs::showException(QWidget* parent, const QString& text)
{
    show(parent, Kind::Exception, text);
}
