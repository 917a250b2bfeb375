/*
 * Runs the IGMP multicast VLAN table window, which has a row list, a detail area of edits and
 * combo boxes, four port grid pages and a button column. FormCreate binds each table column to one
 * control through m_table, links list selection to lvISMVLANSelectItem and starts the first read.
 * ShowRowState and ClearDetail keep the controls' content and enabled state in step with whether a
 * row is selected. Add and Set send the detail area through RunWrites, using an NmVarFlagGuard to
 * choose which columns go out; Delete sets the hidden row-status box and sends only that column.
 * Every handler that writes or refreshes first checks that m_table exists and is not busy.
 */
#include "windows/ISMVLANFormUnit.h"

#include "data/DataMulticastForms.h"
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
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Declared only for its construction, which hands TISMVLANForm to FormRegistrar.
const FormRegistrar<TISMVLANForm> registered;
}

// FormCreate comes last, because it binds and adds pages to controls that must already exist.
TISMVLANForm::TISMVLANForm(QWidget* owner) : TableEditorForm(owner)
{
    NameAfterClass(this);
    setWindowTitle(QStringLiteral("IGMP Multicast VLAN Table"));

    VRX_NAMED(lvISMVLAN, this);
    VRX_NAMED(PageControl1, this);
    StatusBar1 = MakeStatusBar();
    RefreshBtn = MakeButton("RefreshBtn", QStringLiteral("Refresh"), [this] { RefreshBtnClick(); });
    SetBtn = MakeButton("SetBtn", QStringLiteral("Set"), [this] { SetBtnClick(); });
    AddBtn = MakeButton("AddBtn", QStringLiteral("Add"), [this] { AddBtnClick(); });
    DeleteBtn = MakeButton("DeleteBtn", QStringLiteral("Delete"), [this] { DeleteBtnClick(); });
    btnStop = MakeButton("btnStop", QStringLiteral("Stop"), [this] { btnStopClick(); });
    btnClose = MakeButton("btnClose", QStringLiteral("Close"), [this] { btnCloseClick(); });
    // The count label shows 0 until CountRows keeps it in step with the list.
    VRX_NAMED(ST_Count2, QStringLiteral("0"), this);

    auto* left = new QVBoxLayout;
    left->addWidget(lvISMVLAN, 1);
    left->addWidget(BuildDetail());
    left->addWidget(PageControl1);
    LayOutColumns(left, ButtonColumn({RefreshBtn, SetBtn, AddBtn, DeleteBtn, btnStop, btnClose}, ST_Count2), StatusBar1);
    resize(700, 700);

    FormCreate();
}

TISMVLANForm::~TISMVLANForm() = default;

// Every detail control is parented to one widget, so the caller places the whole detail area with
// a single addWidget.
QWidget* TISMVLANForm::BuildDetail()
{
    auto* detail = new QWidget(this);
    auto* form = new QFormLayout(detail);
    form->addRow(QStringLiteral("VLAN ID"), VRX_NAMED(ED_VLANID, detail));
    form->addRow(QStringLiteral("VLAN Name"), VRX_NAMED(ED_VLANName, detail));
    form->addRow(QStringLiteral("Replace Source IP"), VRX_NAMED(edtSourceIP, detail));
    form->addRow(QStringLiteral("VLAN State"), VRX_NAMED(cbxVLANState, detail));
    form->addRow(QStringLiteral("Remap Priority"), VRX_NAMED(Edit_RemapPriority, detail));
    form->addRow(QStringLiteral("Replace Priority"), VRX_NAMED(ComboBox_ReplacePriority, detail));
    // Set by the buttons, never by the user.
    VRX_NAMED(cbxStatus, detail);
    cbxStatus->hide();
    return detail;
}

