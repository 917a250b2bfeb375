#pragma once
// Texts the main window keeps from the command line and the device's .cfg
// file: window captions end with DeviceAddress, sibling tools get the rest.
#include <QString>

struct LaunchSettings {
    QString DeviceAddress;
    QString ReadCommunity;
    QString WriteCommunity;
    QString AgentPortText;
    QString VersionText;
    QString SecurityModelText;
    QString SecurityLevelText;
    QString SecurityNameText;
    QString AuthProtocolText;
    QString PrivProtocolText;
    QString AuthPasswordText;
    QString PrivPasswordText;
    QString ContextEngineIdText;
    QString ContextNameText;
    QString CaptionText;

    bool operator==(const LaunchSettings&) const = default;
};
