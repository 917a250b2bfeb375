#pragma once
// The About box: product and release; Shift+Alt+F3 on the OK button shows
// the build.
#include <QDialog>

class QLabel;
class QPushButton;

class TAboutForm : public QDialog {
    Q_OBJECT
public:
    explicit TAboutForm(QWidget* parent = nullptr);

    QLabel* AboutLabel = nullptr;
    QLabel* VersionLabel = nullptr;
    QLabel* Image90S = nullptr;
    QPushButton* OKButton = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
