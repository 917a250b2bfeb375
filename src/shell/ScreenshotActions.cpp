/*
 * Drives a window from a small script and takes its picture. parse() turns lines such as set,
 * tick, choose, select-row, click, wait-read, dump and answer into Steps. A Driver runs those
 * steps one per 20 ms tick against the active modal window, moving through Opening (a window and
 * its first read), Steps, Closing (reads stopped, window closed) and Done. finish() grabs the
 * window into the output file and prints the status text, and result() turns the outcome into an
 * exit code. Message boxes get their button from answerBox() or answerUnattended(), and each box
 * and each failure is printed as one JSON line.
 */
#include "shell/ScreenshotActions.h"

#include "generator/WindowBindings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMetaEnum>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTreeWidget>
#include <algorithm>
#include <cstdio>
#include <utility>

namespace ScreenshotActions {

namespace {

// One compiled pattern, built on first use and shared by every call.
const QRegularExpression& whitespace()
{
    static const QRegularExpression pattern(QStringLiteral("\\s+"));
    return pattern;
}

// The first word and what follows it (trimmed).
std::pair<QString, QString> splitWord(const QString& text)
{
    // The first run of whitespace splits the word from the rest: "click OkButton" gives ("click",
    // "OkButton") and "dump" gives ("dump", ""). The callers pass trimmed text, so the word is
    // never empty unless the text is.
    const QRegularExpressionMatch match = whitespace().match(text);
    if (!match.hasMatch())
        return {text, QString()};
    return {text.left(match.capturedStart()), text.mid(match.capturedEnd()).trimmed()};
}

bool isRowNumber(const QString& text)
{
    // One to nine digits, so toInt() always fits an int, and with no sign a row is never negative.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    return digits.match(text).hasMatch();
}

// What select-row takes: N, LIST N, COLUMN=TEXT or LIST COLUMN=TEXT.
bool isRowChoice(const QString& text)
{
    if (isRowNumber(text))
        return true;
    // LIST N: "PortList 3" counts. "Speed=10 3" does not count here because its first word holds
    // '='; it is taken below as column Speed with text "10 3".
    const auto [first, rest] = splitWord(text);
    if (!rest.isEmpty() && !first.contains(QLatin1Char('=')) && isRowNumber(rest))
        return true;
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    // Any text with a nonblank part before its first '=' is COLUMN=TEXT, possibly after a list
    // name; "=5" is refused because the '=' sits at 0.
    return equals > 0 && !text.left(equals).trimmed().isEmpty();
}

struct Answer {
    const char* word;
    QMessageBox::StandardButton button;
};
// The four words the answer step accepts and the button each stands for; answerWord() also uses
// this table to print a button.
constexpr Answer Answers[] = {
    {"ok", QMessageBox::Ok},
    {"yes", QMessageBox::Yes},
    {"no", QMessageBox::No},
    {"cancel", QMessageBox::Cancel},
};

QString answerWord(QMessageBox::StandardButton button)
{
    for (const Answer& answer : Answers)
        if (answer.button == button)
            return QLatin1String(answer.word);
    // Any other button is printed as its Qt meta-enum key in lower case; when no key is found, its
    // number is printed.
    const QMetaObject& box = QMessageBox::staticMetaObject;
    const char* key = box.enumerator(box.indexOfEnumerator("StandardButtons")).valueToKey(button);
    return key ? QString::fromLatin1(key).toLower() : QString::number(int(button));
}

// What a box is answered when the answer told is not among its buttons:
// the answer that changes the least.
QMessageBox::StandardButton safeAnswer(QMessageBox::StandardButtons buttons)
{
    // Cancel comes before No, which comes before Ok: a box with Yes|No gets No, and one with
    // Ok|Cancel gets Cancel.
    for (QMessageBox::StandardButton button : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Ok})
        if (buttons.testFlag(button))
            return button;
    // Otherwise the button with the lowest set bit wins, and with no buttons at all the answer is
    // NoButton.
    for (int bit = 0; bit < 32; ++bit)
        if (buttons.testFlag(QMessageBox::StandardButton(1u << bit)))
            return QMessageBox::StandardButton(1u << bit);
    return QMessageBox::NoButton;
}

bool isNamed(const QObject* object)
{
    const QString name = object->objectName();
    // Widgets with no name, or with Qt's internal "qt_" prefix, are left out of dump and skipped
    // as path prefixes.
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

// The control a name or a path of names ("ScrollBox1/PortBox3") stands
// for inside the window: each name is looked for inside the one before.
QWidget* resolve(QWidget* window, const QString& path)
{
    QWidget* found = window;
    // Each part is searched for recursively under the widget found so far, so "A/B" means a B
    // anywhere below an A. An empty part finds nothing; this covers an empty path, "A//B" and a
    // leading or trailing '/'.
    for (const QString& part : path.split(QLatin1Char('/'))) {
        if (part.isEmpty())
            return nullptr;
        found = found->findChild<QWidget*>(part);
        if (!found)
            return nullptr;
    }
    return found;
}

// The shortest path that resolves to the control: its name, with the
// names of its ancestors in front while the name alone finds another one.
QString pathOf(QWidget* window, QWidget* control)
{
    QString path = control->objectName();
    // Named ancestors are put in front one at a time, nearest first, until the path resolves back
    // to this control or the window is reached. If no prefix makes the path unique, the longest
    // path is returned anyway.
    for (QWidget* above = control->parentWidget(); resolve(window, path) != control && above && above != window;
         above = above->parentWidget())
        if (isNamed(above))
            path = above->objectName() + QLatin1Char('/') + path;
    return path;
}

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString className(const QObject* object)
{
    return QString::fromLatin1(object->metaObject()->className());
}

// What a user sees in an edit (a password's bullets, not the password).
QString shownText(const QLineEdit* edit)
{
    return edit->echoMode() == QLineEdit::Normal ? edit->text() : edit->displayText();
}

QStringList rowTexts(const QTreeWidgetItem* item, int columns)
{
    QStringList texts;
    for (int column = 0; column < columns; ++column)
        texts << item->text(column);
    return texts;
}

// Builds one dump line: every control gives its path, class, enabled and visible, and the first
// type it matches adds what it shows. readOnly stays false for every kind but the two edits, yet
// it is always written, so each line has the key.
QJsonObject describe(QWidget* window, QWidget* control)
{
    bool readOnly = false;
    QJsonObject line{{"name", pathOf(window, control)},
                     {"class", className(control)},
                     {"enabled", control->isEnabled()},
                     {"visible", control->isVisible()}};
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        readOnly = edit->isReadOnly();
        line.insert(QStringLiteral("text"), shownText(edit));
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
        readOnly = memo->isReadOnly();
        line.insert(QStringLiteral("text"), memo->toPlainText());
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        line.insert(QStringLiteral("current"), combo->currentText());
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        // A checkable button reports its state instead of its caption, and a checkable group box
        // does the same.
        if (button->isCheckable())
            line.insert(QStringLiteral("checked"), button->isChecked());
        else
            line.insert(QStringLiteral("text"), button->text());
    } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
        if (group->isCheckable())
            line.insert(QStringLiteral("checked"), group->isChecked());
        else
            line.insert(QStringLiteral("text"), group->title());
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        line.insert(QStringLiteral("text"), label->text());
    } else if (auto* pages = qobject_cast<QTabWidget*>(control)) {
        // The caption of the current page is reported, not its index.
        line.insert(QStringLiteral("current"), pages->tabText(pages->currentIndex()));
    } else if (auto* list = qobject_cast<QTreeWidget*>(control)) {
        const int columns = list->columnCount();
        // Column captions come from the header item and are read over columnCount() columns, like
        // each row.
        line.insert(QStringLiteral("columns"), QJsonArray::fromStringList(rowTexts(list->headerItem(), columns)));
        QJsonArray rows;
        int selected = -1;
        for (int row = 0; row < list->topLevelItemCount(); ++row) {
            const QTreeWidgetItem* item = list->topLevelItem(row);
            rows.append(QJsonArray::fromStringList(rowTexts(item, columns)));
            // Only the first selected top-level row is reported, and -1 means none is selected.
            if (selected < 0 && item->isSelected())
                selected = row;
        }
        line.insert(QStringLiteral("rows"), rows);
        line.insert(QStringLiteral("selected"), selected);
    }
    line.insert(QStringLiteral("readOnly"), readOnly);
    return line;
}

