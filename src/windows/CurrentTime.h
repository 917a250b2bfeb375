#pragma once
// Current Time: the device clock (a DateAndTime, typed as
// "2007-5-26,15:30:15.0"), what the device can keep time with, and whether
// the clock is reset on reboot. Only the clock is written.
#include "windows/TableEditorForm.h"

class NmSNMPRequest2Edits;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;

class TCurrentTimeForm : public TableEditorForm {
    Q_OBJECT
public:
    static constexpr char CurrentEditEmpty[] = "The Current Edit should not be empty!";

    explicit TCurrentTimeForm(QWidget* owner = nullptr);
    ~TCurrentTimeForm() override;

    // The capacity text of the first octet of the capacity bits: a blank,
    // then "systemTime" (0x80), ",SNTP" (0x40), ",SummerTime" (0x20),
    // ",realTimeClock" (0x10). Empty when the text has no hexadecimal digit.
    static QString CapacityText(const QString& capacityBits);

    QLabel* tempText = nullptr; // hidden: the capacity bits as read
    QLineEdit* timecapacityEdit = nullptr;
    QLineEdit* currentclockEdit = nullptr;
    QComboBox* cbxReset = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QPushButton* RefreshBtn = nullptr;
    QPushButton* SetBtn = nullptr;
    QPushButton* CloseBtn = nullptr;

    NmSNMPRequest2Edits* Binding() const { return m_binding; }

    void RefreshBtnClick();
    void SetBtnClick();

private:
    void AfterRead();
    void ShowFailure(const QString& text);

    NmSNMPRequest2Edits* m_binding = nullptr;
};
