/*
 * A fixed-height frame holding a status bar without a size grip. Its single label stretches across
 * the bar, and statusText reads that label back.
 */
#include "generator/GUIMsgPanel.h"

#include "generator/GUIGeneratorLayout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStatusBar>

TMsgPanel::TMsgPanel(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("MsgPanel"));
    setFixedHeight(GUIGenerator::MsgPanelHeight);
    auto* layout = new QHBoxLayout(this);
    // Zero margins let the status bar fill the fixed height.
    layout->setContentsMargins(0, 0, 0, 0);
    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);
    Panel0 = new QLabel(StatusBar);
    Panel0->setObjectName(QStringLiteral("StatusPanel0"));
    StatusBar->addWidget(Panel0, 1);
    layout->addWidget(StatusBar);
}

QString TMsgPanel::statusText() const
{
    return Panel0->text();
}
