// The descriptor tables of the port-based, LLDP, multicast, authentication,
// system and access-protection windows: chosen rows against the device's
// definitions of them, and the directory's list of each window's tables.
#include "data/FormTableDirectory.h"
#include "data/MenuCatalogue.h"
#include "mgmtlib/NmOptionList.h"
#include "mgmtlib/NmSNMPVarDescriptor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Returns the descriptor array of the first directory entry for formClass whose name matches by
// strcmp, or nullptr when that class lists no table by that name. A wrong class name and a wrong
// table name fail in the same way.
const NmSNMPVarDescriptor* tableOf(const char* formClass, const char* name)
{
    // Only the name field is compared, so if one class had two entries with the same name, the
    // first one listed would win.
    for (const FormTableInfo& info : FormTableDirectory::tablesOf(formClass)) {
        if (std::strcmp(info.name, name) == 0)
            return info.table;
    }
    return nullptr;
}

// Counts descriptors up to, but not including, the first record whose oid is null, so the table
// must end with such a record. An oid of " " is not null and is counted: portCapabilitiesTable has
// one at position 0 and still gives 2 records.
int recordCount(const NmSNMPVarDescriptor* table)
{
    int n = 0;
    while (table[n].oid != nullptr)
        ++n;
    return n;
}

// "1 txOnly, 2 rxOnly" in list order; empty without a list.
std::string optionsText(const NmOptionList* options)
{
    // Starts empty, so a null list and a list with no entries both give "", and the row cases
    // cannot tell the two apart.
    std::string text;
    if (options == nullptr)
        return text;
    for (int i = 0; i < options->count(); ++i) {
        // The separator goes before every entry but the first, so three entries are joined by two
        // ", " and nothing trails the last one.
        if (i)
            text += ", ";
        // Each entry is its number, one space, then its name converted to std::string. The
        // expected text in the rows must follow this spacing exactly.
        text += std::to_string(options->at(i).number) + " " + options->at(i).name.toStdString();
    }
    return text;
}

// One expectation about a single descriptor: the window and table to look it up under, its
// zero-based position in that table, and each field the test compares.
struct RowCase {
    const char* formClass;
    const char* table;
    // Zero-based index into the table's descriptor array. It must be below recordCount of that
    // table, or the row fails before any field is read.
    int position;
    const char* oid;
    const char* label;
    // Compared with == against the descriptor's syntax value.
    std::uint32_t syntax;
    // Compared whole with ==, so a descriptor with an extra flag bit fails even when it also has
    // the expected one.
    std::uint32_t flags;
    // Must equal optionsText of the descriptor's list, with the entries in list order.
    const char* options; // "" for none
};

using namespace NmSyntax;
using namespace NmVarFlag;

