#pragma once
// The process-wide default device: filled at start-up and copied into every
// new request.
#include "mgmtlib/NmSNMPDevice.h"
#include "mgmtlib/NmSNMPScope.h"
#include "mgmtlib/NmSNMPSecurity.h"

#include <cstdint>

class NmDefaultDevice {
public:
    NmSNMPDevice device;
    NmSNMPScope scope;
    NmSNMPSecurity security;
    std::int32_t timeout = 100; // hundredths of a second
    // Tables of SNMPv2c/v3 agents are walked with GETBULK unless this is off.
    bool bulkWalk = true;

    // Back to the library's initial values.
    void reset() { *this = NmDefaultDevice(); }

    static NmDefaultDevice& instance();
};
