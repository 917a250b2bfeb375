/*
 * Builds the static multicast filter window and drives its one table binding. The constructor lays
 * out the list, the index fields and the port tabs, binds the table's columns to them inside
 * CreateBindings and starts the first read. RowSelected keeps the controls in step with the
 * selection: a selected row locks the VLAN, address and status fields and allows Edit and Delete,
 * while no selection clears the detail for a new entry and allows Add. Each write button first
 * sets the status combo or the column flags, then hands Set to RunWrites.
 */
#include "windows/MulticastFilterInformationFormUnit.h"

#include "data/DataTableEditorForms.h"
#include "generator/NamedControl.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "mgmtlib/NmVarFlagGuard.h"
#include "panel/FormInputChecks.h"
#include "panel/PortUnitFormUnit.h"
#include "platform/GuiDialogs.h"
#include "windows/FormRegistry.h"
#include "windows/PortGridPage.h"
#include "windows/UnicastFilterInformationFormUnit.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Registers the window type with the form registry during static initialization.
const FormRegistrar<TMulticastFilterInformationForm> registered;
// New entries apply to frames from any port.
const QString AnyReceivePort = QStringLiteral("0");
} // namespace

TMulticastFilterInformationForm::TMulticastFilterInformationForm(QWidget* owner) : TableEditorForm(owner)
{
    NameAfterClass(this);
    setWindowTitle(QStringLiteral("Multicast Filter Information"));

    VRX_NAMED(LV_dot1qStaticMulticastEntry, this);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("VLAN ID"), VRX_NAMED(ED_MulticastVID, this));
    fields->addRow(QStringLiteral("MAC Address"), VRX_NAMED(ED_MACAddress, this));
    fields->addRow(QStringLiteral("Status"), VRX_NAMED(CB_Status, this));
    VRX_NAMED(ReceiveEdit, this);
    // Hidden: the receive port goes out with each entry but is not edited in this window.
    ReceiveEdit->hide();
    VRX_NAMED(PageControl1, this);
    EgressGrid = PortGridPage::Add(PageControl1, "ScrollBox1", QStringLiteral("Egress Ports"));
    // The device keeps forbidden ports too; this window does not edit them.
    ForbiddenGrid = PortGridPage::Add(PageControl1, "ScrollBox2", QStringLiteral("Forbidden Ports"));
    // Hides the second tab, the forbidden ports grid, so only the egress ports are shown.
    PageControl1->setTabVisible(1, false);
    StatusBar1 = MakeStatusBar();
    RefreshBtn = MakeButton("RefreshBtn", QStringLiteral("Refresh"), [this] { RefreshBtnClick(); });
    SetBtn = MakeButton("SetBtn", QStringLiteral("Edit"), [this] { SetBtnClick(); });
    AddBtn = MakeButton("AddBtn", QStringLiteral("Add"), [this] { AddBtnClick(); });
    DeleteBtn = MakeButton("DeleteBtn", QStringLiteral("Delete"), [this] { DeleteBtnClick(); });
    btnClose = MakeButton("btnClose", QStringLiteral("Close"), [this] { close(); });
    auto* left = new QVBoxLayout;
    left->addWidget(LV_dot1qStaticMulticastEntry, 1);
    left->addLayout(fields);
    left->addWidget(PageControl1);
    LayOutColumns(left, ButtonColumn({RefreshBtn, SetBtn, AddBtn, DeleteBtn, btnClose}), StatusBar1);
    resize(640, 600);

    CreateBindings([this] {
        m_table = CreateBinding(DataTableEditorForms::dot1qStaticMulticastTable, 3, 3, LV_dot1qStaticMulticastEntry);
        // Column numbers follow the Column enum; the hidden receive port edit is bound too, so its
        // "0" is written with Add.
        m_table->BindEdit(VlanIndex, QLatin1String(FormInputChecks::VlanIdFormat), ED_MulticastVID);
        m_table->BindEdit(Address, QStringLiteral("%h"), ED_MACAddress);
        m_table->BindEdit(ReceivePort, QStringLiteral("%i"), ReceiveEdit);
        EgressGrid->BindUnitBits(*m_table, EgressPorts);
        m_table->BindDropDownList(Status, CB_Status);
        WhenSelectionChanges(LV_dot1qStaticMulticastEntry, [this] { RowSelected(); });
        StartRead(*m_table);
    });
    // Gives the hidden edit its any-port value, and the first RowSelected puts the fields and
    // buttons into their no-selection state.
    ReceiveEdit->setText(AnyReceivePort);
    RowSelected();
}

