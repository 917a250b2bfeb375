/*
 * Builds the IP mask window and its CPU interface filtering variant on AccessProfileMaskForm, and
 * decides what an Add checks and sends. Build lays out the same fields for both. m_cpu chooses the
 * key format and two control names, and decides whether the last two edits map to the protocol ID
 * and VLAN mask or to the CPU protocol ID mask and user mask. CheckAdd refuses bad input field by
 * field. ChooseColumns then drops each column that the chosen state, options and protocol leave
 * unused, or whose edit is empty. PrepareValues turns a typed hexadecimal protocol ID into a
 * number only while the values are taken.
 */
#include "windows/IPMaskInformationFormUnit.h"

#include "data/DataAccessProfileForms.h"
#include "generator/NamedControl.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "mgmtlib/NmSNMPVarList.h"
#include "mgmtlib/NmVarFlagGuard.h"
#include "panel/FormInputChecks.h"
#include "windows/FormRegistry.h"

#include <QComboBox>
#include <QLineEdit>

#include <vector>

namespace {
// A file-scope FormRegistrar object for this form type, built during static initialisation.
const FormRegistrar<TIPMaskInformationForm> registered;

using C = TIPMaskInformationForm;

// Which columns each protocol type leaves out of an Add.
struct ProtocolColumns {
    // Matched against the chosen text of UseProTypeComBo, not against its index.
    const char* protocol;
    // ChooseColumns passes these columns one by one to flags.exclude.
    std::vector<int> excluded;
};

// A protocol text with no entry here excludes nothing. tcp keeps both port masks and the flag
// bits, while udp keeps the port masks but drops the flag bits. For example, choosing udp leaves
// out IcmpOption, IgmpOption, TcpOption, TcpFlagBit, TcpFlagBitMask, ProtocolIdOption and
// ProtocolId.
const std::vector<ProtocolColumns> ipProtocolColumns = {
    {"none", {C::IcmpOption, C::IgmpOption, C::TcpOption, C::UdpOption, C::SourcePortMask, C::DestinationPortMask,
              C::TcpFlagBit, C::TcpFlagBitMask, C::ProtocolIdOption, C::ProtocolId}},
    {"icmp", {C::IgmpOption, C::TcpOption, C::UdpOption, C::SourcePortMask, C::DestinationPortMask, C::TcpFlagBit,
              C::TcpFlagBitMask, C::ProtocolIdOption, C::ProtocolId}},
    {"igmp", {C::IcmpOption, C::TcpOption, C::UdpOption, C::SourcePortMask, C::DestinationPortMask, C::TcpFlagBit,
              C::TcpFlagBitMask, C::ProtocolIdOption, C::ProtocolId}},
    {"tcp", {C::IcmpOption, C::IgmpOption, C::UdpOption, C::ProtocolIdOption, C::ProtocolId}},
    {"udp", {C::IcmpOption, C::IgmpOption, C::TcpOption, C::TcpFlagBit, C::TcpFlagBitMask, C::ProtocolIdOption,
             C::ProtocolId}},
    {"protocolId", {C::IcmpOption, C::IgmpOption, C::TcpOption, C::UdpOption, C::SourcePortMask,
                    C::DestinationPortMask, C::TcpFlagBit, C::TcpFlagBitMask}},
};

// The CPU table: "none" leaves out the protocol type itself, and the user
// mask goes wherever the protocol ID goes.
const std::vector<ProtocolColumns> cpuProtocolColumns = {
    {"none", {C::UseProtocolType, C::IcmpOption, C::IgmpOption, C::TcpOption, C::UdpOption, C::SourcePortMask,
              C::DestinationPortMask, C::TcpFlagBit, C::TcpFlagBitMask, C::ProtocolIdOption, C::CpuProtocolIdMask,
              C::CpuUserMask}},
    {"icmp", {C::IgmpOption, C::TcpOption, C::UdpOption, C::SourcePortMask, C::DestinationPortMask, C::TcpFlagBit,
              C::TcpFlagBitMask, C::ProtocolIdOption, C::CpuProtocolIdMask, C::CpuUserMask}},
    {"igmp", {C::IcmpOption, C::TcpOption, C::UdpOption, C::SourcePortMask, C::DestinationPortMask, C::TcpFlagBit,
              C::TcpFlagBitMask, C::ProtocolIdOption, C::CpuProtocolIdMask, C::CpuUserMask}},
    {"tcp", {C::IcmpOption, C::IgmpOption, C::UdpOption, C::ProtocolIdOption, C::CpuProtocolIdMask, C::CpuUserMask}},
    {"udp", {C::IcmpOption, C::IgmpOption, C::TcpOption, C::TcpFlagBit, C::TcpFlagBitMask, C::ProtocolIdOption,
             C::CpuProtocolIdMask, C::CpuUserMask}},
    {"protocolId", {C::IcmpOption, C::IgmpOption, C::TcpOption, C::UdpOption, C::SourcePortMask,
                    C::DestinationPortMask, C::TcpFlagBit, C::TcpFlagBitMask}},
};

AccessProfileMaskForm::Traits ipTraits()
{
    // The IPv6 traits put C::StatusDestroy in the fourth field. The 2 here is the destroy position
    // in this window's three-item row status box (active, createAndGo, destroy).
    return {DataAccessProfileForms::ipMaskTable, C::RowStatus, C::StatusCreateAndGo, 2, {"LV_IPMask"}};
}

AccessProfileMaskForm::Traits cpuTraits()
{
    // CpuRowStatus is 18, the same position as RowStatus, so the two tables differ only at columns
    // 16 and 17.
    return {DataAccessProfileForms::cpuIpMaskTable, C::CpuRowStatus, C::StatusCreateAndGo, 2, {"LV_CPUIPMask"}};
}

bool usesDestination(const QString& option)
{
    // "dst-src-addr" counts for both directions, so usesDestination and usesSource are both true
    // for it.
    return option == QLatin1String("dst-addr") || option == QLatin1String("dst-src-addr");
}

bool usesSource(const QString& option)
{
    return option == QLatin1String("src-addr") || option == QLatin1String("dst-src-addr");
}

} // namespace

