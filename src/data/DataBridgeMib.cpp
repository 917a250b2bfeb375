/*
 * Defines descriptor tables for the standard bridge MIB under 1.3.6.1.2.1.17: 802.1D bridge
 * information and port counters, 802.1p priority settings, and 802.1Q forwarding data. The scalar
 * window dot1dInformation lists plain OIDs, while the row tables put their Index columns first.
 * Some index records, such as the Port of the 802.1p tables and the FDB ID of the unicast table,
 * carry a single space in place of an OID. Enumerated columns point at the two local option lists
 * or at DataSharedOptions::trueFalse.
 */
#include "data/DataBridgeMib.h"

#include "data/DataSharedOptions.h"
#include "mgmtlib/NmOptionList.h"

namespace DataBridgeMib {

namespace {

// The name follows the zero-based position of the column in its table. In dot1dInformation, Bridge
// Address is 0 and Number Ports is 1, so position 2 is Bridge Type. A stored 4 is shown as "srt".
const NmOptionPair dot1dInformationOption2Pairs[] = {{1, "unknown"}, {2, "transparent-only"}, {3, "sourceroute-only"}, {4, "srt"}, {0, nullptr}};
// Again named by position: in the unicast forwarding table, FDB ID is 0, Address is 1 and Port is
// 2, so position 3 is the Status column. Values run from 1 to 5, and no pair is given for 0.
const NmOptionPair dot1qForwardingFilteringUnicastForwardingInformationOption3Pairs[] = {{1, "other"}, {2, "invalid"}, {3, "learned"}, {4, "self"}, {5, "mgmt"}, {0, nullptr}};

// Built at load time in this order and destroyed at exit in reverse order.
const NmOptionList dot1dInformationOption2(dot1dInformationOption2Pairs);
// Bound to a Readable column. Its five names only label the values read from each forwarding
// entry.
const NmOptionList dot1qForwardingFilteringUnicastForwardingInformationOption3(dot1qForwardingFilteringUnicastForwardingInformationOption3Pairs);

} // namespace

// "802.1D" > "Information", under 1.3.6.1.2.1.17
const NmSNMPVarDescriptor dot1dInformation[] = {
    {"1.3.6.1.2.1.17.1.1", "Bridge Address", NmSyntax::MacAddress, NmVarFlag::Readable},
    {"1.3.6.1.2.1.17.1.2", "Number Ports", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.2.1.17.1.3", "Bridge Type", NmSyntax::Integer, NmVarFlag::Readable, &dot1dInformationOption2},
    {"1.3.6.1.2.1.17.4.1", "Learned Entry Discards", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.2.1.17.4.2", "MAC Address Aging Time (10-1000000 sec)", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {},
};

// "802.1D" > "Port Table", under 1.3.6.1.2.1.17.1.4.1
const NmSNMPVarDescriptor dot1dPortTable[] = {
    {"1.3.6.1.2.1.17.1.4.1.1", "Index", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.2.1.17.1.4.1.2", "IF Index", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.2.1.17.1.4.1.3", "Circuit", NmSyntax::ObjectId, NmVarFlag::Readable},
    {"1.3.6.1.2.1.17.1.4.1.4", "Delay Exceeded Discards", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.2.1.17.1.4.1.5", "Maximum Transmission Unit Exceeded Discards", NmSyntax::Counter32, NmVarFlag::Readable},
    {},
};

// "802.1p" > "Basic Configure", under 1.3.6.1.2.1.17.6.1.1
const NmSNMPVarDescriptor dot1pBasicConfigure[] = {
    {"1.3.6.1.2.1.17.6.1.1.1", "Device Capabilities", NmSyntax::OctetString, NmVarFlag::Readable},
    {"1.3.6.1.2.1.17.6.1.1.2", "Traffic Classes Enabled", NmSyntax::Integer, NmVarFlag::Readable, &DataSharedOptions::trueFalse},
    {},
};

// "802.1p" > "Priority Information" > "Default User Priorities of Each Port", under 1.3.6.1.2.1.17.6.1.2.1.1
const NmSNMPVarDescriptor dot1pPriorityInformationDefaultUserPrioritiesOfEachPort[] = {
    {" ", "Port", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.2.1.17.6.1.2.1.1.1", "Default User Priority", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.2.1.17.6.1.2.1.1.2", "Number Traffic Classes", NmSyntax::Integer, NmVarFlag::Readable},
    {},
};

// "802.1p" > "Priority Information" > "User Priorities To Traffic Class", under 1.3.6.1.2.1.17.6.1.2.3.1
const NmSNMPVarDescriptor dot1pPriorityInformationUserPrioritiesToTrafficClass[] = {
    {" ", "Port", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.2.1.17.6.1.2.3.1.1", "Traffic Class Priority", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.2.1.17.6.1.2.3.1.2", "Traffic Class", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {},
};

// "802.1Q" > "Forwarding/Filtering" > "Unicast Forwarding Information", under 1.3.6.1.2.1.17.7.1.2.2.1
const NmSNMPVarDescriptor dot1qForwardingFilteringUnicastForwardingInformation[] = {
    {" ", "FDB ID", NmSyntax::Gauge32, NmVarFlag::Index},
    {"1.3.6.1.2.1.17.7.1.2.2.1.1", "Address", NmSyntax::MacAddress, NmVarFlag::Index},
    {"1.3.6.1.2.1.17.7.1.2.2.1.2", "Port", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.2.1.17.7.1.2.2.1.3", "Status", NmSyntax::Integer, NmVarFlag::Readable, &dot1qForwardingFilteringUnicastForwardingInformationOption3},
    {},
};

// "802.1Q" > "Forwarding/Filtering" > "Filtering Database", under 1.3.6.1.2.1.17.7.1.2.1.1
const NmSNMPVarDescriptor dot1qForwardingFilteringFilteringDatabase[] = {
    {"1.3.6.1.2.1.17.7.1.2.1.1.1", "FDB ID", NmSyntax::Gauge32, NmVarFlag::Index},
    {"1.3.6.1.2.1.17.7.1.2.1.1.2", "FDB Dynamic Count", NmSyntax::Counter32, NmVarFlag::Readable},
    {},
};

} // namespace DataBridgeMib
