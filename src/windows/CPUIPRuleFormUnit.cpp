#include "windows/CPUIPRuleFormUnit.h"

#include "data/DataAccessProfileForms.h"
#include "generator/NamedControl.h"
#include "panel/FormInputChecks.h"
#include "windows/FormRegistry.h"

namespace {
const FormRegistrar<TCPUIPRuleForm> registered;

using C = TCPUIPRuleForm;
using Field = AccessProfileRuleForm::Field;
constexpr auto Edit = Field::Kind::Edit;
constexpr auto Combo = Field::Kind::Combo;

AccessProfileRuleForm::Spec cpuIpRuleSpec()
{
    AccessProfileRuleForm::Spec spec;
    spec.caption = "IP Rule (CPU Interface Filtering)";
    spec.table = DataAccessProfileForms::cpuIpRuleTable;
    spec.listName = "LV_CPUIPRule";
    spec.profileFormat = "%i{n1x3}";
    spec.accessFormat = "%i{n1x5}";
    spec.fields = {
        {C::Vlan, "VlanEdit", "VLAN", Edit, "%s{l32}", "cbxVlan"},
        {C::SourceIp, "SourceIPEdit", "Source IP Address", Edit, "%s{l16}", "cbxSourceIP"},
        {C::DestinationIp, "DestIPEdit", "Destination IP Address", Edit, "%s{l16}", "cbxDestIP"},
        {C::Dscp, "DSCPEdit", "DSCP", Edit, "%i{n0x63l2}", "cbxDscp"},
        {C::Protocol, "ProtocolComboBox", "Protocol", Combo, nullptr, "cbxProtocol", 0},
        {C::Type, "edt_Type", "Type", Edit, "%i{n-1x255l3}", "chk_Type"},
        {C::Code, "edt_Code", "Code", Edit, "%i{n-1x255l3}", "chk_Code"},
        {C::SourcePort, "SourcePortEdit", "Source Port", Edit, "%i{n0x65535l5}", "cbxSourcePort"},
        {C::DestinationPort, "DestPortEdit", "Destination Port", Edit, "%i{n0x65535l5}", "cbxDestPort"},
        {C::FlagBits, "FlagEdit", "Flag Bits", Edit, "%i{n0x63l2}", "cbxFBs"},
        {C::ProtocolId, "ProtocolIDEdit", "Protocol ID", Edit, "%i{n0x255l3}", "cbxProtocolID"},
        {C::UserMask, "UserMaskEdit", "User Mask", Edit, "%s", "cbxUserMask"},
        {C::Permit, "PermitComboBox", "Permit", Combo, nullptr, "cbxPermit", 1},
        {C::RowStatus, "RowComboBox", "Row Status", Combo, nullptr, "cbxRow", 1},
    };
    spec.portColumn = C::Port;
    spec.rowStatusColumn = C::RowStatus;
    spec.permitColumn = C::Permit;
    spec.protocolColumn = C::Protocol;
    // By protocol item: none, icmp, igmp, tcp, udp, protocolId.
    spec.protocolExclusions = {
        {C::Type, C::Code, C::SourcePort, C::DestinationPort, C::FlagBits, C::ProtocolId, C::UserMask},
        {C::SourcePort, C::DestinationPort, C::FlagBits, C::ProtocolId, C::UserMask},
        {C::Type, C::Code, C::SourcePort, C::DestinationPort, C::FlagBits, C::ProtocolId, C::UserMask},
        {C::Type, C::Code, C::ProtocolId, C::UserMask},
        {C::Type, C::Code, C::FlagBits, C::ProtocolId, C::UserMask},
        {C::Type, C::Code, C::SourcePort, C::DestinationPort, C::FlagBits},
    };
    spec.profileIdMustBeSet = QStringLiteral("IP Rule ID must be set.");
    spec.accessIdMustBeSet = QStringLiteral("IP Rule Access ID must be set.");
    spec.duplicate =
        QStringLiteral("Has already a record with the same IP Rule ID and Access ID. Please change eithor of them.");
    return spec;
}

} // namespace

TCPUIPRuleForm::TCPUIPRuleForm(QWidget* owner) : AccessProfileRuleForm(owner, cpuIpRuleSpec())
{
    NameAfterClass(this);
    FinishOpening();
}

TCPUIPRuleForm::~TCPUIPRuleForm() = default;

bool TCPUIPRuleForm::CheckFields()
{
    for (const int column : {SourceIp, DestinationIp})
        if (Ticked(column) && !FormInputChecks::RequireDottedQuad(EditOf(column)))
            return false;
    // The user mask is four octets.
    return !Ticked(UserMask) || RequireHex(UserMask, 8, false, QLatin1String(InvalidUserMask));
}