void TISMVLANForm::FormCreate()
{
    // Page order here sets each tab's index. The loop below relies on every page being a
    // QScrollArea, because ShowRowState enables each entry of m_gridBoxes.
    SourceGrid = PortGridPage::Add(PageControl1, "ScrollBox1", QStringLiteral("Source Ports"));
    MemberGrid = PortGridPage::Add(PageControl1, "ScrollBox2", QStringLiteral("Member Ports"));
    TagMemberGrid = PortGridPage::Add(PageControl1, "ScrollBox3", QStringLiteral("Tag Member Port"));
    UntagSourceGrid = PortGridPage::Add(PageControl1, "ScrollBox4", QStringLiteral("Untag Source Port"));
    for (int page = 0; page < PageControl1->count(); ++page)
        m_gridBoxes << qobject_cast<QScrollArea*>(PageControl1->widget(page));

    try {
        // If creating the binding or any Bind call throws NmException, the rest of the try block
        // is skipped. m_table may then stay null, which every button handler checks before using
        // it.
        m_table = CreateBinding(DataMulticastForms::ismVlanTable, 3, 1, lvISMVLAN);
        m_table->BindEdit(VlanId, QStringLiteral("%s"), ED_VLANID);
        m_table->BindEdit(VlanName, QStringLiteral("%s"), ED_VLANName);
        SourceGrid->BindUnitBits(*m_table, SourcePort);
        MemberGrid->BindUnitBits(*m_table, MemberPort);
        TagMemberGrid->BindUnitBits(*m_table, TagMemberPort);
        m_table->BindDropDownList(State, cbxVLANState);
        m_table->BindEdit(ReplaceSourceIp, QStringLiteral("%s{l16}"), edtSourceIP);
        m_table->BindDropDownList(RowStatus, cbxStatus);
        UntagSourceGrid->BindUnitBits(*m_table, UntagSourcePort);
        m_table->BindEdit(RemapPriority, QStringLiteral("%i{n-1x7l2}"), Edit_RemapPriority);
        m_table->BindDropDownList(ReplacePriority, ComboBox_ReplacePriority);
        CountRows(lvISMVLAN, ST_Count2);
        // After the binding's own selection handler has filled the controls.
        connect(lvISMVLAN->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                [this] { lvISMVLANSelectItem(); });
        StartRead(*m_table);
    } catch (const NmException& error) {
        // The exception does not leave the constructor: the bindings are marked ready and the
        // message is shown in the status panel.
        Bindings()->setReady(true);
        StatusPanel()->setText(error.message());
    }
    // Filled combo boxes show their first item: nothing is chosen yet.
    ClearDetail();
    // The window opens in add mode, with Add enabled and Set, Delete, the port pages, source IP
    // and state disabled.
    ShowRowState(false);
    // The hidden row-status box starts at StatusCreateAndGo, position 3 in its list.
    cbxStatus->setCurrentIndex(StatusCreateAndGo);
}

// Switches between editing the selected row and adding a new one. For example, with rowSelected
// false, Add and the VLAN ID edit are enabled, while Set, Delete, the port pages, source IP and
// state are disabled.
void TISMVLANForm::ShowRowState(bool rowSelected)
{
    SetBtn->setEnabled(rowSelected);
    DeleteBtn->setEnabled(rowSelected);
    AddBtn->setEnabled(!rowSelected);
    // The index of a selected row stays as read: Set and Delete write that row.
    ED_VLANID->setEnabled(!rowSelected);
    // A new VLAN gets its ports, state and source address through Set.
    edtSourceIP->setEnabled(rowSelected);
    cbxVLANState->setEnabled(rowSelected);
    for (QScrollArea* box : m_gridBoxes)
        box->setEnabled(rowSelected);
    // Emptying these makes LeaveOutEmptyFields drop both columns from an Add, since a combo box at
    // index -1 has empty currentText.
    if (!rowSelected) {
        edtSourceIP->clear();
        cbxVLANState->setCurrentIndex(-1);
    }
}

// An index of -1 leaves each combo box with no item chosen. AddBtnClick replaces that for Replace
// Priority, and LeaveOutEmptyFields omits State.
void TISMVLANForm::ClearDetail()
{
    // Every slot, not only the ports shown: a hidden checked box would be written.
    for (TPortUitForm* grid : {SourceGrid, MemberGrid, TagMemberGrid, UntagSourceGrid})
        grid->ClearAll();
    for (QLineEdit* edit : {ED_VLANID, ED_VLANName, edtSourceIP, Edit_RemapPriority})
        edit->clear();
    cbxVLANState->setCurrentIndex(-1);
    ComboBox_ReplacePriority->setCurrentIndex(-1);
}

// Only an empty selection clears the detail area. A new selection keeps the values the binding's
// handler has just put in.
void TISMVLANForm::lvISMVLANSelectItem()
{
    const bool selected = !lvISMVLAN->selectedItems().isEmpty();
    if (!selected)
        ClearDetail();
    ShowRowState(selected);
}