// Rows are grouped by kind of window. A table may appear in several rows, and its positions need
// not come in order or all be covered. The bound on positions comes from recordCount: ismVlanTable
// has 11 records, so 10 is the last position a row may name.
const RowCase rowCases[] = {
    // Port-based windows.
    {"TPortMirrorForm", "portMirror", 0, "1.3.6.1.4.1.32473.11.113.1.2.2.6.2", "RX Port List", BitString, ReadWrite, ""},
    {"TPortMirrorForm", "portMirror", 3, "1.3.6.1.4.1.32473.11.113.1.2.2.6.5", "State", Integer, ReadWrite, "2 disabled, 3 enabled"},
    {"TPortTrunkForm", "portTrunkTable", 4, "1.3.6.1.4.1.32473.11.113.1.2.2.4.3.1.5", "Active Port", BitString, Readable, ""},
    {"TPortTrunkForm", "portTrunkTable", 5, "1.3.6.1.4.1.32473.11.113.1.2.2.4.3.1.6", "State", Integer, ReadWrite, "1 active, 2 notInService, 4 createAndGo, 6 destroy"},
    {"TPrtSecDelCtrlForm", "portSecurityDelete", 2, "1.3.6.1.4.1.32473.11.113.1.2.2.15.3.3", "MAC Address", MacAddress, ReadWrite, ""},
    {"TPrtSecDelCtrlForm", "portSecurityDelete", 3, "1.3.6.1.4.1.32473.11.113.1.2.2.15.3.4", "Activity", Integer, ReadWrite, "1 none, 2 start"},
    {"Tdot3ControlForm", "dot3ControlTable", 0, "1.3.6.1.2.1.10.7.2.1.1", "Index", Integer, Index, ""},
    {"Tdot3ControlForm", "dot3ControlCounters", 0, "1.3.6.1.2.1.10.7.9.1.2", "Received Unknown Opcode", Counter32, Readable, ""},
    {"Tdot3PauseForm", "dot3PauseTable", 2, "1.3.6.1.2.1.10.7.10.1.2", "Operate Mode", Integer, Readable, "1 disabled, 2 enabledXmit, 3 enabledRcv, 4 enabledXmitAndRcv"},
    {"Tdot3PauseForm", "dot3PauseCounters", 1, "1.3.6.1.2.1.10.7.10.1.4", "Out Pause Frames", Counter32, Readable, ""},
    {"TPortCapabilities8021dForm", "portCapabilitiesTable", 0, " ", "Port", Integer, Index, ""},
    {"TPortCapabilities8021dForm", "portCapabilitiesTable", 1, "1.3.6.1.2.1.17.6.1.1.4.1.1", "Port Capabilities", OctetString, Readable, ""},
    {"TCoSBrandwidthctrlForm", "cosBandwidthTable", 1, "1.3.6.1.4.1.32473.12.61.3.9.1.2", "CoS Bandwidth CoS ID", Integer, Index, ""},

    // LLDP windows.
    {"TFormLLDPConfig", "lldpConfiguration", 2, "1.0.8802.1.1.2.1.1.3", "Re-Initialization Delay", Integer, ReadWrite, ""},
    {"TLLDPPortConfigForm", "lldpPortConfigTable", 1, "1.0.8802.1.1.2.1.1.6.1.2", "Administration Status", Integer, ReadWrite, "1 txOnly, 2 rxOnly, 3 txAndRx, 4 disabled"},
    {"TLLDPPortConfigForm", "lldpPortConfigTable", 3, "1.0.8802.1.1.2.1.1.6.1.4", "TLVs TX Enable", OctetString, ReadWrite, ""},
    {"TLLDPDot3PortConfigForm", "lldpDot3PortConfigTable", 1, "1.0.8802.1.1.2.1.5.4623.1.1.1.1.1", "TLVs TX Enable", OctetString, ReadWrite, ""},
    {"TLLDPDot3RemoteLinkAggForm", "lldpDot3RemoteLinkAggTable", 0, " ", "Remote Time Mark", TimeTicks, Index, ""},
    {"TLLDPDot3RemoteLinkAggForm", "lldpDot3RemoteLinkAggTable", 4, "1.0.8802.1.1.2.1.5.4623.1.3.3.1.2", "Port ID", Integer, Readable, ""},
    {"TLLDPRemoteForm", "lldpRemoteSystemsTable", 0, "1.0.8802.1.1.2.1.4.1.1.1", "Remote Time Mark", TimeTicks, Index, ""},
    {"TLLDPRemoteForm", "lldpRemoteSystemsTable", 5, "1.0.8802.1.1.2.1.4.1.1.6", "Remote Port ID Subtype", Integer, Readable, "1 interfaceAlias, 2 portComponent, 3 macAddress, 4 networkAddress, 5 interfaceName, 6 agentCircuitId, 7 local"},
    {"TLLDPRemoteForm", "lldpRemoteSystemsTable", 6, "1.0.8802.1.1.2.1.4.1.1.7", "Remote Port ID", DisplayString, Readable, ""},
    {"TLLDPLocSysDataForm", "lldpLocalSystemData", 0, "1.0.8802.1.1.2.1.3.1", "Local Chassis ID Subtype", Integer, Readable, "1 chassisComponent, 2 interfaceAlias, 3 portComponent, 4 macAddress, 5 networkAddress, 6 interfaceName, 7 local"},
    {"TLLDPConfigProtocolVLANForm", "lldpConfigProtocolVlanTable", 2, "1.0.8802.1.1.2.1.5.32962.1.1.3.1.1", "Protocol VLAN TX", Integer, ReadWrite, "1 true, 2 false"},
    {"TLLDPConfigVLANNameForm", "lldpConfigVlanNameTable", 1, " ", "VLAN ID", Integer, Index, ""},

    // Multicast windows.
    {"TISMVLANForm", "ismVlanTable", 6, "1.3.6.1.4.1.32473.11.113.1.2.2.7.8.1.7", "Replace Source IP", IpAddress, ReadWrite, ""},
    {"TISMVLANForm", "ismVlanTable", 7, "1.3.6.1.4.1.32473.11.113.1.2.2.7.8.1.8", "Row Status", Integer, ReadWrite, "1 active, 2 notInService, 3 notReady, 4 createAndGo, 5 createAndWait, 6 destroy"},
    {"TISMVLANForm", "ismVlanTable", 10, "1.3.6.1.4.1.32473.11.113.1.2.2.7.8.1.11", "Replace Priority", Integer, ReadWrite, "1 enabled, 2 disabled"},
    // The third index column of the group table is requested as well.
    {"TIGMPMulticastVlanForm", "multicastVlanGroupTable", 2, "1.3.6.1.4.1.32473.11.113.1.2.2.7.9.1.3", "To IP", IpAddress, Readable, ""},
    {"TIGMPSnoopingClearDnyIpMultForm", "clearDynamicIpMulticast", 2, "1.3.6.1.4.1.32473.11.113.1.2.2.7.12.2.3", "Action", Integer, ReadWrite, "1 all, 2 vlan, 3 group, 4 other"},
    {"TIGMPRouterPortsForm", "igmpRouterPortsTable", 2, "1.3.6.1.4.1.32473.12.73.3.1.4.1.10", "Dynamic Router Ports", BitString, Readable, ""},
    {"TIGMP_SnoopingGroupTableForm", "igmpSnoopingGroupTable", 2, "1.3.6.1.4.1.32473.12.73.2.1.2.1.2", "GrpAddr", IpAddress, Index, ""},
    {"TIGMP_SnoopingGroupTableForm", "igmpSnoopingGroupTable", 8, "1.3.6.1.4.1.32473.12.73.2.1.2.1.8", "Report Count", Integer, Readable, ""},
    {"TIGMPSnoopingDataDrivenLearingGroupForm", "dataDrivenLearningGroupTable", 5, "1.3.6.1.4.1.32473.12.73.3.1.3.1.100", "Clear Group", Integer, ReadWrite, "1 other, 2 clear"},
    {"TMLD_SnoopingGroupForm", "mldSnoopingGroupTable", 2, "1.3.6.1.4.1.32473.12.34.3.5.1.3", "Source Address", Ipv6Address, Index, ""},
    {"TMLD_SnoopingRouterPortsForm", "mldRouterPortsTable", 3, "1.3.6.1.4.1.32473.12.34.3.4.1.4", "Router Forbidden Port List", BitString, ReadWrite, ""},

    // Authentication windows: the method combo boxes select by position.
    {"TLoginMethodListForm", "loginMethodListTable", 0, "1.3.6.1.4.1.32473.12.5.3.1.1", "Method List Name", DisplayString, Index, ""},
    {"TLoginMethodListForm", "loginMethodListTable", 7, "1.3.6.1.4.1.32473.12.5.3.1.8", "Method4 Type", Integer, ReadWrite, "1 tacacs, 2 xtacacs, 3 tacacs-plus, 4 RADIUS, 5 server-group, 6 local, 8 none, 9 other"},
    {"TLoginMethodListForm", "loginMethodListTable", 9, "1.3.6.1.4.1.32473.12.5.3.1.10", "Row Status", Integer, ReadWrite, "1 active, 4 createAndGo, 6 destroy"},
    {"TEnableMethodForm", "enableMethodListTable", 1, "1.3.6.1.4.1.32473.12.5.4.1.2", "Method1 Type", Integer, ReadWrite, "1 tacacs, 2 xtacacs, 3 tacacs-plus, 4 RADIUS, 5 server-group, 7 local-enable, 8 none, 9 other"},
    {"TEnableMethodForm", "enableMethodListTable", 9, "1.3.6.1.4.1.32473.12.5.4.1.10", "Method List Row Status", Integer, ReadWrite, "1 active, 4 createAndGo, 6 destroy"},
    {"TServerInformationForm", "serverInformationTable", 1, "1.3.6.1.4.1.32473.12.5.10.1.2", "Authtication Protocol", Integer, Index, "1 tacacs, 2 xtacacs, 3 tacacs-plus, 4 RADIUS"},
    {"TServerInformationForm", "serverInformationTable", 3, "1.3.6.1.4.1.32473.12.5.10.1.4", "Authtication Key", DisplayString, ReadWrite, ""},
    {"TfrmACCServerCtrl", "serverGroupMemberTable", 2, "1.3.6.1.4.1.32473.12.5.12.1.3", "Auth Protocol", Integer, Index, "1 tacacs, 2 xtacacs, 3 tacacs-plus, 4 RADIUS"},
    {"TfrmACCServerCtrl", "serverGroupMemberTable", 3, "1.3.6.1.4.1.32473.12.5.12.1.4", "Row State", Integer, ReadWrite, "1 add, 2 delete"},

    // System windows.
    {"TSTP_Info", "stpParameters", 0, "1.3.6.1.4.1.32473.12.15.1.2", "STP Version", Integer, ReadWrite, "0 stp, 1 rstp, 2 mstp"},
    {"TSTP_Info", "stpParameters", 2, "1.3.6.1.4.1.32473.12.15.1.4", "Hello Time", Integer, ReadWrite, ""},
    {"TSTP_Info", "stpParametersWithoutHelloTime", 2, "1.3.6.1.4.1.32473.12.15.1.5", "Forward Delay", Integer, ReadWrite, ""},
    {"TSTP_Info", "stpParametersWithoutHelloTime", 5, "1.3.6.1.4.1.32473.12.15.1.8", "Forward BPDU", Integer, ReadWrite, "2 disabled, 3 enabled"},
    {"TSpanningTreeAlgorithmForm", "stpState", 0, "1.3.6.1.4.1.32473.12.15.1.1", "STP State Control", Integer, ReadWrite, "2 disabled, 3 enabled"},
    {"TSMTPControlForm", "smtpControl", 1, "1.3.6.1.4.1.32473.12.29.1.2", "SMTP Server Address", IpAddress, ReadWrite, ""},
    {"TSMTPControlForm", "smtpControl", 4, "1.3.6.1.4.1.32473.12.29.1.5", "SMTP Test Messsage Subject", DisplayString, ReadWrite, ""},
    {"TSMTPControlForm", "smtpControl", 6, "1.3.6.1.4.1.32473.12.29.1.7", "SMTP Send Test Message", Integer, ReadWrite, "1 send, 2 noAction"},
    {"TSystemLogServerForm", "systemLogHostTable", 2, "1.3.6.1.4.1.32473.12.12.2.1.3", "Facility", Integer, ReadWrite, "0 local0, 1 local1, 2 local2, 3 local3, 4 local4, 5 local5, 6 local6, 7 local7"},
    {"TSystemLogServerForm", "systemLogHostTable", 3, "1.3.6.1.4.1.32473.12.12.2.1.4", "Severity", Integer, ReadWrite, "1 all, 2 warning, 3 informational"},
    {"TfrmAgentSupportedUpdateFiles", "agentSupportedUpdateFiles", 7, "1.3.6.1.4.1.32473.12.1.2.1.1.8", "File Control", Integer, ReadWrite, "2 inactive, 3 start, 4 delete, 5 config-as-bootup-fw"},
    {"TfrmAgentSupportedUpdateFiles", "agentSupportedUpdateFiles", 10, "1.3.6.1.4.1.32473.12.1.2.1.1.12", "File IPv6 Address", Ipv6Address, ReadWrite, ""},
    {"TMSInformationForm", "memberSwitchTable", 6, "1.3.6.1.4.1.32473.12.8.1.3.1.7", "Hold Time", Integer, Readable, ""},
    {"TMSInformationForm", "memberSwitchEntry", 1, "1.3.6.1.4.1.32473.12.8.1.3.1.8", "Member Candidate ID", Integer, ReadWrite, ""},
    {"TMSInformationForm", "memberSwitchEntry", 3, "1.3.6.1.4.1.32473.12.8.1.3.1.10", "Member Row Status", Integer, ReadWrite, "1 active, 4 createAndGo, 6 destroy"},

    // Access protection windows.
    {"TSafeguardCtrlForm", "safeguardControl", 2, "1.3.6.1.4.1.32473.12.19.2.3", "Mode", Integer, ReadWrite, "1 strict, 2 fuzzy"},
    {"TSafeguardCtrlForm", "safeguardControl", 4, "1.3.6.1.4.1.32473.12.19.2.5", "Current Status", Integer, Readable, "1 normal, 2 exhausted"},
    {"TCertificateFileForm", "certificateFile", 3, "1.3.6.1.4.1.32473.12.7.2.4", "Certificate File Control", Integer, ReadWrite, "1 other, 2 inactive, 3 start, 4 delete"},
    {"TCertificateFileForm", "certificateFile", 4, "1.3.6.1.4.1.32473.12.7.2.5", "Certificate File Show Status", Integer, Readable, "1 none, 2 rsa, 3 dsa"},
    {"TSSLManagementForm", "sslManagement", 1, "1.3.6.1.4.1.32473.12.7.1.2", "Cipher Suites", BitString, ReadWrite, ""},
    {"TSSLManagementForm", "sslManagement", 2, "1.3.6.1.4.1.32473.12.7.1.3", "Cache Timeout", Gauge32, ReadWrite, ""},
    {"TGuestVlanForm", "guestVlanMembers", 1, "1.3.6.1.4.1.32473.12.30.1.2", "Port", BitString, ReadWrite, ""},
    {"TGuestVlanForm", "guestVlanCurrentName", 0, "1.3.6.1.4.1.32473.12.30.1.1", "Guest VLAN Name", DisplayString, ReadWrite, ""},
    {"TGuestVlanForm", "guestVlanDelete", 0, "1.3.6.1.4.1.32473.12.30.1.3", "Guest VLAN Delete State", Integer, ReadWrite, "1 none, 2 start"},
    {"TMBAControlForm", "mbaGlobalSettings", 0, "1.3.6.1.4.1.32473.12.35.1.1", "State", Integer, ReadWrite, "1 disabled, 2 enabled"},
    {"TMBAControlForm", "mbaGlobalSettings", 3, "1.3.6.1.4.1.32473.12.35.1.8", "Clear All Action", Integer, ReadWrite, "1 other, 2 start"},
    {"TMBAControlForm", "mbaGuestVlanDelete", 0, "1.3.6.1.4.1.32473.12.35.1.7", "VLAN Name Delete State", Integer, ReadWrite, "1 none, 2 start"},
    // The IP-MAC binding columns are declared out of OID order.
    {"TIPMACBindingForm", "ipMacBindingTable", 2, "1.3.6.1.4.1.32473.12.23.4.1.1.7", "ACL Status", Integer, Readable, "1 inactive, 2 active"},
    {"TIPMACBindingForm", "ipMacBindingTable", 3, "1.3.6.1.4.1.32473.12.23.4.1.1.4", "Ports", OctetString, ReadWrite, ""},
    {"TIPMACBindingForm", "ipMacBindingTable", 4, "1.3.6.1.4.1.32473.12.23.4.1.1.6", "Mode", Integer, ReadWrite, "1 arp, 2 acl, 3 dhcp-snooping, 4 static"},
    {"TIPMACBindingForm", "ipMacBindingTable", 5, "1.3.6.1.4.1.32473.12.23.4.1.1.3", "Row Status", Integer, ReadWrite, "1 active, 4 createAndGo, 6 destroy"},
    {"TARPSpoofingPreventMgmtForm", "arpSpoofingPreventTable", 1, "1.3.6.1.4.1.32473.12.62.3.1.1.2", "Gateway MAC", MacAddress, Index, ""},
    {"TARPSpoofingPreventMgmtForm", "arpSpoofingPreventTable", 2, "1.3.6.1.4.1.32473.12.62.3.1.1.3", "Ports", BitString, ReadWrite, ""},
    {"TSSHUserCtrlList", "sshUserTable", 1, "1.3.6.1.4.1.32473.12.6.4.1.1.2", "Authtication Mode", Integer, ReadWrite, "1 hostbased, 2 password, 3 publickey"},
    {"TSSHUserCtrlList", "sshUserTable", 3, "1.3.6.1.4.1.32473.12.6.4.1.1.4", "Host IP", IpAddress, ReadWrite, ""},
};

