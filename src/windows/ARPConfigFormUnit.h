#pragma once
// The ARP table: the MAC address learnt or configured for each IP address
// on an interface. Add and Edit open TARPAddEdit (double-clicking a row is
// Edit); Delete destroys the selected entry.
#include "windows/DialogTableForm.h"

class TARPAddEdit;

class TARPConfigForm : public DialogTableForm {
    Q_OBJECT
public:
    enum Column { InterfaceIndex = 0, IpType = 1, IpAddress = 2, MacAddress = 3, Type = 4, State = 5, RowStatus = 6 };
    // Positions in the dialog's combo boxes.
    static constexpr int IpTypeIpv4 = 1;
    static constexpr int TypeStatic = 3;
    static constexpr int StatusActive = 0;
    static constexpr int StatusCreateAndGo = 1;
    static constexpr int StatusDestroy = 2;

    explicit TARPConfigForm(QWidget* owner = nullptr);
    ~TARPConfigForm() override;

    QTreeWidget* LV_ipNetToPhysicalEntry = nullptr;
    // The add and edit dialog, made with the window and freed with it.
    TARPAddEdit* ARPAddEdit = nullptr;

    void AddBtnClick() override;
    void EditBtnClick() override;
    void DeleteBtnClick() override;

protected:
    void SelectionChanged() override { m_addOpenedSinceClick = false; }

private:
    // What the dialog held before an Add emptied it: the selected entry,
    // which Edit shows again.
    struct DialogContents {
        QString index, address, mac;
        int ipType = -1, type = -1, state = -1;
    };
    DialogContents SaveDialog() const;
    void RestoreDialog(const DialogContents& contents);
    bool WriteEntry();

    bool m_adding = false;
    bool m_addOpenedSinceClick = false;
    DialogContents m_saved;
};
