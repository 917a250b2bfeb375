#pragma once
// LLDP basic configuration: the global transmit timers. Set checks every
// value against its range and that the message interval is at least four
// times the transmit delay before anything is sent.
#include "windows/TableEditorForm.h"

class NmSNMPRequest2Edits;
class QLineEdit;
class QPushButton;
class QStatusBar;

class TFormLLDPConfig : public TableEditorForm {
    Q_OBJECT
public:
    static constexpr char IntervalBelowFourDelays[] = "Message TX Interval should be bigger than 4 * TX Delay.";
    // The device's own rule: a transmit delay of at most a quarter of the interval.
    static constexpr int IntervalPerDelay = 4;

    explicit TFormLLDPConfig(QWidget* owner = nullptr);
    ~TFormLLDPConfig() override;

    QLineEdit* edt0 = nullptr; // Message TX Interval
    QLineEdit* edt1 = nullptr; // Message TX Hold Multiplier
    QLineEdit* edt2 = nullptr; // Reinit Delay
    QLineEdit* edt3 = nullptr; // TX Delay
    QLineEdit* edt4 = nullptr; // Notification Interval
    QStatusBar* StatusBar1 = nullptr;
    QPushButton* RefreshBtn = nullptr;
    QPushButton* SetBtn = nullptr;

    void RefreshBtnClick();
    void SetBtnClick();

private:
    NmSNMPRequest2Edits* m_scalars = nullptr;
};
