#pragma once
// IP masks of the ACL: which IPv4 header fields an access profile looks at
// (VLAN, addresses with their masks, DSCP, the protocol and its options,
// TCP/UDP port masks, TCP flag bits, a protocol ID) and a VLAN mask. The
// CPU interface filtering IP mask window is the same window on its own
// table (TCPUIPMaskInformationForm), with a protocol ID mask and a user
// mask where this one has a protocol ID and a VLAN mask.
#include "windows/AccessProfileMaskForm.h"

class TIPMaskInformationForm : public AccessProfileMaskForm {
    Q_OBJECT
public:
    // Descriptor positions of the IP mask table (the CPU table differs at
    // 16 and 17, see CpuColumn).
    enum Column {
        ProfileId = 0, UseVlan, AddressMaskState, SourceIpMask, DestinationIpMask, UseDscp, UseProtocolType,
        IcmpOption, IgmpOption, TcpOption, UdpOption, SourcePortMask, DestinationPortMask, TcpFlagBit,
        TcpFlagBitMask, ProtocolIdOption, ProtocolId, VlanMask, RowStatus
    };
    enum CpuColumn { CpuProtocolIdMask = 16, CpuUserMask = 17, CpuRowStatus = 18 };
    static constexpr char MaskIdMustBeSet[] = "IP Mask ID must be set.";
    static constexpr char InvalidMask[] = "Invalid Mask!";
    static constexpr char InvalidValue[] = "Please input a valid value";
    static constexpr char Duplicate[] = "There is already a record with the same IP Mask ID. Please modified it.";
    static constexpr char MustBeCreateAndGo[] = "Row Status must be createAndGo.";
    // Positions in the row status box (active, createAndGo, destroy).
    static constexpr int StatusCreateAndGo = 1;

    explicit TIPMaskInformationForm(QWidget* owner = nullptr);
    ~TIPMaskInformationForm() override;

    QLineEdit* IPIDEdit = nullptr;
    QComboBox* UseVLANComboBox = nullptr;
    QComboBox* IpAddMaskStateComboBox = nullptr;
    QLineEdit* IpAddMaskSrcEdit = nullptr;
    QLineEdit* IpAddMaskDstEdit = nullptr;
    QComboBox* UseDSCPComBo = nullptr;
    QComboBox* UseProTypeComBo = nullptr;
    QComboBox* cbb_icmp = nullptr; // ICMPOpetionComboBo in the CPU window
    QComboBox* cbb_igmp = nullptr; // IGMPOpetionComboBo in the CPU window
    QComboBox* TCPOptionComBo = nullptr;
    QComboBox* UDPOptionComBo = nullptr;
    QLineEdit* TCPUDPSrcMaskEdit = nullptr;
    QLineEdit* TCPUDPDstPortMaskEdit = nullptr;
    QComboBox* TCPFlagBitOptionComBo = nullptr;
    QLineEdit* TCPFlagBitMaskEdit = nullptr;
    QComboBox* ProOptionComBo = nullptr;
    QLineEdit* ProIDMaskEdit = nullptr; // the protocol ID here, the user mask in the CPU window
    QLineEdit* edt_VLANMask = nullptr;  // none in the CPU window
    QLineEdit* ProtoIDEdit = nullptr;   // hidden here; the protocol ID mask in the CPU window
    QComboBox* RowStatusComBo = nullptr;

protected:
    // The CPU interface filtering variant.
    struct CpuVariant {};
    TIPMaskInformationForm(QWidget* owner, CpuVariant);

    bool CheckAdd() override;
    void ChooseColumns(NmVarFlagGuard& flags) override;
    void PrepareValues() override;
    void Reset() override;

private:
    void Build();
    bool CheckPortMasks();

    bool m_cpu = false;
};
