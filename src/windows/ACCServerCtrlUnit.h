#pragma once
// Server Control: adds a server to a server group, or takes it out. The
// window only writes: group name, server address, protocol and "add" or
// "delete", all four required.
#include "windows/TableEditorForm.h"

class NmSNMPRequest2Edits;
class QComboBox;
class QLineEdit;
class QPushButton;
class QStatusBar;

class TfrmACCServerCtrl : public TableEditorForm {
    Q_OBJECT
public:
    static constexpr char LeaveNothingEmpty[] = "Don't Leave Empty Fileds !";
    static constexpr char SetEntryFailed[] = "Set entry failed!";

    explicit TfrmACCServerCtrl(QWidget* owner = nullptr);
    ~TfrmACCServerCtrl() override;

    QLineEdit* edtGroupName = nullptr;
    QLineEdit* edtIPAddr = nullptr;
    QComboBox* cbAuthProtocol = nullptr;
    QComboBox* cbRowState = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QPushButton* btn1 = nullptr;
    QPushButton* btn2 = nullptr;

    NmSNMPRequest2Edits* Binding() const { return m_binding; }

    void btn1Click();

private:
    void ClearFields();

    NmSNMPRequest2Edits* m_binding = nullptr;
};
