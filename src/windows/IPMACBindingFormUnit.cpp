/*
 * The IP-MAC binding window on AddressTableForm. A table binding fills the list and the shared
 * edits. Edit, Add and Delete check the row and input, then go through WriteRow, which sets the
 * row status, writes, and clears the detail. A hidden, disabled combo holds the ACL status and is
 * set to active.
 */
#include "windows/IPMACBindingFormUnit.h"

#include "data/DataAccessProtectionForms.h"
#include "generator/NamedControl.h"
#include "generator/WindowBindings.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "mgmtlib/NmVarFlagGuard.h"
#include "panel/FormInputChecks.h"
#include "panel/PortUnitFormUnit.h"
#include "windows/FormRegistry.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QPushButton>

namespace {
const FormRegistrar<TIPMACBindingForm> registered;
}

TIPMACBindingForm::TIPMACBindingForm(QWidget* owner) : AddressTableForm(owner)
{
    NameAfterClass(this);
    setWindowTitle(QStringLiteral("IP-MAC Binding"));
    QFormLayout* fields = MakeAddressFields();
    VRX_NAMED(cbxActive, this);
    // Never shown or enabled, so the user never sets the ACL status; FormCreate sets it to active.
    cbxActive->hide();
    cbxActive->setEnabled(false);

    btnGet = MakeButton("btnGet", QStringLiteral("Refresh"), [this] { btnGetClick(); });
    btnEdit = MakeButton("btnEdit", QStringLiteral("Edit"), [this] { btnEditClick(); });
    btnAdd = MakeButton("btnAdd", QStringLiteral("Add"), [this] { btnAddClick(); });
    btnDelete = MakeButton("btnDelete", QStringLiteral("Delete"), [this] { btnDeleteClick(); });
    btnClose = MakeButton("btnClose", QStringLiteral("Close"), [this] { btnCloseClick(); });
    LayOutAddressTable(fields, ButtonColumn({btnGet, btnEdit, btnAdd, btnDelete, btnClose}), {btnEdit, btnDelete});

    FormCreate();
}

TIPMACBindingForm::~TIPMACBindingForm() = default;

void TIPMACBindingForm::FormCreate()
{
    try {
        // If CreateBinding throws, m_table stays null and each write handler returns early.
        m_table = CreateBinding(DataAccessProtectionForms::ipMacBindingTable, 3, 1, ListView1);
        m_table->Asynchronous = false;
        m_table->BindEdit(IpIndex, QStringLiteral("%s{l16}"), edtIpAddr);
        m_table->BindEdit(Mac, QStringLiteral("%s{l12}"), edtMacAddr);
        m_table->BindDropDownList(AclStatus, cbxActive);
        m_table->BindBits(Ports, TPortUitForm::BitNumberText(), PortGrid->UnitPortControls());
        m_table->BindDropDownList(RowStatus, ComboStatus);
        WatchSelection();
        StartRead(*m_table);
    } catch (const NmException& error) {
        Bindings()->setReady(true);
        StatusPanel()->setText(error.message());
    }
    // Runs after the try block, so the combo holds active and Edit and Delete start disabled even
    // when binding fails.
    cbxActive->setCurrentIndex(AclActive);
    btnEdit->setEnabled(false);
    btnDelete->setEnabled(false);
}

void TIPMACBindingForm::btnGetClick()
{
    AddressTableForm::btnGetClick();
    // cbxActive is disabled again after the base refresh.
    cbxActive->setEnabled(false);
}

bool TIPMACBindingForm::InputAcceptable()
{
    // The IP is checked before the MAC, and only the first failure is reported.
    return FormInputChecks::RequireDottedQuad(edtIpAddr, FormInputChecks::IpWording::LowerIp)
           && FormInputChecks::RequireMacDigits(edtMacAddr);
}

void TIPMACBindingForm::WriteRow(int status, bool withAclAndMode)
{
    // A negative status (Edit's -1) leaves ComboStatus as the selected row set it.
    if (status >= 0)
        ComboStatus->setCurrentIndex(status);
    RunWrites(*m_table, [this, withAclAndMode](NmVarFlagGuard& flags) {
        // Add and Delete pass false, so AclStatus and Mode are left out of their writes; Edit
        // passes true and writes them.
        if (!withAclAndMode)
            flags.exclude({AclStatus, Mode});
        return m_table->Set(false, true);
    });
    // Clears the detail whether or not the write succeeded.
    ClearDetail();
}

void TIPMACBindingForm::btnEditClick()
{
    // Edit needs a selected row and valid input.
    if (!m_table || m_table->Busy || ListView1->selectedItems().isEmpty() || !InputAcceptable())
        return;
    // Every writable column; "Mode" keeps what the selected row holds.
    WriteRow(-1, true);
}

void TIPMACBindingForm::btnAddClick()
{
    if (!m_table || m_table->Busy || !InputAcceptable())
        return;
    // Add needs no selection, only valid input.
    WriteRow(StatusCreateAndGo, false);
}

void TIPMACBindingForm::btnDeleteClick()
{
    if (!m_table || m_table->Busy || ListView1->selectedItems().isEmpty())
        return;
    // Delete checks no input; it needs only a selected row.
    WriteRow(StatusDestroy, false);
}
