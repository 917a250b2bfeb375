#pragma once
// The common ground of the access-profile rule windows: the list of every
// rule of one table, an edit or drop-down box per column with a use check
// box beside each optional one, a 64-port grid for the rule's ports, and
// Refresh, Add, Edit, Delete, Check All, Clear Checks and Close.
//
// What a write carries: every column whose use box is ticked, the port
// list always, the keys in the instance; with the protocol box ticked the
// protocol chosen leaves out the columns it has no use for (each window's
// table of exclusions). Delete, and Edit with the destroy item ticked, send
// Row Status alone. The saved flags are put back after every write, also
// one the device refuses, so later reads see every column.
//
// Each window describes itself as data (RuleWindowSpec): its table, its
// controls by column, its messages and its protocol exclusions; a window
// adds its own checks through CheckFields.
#include "windows/TableEditorForm.h"

#include <QString>
#include <initializer_list>
#include <map>
#include <vector>

class NmSNMPRequest2Edits;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTreeWidget;
class TPortUitForm;

class AccessProfileRuleForm : public TableEditorForm {
    Q_OBJECT
public:
    static constexpr char SomeCheckedFieldEmpty[] = "Some checked field is empty";
    static constexpr char PermitMustBeChecked[] = "Permit option must be checked.";
    static constexpr char MustBeCreateAndGo[] = "Row State must be checked and set to createAndGo.";
    static constexpr char NotComplete[] = "Get data not complete!";
    // The highest rate limit a rule takes.
    static constexpr int RxRateMaximum = 156249;
    static constexpr char MustBeActive[] = "Row State must be checked and set to active.";
    static constexpr char InvalidData[] = "Invalid data!";
    static constexpr char InvalidMask[] = "Invalid Mask!";
    static constexpr char InvalidEthernetType[] = "Invalid Ethernet Type";
    // Row status items of the six-value list (active first).
    static constexpr int SixValueActive = 0;
    static constexpr int SixValueCreateAndGo = 3;
    static constexpr int SixValueDestroy = 5;

    // One column's control. A role tells the window which control the
    // common rules (protocol exclusions, priority, permit, row status) use.
    struct Field {
        enum class Kind { Edit, Combo };
        enum class Role { Plain, Protocol, EnablePriority, Priority, ReplacePriority, Permit, RowStatus };
        int column = 0;
        const char* control = nullptr; // object name
        const char* label = nullptr;
        Kind kind = Kind::Edit;
        const char* format = nullptr;  // of an edit
        const char* box = nullptr;     // the use check box; none: always written
        int openItem = 0;              // of a combo box; -1: no item; row status: createItem
        Role role = Role::Plain;
    };
    struct Spec {
        const char* caption = nullptr;
        const NmSNMPVarDescriptor* table = nullptr;
        const char* listName = "LV_Rule";
        const char* profileEdit = "IPRuleEdit";
        const char* profileLabel = "Profile ID";
        const char* profileFormat = "%i{n1x512l3}";
        const char* accessEdit = "AccessIDEdit";
        const char* accessFormat = "%i{n1x65535l5}";
        const char* editButton = "EditButton";
        std::vector<Field> fields;
        int portColumn = 0;
        // The row status box lists the six RowStatus values (else active,
        // createAndGo and destroy).
        bool sixValueRowStatus = false;
        // What each protocol item leaves out.
        std::vector<std::vector<int>> protocolExclusions;
        // Set by the window from the fields' roles and the row status list
        // (-1: no such column). While Enable Priority is not "enabled" the
        // priority and replace-priority controls are off.
        int rowStatusColumn = 0;
        int permitColumn = -1;
        int createItem = 1;  // createAndGo in the row status box
        int destroyItem = 2; // destroy
        int enablePriorityColumn = -1;
        int priorityColumn = -1;
        int replacePriorityColumn = -1;
        int protocolColumn = -1;
        QString profileIdMustBeSet;
        QString accessIdMustBeSet;
        QString someFieldEmpty = QLatin1String(SomeCheckedFieldEmpty);
        QString duplicate;
        // Add needs the permit box ticked.
        bool addNeedsPermit = false;
        // Edit (other than a destroy) needs the row status active, ticked.
        bool editNeedsActive = false;
        // Refresh, Add and Edit are refused with a box while a read runs,
        // and a Stop button ends it (elsewhere they are ignored then).
        bool refusesWhileReading = false;

