#pragma once
// Loading the SSL certificate and its key from a file server: address,
// file paths and the file action, each with a check box; "Set Checked "
// writes the checked settings in one request and reads the scalars again,
// so the show status tells what the device now holds.
#include "windows/TableEditorForm.h"

#include <memory>

class CheckedSettingRows;
class QCheckBox;

class TCertificateFileForm : public TableEditorForm {
    Q_OBJECT
public:
    // Descriptor positions of the certificate file scalars.
    enum Column { IpAddress = 0, FilePath = 1, KeyFilePath = 2, FileControl = 3, ShowStatus = 4 };

    explicit TCertificateFileForm(QWidget* owner = nullptr);
    ~TCertificateFileForm() override;

    QLineEdit* ED_IPAddress = nullptr;
    QLineEdit* ED_FilePath = nullptr;
    QLineEdit* ED_KeyFilePath = nullptr;
    QComboBox* Combox_FileControl = nullptr;
    QLineEdit* ED_Status = nullptr;
    QCheckBox* CheckBox_IPAddress = nullptr;
    QCheckBox* CheckBox_FilePath = nullptr;
    QCheckBox* CheckBox_KeyFilePath = nullptr;
    QCheckBox* CheckBox_FileControl = nullptr;
    QPushButton* Button_Refresh = nullptr;
    QPushButton* Button_SetChecked = nullptr;
    QPushButton* Button_CheckAll = nullptr;
    QPushButton* Button_ClearAll = nullptr;
    QPushButton* Button_Close = nullptr;

    void Button_RefreshClick();
    void Button_SetCheckedClick();
    void Button_CheckAllClick();
    void Button_ClearAllClick();
    void Button_CloseClick();

private:
    void FormCreate();

    std::unique_ptr<CheckedSettingRows> m_rows;
};