// The list select-row works on when it names none: the first one shown.
QTreeWidget* defaultList(QWidget* window)
{
    // The first visible list in findChildren order wins. When none is visible, the first list of
    // any kind is used, so a list on a hidden page still works.
    const QList<QTreeWidget*> lists = window->findChildren<QTreeWidget*>();
    for (QTreeWidget* list : lists)
        if (list->isVisible())
            return list;
    return lists.isEmpty() ? nullptr : lists.first();
}

QWidget* topWindow()
{
    // Only the active modal widget is the window that steps act on. A hidden one counts as none,
    // which tick() takes to mean the window closed.
    QWidget* window = QApplication::activeModalWidget();
    return window && window->isVisible() ? window : nullptr;
}

bool settled(const QWidget* window)
{
    // A window without bindings has nothing to read, so it counts as settled at once.
    const WindowBindings* bindings = WindowBindings::of(window);
    return !bindings || bindings->settled();
}

} // namespace

bool parse(const QString& text, std::vector<Step>& steps, QString& error)
{
    // Step and error line numbers count from 1 over the raw lines, blank and '#' lines included,
    // so they match the script.
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const QString line = lines[index].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        Step step;
        step.line = int(index + 1);
        const auto [word, rest] = splitWord(line);
        // The second split takes the control name. The argument is everything after it with its
        // inner spaces kept, so "set HostEdit a b" sets "a b".
        const auto [name, argument] = splitWord(rest);
        // Both helpers set error and return false, so a branch can return them directly. Parsing
        // stops at the first bad line, and steps keeps the good lines before it.
        const auto refuse = [&](const QString& why) {
            error = QStringLiteral("line %1: %2").arg(step.line).arg(why);
            return false;
        };
        const auto needs = [&](const char* what) {
            return refuse(QStringLiteral("%1 takes %2").arg(word, QLatin1String(what)));
        };
        if (word == QLatin1String("set")) {
            // "" stands for an empty text.
            if (name.isEmpty() || argument.isEmpty())
                return needs("a control name and a text (\"\" for none)");
            step.kind = Step::Kind::Set;
            step.name = name;
            // Only exactly "" means empty; any other quoted text keeps its quote marks.
            step.text = argument == QLatin1String("\"\"") ? QString() : argument;
        } else if (word == QLatin1String("tick")) {
            if (name.isEmpty() || (argument != QLatin1String("on") && argument != QLatin1String("off")))
                return needs("a control name and on or off");
            step.kind = Step::Kind::Tick;
            step.name = name;
            step.on = argument == QLatin1String("on");
        } else if (word == QLatin1String("choose")) {
            if (name.isEmpty() || argument.isEmpty())
                return needs("a control name and an item's text");
            step.kind = Step::Kind::Choose;
            step.name = name;
            step.text = argument;
        } else if (word == QLatin1String("select-row")) {
            // select-row checks rest as a whole because its list name is optional, so name and
            // argument are not used.
            if (!isRowChoice(rest))
                return needs("a row: N (from 0), COLUMN=TEXT, or either after a list's name");
            step.kind = Step::Kind::SelectRow;
            step.text = rest;
        } else if (word == QLatin1String("click")) {
            if (name.isEmpty() || !argument.isEmpty())
                return needs("one control name");
            step.kind = Step::Kind::Click;
            step.name = name;
        } else if (word == QLatin1String("wait-read") || word == QLatin1String("dump")) {
            if (!rest.isEmpty())
                return needs("nothing more");
            step.kind = word == QLatin1String("dump") ? Step::Kind::Dump : Step::Kind::WaitRead;
        } else if (word == QLatin1String("answer")) {
            // The whole rest must match exactly and in the same case: "Yes" or "yes please" is
            // refused.
            const auto found = std::find_if(std::begin(Answers), std::end(Answers),
                                            [&](const Answer& answer) { return rest == QLatin1String(answer.word); });
            if (found == std::end(Answers))
                return needs("ok, yes, no or cancel");
            step.kind = Step::Kind::Answer;
            step.answer = found->button;
        } else {
            return refuse(QStringLiteral("unknown step %1").arg(quoted(word)));
        }
        steps.push_back(std::move(step));
    }
    return true;
}

