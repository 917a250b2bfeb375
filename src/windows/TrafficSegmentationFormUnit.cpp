/*
 * Shows the traffic segmentation table in a list and, for the selected row, its port as a port
 * number and its forward ports as checks in a port grid. FormCreate binds the Port column to the
 * hidden label ST_Port and the ForwardPorts bits to the grid, then starts a read. Selecting a row
 * splits the label's number into unit and port and enables Set. Refresh and Set both wait for the
 * bindings' ready flag, which Stop sets by hand after halting the request.
 */
#include "windows/TrafficSegmentationFormUnit.h"

#include "data/DataPortForms.h"
#include "generator/NamedControl.h"
#include "generator/WindowBindings.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "mgmtlib/NmVarFlagGuard.h"
#include "panel/PortUnitFormUnit.h"
#include "panel/StackPortNumber.h"
#include "platform/GuiDialogs.h"
#include "mgmtlib/NmDefaultDevice.h"
#include "windows/FormRegistry.h"
#include "windows/PortGridPage.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
const FormRegistrar<TTrafficSegmentationForm> registered;
}

TTrafficSegmentationForm::TTrafficSegmentationForm(QWidget* owner) : TableEditorForm(owner)
{
    // Closing stops the reads and waits for them to end.
    SetRefusesCloseWhileBusy(false);
    NameAfterClass(this);
    VRX_NAMED(LV_TrafficForward, this);
    StatusBar1 = MakeStatusBar();
    BT_Get = MakeButton("BT_Get", QStringLiteral("Refresh"), [this] { BT_GetClick(); });
    BT_Set = MakeButton("BT_Set", QStringLiteral("Set"), [this] { BT_SetClick(); });
    StopBtn = MakeButton("StopBtn", QStringLiteral("Stop"), [this] { StopBtnClick(); });
    VRX_NAMED(StaticText1, QStringLiteral("0"), this);

    auto* detail = new QWidget(this);
    auto* form = new QFormLayout(detail);
    VRX_NAMED(ST_Port, detail);
    VRX_NAMED(Combo_Unit, detail);
    VRX_NAMED(Combo_Port, detail);
    // ST_Port only carries the bound port number for LV_TrafficForwardClick to split; only the
    // port part of the split is shown, read-only.
    ST_Port->setVisible(false);
    Combo_Unit->setVisible(false);
    Combo_Port->setReadOnly(true);
    form->addRow(QStringLiteral("Port : "), Combo_Port);

    auto* group = new QGroupBox(QStringLiteral("Forward Ports"), this);
    group->setObjectName(QStringLiteral("ForwardPortsGB"));
    auto* groupLayout = new QVBoxLayout(group);
    auto* box = new QScrollArea(group);
    groupLayout->addWidget(box);
    ForwardGrid = PortGridPage::Fill(box);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {BT_Get, BT_Set, StopBtn})
        buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(new QLabel(QStringLiteral("Samples"), this));
    buttons->addWidget(StaticText1);

    auto* left = new QVBoxLayout;
    left->addWidget(LV_TrafficForward, 1);
    left->addWidget(detail);
    left->addWidget(group);
    LayOutColumns(left, buttons, StatusBar1);
    resize(640, 620);

    FormCreate();
}

TTrafficSegmentationForm::~TTrafficSegmentationForm() = default;

void TTrafficSegmentationForm::FormCreate()
{
    setWindowTitle(QStringLiteral("Traffic Segmentation Table:") + NmDefaultDevice::instance().device.address);
    try {
        m_segmentation = CreateBinding(DataPortForms::trafficSegmentationTable, 3, 1, LV_TrafficForward);
        m_segmentation->BindControl(Port, ST_Port);
        // Each bit of the ForwardPorts value is tied to one of the grid's unit-port controls
        // through the BitNumberText layout.
        m_segmentation->BindBits(ForwardPorts, TPortUitForm::BitNumberText(), ForwardGrid->UnitPortControls());
        CountRows(LV_TrafficForward, StaticText1);
        connect(LV_TrafficForward->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                [this] { LV_TrafficForwardClick(); });
        StartRead(*m_segmentation);
    } catch (const NmException& error) {
        // Any NmException from binding or from the first read lands here; marking the bindings
        // ready keeps Refresh and Set from refusing forever over a read that never started.
        Bindings()->setReady(true);
        StatusPanel()->setText(error.message());
    }
    // Set stays off until a row is selected.
    BT_Set->setEnabled(false);
}

void TTrafficSegmentationForm::ClearDetail()
{
    ForwardGrid->ClearAll();
    Combo_Unit->clear();
    Combo_Port->clear();
    BT_Set->setEnabled(false);
}

void TTrafficSegmentationForm::LV_TrafficForwardClick()
{
    if (LV_TrafficForward->selectedItems().isEmpty()) {
        ClearDetail();
        return;
    }
    const UnitPort port = StackPortNumber::Split(ST_Port->text().toInt());
    Combo_Unit->setText(QString::number(port.unit));
    Combo_Port->setText(QString::number(port.port));
    BT_Set->setEnabled(true);
}

void TTrafficSegmentationForm::BT_GetClick()
{
    if (!m_segmentation || !Ready()) {
        NmDialogs::showMessage(this, QLatin1String(RefreshNotComplete));
        return;
    }
    StartRead(*m_segmentation);
    // Emptied after the read starts, so no row's ports linger in the grid while the list reloads.
    ClearDetail();
}

void TTrafficSegmentationForm::BT_SetClick()
{
    // With no selection there is nothing to write, so this returns without a message, unlike the
    // not-ready case.
    if (!m_segmentation || LV_TrafficForward->selectedItems().isEmpty())
        return;
    if (!Ready()) {
        NmDialogs::showMessage(this, QLatin1String(RefreshNotComplete));
        return;
    }
    // The detail is cleared only when RunWrites reports success; on failure the row's values stay
    // for another try.
    if (RunWrites(*m_segmentation, [this](NmVarFlagGuard&) { return m_segmentation->Set(false, true); }))
        ClearDetail();
}

void TTrafficSegmentationForm::StopBtnClick()
{
    if (m_segmentation)
        m_segmentation->Request.active = false;
    // The ready flag is set even when no binding exists, so Refresh works again after Stop.
    Bindings()->setReady(true);
}

void TTrafficSegmentationForm::FormClose()
{
    LV_TrafficForward->clearSelection();
    ForwardGrid->ClearAll();
    TableEditorForm::FormClose();
}
