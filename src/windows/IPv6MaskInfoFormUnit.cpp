/*
 * Builds the IPv6 mask window on AccessProfileMaskForm and keeps its controls' enabled state in
 * step with the protocol, option and state boxes. ApplyProtocolRule and ApplyStateRule run
 * whenever those boxes change, after SelectOpeningItems, and after a row selection. CheckAdd
 * validates only enabled, non-empty masks, and ChooseColumns drops the columns those same boxes
 * leave unused. The name, destination mask, unused entries and owner controls are shown but bound
 * to no column, so Reset clears the three edits itself.
 */
#include "windows/IPv6MaskInfoFormUnit.h"

#include "data/DataAccessProfileForms.h"
#include "generator/NamedControl.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "mgmtlib/NmVarFlagGuard.h"
#include "windows/FormRegistry.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QTreeWidget>

namespace {
const FormRegistrar<TIPv6MaskInfoForm> registered;

using C = TIPv6MaskInfoForm;

// Positions in the protocol box and in the option boxes.
constexpr int ProtocolNone = 0;
// These are item positions that the code compares with currentIndex, so reordering a box's items
// changes what is enabled and sent.
constexpr int ProtocolTcp = 1;
constexpr int ProtocolUdp = 2;
constexpr int OptionOther = 0;
constexpr int OptionDestination = 1;
constexpr int OptionSource = 2;
// OptionBoth enables both port edits, and ChooseColumns then excludes neither mask.
constexpr int OptionBoth = 3;
// Positions in the state box.
constexpr int StateOther = 0;

AccessProfileMaskForm::Traits ipv6Traits()
{
    // This row status box has six items, so createAndGo is position 3 and destroy position 5.
    AccessProfileMaskForm::Traits traits{DataAccessProfileForms::ipv6MaskTable, C::RowStatus, C::StatusCreateAndGo,
                                         C::StatusDestroy, {}};
    traits.names = {"LV_IPv6Mask", "GetButton", "AddButton", "DeleteButton", "CloseButton"};
    return traits;
}

} // namespace

TIPv6MaskInfoForm::TIPv6MaskInfoForm(QWidget* owner) : AccessProfileMaskForm(owner, ipv6Traits())
{
    NameAfterClass(this);
    setWindowTitle(QStringLiteral("IPv6 Mask"));
    VRX_NAMED(edtMaskID, this);
    BindKey(edtMaskID, QStringLiteral("%i{n1x512l3}"));
    AddField(QStringLiteral("Profile ID"), edtMaskID);
    AddField(QStringLiteral("IPv6 Mask Name"), VRX_NAMED(NameEdit, this));
    AddField(QStringLiteral("Class"), BindCombo(VRX_NAMED(cbxMaskClass, this), MaskClass, 1));
    AddField(QStringLiteral("Flow label"), BindCombo(VRX_NAMED(cbxMaskFlowlabel, this), FlowLabel, 1));
    AddField(QStringLiteral("IP Address Mask State"), BindCombo(VRX_NAMED(cbxMaskState, this), MaskState, 0));
    AddField(QStringLiteral("Source IPv6 Mask"),
             BindMaskEdit(VRX_NAMED(edtSrcMask, this), SourceMask, QStringLiteral("%h{l32}")));
    // Destination Mask is laid out but bound to no column, so nothing typed there is sent.
    AddField(QStringLiteral("Destination Mask"), VRX_NAMED(edtDstMask, this));
    AddField(QStringLiteral("Use Proto Type"), BindCombo(VRX_NAMED(ProtoTypeCombo, this), ProtocolType, 0));
    AddField(QStringLiteral("TCP Option"), BindCombo(VRX_NAMED(TCPOptionCombo, this), TcpOption, 0));
    AddField(QStringLiteral("UDP Option"), BindCombo(VRX_NAMED(UDPOptionCombo, this), UdpOption, 0));
    AddField(QStringLiteral("TCP or UDP Source Port Mask"),
             BindMaskEdit(VRX_NAMED(SourcePortEdit, this), SourcePortMask, QStringLiteral("%s{l4f}")));
    AddField(QStringLiteral("TCP or UDP Destination Port Mask"),
             BindMaskEdit(VRX_NAMED(DstPortEdit, this), DestinationPortMask, QStringLiteral("%s{l4f}")));
    AddField(QStringLiteral("Unused Rule Entries"), VRX_NAMED(EntiesEdit, this));
    EntiesEdit->setEnabled(false);
    VRX_NAMED(cbxOwner, this);
    cbxOwner->addItems({QStringLiteral("ACL"), QStringLiteral("CPU Interface Filtering")});
    // Owner is fixed at "CPU Interface Filtering" and can't be changed.
    cbxOwner->setCurrentIndex(1);
    cbxOwner->setEnabled(false);
    AddField(QStringLiteral("Owner"), cbxOwner);
    // Unlike the IP mask window, the row status box starts at createAndGo.
    BindRowStatus(VRX_NAMED(cbxStatus, this), StatusCreateAndGo);
    AddField(QStringLiteral("Row Status"), cbxStatus);
    AddField(QStringLiteral("Rows"), VRX_NAMED(Static, this));
    CountRows(List(), Static);

    // These are connected before SelectOpeningItems, so later item changes rerun the rules.
    // SelectOpeningItems also calls the rules directly, because setting an index that is already
    // current emits no change signal.
    for (QComboBox* box : {ProtoTypeCombo, TCPOptionCombo, UDPOptionCombo})
        connect(box, &QComboBox::currentIndexChanged, this, [this] { ApplyProtocolRule(); });
    connect(cbxMaskState, &QComboBox::currentIndexChanged, this, [this] { ApplyStateRule(); });
    SelectOpeningItems();
    FinishOpening();
}