// Ignored until the bindings are ready, and while a read or write is running. The detail area is
// cleared only if StartRead reports that a read began, but the window returns to add mode either
// way.
void TISMVLANForm::RefreshBtnClick()
{
    if (!Ready() || !m_table || m_table->Busy)
        return;
    if (StartRead(*m_table))
        ClearDetail();
    ShowRowState(false);
}

// An empty address is accepted without a check because it is then left out of the write. Any other
// text passes only if RequireDottedQuad accepts it.
bool TISMVLANForm::SourceIpAccepted()
{
    return edtSourceIP->text().isEmpty()
           || FormInputChecks::RequireDottedQuad(edtSourceIP, FormInputChecks::IpWording::LowerIp);
}

// Only these three columns are tested. The VLAN ID, name, ports and Replace Priority are always
// sent unless the caller excludes them.
void TISMVLANForm::LeaveOutEmptyFields(NmVarFlagGuard& flags) const
{
    if (edtSourceIP->text().isEmpty())
        flags.exclude({ReplaceSourceIp});
    if (cbxVLANState->currentText().isEmpty())
        flags.exclude({State});
    if (Edit_RemapPriority->text().isEmpty())
        flags.exclude({RemapPriority});
}

// The guard comes first, so no field is checked or changed while the binding is busy.
void TISMVLANForm::AddBtnClick()
{
    if (!m_table || RefuseWhileBusy(*m_table))
        return;
    // An unchosen Replace Priority becomes position 1, ReplacePriorityDisabled, so a value always
    // goes out. This happens before the checks, so it stays even when the Add is refused.
    if (ComboBox_ReplacePriority->currentIndex() < 0)
        ComboBox_ReplacePriority->setCurrentIndex(ReplacePriorityDisabled);
    // The checks stop at the first failure: VLAN ID, then name, then source address.
    if (!FormInputChecks::RequireText(ED_VLANID, QLatin1String(SpecifyVlanId))
        || !FormInputChecks::RequireText(ED_VLANName, QLatin1String(SpecifyVlanName)) || !SourceIpAccepted())
        return;
    // Delete leaves the box at StatusDestroy, so each Add must set it back to create-and-go.
    cbxStatus->setCurrentIndex(StatusCreateAndGo);
    // The new VLAN's ports are given with Set once it exists.
    if (RunWrites(*m_table, [this](NmVarFlagGuard& flags) {
            flags.exclude({SourcePort, MemberPort, TagMemberPort, UntagSourcePort});
            LeaveOutEmptyFields(flags);
            return m_table->Set(false, true);
        }))
        ClearDetail();
}

// Needs a selected row. All columns go out in one request, including the four port masks, except
// the optional fields left empty.
void TISMVLANForm::SetBtnClick()
{
    if (!m_table || lvISMVLAN->selectedItems().isEmpty() || RefuseWhileBusy(*m_table))
        return;
    if (!SourceIpAccepted())
        return;
    // Every flag changed here goes back when the write is done: an empty
    // remap priority must not keep that column out of later reads.
    if (RunWrites(*m_table, [this](NmVarFlagGuard& flags) {
            LeaveOutEmptyFields(flags);
            return m_table->Set(false, true);
        })) {
        ClearDetail();
        ShowRowState(false);
    }
}

// Sets the hidden box to StatusDestroy (5). sendOnly then limits the write to the RowStatus
// column, so the row is destroyed without sending the other fields.
void TISMVLANForm::DeleteBtnClick()
{
    if (!m_table || lvISMVLAN->selectedItems().isEmpty() || RefuseWhileBusy(*m_table))
        return;
    cbxStatus->setCurrentIndex(StatusDestroy);
    if (RunWrites(*m_table, [this](NmVarFlagGuard& flags) {
            flags.sendOnly({RowStatus});
            return m_table->Set(false, true);
        })) {
        ClearDetail();
        ShowRowState(false);
    }
}

// Only clears the active flag of the binding's request; nothing else on the window is reset here.
void TISMVLANForm::btnStopClick()
{
    if (m_table)
        m_table->Request.active = false;
}

void TISMVLANForm::btnCloseClick()
{
    close();
}

// The selection and every port slot are emptied before the base class's close handling runs.
void TISMVLANForm::FormClose()
{
    lvISMVLAN->clearSelection();
    for (TPortUitForm* grid : {SourceGrid, MemberGrid, TagMemberGrid, UntagSourceGrid})
        grid->ClearAll();
    TableEditorForm::FormClose();
}