void printJson(const QJsonObject& line)
{
    // One compact JSON document per line, flushed at once so a reader on a pipe sees each line as
    // it happens.
    std::printf("%s\n", QJsonDocument(line).toJson(QJsonDocument::Compact).constData());
    std::fflush(stdout);
}

namespace {
QMessageBox::StandardButton printBox(const NmDialogs::Record& record, QMessageBox::StandardButton answer)
{
    printJson({{"box", record.caption}, {"text", record.text}, {"answer", answerWord(answer)}});
    return answer;
}
} // namespace

QMessageBox::StandardButton answerUnattended(const NmDialogs::Record& record)
{
    // Ok is chosen whenever the box offers it; otherwise the least-changing button, so Yes|No is
    // answered No.
    return printBox(record, record.buttons.testFlag(QMessageBox::Ok) ? QMessageBox::Ok : safeAnswer(record.buttons));
}

void closeWindow(QWidget* window)
{
    // A window without bindings has no reads to stop and is simply closed.
    WindowBindings* bindings = WindowBindings::of(window);
    if (!bindings) {
        window->close();
        return;
    }
    bindings->stopAll();
    // A window with bindings gets its own close wait plus 2000 ms before it is hidden by force.
    const int boundMs = bindings->closeWaitMs() + 2000;
    QPointer<QWidget> target(window);
    // The poll timer is a child of the window and is destroyed with it; target still guards each
    // tick, in case close() destroys the window.
    auto* poll = new QTimer(window);
    QElapsedTimer clock;
    clock.start();
    QObject::connect(poll, &QTimer::timeout, poll, [target, bindings, boundMs, clock, asked = false]() mutable {
        if (!target || !target->isVisible())
            return;
        // close() is asked for only once, after the reads settle. If the window stays visible,
        // polling goes on until the bound passes; the window is then hidden, and later ticks
        // return at once.
        if (!asked && bindings->settled()) {
            asked = true;
            target->close();
            if (!target || !target->isVisible())
                return;
        }
        if (clock.elapsed() >= boundMs) {
            std::fprintf(stderr, "vrx-screenshot: the window did not close after its reads were stopped\n");
            target->hide();
        }
    });
    poll->start(20);
}