TIPv6MaskInfoForm::~TIPv6MaskInfoForm() = default;

// The opening items are class and flow label at item 1, state at other, protocol at none and both
// options at other. These disable both option boxes, both port edits and the source mask.
void TIPv6MaskInfoForm::SelectOpeningItems()
{
    cbxMaskClass->setCurrentIndex(1);
    cbxMaskFlowlabel->setCurrentIndex(1);
    cbxMaskState->setCurrentIndex(StateOther);
    cbxStatus->setCurrentIndex(StatusCreateAndGo);
    ProtoTypeCombo->setCurrentIndex(ProtocolNone);
    TCPOptionCombo->setCurrentIndex(OptionOther);
    UDPOptionCombo->setCurrentIndex(OptionOther);
    ApplyProtocolRule();
    ApplyStateRule();
}

// Besides enabling the control, paints its edit area with the application's Base colour, or with
// its Button colour when disabled.
void TIPv6MaskInfoForm::Enable(QWidget* control, bool enabled)
{
    control->setEnabled(enabled);
    QPalette colours = control->palette();
    // The window colour when enabled, the button face when not.
    const QPalette standard = QApplication::palette();
    colours.setColor(QPalette::Base, standard.color(enabled ? QPalette::Base : QPalette::Button));
    control->setPalette(colours);
}

// Only the chosen protocol's option box stays enabled, and the other box is put back to other;
// that setCurrentIndex may rerun this method through its signal. With none, option stays null, so
// both boxes and both port edits are disabled. Example: udp with option item 3 enables both port
// edits, and with item 1 only the destination edit.
void TIPv6MaskInfoForm::ApplyProtocolRule()
{
    const int protocol = ProtoTypeCombo->currentIndex();
    QComboBox* option = nullptr;
    if (protocol == ProtocolTcp) {
        option = TCPOptionCombo;
        UDPOptionCombo->setCurrentIndex(OptionOther);
    } else if (protocol == ProtocolUdp) {
        option = UDPOptionCombo;
        TCPOptionCombo->setCurrentIndex(OptionOther);
    }
    Enable(TCPOptionCombo, option == TCPOptionCombo);
    Enable(UDPOptionCombo, option == UDPOptionCombo);
    const int chosen = option ? option->currentIndex() : OptionOther;
    Enable(DstPortEdit, chosen == OptionDestination || chosen == OptionBoth);
    Enable(SourcePortEdit, chosen == OptionSource || chosen == OptionBoth);
}

