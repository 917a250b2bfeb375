#pragma once
// The add and edit dialog of the ARP window. Its controls are bound to the
// ARP window's binding; its button checks what was typed and hands the
// write to the window.
#include "windows/TableEditDialog.h"

class QComboBox;
class QLineEdit;

class TARPAddEdit : public TableEditDialog {
    Q_OBJECT
public:
    explicit TARPAddEdit(QWidget* owner);

    QLineEdit* IndexEdit = nullptr;
    QComboBox* IpTypeComb = nullptr;
    QLineEdit* IPEdit = nullptr;
    QLineEdit* MACEdit = nullptr;
    QComboBox* TypeComb = nullptr;
    QComboBox* StateComb = nullptr;
    QComboBox* RowStatus = nullptr; // set by the window, not by the user
    QPushButton* OkBtn = nullptr;   // "Add" or "Set"
    QPushButton* CancelBtn = nullptr;

    // Shows the dialog for adding (the index and address open for input)
    // or for editing the selected entry (both locked).
    int Run(const QString& caption, bool adding);
};
