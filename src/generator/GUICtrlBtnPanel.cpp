/*
 * Builds the fixed-width button column of a generated window: a count box, a samples label and the
 * command buttons. ArrangeButtons stacks the visible controls from the top and sets the panel's
 * minimum height. Caption handling switches between the text and the tooltip, depending on whether
 * a picture has replaced the text.
 */
#include "generator/GUICtrlBtnPanel.h"

#include "generator/GUIGeneratorLayout.h"
#include "platform/HostPath.h"

#include <QDir>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

using namespace GUIGenerator;

namespace {
// Marks buttons whose text was replaced by a picture.
constexpr const char* GlyphProperty = "hasGlyph";
}

TCtrlBtnPanel::TCtrlBtnPanel(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("CtrlBtnPanel"));
    setFixedWidth(ButtonPanelWidth);

    CountBox = new QLabel(QStringLiteral("0"), this);
    CountBox->setObjectName(QStringLiteral("CountBox"));
    CountBox->setAlignment(Qt::AlignCenter);
    CountBox->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    CountBox->setFixedSize(ButtonWidth, CountBoxHeight);

    SamplesLabel = new QLabel(QStringLiteral("Samples"), this);
    SamplesLabel->setObjectName(QStringLiteral("SamplesLabel"));
    SamplesLabel->setAlignment(Qt::AlignCenter);
    SamplesLabel->setFixedSize(ButtonWidth, SamplesLabelHeight);

    // Picture names are relative to the working directory, with their separator converted by
    // HostPath::toLocal.
    RefreshBtn = makeButton("RefreshBtn", "Refresh", "\\Get.bmp");
    EditBtn = makeButton("EditBtn", "Edit", "\\Set.bmp");
    SetCheckedBtn = makeButton("SetCheckedBtn", "Set Checked", "\\SetCheck.bmp");
    AddBtn = makeButton("AddBtn", "Add", "\\Add.bmp");
    DeleteBtn = makeButton("DeleteBtn", "Delete", "\\Delete.bmp");
    CheckAllBtn = makeButton("CheckAllBtn", "Check All", "\\SelectAll.bmp");
    ClearChecksBtn = makeButton("ClearChecksBtn", "Clear Checks", "\\SelectNone.bmp");
    StopBtn = makeButton("StopBtn", "Stop", "\\Stop.bmp");
    CloseBtn = makeButton("CloseBtn", "Close", "\\Close.bmp");

    // Add, Delete and Stop start hidden; the arrangement that follows leaves no space for them.
    AddBtn->hide();
    DeleteBtn->hide();
    StopBtn->hide();
    ArrangeButtons();
}

QPushButton* TCtrlBtnPanel::makeButton(const char* name, const char* caption, const char* pictureFile)
{
    auto* button = new QPushButton(QString::fromLatin1(caption), this);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedSize(ButtonWidth, ButtonHeight);
    // autoDefault is off, so a focused button does not become the dialog's default button.
    button->setAutoDefault(false);
    // Optional artwork: a missing or unreadable picture leaves the caption.
    const QPixmap glyph(QDir::currentPath() + HostPath::toLocal(QString::fromLatin1(pictureFile)));
    if (!glyph.isNull()) {
        button->setIcon(glyph);
        button->setIconSize(glyph.size());
        // The text is cleared; the caption stays on as the tooltip.
        button->setText(QString());
        button->setToolTip(QString::fromLatin1(caption));
        button->setProperty(GlyphProperty, true);
    }
    return button;
}

QList<QWidget*> TCtrlBtnPanel::Column() const
{
    // The list order is the stacking order of the column.
    return {CountBox,  SamplesLabel, RefreshBtn,     EditBtn, SetCheckedBtn,
            AddBtn,    DeleteBtn,    CheckAllBtn, ClearChecksBtn, StopBtn, CloseBtn};
}

void TCtrlBtnPanel::ArrangeButtons()
{
    int top = ButtonTop;
    for (QWidget* control : Column()) {
        // Hidden controls are still placed at the current top, but top does not advance, so the
        // next visible control takes that place; with Add and Delete hidden, Check All sits right
        // under Set Checked.
        control->setGeometry(ButtonLeft, top, ButtonWidth, control->height());
        if (!control->isHidden())
            top += control->height() + ButtonGap;
    }
    // The height runs to the bottom of the Close button, plus ButtonTop as a bottom margin.
    m_columnHeight = CloseBtn->geometry().bottom() + 1 + ButtonTop;
    setMinimumHeight(m_columnHeight);
}

bool TCtrlBtnPanel::HasGlyph(const QPushButton* button) const
{
    return button && button->property(GlyphProperty).toBool();
}

void TCtrlBtnPanel::SetCaption(QPushButton* button, const QString& caption)
{
    // A button with a picture keeps its caption in the tooltip, because its text stays empty.
    if (HasGlyph(button))
        button->setToolTip(caption);
    else
        button->setText(caption);
}

QString TCtrlBtnPanel::Caption(const QPushButton* button) const
{
    return HasGlyph(button) ? button->toolTip() : button->text();
}

void TCtrlBtnPanel::SetCount(int count)
{
    CountBox->setText(QString::number(count));
}

void TCtrlBtnPanel::SetCount(int shown, int total)
{
    // Shows, for example, "5 of 12".
    CountBox->setText(QStringLiteral("%1 of %2").arg(shown).arg(total));
}
