#include "windows/IPRuleUnit.h"

#include "data/DataAccessProfileForms.h"
#include "generator/NamedControl.h"
#include "panel/FormInputChecks.h"
#include "windows/FormRegistry.h"

#include <QLineEdit>

namespace {
const FormRegistrar<TIPRuleForm> registered;

using C = TIPRuleForm;
using Field = AccessProfileRuleForm::Field;
constexpr auto Edit = Field::Kind::Edit;
constexpr auto Combo = Field::Kind::Combo;

AccessProfileRuleForm::Spec ipRuleSpec()
{
    AccessProfileRuleForm::Spec spec;
    spec.caption = "IP Rule";
    spec.table = DataAccessProfileForms::ipRuleTable;
    spec.listName = "LV_IPRule";
    spec.fields = {
        {C::RuleVlan, "VlanEdit", "Rule VLAN", Edit, "%s{l16}", "cbxVlan"},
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
        {C::EnablePriority, "EnablePriorityComboBox", "Enable Priority", Combo, nullptr, "cbxEnabledPriority", -1},
        {C::Priority, "PriorityEdit", "Priority", Edit, "%i{n0x7l1}", "cbxPriority"},
        {C::ReplacePriority, "ReplaceComboBox", "Replace Priority", Combo, nullptr, "cbxReplacePriority", -1},
        {C::EnableReplaceDscp, "cbbEnableReplaceDscp", "Enable Replace DSCP", Combo, nullptr, "chkEnableReplaceDscp", 0},
        {C::ReplaceDscp, "edtReplaceDscp", "Replace DSCP", Edit, "%i{n0x63l2}", "chkRepDscp"},
        {C::Permit, "PermitComboBox", "Permit", Combo, nullptr, "cbxPermit", 1},
        {C::RowStatus, "RowComboBox", "Row Status", Combo, nullptr, "cbxRow", 1},
        {C::RxRate, "RxRateEdit", "RX Rate", Edit, "%i", "cbxRxRate"},
        {C::MaskVlan, "edt_maskvlan", "Mask VLAN", Edit, "%s{l4f}", "chk_maskvlan"},
        {C::MaskSourceIp, "edt_maskSrcIP", "Mask Source IP", Edit, "%s{I}", "chk_maskSrcIP"},
        {C::MaskDestinationIp, "edt_maskDstIP", "Mask Destination IP", Edit, "%s{I}", "chk_maskDstIP"},
        {C::MaskSourcePort, "edt_maskSrcPort", "Mask Source Port", Edit, "%s{l4f}", "chk_maskSrcPort"},
        {C::MaskDestinationPort, "edt_maskDstPort", "Mask Destination Port", Edit, "%s{l4f}", "chk_maskDstPort"},
    };
    spec.portColumn = C::Port;
    spec.rowStatusColumn = C::RowStatus;
    spec.permitColumn = C::Permit;
    spec.enablePriorityColumn = C::EnablePriority;
    spec.priorityColumn = C::Priority;
    spec.replacePriorityColumn = C::ReplacePriority;
    spec.protocolColumn = C::Protocol;
    // By protocol item: none, icmp, igmp, tcp, udp, protocolId.
    spec.protocolExclusions = {
        {C::Protocol, C::Type, C::Code, C::SourcePort, C::DestinationPort},
        {C::SourcePort, C::DestinationPort, C::FlagBits, C::ProtocolId},
        {C::SourcePort, C::DestinationPort, C::FlagBits, C::ProtocolId},
        {C::ProtocolId},
        {C::FlagBits, C::ProtocolId},
        {C::SourcePort, C::DestinationPort, C::FlagBits},
    };
    spec.profileIdMustBeSet = QStringLiteral("IP Rule ID must be set.");
    spec.accessIdMustBeSet = QStringLiteral("IP Rule Access ID must be set.");
    spec.duplicate =
        QStringLiteral("Has already a record with the same IP Rule ID and Access ID. Please change eithor of them.");
    return spec;
}

} // namespace

TIPRuleForm::TIPRuleForm(QWidget* owner) : AccessProfileRuleForm(owner, ipRuleSpec())
{
    NameAfterClass(this);
    FinishOpening();
}

TIPRuleForm::~TIPRuleForm() = default;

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
