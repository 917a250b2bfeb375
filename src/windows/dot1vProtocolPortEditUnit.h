#pragma once
// The add and edit dialog of the protocol VLAN port window. Its controls
// are bound to the window's binding; its Set button hands the write to the
// window.
#include "windows/TableEditDialog.h"

class QComboBox;
class QLineEdit;

class Tdot1vProtocolPortEdit : public TableEditDialog {
    Q_OBJECT
public:
    explicit Tdot1vProtocolPortEdit(QWidget* owner);

    QLineEdit* edt_baseport = nullptr;
    QLineEdit* edt_groupid = nullptr;
    QLineEdit* edt_groupvid = nullptr;
    QComboBox* edt_grouppri = nullptr;
    QComboBox* state = nullptr; // the row status, set by the window
    QPushButton* btnSet = nullptr;
    QPushButton* btnCancel = nullptr;

    // Shows the dialog; the port, group and VLAN are open for input only
    // when adding.
    int Run(const QString& caption, bool adding);
};
