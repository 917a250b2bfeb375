/*
 * IPv6 rule window for CPU interface filtering, built from a Spec given to AccessProfileRuleForm.
 * The Spec lists class, flow label, source and destination address fields, then permit and row
 * status, and also sets the six-value row status and permit-on-add options. CheckFields validates
 * ticked addresses and the flow label before a write.
 */
#include "windows/CPUFilterIPV6RuleFormUnit.h"

#include "data/DataAccessProfileForms.h"
#include "generator/NamedControl.h"
#include "panel/FormInputChecks.h"
#include "windows/AccessProfileRuleFields.h"
#include "windows/FormRegistry.h"

namespace {
const FormRegistrar<TCPUFilterIPV6RuleForm> registered;

using C = TCPUFilterIPV6RuleForm;
using F = AccessProfileRuleFields;
// A short alias for the field kind used in the rows below.
constexpr auto Edit = F::Edit;

AccessProfileRuleForm::Spec cpuIpv6RuleSpec()
{
    AccessProfileRuleForm::Spec spec;
    spec.caption = "IPv6 Rule(CPU Interface Filtering)";
    spec.table = DataAccessProfileForms::cpuIpv6RuleTable;
    spec.listName = "LV_CPUIpv6Rule";
    spec.profileEdit = "ProfileIDEdit";
    spec.profileFormat = "%i{n1x200}";
    spec.accessFormat = "%i{n1x5}";
    // Each row ties a column to its edit name, label, control kind, input format and check box
    // name.
    spec.fields = {
        {C::Class, "ClassEdit", "Class", Edit, "%i{n0x255}", "cbxClass"},
        {C::FlowLabel, "FlowLabelEdit", "Flowlabel", Edit, "%h{l8f}", "cbxFlowLabel"},
        {C::SourceIpv6, "SourceIpv6Edit", "Source IPv6 Address", Edit, "%h{l32f}", "cbxSourceIpv6"},
        {C::DestinationIpv6, "DestIpv6Edit", "Destination IPv6 Address", Edit, "%h{l32f}", "cbxDestIpv6"},
        F::Permit(C::Permit),
        F::RowStatus(C::RowStatus),
    };
    spec.portColumn = C::Port;
    spec.sixValueRowStatus = true;
    spec.nameKeys("Profile ID");
    spec.addNeedsPermit = true;
    return spec;
}

} // namespace

TCPUFilterIPV6RuleForm::TCPUFilterIPV6RuleForm(QWidget* owner) : AccessProfileRuleForm(owner, cpuIpv6RuleSpec())
{
    NameAfterClass(this);
    FinishOpening();
}

TCPUFilterIPV6RuleForm::~TCPUFilterIPV6RuleForm() = default;

bool TCPUFilterIPV6RuleForm::CheckFields()
{
    // Each ticked address is checked with RequireIpv6Hex on its edit, and the first failure stops
    // the check.
    for (const int column : {SourceIpv6, DestinationIpv6})
        if (Ticked(column) && !FormInputChecks::RequireIpv6Hex(EditOf(column)))
            return false;
    // An unticked flow label passes. A ticked one is checked against a width of 8 hexadecimal
    // digits, and a failure shows InvalidData.
    return !Ticked(FlowLabel) || RequireHex(FlowLabel, 8, true, QLatin1String(InvalidData));
}
