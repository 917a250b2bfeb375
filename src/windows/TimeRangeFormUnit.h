#pragma once
// Time Range Management: the named time ranges that access profiles refer
// to, each a set of weekdays and a daily start and end time. The days
// text the device keeps is built afresh from the seven day boxes for
// every write.
#include "windows/TableEditorForm.h"

#include <QList>

class NmSNMPRequest2Edits;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTreeWidget;

class TTimeRangeForm : public TableEditorForm {
    Q_OBJECT
public:
    static constexpr char SelectWeekdays[] = "Please select the weekdays";
    static constexpr char SelectStartTime[] = "Please select the daily start time";
    static constexpr char SelectEndTime[] = "Please select the daily end time";
    static constexpr char InputRangeName[] = "Please input the range name";
    static constexpr char StartTimeForm[] = "The daily start time should be hh:mm:ss";
    static constexpr char EndTimeForm[] = "The daily end time should be hh:mm:ss";
    // Positions in cbxStatus.
    static constexpr int StatusCreateAndGo = 1;
    static constexpr int StatusDestroy = 2;

    // The days text of the checked days, Monday first: "MON,FRI".
    static QString DaysText(const QList<bool>& checkedMondayFirst);
    // Whether a daily time is "hh:mm:ss" (hour 0-23, one or two digits).
    static bool IsDailyTime(const QString& text);

    explicit TTimeRangeForm(QWidget* owner = nullptr);
    ~TTimeRangeForm() override;

    QTreeWidget* ListView1 = nullptr;
    QLineEdit* edtName = nullptr;
    QLabel* tempText = nullptr; // hidden: the days text of the row, or the one to write
    QCheckBox* CheckBox1 = nullptr; // Monday ... CheckBox7: Sunday
    QCheckBox* CheckBox2 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    QCheckBox* CheckBox5 = nullptr;
    QCheckBox* CheckBox6 = nullptr;
    QCheckBox* CheckBox7 = nullptr;
    QLineEdit* edtStart = nullptr;
    QLineEdit* edtEnd = nullptr;
    QComboBox* cbxStatus = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QPushButton* RefreshBtn = nullptr;
    QPushButton* EditBtn = nullptr;
    QPushButton* AddBtn = nullptr;
    QPushButton* DeleteBtn = nullptr;
    QPushButton* CloseBtn = nullptr;

    NmSNMPRequest2Edits* Binding() const { return m_binding; }
    QList<QCheckBox*> DayBoxes() const;

    void RefreshBtnClick();
    void EditBtnClick();
    void AddBtnClick();
    void DeleteBtnClick();
    void ListView1Click();

private:
    bool CheckDetails();
    void ResetDetail();

    NmSNMPRequest2Edits* m_binding = nullptr;
};
