#pragma once
// The add and edit dialogs of the table windows: fields bound to the table
// window's binding, an OK button (its caption the window's: "Add", "Set")
// and Cancel. OK hands the write to the window and closes the dialog once
// it went through; when it did not, the dialog stays open with what was
// typed.
#include <QDialog>
#include <functional>

class QFormLayout;
class QPushButton;

class TableEditDialog : public QDialog {
    Q_OBJECT
public:
    // Checks and writes what the dialog holds; false when nothing went through.
    std::function<bool()> OnOk;

protected:
    explicit TableEditDialog(QWidget* owner);
    // The fields from the top, then the OK and Cancel buttons at the right,
    // made with the names given.
    void LayOut(QFormLayout* fields, QPushButton*& ok, const char* okName, const QString& okCaption,
                QPushButton*& cancel, const char* cancelName);
    // What OK does.
    virtual void Confirm();
};
