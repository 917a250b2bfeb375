#pragma once
// DHCP relay control: the DHCP servers each interface relays to, at most
// four per interface. Add opens TNewBootpCtrlForm; Delete destroys the
// selected entry.
#include "windows/TableEditorForm.h"

class TNewBootpCtrlForm;

class TBOOTCtrlTableForm : public TableEditorForm {
    Q_OBJECT
public:
    static constexpr char FourServersAtMost[] = "One interface can support four bootp servers at most.";
    static constexpr int ServersPerInterface = 4;
    // Positions in ComboBox1 (the full row-status list).
    static constexpr int StatusCreateAndGo = 3;
    static constexpr int StatusDestroy = 5;

    explicit TBOOTCtrlTableForm(QWidget* owner = nullptr);
    ~TBOOTCtrlTableForm() override;

    QTreeWidget* LV_BootpCtrlEntry = nullptr;
    QComboBox* ComboBox1 = nullptr;
    // The add dialog, made with the window and freed with it.
    TNewBootpCtrlForm* NewBootpCtrlForm = nullptr;

    void RefreshBtnClick();
    void DeleteBtnClick();
    void AddBtnClick();

private:
    bool WriteNewEntry();
};
