#include "data/FormTableDirectory.h"

#include "data/DataAccessProtectionForms.h"
#include "data/DataAuthenticationForms.h"
#include "data/DataLldpForms.h"
#include "data/DataMulticastForms.h"
#include "data/DataPortForms.h"
#include "data/DataSystemForms.h"

#include <cstring>

namespace {

// Grouped by window class, so that tablesOf() is one contiguous run.
const FormTableInfo formTables[] = {
    // Time settings, access profile and table-editor windows.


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

std::span<const FormTableInfo> listed()
{
    // The last record only ends the array.
    return {formTables, std::size(formTables) - 1};
}

} // namespace

std::span<const FormTableInfo> FormTableDirectory::tables()
{
    return listed();
}

std::span<const FormTableInfo> FormTableDirectory::tablesOf(const char* formClass)
{
    const auto all = listed();
    std::size_t first = 0;
    while (first < all.size() && std::strcmp(all[first].formClass, formClass) != 0)
        ++first;
    std::size_t last = first;
    while (last < all.size() && std::strcmp(all[last].formClass, formClass) == 0)
        ++last;
    return all.subspan(first, last - first);
}
