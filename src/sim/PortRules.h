#pragma once
// The switch's rules for its port features: port mirroring, trunk groups,
// IEEE 802.3 pause, CoS bandwidth limits and the port-security delete
// action. Installed by SwitchRules.
class MibStore;

class PortRules {
public:
    static void install(MibStore& store);
};
