#pragma once
// The switch's rules for the tables its table-editor windows change: at
// most four DHCP relay servers per interface, ARP entries whose address
// has the length its type says, IPv6 static routes whose next hop is not
// their destination, and the protocol VLAN group priorities, whose rows
// come and go with the protocol VLAN port rows.
class MibStore;

class TableEditorRules {
public:
    static void install(MibStore& store);
};
