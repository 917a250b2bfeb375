#pragma once
// Ethernet masks of the ACL: whether an access profile looks at the VLAN,
// the 802.1p priority and the Ethernet type, which MAC addresses it looks
// at with which masks, and a VLAN mask. The CPU interface filtering
// Ethernet mask window is the same window on its own table, without the
// VLAN mask (TCPUEthernetInformationForm).
#include "windows/AccessProfileMaskForm.h"

class TEthernetMaskInformationForm : public AccessProfileMaskForm {
    Q_OBJECT
public:
    enum Column {
        MaskId = 0, UseVlan, MacMaskState, SourceMacMask, DestinationMacMask, UseDot1p, UseEthernetType, VlanMask,
        RowStatus
    };
    // The CPU table has no VLAN mask: its row status comes at 7.
    static constexpr int CpuRowStatus = 7;
    static constexpr char Duplicate[] = "There is already a record with the same Ethernet Mask ID. Please modified it.";
    static constexpr char MustBeCreateAndGo[] = "Row Status must be createAndGo.";
    static constexpr char MaskIdMustBeSet[] = "Mask ID must be set";
    static constexpr char NotComplete[] = "Get data not complet";
    static constexpr char InvalidMask[] = "Invalid Mask!";
    static constexpr int StatusCreateAndGo = 1;

    explicit TEthernetMaskInformationForm(QWidget* owner = nullptr);
    ~TEthernetMaskInformationForm() override;

    QLineEdit* IDEdit = nullptr;
    QComboBox* UseVLanComBo = nullptr;
    QComboBox* MacMaskStateComBo = nullptr;
    QLineEdit* MacAddMaskSourceEdit = nullptr;
    QLineEdit* MacMaskDstEdit = nullptr;
    QComboBox* Use8021pComBo = nullptr;
    QComboBox* UseEthTypeCombo = nullptr;
    QLineEdit* edt_vlanmask = nullptr; // none in the CPU window
    QComboBox* RowStatusComBo = nullptr;

protected:
    struct CpuVariant {};
    TEthernetMaskInformationForm(QWidget* owner, CpuVariant);

    bool CheckAdd() override;
    void ChooseColumns(NmVarFlagGuard& flags) override;

private:
    void Build();

    bool m_cpu = false;
};
