#pragma once
// Descriptor tables of the access profile windows: the rule tables and the
// mask tables of the ACL and of CPU interface filtering.
// Each table is ended by a record whose OID is null; index columns come first.
// Rule tables are read as list kind 3 with two index columns (profile or
// mask ID, access ID), mask tables as list kind 3 with one (the ID).
#include "mgmtlib/NmSNMPVarDescriptor.h"

namespace DataAccessProfileForms {

// TIPRuleForm: IP rules.
extern const NmSNMPVarDescriptor ipRuleTable[];
// TEthernetInformationRuleForm: Ethernet rules.
extern const NmSNMPVarDescriptor ethernetRuleTable[];
// TIpv6RuleForm: IPv6 rules.
extern const NmSNMPVarDescriptor ipv6RuleTable[];
// TPacketContentRuleForm: packet content rules.
extern const NmSNMPVarDescriptor packetContentRuleTable[];
// TCPUEthernetInformationRuleForm: Ethernet rules of CPU interface filtering.
extern const NmSNMPVarDescriptor cpuEthernetRuleTable[];
// TCPUIPRuleForm: IP rules of CPU interface filtering.
extern const NmSNMPVarDescriptor cpuIpRuleTable[];
// TCPUUserMaskRuleForm: packet content rules of CPU interface filtering.
extern const NmSNMPVarDescriptor cpuPacketContentRuleTable[];
// TCPUFilterIPV6RuleForm: IPv6 rules of CPU interface filtering.
extern const NmSNMPVarDescriptor cpuIpv6RuleTable[];

// TIPMaskInformationForm: IP masks.
extern const NmSNMPVarDescriptor ipMaskTable[];
// TEthernetMaskInformationForm: Ethernet masks.
extern const NmSNMPVarDescriptor ethernetMaskTable[];
// TCPUEthernetInformationForm: Ethernet masks of CPU interface filtering.
extern const NmSNMPVarDescriptor cpuEthernetMaskTable[];
// TCPUIPMaskInformationForm: IP masks of CPU interface filtering.
extern const NmSNMPVarDescriptor cpuIpMaskTable[];
// TIPv6MaskInfoForm: IPv6 masks.
extern const NmSNMPVarDescriptor ipv6MaskTable[];
// TCPUUserMaskInfoForm: packet content masks of CPU interface filtering.
extern const NmSNMPVarDescriptor cpuPacketContentMaskTable[];

} // namespace DataAccessProfileForms
