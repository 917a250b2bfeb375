#pragma once
// The switch's IGMP/MLD snooping and multicast VLAN state and its rules:
//
// - what a switch in use holds: multicast VLANs with their group ranges,
//   learned IGMP and MLD groups (multicast addresses, not the generic
//   values the table filler makes up), data-driven groups and router ports;
// - a multicast VLAN group range lies within 224.0.0.0-239.255.255.255,
//   runs from low to high, and belongs to a multicast VLAN that exists
//   (inconsistentValue otherwise);
// - the "clear dynamic IP multicast" action removes the learned groups it
//   names (all, those of a VLAN, or one group of a VLAN), and "clear" on a
//   data-driven group removes that group;
// - dynamic router ports are learned, so they are read-only.
#include <cstddef>

class MibStore;

class MulticastRules {
public:
    // Puts the multicast state in place and installs the rules; tables the
    // profile does not serve are left alone.
    static void install(MibStore& store);

    // Replaces the learned IGMP snooping groups by count groups
    // (239.0.0.1 upwards, alternately in VLANs 1 and 10), as a busy network
    // fills the table: for load tests of the group window.
    static void fillSnoopingGroups(MibStore& store, std::size_t count);
    // Beyond this the group addresses of 239.0.0.0/8 run out.
    static constexpr std::size_t MaxSnoopingGroups = (1u << 24) - 1;
};
