/*
 * Describes the 802.3 OAM windows as descriptor tables, one record per column giving its OID,
 * caption, SNMP syntax and access flag, and for enumerated columns the address of an NmOptionList
 * that turns raw integers into labels. Lists needed only by these tables sit in an unnamed
 * namespace: each is built from a pair array and then linked from a row by its address. Common
 * choices such as enabled/disabled and true/false come from DataSharedOptions instead. Only the
 * descriptor tables themselves can be reached from other files.
 */
#include "data/DataDot3OamMib.h"

#include "data/DataSharedOptions.h"
#include "mgmtlib/NmOptionList.h"

namespace DataDot3OamMib {

namespace {

// Labels for the read-only Operation Status column of oamTable. The number in each list name is
// the zero-based position of the column that uses it; here that is position 2, after IF Index and
// Administration State. The {0, nullptr} record closes the array, as the empty record closes a
// descriptor table, so the list built from it can tell where the pairs stop.
const NmOptionPair oamTableOption2Pairs[] = {{1, "disabled"}, {2, "linkFault"}, {3, "passiveWait"}, {4, "activeSendLocal"}, {5, "sendLocalAndRemote"}, {6, "sendLocalAndRemoteOk"}, {7, "oamPeeringLocallyRejected"}, {8, "oamPeeringRemotelyRejected"}, {9, "operational"}, {10, "nonOperHalfDuplex"}, {0, nullptr}};
// Choices for the writable Mode column of oamTable. Writing 2 selects "active", and any value
// other than 1 or 2 has no label in this list.
const NmOptionPair oamTableOption3Pairs[] = {{1, "passive"}, {2, "active"}, {0, nullptr}};
// Labels for the peer's read-only Mode in peerTable. Unlike oamTableOption3, this list also holds
// 3 for "unknown", so the two Mode columns cannot share one list.
const NmOptionPair peerTableOption4Pairs[] = {{1, "passive"}, {2, "active"}, {3, "unknown"}, {0, nullptr}};
// States for the writable Loopback Status column at position 1 of loopbackTable; a read of 3 shows
// as "remoteLoopback".
const NmOptionPair loopbackTableOption1Pairs[] = {{1, "noLoopback"}, {2, "initiatingLoopback"}, {3, "remoteLoopback"}, {4, "terminatingLoopback"}, {5, "localLoopback"}, {6, "unknown"}, {0, nullptr}};
// Used only by the writable Loopback Ignore RX column at position 2 of loopbackTable. It is kept
// in the unnamed namespace, so no other file can reach it.
const NmOptionPair loopbackTableOption2Pairs[] = {{1, "ignore"}, {2, "process"}, {0, nullptr}};
// Labels for Event Log Type, a Gauge32 column. The values jump from 4 to 256, so a read of 257
// maps to "dyingGaspEvent" while a value such as 5 or 255 finds no pair here. Keep the gap when
// adding entries, since each label is tied to its exact number and not to its place in the array.
const NmOptionPair eventLogTableOption4Pairs[] = {{1, "erroredSymbolEvent"}, {2, "erroredFramePeriodEvent"}, {3, "erroredFrameEvent"}, {4, "erroredFrameSecondsEvent"}, {256, "linkFault"}, {257, "dyingGaspEvent"}, {258, "criticalLinkEvent"}, {0, nullptr}};
// Labels for Event Log Location at position 5 of eventLogTable, telling whether a logged event was
// seen on the local or the remote side.
const NmOptionPair eventLogTableOption5Pairs[] = {{1, "local"}, {2, "remote"}, {0, nullptr}};

// Built at load time in this order and destroyed at exit in reverse order.
const NmOptionList oamTableOption2(oamTableOption2Pairs);
// Each list here wraps the pair array of the same name and is referenced from exactly one
// descriptor row in this file. Moving or renaming a column does not rebind a list, because the row
// holds the list's address and not a position.
const NmOptionList oamTableOption3(oamTableOption3Pairs);
// Bound to peerTable's Mode row. Because the list is const and internal to this file, its pairs
// can change only by editing peerTableOption4Pairs.
const NmOptionList peerTableOption4(peerTableOption4Pairs);
// Built after the pair array it reads. That array is a constant array of literals, so it already
// holds its values before any list is constructed.
const NmOptionList loopbackTableOption1(loopbackTableOption1Pairs);
const NmOptionList loopbackTableOption2(loopbackTableOption2Pairs);
const NmOptionList eventLogTableOption4(eventLogTableOption4Pairs);
const NmOptionList eventLogTableOption5(eventLogTableOption5Pairs);

} // namespace

// "802.3 OAM" > "OAM Table", under 1.3.6.1.2.1.158.1.1.1
const NmSNMPVarDescriptor oamTable[] = {
    {" ", "IF Index", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.2.1.158.1.1.1.1", "Administration State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.2.1.158.1.1.1.2", "Operation Status", NmSyntax::Integer, NmVarFlag::Readable, &oamTableOption2},
    {"1.3.6.1.2.1.158.1.1.1.3", " Mode", NmSyntax::Integer, NmVarFlag::ReadWrite, &oamTableOption3},
    {"1.3.6.1.2.1.158.1.1.1.4", "Maximum OAM PDU Size", NmSyntax::Gauge32, NmVarFlag::Readable},
    {"1.3.6.1.2.1.158.1.1.1.5", "PDU Revision", NmSyntax::Gauge32, NmVarFlag::Readable},
    {"1.3.6.1.2.1.158.1.1.1.6", "Functions Supported", NmSyntax::OctetString, NmVarFlag::Readable},
    {},
};

// "802.3 OAM" > "Peer Table", under 1.3.6.1.2.1.158.1.2.1
const NmSNMPVarDescriptor peerTable[] = {
    {" ", "IF Index", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.2.1.158.1.2.1.1", "MAC Address", NmSyntax::MacAddress, NmVarFlag::Readable},
    {"1.3.6.1.2.1.158.1.2.1.2", "Vendor OUI", NmSyntax::DisplayString, NmVarFlag::Readable},
    {"1.3.6.1.2.1.158.1.2.1.3", "Vendor Information", NmSyntax::Gauge32, NmVarFlag::Readable},
    {"1.3.6.1.2.1.158.1.2.1.4", "Mode", NmSyntax::Integer, NmVarFlag::Readable, &peerTableOption4},
    {"1.3.6.1.2.1.158.1.2.1.5", "Maximum OAM PDU Size", NmSyntax::Gauge32, NmVarFlag::Readable},
    {"1.3.6.1.2.1.158.1.2.1.6", "PDU Revision", NmSyntax::Gauge32, NmVarFlag::Readable},
    {"1.3.6.1.2.1.158.1.2.1.7", "Functions Supported", NmSyntax::OctetString, NmVarFlag::Readable},
    {},
};

// "802.3 OAM" > "Loopback Table", under 1.3.6.1.2.1.158.1.3.1
const NmSNMPVarDescriptor loopbackTable[] = {
    {" ", "IF Index", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.2.1.158.1.3.1.1", "Loopback Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &loopbackTableOption1},
    {"1.3.6.1.2.1.158.1.3.1.2", "Loopback Ignore RX", NmSyntax::Integer, NmVarFlag::ReadWrite, &loopbackTableOption2},
    {},
};

// "802.3 OAM" > "Statistics Table", under 1.3.6.1.2.1.158.1.4.1
const NmSNMPVarDescriptor statisticsTable[] = {
    {" ", "IF Index", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.2.1.158.1.4.1.1", "Information TX", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.2.1.158.1.4.1.2", "Information RX", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.2.1.158.1.4.1.3", "Unique Event Notification TX", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.2.1.158.1.4.1.4", "Unique Event Notification RX", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.2.1.158.1.4.1.5", "Duplicate Event Notification TX", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.2.1.158.1.4.1.6", "Duplicate Event Notification RX", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.2.1.158.1.4.1.7", "Loopback Control TX", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.2.1.158.1.4.1.8", "Loopback Control RX", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.2.1.158.1.4.1.9", "Variable Request TX", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.2.1.158.1.4.1.10", "Variable Request RX", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.2.1.158.1.4.1.11", "Variable Response TX", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.2.1.158.1.4.1.12", "Variable Response RX", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.2.1.158.1.4.1.13", "Organization Specific TX", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.2.1.158.1.4.1.14", "Organization Specific RX", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.2.1.158.1.4.1.15", "Unsupported Codes TX", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.2.1.158.1.4.1.16", "Unsupported Codes RX", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.6.1.2.1.158.1.4.1.17", "Frames Lost Due To OAM", NmSyntax::Counter32, NmVarFlag::Readable},
    {},
};

// "802.3 OAM" > "Event Configuration Table", under 1.3.6.1.2.1.158.1.5.1
const NmSNMPVarDescriptor eventConfigurationTable[] = {
    {" ", "IF Index", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.2.1.158.1.5.1.2", "Symbol Error Window", NmSyntax::Gauge32, NmVarFlag::ReadWrite},
    {"1.3.6.1.2.1.158.1.5.1.4", "Symbol Error Threshold", NmSyntax::Gauge32, NmVarFlag::ReadWrite},
    {"1.3.6.1.2.1.158.1.5.1.5", "Symbol Error Notify State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::trueFalse},
    {"1.3.6.1.2.1.158.1.5.1.6", "Frame Period Error Window", NmSyntax::Gauge32, NmVarFlag::ReadWrite},
    {"1.3.6.1.2.1.158.1.5.1.7", "Frame Period Error Threshold", NmSyntax::Gauge32, NmVarFlag::ReadWrite},
    {"1.3.6.1.2.1.158.1.5.1.8", "Frame Period Error Notify State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::trueFalse},
    {"1.3.6.1.2.1.158.1.5.1.9", "Frame Error Window", NmSyntax::Gauge32, NmVarFlag::ReadWrite},
    {"1.3.6.1.2.1.158.1.5.1.10", "Frame Error Threshold", NmSyntax::Gauge32, NmVarFlag::ReadWrite},
    {"1.3.6.1.2.1.158.1.5.1.11", "Frame Error Notify State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::trueFalse},
    {"1.3.6.1.2.1.158.1.5.1.12", "Frame Seconds Error Window", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.2.1.158.1.5.1.13", "Frame Seconds Error Threshold", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.2.1.158.1.5.1.14", "Frame Seconds Error Notify State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::trueFalse},
    {"1.3.6.1.2.1.158.1.5.1.15", "Dying Gasp Enable", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::trueFalse},
    {"1.3.6.1.2.1.158.1.5.1.16", "Critical Event Enable", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::trueFalse},
    {},
};

// "802.3 OAM" > "Event Log Table", under 1.3.6.1.2.1.158.1.6.1
const NmSNMPVarDescriptor eventLogTable[] = {
    {" ", "IF Index", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.2.1.158.1.6.1.1", "Event Log Index", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.2.1.158.1.6.1.2", "Event Log Timestamp", NmSyntax::TimeTicks, NmVarFlag::Readable},
    {"1.3.6.1.2.1.158.1.6.1.3", "Event Log OUI", NmSyntax::DisplayString, NmVarFlag::Readable},
    {"1.3.6.1.2.1.158.1.6.1.4", "Event Log Type", NmSyntax::Gauge32, NmVarFlag::Readable, &eventLogTableOption4},
    {"1.3.6.1.2.1.158.1.6.1.5", "Event Log Location", NmSyntax::Integer, NmVarFlag::Readable, &eventLogTableOption5},
    {"1.3.6.1.2.1.158.1.6.1.6", "Event Log Window High", NmSyntax::Gauge32, NmVarFlag::Readable},
    {"1.3.6.1.2.1.158.1.6.1.7", "Event Log Window Low", NmSyntax::Gauge32, NmVarFlag::Readable},
    {"1.3.6.1.2.1.158.1.6.1.8", "Event Log  Threshold High", NmSyntax::Gauge32, NmVarFlag::Readable},
    {"1.3.6.1.2.1.158.1.6.1.9", "Event Log Threshold Low", NmSyntax::Gauge32, NmVarFlag::Readable},
    {"1.3.6.1.2.1.158.1.6.1.12", "Event Log Event Total", NmSyntax::Gauge32, NmVarFlag::Readable},
    {},
};

} // namespace DataDot3OamMib