// m_cpu keeps its default of false here, and Build reads it.
TIPMaskInformationForm::TIPMaskInformationForm(QWidget* owner) : AccessProfileMaskForm(owner, ipTraits())
{
    setWindowTitle(QStringLiteral("IP Mask"));
    Build();
}

// m_cpu is set in the initialiser list, so it is already true when Build runs.
TIPMaskInformationForm::TIPMaskInformationForm(QWidget* owner, CpuVariant)
    : AccessProfileMaskForm(owner, cpuTraits()), m_cpu(true)
{
    setWindowTitle(QStringLiteral("IP Mask (CPU Interface Filtering)"));
    Build();
}

TIPMaskInformationForm::~TIPMaskInformationForm() = default;

void TIPMaskInformationForm::Build()
{
    NameAfterClass(this);
    VRX_NAMED(IPIDEdit, this);
    // The key edit gets a different format in the CPU window than in the IP window.
    BindKey(IPIDEdit, m_cpu ? QStringLiteral("%i{n1x3}") : QStringLiteral("%i{n1x512l3}"));
    AddField(QStringLiteral("IP Mask ID"), IPIDEdit);
    AddField(QStringLiteral("Use VLAN"), BindCombo(VRX_NAMED(UseVLANComboBox, this), UseVlan, 0));
    AddField(QStringLiteral("IP Address Mask State"),
             BindCombo(VRX_NAMED(IpAddMaskStateComboBox, this), AddressMaskState, 0));
    AddField(QStringLiteral("IP Address Mask Source"),
             BindMaskEdit(VRX_NAMED(IpAddMaskSrcEdit, this), SourceIpMask, QStringLiteral("%s")));
    AddField(QStringLiteral("IP Address Mask Destination"),
             BindMaskEdit(VRX_NAMED(IpAddMaskDstEdit, this), DestinationIpMask, QStringLiteral("%s")));
    AddField(QStringLiteral("Use DSCP"), BindCombo(VRX_NAMED(UseDSCPComBo, this), UseDscp, 1));
    AddField(QStringLiteral("Use Protocol Type"), BindCombo(VRX_NAMED(UseProTypeComBo, this), UseProtocolType, 0));
    // The ICMP and IGMP combos take different names per variant, so NamedControl is given the name
    // explicitly instead of going through VRX_NAMED.
    cbb_icmp = NamedControl<QComboBox>(m_cpu ? "ICMPOpetionComboBo" : "cbb_icmp", this);
    cbb_igmp = NamedControl<QComboBox>(m_cpu ? "IGMPOpetionComboBo" : "cbb_igmp", this);
    AddField(QLatin1String(m_cpu ? "ICMP Opetion" : "ICMP Option"), BindCombo(cbb_icmp, IcmpOption, 0));
    AddField(QLatin1String(m_cpu ? "IGMP Opetion" : "IGMP Option"), BindCombo(cbb_igmp, IgmpOption, 0));
    AddField(QStringLiteral("TCP Option"), BindCombo(VRX_NAMED(TCPOptionComBo, this), TcpOption, 0));
    AddField(QStringLiteral("UDP Option"), BindCombo(VRX_NAMED(UDPOptionComBo, this), UdpOption, 0));
    AddField(QStringLiteral("TCP or UDP Srouce Port Mask"),
             BindMaskEdit(VRX_NAMED(TCPUDPSrcMaskEdit, this), SourcePortMask, QStringLiteral("%s")));
    AddField(QStringLiteral("TCP or UDP Destination Port Mask"),
             BindMaskEdit(VRX_NAMED(TCPUDPDstPortMaskEdit, this), DestinationPortMask, QStringLiteral("%s")));
    AddField(QStringLiteral("TCP Flag Bit Option"), BindCombo(VRX_NAMED(TCPFlagBitOptionComBo, this), TcpFlagBit, 1));
    AddField(QStringLiteral("TCP Flag Bit Mask (0-63)"),
             BindMaskEdit(VRX_NAMED(TCPFlagBitMaskEdit, this), TcpFlagBitMask, QStringLiteral("%i")));
    AddField(QStringLiteral("Protocol ID Option"), BindCombo(VRX_NAMED(ProOptionComBo, this), ProtocolIdOption, 1));
    // Both edits are created in either variant. The branch below decides what they bind to, and
    // the IP window hides ProtoIDEdit.
    VRX_NAMED(ProtoIDEdit, this);
    VRX_NAMED(ProIDMaskEdit, this);
    // In the CPU window ProtoIDEdit holds the protocol ID mask and ProIDMaskEdit the user mask. In
    // the IP window ProIDMaskEdit holds the protocol ID, and only that window creates
    // edt_VLANMask.
    if (m_cpu) {
        AddField(QStringLiteral("Proto ID Mask(0-255)"),
                 BindMaskEdit(ProtoIDEdit, CpuProtocolIdMask, QStringLiteral("%i")));
        AddField(QStringLiteral("User Mask"), BindMaskEdit(ProIDMaskEdit, CpuUserMask, QStringLiteral("%s{l8}")));
        BindRowStatus(VRX_NAMED(RowStatusComBo, this), 0);
    } else {
        AddField(QStringLiteral("User Mask"), BindMaskEdit(ProIDMaskEdit, ProtocolId, QStringLiteral("%s")));
        AddField(QStringLiteral("VLAN Mask"),
                 BindMaskEdit(VRX_NAMED(edt_VLANMask, this), VlanMask, QStringLiteral("%s{l4f}")));
        // Bound to nothing and never shown.
        ProtoIDEdit->hide();
        BindRowStatus(VRX_NAMED(RowStatusComBo, this), 0);
    }
    // The row status box is laid out after whichever variant's fields were added.
    AddField(QStringLiteral("Row Status"), RowStatusComBo);
    FinishOpening();
}

