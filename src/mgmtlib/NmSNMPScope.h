#pragma once
// SNMPv3 scope: put into every PDU, whatever the version.
#include <QString>

class NmSNMPScope {
public:
    QString contextEngineId;
    QString contextName;

    bool operator==(const NmSNMPScope&) const = default;
};
