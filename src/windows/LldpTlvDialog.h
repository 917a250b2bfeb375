#pragma once
// The small dialog in which the LLDP port windows edit the set of TLVs a
// port sends: one check box per named bit of the column. Each time it is
// shown its boxes are checked from the names in the window's TLV edit;
// "Set Checked" puts the bit-name text of the checked boxes into the edit,
// "Close" leaves the edit alone. Either way the boxes are cleared, so the
// dialog keeps nothing between uses.
#include "windows/LldpBitNames.h"

#include <QDialog>
#include <QList>
#include <QString>

class QCheckBox;
class QLineEdit;
class QPushButton;

class LldpTlvDialog : public QDialog {
    Q_OBJECT
public:
    // boxNames: the object names of the eight boxes, 0x80 first; a bit
    // without a name gets an invisible box (empty object name: no box).
    LldpTlvDialog(QWidget* owner, LldpBitNames::Kind kind, const QString& captionPrefix, const QStringList& boxNames);

    // Shows the dialog modally for the edit, captioned with the prefix and
    // the device address.
    int Run(QLineEdit* tlvsEdit);
    void SetCheckedClick();
    void CloseClick();

    QPushButton* SetCheckedBtn = nullptr;
    QPushButton* CloseBtn = nullptr;

protected:
    // The box of the bit (0 for 0x80 ... 7 for 0x01), or null.
    QCheckBox* Box(int bit) const { return m_boxes.value(bit); }

private:
    void ClearBoxes();

    LldpBitNames::Kind m_kind;
    QString m_captionPrefix;
    QList<QCheckBox*> m_boxes;
    QLineEdit* m_edit = nullptr;
};