void TIPMaskInformationForm::Reset()
{
    AccessProfileMaskForm::Reset();
    // ProtoIDEdit is cleared on top of the base reset. In the CPU window, an empty ProtoIDEdit is
    // what keeps CpuProtocolIdMask out of the next Add.
    ProtoIDEdit->clear();
}

// A port mask is checked only when the TCP or the UDP option names its direction and the edit is
// not empty. A non-empty mask must then pass HasHexDigits with 4. For example, TCP "dst-addr" with
// UDP "src-addr" checks both edits, while "other" on both checks neither.
bool TIPMaskInformationForm::CheckPortMasks()
{
    const QString tcp = Chosen(TCPOptionComBo);
    const QString udp = Chosen(UDPOptionComBo);
    if ((usesDestination(tcp) || usesDestination(udp)) && !TCPUDPDstPortMaskEdit->text().isEmpty()
        && !HasHexDigits(TCPUDPDstPortMaskEdit->text(), 4))
        return Refuse(TCPUDPDstPortMaskEdit, QLatin1String(InvalidMask));
    if ((usesSource(tcp) || usesSource(udp)) && !TCPUDPSrcMaskEdit->text().isEmpty()
        && !HasHexDigits(TCPUDPSrcMaskEdit->text(), 4))
        return Refuse(TCPUDPSrcMaskEdit, QLatin1String(InvalidMask));
    return true;
}

