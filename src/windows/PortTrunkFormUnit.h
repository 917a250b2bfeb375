#pragma once
// Link aggregation: the trunk groups of the switch, each with its master
// port, member ports, type, active ports, state and flooding port. Add
// creates the group typed in the detail area, Set rewrites the selected
// group, Delete destroys it. Before anything is written the window checks
// the index, the master port (a port of the unit, checked among the
// members, not the master of another group) and the members (two to eight
// of the unit's ports).
#include "windows/TableEditorForm.h"
#include "windows/UnitInformationList.h"

class DigitKeyFilter;
class NmVarFlagGuard;
class NmSNMPRequest2Edits;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QTreeWidget;
class QWidget;
class TPortUitForm;

class TPortTrunkForm : public TableEditorForm {
    Q_OBJECT
public:
    // Descriptor positions of the trunk table.
    enum Column { Index = 0, MasterPort = 1, PortList = 2, Type = 3, ActivePort = 4, State = 5, FloodingPort = 6 };
    // Positions in Combo_State (active, notInService, createAndGo, destroy).
    static constexpr int StateCreateAndGo = 2;
    static constexpr int StateDestroy = 3;
    // A trunk group has two to eight members.
    static constexpr int MinimumMembers = 2;
    static constexpr int MaximumMembers = 8;
    // Hundredths of a second the device may take to answer.
    static constexpr int RequestTimeout = 300;

    static constexpr char IndexEmpty[] = "The index should not be empty.";
    static constexpr char IndexNotUnique[] = "The Index must be different!";
    static constexpr char UnitEmpty[] = "The Unit should not be empty.";
    static constexpr char PortEmpty[] = "The Port should not be empty.";
    static constexpr char InvalidMasterPort[] = "set valid master port";
    static constexpr char TypeNotChosen[] = "Please choose trunk type.";
    static constexpr char MasterNotUnique[] = "The master port must be different!";
    static constexpr char MasterNotMember[] = "Master port must be checked.";
    static constexpr char TooManyMembers[] = "The trunk member can't over eight!";
    static constexpr char TooFewMembers[] = "You must choose at least two members!";
    static constexpr char NoGroupSelected[] = "Please select trunk group.";
    static constexpr char UnitEditEmpty[] = "The Unit Edit should not be empty";
    static constexpr char PortEditEmpty[] = "The Port Edit should not be empty";

    explicit TPortTrunkForm(QWidget* owner = nullptr);
    ~TPortTrunkForm() override;

    QTreeWidget* LV_PortTrunk = nullptr;
    QLabel* LB_Index = nullptr;
    QLineEdit* ED_Index = nullptr;
    QComboBox* Combo_Type = nullptr;
    QLineEdit* UnitEdit = nullptr;
    QLineEdit* PortEdit = nullptr;
    QLineEdit* ED_MasterPort = nullptr;
    QComboBox* Combo_State = nullptr;
    QLabel* ST_FloodingPort = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* tbsMember = nullptr;
    QWidget* tbsActive = nullptr;
    TPortUitForm* MemberGrid = nullptr;
    TPortUitForm* ActiveGrid = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QPushButton* BT_Get = nullptr;
    QPushButton* SetBtn = nullptr;
    QPushButton* BT_Set = nullptr;
    QPushButton* BT_Delete = nullptr;
    QPushButton* BT_Close = nullptr;
    DigitKeyFilter* DigitKeys = nullptr;

    NmSNMPRequest2Edits* TrunkBinding() const { return m_trunk; }

    void BT_GetClick();
    void SetBtnClick();
    void BT_SetClick();
    void BT_DeleteClick();
    void BT_CloseClick();

protected:
    void FormClose() override;

private:
    void FormCreate();
    QWidget* BuildDetail();
    void BuildPortGrids();
    void LV_PortTrunkClick();
    void ClearDetail();
    void ShowRowButtons(bool rowSelected);
    // The checks shared by Add and Set; each shows its message and fails.
    bool CheckMasterPort();
    bool CheckMembers();
    bool MasterPortChecked() const;
    // The global number of the master port typed as unit and port.
    int GlobalMasterPort() const;
    // Whether a row's text in the descriptor's column equals the text.
    bool AnyRowHas(int descriptor, const QString& text) const;
    bool WriteRow(const std::function<void(NmVarFlagGuard&)>& chooseColumns);

    UnitInformationTrunkList m_units;
    NmSNMPRequest2Edits* m_trunk = nullptr;
};
