#pragma once
// IPv6 masks of the ACL: class, flow label, the source address mask, and
// the TCP or UDP port masks. Only the controls that the chosen protocol and
// options use are enabled, so an Add carries what the controls show.
#include "windows/AccessProfileMaskForm.h"

class QLabel;

class TIPv6MaskInfoForm : public AccessProfileMaskForm {
    Q_OBJECT
public:
    enum Column {
        ProfileId = 0, MaskClass, FlowLabel, MaskState, SourceMask, RowStatus, ProtocolType, TcpOption, UdpOption,
        SourcePortMask, DestinationPortMask
    };
    static constexpr char MaskIdMustBeSet[] = "IPv6 Mask ID must be set.";
    static constexpr char Duplicate[] = "There is already a record with the same IPv6 Mask ID. Please modify it.";
    static constexpr char MustBeCreateAndGo[] = "Row Status must be createAndGo.";
    static constexpr char InvalidMask[] = "Invalid Mask!";
    // Positions in the six-value row status box.
    static constexpr int StatusCreateAndGo = 3;
    static constexpr int StatusDestroy = 5;

    explicit TIPv6MaskInfoForm(QWidget* owner = nullptr);
    ~TIPv6MaskInfoForm() override;

    QLineEdit* edtMaskID = nullptr;
    QComboBox* cbxMaskClass = nullptr;
    QComboBox* cbxMaskFlowlabel = nullptr;
    QComboBox* cbxMaskState = nullptr;
    QLineEdit* edtSrcMask = nullptr;
    QLineEdit* edtDstMask = nullptr; // shown, bound to nothing
    QComboBox* cbxStatus = nullptr;
    QComboBox* ProtoTypeCombo = nullptr;
    QComboBox* TCPOptionCombo = nullptr;
    QComboBox* UDPOptionCombo = nullptr;
    QLineEdit* SourcePortEdit = nullptr;
    QLineEdit* DstPortEdit = nullptr;
    QLineEdit* NameEdit = nullptr;   // bound to nothing
    QLineEdit* EntiesEdit = nullptr; // bound to nothing, disabled
    QComboBox* cbxOwner = nullptr;   // bound to nothing, disabled
    QLabel* Static = nullptr;

protected:
    bool CheckAdd() override;
    void ChooseColumns(NmVarFlagGuard& flags) override;
    void Reset() override;
    void RowSelected(bool selected) override;
    void FormClose() override;

private:
    void SelectOpeningItems();
    void ApplyProtocolRule();
    void ApplyStateRule();
    static void Enable(QWidget* control, bool enabled);
};
