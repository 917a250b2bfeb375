#include "windows/Ipv6RuleFormUnit.h"

#include "data/DataAccessProfileForms.h"
#include "generator/NamedControl.h"
#include "panel/PortUnitFormUnit.h"
#include "windows/FormRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {
const FormRegistrar<TIpv6RuleForm> registered;

using C = TIpv6RuleForm;
using Field = AccessProfileRuleForm::Field;
constexpr auto Edit = Field::Kind::Edit;
constexpr auto Combo = Field::Kind::Combo;

AccessProfileRuleForm::Spec ipv6RuleSpec()
{
    AccessProfileRuleForm::Spec spec;
    spec.caption = "IPv6 Rule";
    spec.table = DataAccessProfileForms::ipv6RuleTable;
    spec.listName = "LV_Ipv6Rule";
    spec.profileEdit = "ProfileIDEdit";
    spec.fields = {
        {C::Class, "ClassEdit", "Class", Edit, "%i{n0x255l3}", "cbxClass"},
        {C::FlowLabel, "FlowLabelEdit", "Flow label", Edit, "%s", "cbxFlowLabel"},
        {C::SourceIpv6, "SourceIpv6Edit", "Source IPv6 Address", Edit, "%s{l32}", "cbxSourceIpv6"},
        {C::EnablePriority, "EnablePriorityComboBox", "Enable Priority", Combo, nullptr, "cbxEnabledPriority", -1},
        {C::Priority, "PriorityEdit", "Priority", Edit, "%i{n0x7l1}", "cbxPriority"},
        {C::ReplacePriority, "ReplaceComboBox", "Replace Priority", Combo, nullptr, "cbxReplacePriority", -1},
        {C::Permit, "PermitComboBox", "Permit", Combo, nullptr, "cbxPermit", 1},
        {C::RowStatus, "RowComboBox", "Row Status", Combo, nullptr, "cbxRow", C::SixValueCreateAndGo},
        {C::EnableReplaceDscp, "cbbEnableReplaceDscp", "Enable Replace DSCP", Combo, nullptr, "chkEnableReplaceDscp", 0},
        {C::ReplaceDscp, "edtReplaceDscp", "Replace DSCP", Edit, "%i{n0x63l2}", "chkRepDscp"},
        {C::Protocol, "ProtocolComboBox", "Protocol", Combo, nullptr, "cbxProtocol", 0},
        {C::SourcePort, "SourcePortEdit", "Source Port", Edit, "%i{n0x65535l5}", "cbxSourcePort"},
        {C::DestinationPort, "DestPortEdit", "Destination Port", Edit, "%i{n0x65535l5}", "cbxDestPort"},
        {C::MaskSourceIpv6, "edt_maskSrcIpv6", "Mask Sourec IPv6 Address", Edit, "%s{l32f}", "chk_maskSrcIpv6"},
        {C::MaskSourcePort, "edt_maskSrcPort", "Mask Source Port", Edit, "%s{l4f}", "chk_maskSrcPort"},
        {C::MaskDestinationPort, "edt_maskDstPort", "Mask Destination Port", Edit, "%s{l4f}", "chk_maskDstPort"},
    };
    spec.portColumn = C::Port;
    spec.rowStatusColumn = C::RowStatus;
    spec.permitColumn = C::Permit;
    spec.createItem = C::SixValueCreateAndGo;
    spec.destroyItem = C::SixValueDestroy;
    spec.enablePriorityColumn = C::EnablePriority;
    spec.priorityColumn = C::Priority;
    spec.replacePriorityColumn = C::ReplacePriority;
    spec.profileIdMustBeSet = QStringLiteral("Rule ID must be set.");
    spec.accessIdMustBeSet = QStringLiteral("Rule Access ID must be set.");
    spec.duplicate =
        QStringLiteral("Has already a record with the same IP Rule ID and Access ID. Please change eithor of them.");
    spec.addNeedsPermit = true;
    spec.readsInBackground = true;
    return spec;
}

} // namespace

TIpv6RuleForm::TIpv6RuleForm(QWidget* owner) : AccessProfileRuleForm(owner, ipv6RuleSpec())
{
    NameAfterClass(this);
    VRX_NAMED(VlanBasedVid, QStringLiteral("VLAN Based VID"), this);
    VRX_NAMED(VidEdit, this);
    VidEdit->setEnabled(false);
    const int row = Fields()->rowCount();
    Fields()->addWidget(VlanBasedVid, row, 0, 1, 2);
    Fields()->addWidget(VidEdit, row, 2);
    connect(VlanBasedVid, &QCheckBox::toggled, this, [this] { ApplyVlanBasedVid(); });
    connect(ComboOf(Protocol), &QComboBox::currentIndexChanged, this, [this] { ApplyProtocolRule(); });
    ApplyProtocolRule();
    FinishOpening();
}

TIpv6RuleForm::~TIpv6RuleForm() = default;

void TIpv6RuleForm::ApplyProtocolRule()
{
    // Without a protocol there are no ports to match.
    const bool ports = ComboOf(Protocol)->currentIndex() != ProtocolNone;
    for (const int column : {SourcePort, DestinationPort}) {
        if (!ports) {
            UseBox(column)->setChecked(false);
            EditOf(column)->clear();
        }
        UseBox(column)->setEnabled(ports);
        EditOf(column)->setEnabled(ports);
    }
}

void TIpv6RuleForm::ApplyVlanBasedVid()
{
    const bool vlanBased = VlanBasedVid->isChecked();
    for (QCheckBox* box : PortGrid()->PortBoxes)
        box->setChecked(vlanBased);
    PortGrid()->setEnabled(!vlanBased);
    VidEdit->setEnabled(vlanBased);
}

void TIpv6RuleForm::Reset()
{
    AccessProfileRuleForm::Reset();
    ApplyProtocolRule();
}

void TIpv6RuleForm::RowSelected(bool selected)
{
    AccessProfileRuleForm::RowSelected(selected);
    ApplyProtocolRule();
}

bool TIpv6RuleForm::CheckFields()
{
    // Addresses are sixteen octets, port masks two.
    for (const int column : {SourceIpv6, MaskSourceIpv6})
        if (Ticked(column) && !RequireHex(column, 32, false, QLatin1String(InvalidIpv6)))
            return false;
    if (Ticked(FlowLabel) && !RequireHex(FlowLabel, 8, true, QLatin1String(InvalidData)))
        return false;
    for (const int column : {MaskSourcePort, MaskDestinationPort})
        if (Ticked(column) && !RequireHex(column, 4, false, QLatin1String(InvalidData)))
            return false;
    if (Ticked(ReplacePriority) && Ticked(ReplaceDscp))
        return Refuse(UseBox(ReplaceDscp), QLatin1String(OneReplaceOnly));
    return true;
}
