#pragma once
// The "Help" command: the module's help file next to its executable, opened
// with the desktop's viewer.
#include <QString>

class HelpLauncher {
public:
    static constexpr const char* FileName = "VRX-9000-XF 1-2 20100115.hlp";
    static QString helpFilePath();
    // Whether the viewer was started; when not, failure (if given) names
    // the file and where it was looked for, for the status line.
    static bool open(QString* failure = nullptr);
};