TMulticastFilterInformationForm::~TMulticastFilterInformationForm() = default;

void TMulticastFilterInformationForm::RowSelected()
{
    // With a row selected its index cannot change, so VLAN, MAC and status are disabled and
    // painted locked; with none they are open for a new entry.
    const bool selected = !LV_dot1qStaticMulticastEntry->selectedItems().isEmpty();
    if (!selected)
        ClearDetail();
    for (QWidget* control : {static_cast<QWidget*>(ED_MulticastVID), static_cast<QWidget*>(ED_MACAddress),
                             static_cast<QWidget*>(CB_Status)}) {
        control->setEnabled(!selected);
        PaintLocked(control, selected);
    }
    SetBtn->setEnabled(selected);
    DeleteBtn->setEnabled(selected);
    AddBtn->setEnabled(!selected);
}

void TMulticastFilterInformationForm::ClearDetail()
{
    EgressGrid->ClearAll();
    ED_MulticastVID->clear();
    ED_MACAddress->clear();
    ReceiveEdit->setText(AnyReceivePort);
    CB_Status->setCurrentIndex(-1);
}

bool TMulticastFilterInformationForm::IndexTyped()
{
    // Both parts of the index are needed before any format check; the MAC digits are checked only
    // when the VLAN ID passes the binding's format.
    if (ED_MulticastVID->text().isEmpty() || ED_MACAddress->text().isEmpty()) {
        NmDialogs::showMessage(this, QLatin1String(TUnicastFilterInformationForm::InputVidAndMac));
        return false;
    }
    return EditsPass(*m_table, {ED_MulticastVID}) && FormInputChecks::RequireMacDigits(ED_MACAddress);
}

void TMulticastFilterInformationForm::RefreshBtnClick()
{
    // A refresh while the binding is busy is ignored without a message.
    if (m_table && !m_table->Busy)
        StartRead(*m_table);
}

void TMulticastFilterInformationForm::SetBtnClick()
{
    if (!m_table || LV_dot1qStaticMulticastEntry->selectedItems().isEmpty() || RefuseWhileBusy(*m_table))
        return;
    RunWrites(*m_table, [this](NmVarFlagGuard& flags) {
        // Status is left out of the write, so the row keeps its status.
        flags.exclude({Status});
        return m_table->Set(false, true);
    });
}

void TMulticastFilterInformationForm::AddBtnClick()
{
    if (!m_table || !IndexTyped() || RefuseWhileBusy(*m_table))
        return;
    // The new row is written as permanent; the detail is cleared only when RunWrites reports
    // success, so a refused entry stays in the fields.
    CB_Status->setCurrentIndex(StatusPermanent);
    if (RunWrites(*m_table, [this](NmVarFlagGuard&) { return m_table->Set(false, true); }))
        ClearDetail();
}

void TMulticastFilterInformationForm::DeleteBtnClick()
{
    if (!m_table || LV_dot1qStaticMulticastEntry->selectedItems().isEmpty() || RefuseWhileBusy(*m_table))
        return;
    CB_Status->setCurrentIndex(StatusInvalid);
    RunWrites(*m_table, [this](NmVarFlagGuard& flags) {
        // Deleting is a write of status invalid alone; no other column is sent.
        flags.sendOnly({Status});
        return m_table->Set(false, true);
    });
}

void TMulticastFilterInformationForm::FormClose()
{
    // Clearing the selection first also empties the detail through RowSelected.
    LV_dot1qStaticMulticastEntry->clearSelection();
    TableEditorForm::FormClose();
}
