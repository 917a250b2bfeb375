/*
 * Builds the Ethernet mask window on the ordinary table or, through the CpuVariant constructor, on
 * the CPU interface filtering table. The CPU version differs in its key format, captions,
 * row-status column and default, and it has no VLAN mask edit. Build creates and binds the
 * controls in column order and lays them out as captioned fields. CheckAdd refuses an add unless
 * the ID is set and not already listed, the row status is createAndGo, the read is complete and
 * the masks are well formed. ChooseColumns then drops each column whose choice is empty or unused
 * by the chosen MAC mask state.
 */
#include "windows/EthernetMaskInformationFormUnit.h"

#include "data/DataAccessProfileForms.h"
#include "generator/NamedControl.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "mgmtlib/NmVarFlagGuard.h"
#include "panel/FormInputChecks.h"
#include "windows/FormRegistry.h"

#include <QComboBox>
#include <QLineEdit>

namespace {
const FormRegistrar<TEthernetMaskInformationForm> registered;

using C = TEthernetMaskInformationForm;

// The ordinary table keeps its row status in column 8 (RowStatus), after the VLAN mask.
AccessProfileMaskForm::Traits ethernetTraits()
{
    return {DataAccessProfileForms::ethernetMaskTable, C::RowStatus, C::StatusCreateAndGo, 2, {"LV_EthernetMask"}};
}

AccessProfileMaskForm::Traits cpuTraits()
{
    // The CPU table has no VLAN mask column, so its row status sits in column 7 (CpuRowStatus).
    return {DataAccessProfileForms::cpuEthernetMaskTable, C::CpuRowStatus, C::StatusCreateAndGo, 2,
            {"LV_CPUEthernetMask"}};
}

} // namespace

TEthernetMaskInformationForm::TEthernetMaskInformationForm(QWidget* owner)
    : AccessProfileMaskForm(owner, ethernetTraits())
{
    setWindowTitle(QStringLiteral("Ethernet Mask"));
    Build();
}

TEthernetMaskInformationForm::TEthernetMaskInformationForm(QWidget* owner, CpuVariant)
    : AccessProfileMaskForm(owner, cpuTraits()), m_cpu(true)
{
    setWindowTitle(QStringLiteral("Ethernet Mask (CPU Interface Filtering)"));
    Build();
}

TEthernetMaskInformationForm::~TEthernetMaskInformationForm() = default;

void TEthernetMaskInformationForm::Build()
{
    NameAfterClass(this);
    VRX_NAMED(IDEdit, this);
    BindKey(IDEdit, m_cpu ? QStringLiteral("%i{n1x3}") : QStringLiteral("%i{n1x512l3}"));
    AddField(QLatin1String(m_cpu ? "Profile ID" : "Ethernet Mask ID"), IDEdit);
    AddField(QStringLiteral("Use VLAN"), BindCombo(VRX_NAMED(UseVLanComBo, this), UseVlan, 0));
    AddField(QStringLiteral("MAC Address Mask State"), BindCombo(VRX_NAMED(MacMaskStateComBo, this), MacMaskState, 0));
    AddField(QLatin1String(m_cpu ? "Source MAC Address Mask" : "MAC Address Mask Source"),
             BindMaskEdit(VRX_NAMED(MacAddMaskSourceEdit, this), SourceMacMask, QStringLiteral("%s")));
    AddField(QLatin1String(m_cpu ? "Destination MAC Address Mask" : "MAC Address Mask Destination"),
             BindMaskEdit(VRX_NAMED(MacMaskDstEdit, this), DestinationMacMask, QStringLiteral("%s")));
    AddField(QStringLiteral("Use 802.1p"), BindCombo(VRX_NAMED(Use8021pComBo, this), UseDot1p, 0));
    AddField(QStringLiteral("Use Ethernet Type"), BindCombo(VRX_NAMED(UseEthTypeCombo, this), UseEthernetType, 0));
    // In the CPU window edt_vlanmask stays null, and CheckAdd and ChooseColumns both test for that
    // before using it.
    if (!m_cpu)
        AddField(QStringLiteral("VLAN Mask"),
                 BindMaskEdit(VRX_NAMED(edt_vlanmask, this), VlanMask, QStringLiteral("%s{l4f}")));
    // The CPU window opens ready to add.
    BindRowStatus(VRX_NAMED(RowStatusComBo, this), m_cpu ? StatusCreateAndGo : 0);
    AddField(QStringLiteral("Row Status"), RowStatusComBo);
    FinishOpening();
}

