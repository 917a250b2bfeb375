// vrx-screenshot: looks at the module's windows without a display. For the
// device given on the command line (as the module would take it) it
//
//   vrx-screenshot OUTPUT.png [--wait-ms N] /I<address> /R<community> ...
//       saves a picture of the main window after letting the front panel
//       read the device for N ms (1500 unless given);
//   vrx-screenshot --open "Menu > Path" OUTPUT.png [--wait-ms N] /I<address> ...
//       opens that menu command's window as the menu would, waits until its
//       first read has finished (at most N ms, 20000 unless given), saves a
//       picture of it and prints its status line;
//   vrx-screenshot --menu /I<address> ...
//       prints every menu command as one JSON line: its path, what it
//       opens, its title and whether it is enabled.
//
// Message boxes never wait for a click: their texts go to standard error.
#include "data/MenuCatalogue.h"
#include "data/MenuCatalogueJson.h"
#include "generator/WindowBindings.h"
#include "platform/GuiDialogs.h"
#include "shell/MainUnit.h"
#include "shell/ProgramEntry.h"
#include "windows/FormRegistry.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <cstdio>
#include <optional>

namespace {

const char* const Usage =
    "usage: vrx-screenshot OUTPUT.png [--wait-ms N] /I<address> ...\n"
    "       vrx-screenshot --open \"Menu > Path\" OUTPUT.png [--wait-ms N] /I<address> ...\n"
    "       vrx-screenshot --menu /I<address> ...\n";

struct Options {
    bool menu = false;
    QString open;        // the menu path of --open
    QString output;
    std::optional<int> waitMs;
    QStringList parameters; // the module's own
};

// False, with the reason in error, for a command line that cannot be used.
bool parse(QStringList arguments, Options& options, QString& error)
{
    bool outputTaken = false;
    while (!arguments.isEmpty()) {
        const QString argument = arguments.takeFirst();
        if (argument == QLatin1String("--menu")) {
            options.menu = true;
        } else if (argument == QLatin1String("--open") || argument == QLatin1String("--wait-ms")) {
            if (arguments.isEmpty()) {
                error = argument + QStringLiteral(" needs a value");
                return false;
            }
            const QString value = arguments.takeFirst();
            if (argument == QLatin1String("--open")) {
                options.open = value;
                continue;
            }
            bool ok = false;
            const int ms = value.toInt(&ok);
            if (!ok || ms < 0 || ms > 600000) {
                error = QStringLiteral("--wait-ms takes a number of milliseconds from 0 to 600000");
                return false;
            }
            options.waitMs = ms;
        } else if (argument.startsWith(QLatin1String("--"))) {
            error = QStringLiteral("unknown option ") + argument;
            return false;
        } else if (!options.menu && !outputTaken) {
            // The picture comes before the module's own switches.
            options.output = argument;
            outputTaken = true;
        } else {
            options.parameters << argument;
        }
    }
    if (options.menu && !options.open.isEmpty()) {
        error = QStringLiteral("--menu and --open do not go together");
        return false;
    }
    if (!options.menu && options.output.isEmpty()) {
        error = QStringLiteral("no output file");
        return false;
    }
    if (options.parameters.isEmpty()) {
        error = QStringLiteral("no device parameters (/I<address> ...)");
        return false;
    }
    return true;
}

// The command whose captions match the path; captions compare without
// their trailing blanks and line breaks ("802.1Q VLAN " is "802.1Q VLAN").
const MenuCommand* findCommand(const QString& pathText)
{
    QStringList wanted = pathText.split(QLatin1Char('>'));
    for (QString& part : wanted)
        part = part.simplified();
    for (const MenuCommand& command : MenuCatalogue::commands()) {
        QStringList captions = command.captions();
        for (QString& caption : captions)
            caption = caption.simplified();
        // A top-level item that is itself the command ("Refresh") has its
        // caption twice.
        if (captions == wanted || (captions.size() == 2 && captions[0] == captions[1] && wanted == captions.mid(0, 1)))
            return &command;
    }
    return nullptr;
}

// An item can be clicked when it and every menu above it are enabled.
bool usable(const QAction* action)
{
    while (action) {
        if (!action->isEnabled())
            return false;
        const QMenu* menu = nullptr;
        for (QObject* object : action->associatedObjects())
            if ((menu = qobject_cast<const QMenu*>(object)))
                break;
        if (!menu)
            return true;
        if (!menu->isEnabled())
            return false;
        action = menu->menuAction();
    }
    return true;
}

int printMenu(const TMainForm& form)
{
    for (const MenuCommand& command : MenuCatalogue::commands()) {
        const QJsonObject full = MenuCatalogueJson::command(command);
        QJsonObject line{{"path", MenuCatalogue::pathText(command)},
                         {"opens", full.value(QStringLiteral("opens"))},
                         {"title", full.value(QStringLiteral("title"))},
                         {"enabled", usable(form.actionFor(command))}};
        if (command.opens == MenuOpens::Form)
            line.insert(QStringLiteral("form"), QString::fromLatin1(command.formClass));
        if (command.opens == MenuOpens::SiblingTool)
            line.insert(QStringLiteral("toolPage"), QString::fromLatin1(command.toolPage));
        if (command.opens == MenuOpens::Action)
            line.insert(QStringLiteral("action"), full.value(QStringLiteral("action")).toObject().value(QStringLiteral("kind")));
        std::printf("%s\n", QJsonDocument(line).toJson(QJsonDocument::Compact).constData());
    }
    return 0;
}

// Closes a window whose reads may still run: they are stopped first, so a
// window that refuses to close while it reads can close once they have
// ended; one that still stands when they had all the time they may take
// is hidden, which ends its modal loop all the same.
void closeWindow(QWidget* window)
{
    WindowBindings* bindings = WindowBindings::of(window);
    if (!bindings) {
        window->close();
        return;
    }
    bindings->stopAll();
    const int boundMs = bindings->closeWaitMs() + 2000;
    QPointer<QWidget> target(window);
    auto* poll = new QTimer(window);
    QElapsedTimer clock;
    clock.start();
    QObject::connect(poll, &QTimer::timeout, poll, [target, bindings, boundMs, clock, asked = false]() mutable {
        if (!target || !target->isVisible())
            return;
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

// Opens the command's window through its menu item; once its first read
// has finished (or waitMs has passed) saves its picture, prints its status
// line and closes it.
int openWindow(TMainForm& form, const QString& pathText, const QString& output, int waitMs)
{
    const MenuCommand* command = findCommand(pathText);
    if (!command) {
        std::fprintf(stderr, "vrx-screenshot: no menu command \"%s\" (--menu lists them)\n", qPrintable(pathText));
        return 2;
    }
    if (command->opens == MenuOpens::SiblingTool || command->opens == MenuOpens::Action) {
        std::fprintf(stderr, "vrx-screenshot: \"%s\" opens no window of the module\n", qPrintable(pathText));
        return 2;
    }
    QAction* action = form.actionFor(*command);
    if (!usable(action)) {
        std::fprintf(stderr, "vrx-screenshot: \"%s\" is not available\n", qPrintable(pathText));
        return 2;
    }

    int result = 1;
    bool opened = false;
    QElapsedTimer clock;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &watch, [&] {
        QWidget* window = QApplication::activeModalWidget();
        if (!window || !window->isVisible()) {
            if (clock.elapsed() > waitMs + 5000)
                watch.stop(); // it never opened
            return;
        }
        const WindowBindings* bindings = WindowBindings::of(window);
        const bool finished = !bindings || bindings->settled();
        if (!finished && clock.elapsed() < waitMs)
            return; // looked at again later: a timer never waits
        watch.stop();
        opened = true;
        QCoreApplication::processEvents(); // paint what the read brought
        const bool saved = window->grab().save(output);
        std::printf("%s\n", bindings ? qPrintable(bindings->statusText()) : "");
        std::fflush(stdout);
        if (!saved)
            std::fprintf(stderr, "vrx-screenshot: cannot write %s\n", qPrintable(output));
        else if (!finished)
            std::fprintf(stderr, "vrx-screenshot: the window's first read did not finish within %d ms\n", waitMs);
        result = !saved ? 1 : finished ? 0 : 3;
        closeWindow(window);
    });
    clock.start();
    watch.start(20);
    action->trigger();
    if (!opened) {
        std::fprintf(stderr, "vrx-screenshot: \"%s\" opened no window\n", qPrintable(pathText));
        return 1;
    }
    return result;
}

int saveMainWindow(TMainForm& form, const QString& output, int waitMs)
{
    form.show();
    form.FormActivate();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < waitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    const bool saved = form.grab().save(output);
    form.CloseFrontPanels();
    if (!saved) {
        std::fprintf(stderr, "vrx-screenshot: cannot write %s\n", qPrintable(output));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QString::fromLatin1(ProgramEntry::Title));

    Options options;
    QString error;
    if (!parse(QCoreApplication::arguments().mid(1), options, error)) {
        std::fprintf(stderr, "vrx-screenshot: %s\n%s", qPrintable(error), Usage);
        return 2;
    }
    NmDialogs::setHook([](const NmDialogs::Record& record) {
        std::fprintf(stderr, "vrx-screenshot: message box: %s\n", qPrintable(record.text));
        return QMessageBox::Ok;
    });
    try {
        TMainForm form(options.parameters);
        if (form.terminateRequested())
            return 1;
        if (options.menu)
            return printMenu(form);
        if (!options.open.isEmpty())
            return openWindow(form, options.open, options.output, options.waitMs.value_or(20000));
        return saveMainWindow(form, options.output, options.waitMs.value_or(1500));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vrx-screenshot: %s\n", error.what());
        return 1;
    }
}
