#pragma once
// Spanning tree algorithm: switches the spanning tree on or off. Turning
// it on takes the device a long time, so it is asked for first and shown
// by a progress dialog; turning it off is written at once. The state the
// device has now (read when the window opens, and again after each write
// and each Refresh) tells whether there is anything to turn on.
#include "windows/TableEditorForm.h"

class NmSNMPRequest2Edits;
class QComboBox;
class QLabel;
class QPushButton;
class QStatusBar;

class TSpanningTreeAlgorithmForm : public TableEditorForm {
    Q_OBJECT
public:
    static constexpr char EnableQuestion[] = "To enable STP may take a long time. Do you want to go on?";

    explicit TSpanningTreeAlgorithmForm(QWidget* owner = nullptr);
    ~TSpanningTreeAlgorithmForm() override;

    QComboBox* ComboBox1 = nullptr;
    QLabel* lbSTPState = nullptr;
    QPushButton* GetButton = nullptr;
    QPushButton* SetButton = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    // The progress dialog's tick (it closes itself after 30 ticks).
    int ProgressTickMs = 1000;

    void GetButtonClick();
    void SetButtonClick();

private:
    void FormCreate();

    NmSNMPRequest2Edits* m_choice = nullptr;
    // Reads the device's state into lbSTPState, the state Set compares with.
    NmSNMPRequest2Edits* m_deviceState = nullptr;
    void ReadDeviceState();
};
