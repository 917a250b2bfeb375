/*
 * The multicast VLAN group window. A table binding fills the list and shares its edits and status
 * combo with the add dialog. Refresh re-arms and restarts the read. Add stops reading and runs the
 * dialog, whose Add button calls WriteNewRange to wait for idle and write a new row. Delete waits
 * for idle, sets the shared status combo to destroy and writes the selected row.
 */
#include "windows/IGMPMulticastVlanFormUnit.h"

#include "data/DataMulticastForms.h"
#include "generator/BoundedWait.h"
#include "generator/NamedControl.h"
#include "generator/WindowBindings.h"
#include "mgmtlib/NmDefaultDevice.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "mgmtlib/NmVarFlagGuard.h"
#include "windows/FormRegistry.h"
#include "windows/IGMPMulticastVLANGroupAddFormUnit.h"

#include <QComboBox>
#include <QLabel>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
const FormRegistrar<TIGMPMulticastVlanForm> registered;
}

TIGMPMulticastVlanForm::TIGMPMulticastVlanForm(QWidget* owner) : TableEditorForm(owner)
{
    NameAfterClass(this);
    setWindowTitle(QStringLiteral("IGMP Multicast VLAN Group"));
    // The window may close while a read is running.
    SetRefusesCloseWhileBusy(false);
    VRX_NAMED(ListView1, this);
    StatusBar1 = MakeStatusBar();
    btnGet = MakeButton("btnGet", QStringLiteral("Refresh"), [this] { btnGetClick(); });
    btnAdd = MakeButton("btnAdd", QStringLiteral("Add"), [this] { btnAddClick(); });
    btnDelete = MakeButton("btnDelete", QStringLiteral("Delete"), [this] { btnDeleteClick(); });
    btnClose = MakeButton("btnClose", QStringLiteral("Close"), [this] { close(); });
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {btnGet, btnAdd, btnDelete, btnClose})
        buttons->addWidget(button);
    buttons->addStretch(1);
    auto* left = new QVBoxLayout;
    left->addWidget(ListView1, 1);
    LayOutColumns(left, buttons, StatusBar1);
    resize(520, 420);

    // Made before the binding, because the binding's edits are the dialog's controls; its Qt owner
    // is the window.
    GroupAddForm = new TIGMPMulticastVLANGroupAddForm(this);
    GroupAddForm->OnAdd = [this] { WriteNewRange(); };
    try {
        m_table = CreateBinding(DataMulticastForms::multicastVlanGroupTable, 2, 3, ListView1);
        m_table->BindEdit(VlanId, QStringLiteral("%i{n2x4094l4}"), GroupAddForm->edtVID);
        m_table->BindEdit(FromIp, QStringLiteral("%s"), GroupAddForm->edtFormIP);
        m_table->BindEdit(ToIp, QStringLiteral("%s"), GroupAddForm->edtToIP);
        m_table->BindDropDownList(Status, GroupAddForm->cbxState);
        m_table->SetConstraintOwner(GroupAddForm);
        connect(ListView1->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { ListView1Click(); });
        StartRead(*m_table);
    } catch (const NmException& error) {
        Bindings()->setReady(true);
        StatusPanel()->setText(error.message());
    }
    // Stays disabled until a selection exists; ListView1Click follows the selection.
    btnDelete->setEnabled(false);
}

TIGMPMulticastVlanForm::~TIGMPMulticastVlanForm() = default;

void TIGMPMulticastVlanForm::ListView1Click()
{
    btnDelete->setEnabled(!ListView1->selectedItems().isEmpty());
}

void TIGMPMulticastVlanForm::btnGetClick()
{
    if (!m_table)
        return;
    // Re-arms reading that Add or a write turned off. If a read is still busy, no second one
    // starts.
    m_table->Request.active = true;
    if (!m_table->Busy)
        StartRead(*m_table);
}

bool TIGMPMulticastVlanForm::StopAndWaitIdle()
{
    // Callers check m_table first. A false return means the bounded wait ran out, and nothing is
    // written then.
    m_table->Request.active = false;
    return BoundedWait::untilIdle(*m_table);
}

void TIGMPMulticastVlanForm::btnAddClick()
{
    if (!m_table)
        return;
    // Reading stays off after Add; only Refresh turns it back on.
    m_table->Request.active = false;
    GroupAddForm->Run(QLatin1String(DialogCaption) + NmDefaultDevice::instance().device.address);
}

void TIGMPMulticastVlanForm::WriteNewRange()
{
    // The read stopped by Add may still be waiting for its last answer.
    if (!StopAndWaitIdle())
        return;
    // Runs only from the dialog's Add button, which btnAddClick reaches after its m_table check.
    RunWrites(*m_table, [this](NmVarFlagGuard&) { return m_table->Set(false, true); });
}

void TIGMPMulticastVlanForm::btnDeleteClick()
{
    if (!m_table || ListView1->selectedItems().isEmpty() || !StopAndWaitIdle())
        return;
    // The combo is the dialog's own, so the next Add resets it to createAndGo before writing.
    GroupAddForm->cbxState->setCurrentIndex(StatusDestroy);
    // The selected row's index, whatever the dialog last held.
    RunWrites(*m_table, [this](NmVarFlagGuard&) {
        m_table->SelectedRowToValues();
        // Only the Status column comes from the controls, so the row is destroyed with the
        // selected row's index.
        m_table->ControlsToValues(Status);
        return m_table->Set(false, false);
    });
}