bool TEthernetMaskInformationForm::CheckAdd()
{
    // The checks stop at the first refusal, in this order: a listed ID, then row status, an empty
    // ID, an unfinished read, and finally the masks.
    if (KeyListed())
        return Refuse(IDEdit, QLatin1String(Duplicate));
    if (RowStatusComBo->currentIndex() != StatusCreateAndGo)
        return Refuse(RowStatusComBo, QLatin1String(MustBeCreateAndGo));
    if (IDEdit->text().isEmpty())
        return Refuse(IDEdit, QLatin1String(MaskIdMustBeSet));
    if (!Ready())
        return Refuse(nullptr, QLatin1String(NotComplete));
    // The mask state decides which MAC masks are checked. "dst-mac-addr" checks only the
    // destination, "src-mac-addr" only the source, and "dst-src-mac-addr" both; any other state
    // checks neither. An empty mask edit is never checked.
    const QString state = Chosen(MacMaskStateComBo);
    const bool destination = state == QLatin1String("dst-mac-addr") || state == QLatin1String("dst-src-mac-addr");
    const bool source = state == QLatin1String("src-mac-addr") || state == QLatin1String("dst-src-mac-addr");
    const QString invalidMac = QLatin1String(FormInputChecks::InvalidMacAddressCapital);
    // RequireMacDigits is given the message itself, so the method returns false here without
    // calling Refuse.
    if (destination && !MacMaskDstEdit->text().isEmpty() && !FormInputChecks::RequireMacDigits(MacMaskDstEdit, invalidMac))
        return false;
    if (source && !MacAddMaskSourceEdit->text().isEmpty()
        && !FormInputChecks::RequireMacDigits(MacAddMaskSourceEdit, invalidMac))
        return false;
    // The VLAN mask is two octets: four hexadecimal digits.
    if (edt_vlanmask && !edt_vlanmask->text().isEmpty() && !HasHexDigits(edt_vlanmask->text(), 4))
        return Refuse(edt_vlanmask, QLatin1String(InvalidMask));
    return true;
}

void TEthernetMaskInformationForm::ChooseColumns(NmVarFlagGuard& flags)
{
    // A use-combo with no choice leaves its column out of what is written, rather than sending it
    // blank.
    if (Chosen(UseVLanComBo).isEmpty())
        flags.exclude({UseVlan});
    if (Chosen(Use8021pComBo).isEmpty())
        flags.exclude({UseDot1p});
    if (Chosen(UseEthTypeCombo).isEmpty())
        flags.exclude({UseEthernetType});
    // For example, "dst-mac-addr" keeps the state and the destination mask but drops the source
    // mask. An empty state or "other" drops all three MAC columns.
    const QString state = Chosen(MacMaskStateComBo);
    if (state.isEmpty() || state == QLatin1String("other"))
        flags.exclude({MacMaskState, SourceMacMask, DestinationMacMask});
    else if (state == QLatin1String("dst-mac-addr"))
        flags.exclude({SourceMacMask});
    else if (state == QLatin1String("src-mac-addr"))
        flags.exclude({DestinationMacMask});
    // These run after the state rules, so a mask that the state keeps is still dropped when its
    // edit is empty.
    ExcludeWhenEmpty(flags, MacMaskDstEdit, DestinationMacMask);
    ExcludeWhenEmpty(flags, MacAddMaskSourceEdit, SourceMacMask);
    if (edt_vlanmask)
        ExcludeWhenEmpty(flags, edt_vlanmask, VlanMask);
}