// Each row finds its table again through the directory, so a row also proves that the window lists
// that table under that name.
TEST(FormTablesB, RowsMatchTheirDefinitions)
{
    // An ASSERT failure returns from the whole test body. Once one row's table is missing or its
    // position is out of range, the rows after it go unchecked; EXPECT failures let the loop go
    // on.
    for (const RowCase& c : rowCases) {
        // Tags every failure in this pass with class, table and position, since the same failure
        // message would otherwise repeat across dozens of rows.
        SCOPED_TRACE(std::string(c.formClass) + " " + c.table + " column " + std::to_string(c.position));
        const NmSNMPVarDescriptor* table = tableOf(c.formClass, c.table);
        ASSERT_NE(table, nullptr) << "not listed for this window";
        // Bounds the position before indexing; without it a wrong position would read the
        // terminating record or memory past it.
        ASSERT_LT(c.position, recordCount(table));
        // A reference into the directory's own array; the fields below are read from it in place.
        const NmSNMPVarDescriptor& d = table[c.position];
        // EXPECT_STREQ compares the text, so distinct pointers holding equal strings pass, and a
        // null side passes only when both sides are null.
        EXPECT_STREQ(d.oid, c.oid);
        EXPECT_STREQ(d.label, c.label);
        EXPECT_EQ(d.syntax, c.syntax);
        EXPECT_EQ(d.flags, c.flags);
        // A std::string compared with the row's C string. An expectation of "" therefore needs the
        // descriptor to have no list, or a list with no entries.
        EXPECT_EQ(optionsText(d.options), c.options);
    }
}

