#include "windows/PacketContentRuleFormUnit.h"

#include "data/DataAccessProfileForms.h"
#include "generator/NamedControl.h"
#include "panel/FormInputChecks.h"
#include "windows/FormRegistry.h"

namespace {
const FormRegistrar<TPacketContentRuleForm> registered;

using C = TPacketContentRuleForm;
using Field = AccessProfileRuleForm::Field;
constexpr auto Edit = Field::Kind::Edit;
constexpr auto Combo = Field::Kind::Combo;

AccessProfileRuleForm::Spec packetContentRuleSpec()
{
    AccessProfileRuleForm::Spec spec;
    spec.caption = "Packet Content Rule";
    spec.table = DataAccessProfileForms::packetContentRuleTable;
    spec.listName = "LV_PacketContentRule";
    spec.profileEdit = "ProfileIDEdit";
    spec.profileFormat = "%i";
    spec.accessFormat = "%i{n0x65535l5}";
    spec.fields = {
        {C::SourceMac, "SourceMacEdit", "Source MAC", Edit, "%s{M}", "cbxSourceMac"},
        {C::DestinationMac, "DestMacEdit", "Destination MAC", Edit, "%s{M}", "cbxDestMac"},
        {C::CTag, "CTagEdit", "CTag", Edit, "%s{l4f}", "cbxCTag"},
        {C::STag, "STagEdit", "STag", Edit, "%s{l4f}", "cbxSTag"},
        {C::EnablePriority, "EnablePriorityComboBox", "Enable Priority", Combo, nullptr, "cbxEnabledPriority", -1},
        {C::Priority, "PriorityEdit", "Priority", Edit, "%i{n0x7}", "cbxPriority"},
        {C::ReplacePriority, "ReplaceComboBox", "Replace Priority", Combo, nullptr, "cbxReplacePriority", -1},
        {C::EnableReplaceDscp, "cbbEnableReplaceDscp", "Enable Replace DSCP", Combo, nullptr, "chkEnableReplaceDscp", 0},
        {C::ReplaceDscp, "edtReplaceDscp", "Replace DSCP", Edit, "%i{n0x63}", "chkRepDscp"},
        {C::Permit, "PermitComboBox", "Permit", Combo, nullptr, "cbxPermit", 1},
        {C::RowStatus, "RowComboBox", "Row Status", Combo, nullptr, "cbxRow", C::SixValueCreateAndGo},
        {C::MaskSourceMac, "edt_maskSrcMac", "Mask Source MAC", Edit, "%s{M}", "chk_maskSrcMac"},
        {C::MaskDestinationMac, "edt_maskDstMac", "Mask Destination MAC", Edit, "%s{M}", "chk_maskDstMac"},
        {C::MaskCTag, "edt_maskCTag", "Mask CTag", Edit, "%s{l4f}", "chk_maskCTag"},
        {C::MaskSTag, "edt_maskSTag", "Mask STag", Edit, "%s{l4f}", "chk_maskSTag"},
    };
    spec.portColumn = C::Port;
    spec.rowStatusColumn = C::RowStatus;
    spec.permitColumn = C::Permit;
    spec.createItem = C::SixValueCreateAndGo;
    spec.destroyItem = C::SixValueDestroy;
    spec.enablePriorityColumn = C::EnablePriority;
    spec.priorityColumn = C::Priority;
    spec.replacePriorityColumn = C::ReplacePriority;
    spec.profileIdMustBeSet = QStringLiteral("Profile ID must be set.");
    spec.accessIdMustBeSet = QStringLiteral("Access ID must be set.");
    spec.someFieldEmpty = QStringLiteral("Some check field is empty");
    spec.duplicate =
        QStringLiteral("Has already a record with the same Profile ID and Access ID. Please change eithor of them.");
    spec.addNeedsPermit = true;
    spec.editNeedsActive = true;
    return spec;
}

} // namespace

TPacketContentRuleForm::TPacketContentRuleForm(QWidget* owner) : AccessProfileRuleForm(owner, packetContentRuleSpec())
{
    NameAfterClass(this);
    FinishOpening();
}

TPacketContentRuleForm::~TPacketContentRuleForm() = default;

bool TPacketContentRuleForm::CheckFields()
{
    const QString invalidMac = QLatin1String(FormInputChecks::InvalidMacAddressCapital);
    for (const int column : {SourceMac, DestinationMac, MaskSourceMac, MaskDestinationMac})
        if (Ticked(column) && !FormInputChecks::RequireMacDigits(EditOf(column), invalidMac))
            return false;
    // Tags and their masks are two octets.
    for (const int column : {CTag, STag, MaskCTag, MaskSTag})
        if (Ticked(column) && !RequireHex(column, 4, false, QLatin1String(InvalidData)))
            return false;
    return true;
}
