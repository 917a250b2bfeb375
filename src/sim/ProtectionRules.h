#pragma once
// The switch's rules for its access-protection settings: the SSL
// certificate file action, the guest VLANs of 802.1X and of MAC-based
// access (each must name a static VLAN; the MBA one keeps its name until
// deleted) and their delete and clear actions.
class MibStore;

class ProtectionRules {
public:
    static void install(MibStore& store);
};
