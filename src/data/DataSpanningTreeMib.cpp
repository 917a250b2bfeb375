/*
 * Defines the descriptor tables for multiple spanning tree settings: the region name and revision
 * scalars, a per-instance table keyed by MSTP Instance ID, and two per-port tables. The second
 * port table is keyed by port and instance together. An instance's VLAN membership is spread over
 * eight columns of 64 VLANs each; the first two are typed BitString and the rest OctetString. Six
 * local lists label enumerated columns, and the rest come from DataSharedOptions. Each local name
 * ends in the zero-based position of the column that points at it.
 */
#include "data/DataSpanningTreeMib.h"

#include "data/DataSharedOptions.h"
#include "mgmtlib/NmOptionList.h"

namespace DataSpanningTreeMib {

namespace {

// Labels the read-only Type column of mstpInstanceControl. Value 0 is a real choice here ("cist"),
// so the closing {0, nullptr} pair differs from it only by its null text. Any walk over this array
// has to stop on the text, not the value.
const NmOptionPair mstpInstanceControlOption9Pairs[] = {{0, "cist"}, {1, "msti"}, {0, nullptr}};
// Admin Edge Port numbers true, false and auto from 1, while the two P2P lists below number the
// same labels from 0. A stored 2 reads "false" through this list but "auto" through those lists,
// so the lists cannot be swapped between columns.
const NmOptionPair portStateInformationOption6Pairs[] = {{1, "true"}, {2, "false"}, {3, "auto"}, {0, nullptr}};
// Writable Admin P2P choices numbered from 0. As in the instance type list, 0 is a real value, and
// only the null text of the last pair marks the end.
const NmOptionPair portStateInformationOption8Pairs[] = {{0, "true"}, {1, "false"}, {2, "auto"}, {0, nullptr}};
// Same pairs as the Admin P2P list, kept as its own object for the read-only Operate P2P column,
// so editing one leaves the other column's labels unchanged.
const NmOptionPair portStateInformationOption9Pairs[] = {{0, "true"}, {1, "false"}, {2, "auto"}, {0, nullptr}};
// Eight read-only status values, 1 to 8, for the Status column of portMstpInformation. A number
// outside that span has no pair here.
const NmOptionPair portMstpInformationOption5Pairs[] = {{1, "other"}, {2, "disabled"}, {3, "discarding"}, {4, "learning"}, {5, "forwarding"}, {6, "broken"}, {7, "no-stp-enabled"}, {8, "err-disabled"}, {0, nullptr}};
// Role values 0 to 7, with 0 labeled "disable". Like the other lists that start at 0, the closing
// pair repeats 0 and is told apart only by its null text.
const NmOptionPair portMstpInformationOption6Pairs[] = {{0, "disable"}, {1, "alternate"}, {2, "backup"}, {3, "root"}, {4, "designated"}, {5, "master"}, {6, "nonstp"}, {7, "loopback"}, {0, nullptr}};

// Built at load time in this order and destroyed at exit in reverse order.
const NmOptionList mstpInstanceControlOption9(mstpInstanceControlOption9Pairs);
// Pointed at only by Admin Edge Port in portStateInformation.
const NmOptionList portStateInformationOption6(portStateInformationOption6Pairs);
// Pointed at only by Admin P2P, the writable one of the two P2P columns.
const NmOptionList portStateInformationOption8(portStateInformationOption8Pairs);
// Pointed at only by the read-only Operate P2P column.
const NmOptionList portStateInformationOption9(portStateInformationOption9Pairs);
// Pointed at only by the Status column of portMstpInformation.
const NmOptionList portMstpInformationOption5(portMstpInformationOption5Pairs);
// Last list built here; pointed at only by the Role column of portMstpInformation.
const NmOptionList portMstpInformationOption6(portMstpInformationOption6Pairs);

} // namespace

// "Spanning Tree" > "Configuration Identification", under 1.3.6.1.4.1.32473.12.15.2
const NmSNMPVarDescriptor configurationIdentification[] = {
    {"1.3.6.1.4.1.32473.12.15.2.1", "Name", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.15.2.2", "Revision Level (0-65535)", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {},
};

// "Spanning Tree" > "MSTP Instance Control", under 1.3.6.1.4.1.32473.12.15.2.3.1
const NmSNMPVarDescriptor mstpInstanceControl[] = {
    {"1.3.6.1.4.1.32473.12.15.2.3.1.1", "MSTP Instance ID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.2", "VLAN Range (1-64)", NmSyntax::BitString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.3", "VLAN Range (65-128)", NmSyntax::BitString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.4", "VLAN Range (129-192)", NmSyntax::OctetString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.5", "VLAN Range (193-256)", NmSyntax::OctetString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.6", "VLAN Range (257-320)", NmSyntax::OctetString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.7", "VLAN Range (321-384)", NmSyntax::OctetString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.8", "VLAN Range (385-448)", NmSyntax::OctetString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.9", "VLAN Range (449-512)", NmSyntax::OctetString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.10", "Type", NmSyntax::Integer, NmVarFlag::Readable, &mstpInstanceControlOption9},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.11", "Status", NmSyntax::Integer, NmVarFlag::Readable, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.12", "Priority", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.13", "Designated Root Bridge", NmSyntax::OctetString, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.14", "External Root Cost", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.15", "Regional Root Bridge", NmSyntax::OctetString, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.16", "Internal Root Cost", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.17", "Designated Bridge", NmSyntax::OctetString, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.18", "Root Port", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.19", "Max Age", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.20", "Forward Delay", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.21", "Last Topology Change", NmSyntax::TimeTicks, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.22", "Topology Changes Count", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.23", "Remain Hops", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.24", "Row Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatusCreateDestroy},
    {},
};

// "Spanning Tree" > "Port State Information", under 1.3.6.1.4.1.32473.12.15.2.4.1
const NmSNMPVarDescriptor portStateInformation[] = {
    {"1.3.6.1.4.1.32473.12.15.2.4.1.1", "MST Port", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.15.2.4.1.2", "Operate Hello Time(ms)", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.15.2.4.1.3", "Admin Hello Time(ms)", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.15.2.4.1.4", "STP Port Enable", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.4.1.32473.12.15.2.4.1.5", "External Path Cost", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.15.2.4.1.6", "Migration", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::trueFalse},
    {"1.3.6.1.4.1.32473.12.15.2.4.1.7", "Admin Edge Port", NmSyntax::Integer, NmVarFlag::ReadWrite, &portStateInformationOption6},
    {"1.3.6.1.4.1.32473.12.15.2.4.1.8", "Operate Edge Port", NmSyntax::Integer, NmVarFlag::Readable, &DataSharedOptions::trueFalse},
    {"1.3.6.1.4.1.32473.12.15.2.4.1.9", "Admin P2P", NmSyntax::Integer, NmVarFlag::ReadWrite, &portStateInformationOption8},
    {"1.3.6.1.4.1.32473.12.15.2.4.1.10", "Operate P2P", NmSyntax::Integer, NmVarFlag::Readable, &portStateInformationOption9},
    {"1.3.6.1.4.1.32473.12.15.2.4.1.12", "BPDU Filtering", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::otherDisabledEnabled},
    {"1.3.6.1.4.1.32473.12.15.2.4.1.13", "Restricted Role", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::trueFalse},
    {"1.3.6.1.4.1.32473.12.15.2.4.1.14", "Restricted TCN", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::trueFalse},
    {},
};

// "Spanning Tree" > "Port MSTP Information", under 1.3.6.1.4.1.32473.12.15.2.5.1
const NmSNMPVarDescriptor portMstpInformation[] = {
    {"1.3.6.1.4.1.32473.12.15.2.5.1.1", "MST Port", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.15.2.5.1.2", "Instance ID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.15.2.5.1.3", "Designated Bridge", NmSyntax::OctetString, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.15.2.5.1.4", "Internal Path Cost", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.15.2.5.1.5", "Priority", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.15.2.5.1.6", "Status", NmSyntax::Integer, NmVarFlag::Readable, &portMstpInformationOption5},
    {"1.3.6.1.4.1.32473.12.15.2.5.1.7", "Role", NmSyntax::Integer, NmVarFlag::Readable, &portMstpInformationOption6},
    {},
};

} // namespace DataSpanningTreeMib
