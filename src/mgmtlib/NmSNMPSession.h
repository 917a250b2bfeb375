#pragma once
// The library session: one protocol session and v3 engine for the process.
#include <QString>

class NmSNMPSession {
public:
    // Starts the session (once, at start-up) and resets the default device.
    // Raises NmException on failure.
    static void start(const QString& folder);
    static bool isStarted();
};
