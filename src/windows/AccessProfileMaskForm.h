#pragma once
// The common ground of the access-profile mask windows: a list of every
// mask of one table, one key edit (the mask or profile ID), drop-down boxes
// and mask edits in a field grid, and Refresh, Add, Delete and Close.
//
// A mask is never changed in place: the windows only add and delete rows,
// so there is no Set. Which columns an Add carries follows from the options
// chosen and from which mask edits are empty (ChooseColumns of each
// window); Delete sends the key in the instance and Row Status = destroy
// alone. Every command ends with no row selected and a fresh read. The
// binding is synchronous: each write is answered before the window goes on.
#include "windows/TableEditorForm.h"

#include <QString>
#include <vector>

class NmSNMPRequest2Edits;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTreeWidget;

class AccessProfileMaskForm : public TableEditorForm {
    Q_OBJECT
public:
    // The object names a window gives its list and buttons.
    struct Names {
        const char* list = "LV_Mask";
        const char* refresh = "BT_Get";
        const char* add = "BT_Add";
        const char* remove = "BT_Delete";
        const char* close = "btn_Close";
    };
    // What sets a member apart from the others, beside its controls.
    struct Traits {
        const NmSNMPVarDescriptor* table = nullptr;
        int rowStatusColumn = 0;
        int createItem = 1;  // position of createAndGo in the row status box
        int destroyItem = 2; // position of destroy
        Names names;
    };

    ~AccessProfileMaskForm() override;

    QTreeWidget* List() const { return m_list; }
    QLineEdit* KeyEdit() const { return m_keyEdit; }
    QComboBox* RowStatusBox() const { return m_rowStatus; }
    QPushButton* RefreshButton() const { return m_refresh; }
    QPushButton* AddButton() const { return m_add; }
    QPushButton* DeleteButton() const { return m_delete; }
    NmSNMPRequest2Edits* TableBinding() const { return m_table; }

    void RefreshClick();
    void AddClick();
    void DeleteClick();

protected:
    AccessProfileMaskForm(QWidget* owner, const Traits& traits);

    // The field grid under the list: the window adds its labelled controls.
    void AddField(const QString& label, QWidget* control);
    // A combo box bound to a column; it opens at the item given.
    QComboBox* BindCombo(QComboBox* combo, int column, int openItem);
    QLineEdit* BindMaskEdit(QLineEdit* edit, int column, const QString& format);
    // The key edit and the row status box, made by the window and bound here.
    void BindKey(QLineEdit* keyEdit, const QString& format);
    void BindRowStatus(QComboBox* rowStatus, int openItem);
    // Lays the window out and reads the table; the windows call it last in
    // their constructors.
    void FinishOpening();

    // Every check of Add before any flag changes; false stops the command
    // (the check has shown its message).
    virtual bool CheckAdd() = 0;
    // The columns of an Add, chosen with the flags saved in the guard.
    virtual void ChooseColumns(NmVarFlagGuard& flags) = 0;
    // Takes the controls' contents into the value texts before a write; a
    // window whose control shows a value in another form than the column's
    // converts it here.
    virtual void PrepareValues();
    // Empties the key and the mask edits (the boxes keep their selection).
    virtual void Reset();
    // After the bound controls show the clicked row, or the click was where
    // no row is.
    virtual void RowSelected(bool selected);
    // The ID typed is already listed.
    bool KeyListed() const;
    // The text of a combo box (what the user chose).
    static QString Chosen(const QComboBox* combo);
    // The column is left out when the edit is empty.
    static void ExcludeWhenEmpty(NmVarFlagGuard& flags, const QLineEdit* edit, int column);
    // Leaves out every column from first to last.
    static void ExcludeRange(NmVarFlagGuard& flags, int first, int last);
    // The text is exactly count hexadecimal digits of either case.
    static bool HasHexDigits(const QString& text, int count);
    // The text as a number; a text that is no number counts -1.
    static int NumberOrMinusOne(const QString& text);
    // Shows the message, focuses the control when it can take focus, false.
    bool Refuse(QWidget* control, const QString& message);

    QStatusBar* StatusBar1 = nullptr;

private:
    void ListClicked();
    void ButtonsAfterRefresh();

    Traits m_traits;
    NmSNMPRequest2Edits* m_table = nullptr;
    QTreeWidget* m_list = nullptr;
    QGridLayout* m_fields = nullptr;
    int m_fieldCount = 0;
    QLineEdit* m_keyEdit = nullptr;
    std::vector<QLineEdit*> m_maskEdits;
    QComboBox* m_rowStatus = nullptr;
    QPushButton* m_refresh = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_close = nullptr;
};