Driver::Driver(std::vector<Step> steps, QString output, int waitMs)
    : m_steps(std::move(steps)), m_output(std::move(output)), m_waitMs(waitMs)
{
    // The connection exists only as long as m_context, which is also the context for the click
    // lambdas.
    QObject::connect(&m_timer, &QTimer::timeout, &m_context, [this] { tick(); });
}

void Driver::start()
{
    m_clock.start();
    // The tick runs every 20 ms, and m_clock times the wait for the window to open and for its
    // first read.
    m_timer.start(20);
}

void Driver::fail(int line, const QString& text)
{
    if (!m_error.isEmpty())
        return; // the first is the one that counts
    m_error = line > 0 ? QStringLiteral("line %1: %2").arg(line).arg(text) : text;
    printJson({{"error", m_error}});
}

// Picks the button for a message box raised while the steps run and prints it.
QMessageBox::StandardButton Driver::answerBox(const NmDialogs::Record& record)
{
    // Boxes of the closing the driver does itself fail nothing.
    if (m_phase == Phase::Closing || m_phase == Phase::Done)
        return answerUnattended(record);
    // A told answer holds for one box only: it is reset to Ok, so the next box without its own
    // answer step gets Ok.
    const QMessageBox::StandardButton told = std::exchange(m_nextAnswer, QMessageBox::Ok);
    if (record.buttons.testFlag(told))
        return printBox(record, told);
    // When the box does not offer the told answer, the least-changing button is used and the run
    // fails. For example, "answer yes" on an Ok|Cancel box prints cancel and an error.
    const QMessageBox::StandardButton given = printBox(record, safeAnswer(record.buttons));
    fail(m_line, QStringLiteral("the box %1 offers no %2 (answered %3)")
                     .arg(quoted(record.text), answerWord(told), answerWord(given)));
    return given;
}

