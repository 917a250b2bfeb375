#pragma once
// The dialog of the multicast VLAN group window that adds an IP range to a
// multicast VLAN. Its controls are bound to the window's binding; its Add
// button checks what was typed and hands the write to the window.
#include <QDialog>
#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;

class TIGMPMulticastVLANGroupAddForm : public QDialog {
    Q_OBJECT
public:
    static constexpr char VlanIdEmpty[] = "VLAN ID can't be empty.";
    static constexpr char FromIpEmpty[] = "Form IP can't be empty.";
    static constexpr char ToIpEmpty[] = "To IP can't be empty.";
    // The device keeps groups of the multicast range only, each range
    // running from low to high.
    static constexpr char FromIpNotMulticast[] = "From IP must be a multicast address (224.0.0.0-239.255.255.255).";
    static constexpr char ToIpNotMulticast[] = "To IP must be a multicast address (224.0.0.0-239.255.255.255).";
    static constexpr char FromAboveTo[] = "From IP can't be greater than To IP.";
    // Position of "createAndGo" in cbxState (the row-status list).
    static constexpr int StatusCreateAndGo = 3;

    explicit TIGMPMulticastVLANGroupAddForm(QWidget* owner);

    QLineEdit* edtVID = nullptr;
    QLineEdit* edtFormIP = nullptr;
    QLineEdit* edtToIP = nullptr;
    QComboBox* cbxState = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnCancel = nullptr;

    // Writes the range; the dialog closes afterwards whatever came of it.
    std::function<void()> OnAdd;

    // Shows the dialog ready for a new range.
    int Run(const QString& caption);
    void btnAddClick();

private:
    bool InputAccepted();
};
