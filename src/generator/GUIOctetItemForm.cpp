/*
 * Builds a modal bit-picker dialog using absolute geometry. Each bit gets a number label and a
 * check box, placed in a grid with the given number of columns, and a row of four buttons sits
 * below. The dialog's fixed size comes from the furthest box or visible button. Check All and
 * Clear Checks set every box; OK accepts and Cancel rejects.
 */
#include "generator/GUIOctetItemForm.h"

#include "generator/GUIGeneratorLayout.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include <algorithm>

using namespace GUIGenerator;

namespace {
constexpr int LabelHeight = 14;
constexpr int BoxHeight = 17;
// Each row holds a number label over its check box plus a 4-pixel gap: 14 + 17 + 4 = 35 pixels.
constexpr int RowHeight = LabelHeight + BoxHeight + 4;
constexpr int PickerButtonWidth = 75;
}

TOctetItemForm::TOctetItemForm(QWidget* owner, const QString& caption, int columns, int bits, bool readOnly)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                         | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("OctetItemForm"));
    setWindowTitle(caption);
    setModal(true);
    // At least one column, so the modulo and division below never divide by zero.
    columns = std::max(1, columns);

    int right = BitBoxOrigin;
    // right and bottom track the far edges of the boxes; with no bits they stay at the origin and
    // the buttons go directly below it.
    int bottom = BitBoxOrigin;
    for (int n = 0; n < bits; ++n) {
        // Boxes fill rows left to right. Example with 8 columns: bit index 10 sits in column 2 of
        // row 1, that is BitBoxOrigin plus two pitches across and BitBoxOrigin + 35 down.
        const int x = BitBoxOrigin + (n % columns) * BitBoxPitch;
        const int y = BitBoxOrigin + (n / columns) * RowHeight;
        auto* label = new QLabel(QString::number(n + 1), this);
        label->setGeometry(x, y, BitBoxWidth, LabelHeight);
        auto* box = new QCheckBox(this);
        box->setObjectName(QStringLiteral("Bit%1").arg(n + 1));
        box->setGeometry(x, y + LabelHeight, BitBoxWidth, BoxHeight);
        box->setFocusPolicy(Qt::NoFocus);
        box->setEnabled(!readOnly);
        Boxes.append(box);
        right = std::max(right, x + BitBoxWidth);
        bottom = std::max(bottom, y + LabelHeight + BoxHeight);
    }

    const int buttonTop = bottom + 10;
    int x = BitBoxOrigin;
    // Each call places a button at x and then moves x on by one button width and gap, so the
    // buttons line up in call order.
    const auto makeButton = [&](const char* name, const char* text) {
        auto* button = new QPushButton(QString::fromLatin1(text), this);
        button->setObjectName(QString::fromLatin1(name));
        button->setAutoDefault(false);
        button->setGeometry(x, buttonTop, PickerButtonWidth, ButtonHeight);
        x += PickerButtonWidth + ButtonGap;
        return button;
    };
    OkBtn = makeButton("OkBtn", "OK");
    CancelBtn = makeButton("CancelBtn", "Cancel");
    CheckAllBtn = makeButton("CheckAllBtn", "Check All");
    ClearChecksBtn = makeButton("ClearChecksBtn", "Clear Checks");
    OkBtn->setDefault(true);
    if (readOnly) {
        CancelBtn->hide();
        CheckAllBtn->hide();
        ClearChecksBtn->hide();
    }
    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(CheckAllBtn, &QPushButton::clicked, this, [this] {
        for (QCheckBox* box : Boxes)
            box->setChecked(true);
    });
    connect(ClearChecksBtn, &QPushButton::clicked, this, [this] {
        for (QCheckBox* box : Boxes)
            box->setChecked(false);
    });

    // A read-only form shows only OK, so OK's right edge bounds the width instead of Clear Checks;
    // the origin margin is added on the right as well.
    const int width = std::max(right, (readOnly ? OkBtn : ClearChecksBtn)->geometry().right() + 1) + BitBoxOrigin;
    setFixedSize(width, buttonTop + ButtonHeight + BitBoxOrigin);
    // Centred over the owner's frame.
    if (owner)
        move(owner->frameGeometry().center() - QPoint(this->width() / 2, height() / 2));
}

QString TOctetItemForm::BitsText() const
{
    QStringList numbers;
    // Built from the box count alone, regardless of which boxes are checked.
    for (int n = 0; n < Boxes.size(); ++n)
        numbers << QString::number(n);
    return numbers.join(QLatin1Char(','));
}
