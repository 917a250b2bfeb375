/*
 * IPv4 rule window for CPU interface filtering, built from a Spec given to AccessProfileRuleForm.
 * The Spec holds eleven match columns from IpMatch, then the user mask, permit and row status. Per
 * protocol item, it lists the columns to exclude. CheckFields validates ticked addresses and the
 * user mask before a write.
 */
#include "windows/CPUIPRuleFormUnit.h"

#include "data/DataAccessProfileForms.h"
#include "generator/NamedControl.h"
#include "panel/FormInputChecks.h"
#include "windows/AccessProfileRuleFields.h"
#include "windows/FormRegistry.h"

namespace {
const FormRegistrar<TCPUIPRuleForm> registered;

using C = TCPUIPRuleForm;
using F = AccessProfileRuleFields;
constexpr auto Edit = F::Edit;

AccessProfileRuleForm::Spec cpuIpRuleSpec()
{
    AccessProfileRuleForm::Spec spec;
    spec.caption = "IP Rule (CPU Interface Filtering)";
    spec.table = DataAccessProfileForms::cpuIpRuleTable;
    spec.listName = "LV_CPUIPRule";
    spec.profileFormat = "%i{n1x3}";
    spec.accessFormat = "%i{n1x5}";
    // IpMatch receives the eleven match columns in Column order.
    spec.fields = F::IpMatch({C::Vlan, C::SourceIp, C::DestinationIp, C::Dscp, C::Protocol, C::Type, C::Code,
                              C::SourcePort, C::DestinationPort, C::FlagBits, C::ProtocolId},
                             "VLAN", "%s{l32}");
    // The user mask is appended after the IpMatch fields, followed by permit and row status.
    spec.fields.insert(spec.fields.end(), {
        {C::UserMask, "UserMaskEdit", "User Mask", Edit, "%s", "cbxUserMask"},
        F::Permit(C::Permit),
        F::RowStatus(C::RowStatus),
    });
    spec.portColumn = C::Port;
    // By protocol item: none, icmp, igmp, tcp, udp, protocolId.
    spec.protocolExclusions = {
        {C::Type, C::Code, C::SourcePort, C::DestinationPort, C::FlagBits, C::ProtocolId, C::UserMask},
        {C::SourcePort, C::DestinationPort, C::FlagBits, C::ProtocolId, C::UserMask},
        {C::Type, C::Code, C::SourcePort, C::DestinationPort, C::FlagBits, C::ProtocolId, C::UserMask},
        {C::Type, C::Code, C::ProtocolId, C::UserMask},
        {C::Type, C::Code, C::FlagBits, C::ProtocolId, C::UserMask},
        {C::Type, C::Code, C::SourcePort, C::DestinationPort, C::FlagBits},
    };
    spec.nameKeys("IP Rule ID", "IP Rule Access ID");
    // Sets the message for a ticked field left empty.
    spec.someFieldEmpty = QLatin1String(AccessProfileRuleForm::SomeCheckedFieldEmpty);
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
    // Each ticked address must pass RequireDottedQuad, and the first failure stops the check.
    for (const int column : {SourceIp, DestinationIp})
        if (Ticked(column) && !FormInputChecks::RequireDottedQuad(EditOf(column)))
            return false;
    // The user mask is four octets.
    return !Ticked(UserMask) || RequireHex(UserMask, 8, false, QLatin1String(InvalidUserMask));
}
