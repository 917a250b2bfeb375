#pragma once
// The program entry: application title, the three start-up forms in order,
// the message loop. An exception that escapes is shown in the standard
// exception box and the program ends.
#include <QStringList>

class ProgramEntry {
public:
    static constexpr const char* Title = "VRX-9000-SModule";
    // Runs the program for these parameters (argv without the program name);
    // runLoop false returns once the forms exist (tests).
    static int run(const QStringList& parameters, bool runLoop = true);
    // Frees the forms that run() created.
    static void release();
};
