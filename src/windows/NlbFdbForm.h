#pragma once
// The NLB forwarding entries: a MAC address (for multicast also a VLAN)
// forwarded to a fixed set of egress ports. The unicast and multicast
// windows differ only in their table and in the VLAN edit.
#include "windows/TableEditorForm.h"

struct NmSNMPVarDescriptor;

class NlbFdbForm : public TableEditorForm {
    Q_OBJECT
public:
    static constexpr char InputMac[] = "Please Input MAC Address!";
    static constexpr char InputVlanAndMac[] = "Please Input VLAN ID and MAC Address!";
    // Positions in UStatus (active, createAndGo, destroy).
    static constexpr int StatusCreateAndGo = 1;
    static constexpr int StatusDestroy = 2;

    QTreeWidget* LV_NlbFdbEntry = nullptr;
    QLineEdit* ED_MulticastVID = nullptr; // multicast only
    QLineEdit* ED_MACAddress = nullptr;
    QComboBox* UStatus = nullptr;
    TPortUitForm* EgressGrid = nullptr;

    void RefreshBtnClick();
    void SetBtnClick();
    void AddBtnClick();
    void DeleteBtnClick();

protected:
    // withVlan: the table's first index is a VLAN with its own edit.
    NlbFdbForm(QWidget* owner, const NmSNMPVarDescriptor* table, bool withVlan);
    void FormCreate();

private:
    void RowSelected();
    int Column(int withoutVlan) const { return withoutVlan + (m_withVlan ? 1 : 0); }

    const NmSNMPVarDescriptor* m_descriptors;
    bool m_withVlan;
};

class TNLBUnicastFDBForm : public NlbFdbForm {
    Q_OBJECT
public:
    explicit TNLBUnicastFDBForm(QWidget* owner = nullptr);
};

class TNLBMulticastFDBForm : public NlbFdbForm {
    Q_OBJECT
public:
    explicit TNLBMulticastFDBForm(QWidget* owner = nullptr);
};