void Driver::tick()
{
    if (m_inTick)
        return; // a step still runs further up the stack
    m_inTick = true;
    // The current modal window is looked up on each tick; while a click's dialog is open, that
    // dialog is the window the steps act on.
    QWidget* window = topWindow();
    switch (m_phase) {
    case Phase::Opening:
        if (!window) {
            // When no window appears within the wait plus 5000 ms, the driver stops with m_opened
            // still false, and result() reports that no window opened.
            if (m_clock.elapsed() > m_waitMs + 5000) {
                m_timer.stop(); // it never opened
                m_phase = Phase::Done;
            }
            break;
        }
        m_window = window;
        m_opened = true;
        // Kept for result(): a first read that is not settled by m_waitMs still lets the steps
        // run, but the run ends with exit code 3.
        m_firstReadFinished = settled(window);
        if (!m_firstReadFinished && m_clock.elapsed() < m_waitMs)
            break; // looked at again later: a timer never waits
        // The steps begin in this same tick.
        m_phase = Phase::Steps;
        [[fallthrough]];
    case Phase::Steps:
        // m_window stays the first window, so the status text always comes from it, even while a
        // dialog is on top.
        if (m_window)
            if (const WindowBindings* bindings = WindowBindings::of(m_window))
                m_statusText = bindings->statusText();
        if (!window) {
            // Closed by a step: result() says what that means.
            m_phase = Phase::Done;
            m_timer.stop();
            break;
        }
        // A pending wait holds the steps back. Once an error is set, both the wait and the
        // remaining steps are skipped and finish() takes the picture.
        if (m_error.isEmpty() && waitsStill(window))
            break;
        if (m_error.isEmpty() && m_next < m_steps.size()) {
            // One step per tick, so the events a step causes are handled before the next step
            // runs.
            const Step& step = m_steps[m_next++];
            m_line = step.line;
            runStep(step, window);
            break; // the next one at the next tick
        }
        finish(window);
        break;
    case Phase::Closing:
        if (!window) {
            m_timer.stop();
            m_phase = Phase::Done;
            break;
        }
        // Each window that comes on top while closing is closed once; closeWindow() then polls on
        // its own.
        if (!m_closeAsked.contains(window)) {
            m_closeAsked << window;
            closeWindow(window);
        }
        break;
    case Phase::Done:
        break;
    }
    m_inTick = false;
}

