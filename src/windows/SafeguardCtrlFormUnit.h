#pragma once
// The safeguard engine's settings: rising and falling CPU-load thresholds,
// mode and alarm state, each with a check box; "Set Chekced" writes only
// the checked settings, one request each, and orders the two thresholds so
// that the device never holds a falling threshold above the rising one.
#include "windows/TableEditorForm.h"

#include <memory>

class CheckedSettingRows;
class QCheckBox;

class TSafeguardCtrlForm : public TableEditorForm {
    Q_OBJECT
public:
    // Descriptor positions of the safeguard scalars.
    enum Column { Rising = 0, Falling = 1, Mode = 2, AlarmState = 3, CurrentState = 4, Interval = 5 };
    static constexpr int LowestThreshold = 20;
    static constexpr int HighestThreshold = 100;
    static constexpr char RisingOutOfRange[] = "Rising Threshold should between 20-100";
    static constexpr char FallingOutOfRange[] = "Falling Threshold should between 20-100";
    static constexpr char FallingAboveRising[] = "Falling Threshold should not be greater than Rising Threshold";

    explicit TSafeguardCtrlForm(QWidget* owner = nullptr);
    ~TSafeguardCtrlForm() override;

    QLineEdit* edtRising = nullptr;
    QLineEdit* edtFalling = nullptr;
    QComboBox* cbxMode = nullptr;
    QComboBox* cbxAlarm = nullptr;
    QComboBox* cbxCurrentState = nullptr;
    QLabel* lblCurrentFalling = nullptr; // invisible: the falling threshold last read
    QLabel* lblCurrentRising = nullptr;  // invisible: the rising threshold last read
    QCheckBox* ckRising = nullptr;
    QCheckBox* ckFalling = nullptr;
    QCheckBox* ckMode = nullptr;
    QCheckBox* ckAlarm = nullptr;
    QPushButton* btnGet = nullptr;
    QPushButton* btnSet = nullptr;
    QPushButton* btnCheckAll = nullptr;
    QPushButton* btnClearCheck = nullptr;
    QStatusBar* stbStatus = nullptr;

    void btnGetClick();
    void btnSetClick();
    void btnCheckAllClick();
    void btnClearCheckClick();
    void btnCloseClick();
    void ChangeSetState();

    // The number in a threshold edit; -1 for a text that is not one.
    static int ThresholdValue(const QString& text);

private:
    void FormCreate();
    bool ThresholdsAcceptable();

    std::unique_ptr<CheckedSettingRows> m_rows;
};
