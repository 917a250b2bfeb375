/*
 * Holds one constant array that pairs each dedicated window class with the descriptor tables it
 * reads, plus each table's list kind and index-column count, and exposes that array as spans. The
 * array ends with an empty record that listed() trims off, so tables() and tablesOf() see only
 * real entries. All entries of one window class sit next to each other. That is what lets
 * tablesOf() return a single contiguous slice found by two linear strcmp scans. A new table for an
 * existing window belongs beside that window's other entries; placed elsewhere, tablesOf() would
 * not return it.
 */
#include "data/FormTableDirectory.h"

#include "data/DataAccessProfileForms.h"
#include "data/DataAccessProtectionForms.h"
#include "data/DataAuthenticationForms.h"
#include "data/DataDhcpScreeningForms.h"
#include "data/DataLldpForms.h"
#include "data/DataMulticastForms.h"
#include "data/DataPortForms.h"
#include "data/DataSystemForms.h"
#include "data/DataTableEditorForms.h"
#include "data/DataTimeForms.h"

#include <cstring>

namespace {

// Grouped by window class, so that tablesOf() is one contiguous run.
const FormTableInfo formTables[] = {
    // Time settings, access profile and table-editor windows.

    // Time settings.
    {"TCurrentTimeForm", "currentTime", DataTimeForms::currentTime, 0, 0},
    {"TfrmNetwroktime", "networkTime", DataTimeForms::networkTime, 0, 0},
    {"TfrmSummerTime", "summerTimeStatus", DataTimeForms::summerTimeStatus, 0, 0},
    {"TfrmSummerTime", "summerTimeRepeating", DataTimeForms::summerTimeRepeating, 0, 0},
    {"TfrmSummerTime", "summerTimeAnnual", DataTimeForms::summerTimeAnnual, 0, 0},
    {"TTimeRangeForm", "timeRangeTable", DataTimeForms::timeRangeTable, 3, 1},

    // Access profile rules: profile (or mask) ID and access ID index each rule.
    {"TIPRuleForm", "ipRuleTable", DataAccessProfileForms::ipRuleTable, 3, 2},
    {"TEthernetInformationRuleForm", "ethernetRuleTable", DataAccessProfileForms::ethernetRuleTable, 3, 2},
    {"TIpv6RuleForm", "ipv6RuleTable", DataAccessProfileForms::ipv6RuleTable, 3, 2},
    {"TPacketContentRuleForm", "packetContentRuleTable", DataAccessProfileForms::packetContentRuleTable, 3, 2},
    {"TCPUEthernetInformationRuleForm", "cpuEthernetRuleTable", DataAccessProfileForms::cpuEthernetRuleTable, 3, 2},
    {"TCPUIPRuleForm", "cpuIpRuleTable", DataAccessProfileForms::cpuIpRuleTable, 3, 2},
    {"TCPUUserMaskRuleForm", "cpuPacketContentRuleTable", DataAccessProfileForms::cpuPacketContentRuleTable, 3, 2},
    {"TCPUFilterIPV6RuleForm", "cpuIpv6RuleTable", DataAccessProfileForms::cpuIpv6RuleTable, 3, 2},

    // Access profile masks, indexed by their ID.
    {"TIPMaskInformationForm", "ipMaskTable", DataAccessProfileForms::ipMaskTable, 3, 1},
    {"TEthernetMaskInformationForm", "ethernetMaskTable", DataAccessProfileForms::ethernetMaskTable, 3, 1},
    {"TCPUEthernetInformationForm", "cpuEthernetMaskTable", DataAccessProfileForms::cpuEthernetMaskTable, 3, 1},
    {"TCPUIPMaskInformationForm", "cpuIpMaskTable", DataAccessProfileForms::cpuIpMaskTable, 3, 1},
    {"TIPv6MaskInfoForm", "ipv6MaskTable", DataAccessProfileForms::ipv6MaskTable, 3, 1},
    {"TCPUUserMaskInfoForm", "cpuPacketContentMaskTable", DataAccessProfileForms::cpuPacketContentMaskTable, 3, 1},

    // DHCP server screening.
    {"TFilterDHCPPermitForm", "offerPermitTable", DataDhcpScreeningForms::offerPermitTable, 3, 2},

    // Table editors.
    {"TVlanStaticForm", "dot1qVlanStaticTable", DataTableEditorForms::dot1qVlanStaticTable, 3, 1},
    {"TVlanStaticForm", "dot1qNextFreeLocalVlanIndex", DataTableEditorForms::dot1qNextFreeLocalVlanIndex, 0, 0},
    {"TVLanCurrentTableForm", "dot1qVlanCurrentScalars", DataTableEditorForms::dot1qVlanCurrentScalars, 0, 0},
    {"TVLanCurrentTableForm", "dot1qVlanCurrentTable", DataTableEditorForms::dot1qVlanCurrentTable, 3, 2},
    {"TVLanGeneralInfoForm", "dot1qBase", DataTableEditorForms::dot1qBase, 0, 0},
    {"TVLanPortInfomationForm", "dot1qPortVlanTable", DataTableEditorForms::dot1qPortVlanTable, 2, 1},
    {"TUnicastFilterInformationForm", "dot1qStaticUnicastTable", DataTableEditorForms::dot1qStaticUnicastTable, 3, 3},
    {"TMulticastFilterInformationForm", "dot1qStaticMulticastTable", DataTableEditorForms::dot1qStaticMulticastTable, 3, 3},
    {"TNLBUnicastFDBForm", "nlbUnicastFdbTable", DataTableEditorForms::nlbUnicastFdbTable, 3, 1},
    {"TNLBMulticastFDBForm", "nlbMulticastFdbTable", DataTableEditorForms::nlbMulticastFdbTable, 3, 2},
    {"TARPConfigForm", "ipNetToPhysicalTable", DataTableEditorForms::ipNetToPhysicalTable, 3, 3},
    {"TIpv6StaticRouteForm", "ipv6StaticRouteTable", DataTableEditorForms::ipv6StaticRouteTable, 3, 4},
    {"Tdot1vProtocolPortForm", "dot1vProtocolPortTable", DataTableEditorForms::dot1vProtocolPortTable, 3, 2},
    {"TBOOTCtrlTableForm", "dhcpRelayControlTable", DataTableEditorForms::dhcpRelayControlTable, 2, 2},
    {"TMacStatisticTableForm", "macBasedAuthStatsTable", DataTableEditorForms::macBasedAuthStatsTable, 2, 2},
    {"TDiagnosticsInformationForm", "macBasedAuthDiagTable", DataTableEditorForms::macBasedAuthDiagTable, 2, 2},


    // ----------------------------------------------------------------------
    // (keep this separator: the two groups are written independently)
    // ----------------------------------------------------------------------

    // Port-based, LLDP, multicast, authentication, system and access-protection windows.

    // Port-based windows.
    {"TPortMirrorForm", "portMirror", DataPortForms::portMirror, 0, 0},
    {"TPortTrunkForm", "portTrunkTable", DataPortForms::portTrunkTable, 3, 1},
    {"TTrafficSegmentationForm", "trafficSegmentationTable", DataPortForms::trafficSegmentationTable, 3, 1},
    {"TPrtSecDelCtrlForm", "portSecurityDelete", DataPortForms::portSecurityDelete, 0, 0},
    {"Tdot3ControlForm", "dot3ControlTable", DataPortForms::dot3ControlTable, 2, 1},
    {"Tdot3ControlForm", "dot3ControlCounters", DataPortForms::dot3ControlCounters, 1, 0},
    {"Tdot3PauseForm", "dot3PauseTable", DataPortForms::dot3PauseTable, 2, 1},
    {"Tdot3PauseForm", "dot3PauseCounters", DataPortForms::dot3PauseCounters, 1, 0},
    {"TPortCapabilities8021dForm", "portCapabilitiesTable", DataPortForms::portCapabilitiesTable, 2, 1},
    {"TCoSBrandwidthctrlForm", "cosBandwidthTable", DataPortForms::cosBandwidthTable, 3, 2},

    // LLDP windows.
    {"TFormLLDPConfig", "lldpConfiguration", DataLldpForms::lldpConfiguration, 0, 0},
    {"TLLDPPortConfigForm", "lldpPortConfigTable", DataLldpForms::lldpPortConfigTable, 3, 1},
    {"TLLDPDot3PortConfigForm", "lldpDot3PortConfigTable", DataLldpForms::lldpDot3PortConfigTable, 3, 1},
    {"TLLDPDot3LinkAggForm", "lldpDot3LocalLinkAggTable", DataLldpForms::lldpDot3LocalLinkAggTable, 2, 1},
    {"TLLDPDot3RemoteLinkAggForm", "lldpDot3RemoteLinkAggTable", DataLldpForms::lldpDot3RemoteLinkAggTable, 2, 3},
    {"TLLDPRemoteForm", "lldpRemoteSystemsTable", DataLldpForms::lldpRemoteSystemsTable, 2, 3},
    {"TLLDPLocSysDataForm", "lldpLocalSystemData", DataLldpForms::lldpLocalSystemData, 0, 0},
    {"TLLDPConfigProtocolForm", "lldpConfigProtocolTable", DataLldpForms::lldpConfigProtocolTable, 3, 2},
    {"TLLDPConfigProtocolVLANForm", "lldpConfigProtocolVlanTable", DataLldpForms::lldpConfigProtocolVlanTable, 3, 2},
    {"TLLDPConfigVLANNameForm", "lldpConfigVlanNameTable", DataLldpForms::lldpConfigVlanNameTable, 3, 2},

    // IGMP and MLD snooping and multicast VLAN windows.
    {"TISMVLANForm", "ismVlanTable", DataMulticastForms::ismVlanTable, 3, 1},
    {"TIGMPMulticastVlanForm", "multicastVlanGroupTable", DataMulticastForms::multicastVlanGroupTable, 2, 3},
    {"TIGMPSnoopingClearDnyIpMultForm", "clearDynamicIpMulticast", DataMulticastForms::clearDynamicIpMulticast, 0, 0},
    {"TIGMPRouterPortsForm", "igmpRouterPortsTable", DataMulticastForms::igmpRouterPortsTable, 2, 1},
    {"TIGMP_SnoopingGroupTableForm", "igmpSnoopingGroupTable", DataMulticastForms::igmpSnoopingGroupTable, 2, 3},
    {"TIGMPSnoopingDataDrivenLearingGroupForm", "dataDrivenLearningGroupTable", DataMulticastForms::dataDrivenLearningGroupTable, 3, 2},
    {"TMLD_SnoopingGroupForm", "mldSnoopingGroupTable", DataMulticastForms::mldSnoopingGroupTable, 3, 3},
    {"TMLD_SnoopingRouterPortsForm", "mldRouterPortsTable", DataMulticastForms::mldRouterPortsTable, 2, 1},

    // Authentication method and server windows.
    {"TLoginMethodListForm", "loginMethodListTable", DataAuthenticationForms::loginMethodListTable, 3, 1},
    {"TEnableMethodForm", "enableMethodListTable", DataAuthenticationForms::enableMethodListTable, 3, 1},
    {"TServerInformationForm", "serverInformationTable", DataAuthenticationForms::serverInformationTable, 3, 2},
    {"TfrmACCServerCtrl", "serverGroupMemberTable", DataAuthenticationForms::serverGroupMemberTable, 3, 3},

    // System windows.
    {"TSTP_Info", "stpParameters", DataSystemForms::stpParameters, 0, 0},
    {"TSTP_Info", "stpParametersWithoutHelloTime", DataSystemForms::stpParametersWithoutHelloTime, 0, 0},
    {"TSTP_Info", "stpState", DataSystemForms::stpState, 0, 0},
    {"TSTP_Info", "stpVersion", DataSystemForms::stpVersion, 0, 0},
    {"TSpanningTreeAlgorithmForm", "stpState", DataSystemForms::stpState, 0, 0},
    {"TSMTPControlForm", "smtpControl", DataSystemForms::smtpControl, 0, 0},
    {"TSystemLogServerForm", "systemLogHostTable", DataSystemForms::systemLogHostTable, 3, 1},
    {"TfrmAgentSupportedUpdateFiles", "agentSupportedUpdateFiles", DataSystemForms::agentSupportedUpdateFiles, 3, 1},
    {"TMSInformationForm", "memberSwitchTable", DataSystemForms::memberSwitchTable, 3, 1},
    {"TMSInformationForm", "memberSwitchEntry", DataSystemForms::memberSwitchEntry, 1, 1},

    // Access protection windows.
    {"TSafeguardCtrlForm", "safeguardControl", DataAccessProtectionForms::safeguardControl, 0, 0},
    {"TCertificateFileForm", "certificateFile", DataAccessProtectionForms::certificateFile, 0, 0},
    {"TSSLManagementForm", "sslManagement", DataAccessProtectionForms::sslManagement, 0, 0},
    {"TGuestVlanForm", "guestVlanMembers", DataAccessProtectionForms::guestVlanMembers, 0, 0},
    {"TGuestVlanForm", "guestVlanCurrentName", DataAccessProtectionForms::guestVlanCurrentName, 0, 0},
    {"TGuestVlanForm", "guestVlanDelete", DataAccessProtectionForms::guestVlanDelete, 0, 0},
    {"TMBAControlForm", "mbaGlobalSettings", DataAccessProtectionForms::mbaGlobalSettings, 0, 0},
    {"TMBAControlForm", "mbaGuestVlanMembers", DataAccessProtectionForms::mbaGuestVlanMembers, 0, 0},
    {"TMBAControlForm", "mbaGuestVlanDelete", DataAccessProtectionForms::mbaGuestVlanDelete, 0, 0},
    {"TMBAControlForm", "mbaGuestVlanCurrentName", DataAccessProtectionForms::mbaGuestVlanCurrentName, 0, 0},
    {"TIPMACBindingForm", "ipMacBindingTable", DataAccessProtectionForms::ipMacBindingTable, 3, 1},
    {"TARPSpoofingPreventMgmtForm", "arpSpoofingPreventTable", DataAccessProtectionForms::arpSpoofingPreventTable, 3, 2},
    {"TSSHUserCtrlList", "sshUserTable", DataAccessProtectionForms::sshUserTable, 3, 1},

    {},
};

// Drops the trailing empty record from the span. That record's formClass is null, so leaving it in
// would let tablesOf() hand strcmp a null pointer whenever a scan ran past the last real window.
// For an array of N records the span holds N - 1 entries, each with a window class, a name and a
// table.
std::span<const FormTableInfo> listed()
{
    // The last record only ends the array.
    return {formTables, std::size(formTables) - 1};
}

} // namespace

