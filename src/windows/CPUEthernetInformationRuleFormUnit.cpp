#include "windows/CPUEthernetInformationRuleFormUnit.h"

#include "data/DataAccessProfileForms.h"
#include "generator/NamedControl.h"
#include "panel/FormInputChecks.h"
#include "windows/FormRegistry.h"

namespace {
const FormRegistrar<TCPUEthernetInformationRuleForm> registered;

using C = TCPUEthernetInformationRuleForm;
using Field = AccessProfileRuleForm::Field;
constexpr auto Edit = Field::Kind::Edit;
constexpr auto Combo = Field::Kind::Combo;

AccessProfileRuleForm::Spec cpuEthernetRuleSpec()
{
    AccessProfileRuleForm::Spec spec;
    spec.caption = "Ethernet Rule (CPU Interface Filtering)";
    spec.table = DataAccessProfileForms::cpuEthernetRuleTable;
    spec.listName = "LV_CPUEthernetRule";
    spec.profileEdit = "ProfileIDEdit";
    spec.profileFormat = "%i{n1x3}";
    spec.accessFormat = "%i{n1x5}";
    spec.fields = {
        {C::Vlan, "VlanEdit", "VLAN", Edit, "%s{l32}", "cbxVlan"},
        {C::SourceMac, "SourceMacEdit", "Rule Source MAC Address", Edit, "%s{l12}", "cbxSourceMac"},
        {C::DestinationMac, "DestMacEdit", "Rule Destination MAC Address", Edit, "%s{l12}", "cbxDestMac"},
        {C::Dot1p, "Dot1pEdit", "802.1p", Edit, "%i{n0x7}", "cbx8021p"},
        {C::EthernetType, "EthernetTypeEdit", "Ethernet Type", Edit, "%s{l4}", "cbxEthernetType"},
        {C::Permit, "PermitComboBox", "Permit", Combo, nullptr, "cbxPermit", 1},
        {C::RowStatus, "RowComboBox", "Row Status", Combo, nullptr, "cbxRow", 1},
    };
    spec.portColumn = C::Port;
    spec.rowStatusColumn = C::RowStatus;
    spec.permitColumn = C::Permit;
    spec.profileIdMustBeSet = QStringLiteral("Mask ID must be set.");
    spec.accessIdMustBeSet = QStringLiteral("Access ID must be set.");
    spec.someFieldEmpty = QStringLiteral("Some check field is empty");
    spec.duplicate =
        QStringLiteral("Has already a record with the same Mask ID and Access ID. Please change eithor of them.");
    return spec;
}

} // namespace

TCPUEthernetInformationRuleForm::TCPUEthernetInformationRuleForm(QWidget* owner)
    : AccessProfileRuleForm(owner, cpuEthernetRuleSpec())
{
    NameAfterClass(this);
    FinishOpening();
}

TCPUEthernetInformationRuleForm::~TCPUEthernetInformationRuleForm() = default;

bool TCPUEthernetInformationRuleForm::CheckFields()
{
    const QString invalidMac = QLatin1String(FormInputChecks::InvalidMacAddressCapital);
    for (const int column : {SourceMac, DestinationMac})
        if (Ticked(column) && !FormInputChecks::RequireMacDigits(EditOf(column), invalidMac))
            return false;
    return !Ticked(EthernetType) || RequireHex(EthernetType, 4, false, QLatin1String(InvalidEthernetType));
}
