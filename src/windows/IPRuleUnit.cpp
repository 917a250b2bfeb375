/*
 * Builds the IP rule window from a Spec handed to AccessProfileRuleForm: the table, list name,
 * match and action fields, port column, per-protocol exclusions and key names. Its only logic of
 * its own is CheckFields, which refuses ticked fields with bad addresses, an RX rate out of range,
 * or masks that are not four hexadecimal digits.
 */
#include "windows/IPRuleUnit.h"

#include "data/DataAccessProfileForms.h"
#include "generator/NamedControl.h"
#include "panel/FormInputChecks.h"
#include "windows/AccessProfileRuleFields.h"
#include "windows/FormRegistry.h"

#include <QLineEdit>

namespace {
const FormRegistrar<TIPRuleForm> registered;

using C = TIPRuleForm;
using F = AccessProfileRuleFields;
constexpr auto Edit = F::Edit;

AccessProfileRuleForm::Spec ipRuleSpec()
{
    AccessProfileRuleForm::Spec spec;
    spec.caption = "IP Rule";
    spec.table = DataAccessProfileForms::ipRuleTable;
    spec.listName = "LV_IPRule";
    spec.fields = F::IpMatch({C::RuleVlan, C::SourceIp, C::DestinationIp, C::Dscp, C::Protocol, C::Type, C::Code,
                              C::SourcePort, C::DestinationPort, C::FlagBits, C::ProtocolId},
                             "Rule VLAN", "%s{l16}");
    // The action, rate and mask fields are appended after the match fields, so the list keeps the
    // match fields first.
    spec.fields.insert(spec.fields.end(), {
        F::EnablePriority(C::EnablePriority, "Enable Priority"),
        F::Priority(C::Priority, "Priority", "%i{n0x7l1}"),
        F::ReplacePriority(C::ReplacePriority, "Replace Priority"),
        F::EnableReplaceDscp(C::EnableReplaceDscp, "Enable Replace DSCP"),
        F::ReplaceDscp(C::ReplaceDscp, "Replace DSCP", "%i{n0x63l2}"),
        F::Permit(C::Permit),
        F::RowStatus(C::RowStatus),
        {C::RxRate, "RxRateEdit", "RX Rate", Edit, "%i", "cbxRxRate"},
        F::MaskVlan(C::MaskVlan),
        {C::MaskSourceIp, "edt_maskSrcIP", "Mask Source IP", Edit, "%s{I}", "chk_maskSrcIP"},
        {C::MaskDestinationIp, "edt_maskDstIP", "Mask Destination IP", Edit, "%s{I}", "chk_maskDstIP"},
        F::MaskSourcePort(C::MaskSourcePort),
        F::MaskDestinationPort(C::MaskDestinationPort),
    });
    // The exclusion lists that follow are indexed by the protocol box item. Choosing tcp (item 3)
    // leaves out only ProtocolId, and none (item 0) leaves out the protocol column with type, code
    // and both ports.
    spec.portColumn = C::Port;
    // By protocol item: none, icmp, igmp, tcp, udp, protocolId.
    spec.protocolExclusions = {
        {C::Protocol, C::Type, C::Code, C::SourcePort, C::DestinationPort},
        {C::SourcePort, C::DestinationPort, C::FlagBits, C::ProtocolId},
        {C::SourcePort, C::DestinationPort, C::FlagBits, C::ProtocolId},
        {C::ProtocolId},
        {C::FlagBits, C::ProtocolId},
        {C::SourcePort, C::DestinationPort, C::FlagBits},
    };
    spec.nameKeys("IP Rule ID", "IP Rule Access ID");
    spec.someFieldEmpty = QLatin1String(AccessProfileRuleForm::SomeCheckedFieldEmpty);
    return spec;
}

} // namespace

TIPRuleForm::TIPRuleForm(QWidget* owner) : AccessProfileRuleForm(owner, ipRuleSpec())
{
    NameAfterClass(this);
    FinishOpening();
}

TIPRuleForm::~TIPRuleForm() = default;

// Stops at the first failure. Every check applies only to a ticked column, so an unticked address,
// rate or mask is never validated. The four address columns must be dotted quads, and RX rate must
// lie between 0 and RxRateMaximum.
bool TIPRuleForm::CheckFields()
{
    for (const int column : {SourceIp, DestinationIp, MaskSourceIp, MaskDestinationIp})
        if (Ticked(column) && !FormInputChecks::RequireDottedQuad(EditOf(column)))
            return false;
    if (Ticked(RxRate) && !RequireNumberIn(RxRate, 0, RxRateMaximum, QLatin1String(RxRateOutOfRange)))
        return false;
    // The VLAN and port masks are two octets each.
    for (const int column : {MaskVlan, MaskSourcePort, MaskDestinationPort})
        if (Ticked(column) && !RequireHex(column, 4, false, QLatin1String(InvalidMask)))
            return false;
    return true;
}