bool Driver::waitsStill(QWidget* window)
{
    // Without a pending wait-read or click, the steps run on at once.
    if (!m_waiting)
        return false;
    // A click in this window has not returned yet (a write waiting for
    // its answers), or its reads and writes go on.
    const bool clicking = std::any_of(m_clicks.begin(), m_clicks.end(),
                                      [window](const Click& click) { return click.window == window; });
    // The wait ends once no click of this window is pending and its bindings settle. Past m_waitMs
    // it fails, and the error lets tick() go on to finish().
    if (!clicking && settled(window)) {
        m_waiting = false;
        return false;
    }
    if (m_waitClock.elapsed() >= m_waitMs)
        fail(m_line, QStringLiteral("the window's reads and writes did not end within %1 ms").arg(m_waitMs));
    return m_error.isEmpty();
}

void Driver::finish(QWidget* window)
{
    QCoreApplication::processEvents(); // paint what the steps and reads brought
    if (!topWindow())
        return; // closed meanwhile: the next tick sees it
    // The grab is of the current top window, which is a dialog if one is open; m_saved is false
    // when the file cannot be written.
    m_saved = window->grab().save(m_output);
    if (m_window)
        if (const WindowBindings* bindings = WindowBindings::of(m_window))
            m_statusText = bindings->statusText();
    // The status line is printed even when the save failed.
    std::printf("%s\n", qPrintable(m_statusText));
    std::fflush(stdout);
    m_phase = Phase::Closing;
}

int Driver::result()
{
    m_timer.stop();
    if (!m_opened) {
        std::fprintf(stderr, "vrx-screenshot: the command opened no window\n");
        return 1;
    }
    // Still in Steps, or Done with no picture, means the window closed early. A step left over
    // fails; with no steps left and no error, the run ends with 0 and the status text but no
    // picture.
    if (m_phase == Phase::Steps || (m_phase == Phase::Done && !m_saved)) {
        // The window closed before the driver was through.
        if (m_next < m_steps.size())
            fail(m_steps[m_next].line, QStringLiteral("the window closed before this step"));
        else if (m_error.isEmpty()) {
            std::fprintf(stderr, "vrx-screenshot: the window closed at line %d: no picture\n", m_line);
            std::printf("%s\n", qPrintable(m_statusText));
            std::fflush(stdout);
            return 0;
        }
    }
    if (!m_error.isEmpty())
        return StepFailed;
    if (!m_saved) {
        std::fprintf(stderr, "vrx-screenshot: cannot write %s\n", qPrintable(m_output));
        return 1;
    }
    // Exit codes: 1 for no window or no file, StepFailed for a step error, 3 for a first read past
    // the wait, and 0 otherwise.
    if (!m_firstReadFinished) {
        std::fprintf(stderr, "vrx-screenshot: the window's first read did not finish within %d ms\n", m_waitMs);
        return 3;
    }
    return 0;
}

QWidget* Driver::control(const Step& step, QWidget* window)
{
    // The control must exist and be enabled; otherwise the step fails and nullptr comes back, as
    // it also does when an earlier error is set.
    QWidget* found = resolve(window, step.name);
    if (!found)
        fail(step.line, QStringLiteral("no control %1 in %2").arg(quoted(step.name), window->objectName()));
    else if (!found->isEnabled())
        fail(step.line, QStringLiteral("%1 is disabled").arg(step.name));
    return m_error.isEmpty() ? found : nullptr;
}

void Driver::runStep(const Step& step, QWidget* window)
{
    switch (step.kind) {
    case Step::Kind::Set: set(step, window); break;
    case Step::Kind::Tick: tickBox(step, window); break;
    case Step::Kind::Choose: choose(step, window); break;
    case Step::Kind::SelectRow: selectRow(step, window); break;
    case Step::Kind::Click: click(step, window); break;
    case Step::Kind::WaitRead:
        // wait-read starts the same wait that a click does, but with no click pending.
        m_waiting = true;
        m_waitClock.start();
        break;
    case Step::Kind::Dump:
        // Every named widget below the window, in findChildren order, becomes one JSON line.
        for (QWidget* each : window->findChildren<QWidget*>())
            if (isNamed(each))
                printJson(describe(window, each));
        break;
    // The answer is only stored here; the next message box uses it.
    case Step::Kind::Answer: m_nextAnswer = step.answer; break;
    }
}

