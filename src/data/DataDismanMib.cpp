/*
 * Describes, column by column, the ping and trace-route windows: two single-value groups for the
 * concurrency limits, two control tables with writable columns, and two result tables whose
 * columns are all readable only. Each record gives the OID, the column title, the SNMP syntax, the
 * access flag and, for enumerated integers, a pointer to the option list that pairs each number
 * with a label. Shared lists such as enabledDisabled and rowStatusCreateDestroy come from
 * DataSharedOptions, while the two address-type lists belong to this file alone. In both result
 * tables the two index columns carry a one-space OID instead of a real one, whereas the control
 * tables keep real OIDs for their index columns.
 */
#include "data/DataDismanMib.h"

#include "data/DataSharedOptions.h"
#include "mgmtlib/NmOptionList.h"

namespace DataDismanMib {

namespace {

// Labels for the IP Target Address Type column, which is entry 3 of pingResultsTable when counted
// from zero with the two index columns included; the number in each list name here follows that
// count. Only the values 1, 2 and 16 are named. The array ends with a {0, nullptr} pair, the only
// pair with a null name.
const NmOptionPair pingResultsTableOption3Pairs[] = {{1, "ipv4"}, {2, "ipv6"}, {16, "dns"}, {0, nullptr}};
// Holds the same three pairs as the ping list above, but as a separate array, so changing one
// window's labels leaves the other as it is. Entry 5 of traceRouteResultTable uses the list built
// from it: Owner Index 0, Test Name 1, Operational Status 2, Current Hop Count 3, Current Probe
// Count 4.
const NmOptionPair traceRouteResultTableOption5Pairs[] = {{1, "ipv4"}, {2, "ipv6"}, {16, "dns"}, {0, nullptr}};

// Built at load time in this order and destroyed at exit in reverse order.
const NmOptionList pingResultsTableOption3(pingResultsTableOption3Pairs);
// The descriptor tables below store only the addresses of these lists, and an object's address is
// fixed before any constructor runs, so filling in the tables does not depend on the lists being
// built yet. Because the lists sit in the unnamed namespace, they cannot clash with same-named
// lists in other files. Each pairs array is defined higher up in this file than the list that
// reads it.
const NmOptionList traceRouteResultTableOption5(traceRouteResultTableOption5Pairs);

} // namespace

// "Ping" > "Max Concurrent Requests", under 1.3.6.1.2.1.80.1
const NmSNMPVarDescriptor pingMaxConcurrentRequests[] = {
    {"1.3.6.1.2.1.80.1.1", "Max Concurrent Requests", NmSyntax::Gauge32, NmVarFlag::Readable},
    {},
};

// "Ping" > "Control Table", under 1.3.6.1.2.1.80.1.2.1
const NmSNMPVarDescriptor pingControlTable[] = {
    {"1.3.6.1.2.1.80.1.2.1.1", "Owner Index", NmSyntax::DisplayString, NmVarFlag::Index},
    {"1.3.6.1.2.1.80.1.2.1.2", "Test Name", NmSyntax::DisplayString, NmVarFlag::Index},
    {"1.3.6.1.2.1.80.1.2.1.4", "Target Address", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.2.1.80.1.2.1.6", "Time Out", NmSyntax::Gauge32, NmVarFlag::ReadWrite},
    {"1.3.6.1.2.1.80.1.2.1.7", "Probe Count", NmSyntax::Gauge32, NmVarFlag::ReadWrite},
    {"1.3.6.1.2.1.80.1.2.1.8", "Admin Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.2.1.80.1.2.1.23", "Row Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatusCreateDestroy},
    {},
};

// "Ping" > "Results Table", under 1.3.6.1.2.1.80.1.3.1
const NmSNMPVarDescriptor pingResultsTable[] = {
    {" ", "Owner Index", NmSyntax::DisplayString, NmVarFlag::Index},
    {" ", "Test Name", NmSyntax::DisplayString, NmVarFlag::Index},
    {"1.3.6.1.2.1.80.1.3.1.1", "Operational Status", NmSyntax::Integer, NmVarFlag::Readable, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.2.1.80.1.3.1.2", "IP Target Address Type", NmSyntax::Integer, NmVarFlag::Readable, &pingResultsTableOption3},
    {"1.3.6.1.2.1.80.1.3.1.3", "IP Target Address", NmSyntax::DisplayString, NmVarFlag::Readable},
    {"1.3.6.1.2.1.80.1.3.1.4", "Min RTT", NmSyntax::Gauge32, NmVarFlag::Readable},
    {"1.3.6.1.2.1.80.1.3.1.5", "Max RTT", NmSyntax::Gauge32, NmVarFlag::Readable},
    {"1.3.6.1.2.1.80.1.3.1.6", "Average Rtt", NmSyntax::Gauge32, NmVarFlag::Readable},
    {"1.3.6.1.2.1.80.1.3.1.7", "Probe Responses", NmSyntax::Gauge32, NmVarFlag::Readable},
    {"1.3.6.1.2.1.80.1.3.1.8", "Sent Probes", NmSyntax::Gauge32, NmVarFlag::Readable},
    {"1.3.6.1.2.1.80.1.3.1.9", "RTT Sum Of Squares", NmSyntax::Gauge32, NmVarFlag::Readable},
    {"1.3.6.1.2.1.80.1.3.1.10", "Last Good Probe", NmSyntax::DisplayString, NmVarFlag::Readable},
    {},
};

// "Trace Route" > "Max Concurrent Requests", under 1.3.6.1.2.1.81.1
const NmSNMPVarDescriptor traceRouteMaxConcurrentRequests[] = {
    {"1.3.6.1.2.1.81.1.1", "Max Concurrent Requests", NmSyntax::Gauge32, NmVarFlag::Readable},
    {},
};

// "Trace Route" > "Control Table", under 1.3.6.1.2.1.81.1.2.1
const NmSNMPVarDescriptor traceRouteControlTable[] = {
    {"1.3.6.1.2.1.81.1.2.1.1", "Owner Index", NmSyntax::DisplayString, NmVarFlag::Index},
    {"1.3.6.1.2.1.81.1.2.1.2", "Test Name", NmSyntax::DisplayString, NmVarFlag::Index},
    {"1.3.6.1.2.1.81.1.2.1.4", "Target Address", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.2.1.81.1.2.1.7", "Time Out", NmSyntax::Gauge32, NmVarFlag::ReadWrite},
    {"1.3.6.1.2.1.81.1.2.1.8", "Probes Per Hop", NmSyntax::Gauge32, NmVarFlag::ReadWrite},
    {"1.3.6.1.2.1.81.1.2.1.9", "Port", NmSyntax::Gauge32, NmVarFlag::ReadWrite},
    {"1.3.6.1.2.1.81.1.2.1.10", "Max TTL", NmSyntax::Gauge32, NmVarFlag::ReadWrite},
    {"1.3.6.1.2.1.81.1.2.1.21", "Admin Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.2.1.81.1.2.1.27", "Row Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatusCreateDestroy},
    {},
};

// "Trace Route" > "Result Table", under 1.3.6.1.2.1.81.1.3.1
const NmSNMPVarDescriptor traceRouteResultTable[] = {
    {" ", "Owner Index", NmSyntax::DisplayString, NmVarFlag::Index},
    {" ", "Test Name", NmSyntax::DisplayString, NmVarFlag::Index},
    {"1.3.6.1.2.1.81.1.3.1.1", "Operational Status", NmSyntax::Integer, NmVarFlag::Readable, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.2.1.81.1.3.1.2", "Current Hop Count", NmSyntax::Gauge32, NmVarFlag::Readable},
    {"1.3.6.1.2.1.81.1.3.1.3", "Current Probe Count", NmSyntax::Gauge32, NmVarFlag::Readable},
    {"1.3.6.1.2.1.81.1.3.1.4", "IP Target Address Type", NmSyntax::Integer, NmVarFlag::Readable, &traceRouteResultTableOption5},
    {"1.3.6.1.2.1.81.1.3.1.5", "IP Target Address", NmSyntax::DisplayString, NmVarFlag::Readable},
    {"1.3.6.1.2.1.81.1.3.1.6", "Test Attempts", NmSyntax::Gauge32, NmVarFlag::Readable},
    {"1.3.6.1.2.1.81.1.3.1.7", "Test Successes", NmSyntax::Gauge32, NmVarFlag::Readable},
    {"1.3.6.1.2.1.81.1.3.1.8", "Last Good Path", NmSyntax::DisplayString, NmVarFlag::Readable},
    {},
};

} // namespace DataDismanMib
