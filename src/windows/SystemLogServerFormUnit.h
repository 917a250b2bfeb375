#pragma once
// The system log hosts: up to four servers the switch sends its log to,
// each with its facility, severity, UDP port and state. A host listens on
// UDP port 514 or on one from 6000 to 65535.
#include "windows/TableEditorForm.h"

class NmSNMPRequest2Edits;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTreeWidget;

class TSystemLogServerForm : public TableEditorForm {
    Q_OBJECT
public:
    enum Column { ServerIndex = 0, IpAddress = 1, Facility = 2, Severity = 3, UdpPort = 4, State = 5, RowStatus = 6 };
    // Positions in the row-status combo box.
    static constexpr int CreateAndGoIndex = 1;
    static constexpr int DestroyIndex = 2;
    static constexpr char PortRange[] = "The range of Server UDP Port for syslog is 514 or 6000-65535.";
    static constexpr char IndexNeeded[] = "Server Index must be set";
    static constexpr char IndexExists[] = "This Index has already existed. Please Change Server Index.";
    static constexpr char IpNeeded[] = "Server IP Address must be set";

    explicit TSystemLogServerForm(QWidget* owner = nullptr);
    ~TSystemLogServerForm() override;

    // The port rule: 514, or 6000 to 65535.
    static bool PortAllowed(const QString& port);

    QTreeWidget* LV_SystemLogServerEntry = nullptr;
    QLineEdit* Ed_Index = nullptr;
    QLineEdit* Ed_IP = nullptr;
    QComboBox* CBox_Facility = nullptr;
    QComboBox* CBox_Severity = nullptr;
    QLineEdit* Ed_Port = nullptr;
    QComboBox* CBox_State = nullptr;
    QComboBox* CBox_RowStatus = nullptr;
    QPushButton* Btn_Refresh = nullptr;
    QPushButton* Btn_Edit = nullptr;
    QPushButton* Btn_Add = nullptr;
    QPushButton* Btn_Del = nullptr;
    QPushButton* Button1 = nullptr;
    QLabel* ST_Count = nullptr;
    QStatusBar* StatusBar1 = nullptr;

    NmSNMPRequest2Edits* TableBinding() const { return m_hosts; }

    void Btn_RefreshClick();
    void Btn_EditClick();
    void Btn_AddClick();
    void Btn_DelClick();
    void Button1Click();

private:
    void FormCreate();
    QWidget* BuildDetail();
    void ClearDetail();
    void LV_SystemLogServerEntryClick();
    // A non-empty port must pass the port rule (message, focus to the port).
    bool CheckPort();

    NmSNMPRequest2Edits* m_hosts = nullptr;
};
