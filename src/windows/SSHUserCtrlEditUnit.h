#pragma once
// The SSH user dialog: a user's authentication mode, and for host-based
// authentication the host name and address. Its controls are bound to the
// user list's binding; Set writes through the list window.
#include <QDialog>
#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;

class TSSHUserCtrlEdit : public QDialog {
    Q_OBJECT
public:
    // Position of "hostbased" in the mode box: the only mode that names a host.
    static constexpr int HostBased = 0;

    explicit TSSHUserCtrlEdit(QWidget* owner);

    QLineEdit* edtUserName = nullptr;
    QComboBox* cbbAuthMode = nullptr;
    QLineEdit* edtHostName = nullptr;
    QLineEdit* edtHostIPAddr = nullptr;
    QPushButton* btnSet = nullptr;
    QPushButton* btnClose = nullptr;

    // Writes the row (argument: host-based); false keeps the dialog open.
    std::function<bool(bool hostBased)> OnSet;

    void btnSetClick();
    void btnCloseClick();
    // The host edits are open for host-based authentication only.
    void cbbAuthModeChange();
};
