#pragma once
// IEEE 802.3 MAC control: the ports with the control functions they
// support (pause), and the unknown opcodes the selected port received.
#include "windows/Dot3CounterForm.h"

class QCheckBox;

class Tdot3ControlForm : public Dot3CounterForm {
    Q_OBJECT
public:
    explicit Tdot3ControlForm(QWidget* owner = nullptr);
    ~Tdot3ControlForm() override;

    // "Function Supported", bits 0 to 7; only the first (pause) is shown.
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    QCheckBox* CheckBox5 = nullptr;
    QCheckBox* CheckBox6 = nullptr;
    QCheckBox* CheckBox7 = nullptr;
    QCheckBox* CheckBox8 = nullptr;

protected:
    void BindDetail(NmSNMPRequest2Edits& table) override;
    void TableReadDone() override;
    void ClearDetail() override;
};
