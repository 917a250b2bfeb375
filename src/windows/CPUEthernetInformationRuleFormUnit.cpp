/*
 * Ethernet rule window for CPU interface filtering, built entirely from a Spec handed to
 * AccessProfileRuleForm. The Spec holds the table, list and profile edit names, the profile and
 * access ID formats, and the field rows. The rows are the Ethernet match columns from
 * EthernetMatch followed by permit and row status. CheckFields adds the MAC and Ethernet type
 * checks made before a write.
 */
#include "windows/CPUEthernetInformationRuleFormUnit.h"

#include "data/DataAccessProfileForms.h"
#include "generator/NamedControl.h"
#include "windows/AccessProfileRuleFields.h"
#include "windows/FormRegistry.h"

namespace {
const FormRegistrar<TCPUEthernetInformationRuleForm> registered;

using C = TCPUEthernetInformationRuleForm;
using F = AccessProfileRuleFields;

AccessProfileRuleForm::Spec cpuEthernetRuleSpec()
{
    AccessProfileRuleForm::Spec spec;
    spec.caption = "Ethernet Rule (CPU Interface Filtering)";
    spec.table = DataAccessProfileForms::cpuEthernetRuleTable;
    spec.listName = "LV_CPUEthernetRule";
    spec.profileEdit = "ProfileIDEdit";
    spec.profileFormat = "%i{n1x3}";
    spec.accessFormat = "%i{n1x5}";
    // EthernetMatch receives the five match columns in order, with the labels for VLAN, 802.1p and
    // Ethernet type.
    spec.fields = F::EthernetMatch({C::Vlan, C::SourceMac, C::DestinationMac, C::Dot1p, C::EthernetType}, "VLAN",
                                   "802.1p", "Ethernet Type");
    // Permit and row status go after the match fields, so the field order follows the Column enum.
    spec.fields.insert(spec.fields.end(), {F::Permit(C::Permit), F::RowStatus(C::RowStatus)});
    spec.portColumn = C::Port;
    spec.nameKeys("Mask ID");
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
    // Both MAC columns go through RequireMacs first. The Ethernet type is checked only when
    // ticked, against a width of 4 hexadecimal digits, and a failure shows InvalidEthernetType.
    return RequireMacs({SourceMac, DestinationMac}) &&
           (!Ticked(EthernetType) || RequireHex(EthernetType, 4, false, QLatin1String(InvalidEthernetType)));
}
