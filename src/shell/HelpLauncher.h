#pragma once
// The "Help" command: the module's help file next to its executable, opened
// with the desktop's viewer (which reports a missing file itself).
#include <QString>

class HelpLauncher {
public:
    static constexpr const char* FileName = "VRX-9000-XF 1-2 20100115.hlp";
    static QString helpFilePath();
    static bool open();
};
