#pragma once
// A table window whose rows are added and edited in a dialog of their own
// (the ARP and protocol VLAN port tables): the list, the buttons Refresh,
// Add, Edit, Delete and Close beside it and the status bar below; Edit and
// Delete are enabled while a row is selected, and double-clicking a row is
// Edit.
#include "windows/TableEditorForm.h"

class DialogTableForm : public TableEditorForm {
    Q_OBJECT
public:
    void RefreshBtnClick();
    virtual void AddBtnClick() = 0;
    virtual void EditBtnClick() = 0;
    virtual void DeleteBtnClick() = 0;

protected:
    // statusBarName: the status bar's name in the window.
    DialogTableForm(QWidget* owner, QTreeWidget* list, const char* statusBarName = "StatusBar1");
    // Once the table binding is made: its list starts watching the
    // selection and double-clicks.
    void WatchList();
    // Runs after every change of the selection.
    virtual void SelectionChanged() {}
    bool RowSelected() const;

    QTreeWidget* m_list = nullptr;
};
