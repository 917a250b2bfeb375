/*
 * Filters key presses: any key that types something other than digits is discarded, with a beep
 * and a signal naming the edit concerned.
 */
#include "windows/DigitKeyFilter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

void DigitKeyFilter::Watch(QLineEdit* edit)
{
    edit->installEventFilter(this);
}

bool DigitKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    switch (key->key()) {
    // These keys can carry a control character as text, which the digit test below would refuse.
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return false;
    default:
        break;
    }
    const QString text = key->text();
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (c < u'0' || c > u'9') {
            QApplication::beep();
            // The signal carries null if the watched object is not a QLineEdit.
            emit keyRefused(qobject_cast<QLineEdit*>(watched));
            return true;
        }
    return false;
}
