#pragma once
// Server Information: the authentication servers, each an address and a
// protocol, with its port, key, time-out and retry count. The protocol
// decides which fields apply: a key only to TACACS+ and RADIUS, a retry
// count to all but TACACS+. Keys are secrets: typed hidden, and the device
// never reads them back.
#include "windows/TableEditorForm.h"

class TServerInformationForm : public TableEditorForm {
    Q_OBJECT
public:
    static constexpr char ProtocolMissing[] = "Protocol must be set.";
    static constexpr char ServerIpMissing[] = "Server IP must be set.";
    static constexpr char DuplicateServer[] =
        "Has already a record with the same Server IP and Protocol. Please change Server IP or Protocol.";
    static constexpr char RowStateCreateAndGo[] = "Row State must be createAndGo.";
    // Positions in ProtocolComboBox and RowComboBox.
    static constexpr int ProtocolTacacsPlus = 2;
    static constexpr int ProtocolRadius = 3;
    static constexpr int StatusCreateAndGo = 1;
    static constexpr int StatusDestroy = 2;

    explicit TServerInformationForm(QWidget* owner = nullptr);
    ~TServerInformationForm() override;

    QTreeWidget* ListView1 = nullptr;
    QLineEdit* IPEdit = nullptr;
    QComboBox* ProtocolComboBox = nullptr;
    QLineEdit* PortEdit = nullptr;
    QLineEdit* KeyEdit = nullptr;
    QLineEdit* TimeoutEdit = nullptr;
    QLineEdit* RetryCEdit = nullptr;
    QComboBox* RowComboBox = nullptr;
    QLabel* txtStatic1 = nullptr;
    QPushButton* GetButton = nullptr;
    QPushButton* EditButton = nullptr;
    QPushButton* AddButton = nullptr;
    QPushButton* DeleteButton = nullptr;
    QPushButton* CloseButton = nullptr;

    void GetButtonClick();
    void EditButtonClick();
    void AddButtonClick();
    void DeleteButtonClick();
    void ListView1Click();
    // The protocol rule: which of the key and retry edits apply.
    void ProtocolComboBoxChange();

private:
    void ClearDetail();
    void ResetButtons();
    void LeaveOutEmptyFields(NmVarFlagGuard& flags) const;
    void AfterWrite();

};
