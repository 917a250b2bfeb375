#pragma once
// The controls the access-profile rule windows have in common, each with
// the one object name, use box, format and role every window gives it;
// labels and formats that differ between windows are parameters.
#include "windows/AccessProfileRuleForm.h"

#include <vector>

class AccessProfileRuleFields {
public:
    using Field = AccessProfileRuleForm::Field;
    static constexpr auto Edit = Field::Kind::Edit;
    static constexpr auto Combo = Field::Kind::Combo;

    // The values an IPv4 packet is matched on, columns in table order.
    struct IpMatchColumns {
        int vlan, sourceIp, destinationIp, dscp, protocol, type, code, sourcePort, destinationPort, flagBits,
            protocolId;
    };
    static std::vector<Field> IpMatch(const IpMatchColumns& columns, const char* vlanLabel, const char* vlanFormat);

    // The values a frame is matched on; `rule` prefixes the labels of the
    // VLAN, 802.1p and Ethernet type ("Rule " or "").
    struct EthernetMatchColumns {
        int vlan, sourceMac, destinationMac, dot1p, ethernetType;
    };
    static std::vector<Field> EthernetMatch(const EthernetMatchColumns& columns, const char* vlanLabel,
                                            const char* dot1pLabel, const char* ethernetTypeLabel);

    static Field Protocol(int column);
    static Field SourcePort(int column);
    static Field DestinationPort(int column);
    static Field EnablePriority(int column, const char* label);
    static Field Priority(int column, const char* label, const char* format);
    static Field ReplacePriority(int column, const char* label);
    static Field EnableReplaceDscp(int column, const char* label);
    static Field ReplaceDscp(int column, const char* label, const char* format);
    static Field Permit(int column, const char* label = "Permit");
    static Field RowStatus(int column);
    static Field SourceMac(int column, const char* label, const char* format);
    static Field DestinationMac(int column, const char* label, const char* format);
    static Field MaskVlan(int column);
    static Field MaskSourceMac(int column);
    static Field MaskDestinationMac(int column);
    static Field MaskSourcePort(int column);
    static Field MaskDestinationPort(int column);
};
