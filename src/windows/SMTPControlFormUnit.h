#pragma once
// The SMTP client: its state, the mail server, the switch's own mail
// address and a test mail. Sending the test mail takes the device a while:
// it is asked for first, refused while SMTP is off, and shown by a progress
// dialog; otherwise the send flag stays out of the write.
#include "windows/TableEditorForm.h"

class NmSNMPRequest2Edits;
class QComboBox;
class QLineEdit;
class QPushButton;
class QStatusBar;

class TSMTPControlForm : public TableEditorForm {
    Q_OBJECT
public:
    enum Scalar { Status = 0, ServerAddress = 1, ServerPort = 2, SelfMailAddress = 3, Subject = 4, Content = 5, SendTest = 6 };
    static constexpr char PleaseInputValue[] = "Please Input Value!";
    static constexpr char EnableSmtpFirst[] = "Enable SMTP first if you want send a mail";
    static constexpr char SendQuestion[] = "To Send the mail may take a long time. Do you want to go on?";

    explicit TSMTPControlForm(QWidget* owner = nullptr);
    ~TSMTPControlForm() override;

    QComboBox* CB_Status = nullptr;
    QLineEdit* Ed_SourceAddress = nullptr;
    QLineEdit* Ed_SourcePort = nullptr;
    QLineEdit* Ed_SelfMailAddress = nullptr;
    QLineEdit* ED_Subject = nullptr;
    QLineEdit* Ed_Content = nullptr;
    QComboBox* CB_SendTest = nullptr;
    QPushButton* Btn_Refresh = nullptr;
    QPushButton* Btn_Set = nullptr;
    QPushButton* Button1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    // The progress dialog's tick (it closes itself after 30 ticks).
    int ProgressTickMs = 1000;

    NmSNMPRequest2Edits* Binding() const { return m_smtp; }

    void Btn_RefreshClick();
    void Btn_SetClick();
    void Button1Click();

private:
    void FormCreate();
    bool SendTestMail();

    NmSNMPRequest2Edits* m_smtp = nullptr;
};