        // The messages of a window whose profile key is called `key`
        // ("Mask ID", "Profile ID", "IP Rule ID") and its access key
        // `accessKey`: "<key> must be set.", "<accessKey> must be set.",
        // "Some check field is empty" and the duplicate message.
        void nameKeys(const char* key, const char* accessKey = "Access ID");
    };

    ~AccessProfileRuleForm() override;

    QTreeWidget* List() const { return m_list; }
    QLineEdit* ProfileEdit() const { return m_profile; }
    QLineEdit* AccessEdit() const { return m_access; }
    QWidget* Control(int column) const;
    QLineEdit* EditOf(int column) const;
    QComboBox* ComboOf(int column) const;
    QCheckBox* UseBox(int column) const;
    TPortUitForm* PortGrid() const { return m_grid; }
    QLabel* RowCounter() const { return m_counter; }
    QPushButton* RefreshButton() const { return m_refresh; }
    QPushButton* AddButton() const { return m_add; }
    QPushButton* EditButton() const { return m_edit; }
    QPushButton* DeleteButton() const { return m_delete; }
    NmSNMPRequest2Edits* TableBinding() const { return m_table; }

    void RefreshClick();
    void AddClick();
    void EditClick();
    void DeleteClick();
    void CheckAll(bool ticked);

protected:
    AccessProfileRuleForm(QWidget* owner, Spec spec);

    // The window's own checks after the common ones (keys, ticked fields
    // not empty); false stops the command (the check showed its message).
    virtual bool CheckFields() { return true; }
    // Further columns left out of a write, after the use boxes and the
    // protocol rule.
    virtual void ChooseMoreColumns(NmVarFlagGuard&) {}
    virtual void Reset();
    virtual void RowSelected(bool selected);
    // The window's own controls beside the fields (shown under them).
    QGridLayout* Fields() const { return m_fields; }
    const Spec& spec() const { return m_spec; }
    // Shows the message unless the edit's text is exactly `digits`
    // hexadecimal digits (up to `digits` and whole octets when upTo).
    bool RequireHex(int column, int digits, bool upTo, const QString& message);
    // Shows "Invalid MAC Address" for the first ticked column whose text is
    // not twelve hexadecimal digits.
    bool RequireMacs(std::initializer_list<int> columns);
    // Shows the message unless the edit's text is a number from low to high.
    bool RequireNumberIn(int column, int low, int high, const QString& message);
    // The box is ticked and enabled.
    bool Ticked(int column) const;
    bool Refuse(QWidget* control, const QString& message);
    // Lays the window out and reads the table; called last by constructors.
    void FinishOpening();

    QStatusBar* StatusBar1 = nullptr;

private:
    void ListClicked();
    void ButtonsAfterRefresh();
    // Reads the table, then no row is selected.
    void Reload();
    void ApplyPriorityRule();
    bool Validate();
    // The edits to be sent pass the checks of their formats.
    bool FormatsAccept();
    bool KeysListed() const;
    void ChooseColumns(NmVarFlagGuard& flags);
    bool Write(bool destroy);
    bool Busy();

    Spec m_spec;
    NmSNMPRequest2Edits* m_table = nullptr;
    QTreeWidget* m_list = nullptr;
    QGridLayout* m_fields = nullptr;
    QLineEdit* m_profile = nullptr;
    QLineEdit* m_access = nullptr;
    std::map<int, QWidget*> m_controls;
    std::map<int, QCheckBox*> m_boxes;
    TPortUitForm* m_grid = nullptr;
    QLabel* m_counter = nullptr;
    QPushButton* m_refresh = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_edit = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_checkAll = nullptr;
    QPushButton* m_clearChecks = nullptr;
    QPushButton* m_stop = nullptr;
    QPushButton* m_close = nullptr;
};
