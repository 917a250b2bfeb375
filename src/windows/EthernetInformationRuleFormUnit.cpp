#include "windows/EthernetInformationRuleFormUnit.h"

#include "data/DataAccessProfileForms.h"
#include "generator/NamedControl.h"
#include "panel/FormInputChecks.h"
#include "windows/FormRegistry.h"

#include <QLineEdit>

namespace {
const FormRegistrar<TEthernetInformationRuleForm> registered;

using C = TEthernetInformationRuleForm;
using Field = AccessProfileRuleForm::Field;
constexpr auto Edit = Field::Kind::Edit;
constexpr auto Combo = Field::Kind::Combo;

AccessProfileRuleForm::Spec ethernetRuleSpec()
{
    AccessProfileRuleForm::Spec spec;
    spec.caption = "Ethernet Rule";
    spec.table = DataAccessProfileForms::ethernetRuleTable;
    spec.listName = "LV_EthernetRule";
    spec.profileEdit = "MaskIDEdit";
    spec.profileLabel = "Mask ID";
    spec.fields = {
        {C::RuleVlan, "VlanEdit", "Rule VLAN", Edit, "%s{l32}", "cbxVlan"},
        {C::SourceMac, "SourceMacEdit", "Rule Source MAC Address", Edit, "%s{l12}", "cbxSourceMac"},
        {C::DestinationMac, "DestMacEdit", "Rule Destination MAC Address", Edit, "%s{l12}", "cbxDestMac"},
        {C::Dot1p, "Dot1pEdit", "Rule 802.1p", Edit, "%i{n0x7}", "cbx8021p"},
        {C::EthernetType, "EthernetTypeEdit", "Rule Ethernet Type", Edit, "%s{l4}", "cbxEthernetType"},
        {C::EnablePriority, "EnablePriorityComboBox", "Rule Enable Priority", Combo, nullptr, "cbxEnabledPriority", -1},
        {C::Priority, "PriorityEdit", "Rule Priority", Edit, "%i{n0x7}", "cbxPriority"},
        {C::ReplacePriority, "ReplaceComboBox", "Rule Replace Priority", Combo, nullptr, "cbxReplacePriority", -1},
        {C::EnableReplaceDscp, "cbbEnableReplaceDscp", "Rule Enable Replace Dscp", Combo, nullptr,
         "chkEnableReplaceDscp", 0},
        {C::ReplaceDscp, "edtReplaceDscp", "Rule Replace Dscp", Edit, "%i{n0x63l2}", "chkRepDscp"},
        {C::Permit, "PermitComboBox", "Permit Rule", Combo, nullptr, "cbxPermit", 1},
        {C::RowStatus, "RowComboBox", "Row Status", Combo, nullptr, "cbxRow", 1},
        {C::RxRate, "RxRateEdit", "Rule RX Rate", Edit, "%s{n64x1024000}", "cbxRxRate"},
        {C::MaskVlan, "edt_maskvlan", "Mask VLAN", Edit, "%s{l4f}", "chk_maskvlan"},
        {C::MaskSourceMac, "edt_maskSrcMac", "Mask Source MAC", Edit, "%s{M}", "chk_maskSrcMac"},
        {C::MaskDestinationMac, "edt_maskDstMac", "Mask Destination MAC", Edit, "%s{M}", "chk_maskDstMac"},
    };
    spec.portColumn = C::Port;
    spec.rowStatusColumn = C::RowStatus;
    spec.permitColumn = C::Permit;
    spec.enablePriorityColumn = C::EnablePriority;
    spec.priorityColumn = C::Priority;
    spec.replacePriorityColumn = C::ReplacePriority;
    spec.profileIdMustBeSet = QStringLiteral("Mask ID must be set.");
    spec.accessIdMustBeSet = QStringLiteral("Access ID must be set.");
    spec.someFieldEmpty = QStringLiteral("Some check field is empty");
    spec.duplicate =
        QStringLiteral("Has already a record with the same Mask ID and Access ID. Please change eithor of them.");
    return spec;
}

} // namespace

TEthernetInformationRuleForm::TEthernetInformationRuleForm(QWidget* owner)
    : AccessProfileRuleForm(owner, ethernetRuleSpec())
{
    NameAfterClass(this);
    FinishOpening();
}

TEthernetInformationRuleForm::~TEthernetInformationRuleForm() = default;

bool TEthernetInformationRuleForm::CheckFields()
{
    const QString invalidMac = QLatin1String(FormInputChecks::InvalidMacAddressCapital);
    for (const int column : {SourceMac, DestinationMac, MaskSourceMac, MaskDestinationMac})
        if (Ticked(column) && !FormInputChecks::RequireMacDigits(EditOf(column), invalidMac))
            return false;
    if (Ticked(EthernetType) && !RequireHex(EthernetType, 4, false, QLatin1String(InvalidEthernetType)))
        return false;
    if (Ticked(Priority) && !RequireNumberIn(Priority, 0, 7, QLatin1String(PriorityOutOfRange)))
        return false;
    if (Ticked(RxRate) && !RequireNumberIn(RxRate, 0, RxRateMaximum, QLatin1String(RxRateOutOfRange)))
        return false;
    if (Ticked(MaskVlan) && !RequireHex(MaskVlan, 4, false, QLatin1String(InvalidMask)))
        return false;
    return true;
}
