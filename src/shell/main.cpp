#include "shell/ProgramEntry.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QStringList parameters = QCoreApplication::arguments();
    parameters.removeFirst();
    const int result = ProgramEntry::run(parameters);
    ProgramEntry::release();
    return result;
}
