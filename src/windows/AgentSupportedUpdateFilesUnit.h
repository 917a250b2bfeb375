#pragma once
// The files the agent can load or save (firmware images, configurations):
// where each comes from and how it is loaded. Set writes only the columns
// whose check boxes are checked, at the selected file's row; with none
// checked it sends nothing.
#include "windows/TableEditorForm.h"

class NmSNMPRequest2Edits;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTreeWidget;

class TfrmAgentSupportedUpdateFiles : public TableEditorForm {
    Q_OBJECT
public:
    enum Column {
        FileIndex = 0, Description = 1, Address = 2, TransferType = 3, FileName = 4, LocateId = 5,
        LoadType = 6, Control = 7, BIncrement = 8, MultipleImageControlId = 9, Ipv6Address = 10
    };
    static constexpr char SomeCheckedFieldEmpty[] = "Some checked field is empty!";

    explicit TfrmAgentSupportedUpdateFiles(QWidget* owner = nullptr);
    ~TfrmAgentSupportedUpdateFiles() override;

    QTreeWidget* ListView1 = nullptr;
    QLineEdit* ED_Index = nullptr;
    QLineEdit* ED_Description = nullptr;
    QLineEdit* ED_IPAddress = nullptr;
    QComboBox* CBox_TransferType = nullptr;
    QLineEdit* ED_Name = nullptr;
    QLineEdit* ED_LocateID = nullptr;
    QComboBox* CBox_LoadType = nullptr;
    QComboBox* CBox_Control = nullptr;
    QComboBox* CBox_FileBIncrement = nullptr;
    QLineEdit* ED_MultipleImageControlID = nullptr;
    QLineEdit* edt_FileIPv6Addr = nullptr;
    QCheckBox* chk_FileDscr = nullptr;
    QCheckBox* chk_FileAddr = nullptr;
    QCheckBox* chk_FileTransferType = nullptr;
    QCheckBox* chk_File = nullptr;
    QCheckBox* chk_FileLocateId = nullptr;
    QCheckBox* chk_FileLoadType = nullptr;
    QCheckBox* chk_FileCtrl = nullptr;
    QCheckBox* chk_FileBIncrement = nullptr;
    QCheckBox* chk_FileCtrlID = nullptr;
    QCheckBox* chk_FileIPv6Addr = nullptr;
    QPushButton* GetButton = nullptr;
    QPushButton* EditButton = nullptr;
    QPushButton* Button1 = nullptr;
    QLabel* Static = nullptr;
    QStatusBar* StatusBar1 = nullptr;

    NmSNMPRequest2Edits* TableBinding() const { return m_files; }

    void GetButtonClick();
    void EditButtonClick();
    void Button1Click();

private:
    void FormCreate();
    QWidget* BuildDetail();
    void ClearDetail();
    void ListView1Click();
    // The check box of each writable column, in column order (1 to 10).
    QList<QCheckBox*> ColumnChecks() const;

    NmSNMPRequest2Edits* m_files = nullptr;
};
