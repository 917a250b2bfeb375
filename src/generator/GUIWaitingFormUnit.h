#pragma once
// The small form shown while a request is under way.
#include <QDialog>

class TGUIWaitingForm : public QDialog {
    Q_OBJECT
public:
    explicit TGUIWaitingForm(QWidget* parent = nullptr);
};

extern TGUIWaitingForm* GUIWaitingForm;
