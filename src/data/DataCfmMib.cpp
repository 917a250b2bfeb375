/*
 * Defines descriptor tables for the CFM windows. The global and per-port state tables live under
 * the 1.3.6.1.4.1.32473 tree, and the stack, MD, MA and MEP tables live under 1.3.111.2.802.1.1.8.
 * MA, MEP, linktrace and remote MEP rows are keyed by MD index, then MA index, then MEP identifier
 * where present. These parent keys are records carrying a single space instead of an OID, followed
 * by the table's own index columns. Each enumerated column points at a local option list named
 * after its table and the column's zero-based position, or at the shared true/false,
 * enabled/disabled or row-status lists.
 */
#include "data/DataCfmMib.h"

#include "data/DataSharedOptions.h"
#include "mgmtlib/NmOptionList.h"

namespace DataCfmMib {

namespace {

// Direction sits at position 3 of stackTable, after IF Index, VLAN ID Or None and MD Level.
// Because that column is flagged Index, its value 1 (down) or 2 (up) is part of the row key.
const NmOptionPair stackTableOption3Pairs[] = {{1, "down"}, {2, "up"}, {0, nullptr}};
// The MD Format column is at position 1 of mdMdTable, right after Index. It offers a single pair,
// so the only value a choice can write is 4, shown as charString.
const NmOptionPair mdMdTableOption1Pairs[] = {{4, "charString"}, {0, nullptr}};
// MIP Creation is at position 4 of mdMdTable. It has three values, 1 to 3, and the MA component
// list below repeats them and adds 4, defMHFdefer.
const NmOptionPair mdMdTableOption4Pairs[] = {{1, "defMHFnone"}, {2, "defMHFdefault"}, {3, "defMHFexplicit"}, {0, nullptr}};
// Sender ID TLV is at position 5 of mdMdTable, with values 1 to 4. The component list below
// repeats these and adds 5.
const NmOptionPair mdMdTableOption5Pairs[] = {{1, "sendIdNone"}, {2, "sendIdChassis"}, {3, "sendIdManage"}, {4, "sendIdChassisManage"}, {0, nullptr}};
// Net Format is at position 2 of maNetTable, counting the blank-OID MD Index as 0 and MA Index as
// 1. Like the MD format it has one pair, but here the value is 2 rather than 4, under the same
// name charString.
const NmOptionPair maNetTableOption2Pairs[] = {{2, "charString"}, {0, nullptr}};
// CCM Interval is at position 4 of maNetTable. Values run from 2 to 7 with no pair for 1, so a
// stored 1 has no name in this list.
const NmOptionPair maNetTableOption4Pairs[] = {{2, "interval10ms"}, {3, "interval100ms"}, {4, "interval1s"}, {5, "interval10s"}, {6, "interval1min"}, {7, "interval10min"}, {0, nullptr}};
// Position 4 of maComponentTable, after Component ID, MD Index, MA Index and Primary VLAN ID. It
// holds the three MD values plus 4, defMHFdefer.
const NmOptionPair maComponentTableOption4Pairs[] = {{1, "defMHFnone"}, {2, "defMHFdefault"}, {3, "defMHFexplicit"}, {4, "defMHFdefer"}, {0, nullptr}};
// Position 5 of maComponentTable. It holds the MD sender-ID values 1 to 4 plus 5, sendIdDefer.
const NmOptionPair maComponentTableOption5Pairs[] = {{1, "sendIdNone"}, {2, "sendIdChassis"}, {3, "sendIdManage"}, {4, "sendIdChassisManage"}, {5, "sendIdDefer"}, {0, nullptr}};
// Direction is at position 4 of mepMepTable, after the three index columns and IF Index. It has
// the same pairs as the stack list, but here the column is ReadWrite rather than part of the row
// key.
const NmOptionPair mepMepTableOption4Pairs[] = {{1, "down"}, {2, "up"}, {0, nullptr}};
// FNG State is at position 7 of mepMepTable, after Primary VLAN ID and Active. It is a Readable
// column with five states numbered 1 to 5.
const NmOptionPair mepMepTableOption7Pairs[] = {{1, "fngReset"}, {2, "fngDefect"}, {3, "fngReportDefect"}, {4, "fngDefectReported"}, {5, "fngDefectClearing"}, {0, nullptr}};
// Lowest Priority Defect is at position 11 of mepMepTable, after CCI Enabled, CCM LTM Priority and
// MAC Address. It is ReadWrite with values 1 to 6.
const NmOptionPair mepMepTableOption11Pairs[] = {{1, "allDef"}, {2, "macRemErrXcon"}, {3, "remErrXcon"}, {4, "errXcon"}, {5, "xcon"}, {6, "noXcon"}, {0, nullptr}};
// Highest Priority Defect is at position 14, after the two FNG time columns. Value 0 is a real
// choice here, named none, so the closing pair differs from it only by its null name.
const NmOptionPair mepMepTableOption14Pairs[] = {{0, "none"}, {1, "defRDICCM"}, {2, "defMACstatus"}, {3, "defRemoteCCM"}, {4, "defErrorCCM"}, {5, "defXconCCM"}, {0, nullptr}};
// Relay is at position 10 of mepLinktraceRepliesTable, counting its five index columns as 0 to 4,
// then TTL, Forwarded, Terminal MEP and the two egress identifiers. Values run from 1 to 3.
const NmOptionPair mepLinktraceRepliesTableOption10Pairs[] = {{1, "rlyHit"}, {2, "rlyFdb"}, {3, "rlyMpdb"}, {0, nullptr}};
// Ingress is at position 11 of the linktrace table. Its values start at 0 (ingNoTlv), so 0 is a
// named value here too.
const NmOptionPair mepLinktraceRepliesTableOption11Pairs[] = {{0, "ingNoTlv"}, {1, "ingOk"}, {2, "ingDown"}, {3, "ingBlocked"}, {4, "ingVid"}, {0, nullptr}};
// Egress is at position 13, with Ingress MAC at 12. It uses the same 0 to 4 layout as the ingress
// list, with egr names.
const NmOptionPair mepLinktraceRepliesTableOption13Pairs[] = {{0, "egrNoTlv"}, {1, "egrOK"}, {2, "egrDown"}, {3, "egrBlocked"}, {4, "egrVid"}, {0, nullptr}};
// Remote MEP State is at position 4 of mepDataTable, right after its four index columns. Values
// run from 1 to 4.
const NmOptionPair mepDataTableOption4Pairs[] = {{1, "rMepIdle"}, {2, "rMepStart"}, {3, "rMepFailed"}, {4, "rMepOk"}, {0, nullptr}};
// Port Status TLV is at position 8 of mepDataTable, after the failed/ok time, MAC Address and RDI.
// Value 0 is labelled psNoPortStateTLV, and 1 and 2 name the other states.
const NmOptionPair mepDataTableOption8Pairs[] = {{0, "psNoPortStateTLV"}, {1, "psBlocked"}, {2, "psUp"}, {0, nullptr}};
// Interface Status TLV is at position 9 of mepDataTable. Values run from 0 to 7, with 0 labelled
// isNoInterfaceStatusTLV.
const NmOptionPair mepDataTableOption9Pairs[] = {{0, "isNoInterfaceStatusTLV"}, {1, "isUp"}, {2, "isDown"}, {3, "isTesting"}, {4, "isUnknown"}, {5, "isDormant"}, {6, "isNotPresent"}, {7, "isLowerLayerDown"}, {0, nullptr}};

// Built at load time in this order and destroyed at exit in reverse order.
const NmOptionList stackTableOption3(stackTableOption3Pairs);
// Bound to the Format column of mdMdTable; this list holds one pair.
const NmOptionList mdMdTableOption1(mdMdTableOption1Pairs);
// Bound to MIP Creation in mdMdTable.
const NmOptionList mdMdTableOption4(mdMdTableOption4Pairs);
// Bound to Sender ID TLV in mdMdTable.
const NmOptionList mdMdTableOption5(mdMdTableOption5Pairs);
// Bound to Net Format in maNetTable; like the MD format list, it holds one pair.
const NmOptionList maNetTableOption2(maNetTableOption2Pairs);
// Bound to Net CCM Interval in maNetTable.
const NmOptionList maNetTableOption4(maNetTableOption4Pairs);
// Bound to MIP Creation in maComponentTable, which is the only list here that includes
// defMHFdefer.
const NmOptionList maComponentTableOption4(maComponentTableOption4Pairs);
// Bound to Sender ID TLV in maComponentTable, which is the only list here that includes
// sendIdDefer.
const NmOptionList maComponentTableOption5(maComponentTableOption5Pairs);
// Bound to the ReadWrite Direction column of mepMepTable. The stack table uses its own list of
// identical pairs.
const NmOptionList mepMepTableOption4(mepMepTableOption4Pairs);
// Bound to the Readable FNG State column of mepMepTable.
const NmOptionList mepMepTableOption7(mepMepTableOption7Pairs);
// Bound to Lowest Priority Defect in mepMepTable.
const NmOptionList mepMepTableOption11(mepMepTableOption11Pairs);
// Bound to Highest Priority Defect in mepMepTable, which is a Readable column.
const NmOptionList mepMepTableOption14(mepMepTableOption14Pairs);
// Bound to Relay in mepLinktraceRepliesTable.
const NmOptionList mepLinktraceRepliesTableOption10(mepLinktraceRepliesTableOption10Pairs);
// Bound to Ingress in mepLinktraceRepliesTable.
const NmOptionList mepLinktraceRepliesTableOption11(mepLinktraceRepliesTableOption11Pairs);
// Bound to Egress in mepLinktraceRepliesTable.
const NmOptionList mepLinktraceRepliesTableOption13(mepLinktraceRepliesTableOption13Pairs);
// Bound to Remote_MEP State in mepDataTable.
const NmOptionList mepDataTableOption4(mepDataTableOption4Pairs);
// Bound to Port Status TLV in mepDataTable.
const NmOptionList mepDataTableOption8(mepDataTableOption8Pairs);
// Bound to Interface Status TLV in mepDataTable; it is the last list built, so it is the first one
// destroyed at exit.
const NmOptionList mepDataTableOption9(mepDataTableOption9Pairs);

} // namespace

// "CFM" > "Global State", under 1.3.6.1.4.1.32473.11.113.1.2.2.1.2.21
const NmSNMPVarDescriptor globalState[] = {
    {"1.3.6.1.4.1.32473.11.113.1.2.2.1.2.21.1", "State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {},
};

// "CFM" > "Port Table", under 1.3.6.1.4.1.32473.11.113.1.2.2.1.2.29.2.1
const NmSNMPVarDescriptor portTable[] = {
    {"1.3.6.1.4.1.32473.11.113.1.2.2.1.2.29.2.1.1", "Port Index", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.1.2.29.2.1.2", "State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {},
};

// "CFM" > "Stack Table", under 1.3.111.2.802.1.1.8.1.1.1.1
const NmSNMPVarDescriptor stackTable[] = {
    {"1.3.111.2.802.1.1.8.1.1.1.1.1", "IF Index", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.111.2.802.1.1.8.1.1.1.1.2", "VLAN ID Or None", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.111.2.802.1.1.8.1.1.1.1.3", "MD Level", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.111.2.802.1.1.8.1.1.1.1.4", "Direction", NmSyntax::Integer, NmVarFlag::Index, &stackTableOption3},
    {"1.3.111.2.802.1.1.8.1.1.1.1.5", "MD Index", NmSyntax::Gauge32, NmVarFlag::Readable},
    {"1.3.111.2.802.1.1.8.1.1.1.1.6", "MA Index", NmSyntax::Gauge32, NmVarFlag::Readable},
    {"1.3.111.2.802.1.1.8.1.1.1.1.7", "MEO ID", NmSyntax::Gauge32, NmVarFlag::Readable},
    {"1.3.111.2.802.1.1.8.1.1.1.1.8", "MAC Address", NmSyntax::MacAddress, NmVarFlag::Readable},
    {},
};

// "CFM" > "MD" > "MD Table", under 1.3.111.2.802.1.1.8.1.5.2.1
const NmSNMPVarDescriptor mdMdTable[] = {
    {"1.3.111.2.802.1.1.8.1.5.2.1.1", "Index", NmSyntax::Gauge32, NmVarFlag::Index},
    {"1.3.111.2.802.1.1.8.1.5.2.1.2", "Format", NmSyntax::Integer, NmVarFlag::ReadWrite, &mdMdTableOption1},
    {"1.3.111.2.802.1.1.8.1.5.2.1.3", "Name", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.111.2.802.1.1.8.1.5.2.1.4", "MD Level", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.111.2.802.1.1.8.1.5.2.1.5", "MIP Creation", NmSyntax::Integer, NmVarFlag::ReadWrite, &mdMdTableOption4},
    {"1.3.111.2.802.1.1.8.1.5.2.1.6", "Sender ID TLV", NmSyntax::Integer, NmVarFlag::ReadWrite, &mdMdTableOption5},
    {"1.3.111.2.802.1.1.8.1.5.2.1.8", "Row Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatusCreateDestroy},
    {},
};

// "CFM" > "MA" > "Net Table", under 1.3.111.2.802.1.1.8.1.6.1.1
const NmSNMPVarDescriptor maNetTable[] = {
    {" ", "MD Index", NmSyntax::Gauge32, NmVarFlag::Index},
    {"1.3.111.2.802.1.1.8.1.6.1.1.1", "MA Index", NmSyntax::Gauge32, NmVarFlag::Index},
    {"1.3.111.2.802.1.1.8.1.6.1.1.2", "Net Format", NmSyntax::Integer, NmVarFlag::ReadWrite, &maNetTableOption2},
    {"1.3.111.2.802.1.1.8.1.6.1.1.3", "Net Name", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.111.2.802.1.1.8.1.6.1.1.4", "Net CCM Interval", NmSyntax::Integer, NmVarFlag::ReadWrite, &maNetTableOption4},
    {"1.3.111.2.802.1.1.8.1.6.1.1.5", "Net Row Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatusCreateDestroy},
    {},
};

// "CFM" > "MA" > "Component Table", under 1.3.111.2.802.1.1.8.1.6.2.1
const NmSNMPVarDescriptor maComponentTable[] = {
    {"1.3.111.2.802.1.1.8.1.6.2.1.1", "Component ID", NmSyntax::Gauge32, NmVarFlag::Index},
    {" ", "MD Index", NmSyntax::Gauge32, NmVarFlag::Index},
    {" ", "MA Index", NmSyntax::Gauge32, NmVarFlag::Index},
    {"1.3.111.2.802.1.1.8.1.6.2.1.2", "Primary VLAN ID", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.111.2.802.1.1.8.1.6.2.1.3", "MIP Creation", NmSyntax::Integer, NmVarFlag::ReadWrite, &maComponentTableOption4},
    {"1.3.111.2.802.1.1.8.1.6.2.1.4", "Sender ID TLV", NmSyntax::Integer, NmVarFlag::ReadWrite, &maComponentTableOption5},
    {"1.3.111.2.802.1.1.8.1.6.2.1.5", "Number Of VIDs(Only Support one VLAN)", NmSyntax::Gauge32, NmVarFlag::Readable},
    {"1.3.111.2.802.1.1.8.1.6.2.1.6", "Row Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatusCreateDestroy},
    {},
};

// "CFM" > "MA" > "List Table", under 1.3.111.2.802.1.1.8.1.6.3.1
const NmSNMPVarDescriptor maListTable[] = {
    {" ", "MD Index", NmSyntax::Gauge32, NmVarFlag::Index},
    {" ", "MA Index", NmSyntax::Gauge32, NmVarFlag::Index},
    {"1.3.111.2.802.1.1.8.1.6.3.1.1", "MEPID List", NmSyntax::Gauge32, NmVarFlag::Index},
    {"1.3.111.2.802.1.1.8.1.6.3.1.2", "Row Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatusCreateDestroy},
    {},
};

// "CFM" > "MEP" > "MEP Table", under 1.3.111.2.802.1.1.8.1.7.1.1
const NmSNMPVarDescriptor mepMepTable[] = {
    {" ", "MD Index", NmSyntax::Gauge32, NmVarFlag::Index},
    {" ", "MA Index", NmSyntax::Gauge32, NmVarFlag::Index},
    {"1.3.111.2.802.1.1.8.1.7.1.1.1", "Identifier", NmSyntax::Gauge32, NmVarFlag::Index},
    {"1.3.111.2.802.1.1.8.1.7.1.1.2", "IF Index", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.111.2.802.1.1.8.1.7.1.1.3", "Direction", NmSyntax::Integer, NmVarFlag::ReadWrite, &mepMepTableOption4},
    {"1.3.111.2.802.1.1.8.1.7.1.1.4", "Primary VLAN ID", NmSyntax::Gauge32, NmVarFlag::ReadWrite},
    {"1.3.111.2.802.1.1.8.1.7.1.1.5", "Active", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::trueFalse},
    {"1.3.111.2.802.1.1.8.1.7.1.1.6", "FNG State", NmSyntax::Integer, NmVarFlag::Readable, &mepMepTableOption7},
    {"1.3.111.2.802.1.1.8.1.7.1.1.7", "CCI Enabled", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::trueFalse},
    {"1.3.111.2.802.1.1.8.1.7.1.1.8", "CCM LTM Priority", NmSyntax::Gauge32, NmVarFlag::ReadWrite},
    {"1.3.111.2.802.1.1.8.1.7.1.1.9", "MAC Address", NmSyntax::MacAddress, NmVarFlag::Readable},
    {"1.3.111.2.802.1.1.8.1.7.1.1.10", "Lowest Priority Defect", NmSyntax::Integer, NmVarFlag::ReadWrite, &mepMepTableOption11},
    {"1.3.111.2.802.1.1.8.1.7.1.1.11", "FNG Alarm Time", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.111.2.802.1.1.8.1.7.1.1.12", "FNG Reset Time", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.111.2.802.1.1.8.1.7.1.1.13", "Highest Priority Defect", NmSyntax::Integer, NmVarFlag::Readable, &mepMepTableOption14},
    {"1.3.111.2.802.1.1.8.1.7.1.1.17", "CCM Sequence Errors", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.111.2.802.1.1.8.1.7.1.1.18", "CCI Sent CCMs", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.111.2.802.1.1.8.1.7.1.1.19", "Next Loopback Message Transmit ID", NmSyntax::Gauge32, NmVarFlag::Readable},
    {"1.3.111.2.802.1.1.8.1.7.1.1.20", "In-order Loopback Replies Received", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.111.2.802.1.1.8.1.7.1.1.21", "Out-of-order Loopback Replies Received", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.111.2.802.1.1.8.1.7.1.1.23", "Next Sequence Number Of Linktrace Message", NmSyntax::Gauge32, NmVarFlag::Readable},
    {"1.3.111.2.802.1.1.8.1.7.1.1.24", "Unexpected Linktrace Message Received", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.111.2.802.1.1.8.1.7.1.1.25", "Loopback Replies Transmitted", NmSyntax::Counter32, NmVarFlag::Readable},
    {"1.3.111.2.802.1.1.8.1.7.1.1.26", "Transmit LBM Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::trueFalse},
    {"1.3.111.2.802.1.1.8.1.7.1.1.27", "Transmit LBM Destination MAC Address", NmSyntax::MacAddress, NmVarFlag::ReadWrite},
    {"1.3.111.2.802.1.1.8.1.7.1.1.30", "Transmit LBM Messages", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.111.2.802.1.1.8.1.7.1.1.31", "Transmit LBM Data TLV", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.111.2.802.1.1.8.1.7.1.1.32", "Transmit LBM VLAN Priority", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.111.2.802.1.1.8.1.7.1.1.34", "Transmit LBM Result OK", NmSyntax::Integer, NmVarFlag::Readable, &DataSharedOptions::trueFalse},
    {"1.3.111.2.802.1.1.8.1.7.1.1.35", "Transmit LBM Squence Number", NmSyntax::Gauge32, NmVarFlag::Readable},
    {"1.3.111.2.802.1.1.8.1.7.1.1.36", "Transmit LTM Status", NmSyntax::Integer, NmVarFlag::Readable, &DataSharedOptions::trueFalse},
    {"1.3.111.2.802.1.1.8.1.7.1.1.37", "Transmit LTM Flags", NmSyntax::OctetString, NmVarFlag::ReadWrite},
    {"1.3.111.2.802.1.1.8.1.7.1.1.38", "Transmit LTM Target MAC Address", NmSyntax::MacAddress, NmVarFlag::ReadWrite},
    {"1.3.111.2.802.1.1.8.1.7.1.1.41", "Transmit LTM TTL", NmSyntax::Gauge32, NmVarFlag::ReadWrite},
    {"1.3.111.2.802.1.1.8.1.7.1.1.42", "Transmit LTM Result", NmSyntax::Integer, NmVarFlag::Readable, &DataSharedOptions::trueFalse},
    {"1.3.111.2.802.1.1.8.1.7.1.1.43", "Transmit LTM Sequence Number", NmSyntax::Gauge32, NmVarFlag::Readable},
    {"1.3.111.2.802.1.1.8.1.7.1.1.45", "Row Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatusCreateDestroy},
    {},
};

// "CFM" > "MEP" > "Linktrace Replies Table", under 1.3.111.2.802.1.1.8.1.7.2.1
const NmSNMPVarDescriptor mepLinktraceRepliesTable[] = {
    {" ", "MD Index", NmSyntax::Gauge32, NmVarFlag::Index},
    {" ", "MA Index", NmSyntax::Gauge32, NmVarFlag::Index},
    {" ", "MEP Identifier", NmSyntax::Gauge32, NmVarFlag::Index},
    {"1.3.111.2.802.1.1.8.1.7.2.1.1", "Sequence Number", NmSyntax::Gauge32, NmVarFlag::Index},
    {"1.3.111.2.802.1.1.8.1.7.2.1.2", "Receive Order", NmSyntax::Gauge32, NmVarFlag::Index},
    {"1.3.111.2.802.1.1.8.1.7.2.1.3", "TTL", NmSyntax::Gauge32, NmVarFlag::Readable},
    {"1.3.111.2.802.1.1.8.1.7.2.1.4", "Forwarded", NmSyntax::Integer, NmVarFlag::Readable, &DataSharedOptions::trueFalse},
    {"1.3.111.2.802.1.1.8.1.7.2.1.5", "Terminal MEP", NmSyntax::Integer, NmVarFlag::Readable, &DataSharedOptions::trueFalse},
    {"1.3.111.2.802.1.1.8.1.7.2.1.6", "Last Egress Identifier", NmSyntax::OctetString, NmVarFlag::Readable},
    {"1.3.111.2.802.1.1.8.1.7.2.1.7", "Next Egress Identifier", NmSyntax::OctetString, NmVarFlag::Readable},
    {"1.3.111.2.802.1.1.8.1.7.2.1.8", "Relay", NmSyntax::Integer, NmVarFlag::Readable, &mepLinktraceRepliesTableOption10},
    {"1.3.111.2.802.1.1.8.1.7.2.1.13", "Ingress", NmSyntax::Integer, NmVarFlag::Readable, &mepLinktraceRepliesTableOption11},
    {"1.3.111.2.802.1.1.8.1.7.2.1.14", "Ingress MAC", NmSyntax::MacAddress, NmVarFlag::Readable},
    {"1.3.111.2.802.1.1.8.1.7.2.1.17", "Egress", NmSyntax::Integer, NmVarFlag::Readable, &mepLinktraceRepliesTableOption13},
    {"1.3.111.2.802.1.1.8.1.7.2.1.18", "Egress MAC", NmSyntax::MacAddress, NmVarFlag::Readable},
    {},
};

// "CFM" > "MEP" > "Data Table", under 1.3.111.2.802.1.1.8.1.7.3.1
const NmSNMPVarDescriptor mepDataTable[] = {
    {" ", "MD Index", NmSyntax::Gauge32, NmVarFlag::Index},
    {" ", "MA Index", NmSyntax::Gauge32, NmVarFlag::Index},
    {" ", "MEP Identifier", NmSyntax::Gauge32, NmVarFlag::Index},
    {"1.3.111.2.802.1.1.8.1.7.3.1.1", "Remote_MEP Identifier", NmSyntax::Gauge32, NmVarFlag::Index},
    {"1.3.111.2.802.1.1.8.1.7.3.1.2", "Remote_MEP State", NmSyntax::Integer, NmVarFlag::Readable, &mepDataTableOption4},
    {"1.3.111.2.802.1.1.8.1.7.3.1.3", "Remote_MEP Failed Ok Time", NmSyntax::TimeTicks, NmVarFlag::Readable},
    {"1.3.111.2.802.1.1.8.1.7.3.1.4", "MAC Address", NmSyntax::MacAddress, NmVarFlag::Readable},
    {"1.3.111.2.802.1.1.8.1.7.3.1.5", "RDI", NmSyntax::Integer, NmVarFlag::Readable, &DataSharedOptions::trueFalse},
    {"1.3.111.2.802.1.1.8.1.7.3.1.6", "Port Status TLV", NmSyntax::Integer, NmVarFlag::Readable, &mepDataTableOption8},
    {"1.3.111.2.802.1.1.8.1.7.3.1.7", "Interface Status TLV", NmSyntax::Integer, NmVarFlag::Readable, &mepDataTableOption9},
    {},
};

} // namespace DataCfmMib