void Driver::set(const Step& step, QWidget* window)
{
    QWidget* found = control(step, window);
    if (!found)
        return;
    if (auto* edit = qobject_cast<QLineEdit*>(found)) {
        if (edit->isReadOnly())
            return fail(step.line, QStringLiteral("%1 is read-only").arg(step.name));
        // As typed: the edit's validator and length limit have their say.
        edit->selectAll();
        edit->insert(step.text);
        // insert() does not emit editingFinished, so it is emitted here for anything that reacts
        // to it.
        emit edit->editingFinished();
        // The step fails when a validator or length limit cut or refused the text, for example 20
        // characters typed into an edit limited to 15.
        if (edit->text() != step.text)
            fail(step.line, QStringLiteral("%1 does not take %2 (it holds %3)")
                                .arg(step.name, quoted(step.text), quoted(shownText(edit))));
        return;
    }
    if (auto* memo = qobject_cast<QPlainTextEdit*>(found)) {
        if (memo->isReadOnly())
            return fail(step.line, QStringLiteral("%1 is read-only").arg(step.name));
        // A plain text edit takes the text as given, with no check.
        memo->setPlainText(step.text);
        return;
    }
    fail(step.line, QStringLiteral("%1 is a %2, not an edit").arg(step.name, className(found)));
}

void Driver::tickBox(const Step& step, QWidget* window)
{
    QWidget* found = control(step, window);
    if (!found)
        return;
    if (auto* box = qobject_cast<QAbstractButton*>(found); box && box->isCheckable()) {
        // The box is clicked only when its state differs, so ticking an already ticked box changes
        // nothing.
        if (box->isChecked() != step.on)
            box->click(); // as a click: clicked and toggled
        return;
    }
    if (auto* group = qobject_cast<QGroupBox*>(found); group && group->isCheckable()) {
        if (group->isChecked() != step.on) {
            // setChecked() does not emit clicked, so clicked is emitted here after the state
            // change.
            group->setChecked(step.on);
            emit group->clicked(step.on);
        }
        return;
    }
    fail(step.line, QStringLiteral("%1 is a %2, not a box that ticks").arg(step.name, className(found)));
}

