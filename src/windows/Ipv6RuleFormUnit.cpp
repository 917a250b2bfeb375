/*
 * Describes the IPv6 ACL rule window as data: ipv6RuleSpec lists the table, list, profile edit,
 * one entry per rule column, the messages and the behaviour flags, and AccessProfileRuleForm
 * builds the window from it. Each braced entry gives the column, edit name, label, kind, format
 * and check-box name; the F:: helpers give the shared columns. The constructor adds a "VLAN Based
 * VID" row under the generated fields and connects it and the protocol box to ApplyVlanBasedVid
 * and ApplyProtocolRule. Reset and RowSelected apply both rules again after the base class has
 * changed the controls. CheckFields validates the ticked hex fields before a write.
 */
#include "windows/Ipv6RuleFormUnit.h"

#include "data/DataAccessProfileForms.h"
#include "generator/NamedControl.h"
#include "panel/PortUnitFormUnit.h"
#include "windows/AccessProfileRuleFields.h"
#include "windows/FormRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {
// Declared only for its construction, which hands TIpv6RuleForm to FormRegistrar.
const FormRegistrar<TIpv6RuleForm> registered;

using C = TIpv6RuleForm;
using F = AccessProfileRuleFields;
constexpr auto Edit = F::Edit;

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
        F::EnablePriority(C::EnablePriority, "Enable Priority"),
        F::Priority(C::Priority, "Priority", "%i{n0x7l1}"),
        F::ReplacePriority(C::ReplacePriority, "Replace Priority"),
        F::Permit(C::Permit),
        F::RowStatus(C::RowStatus),
        F::EnableReplaceDscp(C::EnableReplaceDscp, "Enable Replace DSCP"),
        F::ReplaceDscp(C::ReplaceDscp, "Replace DSCP", "%i{n0x63l2}"),
        F::Protocol(C::Protocol),
        F::SourcePort(C::SourcePort),
        F::DestinationPort(C::DestinationPort),
        {C::MaskSourceIpv6, "edt_maskSrcIpv6", "Mask Sourec IPv6 Address", Edit, "%s{l32f}", "chk_maskSrcIpv6"},
        F::MaskSourcePort(C::MaskSourcePort),
        F::MaskDestinationPort(C::MaskDestinationPort),
    };
    // The port grid is bound to the Port column.
    spec.portColumn = C::Port;
    spec.sixValueRowStatus = true;
    spec.profileIdMustBeSet = QStringLiteral("Rule ID must be set.");
    spec.accessIdMustBeSet = QStringLiteral("Rule Access ID must be set.");
    spec.duplicate =
        QStringLiteral("Has already a record with the same IP Rule ID and Access ID. Please change eithor of them.");
    spec.addNeedsPermit = true;
    spec.refusesWhileReading = true;
    return spec;
}

} // namespace

TIpv6RuleForm::TIpv6RuleForm(QWidget* owner) : AccessProfileRuleForm(owner, ipv6RuleSpec())
{
    NameAfterClass(this);
    VRX_NAMED(VlanBasedVid, QStringLiteral("VLAN Based VID"), this);
    VRX_NAMED(VidEdit, this);
    VidEdit->setEnabled(false);
    // The new row goes below every generated field. The check box spans grid columns 0 and 1, and
    // the VID edit sits in column 2.
    const int row = Fields()->rowCount();
    Fields()->addWidget(VlanBasedVid, row, 0, 1, 2);
    Fields()->addWidget(VidEdit, row, 2);
    connect(VlanBasedVid, &QCheckBox::toggled, this, [this] { ApplyVlanBasedVid(); });
    connect(ComboOf(Protocol), &QComboBox::currentIndexChanged, this, [this] { ApplyProtocolRule(); });
    // Applied once at opening, so the port fields already match the protocol box's first index.
    ApplyProtocolRule();
    FinishOpening();
}

TIpv6RuleForm::~TIpv6RuleForm() = default;

// With the protocol box at position 0 (ProtocolNone), both port fields are unticked, emptied and
// disabled. Any other protocol enables them and keeps their text.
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

// Ticking the box checks every port box and locks the grid. Unticking unchecks all of them, which
// discards any ports picked before, and opens the grid again.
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
    // The grid has just been emptied: no VLAN basis either, and the grid
    // open for ports again.
    {
        // Blocking toggled stops the handler from running inside the reset. The call below then
        // runs exactly once, even when the box was already unchecked.
        const QSignalBlocker quiet(VlanBasedVid);
        VlanBasedVid->setChecked(false);
    }
    ApplyVlanBasedVid();
    ApplyProtocolRule();
}

// The base class fills the controls first; the protocol rule is then applied to the protocol of
// the selected row.
void TIpv6RuleForm::RowSelected(bool selected)
{
    AccessProfileRuleForm::RowSelected(selected);
    ApplyProtocolRule();
}

// Only ticked fields are checked, in this order, and the first failure refuses and returns false.
// Both addresses need 32 hex digits, the flow label 8 and each port mask 4.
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
    // For example, with both Replace Priority and Replace DSCP ticked, the refusal points at the
    // DSCP box.
    if (Ticked(ReplacePriority) && Ticked(ReplaceDscp))
        return Refuse(UseBox(ReplaceDscp), QLatin1String(OneReplaceOnly));
    return true;
}