void TIPv6MaskInfoForm::ApplyStateRule()
{
    // currentIndex is -1 when no item is selected, which also keeps the source mask disabled.
    Enable(edtSrcMask, cbxMaskState->currentIndex() != StateOther && cbxMaskState->currentIndex() >= 0);
}

void TIPv6MaskInfoForm::Reset()
{
    AccessProfileMaskForm::Reset();
    for (QLineEdit* edit : {edtDstMask, EntiesEdit, NameEdit})
        edit->clear();
    // Back to the items the window opens with, so that an Add after a
    // reset sends a value for every box.
    SelectOpeningItems();
}

// While a row is selected, the name and the row status can't be edited. The two rules run after
// the base handler, so their enabling decides the protocol, option and source mask controls.
void TIPv6MaskInfoForm::RowSelected(bool selected)
{
    AccessProfileMaskForm::RowSelected(selected);
    NameEdit->setEnabled(!selected);
    cbxStatus->setEnabled(!selected);
    ApplyProtocolRule();
    ApplyStateRule();
}

// Order: the ID is set, it is not already listed, the status is createAndGo, then the masks. A
// mask is checked only when it is enabled and non-empty, so a disabled source mask still holding
// old text passes.
bool TIPv6MaskInfoForm::CheckAdd()
{
    if (edtMaskID->text().isEmpty())
        return Refuse(edtMaskID, QLatin1String(MaskIdMustBeSet));
    if (KeyListed())
        return Refuse(edtMaskID, QLatin1String(Duplicate));
    if (cbxStatus->currentIndex() != StatusCreateAndGo)
        return Refuse(cbxStatus, QLatin1String(MustBeCreateAndGo));
    // Typed masks must fill their columns: 16 octets, and 2 for a port.
    if (edtSrcMask->isEnabled() && !edtSrcMask->text().isEmpty() && !HasHexDigits(edtSrcMask->text(), 32))
        return Refuse(edtSrcMask, QLatin1String(InvalidMask));
    for (QLineEdit* port : {SourcePortEdit, DstPortEdit})
        if (port->isEnabled() && !port->text().isEmpty() && !HasHexDigits(port->text(), 4))
            return Refuse(port, QLatin1String(InvalidMask));
    return true;
}

// State other drops the state and the source mask. Protocol none drops the range from ProtocolType
// to DestinationPortMask. tcp or udp drops the other protocol's option, then the port masks its
// own option doesn't name. Empty edits are dropped last, whatever the boxes say.
void TIPv6MaskInfoForm::ChooseColumns(NmVarFlagGuard& flags)
{
    if (cbxMaskState->currentIndex() == StateOther)
        flags.exclude({MaskState, SourceMask});
    const int protocol = ProtoTypeCombo->currentIndex();
    if (protocol == ProtocolNone) {
        ExcludeRange(flags, ProtocolType, DestinationPortMask);
    } else if (protocol == ProtocolTcp || protocol == ProtocolUdp) {
        flags.exclude({protocol == ProtocolTcp ? UdpOption : TcpOption});
        const int option = (protocol == ProtocolTcp ? TCPOptionCombo : UDPOptionCombo)->currentIndex();
        if (option == OptionOther)
            flags.exclude({SourcePortMask, DestinationPortMask});
        else if (option == OptionDestination)
            flags.exclude({SourcePortMask});
        else if (option == OptionSource)
            flags.exclude({DestinationPortMask});
    }
    // An empty mask edit has nothing to send.
    ExcludeWhenEmpty(flags, edtSrcMask, SourceMask);
    ExcludeWhenEmpty(flags, SourcePortEdit, SourcePortMask);
    ExcludeWhenEmpty(flags, DstPortEdit, DestinationPortMask);
}

void TIPv6MaskInfoForm::FormClose()
{
    // The selection is cleared first, so the base close runs with no row selected.
    List()->clearSelection();
    AccessProfileMaskForm::FormClose();
}
