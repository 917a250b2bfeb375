#pragma once
// The dialog of the DHCP relay control window that adds a relay server for
// an interface. Its edits are bound to the table window's binding; its Set
// button checks them and hands the write to the table window.
#include <QDialog>
#include <functional>

class QLineEdit;
class QPushButton;

class TNewBootpCtrlForm : public QDialog {
    Q_OBJECT
public:
    static constexpr char DefaultInterface[] = "System";
    static constexpr char InterfaceNeeded[] = "Interface Name is needed.";
    static constexpr char ValidIpAddress[] = "Please input a valid IP address.";

    explicit TNewBootpCtrlForm(QWidget* owner);

    QLineEdit* Edit1 = nullptr; // interface name
    QLineEdit* Edit2 = nullptr; // DHCP server address
    QPushButton* SetBtn = nullptr;

    // Writes the entry; false when nothing was written (the dialog stays open).
    std::function<bool()> OnSet;

    // Shows the dialog ready for a new entry.
    int Run(const QString& caption);
    void SetBtnClick();
};
