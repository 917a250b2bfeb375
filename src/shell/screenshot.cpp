// vrx-screenshot: opens the main window offscreen for the device given on
// the command line (as the module would), lets the front panel read the
// device for a moment, and saves a picture of the window.
//
//   vrx-screenshot OUTPUT.png [--wait-ms N] /I<address> /R<community> ...
#include "shell/MainUnit.h"
#include "shell/ProgramEntry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QString::fromLatin1(ProgramEntry::Title));
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: vrx-screenshot OUTPUT.png [--wait-ms N] /I<address> ...\n");
        return 2;
    }
    const QString output = arguments.takeFirst();
    int waitMs = 1500;
    if (arguments.size() >= 2 && arguments.first() == QLatin1String("--wait-ms")) {
        arguments.removeFirst();
        waitMs = arguments.takeFirst().toInt();
    }
    try {
        TMainForm form(arguments);
        if (form.terminateRequested())
            return 1;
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
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vrx-screenshot: %s\n", error.what());
        return 1;
    }
    return 0;
}
