#pragma once
// Protocol VLAN ports: which VLAN (and priority) frames of a protocol
// group take on a port. Add and Edit open Tdot1vProtocolPortEdit
// (double-clicking a row is Edit); Delete destroys the selected row.
#include "windows/DialogTableForm.h"

class Tdot1vProtocolPortEdit;

class Tdot1vProtocolPortForm : public DialogTableForm {
    Q_OBJECT
public:
    enum Column { BasePort = 0, GroupId = 1, GroupVid = 2, GroupPriority = 3, RowStatus = 4 };
    // Positions in the dialog's combo boxes.
    static constexpr int PriorityNone = 0;
    static constexpr int StatusCreateAndGo = 1;
    static constexpr int StatusDestroy = 2;

    explicit Tdot1vProtocolPortForm(QWidget* owner = nullptr);
    ~Tdot1vProtocolPortForm() override;

    QTreeWidget* LV_dot1vProtocolPortEntry = nullptr;
    QStatusBar* statBar = nullptr;
    // The add and edit dialog, made with the window and freed with it.
    Tdot1vProtocolPortEdit* dot1vProtocolPortEdit = nullptr;

    void AddBtnClick() override;
    void EditBtnClick() override;
    void DeleteBtnClick() override;

private:
    bool WriteRow();

    // Set while the dialog edits an existing row, clear while it adds one.
    bool m_editing = false;
};
