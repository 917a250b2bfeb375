#pragma once
// IEEE 802.3 pause: the ports with their pause admin and operating modes,
// and the pause frames the selected port received and sent. Set writes the
// selected port's admin mode.
#include "windows/Dot3CounterForm.h"

class QComboBox;
class QLineEdit;
class QPushButton;

class Tdot3PauseForm : public Dot3CounterForm {
    Q_OBJECT
public:
    enum Column { Index = 0, AdminMode = 1, OperateMode = 2 };

    explicit Tdot3PauseForm(QWidget* owner = nullptr);
    ~Tdot3PauseForm() override;

    QLineEdit* edtIndex = nullptr;
    QComboBox* cbxAdminMode = nullptr;
    QPushButton* btnSet = nullptr;
    QPushButton* btnStop = nullptr;

    void btnSetClick();
    void btnStopClick();

protected:
    void BindDetail(NmSNMPRequest2Edits& table) override;
    void TableReadDone() override;
    void SelectionChanged(bool selected) override;
    void ClearDetail() override;
};
