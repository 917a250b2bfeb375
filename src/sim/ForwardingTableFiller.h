#pragma once
// Fills the 802.1Q unicast forwarding table (dot1qTpFdbTable) with learned
// entries, as a switch in a busy network would hold: for load tests of
// table walks.
#include <cstddef>

class MibStore;

class ForwardingTableFiller {
public:
    // Adds count entries in VLAN 1 on the ports that have a link. Throws
    // std::runtime_error when the profile declares no such table.
    static void fill(MibStore& store, std::size_t count);

    // Beyond this the MAC addresses of the simulated hosts run out.
    static constexpr std::size_t MaxEntries = 1u << 24;
};
