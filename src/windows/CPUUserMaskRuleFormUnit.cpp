/*
 * Packet content rule window for CPU interface filtering, built from a Spec given to
 * AccessProfileRuleForm. The Spec lists five payload offset fields with their check boxes, then
 * permit and row status, and sets its own missing-ID and duplicate messages. CheckFields checks
 * each ticked offset as hexadecimal text.
 */
#include "windows/CPUUserMaskRuleFormUnit.h"

#include "data/DataAccessProfileForms.h"
#include "generator/NamedControl.h"
#include "windows/AccessProfileRuleFields.h"
#include "windows/FormRegistry.h"

namespace {
const FormRegistrar<TCPUUserMaskRuleForm> registered;

using C = TCPUUserMaskRuleForm;
using F = AccessProfileRuleFields;
constexpr auto Edit = F::Edit;

AccessProfileRuleForm::Spec cpuUserMaskRuleSpec()
{
    AccessProfileRuleForm::Spec spec;
    spec.caption = "Packet Content Rule (CPU Interface Filtering)";
    spec.table = DataAccessProfileForms::cpuPacketContentRuleTable;
    spec.listName = "LV_CPUUserMaskRule";
    spec.profileEdit = "ProfileIDEdit";
    spec.profileFormat = "%i{n1x3}";
    spec.accessFormat = "%i{n1x5}";
    spec.editButton = "OperButton";
    // Each offset column takes up to 32 characters of text.
    spec.fields = {
        {C::Offset0To15, "Edit2", "Payload Offset (1-15)", Edit, "%s{l32}", "CheckBox1"},
        {C::Offset16To31, "Edit3", "Payload Offset (16-31)", Edit, "%s{l32}", "CheckBox2"},
        {C::Offset32To47, "Edit4", "Payload Offset (32-47)", Edit, "%s{l32}", "CheckBox3"},
        {C::Offset48To63, "Edit5", "Payload Offset (48-63)", Edit, "%s{l32}", "CheckBox4"},
        {C::Offset64To79, "Edit6", "Payload Offset (64-79)", Edit, "%s{l32}", "CheckBox5"},
        F::Permit(C::Permit),
        F::RowStatus(C::RowStatus),
    };
    spec.portColumn = C::Port;
    spec.profileIdMustBeSet = QStringLiteral("Profile ID must be set.");
    spec.accessIdMustBeSet = QStringLiteral("Access ID must be set.");
    spec.duplicate = QStringLiteral(
        "Has already a record with the same Profile Rule ID and Access ID. Please change eithor of them.");
    return spec;
}

} // namespace

TCPUUserMaskRuleForm::TCPUUserMaskRuleForm(QWidget* owner) : AccessProfileRuleForm(owner, cpuUserMaskRuleSpec())
{
    NameAfterClass(this);
    FinishOpening();
}

TCPUUserMaskRuleForm::~TCPUUserMaskRuleForm() = default;

QString TCPUUserMaskRuleForm::InvalidOffsetMessage(int first, int last)
{
    // Fills in the octet range, for example "[32 to 47]" for the third offset.
    return QStringLiteral("Packet(s) Offset [%1 to %2] can not contain invalid character(s).").arg(first).arg(last);
}

bool TCPUUserMaskRuleForm::CheckFields()
{
    // Holds the first octet of the current window: 0, 16, 32, 48, then 64.
    int first = 0;
    for (const int column : {Offset0To15, Offset16To31, Offset32To47, Offset48To63, Offset64To79}) {
        // An empty text passes; odd digits would be sent as an octet of their own.
        if (Ticked(column) && !RequireHex(column, OffsetDigits, true, InvalidOffsetMessage(first, first + 15)))
            return false;
        // Advances even when a column is unticked, so each message matches its own window.
        first += 16;
    }
    return true;
}
