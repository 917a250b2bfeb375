#pragma once
// The member switches of the switch cluster, one row per member; Add
// opens the member dialog, Delete destroys the selected member.
#include "windows/TableEditorForm.h"

class NmSNMPRequest2Edits;
class QPushButton;
class QStatusBar;
class QTreeWidget;
class TMSEditForm;

class TMSInformationForm : public TableEditorForm {
    Q_OBJECT
public:
    static constexpr char ChooseItemFirst[] = "Choose the item first.";

    explicit TMSInformationForm(QWidget* owner = nullptr);
    ~TMSInformationForm() override;

    QTreeWidget* ListView1 = nullptr;
    QPushButton* GetButton = nullptr;
    QPushButton* AddButton = nullptr;
    QPushButton* DeleteButton = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    TMSEditForm* EditForm = nullptr;

    NmSNMPRequest2Edits* TableBinding() const { return m_members; }

    void GetButtonClick();
    void AddButtonClick();
    void DeleteButtonClick();

private:
    void FormCreate();

    NmSNMPRequest2Edits* m_members = nullptr;
};
