#pragma once
// What the switch's LLDP agent holds and refuses:
// - the transmit delay may be at most a quarter of the message transmit
//   interval (IEEE 802.1AB); a set that breaks it fails inconsistentValue;
// - neighbours (remote systems and their link aggregation) are learned on
//   linked ports only;
// - the local link aggregation of each port follows the trunk groups;
// - the 802.1 VLAN name table has a row for each port of each static
//   VLAN, kept when membership changes (the transmit choice of a row that
//   stays is kept too).
class MibStore;

class LldpRules {
public:
    // Remote systems the switch has learned when vrx-sim starts, unless
    // --lldp-remotes says otherwise.
    static constexpr int DefaultRemoteSystems = 4;

    // The rules, the local data and the derived tables, after the store is
    // filled.
    static void install(MibStore& store);
    // Replaces the remote systems by count ones spread over the linked ports.
    static void learnRemoteSystems(MibStore& store, int count);
    // Derives the link aggregation and VLAN name tables from the trunk
    // groups and static VLANs again: after every committed set.
    static void follow(MibStore& store);
};
