#pragma once
// The IP ranges of the multicast VLANs: one row per range (VLAN, first and
// last group address). Add opens TIGMPMulticastVLANGroupAddForm, Delete
// destroys the selected range. The window keeps no ready flag: it closes
// at any time, stopping its read.
#include "windows/TableEditorForm.h"

class NmSNMPRequest2Edits;
class QPushButton;
class QStatusBar;
class QTreeWidget;
class TIGMPMulticastVLANGroupAddForm;

class TIGMPMulticastVlanForm : public TableEditorForm {
    Q_OBJECT
public:
    enum Column { VlanId = 0, FromIp = 1, ToIp = 2, Status = 3 };
    // Position of "destroy" in the dialog's status combo (the row-status list).
    static constexpr int StatusDestroy = 5;
    static constexpr char DialogCaption[] = "IGMP Multicast VLAN Group (Add): ";

    explicit TIGMPMulticastVlanForm(QWidget* owner = nullptr);
    ~TIGMPMulticastVlanForm() override;

    QTreeWidget* ListView1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QPushButton* btnGet = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnClose = nullptr;
    // The add dialog, made with the window and freed with it.
    TIGMPMulticastVLANGroupAddForm* GroupAddForm = nullptr;

    NmSNMPRequest2Edits* TableBinding() const { return m_table; }

    void btnGetClick();
    void btnAddClick();
    void btnDeleteClick();

private:
    void ListView1Click();
    // Stops a running read and waits (bounded) until the binding is idle.
    bool StopAndWaitIdle();
    void WriteNewRange();

    NmSNMPRequest2Edits* m_table = nullptr;
};
