#pragma once
// The caption address: a process-wide text that the Add dialogs of page
// windows put into their captions. The sibling-tool launcher is its only
// writer (each command line it builds sets it to the device address), so
// it stays empty until a sibling tool has been started.
#include <QString>

class GUICaptionAddress {
public:
    static QString text();
    static void set(const QString& address);
};
