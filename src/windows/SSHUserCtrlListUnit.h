#pragma once
// The SSH users and how each authenticates. Edit (or a double click)
// opens the dialog on the selected user; host-based users also name the
// host they log in from.
#include "windows/TableEditorForm.h"

class TSSHUserCtrlEdit;

class TSSHUserCtrlList : public TableEditorForm {
    Q_OBJECT
public:
    // Descriptor positions of the SSH user table.
    enum Column { UserName = 0, AuthMode = 1, HostName = 2, HostIp = 3 };

    explicit TSSHUserCtrlList(QWidget* owner = nullptr);
    ~TSSHUserCtrlList() override;

    QTreeWidget* lvData = nullptr;
    QLabel* StaticText = nullptr; // the row count, beside "Sample"
    QPushButton* btnRefresh = nullptr;
    QPushButton* btnEdit = nullptr;
    QStatusBar* statBar = nullptr;
    TSSHUserCtrlEdit* EditDialog = nullptr;

    void btnRefreshClick();
    void btnEditClick();
    void btnCloseClick();
    // The dialog's Set: writes the user's row; false when the device refused.
    bool WriteUser(bool hostBased);

protected:
    void FormClose() override;

private:
    void FormCreate();
    void lvDataClick();
};
