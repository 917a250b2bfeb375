// vrxctl: the module's generated windows from the command line.
#include "vrxctl/VrxctlProgram.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcessEnvironment>

#include <cstdio>
#include <unistd.h>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vrxctl"));
    QCoreApplication::setApplicationVersion(QLatin1String(VrxctlProgram::Version));

    // Standard output and error are wrapped in QFiles so run can write to them as QIODevices. Both
    // are flushed before main returns, so buffered text is not lost.
    QFile out;
    QFile err;
    out.open(stdout, QIODevice::WriteOnly);
    err.open(stderr, QIODevice::WriteOnly);
    // The program name is dropped from the arguments, and run is told whether stderr is a
    // terminal.
    const int status = VrxctlProgram::run(app.arguments().mid(1), out, err, QProcessEnvironment::systemEnvironment(),
                                         isatty(fileno(stderr)) != 0);
    out.flush();
    err.flush();
    return status;
}