// One expected directory entry for a window: the table's name, then the listKind and indexCount
// stored with that entry.
struct ListedTable {
    const char* name;
    int listKind;
    int indexCount;
    // The descriptor count recordCount must give for the entry's table; the terminating record is
    // not included.
    int records;
};

struct WindowCase {
    const char* formClass;
    // Its length must equal the number of entries tablesOf returns for the class, so a window that
    // gains or loses a table fails the size check.
    std::vector<ListedTable> tables; // in the window's order
};

// TSTP_Info and TSpanningTreeAlgorithmForm both list stpState, and the last test requires both to
// reach the same array. TTrafficSegmentationForm, TLLDPDot3LinkAggForm and TLLDPConfigProtocolForm
// are checked only here, with no row case on their columns. Every entry here with listKind 0 also
// has indexCount 0.
const WindowCase windowCases[] = {
    {"TPortMirrorForm", {{"portMirror", 0, 0, 4}}},
    {"TPortTrunkForm", {{"portTrunkTable", 3, 1, 7}}},
    {"TTrafficSegmentationForm", {{"trafficSegmentationTable", 3, 1, 2}}},
    {"TPrtSecDelCtrlForm", {{"portSecurityDelete", 0, 0, 4}}},
    {"Tdot3ControlForm", {{"dot3ControlTable", 2, 1, 2}, {"dot3ControlCounters", 1, 0, 1}}},
    {"Tdot3PauseForm", {{"dot3PauseTable", 2, 1, 3}, {"dot3PauseCounters", 1, 0, 2}}},
    {"TPortCapabilities8021dForm", {{"portCapabilitiesTable", 2, 1, 2}}},
    {"TCoSBrandwidthctrlForm", {{"cosBandwidthTable", 3, 2, 3}}},
    {"TFormLLDPConfig", {{"lldpConfiguration", 0, 0, 5}}},
    {"TLLDPPortConfigForm", {{"lldpPortConfigTable", 3, 1, 4}}},
    {"TLLDPDot3PortConfigForm", {{"lldpDot3PortConfigTable", 3, 1, 2}}},
    {"TLLDPDot3LinkAggForm", {{"lldpDot3LocalLinkAggTable", 2, 1, 3}}},
    {"TLLDPDot3RemoteLinkAggForm", {{"lldpDot3RemoteLinkAggTable", 2, 3, 5}}},
    {"TLLDPRemoteForm", {{"lldpRemoteSystemsTable", 2, 3, 12}}},
    {"TLLDPLocSysDataForm", {{"lldpLocalSystemData", 0, 0, 6}}},
    {"TLLDPConfigProtocolForm", {{"lldpConfigProtocolTable", 3, 2, 3}}},
    {"TLLDPConfigProtocolVLANForm", {{"lldpConfigProtocolVlanTable", 3, 2, 3}}},
    {"TLLDPConfigVLANNameForm", {{"lldpConfigVlanNameTable", 3, 2, 3}}},
    {"TISMVLANForm", {{"ismVlanTable", 3, 1, 11}}},
    {"TIGMPMulticastVlanForm", {{"multicastVlanGroupTable", 2, 3, 4}}},
    {"TIGMPSnoopingClearDnyIpMultForm", {{"clearDynamicIpMulticast", 0, 0, 3}}},
    {"TIGMPRouterPortsForm", {{"igmpRouterPortsTable", 2, 1, 4}}},
    {"TIGMP_SnoopingGroupTableForm", {{"igmpSnoopingGroupTable", 2, 3, 9}}},
    {"TIGMPSnoopingDataDrivenLearingGroupForm", {{"dataDrivenLearningGroupTable", 3, 2, 6}}},
    {"TMLD_SnoopingGroupForm", {{"mldSnoopingGroupTable", 3, 3, 5}}},
    {"TMLD_SnoopingRouterPortsForm", {{"mldRouterPortsTable", 2, 1, 4}}},
    {"TLoginMethodListForm", {{"loginMethodListTable", 3, 1, 10}}},
    {"TEnableMethodForm", {{"enableMethodListTable", 3, 1, 10}}},
    {"TServerInformationForm", {{"serverInformationTable", 3, 2, 7}}},
    {"TfrmACCServerCtrl", {{"serverGroupMemberTable", 3, 3, 4}}},
    {"TSTP_Info", {{"stpParameters", 0, 0, 7}, {"stpParametersWithoutHelloTime", 0, 0, 6}, {"stpState", 0, 0, 1}, {"stpVersion", 0, 0, 1}}},
    {"TSpanningTreeAlgorithmForm", {{"stpState", 0, 0, 1}}},
    {"TSMTPControlForm", {{"smtpControl", 0, 0, 7}}},
    {"TSystemLogServerForm", {{"systemLogHostTable", 3, 1, 7}}},
    {"TfrmAgentSupportedUpdateFiles", {{"agentSupportedUpdateFiles", 3, 1, 11}}},
    // The member table leaves the password out: it is written, never shown.
    {"TMSInformationForm", {{"memberSwitchTable", 3, 1, 9}, {"memberSwitchEntry", 1, 1, 4}}},
    {"TSafeguardCtrlForm", {{"safeguardControl", 0, 0, 6}}},
    {"TCertificateFileForm", {{"certificateFile", 0, 0, 5}}},
    {"TSSLManagementForm", {{"sslManagement", 0, 0, 3}}},
    {"TGuestVlanForm", {{"guestVlanMembers", 0, 0, 2}, {"guestVlanCurrentName", 0, 0, 1}, {"guestVlanDelete", 0, 0, 1}}},
    {"TMBAControlForm",
     {{"mbaGlobalSettings", 0, 0, 4}, {"mbaGuestVlanMembers", 0, 0, 2}, {"mbaGuestVlanDelete", 0, 0, 1}, {"mbaGuestVlanCurrentName", 0, 0, 1}}},
    {"TIPMACBindingForm", {{"ipMacBindingTable", 3, 1, 6}}},
    {"TARPSpoofingPreventMgmtForm", {{"arpSpoofingPreventTable", 3, 2, 4}}},
    {"TSSHUserCtrlList", {{"sshUserTable", 3, 1, 4}}},
};

