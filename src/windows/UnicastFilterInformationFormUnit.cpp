/*
 * Lists the static unicast filter entries and edits one through the VLAN ID and MAC edits, the
 * allowed-port grid and the hidden status combo. Selecting a row locks the VLAN ID and MAC edits,
 * enables Delete and disables Add; clearing the selection empties and unlocks them. Add and Delete
 * write through the same binding, differing in the status they set first and the columns they
 * change or leave out. The receive port column is hidden at bind time and again after every read.
 */
#include "windows/UnicastFilterInformationFormUnit.h"

#include "data/DataTableEditorForms.h"
#include "generator/NamedControl.h"
#include "generator/WindowBindings.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "mgmtlib/NmSNMPVarList.h"
#include "mgmtlib/NmVarFlagGuard.h"
#include "panel/FormInputChecks.h"
#include "panel/PortUnitFormUnit.h"
#include "platform/GuiDialogs.h"
#include "windows/FormRegistry.h"
#include "windows/PortGridPage.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
const FormRegistrar<TUnicastFilterInformationForm> registered;
}

TUnicastFilterInformationForm::TUnicastFilterInformationForm(QWidget* owner) : TableEditorForm(owner)
{
    NameAfterClass(this);
    setWindowTitle(QStringLiteral("Unicast Filter Information"));

    VRX_NAMED(LV_dot1qStaticUnicastEntry, this);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("VLAN ID"), VRX_NAMED(ED_UnicastVID, this));
    fields->addRow(QStringLiteral("MAC Address"), VRX_NAMED(UnicastAddress, this));
    VRX_NAMED(UStatus, this);
    // UStatus is never chosen by the user: Add sets it to permanent and Delete to invalid just
    // before writing.
    UStatus->hide();
    VRX_NAMED(GB_AllowToGoToPort, QStringLiteral("Allow To Go To Port"), this);
    auto* box = new QScrollArea(GB_AllowToGoToPort);
    box->setObjectName(QStringLiteral("ScrollBox1"));
    (new QVBoxLayout(GB_AllowToGoToPort))->addWidget(box);
    AllowedGrid = PortGridPage::Fill(box);
    StatusBar1 = MakeStatusBar();
    RefreshBtn = MakeButton("RefreshBtn", QStringLiteral("Refresh"), [this] { RefreshBtnClick(); });
    SetBtn = MakeButton("SetBtn", QStringLiteral("Add"), [this] { SetBtnClick(); });
    DeleteBtn = MakeButton("DeleteBtn", QStringLiteral("Delete"), [this] { DeleteBtnClick(); });
    btnClose = MakeButton("btnClose", QStringLiteral("Close"), [this] { close(); });
    auto* left = new QVBoxLayout;
    left->addWidget(LV_dot1qStaticUnicastEntry, 1);
    left->addLayout(fields);
    left->addWidget(GB_AllowToGoToPort);
    LayOutColumns(left, ButtonColumn({RefreshBtn, SetBtn, DeleteBtn, btnClose}), StatusBar1);
    resize(640, 600);

    CreateBindings([this] {
        m_table = CreateBinding(DataTableEditorForms::dot1qStaticUnicastTable, 3, 3, LV_dot1qStaticUnicastEntry);
        // After each read finishes the bindings become ready and the receive port column is hidden
        // again, its position looked up afresh.
        m_table->OnGetResult = Bindings()->readyWhenFinished(
            [this](NmSNMPRequest2Controls*, const NmSNMPError&) { HideReceivePortColumn(); });
        m_table->BindEdit(VlanId, QLatin1String(FormInputChecks::VlanIdFormat), ED_UnicastVID);
        m_table->BindEdit(UnicastAddressColumn, QStringLiteral("%h"), UnicastAddress);
        AllowedGrid->BindUnitBits(*m_table, AllowedToGoTo);
        m_table->BindDropDownList(Status, UStatus);
        // Also run at bind time, so the column is hidden before the first read ends.
        HideReceivePortColumn();
        WhenSelectionChanges(LV_dot1qStaticUnicastEntry, [this] { RowClicked(); });
        StartRead(*m_table);
    });
    // Delete starts off; RowClicked turns it on once a row is selected.
    DeleteBtn->setEnabled(false);
}