void Driver::choose(const Step& step, QWidget* window)
{
    QWidget* found = control(step, window);
    if (!found)
        return;
    if (auto* combo = qobject_cast<QComboBox*>(found)) {
        // The whole item text must match exactly, in the same case.
        const int index = combo->findText(step.text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
        if (index < 0) {
            QStringList items;
            for (int i = 0; i < combo->count(); ++i)
                items << quoted(combo->itemText(i));
            return fail(step.line, QStringLiteral("%1 has no item %2 (it has %3)")
                                       .arg(step.name, quoted(step.text), items.join(QStringLiteral(", "))));
        }
        // As chosen from the list: the index changes, then it is activated.
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        emit combo->textActivated(combo->itemText(index));
        return;
    }
    if (auto* pages = qobject_cast<QTabWidget*>(found)) {
        for (int index = 0; index < pages->count(); ++index)
            if (pages->tabText(index) == step.text) {
                // Tabs are matched exactly by their tab text, including any '&' shortcut marker in
                // it.
                pages->setCurrentIndex(index);
                return;
            }
        return fail(step.line, QStringLiteral("%1 has no page %2").arg(step.name, quoted(step.text)));
    }
    fail(step.line, QStringLiteral("%1 is a %2, not a list to choose from").arg(step.name, className(found)));
}

void Driver::selectRow(const Step& step, QWidget* window)
{
    // A first word that names a list of the window picks that list.
    QTreeWidget* list = nullptr;
    QString choice = step.text;
    // A bare number always means a row of the default list.
    if (!isRowNumber(step.text)) {
        const auto [first, rest] = splitWord(step.text);
        if (!rest.isEmpty())
            if (auto* named = qobject_cast<QTreeWidget*>(resolve(window, first))) {
                list = named;
                choice = rest;
            }
        // LIST N with an unknown list fails here. A first word that is no list and does not look
        // like N falls through and is read as one COLUMN=TEXT: "Port Name=eth0" gives the column
        // "Port Name".
        if (!list && isRowNumber(rest) && !first.contains(QLatin1Char('=')))
            return fail(step.line, QStringLiteral("no list %1 in %2").arg(quoted(first), window->objectName()));
    }
    if (!list)
        list = defaultList(window);
    if (!list)
        return fail(step.line, QStringLiteral("%1 has no list").arg(window->objectName()));
    if (!list->isEnabled())
        return fail(step.line, QStringLiteral("%1 is disabled").arg(list->objectName()));

    QTreeWidgetItem* item = nullptr;
    if (isRowNumber(choice)) {
        const int row = choice.toInt();
        // row has at most nine digits and is never negative, so only the upper bound needs a
        // check.
        if (row >= list->topLevelItemCount())
            return fail(step.line, QStringLiteral("%1 has no row %2 (it has %3)")
                                       .arg(list->objectName())
                                       .arg(row)
                                       .arg(list->topLevelItemCount()));
        item = list->topLevelItem(row);
    } else {
        // The text is split at its first '=', and both sides are trimmed: "Port = eth0" gives
        // column "Port" and text "eth0", compared with trimmed captions and cells.
        const qsizetype equals = choice.indexOf(QLatin1Char('='));
        const QString caption = choice.left(equals).trimmed();
        const QString text = choice.mid(equals + 1).trimmed();
        const QStringList captions = rowTexts(list->headerItem(), list->columnCount());
        int column = -1;
        for (int i = 0; i < captions.size() && column < 0; ++i)
            if (captions[i].trimmed() == caption)
                column = i;
        if (column < 0)
            return fail(step.line, QStringLiteral("%1 has no column %2 (it has %3)")
                                       .arg(list->objectName(), quoted(caption), captions.join(QStringLiteral(", "))));
        // The first row whose trimmed cell matches is chosen.
        for (int row = 0; row < list->topLevelItemCount() && !item; ++row)
            if (list->topLevelItem(row)->text(column).trimmed() == text)
                item = list->topLevelItem(row);
        if (!item)
            return fail(step.line, QStringLiteral("%1 has no row whose %2 is %3")
                                       .arg(list->objectName(), caption, quoted(text)));
    }
    // The row becomes the list's current item and is scrolled into view.
    list->setCurrentItem(item);
    list->scrollToItem(item);
}

void Driver::click(const Step& step, QWidget* window)
{
    QWidget* found = control(step, window);
    if (!found)
        return;
    auto* button = qobject_cast<QAbstractButton*>(found);
    if (!button)
        return fail(step.line, QStringLiteral("%1 is a %2, not a button").arg(step.name, className(found)));
    // Clicked from the event loop, not from here: a click that opens a
    // dialog of its own returns once that closes, and the steps go on in
    // the dialog meanwhile.
    const int id = ++m_clickIds;
    // The pending click keeps waitsStill() waiting on this window until click() returns.
    m_clicks.append(Click{id, window});
    // QPointer skips a button destroyed before the event loop gets to it, and the click's entry is
    // removed either way.
    QTimer::singleShot(0, &m_context, [this, id, target = QPointer<QAbstractButton>(button)] {
        if (target)
            target->click();
        m_clicks.removeIf([id](const Click& click) { return click.id == id; });
    });
    // Each click then waits like wait-read: until the click returns and the window settles, or
    // until m_waitMs passes.
    m_waiting = true;
    m_waitClock.start();
}

} // namespace ScreenshotActions
