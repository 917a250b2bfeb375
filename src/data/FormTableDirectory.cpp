#include "data/FormTableDirectory.h"

#include "data/DataAccessProfileForms.h"
#include "data/DataDhcpScreeningForms.h"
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