// The checks run in order and stop at the first refusal: the ID, the address masks, the protocol
// ID or user mask, the CPU protocol ID mask, the port masks, the flag bit mask, the VLAN mask, a
// duplicate ID and last the row status. An empty edit passes every check, and ChooseColumns leaves
// it out of the Add.
bool TIPMaskInformationForm::CheckAdd()
{
    if (IPIDEdit->text().isEmpty())
        return Refuse(IPIDEdit, QLatin1String(MaskIdMustBeSet));
    const QString state = Chosen(IpAddMaskStateComboBox);
    // "dst-src-ip-addr" sets both flags, so both address edits are checked.
    const bool source = state == QLatin1String("src-ip-addr") || state == QLatin1String("dst-src-ip-addr");
    const bool destination = state == QLatin1String("dst-ip-addr") || state == QLatin1String("dst-src-ip-addr");
    if (source && !IpAddMaskSrcEdit->text().isEmpty() && !FormInputChecks::RequireDottedQuad(IpAddMaskSrcEdit))
        return false;
    if (destination && !IpAddMaskDstEdit->text().isEmpty() && !FormInputChecks::RequireDottedQuad(IpAddMaskDstEdit))
        return false;
    const QString protocol = Chosen(UseProTypeComBo);
    const bool protocolId = protocol == QLatin1String("protocolId");
    // The protocol ID is two hexadecimal digits; the CPU user mask eight.
    if (protocolId && Chosen(ProOptionComBo) == QLatin1String("enable") && !ProIDMaskEdit->text().isEmpty()
        && !HasHexDigits(ProIDMaskEdit->text(), m_cpu ? 8 : 2))
        return Refuse(ProIDMaskEdit, QLatin1String(InvalidMask));
    // Only the CPU window has this range. Any value from 0 to 255 is accepted, and 300 is refused.
    if (m_cpu && protocolId && !ProtoIDEdit->text().isEmpty()) {
        const int value = NumberOrMinusOne(ProtoIDEdit->text());
        if (value < 0 || value > 255)
            return Refuse(ProtoIDEdit, QLatin1String(InvalidValue));
    }
    // Port masks are checked only for tcp or udp; any other protocol skips CheckPortMasks.
    if ((protocol == QLatin1String("tcp") || protocol == QLatin1String("udp")) && !CheckPortMasks())
        return false;
    if (protocol == QLatin1String("tcp") && Chosen(TCPFlagBitOptionComBo) == QLatin1String("enable")
        && !TCPFlagBitMaskEdit->text().isEmpty()) {
        // 0 to 63 is accepted; 64 or anything below 0 is refused.
        const int value = NumberOrMinusOne(TCPFlagBitMaskEdit->text());
        if (value < 0 || value > 63)
            return Refuse(TCPFlagBitMaskEdit, QLatin1String(InvalidValue));
    }
    // The VLAN mask is two octets: four hexadecimal digits.
    if (!m_cpu && !edt_VLANMask->text().isEmpty() && !HasHexDigits(edt_VLANMask->text(), 4))
        return Refuse(edt_VLANMask, QLatin1String(InvalidMask));
    // The duplicate check runs after every field check, so a bad field is reported before a
    // duplicate ID.
    if (KeyListed())
        return Refuse(IPIDEdit, QLatin1String(Duplicate));
    // An Add is accepted only with createAndGo, position 1 in the row status box.
    if (RowStatusComBo->currentIndex() != StatusCreateAndGo)
        return Refuse(RowStatusComBo, QLatin1String(MustBeCreateAndGo));
    return true;
}

