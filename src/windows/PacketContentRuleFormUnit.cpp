/*
 * Describes the packet content rule window as a Spec for AccessProfileRuleForm: the table, control
 * names, formats and one field entry per rule column, each naming its edit, caption, format and
 * tick box. The base form builds and binds the window from this Spec; the subclass adds only
 * CheckFields, which checks MAC and tag values before a write.
 */
#include "windows/PacketContentRuleFormUnit.h"

#include "data/DataAccessProfileForms.h"
#include "generator/NamedControl.h"
#include "windows/AccessProfileRuleFields.h"
#include "windows/FormRegistry.h"

namespace {
const FormRegistrar<TPacketContentRuleForm> registered;

using C = TPacketContentRuleForm;
using F = AccessProfileRuleFields;
constexpr auto Edit = F::Edit;

AccessProfileRuleForm::Spec packetContentRuleSpec()
{
    AccessProfileRuleForm::Spec spec;
    spec.caption = "Packet Content Rule";
    spec.table = DataAccessProfileForms::packetContentRuleTable;
    spec.listName = "LV_PacketContentRule";
    spec.profileEdit = "ProfileIDEdit";
    spec.profileFormat = "%i";
    spec.accessFormat = "%i{n0x65535l5}";
    // CTag, STag and their masks are listed inline with their edit and tick box names; the other
    // fields come from the shared field helpers.
    spec.fields = {
        F::SourceMac(C::SourceMac, "Source MAC", "%s{M}"),
        F::DestinationMac(C::DestinationMac, "Destination MAC", "%s{M}"),
        {C::CTag, "CTagEdit", "CTag", Edit, "%s{l4f}", "cbxCTag"},
        {C::STag, "STagEdit", "STag", Edit, "%s{l4f}", "cbxSTag"},
        F::EnablePriority(C::EnablePriority, "Enable Priority"),
        F::Priority(C::Priority, "Priority", "%i{n0x7}"),
        F::ReplacePriority(C::ReplacePriority, "Replace Priority"),
        F::EnableReplaceDscp(C::EnableReplaceDscp, "Enable Replace DSCP"),
        F::ReplaceDscp(C::ReplaceDscp, "Replace DSCP", "%i{n0x63}"),
        F::Permit(C::Permit),
        F::RowStatus(C::RowStatus),
        F::MaskSourceMac(C::MaskSourceMac),
        F::MaskDestinationMac(C::MaskDestinationMac),
        {C::MaskCTag, "edt_maskCTag", "Mask CTag", Edit, "%s{l4f}", "chk_maskCTag"},
        {C::MaskSTag, "edt_maskSTag", "Mask STag", Edit, "%s{l4f}", "chk_maskSTag"},
    };
    spec.portColumn = C::Port;
    spec.sixValueRowStatus = true;
    spec.nameKeys("Profile ID");
    spec.addNeedsPermit = true;
    spec.editNeedsActive = true;
    return spec;
}

} // namespace

TPacketContentRuleForm::TPacketContentRuleForm(QWidget* owner) : AccessProfileRuleForm(owner, packetContentRuleSpec())
{
    NameAfterClass(this);
    // Runs after NameAfterClass, so the window already carries its name when opening finishes.
    FinishOpening();
}

TPacketContentRuleForm::~TPacketContentRuleForm() = default;

bool TPacketContentRuleForm::CheckFields()
{
    if (!RequireMacs({SourceMac, DestinationMac, MaskSourceMac, MaskDestinationMac}))
        return false;
    // Tags and their masks are two octets.
    for (const int column : {CTag, STag, MaskCTag, MaskSTag})
        if (Ticked(column) && !RequireHex(column, 4, false, QLatin1String(InvalidData)))
            return false;
    return true;
}
