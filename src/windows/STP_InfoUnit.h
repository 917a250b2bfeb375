#pragma once
// Spanning-tree control: the protocol version and the bridge parameters.
// Before it writes, the window holds the timers to the spanning-tree
// standard's relation 2 x (Forward Delay - 100) >= Max Age >=
// 2 x (Hello Time + 100); under mstp the hello time is not used and not
// written. A version change while the spanning tree runs takes the device
// a while, shown by a progress dialog. The main window's version text
// (its hidden ST_Version) decides how the parameters are shown and is kept
// to what the device runs after every write.
#include "windows/TableEditorForm.h"

class NmSNMPRequest2Edits;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTreeWidget;

class TSTP_Info : public TableEditorForm {
    Q_OBJECT
public:
    // Positions in the list of the seven scalars.
    enum Parameter { Version = 0, MaxAge = 1, HelloTime = 2, ForwardDelay = 3, MaxHops = 4, TxHoldCount = 5, ForwardBpdu = 6 };
    static constexpr char DontLeaveEmpty[] = "Don't Leave Empty Fileds !";
    static constexpr char DataError[] = "Data Error !";
    static constexpr char MstpName[] = "mstp";
    // The hello time put in when the version leaves mstp.
    static constexpr char DefaultHelloTime[] = "200";

    explicit TSTP_Info(QWidget* owner = nullptr);
    ~TSTP_Info() override;

    QComboBox* Combo_STPVersion = nullptr;
    QLineEdit* ET_AgingTime = nullptr;
    QLineEdit* ET_HelloTime = nullptr;
    QLineEdit* ET_ForwardDelay = nullptr;
    QLineEdit* ET_Priority = nullptr;
    QLineEdit* ED_TxHoldCount = nullptr;
    QComboBox* Combo_BPDU = nullptr;
    QTreeWidget* ListView1 = nullptr;
    QLabel* lbMSTPState = nullptr;
    QPushButton* BT_Get = nullptr;
    QPushButton* BT_Set = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    // The main window's version text (its ST_Version); a hidden label of
    // this window when it was opened without one.
    QLabel* VersionText = nullptr;
    // The progress dialog's tick (it closes itself after 30 ticks).
    int ProgressTickMs = 1000;

    void BT_GetClick();
    void BT_SetClick();
    void Combo_STPVersionChange();

private:
    void FormCreate();
    void ShowHelloTime(bool mstp);
    // Each timer edit's own range (also when the user never left the
    // edit): false, with the edit's message in the status line.
    bool TimersInRange(bool mstp);
    void ShowProgress();
    void ReadDeviceVersion();

    NmSNMPRequest2Edits* m_six = nullptr;
    NmSNMPRequest2Edits* m_state = nullptr;
    NmSNMPRequest2Edits* m_seven = nullptr;
    NmSNMPRequest2Edits* m_version = nullptr;
};
