/*
 * Check box dialog that edits one TLV bit-name column. The constructor makes one box slot per bit
 * of the kind. Run checks the boxes from the edit's names and shows the dialog modally.
 * SetCheckedClick writes the checked named boxes back as text, and CloseClick leaves the edit
 * alone. Both clear the boxes, and Run clears them again after exec returns.
 */
#include "windows/LldpTlvDialog.h"

#include "mgmtlib/NmDefaultDevice.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

LldpTlvDialog::LldpTlvDialog(QWidget* owner, LldpBitNames::Kind kind, const QString& captionPrefix,
                             const QStringList& boxNames)
    : QDialog(owner), m_kind(kind), m_captionPrefix(captionPrefix)
{
    setModal(true);
    auto* outer = new QVBoxLayout(this);
    const QStringList names = LldpBitNames::names(kind);
    // Every kind has eight names, so m_boxes gets eight slots and Box(bit) lines up with mask 0x80
    // >> bit.
    for (int bit = 0; bit < names.size(); ++bit) {
        const QString objectName = boxNames.value(bit);
        if (objectName.isEmpty()) {
            m_boxes << nullptr;
            continue;
        }
        // An unnamed bit's box is labelled with its object name; it is hidden anyway.
        auto* box = new QCheckBox(names[bit].isEmpty() ? objectName : names[bit], this);
        box->setObjectName(objectName);
        // A bit without a name is not the user's to change here.
        box->setVisible(!names[bit].isEmpty());
        outer->addWidget(box);
        m_boxes << box;
    }
    SetCheckedBtn = new QPushButton(QStringLiteral("Set Checked"), this);
    SetCheckedBtn->setObjectName(QStringLiteral("SetCheckedBtn"));
    CloseBtn = new QPushButton(QStringLiteral("Close"), this);
    CloseBtn->setObjectName(QStringLiteral("CloseBtn"));
    // With autoDefault off, pressing Enter in the dialog does not trigger either button.
    for (QPushButton* button : {SetCheckedBtn, CloseBtn})
        button->setAutoDefault(false);
    connect(SetCheckedBtn, &QPushButton::clicked, this, [this] { SetCheckedClick(); });
    connect(CloseBtn, &QPushButton::clicked, this, [this] { CloseClick(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(SetCheckedBtn);
    buttons->addWidget(CloseBtn);
    outer->addLayout(buttons);
}

int LldpTlvDialog::Run(QLineEdit* tlvsEdit)
{
    m_edit = tlvsEdit;
    setWindowTitle(m_captionPrefix + NmDefaultDevice::instance().device.address);
    // Without an edit, the text is empty, so every box starts unchecked.
    const std::uint8_t bits = LldpBitNames::bitsOfText(m_kind, tlvsEdit ? tlvsEdit->text() : QString());
    for (int bit = 0; bit < m_boxes.size(); ++bit)
        if (QCheckBox* box = m_boxes[bit])
            box->setChecked((bits & (0x80 >> bit)) != 0);
    const int result = exec();
    // m_edit is dropped once the dialog has closed, so a late click has no edit to write to.
    ClearBoxes();
    m_edit = nullptr;
    return result;
}

void LldpTlvDialog::SetCheckedClick()
{
    std::uint8_t bits = 0;
    for (int bit = 0; bit < m_boxes.size(); ++bit)
        if (QCheckBox* box = m_boxes[bit]; box && !box->isHidden() && box->isChecked())
            bits |= std::uint8_t(0x80 >> bit);
    if (m_edit)
        m_edit->setText(LldpBitNames::text(m_kind, bits));
    ClearBoxes();
    accept();
}

void LldpTlvDialog::CloseClick()
{
    ClearBoxes();
    reject();
}

void LldpTlvDialog::ClearBoxes()
{
    for (QCheckBox* box : m_boxes)
        if (box)
            box->setChecked(false);
}
