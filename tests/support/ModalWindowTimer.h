#pragma once
// Answers a modal window from a timer, since a test that opens one stays
// inside its exec until it closes.
#include <QString>

#include <functional>
#include <memory>

class QWidget;

class ModalWindowTimer {
public:
    // Looks every 10 ms at the active modal window; once ready(window,
    // milliseconds waited) holds, runs action on it, once, from the event
    // loop of its exec. After giveUpMs it stops looking and closes any
    // modal window, so that a test fails on its own checks instead of
    // hanging. Returns a flag that tells whether the action ran.
    static std::shared_ptr<bool> whenReady(std::function<bool(QWidget* window, qint64 waitedMs)> ready,
                                           std::function<void(QWidget* window)> action, int giveUpMs);

    // Once a modal window named objectName is shown, runs action on it.
    // The action must close it; one that fails to is closed 10 s later.
    static std::shared_ptr<bool> whenShown(const QString& objectName, std::function<void(QWidget* window)> action);
};
