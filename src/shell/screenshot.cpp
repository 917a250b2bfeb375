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
//   vrx-screenshot --open "Menu > Path" OUTPUT.png --actions FILE ...
//       the same, carrying out the steps of FILE ("-": standard input) in
//       the window before its picture is taken (shell/ScreenshotActions.h);
//   vrx-screenshot --menu /I<address> ...
//       prints every menu command as one JSON line: its path, what it
//       opens, its title and whether it is enabled.
//
// Message boxes never wait for a click: their texts go to standard error,
// or with --actions are JSON lines on standard output.
#include "data/MenuCatalogue.h"
#include "data/MenuCatalogueJson.h"
#include "platform/GuiDialogs.h"
#include "shell/MainUnit.h"
#include "shell/ProgramEntry.h"
#include "shell/ScreenshotActions.h"
#include "windows/FormRegistry.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QPixmap>
#include <cstdio>
#include <optional>

namespace {

const char* const Usage =
    "usage: vrx-screenshot OUTPUT.png [--wait-ms N] /I<address> ...\n"
    "       vrx-screenshot --open \"Menu > Path\" OUTPUT.png [--wait-ms N] [--actions FILE|-] /I<address> ...\n"
    "       vrx-screenshot --menu /I<address> ...\n";

struct Options {
    bool menu = false;
    QString open;        // the menu path of --open
    QString output;
    std::optional<int> waitMs;
    QString actions;     // the file of --actions, "-" for standard input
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
        } else if (argument == QLatin1String("--open") || argument == QLatin1String("--wait-ms")
                   || argument == QLatin1String("--actions")) {
            if (arguments.isEmpty()) {
                error = argument + QStringLiteral(" needs a value");
                return false;
            }
            const QString value = arguments.takeFirst();
            if (argument == QLatin1String("--open")) {
                options.open = value;
                continue;
            }
            if (argument == QLatin1String("--actions")) {
                options.actions = value;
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
    if (!options.actions.isEmpty() && options.open.isEmpty()) {
        error = QStringLiteral("--actions goes with --open");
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

// The text of the actions file ("-": standard input); false when it cannot be read.
bool readActions(const QString& path, QString& text)
{
    QFile file(path);
    const bool opened = path == QLatin1String("-") ? file.open(stdin, QIODevice::ReadOnly)
                                                   : file.open(QIODevice::ReadOnly);
    if (!opened)
        return false;
    text = QString::fromUtf8(file.readAll());
    return file.error() == QFileDevice::NoError;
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

// Opens the command's window through its menu item; once its first read
// has finished (or waitMs has passed) carries out the steps, saves its
// picture, prints its status line and closes it.
int openWindow(TMainForm& form, const QString& pathText, const QString& output, int waitMs,
               std::optional<std::vector<ScreenshotActions::Step>> steps)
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

    const bool acting = steps.has_value();
    ScreenshotActions::Driver driver(acting ? std::move(*steps) : std::vector<ScreenshotActions::Step>{}, output,
                                     waitMs);
    if (acting)
        NmDialogs::setHook([&driver](const NmDialogs::Record& record) { return driver.answerBox(record); });
    driver.start();
    action->trigger();
    const int result = driver.result();
    if (acting)
        NmDialogs::setHook(ScreenshotActions::answerUnattended);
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
    // The steps are read, and refused when malformed, before anything is done.
    std::optional<std::vector<ScreenshotActions::Step>> steps;
    if (!options.actions.isEmpty()) {
        QString text;
        if (!readActions(options.actions, text)) {
            std::fprintf(stderr, "vrx-screenshot: cannot read the actions file %s\n", qPrintable(options.actions));
            return 2;
        }
        steps.emplace();
        if (!ScreenshotActions::parse(text, *steps, error)) {
            ScreenshotActions::printJson({{"error", error}});
            return ScreenshotActions::StepFailed;
        }
        NmDialogs::setHook(ScreenshotActions::answerUnattended);
    } else {
        NmDialogs::setHook([](const NmDialogs::Record& record) {
            std::fprintf(stderr, "vrx-screenshot: message box: %s\n", qPrintable(record.text));
            return QMessageBox::Ok;
        });
    }
    try {
        TMainForm form(options.parameters);
        if (form.terminateRequested())
            return 1;
        if (options.menu)
            return printMenu(form);
        if (!options.open.isEmpty())
            return openWindow(form, options.open, options.output, options.waitMs.value_or(20000), std::move(steps));
        return saveMainWindow(form, options.output, options.waitMs.value_or(1500));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vrx-screenshot: %s\n", error.what());
        return 1;
    }
}
