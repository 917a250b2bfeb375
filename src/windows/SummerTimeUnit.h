#pragma once
// Summer Time: off, repeating (a weekday of a week of a month) or annual
// (a day of a month), its offset, and its start and end. The device keeps
// a repeating start or end in 6 octets (week, weekday in two octets,
// month, hour, minute) and an annual one in 4 (day, month, hour, minute);
// hidden edits hold them as hexadecimal text between the visible fields
// and the bindings. Check boxes mark what "Set Checked" writes; the box of
// a row the status hides is neither ticked by "Check All" nor counted.
#include "windows/TableEditorForm.h"

#include <QList>
#include <optional>

class NmSNMPRequest2Edits;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;

class TfrmSummerTime : public TableEditorForm {
    Q_OBJECT
public:
    static constexpr char StatusError[] = "Get time status error!";
    static constexpr char OffsetError[] = "Time Offset error!";
    static constexpr char TimeError[] = "time error!!";
    static constexpr char AnnualTogether[] =
        "The Annual Summer Time Start and Annual Summer Time End should be set together!";
    static constexpr char RepeatTogether[] =
        "The Repeat Summer Time Start and Repeat Summer Time End should be set together!";
    static constexpr char BadValuesRead[] = "Summer time start or end read from the device is not valid.";

    // One repeating start or end: combo indexes and numbers.
    struct Repeating {
        int week = 0;    // 0 "last", 1-4 "1st" to "4th"
        int weekday = 0; // 0 "Sun" to 6 "Sat"
        int month = 0;   // 0 "none", 1-12
        int hour = 0;
        int minute = 0;
    };
    // One annual start or end.
    struct Annual {
        int day = 0;
        int month = 0; // 0 "none", 1-12
        int hour = 0;
        int minute = 0;
    };
    // The 12 hexadecimal digits of a repeating value; nothing when a field
    // is out of its range (hour 0-23, minute 0-59, a combo without choice).
    static std::optional<QString> EncodeRepeating(const Repeating& value);
    // The 8 hexadecimal digits of an annual value; nothing when a field is
    // out of its range or the day does not exist in its month ("none": day 0).
    static std::optional<QString> EncodeAnnual(const Annual& value);
    // The fields of a value as the device sends it; nothing when it has
    // another length, a character that is no hexadecimal digit, or a field
    // the window cannot show.
    static std::optional<Repeating> DecodeRepeating(const QString& hex);
    static std::optional<Annual> DecodeAnnual(const QString& hex);
    // Days of the month: "none" 0, February 28, April, June, September and
    // November 30, the others 31.
    static int DaysOfMonth(int month);

    explicit TfrmSummerTime(QWidget* owner = nullptr);
    ~TfrmSummerTime() override;

    QComboBox* cbxTimeStatus = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QLineEdit* edtTimeOffset = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QLineEdit* edt_RepeatStart = nullptr;
    QLineEdit* edt_RepeatEnd = nullptr;
    QLineEdit* edt_AnnualStart = nullptr;
    QLineEdit* edt_AnnualEnd = nullptr;
    QComboBox* cbxRepeatMonthS = nullptr;
    QComboBox* cbxRepeatWeekS = nullptr;
    QComboBox* cbxRepeatWeekdayS = nullptr;
    QLineEdit* edtRepeatHS = nullptr;
    QLineEdit* edtRepeatMS = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QComboBox* cbxRepeatMonthE = nullptr;
    QComboBox* cbxRepeatWeekE = nullptr;
    QComboBox* cbxRepeatWeekdayE = nullptr;
    QLineEdit* edtRepeatHE = nullptr;
    QLineEdit* edtRepeatME = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    QLineEdit* edtAnnualDayS = nullptr;
    QComboBox* cbxAnnualMonthS = nullptr;
    QLineEdit* edtAnnualHS = nullptr;
    QLineEdit* edtAnnualMS = nullptr;
    QCheckBox* CheckBox5 = nullptr;
    QLineEdit* edtAnnualDayE = nullptr;
    QComboBox* cbxAnnualMonthE = nullptr;
    QLineEdit* edtAnnualHE = nullptr;
    QLineEdit* edtAnnualME = nullptr;
    QCheckBox* CheckBox6 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QPushButton* RefreshBtn = nullptr;
    QPushButton* SetCheckedBtn = nullptr;
    QPushButton* CheckAllBtn = nullptr;
    QPushButton* ClearChecksBtn = nullptr;
    QPushButton* CloseBtn = nullptr;

    NmSNMPRequest2Edits* StatusBinding() const { return m_status; }
    NmSNMPRequest2Edits* RepeatingBinding() const { return m_repeating; }
    NmSNMPRequest2Edits* AnnualBinding() const { return m_annual; }

    void RefreshBtnClick();
    void SetCheckedBtnClick();
    void CheckAll(bool checked);
    // Shows the rows of the status chosen and clears their check boxes.
    void cbxTimeStatusChange();

private:
    struct Row {
        QList<QWidget*> widgets; // label, fields, ":" labels and check box
        QCheckBox* check = nullptr;
    };
    // The row is shown (its status chosen) and its box ticked.
    static bool Ticked(const Row& row);
    void BuildLayout();
    Row MakeRepeatingRow(const QString& caption, QComboBox*& week, QComboBox*& weekday, QComboBox*& month,
                         QLineEdit*& hour, QLineEdit*& minute, QCheckBox* check);
    Row MakeAnnualRow(const QString& caption, QLineEdit*& day, QComboBox*& month, QLineEdit*& hour,
                      QLineEdit*& minute, QCheckBox* check);
    // Reads the status; once it is read, the rule it names (StatusRead).
    void ReadAll();
    void StatusRead();
    void ShowRepeating();
    void ShowAnnual();
    Repeating RepeatingFields(QComboBox* week, QComboBox* weekday, QComboBox* month, QLineEdit* hour,
                              QLineEdit* minute) const;
    Annual AnnualFields(QLineEdit* day, QComboBox* month, QLineEdit* hour, QLineEdit* minute) const;
    bool WriteStatus();
    bool WriteAnnual();
    bool WriteRepeating();

    NmSNMPRequest2Edits* m_status = nullptr;
    NmSNMPRequest2Edits* m_repeating = nullptr;
    NmSNMPRequest2Edits* m_annual = nullptr;
    Row m_repeatStartRow;
    Row m_repeatEndRow;
    Row m_annualStartRow;
    Row m_annualEndRow;
};
