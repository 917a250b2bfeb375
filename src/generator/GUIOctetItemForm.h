#pragma once
// The bit-picker of an octet-item field: one numbered check box per bit of
// the value (bit 0, the most significant bit of the first octet, is box 1),
// so many to a row, and the buttons OK, Cancel, Check All and Clear Checks.
// A read-only field gets disabled boxes and only OK.
#include <QDialog>
#include <QList>

class QCheckBox;
class QPushButton;

class TOctetItemForm : public QDialog {
    Q_OBJECT
public:
    TOctetItemForm(QWidget* owner, const QString& caption, int columns, int bits, bool readOnly);

    QList<QCheckBox*> Boxes;
    QPushButton* OkBtn;
    QPushButton* CancelBtn;
    QPushButton* CheckAllBtn;
    QPushButton* ClearChecksBtn;

    // "0,1,...,bits-1": the bit numbers of the boxes, in order.
    QString BitsText() const;
};
