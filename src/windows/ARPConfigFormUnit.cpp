/*
 * The ARP window binds each column of the ipNetToPhysical table both to the tree list and to one
 * TARPAddEdit dialog that serves Add and Edit alike. Add saves what the dialog shows, which is the
 * selected entry, then empties it and sets defaults. Edit restores the saved copy if an Add
 * emptied the dialog since the last selection change. The dialog's OK runs WriteEntry, which
 * checks the input, stops the read, sets the hidden row status and writes. Delete sends destroy
 * for the selected row alone.
 */
#include "windows/ARPConfigFormUnit.h"

#include "data/DataTableEditorForms.h"
#include "generator/NamedControl.h"
#include "mgmtlib/NmDefaultDevice.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "mgmtlib/NmVarFlagGuard.h"
#include "panel/FormInputChecks.h"
#include "windows/ARPAddEditUnit.h"
#include "windows/FormRegistry.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
const FormRegistrar<TARPConfigForm> registered;
}

TARPConfigForm::TARPConfigForm(QWidget* owner) : DialogTableForm(owner, new QTreeWidget)
{
    NameAfterClass(this);
    setWindowTitle(QStringLiteral("ARP"));
    LV_ipNetToPhysicalEntry = m_list;
    LV_ipNetToPhysicalEntry->setObjectName(QStringLiteral("LV_ipNetToPhysicalEntry"));
    resize(640, 420);

    ARPAddEdit = new TARPAddEdit(this);
    // The dialog gets WriteEntry's bool as the outcome of its OK.
    ARPAddEdit->OnOk = [this] { return WriteEntry(); };
    CreateBindings([this] {
        TARPAddEdit* dialog = ARPAddEdit;
        m_table = CreateBinding(DataTableEditorForms::ipNetToPhysicalTable, 3, 3, LV_ipNetToPhysicalEntry);
        m_table->SetConstraintOwner(dialog);
        m_table->BindEdit(InterfaceIndex, QStringLiteral("%i{n1x65535}"), dialog->IndexEdit);
        m_table->BindDropDownList(IpType, dialog->IpTypeComb);
        m_table->BindEdit(IpAddress, QStringLiteral("%s"), dialog->IPEdit);
        m_table->BindEdit(MacAddress, QStringLiteral("%s{M}"), dialog->MACEdit);
        m_table->BindDropDownList(Type, dialog->TypeComb);
        m_table->BindDropDownList(State, dialog->StateComb);
        m_table->BindDropDownList(RowStatus, dialog->RowStatus);
        WatchList();
        StartRead(*m_table);
    });
}

TARPConfigForm::~TARPConfigForm() = default;

TARPConfigForm::DialogContents TARPConfigForm::SaveDialog() const
{
    return {ARPAddEdit->IndexEdit->text(),         ARPAddEdit->IPEdit->text(),
            ARPAddEdit->MACEdit->text(),           ARPAddEdit->IpTypeComb->currentIndex(),
            ARPAddEdit->TypeComb->currentIndex(),  ARPAddEdit->StateComb->currentIndex()};
}

void TARPConfigForm::RestoreDialog(const DialogContents& contents)
{
    ARPAddEdit->IndexEdit->setText(contents.index);
    ARPAddEdit->IPEdit->setText(contents.address);
    ARPAddEdit->MACEdit->setText(contents.mac);
    ARPAddEdit->IpTypeComb->setCurrentIndex(contents.ipType);
    ARPAddEdit->TypeComb->setCurrentIndex(contents.type);
    ARPAddEdit->StateComb->setCurrentIndex(contents.state);
}

void TARPConfigForm::AddBtnClick()
{
    if (!m_table)
        return;
    // The bound controls still hold the selected row at this point. Saving them lets a later Edit
    // show that row again without a new selection.
    m_saved = SaveDialog();
    m_addOpenedSinceClick = true;
    // Empty contents clear the edits and leave every combo at -1, no item. Type and IP type then
    // get their defaults.
    RestoreDialog({});
    ARPAddEdit->TypeComb->setCurrentIndex(TypeStatic);
    ARPAddEdit->IpTypeComb->setCurrentIndex(IpTypeIpv4);
    m_adding = true;
    ARPAddEdit->Run(QStringLiteral("ARP Add:") + NmDefaultDevice::instance().device.address, true);
}

void TARPConfigForm::EditBtnClick()
{
    if (!m_table || !RowSelected())
        return;
    // Example: select row A, press Add, cancel, then Edit. The saved copy of A comes back. If row
    // B is selected after the Add, SelectionChanged clears the flag and the controls already show
    // B.
    if (m_addOpenedSinceClick)
        RestoreDialog(m_saved);
    m_adding = false;
    ARPAddEdit->Run(QStringLiteral("ARP Edit:") + NmDefaultDevice::instance().device.address, false);
}

bool TARPConfigForm::WriteEntry()
{
    TARPAddEdit* dialog = ARPAddEdit;
    if (!EditsPass(*m_table, {dialog->IndexEdit, dialog->MACEdit}, true))
        return false;
    // Only a new IPv4 entry needs a dotted quad. On edit the address is locked, so it is not
    // checked.
    if (m_adding && dialog->IpTypeComb->currentIndex() == IpTypeIpv4 && !FormInputChecks::RequireDottedQuad(dialog->IPEdit))
        return false;
    // A write needs the read stopped and the binding idle. Either failure returns false.
    if (!StopRead(*m_table) || RefuseWhileBusy(*m_table))
        return false;
    // The hidden box carries the row status that the Set sends: createAndGo for a new entry,
    // active for a change.
    dialog->RowStatus->setCurrentIndex(m_adding ? StatusCreateAndGo : StatusActive);
    return RunWrites(*m_table, [this](NmVarFlagGuard&) { return m_table->Set(false, true); });
}

void TARPConfigForm::DeleteBtnClick()
{
    if (!m_table || !RowSelected())
        return;
    if (!StopRead(*m_table) || RefuseWhileBusy(*m_table))
        return;
    ARPAddEdit->RowStatus->setCurrentIndex(StatusDestroy);
    // The selected entry, whatever an Add left in the dialog.
    RunWrites(*m_table, [this](NmVarFlagGuard& flags) {
        // Only the row status column goes out; the entry is named by the selected row's values.
        flags.sendOnly({RowStatus});
        m_table->SelectedRowToValues();
        // Taken after the row values, so the destroy chosen above replaces the row's own status.
        m_table->ControlsToValues(RowStatus);
        return m_table->Set(false, false);
    });
}
