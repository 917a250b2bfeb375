#pragma once
// Lets only the digits 0-9 and backspace be typed into the edits it
// watches: any other character key is discarded with the default beep.
// Keys that type nothing (arrows, Delete) and the dialog's own keys (Tab,
// Enter, Escape) pass.
#include <QObject>

class QLineEdit;

class DigitKeyFilter : public QObject {
    Q_OBJECT
public:
    explicit DigitKeyFilter(QObject* parent) : QObject(parent) {}
    void Watch(QLineEdit* edit);

signals:
    // A key was discarded; the beep has sounded.
    void keyRefused(QLineEdit* edit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
