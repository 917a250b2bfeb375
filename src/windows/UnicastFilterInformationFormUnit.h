#pragma once
// Static unicast filters: which port a frame for a MAC address in a VLAN
// may go to. Add (the button SetBtn) makes a permanent entry for the VLAN
// and MAC address typed, Delete marks the selected one invalid.
#include "windows/TableEditorForm.h"

class TUnicastFilterInformationForm : public TableEditorForm {
    Q_OBJECT
public:
    static constexpr char InputVidAndMac[] = "Please input VID and MAC Address!";
    static constexpr char OnePortOnly[] = "Allow To Go To Port just for one Port.";
    static constexpr char SelectEntryToDelete[] = "Please select which entry you want to delete.";
    enum Column { VlanId = 0, UnicastAddressColumn = 1, ReceivePort = 2, AllowedToGoTo = 3, Status = 4 };
    // Positions in UStatus.
    static constexpr int StatusInvalid = 0;
    static constexpr int StatusPermanent = 1;

    explicit TUnicastFilterInformationForm(QWidget* owner = nullptr);
    ~TUnicastFilterInformationForm() override;

    QTreeWidget* LV_dot1qStaticUnicastEntry = nullptr;
    QLineEdit* ED_UnicastVID = nullptr;
    QLineEdit* UnicastAddress = nullptr;
    QComboBox* UStatus = nullptr;
    QGroupBox* GB_AllowToGoToPort = nullptr;
    TPortUitForm* AllowedGrid = nullptr;

    void RefreshBtnClick();
    void SetBtnClick();
    void DeleteBtnClick();

private:
    void RowClicked();
    void ClearDetail();
    void LockIndexEdits(bool locked);
    void HideReceivePortColumn();
};
