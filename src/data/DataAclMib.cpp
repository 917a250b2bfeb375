/*
 * Defines the generated window tables for access control lists, CPU interface filtering and time
 * ranges. Each record gives an OID, a label, a syntax, an access flag and, when the integer is
 * enumerated, an option list. File-local lists are named after their table and the zero-based
 * position of the column they label. For example, aclFlowMeterTableOption3 labels Action For Rate
 * Exceed, counting Profile ID as 0. Other enumerated columns use shared lists from
 * DataSharedOptions, and the time range tables use none. Each pair array feeds one list, and each
 * list is reached only through the record that points at it.
 */
#include "data/DataAclMib.h"

#include "data/DataSharedOptions.h"
#include "mgmtlib/NmOptionList.h"

namespace DataAclMib {

namespace {

// Only 2 and 4 carry labels, so a value of 1 or 3 has no pair in this list. These labels belong to
// Action For Rate Exceed, the writable column at position 3 of aclFlowMeterTable.
const NmOptionPair aclFlowMeterTableOption3Pairs[] = {{2, "drop-packet"}, {4, "remark-dscp"}, {0, nullptr}};
// A single pair for the Mode column at position 6, which is Readable; any value other than 1 has
// no label here.
const NmOptionPair aclFlowMeterTableOption6Pairs[] = {{1, "other"}, {0, nullptr}};
// Labels the one scalar of aclAclMaskDeleteAllState, position 0; writing 2 is labelled start. The
// same two pairs are defined again as a separate array in DataAgentMib, and each copy stays
// private to its own file.
const NmOptionPair aclAclMaskDeleteAllStateOption0Pairs[] = {{1, "none"}, {2, "start"}, {0, nullptr}};
// Labels Reference, position 2 of the Packet Content Offsets page, after the two index columns
// Profile ID and Offsets Number; a stored 2 shows as l3.
const NmOptionPair aclPacketContentMaskPacketContentOffsetsOption2Pairs[] = {{1, "l2"}, {2, "l3"}, {3, "l4"}, {0, nullptr}};
// Labels Mask State, position 3 of the CPU filtering IPv6 mask table after Profile ID, Class and
// Flowlabel. Values 2 to 4 are labelled with the destination, source or both IPv6 address fields.
const NmOptionPair cpuInterfaceFilteringIpv6MaskCpuInterfaceFilteringOption3Pairs[] = {{1, "other"}, {2, "dst-ipv6-addr"}, {3, "src-ipv6-addr"}, {4, "dst-src-ipv6-addr"}, {0, nullptr}};

// Built at load time in this order and destroyed at exit in reverse order.
const NmOptionList aclFlowMeterTableOption3(aclFlowMeterTableOption3Pairs);
// Each list follows its pair array in this file, so the array is initialized before the list built
// from it. The descriptor tables below only take each list's address.
const NmOptionList aclFlowMeterTableOption6(aclFlowMeterTableOption6Pairs);
// Reached only through aclAclMaskDeleteAllState, whose single record is position 0, hence the
// Option0 suffix.
const NmOptionList aclAclMaskDeleteAllStateOption0(aclAclMaskDeleteAllStateOption0Pairs);
// Reached only through the Reference record. The Profile ID and Offsets Number index columns in
// front of it carry no list.
const NmOptionList aclPacketContentMaskPacketContentOffsetsOption2(aclPacketContentMaskPacketContentOffsetsOption2Pairs);
// Reached only through the Mask State record. Class and Flowlabel in the same table use the shared
// enableDisable list instead, so only this column has a file-local list.
const NmOptionList cpuInterfaceFilteringIpv6MaskCpuInterfaceFilteringOption3(cpuInterfaceFilteringIpv6MaskCpuInterfaceFilteringOption3Pairs);

} // namespace

// "ACL" > "ACL Information", under 1.3.6.1.4.1.32473.12.9.1
const NmSNMPVarDescriptor aclAclInformation[] = {
    {"1.3.6.1.4.1.32473.12.9.1.2", "Total Used Rule Entries", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.9.1.3", "Total Unused Rule Entries", NmSyntax::Integer, NmVarFlag::Readable},
    {},
};

// "ACL" > "Flow Meter Table", under 1.3.6.1.4.1.32473.12.9.6.1.1
const NmSNMPVarDescriptor aclFlowMeterTable[] = {
    {"1.3.6.1.4.1.32473.12.9.6.1.1.1", "Profile ID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.9.6.1.1.2", "Access ID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.9.6.1.1.3", "Rate", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.6.1.1.4", "Action For Rate Exceed", NmSyntax::Integer, NmVarFlag::ReadWrite, &aclFlowMeterTableOption3},
    {"1.3.6.1.4.1.32473.12.9.6.1.1.5", "Remark Dscp", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.6.1.1.6", "Burst Size", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.6.1.1.7", "Mode", NmSyntax::Integer, NmVarFlag::Readable, &aclFlowMeterTableOption6},
    {"1.3.6.1.4.1.32473.12.9.6.1.1.35", "Row Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatus},
    {},
};

// "ACL" > "Metering Information", under 1.3.6.1.4.1.32473.12.9.6
const NmSNMPVarDescriptor aclMeteringInformation[] = {
    {"1.3.6.1.4.1.32473.12.9.6.2", "Metering Number Of Entry In Use", NmSyntax::Integer, NmVarFlag::Readable},
    {},
};

// "ACL" > "Counter Table", under 1.3.6.1.4.1.32473.12.9.3.8.1
const NmSNMPVarDescriptor aclCounterTable[] = {
    {"1.3.6.1.4.1.32473.12.9.3.8.1.1", "Profile ID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.9.3.8.1.2", "Access ID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.9.3.8.1.3", "State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.4.1.32473.12.9.3.8.1.5", "Green Counter", NmSyntax::Counter64, NmVarFlag::Readable},
    {},
};

// "ACL" > "ACL Mask Delete All State", under 1.3.6.1.4.1.32473.12.9.2
const NmSNMPVarDescriptor aclAclMaskDeleteAllState[] = {
    {"1.3.6.1.4.1.32473.12.9.2.5", "ACL Mask Delete All State", NmSyntax::Integer, NmVarFlag::ReadWrite, &aclAclMaskDeleteAllStateOption0},
    {},
};

// "ACL" > "Packet Content Mask", page "Packet Content Mask", under 1.3.6.1.4.1.32473.12.9.2.10.1.1
const NmSNMPVarDescriptor aclPacketContentMaskPacketContentMask[] = {
    {"1.3.6.1.4.1.32473.12.9.2.10.1.1.1", "Profile ID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.9.2.10.1.1.2", "Source MAC", NmSyntax::MacAddress, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.2.10.1.1.3", "Destination MAC", NmSyntax::MacAddress, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.2.10.1.1.4", "CTag", NmSyntax::OctetString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.2.10.1.1.5", "STag", NmSyntax::OctetString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.2.10.1.1.9", "Row Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatus},
    {},
};

// "ACL" > "Packet Content Mask", page "Packet Content Offsets", under 1.3.6.1.4.1.32473.12.9.2.10.2.1
const NmSNMPVarDescriptor aclPacketContentMaskPacketContentOffsets[] = {
    {"1.3.6.1.4.1.32473.12.9.2.10.2.1.1", "Profile ID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.9.2.10.2.1.2", "Offsets Number", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.9.2.10.2.1.3", "Reference", NmSyntax::Integer, NmVarFlag::ReadWrite, &aclPacketContentMaskPacketContentOffsetsOption2},
    {"1.3.6.1.4.1.32473.12.9.2.10.2.1.4", "Value", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.2.10.2.1.5", "Mask", NmSyntax::OctetString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.2.10.2.1.6", "Row Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatus},
    {},
};

// "ACL" > "Packet Content Rule" > "Offsets Table", under 1.3.6.1.4.1.32473.12.9.3.10.2.1
// The third index column is also requested as a readable column.
const NmSNMPVarDescriptor aclPacketContentRuleOffsetsTable[] = {
    {"1.3.6.1.4.1.32473.12.9.3.10.2.1.1", "Profile ID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.9.3.10.2.1.2", "Access ID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.9.3.10.2.1.3", "Offsets Number", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.9.3.10.2.1.4", "Offsets Data", NmSyntax::OctetString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.3.10.2.1.5", "Row Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatus},
    {"1.3.6.1.4.1.32473.12.9.3.10.2.1.6", "Mask", NmSyntax::OctetString, NmVarFlag::ReadWrite},
    {},
};

// "CPU Interface Filtering" > "Global Settings", under 1.3.6.1.4.1.32473.12.9.1
const NmSNMPVarDescriptor cpuInterfaceFilteringGlobalSettings[] = {
    {"1.3.6.1.4.1.32473.12.9.1.1", "CPU Interface filter State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enableDisable},
    {},
};

// "CPU Interface Filtering" > "IPv6 Mask(CPU Interface Filtering)", under 1.3.6.1.4.1.32473.12.9.4.4.1
const NmSNMPVarDescriptor cpuInterfaceFilteringIpv6MaskCpuInterfaceFiltering[] = {
    {"1.3.6.1.4.1.32473.12.9.4.4.1.1", "Profile ID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.9.4.4.1.2", "Class", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enableDisable},
    {"1.3.6.1.4.1.32473.12.9.4.4.1.3", "Flowlabel", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enableDisable},
    {"1.3.6.1.4.1.32473.12.9.4.4.1.4", "Mask State", NmSyntax::Integer, NmVarFlag::ReadWrite, &cpuInterfaceFilteringIpv6MaskCpuInterfaceFilteringOption3},
    {"1.3.6.1.4.1.32473.12.9.4.4.1.5", "Source IPv6 Mask", NmSyntax::Ipv6Address, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.4.4.1.6", "Destination IPv6 Mask", NmSyntax::Ipv6Address, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.9.4.4.1.7", "Row Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatus},
    {},
};

// "Time Range" > "ACL Table", under 1.3.6.1.4.1.32473.12.50.3.2.1
const NmSNMPVarDescriptor timeRangeAclTable[] = {
    {"1.3.6.1.4.1.32473.12.50.3.2.1.1", "ACL Profile ID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.50.3.2.1.2", "ACL Acces sID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.50.3.2.1.3", "ACL Time Range Name", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {},
};

// "Time Range" > "CPU ACL Table", under 1.3.6.1.4.1.32473.12.50.3.3.1
const NmSNMPVarDescriptor timeRangeCpuAclTable[] = {
    {"1.3.6.1.4.1.32473.12.50.3.3.1.1", "CPU ACL Profile ID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.50.3.3.1.2", "CPU ACL AccessI D", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.50.3.3.1.3", "CPU ACL Time Range Name", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {},
};

} // namespace DataAclMib