// Every listed record, with the array's two groups back to back in source order. A shared table
// shows up once per window; stpState, for example, is listed under TSTP_Info and again under
// TSpanningTreeAlgorithmForm. The span views a namespace-scope constant array, so callers can keep
// it for the life of the program without copying.
std::span<const FormTableInfo> FormTableDirectory::tables()
{
    // Going through listed(), as tablesOf() does, keeps both functions agreed on where the array
    // ends.
    return listed();
}

// Matches formClass by string content, not by pointer, so any equal text works. The argument goes
// straight to strcmp and so has to be a non-null, NUL-terminated string. Example: for
// "TfrmSummerTime" the first scan stops at position 2 and the second at 5, so the result is the
// three summer-time tables in positions 2 to 4.
std::span<const FormTableInfo> FormTableDirectory::tablesOf(const char* formClass)
{
    // Taken once, so both scans and the final subspan work on the same bounds.
    const auto all = listed();
    std::size_t first = 0;
    // Skips records of other windows. When nothing matches, first ends at all.size(); the second
    // scan then stops at once and the result is empty rather than out of range.
    while (first < all.size() && std::strcmp(all[first].formClass, formClass) != 0)
        ++first;
    std::size_t last = first;
    // Runs only over the adjacent records of the same window. It stops at the first record of
    // another class, so a later, separate record for this class would not be included.
    while (last < all.size() && std::strcmp(all[last].formClass, formClass) == 0)
        ++last;
    // last - first is the run length, 0 when nothing matched. A subspan whose offset equals the
    // size and whose count is 0 is valid and yields an empty span.
    return all.subspan(first, last - first);
}
