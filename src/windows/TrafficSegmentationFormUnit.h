#pragma once
// Traffic segmentation: for each port, the ports it may forward frames
// to. Selecting a port shows it as unit and port and its forward ports in
// the grid; Set writes the selected port's forward ports.
#include "windows/TableEditorForm.h"

class NmSNMPRequest2Edits;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTreeWidget;
class TPortUitForm;

class TTrafficSegmentationForm : public TableEditorForm {
    Q_OBJECT
public:
    enum Column { Port = 0, ForwardPorts = 1 };
    static constexpr char RefreshNotComplete[] = "Refresh not complete";

    explicit TTrafficSegmentationForm(QWidget* owner = nullptr);
    ~TTrafficSegmentationForm() override;

    QTreeWidget* LV_TrafficForward = nullptr;
    QLabel* ST_Port = nullptr;
    QLineEdit* Combo_Unit = nullptr;
    QLineEdit* Combo_Port = nullptr;
    TPortUitForm* ForwardGrid = nullptr;
    QLabel* StaticText1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QPushButton* BT_Get = nullptr;
    QPushButton* BT_Set = nullptr;
    QPushButton* StopBtn = nullptr;

    NmSNMPRequest2Edits* SegmentationBinding() const { return m_segmentation; }

    void BT_GetClick();
    void BT_SetClick();
    void StopBtnClick();

protected:
    void FormClose() override;

private:
    void FormCreate();
    void LV_TrafficForwardClick();
    void ClearDetail();

    NmSNMPRequest2Edits* m_segmentation = nullptr;
};
