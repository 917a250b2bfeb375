/*
 * Defines the descriptor tables of the generated windows for multicast filter profiles, IGMP
 * snooping and MLD snooping, with ten option lists private to this file. Each enumerated column
 * points either at one of these lists or at a shared list from DataSharedOptions, and a
 * default-constructed row ends every table. The option lists are built from the pairs arrays
 * during static initialization, while the tables keep only their addresses. The scalar groups,
 * such as the two global settings, have no index row. Three tables start with an index row whose
 * OID is a single space: the IGMP Control Table, Access Authentication and Counter Total Rx Query.
 */
#include "data/DataMulticastMib.h"

#include "data/DataSharedOptions.h"
#include "mgmtlib/NmOptionList.h"

namespace DataMulticastMib {

namespace {

// Codes of the Add Or Delete State column of multicastFilterMulticastFilterTable.
// multicastFilterPortTableOption1Pairs holds the same three codes in a separate array, so editing
// one leaves the other column's texts unchanged.
const NmOptionPair multicastFilterMulticastFilterTableOption2Pairs[] = {{1, "none"}, {2, "add"}, {3, "delete"}, {0, nullptr}};
// Two codes for Port Information Access, a Readable column of multicastFilterPortInformationTable.
// Port Access in multicastFilterPortTable uses a different list, which adds a none entry with code
// 0.
const NmOptionPair multicastFilterPortInformationTableOption2Pairs[] = {{1, "permit"}, {2, "deny"}, {0, nullptr}};
// Same codes as the filter table's Add Or Delete State list, used here by Profile Add Or Delete
// State in multicastFilterPortTable.
const NmOptionPair multicastFilterPortTableOption1Pairs[] = {{1, "none"}, {2, "add"}, {3, "delete"}, {0, nullptr}};
// Port Access codes. This is the only list here that starts at 0, so the closing {0, nullptr} pair
// has the same value as the real none entry and differs from it only by its null text. When a code
// is added, that last pair has to stay last.
const NmOptionPair multicastFilterPortTableOption3Pairs[] = {{0, "none"}, {1, "permit"}, {2, "deny"}, {0, nullptr}};
// Querier Role codes for igmpSnoopingControlTable. The column is flagged Readable, not ReadWrite.
const NmOptionPair igmpSnoopingControlTableOption6Pairs[] = {{1, "querier"}, {2, "non-querier"}, {0, nullptr}};
// The three IGMP versions for the Version column of igmpSnoopingControlTable, which is ReadWrite.
// Counting the VID row as 0, that column is at position 11.
const NmOptionPair igmpSnoopingControlTableOption11Pairs[] = {{1, "version-1"}, {2, "version-2"}, {3, "version-3"}, {0, nullptr}};
// Current State codes of mldSnoopingControlTable, a Readable column. Code 1 is other here, so
// querier is 2, not 1 as in the IGMP Querier Role list.
const NmOptionPair mldSnoopingControlTableOption5Pairs[] = {{1, "other"}, {2, "querier"}, {3, "non-querier"}, {0, nullptr}};
// Control State codes for mldSnoopingControlTable: other is 1, disable is 2 and enable is 3.
const NmOptionPair mldSnoopingControlTableOption6Pairs[] = {{1, "other"}, {2, "disable"}, {3, "enable"}, {0, nullptr}};
// Fast Done State codes. They match the Control State array but are kept as a separate array and
// list, so either column's texts can change without touching the other.
const NmOptionPair mldSnoopingControlTableOption7Pairs[] = {{1, "other"}, {2, "disable"}, {3, "enable"}, {0, nullptr}};
// Version codes for the MLD Version column, which is Readable. This list holds two versions, where
// the IGMP list holds three.
const NmOptionPair mldSnoopingControlTableOption8Pairs[] = {{1, "version-1"}, {2, "version-2"}, {0, nullptr}};

// Built at load time in this order and destroyed at exit in reverse order.
const NmOptionList multicastFilterMulticastFilterTableOption2(multicastFilterMulticastFilterTableOption2Pairs);
// Each list takes one pairs array defined above. Because the lists have internal linkage, they are
// visible outside this file only through the descriptor rows that point at them.
const NmOptionList multicastFilterPortInformationTableOption2(multicastFilterPortInformationTableOption2Pairs);
const NmOptionList multicastFilterPortTableOption1(multicastFilterPortTableOption1Pairs);
// Built from the Port Access pairs, whose first code is 0, so value 0 here is a real entry and not
// the end of the list.
const NmOptionList multicastFilterPortTableOption3(multicastFilterPortTableOption3Pairs);
const NmOptionList igmpSnoopingControlTableOption6(igmpSnoopingControlTableOption6Pairs);
// Its only user is the Version column of igmpSnoopingControlTable.
const NmOptionList igmpSnoopingControlTableOption11(igmpSnoopingControlTableOption11Pairs);
const NmOptionList mldSnoopingControlTableOption5(mldSnoopingControlTableOption5Pairs);
const NmOptionList mldSnoopingControlTableOption6(mldSnoopingControlTableOption6Pairs);
const NmOptionList mldSnoopingControlTableOption7(mldSnoopingControlTableOption7Pairs);
// Built last, so destroyed first at exit. The tables below need only the addresses of these lists,
// and those addresses are known at load, so defining the tables after the lists does not depend on
// the lists having been built yet.
const NmOptionList mldSnoopingControlTableOption8(mldSnoopingControlTableOption8Pairs);

} // namespace

// "Multicast Filter" > "Multicast Filter Table", under 1.3.6.1.4.1.32473.11.113.1.2.2.22.2.1
const NmSNMPVarDescriptor multicastFilterMulticastFilterTable[] = {
    {"1.3.6.1.4.1.32473.11.113.1.2.2.22.2.1.1", "Profile Index", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.22.2.1.2", "Profile Name", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.22.2.1.3", "Add Or Delete State", NmSyntax::Integer, NmVarFlag::ReadWrite, &multicastFilterMulticastFilterTableOption2},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.22.2.1.4", "Group List", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.22.2.1.5", "Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatusCreateDestroy},
    {},
};

// "Multicast Filter" > "Port Information Table", under 1.3.6.1.4.1.32473.11.113.1.2.2.22.5.1
const NmSNMPVarDescriptor multicastFilterPortInformationTable[] = {
    {"1.3.6.1.4.1.32473.11.113.1.2.2.22.5.1.1", "Port Index", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.22.5.1.2", "Profile Name", NmSyntax::DisplayString, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.22.5.1.3", "Port Information Access", NmSyntax::Integer, NmVarFlag::Readable, &multicastFilterPortInformationTableOption2},
    {},
};

// "Multicast Filter" > "Port Table", under 1.3.6.1.4.1.32473.11.113.1.2.2.22.3.1
const NmSNMPVarDescriptor multicastFilterPortTable[] = {
    {"1.3.6.1.4.1.32473.11.113.1.2.2.22.3.1.1", "GroupPort Index", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.22.3.1.2", "Profile Add Or Delete State", NmSyntax::Integer, NmVarFlag::ReadWrite, &multicastFilterPortTableOption1},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.22.3.1.3", "Profile ID", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.22.3.1.4", "Port Access", NmSyntax::Integer, NmVarFlag::ReadWrite, &multicastFilterPortTableOption3},
    {},
};

// "Multicast Filter" > "Port Max Group Table", under 1.3.6.1.4.1.32473.11.113.1.2.2.22.4.1
const NmSNMPVarDescriptor multicastFilterPortMaxGroupTable[] = {
    {"1.3.6.1.4.1.32473.11.113.1.2.2.22.4.1.1", "Max Group Port Index", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.22.4.1.2", "Max Group", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {},
};

// "IGMP Snooping" > "Global Settings", under 1.3.6.1.4.1.32473.12.73.1
const NmSNMPVarDescriptor igmpSnoopingGlobalSettings[] = {
    {"1.3.6.1.4.1.32473.12.73.1.1", "Global State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.4.1.32473.12.73.1.3", "Max Data Driven Learning Count", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {},
};

// "IGMP Snooping" > "General Information", under 1.3.6.1.4.1.32473.11.113.1.2.2.7
const NmSNMPVarDescriptor igmpSnoopingGeneralInformation[] = {
    {"1.3.6.1.4.1.32473.11.113.1.2.2.7.1", "Max Supported VLANs", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.7.2", "Max IP Group Number Per VLAN", NmSyntax::Integer, NmVarFlag::Readable},
    {},
};

// "IGMP Snooping" > "Control Table", under 1.3.6.1.4.1.32473.12.73.3.1.1.1
const NmSNMPVarDescriptor igmpSnoopingControlTable[] = {
    {" ", "VID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.73.3.1.1.1.5", "Query Interval", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.73.3.1.1.1.10", "Max Response Time", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.73.3.1.1.1.15", "Robustness Value", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.73.3.1.1.1.20", "Last Member Query Interval", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.73.3.1.1.1.25", "Querier State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.4.1.32473.12.73.3.1.1.1.30", "Querier Role", NmSyntax::Integer, NmVarFlag::Readable, &igmpSnoopingControlTableOption6},
    {"1.3.6.1.4.1.32473.12.73.3.1.1.1.35", "Querier IP", NmSyntax::IpAddress, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.73.3.1.1.1.40", "Querier Expiry Time", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.73.3.1.1.1.45", "State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.4.1.32473.12.73.3.1.1.1.50", "Fast Leave State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.4.1.32473.12.73.3.1.1.1.60", "Version", NmSyntax::Integer, NmVarFlag::ReadWrite, &igmpSnoopingControlTableOption11},
    {"1.3.6.1.4.1.32473.12.73.3.1.1.1.70", "Data DrivenLearning AgedOut State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {},
};

// "IGMP Snooping" > "Query Information", under 1.3.6.1.4.1.32473.11.113.1.2.2.7.4.1
const NmSNMPVarDescriptor igmpSnoopingQueryInformation[] = {
    {"1.3.6.1.4.1.32473.11.113.1.2.2.7.4.1.1", "VLAN ID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.7.4.1.2", "Query Count", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.7.4.1.3", "TX Query Count", NmSyntax::Integer, NmVarFlag::Readable},
    {},
};

// "IGMP Snooping" > "Host Table", under 1.3.6.1.4.1.32473.11.113.1.2.2.7.13.1
// The fourth index column is also requested as a readable column.
const NmSNMPVarDescriptor igmpSnoopingHostTable[] = {
    {"1.3.6.1.4.1.32473.11.113.1.2.2.7.13.1.1", "Vid", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.7.13.1.2", "Host Group", NmSyntax::IpAddress, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.7.13.1.3", "Port", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.7.13.1.4", "IP", NmSyntax::IpAddress, NmVarFlag::Readable},
    {},
};

// "IGMP Snooping" > "Access Authentication Table", under 1.3.6.1.4.1.32473.11.113.1.2.2.7.7.1
const NmSNMPVarDescriptor igmpSnoopingAccessAuthenticationTable[] = {
    {" ", "IGMP Router Port VLAN ID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.7.7.1.1", "Authtication Port", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.7.7.1.2", "Authtication State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::disabledEnabled},
    {},
};

// "IGMP Snooping" > "Dynamic IP Multicast Max Entry", under 1.3.6.1.4.1.32473.11.113.1.2.2.7.12
const NmSNMPVarDescriptor igmpSnoopingDynamicIpMulticastMaxEntry[] = {
    {"1.3.6.1.4.1.32473.11.113.1.2.2.7.12.1", "IGMP Dynamic IP Multicast Max Entry", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {},
};

// "MLD Snooping" > "Global Settings", under 1.3.6.1.4.1.32473.12.34.1
const NmSNMPVarDescriptor mldSnoopingGlobalSettings[] = {
    {"1.3.6.1.4.1.32473.12.34.1.1", "MLD Snooping Global State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::disabledEnabledFrom2},
    {},
};

// "MLD Snooping" > "Control Table", under 1.3.6.1.4.1.32473.12.34.3.2.1
const NmSNMPVarDescriptor mldSnoopingControlTable[] = {
    {"1.3.6.1.4.1.32473.12.34.3.2.1.1", "VLAN ID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.34.3.2.1.2", "Query Interval", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.34.3.2.1.3", "Max Response Time", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.34.3.2.1.4", "Robustness", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.34.3.2.1.5", "Last Member Query Interval", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.34.3.2.1.10", "Current State", NmSyntax::Integer, NmVarFlag::Readable, &mldSnoopingControlTableOption5},
    {"1.3.6.1.4.1.32473.12.34.3.2.1.11", "Control State", NmSyntax::Integer, NmVarFlag::ReadWrite, &mldSnoopingControlTableOption6},
    {"1.3.6.1.4.1.32473.12.34.3.2.1.12", "Fast Done State", NmSyntax::Integer, NmVarFlag::ReadWrite, &mldSnoopingControlTableOption7},
    {"1.3.6.1.4.1.32473.12.34.3.2.1.13", "Version", NmSyntax::Integer, NmVarFlag::Readable, &mldSnoopingControlTableOption8},
    {},
};

// "MLD Snooping" > "Counter Total Rx Query", under 1.3.6.1.4.1.32473.12.73.2.2.3.1
const NmSNMPVarDescriptor mldSnoopingCounterTotalRxQuery[] = {
    {" ", "VLAN ID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.73.2.2.3.1.20", "VLAN Counter Total RX Query", NmSyntax::Counter32, NmVarFlag::Readable},
    {},
};

} // namespace DataMulticastMib
