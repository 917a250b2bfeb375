/*
 * Builds the frame of a generated window and places its parts by hand: an owned message panel
 * along the bottom, the button column at the right edge, a splitter left of it and the content
 * area filling the rest. SizeToContent computes the panel's size from the content's size hint, and
 * LayoutChildren fits the children into the actual size on every resize. Button clicks run through
 * Guarded, and every use of Binding checks for null, so ReleaseBinding can cut the panel off at
 * any time.
 */
#include "generator/GUISNMPPanel.h"

#include "generator/GUICtrlBtnPanel.h"
#include "generator/GUIEditsPanel.h"
#include "generator/GUIGeneratorLayout.h"
#include "generator/GUIMsgPanel.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "platform/GuiDialogs.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

using namespace GUIGenerator;

TSNMPPanel::TSNMPPanel(QWidget* parent, NmSNMPRequest2Edits* binding, QWidget* ownerForm, TMsgPanel* sharedMsgPanel)
    : QFrame(parent), Binding(binding), MsgPanel(sharedMsgPanel), OwnerForm(ownerForm)
{
    setObjectName(QStringLiteral("SNMPPanel"));
    // Only a panel that makes its own message panel points the binding's status at it; with a
    // shared one the binding's status target is left alone and m_ownsMsgPanel stays false, so no
    // strip is reserved for it.
    if (!MsgPanel) {
        MsgPanel = new TMsgPanel(this);
        m_ownsMsgPanel = true;
        if (Binding)
            Binding->SetStatusPanel(MsgPanel->Panel0);
    }
    CtrlBtnPanel = new TCtrlBtnPanel(this);
    Splitter = new QFrame(this);
    Splitter->setObjectName(QStringLiteral("Splitter"));
    Splitter->setFrameStyle(QFrame::VLine | QFrame::Sunken);
    ContentArea = new QFrame(this);
    ContentArea->setObjectName(QStringLiteral("ContentPanel"));
    BottomSplitter = new QFrame(ContentArea);
    BottomSplitter->setObjectName(QStringLiteral("BottomSplitter"));
    BottomSplitter->setFrameStyle(QFrame::HLine | QFrame::Sunken);

    // Routing each click through Guarded keeps an exception from a handler out of Qt's event
    // dispatch.
    connect(CtrlBtnPanel->RefreshBtn, &QPushButton::clicked, this, [this] { Guarded([this] { RefreshClick(); }); });
    connect(CtrlBtnPanel->EditBtn, &QPushButton::clicked, this, [this] { Guarded([this] { EditClick(); }); });
    connect(CtrlBtnPanel->AddBtn, &QPushButton::clicked, this, [this] { Guarded([this] { AddClick(); }); });
    connect(CtrlBtnPanel->DeleteBtn, &QPushButton::clicked, this, [this] { Guarded([this] { DeleteClick(); }); });
    connect(CtrlBtnPanel->SetCheckedBtn, &QPushButton::clicked, this,
            [this] { Guarded([this] { SetCheckedClick(); }); });
    connect(CtrlBtnPanel->CheckAllBtn, &QPushButton::clicked, this, [this] { Guarded([this] { CheckAllClick(); }); });
    connect(CtrlBtnPanel->ClearChecksBtn, &QPushButton::clicked, this,
            [this] { Guarded([this] { ClearChecksClick(); }); });
    connect(CtrlBtnPanel->StopBtn, &QPushButton::clicked, this, [this] { Guarded([this] { StopData(); }); });
    connect(CtrlBtnPanel->CloseBtn, &QPushButton::clicked, this, [this] { Guarded([this] { CloseWindow(); }); });

    SizeToContent();
}

TSNMPPanel::~TSNMPPanel() = default;

void TSNMPPanel::Guarded(const std::function<void()>& handler)
{
    // Nothing may leave a button handler: the failure is reported and the
    // window stays open.
    try {
        handler();
    } catch (const NmException& e) {
        ShowError(e.message());
    } catch (const std::exception& e) {
        ShowError(QString::fromUtf8(e.what()));
    }
}

void TSNMPPanel::ShowError(const QString& text)
{
    // The status line is used only while the binding exists and still has a status target;
    // otherwise a box opens over the top-level window.
    if (Binding && Binding->StatusTarget)
        Binding->ShowStatus(text);
    else
        NmDialogs::showMessage(window(), text);
}

void TSNMPPanel::PlaceContent(QWidget* content)
{
    // The old content is hidden, not deleted; passing null leaves the area empty and the panel
    // sizes to the button column.
    if (Content && Content != content)
        Content->hide();
    Content = content;
    if (content) {
        content->setParent(ContentArea);
        content->show();
    }
    SizeToContent();
}

