/*
 * Defines the two descriptor tables of the static VLAN window. The column table is led by an index
 * column whose OID is a single blank rather than null, so it does not end the table.
 */
#include "data/FormVlanStaticTables.h"

#include "data/DataSharedOptions.h"

namespace FormVlanStaticTables {

// Under 1.3.6.1.2.1.17.7.1.4.3.1 (dot1qVlanStaticEntry).
const NmSNMPVarDescriptor vlanStaticTable[] = {
    {" ", "VLAN Index", NmSyntax::Gauge32, NmVarFlag::Index},
    {"1.3.6.1.2.1.17.7.1.4.3.1.1", "Name", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.2.1.17.7.1.4.3.1.2", "Egress Ports", NmSyntax::BitString, NmVarFlag::ReadWrite},
    {"1.3.6.1.2.1.17.7.1.4.3.1.3", "Forbidden Egress Ports", NmSyntax::BitString, NmVarFlag::ReadWrite},
    {"1.3.6.1.2.1.17.7.1.4.3.1.4", "Untagged Ports", NmSyntax::BitString, NmVarFlag::ReadWrite},
    {"1.3.6.1.2.1.17.7.1.4.3.1.5", "Row Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatus},
    {},
};

// A single readable scalar, so this list is just that record and the empty terminator.
const NmSNMPVarDescriptor nextFreeLocalVlanIndex[] = {
    {"1.3.6.1.2.1.17.7.1.4.4", "Next Free Local VLAN Index", NmSyntax::Integer, NmVarFlag::Readable},
    {},
};

} // namespace FormVlanStaticTables
