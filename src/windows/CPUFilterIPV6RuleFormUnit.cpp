#include "windows/CPUFilterIPV6RuleFormUnit.h"

#include "data/DataAccessProfileForms.h"
#include "generator/NamedControl.h"
#include "panel/FormInputChecks.h"
#include "windows/FormRegistry.h"

namespace {
const FormRegistrar<TCPUFilterIPV6RuleForm> registered;

using C = TCPUFilterIPV6RuleForm;
using Field = AccessProfileRuleForm::Field;
constexpr auto Edit = Field::Kind::Edit;
constexpr auto Combo = Field::Kind::Combo;

AccessProfileRuleForm::Spec cpuIpv6RuleSpec()
{
    AccessProfileRuleForm::Spec spec;
    spec.caption = "IPv6 Rule(CPU Interface Filtering)";
    spec.table = DataAccessProfileForms::cpuIpv6RuleTable;
    spec.listName = "LV_CPUIpv6Rule";
    spec.profileEdit = "ProfileIDEdit";
    spec.profileFormat = "%i{n1x200}";
    spec.accessFormat = "%i{n1x5}";
    spec.fields = {
        {C::Class, "ClassEdit", "Class", Edit, "%i{n0x255}", "cbxClass"},
        {C::FlowLabel, "FlowLabelEdit", "Flowlabel", Edit, "%h{l8f}", "cbxFlowLabel"},
        {C::SourceIpv6, "SourceIpv6Edit", "Source IPv6 Address", Edit, "%h{l32f}", "cbxSourceIpv6"},
        {C::DestinationIpv6, "DestIpv6Edit", "Destination IPv6 Address", Edit, "%h{l32f}", "cbxDestIpv6"},
        {C::Permit, "PermitComboBox", "Permit", Combo, nullptr, "cbxPermit", 1},
        {C::RowStatus, "RowComboBox", "Row Status", Combo, nullptr, "cbxRow", C::SixValueCreateAndGo},
    };
    spec.portColumn = C::Port;
    spec.rowStatusColumn = C::RowStatus;
    spec.permitColumn = C::Permit;
    spec.createItem = C::SixValueCreateAndGo;
    spec.destroyItem = C::SixValueDestroy;
    spec.profileIdMustBeSet = QStringLiteral("Profile ID must be set.");
    spec.accessIdMustBeSet = QStringLiteral("Access ID must be set.");
    spec.someFieldEmpty = QStringLiteral("Some check field is empty");
    spec.duplicate =
        QStringLiteral("Has already a record with the same Profile ID and Access ID. Please change eithor of them.");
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
    for (const int column : {SourceIpv6, DestinationIpv6})
        if (Ticked(column) && !FormInputChecks::RequireIpv6Hex(EditOf(column)))
            return false;
    return !Ticked(FlowLabel) || RequireHex(FlowLabel, 8, true, QLatin1String(InvalidData));
}