// True when any catalogue command names this form class. Commands whose formClass is null are
// skipped before strcmp, which must not be given a null pointer.
bool catalogueOpens(const char* formClass)
{
    // A linear scan over every command; the first match ends it.
    for (const MenuCommand& command : MenuCatalogue::commands()) {
        if (command.formClass != nullptr && std::strcmp(command.formClass, formClass) == 0)
            return true;
    }
    return false;
}

// Each window's run of the directory: its tables in order, with the list kind
// and index count the window builds its variable list with, under the class
// name the menu opens.
TEST(FormTablesB, EachWindowListsItsTables)
{
    for (const WindowCase& c : windowCases) {
        SCOPED_TRACE(c.formClass);
        // An EXPECT rather than an ASSERT, so a class that no menu opens still has its directory
        // entries checked.
        EXPECT_TRUE(catalogueOpens(c.formClass)) << "no menu command opens this class";
        // Every entry for the class in the directory's order, compared position by position with
        // the expected list.
        const auto listed = FormTableDirectory::tablesOf(c.formClass);
        // Must stop here when the counts differ, because the loop below indexes c.tables with
        // positions taken from listed.
        ASSERT_EQ(listed.size(), c.tables.size());
        for (std::size_t i = 0; i < listed.size(); ++i) {
            const ListedTable& expected = c.tables[i];
            // Each entry carries its own class name, which must equal the one asked for, so
            // tablesOf returns no entry that belongs to another window.
            EXPECT_STREQ(listed[i].formClass, c.formClass);
            EXPECT_STREQ(listed[i].name, expected.name);
            // The table name is streamed after these checks because the scoped trace names only
            // the window.
            EXPECT_EQ(listed[i].listKind, expected.listKind) << expected.name;
            EXPECT_EQ(listed[i].indexCount, expected.indexCount) << expected.name;
            // Checked before recordCount, which reads through the pointer.
            ASSERT_NE(listed[i].table, nullptr);
            // For example, TSTP_Info's stpParameters must count 7 records before its null-oid
            // terminator.
            EXPECT_EQ(recordCount(listed[i].table), expected.records) << expected.name;
        }
    }
}

// Both spanning-tree windows read the one state scalar through the same table.
TEST(FormTablesB, SpanningTreeWindowsShareTheStateTable)
{
    // Compares pointers, not contents, so two separate arrays with equal descriptors would fail.
    // Whether each lookup finds a table at all is checked by EachWindowListsItsTables.
    EXPECT_EQ(tableOf("TSTP_Info", "stpState"), tableOf("TSpanningTreeAlgorithmForm", "stpState"));
}

} // namespace
