#pragma once
// What vrx-screenshot does with a window it opened: waits for its first
// read, carries out the steps of an actions file one by one (typing into
// edits, ticking boxes, choosing items, selecting rows, clicking buttons,
// waiting for reads, dumping the controls, answering message boxes),
// saves its picture, prints its status line and closes it.
//
// Steps name controls by their object names ("ED_VLANID"), or by a path
// of names when one name is used more than once ("ScrollBox1/PortBox3").
// They address the window on top: the opened window, or a dialog one of
// its buttons opened over it. Everything is driven from a timer, one step
// per tick, and waits without a loop of its own: the window's modal loop
// keeps running all along. Message boxes, answers, dumps and errors are
// JSON lines on standard output.
#include "platform/GuiDialogs.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <vector>

class QWidget;

namespace ScreenshotActions {

// The exit status of a step that cannot be done or a malformed actions file.
constexpr int StepFailed = 4;

struct Step {
    enum class Kind { Set, Tick, Choose, SelectRow, Click, WaitRead, Dump, Answer };
    Kind kind = Kind::Dump;
    int line = 0;   // in the actions file, from 1
    QString name;   // the control of set, tick, choose and click
    QString text;   // set: the text; choose: the item; select-row: what follows the step's name
    bool on = false; // tick
    QMessageBox::StandardButton answer = QMessageBox::Ok;
};

// The steps of an actions file: one a line, empty lines and lines starting
// with '#' skipped. False at the first malformed line, with the reason
// (naming the line) in error.
bool parse(const QString& text, std::vector<Step>& steps, QString& error);

// One JSON line on standard output, flushed.
void printJson(const QJsonObject& line);

// A message box no step has a say in (before the window opens, while it
// closes): printed as a JSON line and answered ok, or the safe way
// (cancel, no) when it offers no ok.
QMessageBox::StandardButton answerUnattended(const NmDialogs::Record& record);

// Closes a window whose reads may still run: they are stopped first, so a
// window that refuses to close while it reads can close once they have
// ended; one that still stands when they had all the time they may take
// is hidden, which ends its modal loop all the same.
void closeWindow(QWidget* window);

// Watches for the window a menu command opens and does the rest. Start it,
// trigger the command (its window's modal loop runs the driver), then ask
// for the exit status.
class Driver {
public:
    Driver(std::vector<Step> steps, QString output, int waitMs);
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    void start();
    // After the command returned: 0 done, 1 no window opened or no picture
    // written, 3 the first read did not end within waitMs, 4 a step failed.
    int result();
    // How a message box is answered while the driver runs (the dialogs
    // hook); it is printed as a JSON line. A box that does not offer the
    // answer told (ok unless a step said otherwise) is answered the safe
    // way (cancel, no, ok) and fails the step that showed it.
    QMessageBox::StandardButton answerBox(const NmDialogs::Record& record);

private:
    enum class Phase { Opening, Steps, Closing, Done };

    void tick();
    void runStep(const Step& step, QWidget* window);
    bool waitsStill(QWidget* window);
    void finish(QWidget* window);
    void fail(int line, const QString& text);
    QWidget* control(const Step& step, QWidget* window);

    void set(const Step& step, QWidget* window);
    void tickBox(const Step& step, QWidget* window);
    void choose(const Step& step, QWidget* window);
    void selectRow(const Step& step, QWidget* window);
    void click(const Step& step, QWidget* window);

    std::vector<Step> m_steps;
    std::size_t m_next = 0;
    QString m_output;
    int m_waitMs;
    QObject m_context; // what the timer and queued clicks belong to
    QTimer m_timer;
    QElapsedTimer m_clock;     // since start()
    QElapsedTimer m_waitClock; // since the step that waits
    Phase m_phase = Phase::Opening;
    bool m_inTick = false;
    bool m_waiting = false;
    int m_line = 0; // of the step carried out last
    bool m_opened = false;
    bool m_firstReadFinished = false;
    bool m_saved = false;
    bool m_closedByStep = false;
    QString m_error;
    QPointer<QWidget> m_window; // the one the command opened
    QString m_statusText;       // its status line, as last seen
    QMessageBox::StandardButton m_nextAnswer = QMessageBox::Ok;
    struct Click {
        int id;
        QPointer<QWidget> window;
    };
    QList<Click> m_clicks; // queued or running, with the window clicked in
    int m_clickIds = 0;
    QList<QPointer<QWidget>> m_closeAsked;
};

} // namespace ScreenshotActions
