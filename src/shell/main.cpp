#include "shell/ProgramEntry.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Asked for its switches, the module says them and opens no window.
    if (ProgramEntry::asksForHelp(arguments)) {
        std::fputs(ProgramEntry::Usage, stdout);
        return 0;
    }
    QApplication app(argc, argv);
    QStringList parameters = QCoreApplication::arguments();
    parameters.removeFirst();
    const int result = ProgramEntry::run(parameters);
    ProgramEntry::release();
    return result;
}
