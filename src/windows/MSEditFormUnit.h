#pragma once
// The member dialog of the member switch window: adds one member switch
// (its ID, candidate ID, password and row status) or destroys one. It
// writes through a binding of its own on the member columns at one
// instance: every object sent is the column followed by the member ID.
#include <QDialog>

class NmSNMPRequest2Edits;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class WindowBindings;

class TMSEditForm : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Add, Edit };
    // Positions in the member list and in the row-status combo box.
    enum Column { MemberId = 0, CandidateId = 1, Password = 2, RowStatus = 3 };
    static constexpr int CreateAndGoIndex = 1;
    static constexpr int DestroyIndex = 2;
    static constexpr char IdListed[] = "There is already a record with the same Member Switch ID. Please modified it.";
    static constexpr char IdNeeded[] = "Member Siwitch ID is needed.";
    static constexpr char CandidateNeeded[] = "Member Candidate ID is needed.";
    static constexpr char CreateAndGoNeeded[] = "Member Row State must be createAndGo.";

    // members: the window's list of member switches (IDs in its first
    // column); status: the window's status panel, where writes report.
    TMSEditForm(QWidget* owner, QTreeWidget* members, QLabel* status);
    ~TMSEditForm() override;

    QLineEdit* MSIDEdit = nullptr;
    QLineEdit* KeyIDEdit = nullptr;
    QLineEdit* MS_Password = nullptr;
    QComboBox* Row_Status = nullptr;
    QPushButton* SetButton = nullptr;
    QPushButton* CloseButton = nullptr;
    Mode EditMode = Mode::Add;

    NmSNMPRequest2Edits* Binding() const { return m_member; }

    void SetButtonClick();
    void CloseButtonClick();
    // Destroys the member with this ID (only its row status is written);
    // true when the device took it.
    bool DestroyMember(const QString& id);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormActivate();
    // Writes the member columns not left out at the member's instance.
    bool WriteMember(const QString& id);

    QTreeWidget* m_members;
    WindowBindings* m_bindings;
    NmSNMPRequest2Edits* m_member = nullptr;
};
