/*
 * Builds a framed list panel: a tree widget bound to the binding, with a find box above it that
 * filters rows through the list tools attached to the view. The panel filters the view's viewport
 * events to keep a per-row tooltip naming every column. It lays its two children out by hand on
 * each resize and fills the control-button column with the buttons a list window offers.
 * ReleaseBinding only clears the pointer held here.
 */
#include "generator/GUIListViewPanel.h"

#include "generator/GUICtrlBtnPanel.h"
#include "generator/GUIEditsPanel.h"
#include "generator/GUIGeneratorLayout.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "mgmtlib/NmWidgetListTools.h"

#include <QEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolTip>
#include <QTreeWidget>

#include <algorithm>

using namespace GUIGenerator;

TListViewPanel::TListViewPanel(QWidget* parent, NmSNMPRequest2Edits* binding) : QFrame(parent), Binding(binding)
{
    setObjectName(QStringLiteral("ListViewPanel"));
    ListView = new QTreeWidget(this);
    ListView->setObjectName(QStringLiteral("ListView"));
    // Mouse tracking makes the viewport send MouseMove without a pressed button, which the filter
    // needs to follow the pointer from row to row.
    ListView->setMouseTracking(true);
    // The viewport is watched rather than the tree widget because the mouse and tooltip events
    // arrive there.
    ListView->viewport()->installEventFilter(this);
    if (Binding)
        Binding->BindListView(ListView, false);
    FindBox = new QLineEdit(this);
    FindBox->setObjectName(QStringLiteral("FindBox"));
    FindBox->setPlaceholderText(QStringLiteral("Find"));
    FindBox->setClearButtonEnabled(true);
    // Without list tools on the view there is nothing to filter, so the find box is hidden and
    // resizeEvent gives it no height.
    if (NmWidgetListTools* tools = NmWidgetListTools::Of(ListView))
        connect(FindBox, &QLineEdit::textChanged, tools, &NmWidgetListTools::SetFilter);
    else
        FindBox->hide();
    auto* find = new QAction(this);
    find->setShortcut(QKeySequence::Find);
    // With this context Ctrl+F reaches the find box only while focus is inside this panel, so
    // several panels in one window do not compete for it.
    find->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(find, &QAction::triggered, this, [this] {
        FindBox->setFocus(Qt::ShortcutFocusReason);
        FindBox->selectAll();
    });
    addAction(find);
    // Sized before any layout takes over; sizeHint reports the same size.
    resize(PreferredWidth(), ListHeight);
}

int TListViewPanel::BorderWidth() const
{
    return ListView->frameWidth();
}

int TListViewPanel::PreferredWidth() const
{
    // Example: captions "Name" and "Value" give 9 characters; at 8 pixels each with a 2-pixel
    // frame that is 72 + 4 = 76, while captions totalling 60 characters are capped at the maximum
    // width.
    int characters = 0;
    if (const QTreeWidgetItem* header = ListView->headerItem())
        for (int c = 0; c < ListView->columnCount(); ++c)
            characters += static_cast<int>(header->text(c).size());
    return std::min(characters * ListPixelsPerCaptionChar + 2 * BorderWidth(), ListMaxWidth);
}

QSize TListViewPanel::sizeHint() const
{
    return {PreferredWidth(), ListHeight};
}

QString TListViewPanel::RowHint(const QTreeWidgetItem* item) const
{
    if (!item)
        return QString();
    // Captions are padded to the longest one so the row texts line up. Example: captions "Index"
    // and "Status" give a width of 6, so the lines begin "Index   " and "Status  " before the
    // values.
    const QTreeWidgetItem* header = ListView->headerItem();
    qsizetype longest = 0;
    for (int c = 0; c < ListView->columnCount(); ++c)
        longest = std::max(longest, header->text(c).size());
    QString hint;
    for (int c = 0; c < ListView->columnCount(); ++c)
        hint += header->text(c).leftJustified(longest, QLatin1Char(' ')) + QStringLiteral("  ") + item->text(c)
                + QLatin1Char('\n');
    return hint;
}

void TListViewPanel::ArrangeCtrlBtn(TCtrlBtnPanel* panel)
{
    if (!panel)
        return;
    // These buttons always show; Add and Delete follow the flags this panel was given.
    for (QWidget* shown : {static_cast<QWidget*>(panel->CountBox), static_cast<QWidget*>(panel->SamplesLabel),
                           static_cast<QWidget*>(panel->RefreshBtn), static_cast<QWidget*>(panel->EditBtn),
                           static_cast<QWidget*>(panel->CloseBtn)})
        shown->show();
    // Edit and Delete start disabled because no row is selected yet.
    panel->EditBtn->setEnabled(false);
    panel->DeleteBtn->setVisible(ShowDelete);
    panel->DeleteBtn->setEnabled(false);
    panel->AddBtn->setVisible(ShowAdd);
    for (QWidget* hidden : {panel->SetCheckedBtn, panel->CheckAllBtn, panel->ClearChecksBtn, panel->StopBtn})
        hidden->hide();
    // Without a field grid, or with no editable field, there is nothing to edit, so Edit is hidden
    // again right after being shown.
    if (!Fields || !Fields->AnyEditable())
        panel->EditBtn->hide();
    panel->SetCount(ListView->topLevelItemCount());
    // Arranged last, after every visibility change, so the layout sees the final set of buttons.
    panel->ArrangeButtons();
}

bool TListViewPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ListView->viewport() && event->type() == QEvent::MouseMove) {
        const auto* move = static_cast<QMouseEvent*>(event);
        const QTreeWidgetItem* item = ListView->itemAt(move->position().toPoint());
        // Over no row there is no hint.
        const QString hint = RowHint(item);
        // Only a changed hint is stored; moving onto empty space clears the tooltip and hides one
        // already on screen.
        if (ListView->toolTip() != hint) {
            ListView->setToolTip(hint);
            if (hint.isEmpty())
                QToolTip::hideText();
        }
    }
    if (watched == ListView->viewport() && event->type() == QEvent::ToolTip) {
        // The row's hint, not the items' own tool tips.
        const auto* help = static_cast<QHelpEvent*>(event);
        const QString hint = RowHint(ListView->itemAt(help->pos()));
        if (hint.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), hint, ListView->viewport());
        // The event is consumed so the viewport does not also show an item's own tooltip.
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

void TListViewPanel::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // A hidden find box takes no height, so the list fills the whole panel.
    const int findHeight = FindBox->isHidden() ? 0 : FindBox->sizeHint().height();
    FindBox->setGeometry(0, 0, width(), findHeight);
    ListView->setGeometry(0, findHeight, width(), height() - findHeight);
}

void TListViewPanel::ReleaseBinding()
{
    // Only the pointer kept here is cleared.
    Binding = nullptr;
}
