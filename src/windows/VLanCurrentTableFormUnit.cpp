/*
 * Reads the current VLAN table into a list, with each VLAN's index label and egress and untagged
 * port grids. A separate scalar binding reads the VLAN deletion count. FormCreate binds both and
 * runs a first refresh only when binding succeeded. Each refresh reads the scalars quietly, starts
 * a table read unless one is running, and empties the detail. Nothing here writes: Set has no
 * action and stays hidden.
 */
#include "windows/VLanCurrentTableFormUnit.h"

#include "data/DataTableEditorForms.h"
#include "generator/NamedControl.h"
#include "generator/WindowBindings.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "windows/FormRegistry.h"
#include "windows/PortGridPage.h"
#include "panel/PortUnitFormUnit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
const FormRegistrar<TVLanCurrentTableForm> registered;
}

TVLanCurrentTableForm::TVLanCurrentTableForm(QWidget* owner) : TableEditorForm(owner)
{
    NameAfterClass(this);
    setWindowTitle(QStringLiteral("VLAN Current"));
    SetRefusesCloseWhileBusy(false);

    VRX_NAMED(LV_dot1qVlanCurrentEntry, this);
    VRX_NAMED(VlanNumDeletes, this);
    VRX_NAMED(StaticText1, this);
    VRX_NAMED(PageControl1, this);
    VRX_NAMED(ST_Count2, QStringLiteral("0"), this);
    StatusBar1 = MakeStatusBar();
    RefreshBtn = MakeButton("RefreshBtn", QStringLiteral("Refresh"), [this] { RefreshBtnClick(); });
    SetBtn = MakeButton("SetBtn", QStringLiteral("Set"), [] {});
    SetBtn->hide();
    btnClose = MakeButton("btnClose", QStringLiteral("Close"), [this] { close(); });
    EgressGrid = PortGridPage::Add(PageControl1, "ScrollBox1", QStringLiteral("Egress Port"));
    UntaggedGrid = PortGridPage::Add(PageControl1, "ScrollBox2", QStringLiteral("Untagged Port"));

    auto* detail = new QFormLayout;
    detail->addRow(QStringLiteral("VLAN Number Deletes"), VlanNumDeletes);
    detail->addRow(QStringLiteral("VLAN Index"), StaticText1);
    auto* left = new QVBoxLayout;
    left->addWidget(LV_dot1qVlanCurrentEntry, 1);
    left->addLayout(detail);
    left->addWidget(PageControl1);
    LayOutColumns(left, ButtonColumn({RefreshBtn, SetBtn, btnClose}, ST_Count2), StatusBar1);
    resize(640, 600);

    FormCreate();
}

TVLanCurrentTableForm::~TVLanCurrentTableForm() = default;

void TVLanCurrentTableForm::FormCreate()
{
    const bool bound = CreateBindings([this] {
        // The scalar binding has no list view; its column 0 is the deletion count.
        m_scalars = CreateBinding(DataTableEditorForms::dot1qVlanCurrentScalars, 0, 0);
        m_scalars->BindControl(0, VlanNumDeletes);
        m_table = CreateBinding(DataTableEditorForms::dot1qVlanCurrentTable, 3, 2, LV_dot1qVlanCurrentEntry);
        m_table->BindControl(Index, StaticText1);
        EgressGrid->BindUnitBits(*m_table, EgressPorts);
        UntaggedGrid->BindUnitBits(*m_table, UntaggedPorts);
        CountRows(LV_dot1qVlanCurrentEntry, ST_Count2);
        // Only an emptied selection is handled here, by clearing the grids and the index label.
        WhenSelectionChanges(LV_dot1qVlanCurrentEntry, [this] {
            if (LV_dot1qVlanCurrentEntry->selectedItems().isEmpty())
                ClearDetail();
        });
    });
    if (bound)
        RefreshBtnClick();
}

void TVLanCurrentTableForm::ClearDetail()
{
    EgressGrid->ClearAll();
    UntaggedGrid->ClearAll();
    StaticText1->clear();
}

void TVLanCurrentTableForm::RefreshBtnClick()
{
    // m_scalars is created before m_table in FormCreate, so a non-null m_table also means
    // m_scalars exists.
    if (!m_table)
        return;
    // The scalars first: the table read that follows keeps the status line.
    ReadQuietly(*m_scalars);
    // A table read in progress is left running; the scalars are still read and the detail still
    // emptied.
    if (!m_table->Busy)
        StartRead(*m_table);
    ClearDetail();
}
