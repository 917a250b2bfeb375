#pragma once
// LLDP local system data: the chassis identifier with its subtype, the
// system name and description, and the supported and enabled system
// capabilities by name.
#include "windows/TableEditorForm.h"

class NmSNMPRequest2Edits;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;

class TLLDPLocSysDataForm : public TableEditorForm {
    Q_OBJECT
public:
    explicit TLLDPLocSysDataForm(QWidget* owner = nullptr);
    ~TLLDPLocSysDataForm() override;

    QLabel* subtypeText = nullptr;
    QLabel* IDText = nullptr;
    // The values as read, kept out of sight; the edits below show them.
    QLabel* tempText1 = nullptr; // capabilities supported
    QLabel* tempText2 = nullptr; // capabilities enabled
    QLabel* tempText3 = nullptr; // system name
    QLabel* tempText4 = nullptr; // system description
    QLineEdit* sysNameText = nullptr;
    QLineEdit* sysDescText = nullptr;
    QLineEdit* CapSupportEdit = nullptr;
    QLineEdit* capEnableEdit = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QPushButton* RefreshBtn = nullptr;
    QPushButton* btnClose = nullptr;

    void RefreshBtnClick();

private:
    // The read values into the visible edits, the capabilities by name.
    void ShowValues();

    NmSNMPRequest2Edits* m_scalars = nullptr;
};
