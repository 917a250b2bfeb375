/*
 * Builds the field descriptions the access-profile rule windows are made from. Each Field pairs a
 * table column with an object name, a label, a control kind (edit or combo), a format for edits,
 * and a second object name. Some also set a number and a role. IpMatch and EthernetMatch return
 * ordered lists for IP and Ethernet rules from a struct of column numbers. The single-field
 * builders serve those lists and the windows that add priority, DSCP replacement, permit, row
 * status and mask fields.
 */
#include "windows/AccessProfileRuleFields.h"

using Role = AccessProfileRuleForm::Field::Role;

// Returns eleven fields in a fixed order. The caller supplies only the VLAN label and format.
// Protocol and both ports come from the shared builders, so a window that uses them alone gets the
// same names and formats.
std::vector<AccessProfileRuleFields::Field> AccessProfileRuleFields::IpMatch(const IpMatchColumns& c,
                                                                              const char* vlanLabel,
                                                                              const char* vlanFormat)
{
    return {
        {c.vlan, "VlanEdit", vlanLabel, Edit, vlanFormat, "cbxVlan"},
        {c.sourceIp, "SourceIPEdit", "Source IP Address", Edit, "%s{l16}", "cbxSourceIP"},
        {c.destinationIp, "DestIPEdit", "Destination IP Address", Edit, "%s{l16}", "cbxDestIP"},
        {c.dscp, "DSCPEdit", "DSCP", Edit, "%i{n0x63l2}", "cbxDscp"},
        Protocol(c.protocol),
        {c.type, "edt_Type", "Type", Edit, "%i{n-1x255l3}", "chk_Type"},
        {c.code, "edt_Code", "Code", Edit, "%i{n-1x255l3}", "chk_Code"},
        SourcePort(c.sourcePort),
        DestinationPort(c.destinationPort),
        {c.flagBits, "FlagEdit", "Flag Bits", Edit, "%i{n0x63l2}", "cbxFBs"},
        {c.protocolId, "ProtocolIDEdit", "Protocol ID", Edit, "%i{n0x255l3}", "cbxProtocolID"},
    };
}

// Five fields. Unlike IpMatch, the VLAN format is fixed here, and the caller supplies the VLAN,
// 802.1p and Ethernet type labels. The MAC fields reuse SourceMac and DestinationMac with rule
// labels.
std::vector<AccessProfileRuleFields::Field> AccessProfileRuleFields::EthernetMatch(const EthernetMatchColumns& c,
                                                                                    const char* vlanLabel,
                                                                                    const char* dot1pLabel,
                                                                                    const char* ethernetTypeLabel)
{
    return {
        {c.vlan, "VlanEdit", vlanLabel, Edit, "%s{l32}", "cbxVlan"},
        SourceMac(c.sourceMac, "Rule Source MAC Address", "%s{l12}"),
        DestinationMac(c.destinationMac, "Rule Destination MAC Address", "%s{l12}"),
        {c.dot1p, "Dot1pEdit", dot1pLabel, Edit, "%i{n0x7}", "cbx8021p"},
        {c.ethernetType, "EthernetTypeEdit", ethernetTypeLabel, Edit, "%s{l4}", "cbxEthernetType"},
    };
}

AccessProfileRuleFields::Field AccessProfileRuleFields::Protocol(int column)
{
    // Combo fields carry nullptr for the format; only edit fields have one.
    return {column, "ProtocolComboBox", "Protocol", Combo, nullptr, "cbxProtocol", 0, Role::Protocol};
}

AccessProfileRuleFields::Field AccessProfileRuleFields::SourcePort(int column)
{
    return {column, "SourcePortEdit", "Source Port", Edit, "%i{n0x65535l5}", "cbxSourcePort"};
}

AccessProfileRuleFields::Field AccessProfileRuleFields::DestinationPort(int column)
{
    return {column, "DestPortEdit", "Destination Port", Edit, "%i{n0x65535l5}", "cbxDestPort"};
}

AccessProfileRuleFields::Field AccessProfileRuleFields::EnablePriority(int column, const char* label)
{
    // EnablePriority and ReplacePriority pass -1 as the number. Protocol and Priority pass 0, and
    // Permit passes 1.
    return {column, "EnablePriorityComboBox", label, Combo, nullptr, "cbxEnabledPriority", -1, Role::EnablePriority};
}

AccessProfileRuleFields::Field AccessProfileRuleFields::Priority(int column, const char* label, const char* format)
{
    return {column, "PriorityEdit", label, Edit, format, "cbxPriority", 0, Role::Priority};
}

AccessProfileRuleFields::Field AccessProfileRuleFields::ReplacePriority(int column, const char* label)
{
    return {column, "ReplaceComboBox", label, Combo, nullptr, "cbxReplacePriority", -1, Role::ReplacePriority};
}

AccessProfileRuleFields::Field AccessProfileRuleFields::EnableReplaceDscp(int column, const char* label)
{
    // Has a number but no role. ReplaceDscp sets neither, so both take the Field defaults for what
    // they leave out.
    return {column, "cbbEnableReplaceDscp", label, Combo, nullptr, "chkEnableReplaceDscp", 0};
}

AccessProfileRuleFields::Field AccessProfileRuleFields::ReplaceDscp(int column, const char* label, const char* format)
{
    return {column, "edtReplaceDscp", label, Edit, format, "chkRepDscp"};
}

AccessProfileRuleFields::Field AccessProfileRuleFields::Permit(int column, const char* label)
{
    return {column, "PermitComboBox", label, Combo, nullptr, "cbxPermit", 1, Role::Permit};
}

AccessProfileRuleFields::Field AccessProfileRuleFields::RowStatus(int column)
{
    return {column, "RowComboBox", "Row Status", Combo, nullptr, "cbxRow", 0, Role::RowStatus};
}

AccessProfileRuleFields::Field AccessProfileRuleFields::SourceMac(int column, const char* label, const char* format)
{
    // The label and format come from the caller, so each window can word and size its MAC field
    // itself.
    return {column, "SourceMacEdit", label, Edit, format, "cbxSourceMac"};
}

AccessProfileRuleFields::Field AccessProfileRuleFields::DestinationMac(int column, const char* label,
                                                                       const char* format)
{
    return {column, "DestMacEdit", label, Edit, format, "cbxDestMac"};
}

AccessProfileRuleFields::Field AccessProfileRuleFields::MaskVlan(int column)
{
    // The mask builders fix their labels and formats. The VLAN and port masks share one format and
    // the two MAC masks another.
    return {column, "edt_maskvlan", "Mask VLAN", Edit, "%s{l4f}", "chk_maskvlan"};
}

AccessProfileRuleFields::Field AccessProfileRuleFields::MaskSourceMac(int column)
{
    return {column, "edt_maskSrcMac", "Mask Source MAC", Edit, "%s{M}", "chk_maskSrcMac"};
}

AccessProfileRuleFields::Field AccessProfileRuleFields::MaskDestinationMac(int column)
{
    return {column, "edt_maskDstMac", "Mask Destination MAC", Edit, "%s{M}", "chk_maskDstMac"};
}

AccessProfileRuleFields::Field AccessProfileRuleFields::MaskSourcePort(int column)
{
    return {column, "edt_maskSrcPort", "Mask Source Port", Edit, "%s{l4f}", "chk_maskSrcPort"};
}

AccessProfileRuleFields::Field AccessProfileRuleFields::MaskDestinationPort(int column)
{
    return {column, "edt_maskDstPort", "Mask Destination Port", Edit, "%s{l4f}", "chk_maskDstPort"};
}
