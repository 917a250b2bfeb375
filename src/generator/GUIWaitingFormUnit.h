#pragma once
// A small "Please Wait..." form with a progress bar that runs for Duration
// milliseconds after the form is shown, then closes it. The program creates
// one at start-up.
#include <QDialog>

class QProgressBar;
class QTimer;

class TGUIWaitingForm : public QDialog {
    Q_OBJECT
public:
    explicit TGUIWaitingForm(QWidget* parent = nullptr);

    QProgressBar* ProgressBar;
    QTimer* Timer;
    int Duration = 3000; // milliseconds
    int Step = 20;       // the bar's step
    int Remaining = 0;   // milliseconds left

    // One timer tick: the time left shrinks by the interval; at 0 the form
    // closes, otherwise the bar steps on, wrapping to its minimum.
    void TimerTick();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};

extern TGUIWaitingForm* GUIWaitingForm;
