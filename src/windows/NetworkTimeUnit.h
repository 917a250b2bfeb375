#pragma once
// Network Time: SNTP on or off, the two servers the device asks and how
// often. A check box beside each field marks it for "Set Checked "; the
// time source the device follows is shown, never written.
#include "windows/TableEditorForm.h"

class NmSNMPRequest2Edits;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QStatusBar;

class TfrmNetwroktime : public TableEditorForm {
    Q_OBJECT
public:
    explicit TfrmNetwroktime(QWidget* owner = nullptr);
    ~TfrmNetwroktime() override;

    QComboBox* CBox_TimeSate = nullptr;
    QCheckBox* CheckBox_TimeState = nullptr;
    QLineEdit* ED_TimeSource = nullptr;
    QLineEdit* ED_Server1IPAddress = nullptr;
    QCheckBox* CheckBox_Server1IP = nullptr;
    QLineEdit* ED_ServerIPAddress2 = nullptr;
    QCheckBox* CheckBox_Server2IP = nullptr;
    QLineEdit* ED_PollInterval = nullptr;
    QCheckBox* CheckBox_PollInterval = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QPushButton* RefreshBtn = nullptr;
    QPushButton* SetCheckedBtn = nullptr;
    QPushButton* CheckAllBtn = nullptr;
    QPushButton* ClearAllBtn = nullptr;
    QPushButton* CloseBtn = nullptr;

    NmSNMPRequest2Edits* Binding() const { return m_binding; }

    void RefreshBtnClick();
    void SetCheckedBtnClick();
    void CheckAll(bool checked);

private:
    NmSNMPRequest2Edits* m_binding = nullptr;
};