TUnicastFilterInformationForm::~TUnicastFilterInformationForm() = default;

void TUnicastFilterInformationForm::HideReceivePortColumn()
{
    // The receive port is part of the entry's index but has no control.
    const std::vector<int>& columns = m_table->ColumnDescriptors();
    // The tree column is the receive port's position in the descriptor list, not its enum value:
    // with descriptors {0, 1, 3, 2, 4} it is column 3. If the list lacks it, nothing is hidden.
    const auto at = std::find(columns.begin(), columns.end(), static_cast<int>(ReceivePort));
    if (at != columns.end())
        LV_dot1qStaticUnicastEntry->setColumnHidden(static_cast<int>(at - columns.begin()), true);
}

void TUnicastFilterInformationForm::LockIndexEdits(bool locked)
{
    for (QLineEdit* edit : {ED_UnicastVID, UnicastAddress}) {
        edit->setReadOnly(locked);
        PaintLocked(edit, locked);
    }
}

void TUnicastFilterInformationForm::ClearDetail()
{
    AllowedGrid->ClearAll();
    ED_UnicastVID->clear();
    UnicastAddress->clear();
    UStatus->setCurrentIndex(-1);
}

void TUnicastFilterInformationForm::RowClicked()
{
    const bool selected = !LV_dot1qStaticUnicastEntry->selectedItems().isEmpty();
    if (!selected)
        ClearDetail();
    // With a row selected the VLAN ID and MAC edits are read-only, Add is off and Delete on;
    // without one it is the reverse, after the detail is emptied.
    LockIndexEdits(selected);
    DeleteBtn->setEnabled(selected);
    SetBtn->setEnabled(!selected);
}

void TUnicastFilterInformationForm::RefreshBtnClick()
{
    // A refresh while the table is busy is dropped without a message.
    if (!m_table || m_table->Busy)
        return;
    StartRead(*m_table);
}

void TUnicastFilterInformationForm::SetBtnClick()
{
    if (!m_table)
        return;
    // The checks run in this order and stop at the first failure: both edits filled, VLAN ID in
    // its format, at most one port checked, table not busy. Zero checked ports passes.
    if (ED_UnicastVID->text().isEmpty() || UnicastAddress->text().isEmpty()) {
        NmDialogs::showMessage(this, QLatin1String(InputVidAndMac));
        return;
    }
    if (!FormInputChecks::RequireFormat(ED_UnicastVID, QLatin1String(FormInputChecks::VlanIdFormat)))
        return;
    if (AllowedGrid->CheckedCount() > 1) {
        NmDialogs::showMessage(this, QLatin1String(OnePortOnly));
        return;
    }
    if (RefuseWhileBusy(*m_table))
        return;
    // Status is bound to UStatus, so choosing permanent here puts that status into the write.
    UStatus->setCurrentIndex(StatusPermanent);
    if (RunWrites(*m_table, [this](NmVarFlagGuard&) {
            m_table->PrepareSet();
            // The receive port has no control: a new entry applies to frames
            // from any port (0), not to whatever the last row read held.
            m_table->Request.varList[ReceivePort].value = QStringLiteral("0");
            return m_table->Set(false, false);
        }))
        ClearDetail();
}

void TUnicastFilterInformationForm::DeleteBtnClick()
{
    if (!m_table)
        return;
    if (ED_UnicastVID->text().isEmpty() || UnicastAddress->text().isEmpty()) {
        NmDialogs::show(this, NmDialogs::Kind::Warning, QLatin1String(SelectEntryToDelete));
        return;
    }
    if (RefuseWhileBusy(*m_table))
        return;
    UStatus->setCurrentIndex(StatusInvalid);
    const bool written = RunWrites(*m_table, [this](NmVarFlagGuard& flags) {
        // Delete sends the row with status invalid but leaves the allowed-port bits out.
        flags.exclude({AllowedToGoTo});
        return m_table->Set(false, true);
    });
    // The edits are unlocked whether or not the write succeeded; the detail is cleared only on
    // success.
    LockIndexEdits(false);
    if (written)
        ClearDetail();
}
