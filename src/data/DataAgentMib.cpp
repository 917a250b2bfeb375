/*
 * Defines the Agent Management window tables and the Save Changes and Reboot tables. Each record
 * names an OID, a label, a syntax, an access flag and, optionally, an option list. File-local
 * lists are named after their table and the zero-based position of the column they label, so
 * agentConsoleModeControlOption3 labels Baud Rate, the fourth record. Many enumerations here start
 * at 2 or skip values, so a list covers only the values written in its pairs. One OID can serve
 * two tables: Save appears in both agentBasicManagement and saveChanges, and the System Reset OID
 * appears again in reboot with an empty label and no option list.
 */
#include "data/DataAgentMib.h"

#include "data/DataSharedOptions.h"
#include "mgmtlib/NmOptionList.h"

namespace DataAgentMib {

namespace {

// Labels Protocol Capability, position 0 of agentBasicInformation, a Readable scalar with values 1
// to 4.
const NmOptionPair agentBasicInformationOption0Pairs[] = {{1, "other"}, {2, "snmp-ip"}, {3, "snmp-ipx"}, {4, "snmp-ip-ipx"}, {0, nullptr}};
// Labels Console In Use, position 1 and Readable; a reported 2 shows as in-use and 3 as
// not-in-use.
const NmOptionPair agentBasicInformationOption1Pairs[] = {{1, "other"}, {2, "in-use"}, {3, "not-in-use"}, {0, nullptr}};
// Labels File Transfer, position 2, with ten values, the longest list in this file. A reported 7
// reads complete, and any value above 10 has no label here.
const NmOptionPair agentBasicInformationOption2Pairs[] = {{1, "other"}, {2, "in-process"}, {3, "invalid-file"}, {4, "violation"}, {5, "file-not-found"}, {6, "disk-full"}, {7, "complete"}, {8, "time-out"}, {9, "not-format"}, {10, "memory-full"}, {0, nullptr}};
// Labels Dual Image Status, position 3. Unlike the other arrays, a real entry here has the value
// 0, the same value the closing pair carries, so only the null label tells the two apart.
const NmOptionPair agentBasicInformationOption3Pairs[] = {{0, "not-supported"}, {1, "supported"}, {0, nullptr}};
// Labels Type, position 3 of agentMibCapabilities after Index, Description and Version; a reported
// 3 shows as proprietary.
const NmOptionPair agentMibCapabilitiesOption3Pairs[] = {{1, "other"}, {2, "standard"}, {3, "proprietary"}, {4, "experiment"}, {0, nullptr}};
// RS232 Port, position 0 and Readable, has a single labelled value, 2.
const NmOptionPair agentBasicManagementOption0Pairs[] = {{2, "console"}, {0, nullptr}};
// System Reset, position 1, is writable, but its list labels only 3 and 4. The reboot table points
// at the same OID with no list, so that table shows no labels for it.
const NmOptionPair agentBasicManagementOption1Pairs[] = {{3, "warm-start"}, {4, "no-reset"}, {0, nullptr}};
// Labels Get IP From, position 3. Position 2, Save, uses the shared saveTarget list, so this table
// has no Option2 list.
const NmOptionPair agentBasicManagementOption3Pairs[] = {{2, "disabled"}, {3, "bootp"}, {4, "dhcp"}, {0, nullptr}};
// Labels Data Bits, position 0 of agentConsoleModeControl and Readable. Its values begin at 2, as
// do those of stop bits and baud rate.
const NmOptionPair agentConsoleModeControlOption0Pairs[] = {{2, "bits-7"}, {3, "bits-8"}, {0, nullptr}};
// Labels Stop Bits, position 1 and Readable; 3 shows as stopbits-2.
const NmOptionPair agentConsoleModeControlOption1Pairs[] = {{2, "stopbits-1"}, {3, "stopbits-2"}, {0, nullptr}};
// Labels Parity, position 2 and Readable. Unlike its neighbours, it starts at 1 with none.
const NmOptionPair agentConsoleModeControlOption2Pairs[] = {{1, "none"}, {2, "odd"}, {3, "even"}, {0, nullptr}};
// Labels Baud Rate, position 3 and writable, with values 2 to 7; a stored 3 shows as
// baudRate-9600.
const NmOptionPair agentConsoleModeControlOption3Pairs[] = {{2, "baudRate-2400"}, {3, "baudRate-9600"}, {4, "baudRate-19200"}, {5, "baudRate-38400"}, {6, "baudRate-57200"}, {7, "baudRate-115200"}, {0, nullptr}};
// Labels Logout Time, position 4 and writable. A value of 1 is never and 5 is fifteen-minutes.
const NmOptionPair agentConsoleModeControlOption4Pairs[] = {{1, "never"}, {2, "two-minutes"}, {3, "five-minutes"}, {4, "ten-minutes"}, {5, "fifteen-minutes"}, {0, nullptr}};
// Labels the one scalar of agentTrustedHostDeleteAllState. An identical pair set exists separately
// in DataAclMib, and each unnamed namespace keeps its array private, so the two names do not
// clash.
const NmOptionPair agentTrustedHostDeleteAllStateOption0Pairs[] = {{1, "none"}, {2, "start"}, {0, nullptr}};

// Built at load time in this order and destroyed at exit in reverse order.
const NmOptionList agentBasicInformationOption0(agentBasicInformationOption0Pairs);
// Each list follows its pair array, so the array is initialized first within this file. Every list
// here is pointed at by exactly one descriptor record.
const NmOptionList agentBasicInformationOption1(agentBasicInformationOption1Pairs);
// Reached only through the File Transfer record of agentBasicInformation.
const NmOptionList agentBasicInformationOption2(agentBasicInformationOption2Pairs);
// Reached only through Dual Image Status, the one list whose labelled values include 0.
const NmOptionList agentBasicInformationOption3(agentBasicInformationOption3Pairs);
// Reached only through the Type record of agentMibCapabilities. The Index, Description and Version
// columns of that table carry no list.
const NmOptionList agentMibCapabilitiesOption3(agentMibCapabilitiesOption3Pairs);
// Reached only through the RS232 Port record, which is listed first in agentBasicManagement
// although its OID ends in .4.
const NmOptionList agentBasicManagementOption0(agentBasicManagementOption0Pairs);
// Reached only through agentBasicManagement. The reboot table addresses the same OID without
// taking this list.
const NmOptionList agentBasicManagementOption1(agentBasicManagementOption1Pairs);
// Reached only through Get IP From, whose OID lies under .1.3 while the scalars before it lie
// under .1.2.
const NmOptionList agentBasicManagementOption3(agentBasicManagementOption3Pairs);
// Lists 423 to 427 follow the order of the five agentConsoleModeControl records, position 0 to 4.
const NmOptionList agentConsoleModeControlOption0(agentConsoleModeControlOption0Pairs);
const NmOptionList agentConsoleModeControlOption1(agentConsoleModeControlOption1Pairs);
const NmOptionList agentConsoleModeControlOption2(agentConsoleModeControlOption2Pairs);
// Used by Baud Rate, one of the two writable records of agentConsoleModeControl.
const NmOptionList agentConsoleModeControlOption3(agentConsoleModeControlOption3Pairs);
// Used by Logout Time, the last record of agentConsoleModeControl and its other writable one.
const NmOptionList agentConsoleModeControlOption4(agentConsoleModeControlOption4Pairs);
// Reached only through agentTrustedHostDeleteAllState. The trusted host table itself uses the
// shared rowStatus list for its Row Status column.
const NmOptionList agentTrustedHostDeleteAllStateOption0(agentTrustedHostDeleteAllStateOption0Pairs);

} // namespace

// "Agent Management" > "Basic Information", under 1.3.6.1.4.1.32473.12.1.1
const NmSNMPVarDescriptor agentBasicInformation[] = {
    {"1.3.6.1.4.1.32473.12.1.1.1", "Protocol Capability", NmSyntax::Integer, NmVarFlag::Readable, &agentBasicInformationOption0},
    {"1.3.6.1.4.1.32473.12.1.1.3", "Console In Use", NmSyntax::Integer, NmVarFlag::Readable, &agentBasicInformationOption1},
    {"1.3.6.1.4.1.32473.12.1.1.5", "File Transfer", NmSyntax::Integer, NmVarFlag::Readable, &agentBasicInformationOption2},
    {"1.3.6.1.4.1.32473.12.1.1.7", "Dual Image Status", NmSyntax::Integer, NmVarFlag::Readable, &agentBasicInformationOption3},
    {"1.3.6.1.4.1.32473.12.1.1.12", "Serial Number", NmSyntax::DisplayString, NmVarFlag::Readable},
    {},
};

// "Agent Management" > "MIB Capabilities", under 1.3.6.1.4.1.32473.12.1.1.2.1
const NmSNMPVarDescriptor agentMibCapabilities[] = {
    {"1.3.6.1.4.1.32473.12.1.1.2.1.1", "Index", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.1.1.2.1.2", "Description", NmSyntax::DisplayString, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.1.1.2.1.3", "Version", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.1.1.2.1.4", "Type", NmSyntax::Integer, NmVarFlag::Readable, &agentMibCapabilitiesOption3},
    {},
};

// "Agent Management" > "Basic Management", under 1.3.6.1.4.1.32473.12.1
const NmSNMPVarDescriptor agentBasicManagement[] = {
    {"1.3.6.1.4.1.32473.12.1.2.4", "RS232 Port", NmSyntax::Integer, NmVarFlag::Readable, &agentBasicManagementOption0},
    {"1.3.6.1.4.1.32473.12.1.2.3", "System Reset", NmSyntax::Integer, NmVarFlag::ReadWrite, &agentBasicManagementOption1},
    {"1.3.6.1.4.1.32473.12.1.2.6", "Save", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::saveTarget},
    {"1.3.6.1.4.1.32473.12.1.3.3", "Get IP From", NmSyntax::Integer, NmVarFlag::ReadWrite, &agentBasicManagementOption3},
    {"1.3.6.1.4.1.32473.12.1.3.5", "IP Auto Configuration Timeout (1-65535)", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {},
};

// "Agent Management" > "CPU Utilization", under 1.3.6.1.4.1.32473.12.1.1.6
const NmSNMPVarDescriptor agentCpuUtilization[] = {
    {"1.3.6.1.4.1.32473.12.1.1.6.1", "CPU Utilization In 5sec", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.1.1.6.2", "CPU Utilization In 1min", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.1.1.6.3", "CPU Utilization In 5min", NmSyntax::Integer, NmVarFlag::Readable},
    {},
};

// "Agent Management" > "DRAM Utilization", under 1.3.6.1.4.1.32473.12.1.1.9.1
const NmSNMPVarDescriptor agentDramUtilization[] = {
    {"1.3.6.1.4.1.32473.12.1.1.9.1.1", "Unit ID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.1.1.9.1.2", "Total DRAM", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.1.1.9.1.3", "Used DRAM", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.1.1.9.1.4", "Utilization", NmSyntax::Integer, NmVarFlag::Readable},
    {},
};

// "Agent Management" > "Flash Utilization Table", under 1.3.6.1.4.1.32473.12.1.1.10.1
const NmSNMPVarDescriptor agentFlashUtilizationTable[] = {
    {"1.3.6.1.4.1.32473.12.1.1.10.1.1", "Unit ID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.1.1.10.1.2", "Total Flash", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.1.1.10.1.3", "Used Flash", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.1.1.10.1.4", "Utilization", NmSyntax::Integer, NmVarFlag::Readable},
    {},
};

// "Agent Management" > "Port Utilization", under 1.3.6.1.4.1.32473.12.1.1.8.1
const NmSNMPVarDescriptor agentPortUtilization[] = {
    {"1.3.6.1.4.1.32473.12.1.1.8.1.1", "Port Utilization Port Index", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.1.1.8.1.2", "Port Utilization TX", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.1.1.8.1.3", "Port Utilization RX", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.1.1.8.1.4", "Port Utilization Util", NmSyntax::Integer, NmVarFlag::Readable},
    {},
};

// "Agent Management" > "Multiple Image Management", under 1.3.6.1.4.1.32473.12.1.2.7.1
const NmSNMPVarDescriptor agentMultipleImageManagement[] = {
    {"1.3.6.1.4.1.32473.12.1.2.7.1.1", "Multiple Image Information ID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.1.2.7.1.2", "Multiple Image Version", NmSyntax::DisplayString, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.1.2.7.1.3", "Multiple Image Size", NmSyntax::Integer, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.1.2.7.1.4", "Multiple Image Update Time", NmSyntax::DisplayString, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.1.2.7.1.5", "Multiple Image From", NmSyntax::DisplayString, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.12.1.2.7.1.6", "Multiple Image Send User", NmSyntax::DisplayString, NmVarFlag::Readable},
    {},
};

// "Agent Management" > "Console Mode Control", under 1.3.6.1.4.1.32473.12.1.5
const NmSNMPVarDescriptor agentConsoleModeControl[] = {
    {"1.3.6.1.4.1.32473.12.1.5.1", "Data Bits", NmSyntax::Integer, NmVarFlag::Readable, &agentConsoleModeControlOption0},
    {"1.3.6.1.4.1.32473.12.1.5.2", "Stop Bits", NmSyntax::Integer, NmVarFlag::Readable, &agentConsoleModeControlOption1},
    {"1.3.6.1.4.1.32473.12.1.5.3", "Parity", NmSyntax::Integer, NmVarFlag::Readable, &agentConsoleModeControlOption2},
    {"1.3.6.1.4.1.32473.12.1.5.4", "Baud Rate", NmSyntax::Integer, NmVarFlag::ReadWrite, &agentConsoleModeControlOption3},
    {"1.3.6.1.4.1.32473.12.1.5.5", "Logout Time", NmSyntax::Integer, NmVarFlag::ReadWrite, &agentConsoleModeControlOption4},
    {},
};

// "Agent Management" > "ARP Clear All State", under 1.3.6.1.4.1.32473.12.1.2.12
const NmSNMPVarDescriptor agentArpClearAllState[] = {
    {"1.3.6.1.4.1.32473.12.1.2.12.1", "ARP Clear All State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::otherStart},
    {},
};

// "Agent Management" > "Gratuitous ARP Management" > "Gratuitous ARP Management Infomation", under 1.3.6.1.4.1.32473.12.1.2.12.2
const NmSNMPVarDescriptor agentGratuitousArpGratuitousArpManagementInfomation[] = {
    {"1.3.6.1.4.1.32473.12.1.2.12.2.1", "Send On IPIF Status Up", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.4.1.32473.12.1.2.12.2.2", "Send On Duplicate_IP_Detected", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.4.1.32473.12.1.2.12.2.3", "Gratuitous ARP Learning", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {},
};

// "Agent Management" > "Gratuitous ARP Management" > "Gratuitous ARP Table", under 1.3.6.1.4.1.32473.12.1.2.12.2.4.1
const NmSNMPVarDescriptor agentGratuitousArpGratuitousArpTable[] = {
    {"1.3.6.1.4.1.32473.12.1.2.12.2.4.1.1", "Interface Name", NmSyntax::DisplayString, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.1.2.12.2.4.1.2", "Periodical Send Interval", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.1.2.12.2.4.1.3", "Trap State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.4.1.32473.12.1.2.12.2.4.1.4", "Log State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {},
};

// "Agent Management" > "FDB Clear All State", under 1.3.6.1.4.1.32473.12.1.2.11
const NmSNMPVarDescriptor agentFdbClearAllState[] = {
    {"1.3.6.1.4.1.32473.12.1.2.11.1", "FDB Clear All State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::otherStart},
    {},
};

// "Agent Management" > "Trusted Host" > "Trusted Host Table", under 1.3.6.1.4.1.32473.12.1.2.10.1.1
const NmSNMPVarDescriptor agentTrustedHostTrustedHostTable[] = {
    {"1.3.6.1.4.1.32473.12.1.2.10.1.1.1", "Index", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.1.2.10.1.1.2", "IP Address", NmSyntax::IpAddress, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.1.2.10.1.1.4", "Subnet Mask", NmSyntax::IpAddress, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.1.2.10.1.1.3", "Row Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatus},
    {},
};

// "Agent Management" > "Trusted Host" > "Delete All State", under 1.3.6.1.4.1.32473.12.1.2.10
const NmSNMPVarDescriptor agentTrustedHostDeleteAllState[] = {
    {"1.3.6.1.4.1.32473.12.1.2.10.2", "Delete All Trusted Host", NmSyntax::Integer, NmVarFlag::ReadWrite, &agentTrustedHostDeleteAllStateOption0},
    {},
};

// "Save Changes", under 1.3.6.1.4.1.32473.12.1.2
const NmSNMPVarDescriptor saveChanges[] = {
    {"1.3.6.1.4.1.32473.12.1.2.6", "Save", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::saveTarget},
    {},
};

// "Reboot", under 1.3.6.1.4.1.32473.12.1.2
const NmSNMPVarDescriptor reboot[] = {
    {"1.3.6.1.4.1.32473.12.1.2.3", "", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {},
};

} // namespace DataAgentMib