void TSNMPPanel::SizeToContent()
{
    const QSize content = Content ? Content->sizeHint() : QSize(0, 0);
    const int messageHeight = m_ownsMsgPanel ? MsgPanelHeight : 0;
    // Example: a 400 x 300 content hint beside a button column 350 high gives width 400 plus
    // button column, splitter and slack, and height 350 plus message and bottom splitter heights,
    // since the taller of content and buttons wins.
    const int width = content.width() + ButtonPanelWidth + SplitterWidth + PanelSlack;
    const int height = std::max(content.height(), CtrlBtnPanel->ColumnHeight()) + messageHeight + BottomSplitterHeight;
    m_panelSize = QSize(width, height);
    updateGeometry();
    resize(m_panelSize);
    LayoutChildren();
}

void TSNMPPanel::FitForm()
{
    QWidget* form = OwnerForm.data();
    if (!form)
        return;
    QSize need = m_panelSize;
    // On a page of a page control the tabs and the page frame need room too.
    for (QWidget* w = parentWidget(); w && w != form; w = w->parentWidget()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            const int frame = tabs->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, tabs);
            need += QSize(2 * frame, tabs->tabBar()->sizeHint().height() + 2 * frame);
        }
    }
    GrowForm(form, need, form->parentWidget());
}

void TSNMPPanel::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    LayoutChildren();
}

void TSNMPPanel::LayoutChildren()
{
    const int w = width();
    const int h = height();
    const int messageHeight = m_ownsMsgPanel ? MsgPanelHeight : 0;
    if (m_ownsMsgPanel)
        MsgPanel->setGeometry(0, h - messageHeight, w, messageHeight);
    // The clamps keep sizes non-negative when the panel is smaller than its fixed parts, such as
    // narrower than the button column.
    const int upper = std::max(0, h - messageHeight);
    CtrlBtnPanel->setGeometry(w - ButtonPanelWidth, 0, ButtonPanelWidth, upper);
    Splitter->setGeometry(w - ButtonPanelWidth - SplitterWidth, 0, SplitterWidth, upper);
    const int contentWidth = std::max(0, w - ButtonPanelWidth - SplitterWidth);
    ContentArea->setGeometry(0, 0, contentWidth, upper);
    const int contentHeight = std::max(0, upper - BottomSplitterHeight);
    BottomSplitter->setGeometry(0, contentHeight, contentWidth, BottomSplitterHeight);
    if (Content)
        Content->setGeometry(0, 0, contentWidth, contentHeight);
}

void TSNMPPanel::RefreshData()
{
    if (!Binding)
        return;
    // The flag is set before the busy check, so a read already running is marked active again and
    // no second Get starts over it.
    Binding->Request.active = true;
    if (Binding->Busy)
        return;
    try {
        Binding->Get();
    } catch (const NmException& e) {
        Binding->ShowStatus(e.message());
    } catch (const std::exception& e) {
        Binding->ShowStatus(QString::fromUtf8(e.what()));
    }
}

void TSNMPPanel::CloseWindow()
{
    if (Binding)
        Binding->Request.active = false;
    // processEvents may run handlers that delete this panel; the guarded pointer tells whether
    // members may still be touched.
    QPointer<TSNMPPanel> self(this);
    QCoreApplication::processEvents();
    if (!self)
        return;
    try {
        if (OwnerForm)
            OwnerForm->close();
    } catch (const std::exception&) {
        NmDialogs::showMessage(window(), QStringLiteral("Please initial close form"));
    }
}

void TSNMPPanel::StopData()
{
    try {
        if (!CtrlBtnPanel->RefreshBtn->isEnabled())
            CtrlBtnPanel->RefreshBtn->setEnabled(true);
        if (Binding)
            Binding->Request.active = false;
    } catch (const std::exception&) {
        NmDialogs::showMessage(window(), QStringLiteral("Getting SNMP Data."));
        if (Binding)
            Binding->Request.active = true;
    }
}

void TSNMPPanel::ReleaseBinding()
{
    Binding = nullptr;
}

void TSNMPPanel::RefreshClick()
{
    RefreshData();
}

void TSNMPPanel::EditClick() {}
void TSNMPPanel::AddClick() {}
void TSNMPPanel::DeleteClick() {}

void TSNMPPanel::SetCheckedClick()
{
    // Only a field grid has checks; with other content or none, qobject_cast yields null and the
    // click does nothing.
    if (auto* grid = qobject_cast<TEditsPanel*>(Content.data()))
        grid->SetChecked();
}

void TSNMPPanel::CheckAllClick()
{
    if (auto* grid = qobject_cast<TEditsPanel*>(Content.data()))
        grid->CheckAll();
}

void TSNMPPanel::ClearChecksClick()
{
    if (auto* grid = qobject_cast<TEditsPanel*>(Content.data()))
        grid->ClearChecks();
}
