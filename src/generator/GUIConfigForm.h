#pragma once
// The container of generated windows. Its window building comes with the
// generator; for now it is the form created at start-up.
#include <QDialog>

class TConfigForm : public QDialog {
    Q_OBJECT
public:
    explicit TConfigForm(QWidget* parent = nullptr);
};

extern TConfigForm* ConfigForm;
