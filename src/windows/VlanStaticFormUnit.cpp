/*
 * Lists the static VLAN table and edits one VLAN through its ID and name edits, a status combo,
 * and three port grids on tabs: egress, forbidden egress and untagged. A second, scalar binding
 * reads the next free local VLAN index into a label on each refresh. With a row selected, Set and
 * Delete are on and Add is off; without one, the detail is cleared and Add is on. Add creates a
 * row with status createAndGo. Delete sends only the destroy status, and Set sends its columns one
 * request at a time.
 */
#include "windows/VlanStaticFormUnit.h"

#include "data/DataTableEditorForms.h"
#include "generator/NamedControl.h"
#include "generator/WindowBindings.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "mgmtlib/NmVarFlagGuard.h"
#include "panel/FormInputChecks.h"
#include "panel/PortUnitFormUnit.h"
#include "windows/FormRegistry.h"
#include "windows/PortGridPage.h"

#include <QComboBox>
#include <QFormLayout>
#include <QItemSelectionModel>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
const FormRegistrar<TVlanStaticForm> registered;
}

TVlanStaticForm::TVlanStaticForm(QWidget* owner) : TableEditorForm(owner)
{
    NameAfterClass(this);
    setWindowTitle(QStringLiteral("VLAN Static"));

    VRX_NAMED(LV_dot1qVlanStaticEntry, this);
    VRX_NAMED(PageControl1, this);
    StatusBar1 = MakeStatusBar();
    RefreshBtn = MakeButton("RefreshBtn", QStringLiteral("Refresh"), [this] { RefreshBtnClick(); });
    SetBtn = MakeButton("SetBtn", QStringLiteral("Set"), [this] { SetBtnClick(); });
    AddBtn = MakeButton("AddBtn", QStringLiteral("Add"), [this] { AddBtnClick(); });
    DeleteBtn = MakeButton("DeleteBtn", QStringLiteral("Delete"), [this] { DeleteBtnClick(); });
    btnStop = MakeButton("btnStop", QStringLiteral("Stop"), [this] { btnStopClick(); });
    btnClose = MakeButton("btnClose", QStringLiteral("Close"), [this] { btnCloseClick(); });
    VRX_NAMED(ST_Count2, QStringLiteral("0"), this);

    auto* left = new QVBoxLayout;
    left->addWidget(LV_dot1qVlanStaticEntry, 1);
    left->addWidget(BuildDetail());
    left->addWidget(PageControl1);
    LayOutColumns(left, ButtonColumn({RefreshBtn, SetBtn, AddBtn, DeleteBtn, btnStop, btnClose}, ST_Count2), StatusBar1);
    resize(640, 640);

    FormCreate();
}

TVlanStaticForm::~TVlanStaticForm() = default;

QWidget* TVlanStaticForm::BuildDetail()
{
    auto* detail = new QWidget(this);
    auto* form = new QFormLayout(detail);
    VRX_NAMED(ED_VLANID, detail);
    VRX_NAMED(ED_VLANName, detail);
    VRX_NAMED(Status, detail);
    VRX_NAMED(NextFreeLocalVlanIndex, detail);
    form->addRow(QStringLiteral("VLAN ID"), ED_VLANID);
    form->addRow(QStringLiteral("VLAN Name"), ED_VLANName);
    form->addRow(QStringLiteral("Status"), Status);
    form->addRow(QStringLiteral("Next Free Local VLAN Index"), NextFreeLocalVlanIndex);
    return detail;
}

void TVlanStaticForm::BuildPortGrids()
{
    EgressGrid = PortGridPage::Add(PageControl1, "ScrollBox1", QStringLiteral("Egress Ports"));
    ForbiddenGrid = PortGridPage::Add(PageControl1, "ScrollBox2", QStringLiteral("Forbidden Egress Ports"));
    UntaggedGrid = PortGridPage::Add(PageControl1, "ScrollBox3", QStringLiteral("Untagged Ports"));
    // The scroll areas are found by the object names passed to PortGridPage::Add just above;
    // findChild gives null for a name it does not find.
    ScrollBox1 = PageControl1->findChild<QScrollArea*>(QStringLiteral("ScrollBox1"));
    ScrollBox2 = PageControl1->findChild<QScrollArea*>(QStringLiteral("ScrollBox2"));
    ScrollBox3 = PageControl1->findChild<QScrollArea*>(QStringLiteral("ScrollBox3"));
}

void TVlanStaticForm::FormCreate()
{
    BuildPortGrids();
    const QString bits = TPortUitForm::BitNumberText();

    // The two bindings fail separately. A failed table binding still lets the next free index be
    // read, and it marks the bindings ready so Refresh is not left waiting.
    try {
        m_table = CreateBinding(DataTableEditorForms::dot1qVlanStaticTable, 3, 1, LV_dot1qVlanStaticEntry);
        m_table->BindEdit(VlanIndex, QStringLiteral("%s"), ED_VLANID);
        m_table->BindEdit(Name, QStringLiteral("%s"), ED_VLANName);
        m_table->BindBits(EgressPorts, bits, EgressGrid->UnitPortControls());
        m_table->BindBits(ForbiddenPorts, bits, ForbiddenGrid->UnitPortControls());
        m_table->BindBits(UntaggedPorts, bits, UntaggedGrid->UnitPortControls());
        m_table->BindDropDownList(RowStatus, Status);
        CountRows(LV_dot1qVlanStaticEntry, ST_Count2);
        WhenSelectionChanges(LV_dot1qVlanStaticEntry, [this] { LV_dot1qVlanStaticEntrySelectItem(); });
        StartRead(*m_table);
    } catch (const NmException& error) {
        Bindings()->setReady(true);
        if (m_table)
            m_table->ShowStatus(error.message());
    }

    try {
        m_nextFree = CreateBinding(DataTableEditorForms::dot1qNextFreeLocalVlanIndex, 0, 0);
        m_nextFree->BindControl(0, NextFreeLocalVlanIndex);
        m_nextFree->Asynchronous = false;
        ReadQuietly(*m_nextFree);
    } catch (const NmException& error) {
        if (m_nextFree)
            m_nextFree->ShowStatus(error.message());
    }
    // Start with no row selected: Add on, Set and Delete off.
    ShowRowButtons(false);
}

