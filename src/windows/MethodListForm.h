#pragma once
// The method-list editor of the login and enable method lists: a named
// list of four ordered authentication methods, each with the server group
// it uses when its type is "server-group". A method of type "local" (or
// "local-enable") or "none" ends the list: methods behind it are never
// tried, so Add and Edit ask before writing such a list and, when the user
// goes on, leave them out. Each write carries only the columns of the
// methods in use. The list named "default" cannot be destroyed.
#include "windows/TableEditorForm.h"

#include <QStringList>
#include <array>

class MethodListForm : public TableEditorForm {
    Q_OBJECT
public:
    static constexpr int MethodCount = 4;
    static constexpr char RowStateCreateAndGo[] = "Row State must be createAndGo.";
    static constexpr char IneffectiveMethods[] =
        "Method(s) after method local and none is(are) ineffective. Do you want to change your configurations?";
    static constexpr char DefaultListStays[] = "The method list \"default\" cannot be destroyed.";
    static constexpr char DefaultListName[] = "default";
    // Positions in the type combo boxes and in RowComboBox.
    static constexpr int TypeServerGroup = 4;
    static constexpr int TypeLocal = 5; // "local" or "local-enable"
    static constexpr int TypeNone = 6;
    static constexpr int StatusCreateAndGo = 1;
    static constexpr int StatusDestroy = 2;

    // The slot of each method: its type's combo index, or -1 for no method
    // (no type, or "other").
    using Slots = std::array<int, MethodCount>;
    // Passes when no method follows the first "local" or "none".
    static bool MethodsEffective(const Slots& methods);
    // Every method after the first "local" or "none" becomes no method.
    static Slots DropIneffective(Slots methods);

    // What tells the login lists from the enable lists.
    struct Texts {
        const NmSNMPVarDescriptor* table;
        const char* nameLabel;
        const char* nameMissing;
        const char* duplicateName;
        QStringList typeLabels;
        QStringList serverLabels;
        const char* rowStatusLabel;
        const char* nameEdit;
        QStringList typeCombos;
        QStringList serverEdits;
    };

    QTreeWidget* ListView1 = nullptr;
    QComboBox* RowComboBox = nullptr;
    QLabel* StaticText1 = nullptr;
    QPushButton* GetButton = nullptr;
    QPushButton* EditButton = nullptr;
    QPushButton* AddButton = nullptr;
    QPushButton* DeleteButton = nullptr;
    QPushButton* CloseButton = nullptr;

    QLineEdit* NameControl() const { return m_name; }
    QComboBox* TypeControl(int method) const { return m_types[std::size_t(method)]; }
    QLineEdit* ServerControl(int method) const { return m_servers[std::size_t(method)]; }

    void GetButtonClick();
    void EditButtonClick();
    void AddButtonClick();
    void DeleteButtonClick();
    void ListView1Click();
    // The user chose another type for the method (0-3): its server group
    // edit is enabled for "server-group" only, and emptied.
    void TypeChange(int method);

protected:
    MethodListForm(QWidget* owner, const Texts& texts);

private:
    // Enables each server group edit for "server-group" only, keeping its text.
    void ApplyTypeStates();
    void ClearDetail();
    void ResetButtons();
    Slots CurrentSlots() const;
    // Asks about ineffective methods: false when the user wants to change
    // them (nothing is written); drop tells whether to leave them out.
    bool ConfirmMethods(bool& drop);
    // Leaves out the columns of unused methods, and of ineffective ones when dropped.
    void ChooseMethodColumns(NmVarFlagGuard& flags, bool drop) const;
    bool SelectedIsDefault() const;
    void AfterWrite();

    Texts m_texts;
    QLineEdit* m_name = nullptr;
    std::array<QComboBox*, MethodCount> m_types{};
    std::array<QLineEdit*, MethodCount> m_servers{};
};
