#pragma once
// The program entry: application title, the three start-up forms in order,
// the message loop. An exception that escapes is shown in the standard
// exception box and the program ends.
#include <QStringList>

class ProgramEntry {
public:
    static constexpr const char* Title = "VRX-9000-SModule";
    // What "--help" (or "-h") prints: the switches and how the device's
    // .cfg file takes part.
    static const char* const Usage;
    // True when a parameter is exactly "--help" or "-h".
    static bool asksForHelp(const QStringList& parameters);
    // Runs the program for these parameters (argv without the program name);
    // runLoop false returns once the forms exist (tests).
    static int run(const QStringList& parameters, bool runLoop = true);
    // Frees the forms that run() created.
    static void release();
};
