/*
 * Defines the descriptor tables of the VLAN windows: protocol VLAN groups and port priorities,
 * MAC-based VLANs, QinQ global state, port and CVID translation settings, PVID auto assignment,
 * VLAN advertisement and multiple-VLAN management. Each record carries OID, caption, syntax,
 * access flag and, for enumerations, an option-list pointer. Lists used only here are built in the
 * unnamed namespace from pair arrays. The number in each list's name equals the zero-based
 * position of the record that uses it in its table, so moving a record does not rename its list.
 * Every table ends with an empty record.
 */
#include "data/DataVlanMib.h"

#include "data/DataSharedOptions.h"
#include "mgmtlib/NmOptionList.h"

namespace DataVlanMib {

namespace {

// Used on "Template Frame Type", an index column, so the frame type is part of the key naming each
// group row. Values are 1 for ethernet and 2 for rfc1042.
const NmOptionPair protocolVlanGroupTableOption0Pairs[] = {{1, "ethernet"}, {2, "rfc1042"}, {0, nullptr}};
// Six ways a MAC-based VLAN entry can arise, 1 to 6. Its Type column is Readable only, so these
// names are only displayed.
const NmOptionPair macBasedVlanOption2Pairs[] = {{1, "static"}, {2, "mac-based-access-control"}, {3, "ieee8021x"}, {4, "wac"}, {5, "jwac"}, {6, "multiple-authentication"}, {0, nullptr}};
// Port roles 1 (nni) and 2 (uni) for the writable "Port Role" column of qinqPortTable.
const NmOptionPair qinqPortTableOption1Pairs[] = {{1, "nni"}, {2, "uni"}, {0, nullptr}};
// Choices 1 (add) and 2 (replace) for the writable "SVID Operation" column of
// qinqVlanTranslationCvidTable.
const NmOptionPair qinqVlanTranslationCvidTableOption2Pairs[] = {{1, "add"}, {2, "replace"}, {0, nullptr}};
// Values for "Port List Action". Here 4 means add-forbidden and 5 means delete, while in the next
// array delete is 4. The two lists are therefore not interchangeable.
const NmOptionPair vlanMultiplyManagementOption3Pairs[] = {{1, "other"}, {2, "add-tagged"}, {3, "add-untagged"}, {4, "add-forbidden"}, {5, "delete"}, {0, nullptr}};
// Values for the "Action" column of vlanMultiplyManagement, 1 to 4. The same number can mean
// something different in the port list action list above.
const NmOptionPair vlanMultiplyManagementOption4Pairs[] = {{1, "other"}, {2, "create"}, {3, "configure"}, {4, "delete"}, {0, nullptr}};

// Built at load time in this order and destroyed at exit in reverse order.
const NmOptionList protocolVlanGroupTableOption0(protocolVlanGroupTableOption0Pairs);
const NmOptionList macBasedVlanOption2(macBasedVlanOption2Pairs);
const NmOptionList qinqPortTableOption1(qinqPortTableOption1Pairs);
const NmOptionList qinqVlanTranslationCvidTableOption2(qinqVlanTranslationCvidTableOption2Pairs);
const NmOptionList vlanMultiplyManagementOption3(vlanMultiplyManagementOption3Pairs);
const NmOptionList vlanMultiplyManagementOption4(vlanMultiplyManagementOption4Pairs);

} // namespace

// "Protocol VLAN" > "Group Table", under 1.3.6.1.2.1.17.7.1.5.1.1
const NmSNMPVarDescriptor protocolVlanGroupTable[] = {
    {"1.3.6.1.2.1.17.7.1.5.1.1.1", "Template Frame Type", NmSyntax::Integer, NmVarFlag::Index, &protocolVlanGroupTableOption0},
    {"1.3.6.1.2.1.17.7.1.5.1.1.2", "Template Protocol Value", NmSyntax::OctetString, NmVarFlag::Index},
    {"1.3.6.1.2.1.17.7.1.5.1.1.3", "Group ID", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.2.1.17.7.1.5.1.1.4", "Group Row Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatus},
    {},
};

// "Protocol VLAN" > "Protocol Port Group Priority", under 1.3.6.1.4.1.32473.12.16.1.2.1
const NmSNMPVarDescriptor protocolVlanProtocolPortGroupPriority[] = {
    {" ", "Base Port", NmSyntax::Integer, NmVarFlag::Index},
    {" ", "Group ID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.16.1.2.1.1", "Group Priority", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::groupPriority},
    {},
};

// "MAC-based VLAN", under 1.3.6.1.4.1.32473.12.56.3.2.1
const NmSNMPVarDescriptor macBasedVlan[] = {
    {"1.3.6.1.4.1.32473.12.56.3.2.1.1", "MAC", NmSyntax::MacAddress, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.56.3.2.1.2", "VLAN ID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.56.3.2.1.3", "Type", NmSyntax::Integer, NmVarFlag::Readable, &macBasedVlanOption2},
    {"1.3.6.1.4.1.32473.12.56.3.2.1.4", "Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatusCreateDestroy},
    {},
};

// "QinQ" > "Global State Settings", under 1.3.6.1.4.1.32473.12.57.1
const NmSNMPVarDescriptor qinqGlobalStateSettings[] = {
    {"1.3.6.1.4.1.32473.12.57.1.1", "QinQ State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {},
};

// "QinQ" > "Port Table", under 1.3.6.1.4.1.32473.12.57.3.1.1
const NmSNMPVarDescriptor qinqPortTable[] = {
    {"1.3.6.1.4.1.32473.12.57.3.1.1.1", "Port Index", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.57.3.1.1.2", "Port Role", NmSyntax::Integer, NmVarFlag::ReadWrite, &qinqPortTableOption1},
    {"1.3.6.1.4.1.32473.12.57.3.1.1.4", "Tpid", NmSyntax::OctetString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.57.3.1.1.8", "Trust CVID", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {"1.3.6.1.4.1.32473.12.57.3.1.1.9", "Vlan Translation", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {},
};

// "QinQ" > "VLAN Translation CVID Table", under 1.3.6.1.4.1.32473.12.57.4.3.1
const NmSNMPVarDescriptor qinqVlanTranslationCvidTable[] = {
    {"1.3.6.1.4.1.32473.12.57.4.3.1.1", "CVID", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.12.57.4.3.1.2", "SVID", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.12.57.4.3.1.3", "SVID Operation", NmSyntax::Integer, NmVarFlag::ReadWrite, &qinqVlanTranslationCvidTableOption2},
    {"1.3.6.1.4.1.32473.12.57.4.3.1.4", "CVID Row Status", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::rowStatusCreateDestroy},
    {},
};

// "PVID Auto Assignment", under 1.3.6.1.4.1.32473.11.113.1.2.2.23
const NmSNMPVarDescriptor pvidAutoAssignment[] = {
    {"1.3.6.1.4.1.32473.11.113.1.2.2.23.3", "PVID Auto Assignment State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::enabledDisabled},
    {},
};

// "VLAN Advertisement Table", under 1.3.6.1.4.1.32473.11.113.1.2.2.23.1.1
const NmSNMPVarDescriptor vlanAdvertisementTable[] = {
    {"1.3.6.1.4.1.32473.11.113.1.2.2.23.1.1.1", "VLAN Index", NmSyntax::Integer, NmVarFlag::Index},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.23.1.1.2", "VLAN Name", NmSyntax::DisplayString, NmVarFlag::Readable},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.23.1.1.3", "VLAN Advertise State", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::otherDisabledEnabled},
    {},
};

// "VLAN Multiply Management", under 1.3.6.1.4.1.32473.11.113.1.2.2.23.2
const NmSNMPVarDescriptor vlanMultiplyManagement[] = {
    {"1.3.6.1.4.1.32473.11.113.1.2.2.23.2.1", "VLAN List", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.23.2.2", "Advertisement", NmSyntax::Integer, NmVarFlag::ReadWrite, &DataSharedOptions::otherEnabledDisabled},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.23.2.3", "Port List", NmSyntax::BitString, NmVarFlag::ReadWrite},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.23.2.4", "Port List Action", NmSyntax::Integer, NmVarFlag::ReadWrite, &vlanMultiplyManagementOption3},
    {"1.3.6.1.4.1.32473.11.113.1.2.2.23.2.5", "Action", NmSyntax::Integer, NmVarFlag::ReadWrite, &vlanMultiplyManagementOption4},
    {},
};

} // namespace DataVlanMib
