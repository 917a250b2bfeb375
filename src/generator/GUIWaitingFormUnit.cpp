/*
 * Shows a fixed-size wait dialog whose progress bar steps on a timer started on each show and
 * stopped on hide; each tick takes the interval off the remaining time and closes the dialog at
 * zero.
 */
#include "generator/GUIWaitingFormUnit.h"

#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

TGUIWaitingForm* GUIWaitingForm = nullptr;

TGUIWaitingForm::TGUIWaitingForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("GUIWaitingForm"));
    setWindowTitle(QStringLiteral("Please Wait..."));
    setFixedSize(396, 24);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setRange(0, 600);
    ProgressBar->setValue(0);
    ProgressBar->setTextVisible(false);
    layout->addWidget(ProgressBar);
    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setInterval(500);
    connect(Timer, &QTimer::timeout, this, &TGUIWaitingForm::TimerTick);
}

void TGUIWaitingForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Example: Duration 3000 gives maximum 300 and interval (300 / 40) * 10 = 70 ms; Remaining
    // reaches -10 on the 43rd tick.
    ProgressBar->setMaximum(Duration / 10);
    // A duration under 400 ms would give a zero interval that never counts down.
    Timer->setInterval(std::max(10, (ProgressBar->maximum() / 40) * 10));
    Remaining = Duration;
    Timer->start();
}

void TGUIWaitingForm::hideEvent(QHideEvent* event)
{
    Timer->stop();
    QDialog::hideEvent(event);
}

void TGUIWaitingForm::TimerTick()
{
    Remaining -= Timer->interval();
    if (Remaining <= 0) {
        Timer->stop();
        close();
        return;
    }
    const int next = ProgressBar->value() + Step;
    // With Step 20 and maximum 300 the bar shows 0, 20 … 280, then wraps to 0.
    ProgressBar->setValue(next >= ProgressBar->maximum() ? ProgressBar->minimum() : next);
}
