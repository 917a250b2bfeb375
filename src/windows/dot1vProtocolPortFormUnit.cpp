/*
 * Lists the protocol VLAN port table and writes it through one dialog, Tdot1vProtocolPortEdit,
 * which Add and Edit share. The constructor makes the dialog, routes its OK to WriteRow, binds the
 * dialog's controls to the table's columns and starts a read. Add and Edit fill the dialog and
 * record in m_editing which of them opened it. WriteRow reads that flag to choose between creating
 * a row and changing one. Delete sends a destroy row status through the same binding without
 * opening the dialog.
 */
#include "windows/dot1vProtocolPortFormUnit.h"

#include "data/DataTableEditorForms.h"
#include "generator/NamedControl.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "mgmtlib/NmVarFlagGuard.h"
#include "panel/FormInputChecks.h"
#include "windows/FormRegistry.h"
#include "windows/dot1vProtocolPortEditUnit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
const FormRegistrar<Tdot1vProtocolPortForm> registered;
}

Tdot1vProtocolPortForm::Tdot1vProtocolPortForm(QWidget* owner) : DialogTableForm(owner, new QTreeWidget, "statBar")
{
    NameAfterClass(this);
    setWindowTitle(QStringLiteral("Protocol VLAN Port Table"));
    LV_dot1vProtocolPortEntry = m_list;
    LV_dot1vProtocolPortEntry->setObjectName(QStringLiteral("LV_dot1vProtocolPortEntry"));
    statBar = StatusBar1;
    resize(600, 420);

    dot1vProtocolPortEdit = new Tdot1vProtocolPortEdit(this);
    // OnOk gets WriteRow's result, so a refused check or a failed write hands false back to the
    // dialog.
    dot1vProtocolPortEdit->OnOk = [this] { return WriteRow(); };
    CreateBindings([this] {
        Tdot1vProtocolPortEdit* dialog = dot1vProtocolPortEdit;
        // m_table stays null until this lambda runs; Add, Edit and Delete return early until then.
        m_table = CreateBinding(DataTableEditorForms::dot1vProtocolPortTable, 3, 2, LV_dot1vProtocolPortEntry);
        // Points the binding's constraints at the dialog, which holds the bound edits.
        m_table->SetConstraintOwner(dialog);
        m_table->BindEdit(BasePort, QStringLiteral("%i"), dialog->edt_baseport);
        m_table->BindEdit(GroupId, QStringLiteral("%i{n1x2147483647}"), dialog->edt_groupid);
        m_table->BindEdit(GroupVid, QLatin1String(FormInputChecks::VlanIdFormat), dialog->edt_groupvid);
        m_table->BindDropDownList(GroupPriority, dialog->edt_grouppri);
        // The hidden state combo carries the row status. Add, WriteRow and Delete set its position
        // before a write sends it.
        m_table->BindDropDownList(RowStatus, dialog->state);
        WatchList();
        StartRead(*m_table);
    });
}

Tdot1vProtocolPortForm::~Tdot1vProtocolPortForm() = default;

void Tdot1vProtocolPortForm::AddBtnClick()
{
    if (!m_table)
        return;
    Tdot1vProtocolPortEdit* dialog = dot1vProtocolPortEdit;
    for (QLineEdit* edit : {dialog->edt_baseport, dialog->edt_groupid, dialog->edt_groupvid})
        edit->clear();
    // A fresh row starts at position 0 of the priority combo (none) and position 1 of the state
    // combo (createAndGo).
    dialog->edt_grouppri->setCurrentIndex(PriorityNone);
    dialog->state->setCurrentIndex(StatusCreateAndGo);
    // WriteRow takes the create path for as long as m_editing is false.
    m_editing = false;
    dialog->Run(QStringLiteral("Protocol VLAN Port Add Table"), true);
}

void Tdot1vProtocolPortForm::EditBtnClick()
{
    if (!m_table || !RowSelected())
        return;
    // The selected row, whatever an Add left in the dialog; an edit writes
    // the row that exists and must not try to create it.
    m_table->SelectedRowToValues();
    m_table->ValuesToControls();
    m_editing = true;
    // Passing false leaves the port, group and VLAN edits disabled, so in practice only the
    // priority changes here.
    dot1vProtocolPortEdit->Run(QStringLiteral("Protocol VLAN Port Edit Table"), false);
}

bool Tdot1vProtocolPortForm::WriteRow()
{
    Tdot1vProtocolPortEdit* dialog = dot1vProtocolPortEdit;
    // The three edits must pass their bound checks, and no request may be running. Either refusal
    // returns false before anything is sent.
    if (!EditsPass(*m_table, {dialog->edt_baseport, dialog->edt_groupid, dialog->edt_groupvid}, true)
        || RefuseWhileBusy(*m_table))
        return false;
    return RunWrites(*m_table, [this](NmVarFlagGuard& flags) {
        if (!m_editing) {
            // The device creates a row with its VLAN; the priority, kept in
            // another table, exists once the row does.
            dot1vProtocolPortEdit->state->setCurrentIndex(StatusCreateAndGo);
            // There are two writes: first the VLAN together with createAndGo, then the priority on
            // its own.
            flags.sendOnly({GroupVid, RowStatus});
            // If the create fails, the lambda returns false and the priority write is skipped.
            if (!m_table->Set(false, true))
                return false;
            flags.sendOnly({GroupPriority});
            return m_table->Set(false, true);
        }
        // An edit sends only the VLAN and the priority. The row status is left out, so the
        // existing row is not created again.
        flags.sendOnly({GroupVid, GroupPriority});
        return m_table->Set(false, true);
    });
}

void Tdot1vProtocolPortForm::DeleteBtnClick()
{
    if (!m_table || !RowSelected() || RefuseWhileBusy(*m_table))
        return;
    // Destroy goes into the state combo first, because the lambda below copies the status from
    // that control.
    dot1vProtocolPortEdit->state->setCurrentIndex(StatusDestroy);
    // The selected row, whatever an Add left in the dialog.
    RunWrites(*m_table, [this](NmVarFlagGuard& flags) {
        flags.sendOnly({RowStatus});
        // The order matters. SelectedRowToValues loads the whole selected row, and then
        // ControlsToValues(RowStatus) replaces only its status with destroy from the combo. In the
        // reverse order, the row's own status would be sent.
        m_table->SelectedRowToValues();
        m_table->ControlsToValues(RowStatus);
        return m_table->Set(false, false);
    });
}
