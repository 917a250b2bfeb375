#pragma once
// "Progress": a prompt and a bar that advances once a second while a slow
// device operation runs; it closes itself when the bar reaches its limit.
#include <QDialog>

class QLabel;
class QProgressBar;
class QTimer;

class TProgressForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int Limit = 30;
    explicit TProgressForm(QWidget* parent);

    QLabel* LB_Prompt = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QTimer* Timer1 = nullptr;

    void Timer1Timer();

protected:
    // The bar's limit; the second form keeps it in a field.
    virtual int limit() const { return Limit; }
    void closeEvent(QCloseEvent* event) override;
};
