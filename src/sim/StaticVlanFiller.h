#pragma once
// Fills the static VLAN table (dot1qVlanStaticTable) with configured VLANs,
// as a switch of a large network holds them: for load tests of the VLAN
// windows. The current VLAN table and the next free index follow, as they
// do for VLANs made by a set.
#include <cstddef>

class MibStore;

class StaticVlanFiller {
public:
    // Adds active VLANs from the lowest free ID up until the table holds
    // count; the profile's own VLANs stay and count. Throws
    // std::runtime_error when count is above MaxVlans or the profile
    // declares no such table.
    static void fill(MibStore& store, std::size_t count);

    static constexpr std::size_t MaxVlans = 4094;
};