void TVlanStaticForm::ShowRowButtons(bool rowSelected)
{
    SetBtn->setEnabled(rowSelected);
    DeleteBtn->setEnabled(rowSelected);
    AddBtn->setEnabled(!rowSelected);
}

void TVlanStaticForm::ClearDetail()
{
    // Every slot, not only the ports shown: a hidden checked box would be written.
    for (TPortUitForm* grid : {EgressGrid, ForbiddenGrid, UntaggedGrid})
        grid->ClearAll();
    ED_VLANID->clear();
    ED_VLANName->clear();
    Status->setCurrentIndex(-1);
}

void TVlanStaticForm::LV_dot1qVlanStaticEntrySelectItem()
{
    const bool selected = !LV_dot1qVlanStaticEntry->selectedItems().isEmpty();
    if (!selected)
        ClearDetail();
    ShowRowButtons(selected);
}

bool TVlanStaticForm::RequireVlanId()
{
    return FormInputChecks::RequireFormat(ED_VLANID, QLatin1String(FormInputChecks::VlanIdFormat));
}

bool TVlanStaticForm::RequireName()
{
    return FormInputChecks::RequireFormat(ED_VLANName, QLatin1String(NameFormat));
}

void TVlanStaticForm::RefreshBtnClick()
{
    // Nothing happens until the bindings are ready. After that, the next free index is read even
    // when the table is busy and its read is skipped.
    if (!Ready())
        return;
    ReadQuietly(*m_nextFree);
    if (m_table->Busy)
        return;
    // The detail is emptied only when the read starts; the buttons return to the no-row state
    // either way.
    if (StartRead(*m_table))
        ClearDetail();
    ShowRowButtons(false);
}

void TVlanStaticForm::SetBtnClick()
{
    if (LV_dot1qVlanStaticEntry->selectedItems().isEmpty())
        return;
    // The name check runs here too, so Set refuses an existing row whose name does not match
    // NameFormat.
    if (RefuseWhileBusy(*m_table) || !RequireVlanId() || !RequireName())
        return;
    // One column per request, in this order: a device that refuses one
    // keeps what was written before it.
    const bool written = RunWrites(*m_table, [this](NmVarFlagGuard& flags) {
        // VlanIndex is never sent as a column here. If the device refuses EgressPorts, the name is
        // already written and the forbidden, untagged and status columns are never sent.
        for (int column : {Name, EgressPorts, ForbiddenPorts, UntaggedPorts, RowStatus}) {
            flags.sendOnly({column});
            if (!m_table->Set(false, true))
                return false;
        }
        return true;
    });
    if (written)
        ClearDetail();
    ShowRowButtons(false);
}

void TVlanStaticForm::AddBtnClick()
{
    if (RefuseWhileBusy(*m_table) || !RequireVlanId())
        return;
    // Status is set before the name is checked, so a rejected name leaves the combo at
    // createAndGo.
    Status->setCurrentIndex(StatusCreateAndGo);
    if (ED_VLANName->text().isEmpty())
        ED_VLANName->setText(QStringLiteral("VLAN") + ED_VLANID->text());
    if (!RequireName())
        return;
    if (RunWrites(*m_table, [this](NmVarFlagGuard& flags) {
            // A new VLAN is created without its forbidden ports; Set writes that column later.
            flags.exclude({ForbiddenPorts});
            return m_table->Set(false, true);
        }))
        ClearDetail();
}

void TVlanStaticForm::DeleteBtnClick()
{
    if (RefuseWhileBusy(*m_table) || !RequireVlanId())
        return;
    Status->setCurrentIndex(StatusDestroy);
    if (RunWrites(*m_table, [this](NmVarFlagGuard& flags) {
            // Only the row status, now destroy, is sent. The VLAN ID must still pass its format
            // check, though no row need be selected.
            flags.sendOnly({RowStatus});
            return m_table->Set(false, true);
        }))
        ClearDetail();
    ShowRowButtons(false);
}

void TVlanStaticForm::btnStopClick()
{
    // Only the active flag drops; unlike the traffic segmentation Stop, the ready flag is left
    // alone.
    m_table->Request.active = false;
}

void TVlanStaticForm::btnCloseClick()
{
    close();
}

void TVlanStaticForm::FormClose()
{
    // The selection and all three grids are emptied before the base close runs.
    LV_dot1qVlanStaticEntry->clearSelection();
    for (TPortUitForm* grid : {EgressGrid, ForbiddenGrid, UntaggedGrid})
        grid->ClearAll();
    TableEditorForm::FormClose();
}
