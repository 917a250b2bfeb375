/*
 * Builds the shared router-port window and runs its table binding. The constructor lays out the
 * list, the VLAN label, three port grids and the button column; FormCreate, called by the derived
 * window with its table descriptor, binds the columns and starts the first read. The static and
 * forbidden grids become editable when a read finishes, the dynamic grid stays disabled, and Set
 * is enabled only while a row is selected. Set writes the selected VLAN with the grids' contents
 * and clears the detail on success.
 */
#include "windows/MulticastRouterPortsForm.h"

#include "generator/NamedControl.h"
#include "generator/WindowBindings.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "mgmtlib/NmVarFlagGuard.h"
#include "panel/PortUnitFormUnit.h"
#include "panel/StackingPortUitFormUnit.h"
#include "windows/PortGridPage.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

MulticastRouterPortsForm::MulticastRouterPortsForm(QWidget* owner, const QString& title, bool stacking, bool withStop)
    : TableEditorForm(owner)
{
    setWindowTitle(title);
    // Without a Stop button, closing is how a long read is ended.
    SetRefusesCloseWhileBusy(withStop);
    VRX_NAMED(ListView1, this);
    VRX_NAMED(stVlanID, this);
    VRX_NAMED(PageControl1, this);
    // Each of the three tabs gets the same kind of grid: the stacking one with PortsPerUnit ports
    // per unit, or the plain one.
    const auto grid = [this, stacking](const char* box, const QString& tab) -> TPortUitForm* {
        if (stacking)
            return PortGridPage::AddStacking(PageControl1, box, tab, TPortUitForm::PortsPerUnit);
        return PortGridPage::Add(PageControl1, box, tab);
    };
    StaticGrid = grid("ScrollBox1", QStringLiteral("Static Ports"));
    DynamicGrid = grid("ScrollBox2", QStringLiteral("Dynamic Ports"));
    ForbiddenGrid = grid("ScrollBox3", QStringLiteral("Forbidden Ports"));
    StatusBar1 = MakeStatusBar();
    btnGet = MakeButton("btnGet", QStringLiteral("Refresh"), [this] { btnGetClick(); });
    btnSet = MakeButton("btnSet", QStringLiteral("Set"), [this] { btnSetClick(); });
    if (withStop)
        btnStop = MakeButton("btnStop", QStringLiteral("Stop"), [this] { btnStopClick(); });
    btnClose = MakeButton("btnClose", QStringLiteral("Close"), [this] { close(); });

    auto* buttons = new QVBoxLayout;
    // btnStop is null when the window has no Stop button, so the check leaves it out of the
    // column.
    for (QPushButton* button : {btnGet, btnSet, btnStop, btnClose})
        if (button)
            buttons->addWidget(button);
    buttons->addStretch(1);
    auto* vlan = new QFormLayout;
    vlan->addRow(QStringLiteral("VLAN ID"), stVlanID);
    auto* left = new QVBoxLayout;
    left->addWidget(ListView1, 1);
    left->addLayout(vlan);
    left->addWidget(PageControl1);
    LayOutColumns(left, buttons, StatusBar1);
    resize(640, 600);
}

void MulticastRouterPortsForm::FormCreate(const NmSNMPVarDescriptor* table)
{
    // An NmException from binding or starting the read lands in the catch, which marks the
    // bindings ready so the window does not wait on them, and shows the message in the status
    // panel.
    try {
        m_table = CreateBinding(table, 2, 1, ListView1);
        // Once read, the configured lists can be edited; the learned one never.
        m_table->OnGetResult = Bindings()->readyWhenFinished([this](NmSNMPRequest2Controls*, const NmSNMPError&) {
            SetBoxesEnabled(StaticGrid, true);
            SetBoxesEnabled(ForbiddenGrid, true);
        });
        m_table->BindControl(Vlan, stVlanID);
        StaticGrid->BindUnitBits(*m_table, StaticPorts);
        DynamicGrid->BindUnitBits(*m_table, DynamicPorts);
        ForbiddenGrid->BindUnitBits(*m_table, ForbiddenPorts);
        connect(ListView1->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { ListView1Click(); });
        StartRead(*m_table);
    } catch (const NmException& error) {
        Bindings()->setReady(true);
        StatusPanel()->setText(error.message());
    }
    // Done whether or not the binding worked: learned ports are never editable, and Set waits for
    // a selected row.
    SetBoxesEnabled(DynamicGrid, false);
    btnSet->setEnabled(false);
}

void MulticastRouterPortsForm::SetBoxesEnabled(TPortUitForm* grid, bool enabled)
{
    for (QCheckBox* box : grid->PortBoxes)
        box->setEnabled(enabled);
}

void MulticastRouterPortsForm::ClearDetail()
{
    for (TPortUitForm* grid : {StaticGrid, DynamicGrid, ForbiddenGrid})
        grid->ClearAll();
    stVlanID->clear();
}

void MulticastRouterPortsForm::ListView1Click()
{
    const bool selected = !ListView1->selectedItems().isEmpty();
    // The dynamic boxes are disabled again on each selection so the learned ports stay read-only;
    // losing the selection empties the grids and the VLAN label.
    if (selected)
        SetBoxesEnabled(DynamicGrid, false);
    else
        ClearDetail();
    btnSet->setEnabled(selected);
}

void MulticastRouterPortsForm::btnGetClick()
{
    // Ignored before the binding exists, while the bindings are not ready, or while it is busy;
    // the detail is cleared only when the read started.
    if (!m_table || !Ready() || m_table->Busy)
        return;
    if (StartRead(*m_table))
        ClearDetail();
}

void MulticastRouterPortsForm::btnSetClick()
{
    if (!m_table || ListView1->selectedItems().isEmpty() || RefuseWhileBusy(*m_table))
        return;
    // The VLAN of the selected row; the learned ports are not written.
    if (RunWrites(*m_table, [this](NmVarFlagGuard&) {
            // The selected row's values are taken first and the two editable columns from the
            // grids after them.
            m_table->SelectedRowToValues();
            m_table->ControlsToValues(StaticPorts);
            m_table->ControlsToValues(ForbiddenPorts);
            return m_table->Set(false, false);
        }))
        ClearDetail();
}

void MulticastRouterPortsForm::btnStopClick()
{
    // Clears the active flag of the binding's request; does nothing before FormCreate has made the
    // binding.
    if (m_table)
        m_table->Request.active = false;
}

void MulticastRouterPortsForm::FormClose()
{
    // The selection and all three grids are emptied before the base class's close handling.
    ListView1->clearSelection();
    for (TPortUitForm* grid : {StaticGrid, DynamicGrid, ForbiddenGrid})
        grid->ClearAll();
    TableEditorForm::FormClose();
}
