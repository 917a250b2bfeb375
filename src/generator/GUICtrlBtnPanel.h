#pragma once
// The column of command buttons on the right of a generated window: a count
// box, the "Samples" label and the buttons Refresh, Edit, Set Checked, Add,
// Delete, Check All, Clear Checks, Stop and Close, top to bottom. Add,
// Delete and Stop start hidden. Which of them a window shows is decided by
// its content (ArrangeCtrlBtn of the field grid or the list view); after
// every change of visibility ArrangeButtons closes the column up.
//
// A button whose picture file lies in the current folder ("\Get.bmp" for
// Refresh, ...) shows that picture instead of its caption; the caption then
// becomes the button's tool tip.
#include <QFrame>
#include <QList>
#include <QString>

class QLabel;
class QPushButton;

class TCtrlBtnPanel : public QFrame {
    Q_OBJECT
public:
    explicit TCtrlBtnPanel(QWidget* parent);

    QLabel* CountBox;
    QLabel* SamplesLabel;
    QPushButton* RefreshBtn;
    QPushButton* EditBtn;
    QPushButton* SetCheckedBtn;
    QPushButton* AddBtn;
    QPushButton* DeleteBtn;
    QPushButton* CheckAllBtn;
    QPushButton* ClearChecksBtn;
    QPushButton* StopBtn;
    QPushButton* CloseBtn;

    // Every control of the column, top to bottom.
    QList<QWidget*> Column() const;
    // Width 96 at left 10 for each; the visible ones stacked from top 10
    // with a gap of 5; the column as high as the Close button's bottom + 10.
    void ArrangeButtons();
    // The height ArrangeButtons gave the column.
    int ColumnHeight() const { return m_columnHeight; }

    // The caption, or the tool tip of a button that shows a picture.
    void SetCaption(QPushButton* button, const QString& caption);
    QString Caption(const QPushButton* button) const;
    bool HasGlyph(const QPushButton* button) const;

    void SetCount(int count);
    // While a find text hides rows: "shown of total".
    void SetCount(int shown, int total);

private:
    QPushButton* makeButton(const char* name, const char* caption, const char* pictureFile);

    int m_columnHeight = 0;
};
