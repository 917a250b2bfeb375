#pragma once
// vrxctl from its arguments to its exit status: parses the command line,
// finds the window, starts the session and runs the command, writing
// results to out and messages to err.
#include <QProcessEnvironment>
#include <QStringList>

class QIODevice;

class VrxctlProgram {
public:
    static constexpr const char* Version = "1.0.0";

    // errIsTerminal: err is seen by a person, who is shown how far a long
    // read has come.
    static int run(const QStringList& arguments, QIODevice& out, QIODevice& err,
                   const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
                   bool errIsTerminal = false);
    // A read longer than this shows the rows read so far on a terminal.
    static constexpr int ProgressAfterMs = 2000;
};
