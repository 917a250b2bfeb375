#pragma once
// CoS bandwidth control: the maximum rate of each class of each port, in
// Kbit/s, "No Limit" for a rate of 0. Set writes the selected row's rate:
// no limit, or a rate from 64 to 1024000.
#include "windows/TableEditorForm.h"

class CoSBrandWidthNewRequest2Edits;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTreeWidget;

class TCoSBrandwidthctrlForm : public TableEditorForm {
    Q_OBJECT
public:
    enum Column { PortNumber = 0, ClassId = 1, MaximumRate = 2 };
    static constexpr int MinimumRate = 64;
    static constexpr int MaximumRateKbit = 1024000;
    static constexpr char NoRate[] = "Please input a rate number!";
    static constexpr char RateOutOfRange[] = "Please input a number between 64 and 1024000!";
    static constexpr char NotCompleteYet[] = "Get data not complete!";

    explicit TCoSBrandwidthctrlForm(QWidget* owner = nullptr);
    ~TCoSBrandwidthctrlForm() override;

    QTreeWidget* ListView1 = nullptr;
    QLabel* PortText = nullptr;
    QLabel* ClassIDText = nullptr;
    QLabel* TXText = nullptr;
    QLabel* PortEditLabel = nullptr;
    QLineEdit* rateEdit = nullptr;
    QCheckBox* NOLIMITRBT = nullptr;
    QLabel* ST_Count = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QPushButton* GetButton = nullptr;
    QPushButton* EditButton = nullptr;
    QPushButton* StopButton = nullptr;
    QPushButton* CloseButton = nullptr;

    CoSBrandWidthNewRequest2Edits* CosBinding() const { return m_cos; }

    void GetButtonClick();
    void EditButtonClick();
    void StopButtonClick();
    void CloseButtonClick();

protected:
    void FormClose() override;

private:
    void FormCreate();
    QWidget* BuildDetail();
    void ListView1Click();
    void CheckBox1Click();

    CoSBrandWidthNewRequest2Edits* m_cos = nullptr;
};
