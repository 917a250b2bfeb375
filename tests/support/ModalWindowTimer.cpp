/*
 * Polls the active modal window from a timer owned by the application and runs the action once,
 * when the ready check holds, or closes any modal window after the give-up time. The flag and the
 * clock are shared pointers captured by the timer's slot, so both outlive the call that returns
 * the flag.
 */
#include "support/ModalWindowTimer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

std::shared_ptr<bool> ModalWindowTimer::whenReady(std::function<bool(QWidget*, qint64)> ready,
                                                  std::function<void(QWidget*)> action, int giveUpMs)
{
    auto ran = std::make_shared<bool>(false);
    // Parented to qApp, the timer outlives this call; it deletes itself through deleteLater once
    // it stops.
    auto* timer = new QTimer(qApp);
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    QObject::connect(timer, &QTimer::timeout, timer, [timer, ready, action, ran, started, giveUpMs] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && ready(modal, started->elapsed())) {
            timer->stop();
            timer->deleteLater();
            *ran = true;
            action(modal);
            return;
        }
        // Give-up closes whichever modal window is active, not only the awaited one.
        if (started->elapsed() > giveUpMs) {
            timer->stop();
            timer->deleteLater();
            if (QWidget* other = QApplication::activeModalWidget())
                other->close();
        }
    });
    timer->start(10);
    return ran;
}

std::shared_ptr<bool> ModalWindowTimer::whenShown(const QString& objectName, std::function<void(QWidget*)> action)
{
    const auto named = [objectName](QWidget* modal, qint64) {
        return modal->objectName() == objectName && modal->isVisible();
    };
    const auto closing = [action](QWidget* modal) {
        // The QPointer turns null if the window is deleted, so the delayed check touches no freed
        // widget.
        QPointer<QWidget> window(modal);
        action(modal);
        // A window the action failed to close would hold the test for good.
        QTimer::singleShot(10000, qApp, [window] {
            if (window && window->isVisible())
                window->close();
        });
    };
    return whenReady(named, closing, 20000);
}