// The order matters: state exclusions, then option exclusions, then the loop that puts port masks
// back when an option names them, then the protocol table, and last the empty edits. Because the
// protocol table and the empty-edit exclusions come after that loop, a port mask it put back is
// still dropped when the protocol is not tcp or udp, or when its edit is empty.
void TIPMaskInformationForm::ChooseColumns(NmVarFlagGuard& flags)
{
    const QString state = Chosen(IpAddMaskStateComboBox);
    // "other" sends neither the state nor either address mask; "dst-src-ip-addr" excludes nothing
    // here.
    if (state == QLatin1String("other"))
        flags.exclude({AddressMaskState, SourceIpMask, DestinationIpMask});
    else if (state == QLatin1String("dst-ip-addr"))
        flags.exclude({SourceIpMask});
    else if (state == QLatin1String("src-ip-addr"))
        flags.exclude({DestinationIpMask});
    // Only the CPU window drops IcmpOption for "none"; in the IP window only the protocol table
    // decides about it.
    if (m_cpu && Chosen(cbb_icmp) == QLatin1String("none"))
        flags.exclude({IcmpOption});

    // The port masks go only where an option asks for them.
    if (TCPOptionComBo->currentIndex() == 0)
        m_cpu ? flags.exclude({SourcePortMask, DestinationPortMask})
              : flags.exclude({TcpOption, SourcePortMask, DestinationPortMask});
    // As with TCP, the IP window also drops the option column at position 0, while the CPU window
    // keeps it and drops only the two masks.
    if (UDPOptionComBo->currentIndex() == 0)
        m_cpu ? flags.exclude({SourcePortMask, DestinationPortMask})
              : flags.exclude({UdpOption, SourcePortMask, DestinationPortMask});
    // Both options are consulted. For example, TCP at position 0 with UDP "src-addr" first
    // excludes both masks, then includes SourcePortMask again.
    for (const QString& option : {Chosen(TCPOptionComBo), Chosen(UDPOptionComBo)}) {
        if (usesDestination(option))
            flags.include({DestinationPortMask});
        if (usesSource(option))
            flags.include({SourcePortMask});
    }
    if (Chosen(TCPFlagBitOptionComBo) == QLatin1String("disable"))
        flags.exclude({TcpFlagBitMask});
    // Only the CPU window ties the user mask to the protocol ID option.
    if (m_cpu && Chosen(ProOptionComBo) == QLatin1String("disable"))
        flags.exclude({CpuUserMask});

    const QString protocol = Chosen(UseProTypeComBo);
    // The table is chosen by variant, and only the entry whose text equals the chosen protocol
    // applies. The CPU "none" entry also drops UseProtocolType and the user mask.
    for (const ProtocolColumns& entry : m_cpu ? cpuProtocolColumns : ipProtocolColumns)
        if (protocol == QLatin1String(entry.protocol))
            for (const int column : entry.excluded)
                flags.exclude({column});
    // "other" on the chosen protocol's own option leaves that option column out.
    if (protocol == QLatin1String("tcp") && Chosen(TCPOptionComBo) == QLatin1String("other"))
        flags.exclude({TcpOption});
    if (protocol == QLatin1String("udp") && Chosen(UDPOptionComBo) == QLatin1String("other"))
        flags.exclude({UdpOption});

    // These come last, so an empty edit never sends its column, whatever the boxes above chose.
    ExcludeWhenEmpty(flags, TCPFlagBitMaskEdit, TcpFlagBitMask);
    ExcludeWhenEmpty(flags, IpAddMaskSrcEdit, SourceIpMask);
    ExcludeWhenEmpty(flags, IpAddMaskDstEdit, DestinationIpMask);
    ExcludeWhenEmpty(flags, TCPUDPSrcMaskEdit, SourcePortMask);
    ExcludeWhenEmpty(flags, TCPUDPDstPortMaskEdit, DestinationPortMask);
    if (m_cpu) {
        ExcludeWhenEmpty(flags, ProtoIDEdit, CpuProtocolIdMask);
        ExcludeWhenEmpty(flags, ProIDMaskEdit, CpuUserMask);
    } else {
        ExcludeWhenEmpty(flags, ProIDMaskEdit, ProtocolId);
        ExcludeWhenEmpty(flags, edt_VLANMask, VlanMask);
    }
}

// Example: with "1A" typed, the edit holds "26" while the base class takes the values, then "1A"
// again. Text that is not hexadecimal, and any text in the CPU window, is taken as typed.
void TIPMaskInformationForm::PrepareValues()
{
    // The protocol ID is typed as two hexadecimal digits but is a number
    // on the device: the edit holds the number while the values are taken.
    const QString typed = ProIDMaskEdit->text();
    bool hex = false;
    const int value = typed.toInt(&hex, 16);
    if (!m_cpu && hex)
        ProIDMaskEdit->setText(QString::number(value));
    AccessProfileMaskForm::PrepareValues();
    // Restoring the typed text keeps the hexadecimal form on screen, so a later CheckAdd sees the
    // same input.
    ProIDMaskEdit->setText(typed);
}
