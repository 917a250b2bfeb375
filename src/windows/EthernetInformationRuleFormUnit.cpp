/*
 * Builds the Ethernet rule window from a spec handed to the shared access-profile rule form: the
 * table, the list and profile edit names, the port column, and each field's column, control name,
 * caption and format. CheckFields adds this window's own input checks, and the first check that
 * fails makes it return false.
 */
#include "windows/EthernetInformationRuleFormUnit.h"

#include "data/DataAccessProfileForms.h"
#include "generator/NamedControl.h"
#include "windows/AccessProfileRuleFields.h"
#include "windows/FormRegistry.h"

namespace {
const FormRegistrar<TEthernetInformationRuleForm> registered;

using C = TEthernetInformationRuleForm;
using F = AccessProfileRuleFields;
constexpr auto Edit = F::Edit;

AccessProfileRuleForm::Spec ethernetRuleSpec()
{
    AccessProfileRuleForm::Spec spec;
    spec.caption = "Ethernet Rule";
    spec.table = DataAccessProfileForms::ethernetRuleTable;
    spec.listName = "LV_EthernetRule";
    spec.profileEdit = "MaskIDEdit";
    spec.profileLabel = "Mask ID";
    // The five match columns go through one helper with their captions. The fields after them are
    // appended in the order listed.
    spec.fields = F::EthernetMatch({C::RuleVlan, C::SourceMac, C::DestinationMac, C::Dot1p, C::EthernetType},
                                   "Rule VLAN", "Rule 802.1p", "Rule Ethernet Type");
    // RX rate is the only field spelled out in place: its column, control name, caption, a plain
    // edit, its format as given, and a companion named cbxRxRate.
    spec.fields.insert(spec.fields.end(), {
        F::EnablePriority(C::EnablePriority, "Rule Enable Priority"),
        F::Priority(C::Priority, "Rule Priority", "%i{n0x7}"),
        F::ReplacePriority(C::ReplacePriority, "Rule Replace Priority"),
        F::EnableReplaceDscp(C::EnableReplaceDscp, "Rule Enable Replace Dscp"),
        F::ReplaceDscp(C::ReplaceDscp, "Rule Replace Dscp", "%i{n0x63l2}"),
        F::Permit(C::Permit, "Permit Rule"),
        F::RowStatus(C::RowStatus),
        {C::RxRate, "RxRateEdit", "Rule RX Rate", Edit, "%s{n64x1024000}", "cbxRxRate"},
        F::MaskVlan(C::MaskVlan),
        F::MaskSourceMac(C::MaskSourceMac),
        F::MaskDestinationMac(C::MaskDestinationMac),
    });
    // The port list column is given separately from the fields.
    spec.portColumn = C::Port;
    spec.nameKeys("Mask ID");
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
    // The MAC fields are checked first, so a bad address is reported before anything else. Every
    // later check runs only when its field is ticked.
    if (!RequireMacs({SourceMac, DestinationMac, MaskSourceMac, MaskDestinationMac}))
        return false;
    if (Ticked(EthernetType) && !RequireHex(EthernetType, 4, false, QLatin1String(InvalidEthernetType)))
        return false;
    // For example, a ticked priority of 8 lies outside 0 to 7 and is refused with
    // PriorityOutOfRange.
    if (Ticked(Priority) && !RequireNumberIn(Priority, 0, 7, QLatin1String(PriorityOutOfRange)))
        return false;
    // The bound is RxRateMaximum, not anything taken from the field's format string.
    if (Ticked(RxRate) && !RequireNumberIn(RxRate, 0, RxRateMaximum, QLatin1String(RxRateOutOfRange)))
        return false;
    if (Ticked(MaskVlan) && !RequireHex(MaskVlan, 4, false, QLatin1String(InvalidMask)))
        return false;
    return true;
}
