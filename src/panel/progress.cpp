/*
 * A dialog whose bar is advanced by a one-second timer, started in the constructor, until it
 * reaches limit(); the dialog then closes itself, and closeEvent stops the timer and ends a modal
 * exec() as accepted.
 */
#include "panel/progress.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

TProgressForm::TProgressForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ProgressForm"));
    setWindowTitle(QStringLiteral("Progress"));
    LB_Prompt = new QLabel(this);
    LB_Prompt->setObjectName(QStringLiteral("LB_Prompt"));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    // The close point is limit(), not this maximum: with 30, the tick after the bar shows 30
    // closes the form, about 31 seconds in.
    ProgressBar1->setRange(0, 76);
    ProgressBar1->setValue(0);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LB_Prompt);
    layout->addWidget(ProgressBar1);

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TProgressForm::Timer1Timer);
    Timer1->start();
}

void TProgressForm::Timer1Timer()
{
    if (ProgressBar1->value() >= limit()) {
        close();
        return;
    }
    const int next = ProgressBar1->value() + 1;
    ProgressBar1->setValue(next > ProgressBar1->maximum() ? ProgressBar1->minimum() : next);
}

void TProgressForm::closeEvent(QCloseEvent* event)
{
    Timer1->stop();
    QDialog::closeEvent(event);
    if (event->isAccepted() && isModal())
        done(QDialog::Accepted);
}
