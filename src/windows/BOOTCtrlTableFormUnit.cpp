/*
 * Builds the DHCP relay control window, whose list is bound to dhcpRelayControlTable and filled by
 * a read that starts as soon as the bindings exist. Add opens the TNewBootpCtrlForm dialog, and
 * that dialog's OnSet runs WriteNewEntry to write a new row. Delete writes at the selected row
 * instead. Both writes pick the row status by setting the hidden ComboBox1's index before Set,
 * because column 2 is bound to that combo.
 */
#include "windows/BOOTCtrlTableFormUnit.h"

#include "data/DataTableEditorForms.h"
#include "generator/NamedControl.h"
#include "generator/WindowBindings.h"
#include "mgmtlib/NmDefaultDevice.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "platform/GuiDialogs.h"
#include "windows/FormRegistry.h"
#include "windows/NewBootpCtrlFormUnit.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
const FormRegistrar<TBOOTCtrlTableForm> registered;
}

TBOOTCtrlTableForm::TBOOTCtrlTableForm(QWidget* owner) : TableEditorForm(owner)
{
    NameAfterClass(this);
    setWindowTitle(QStringLiteral("DHCP Relay Control"));
    VRX_NAMED(LV_BootpCtrlEntry, this);
    VRX_NAMED(ComboBox1, this);
    // Never shown. It only carries the row status of column 2 into writes, and DeleteBtnClick and
    // WriteNewEntry set it by index.
    ComboBox1->hide();
    StatusBar1 = MakeStatusBar();
    RefreshBtn = MakeButton("RefreshBtn", QStringLiteral("Refresh"), [this] { RefreshBtnClick(); });
    DeleteBtn = MakeButton("DeleteBtn", QStringLiteral("Delete"), [this] { DeleteBtnClick(); });
    AddBtn = MakeButton("AddBtn", QStringLiteral("Add"), [this] { AddBtnClick(); });
    btnClose = MakeButton("btnClose", QStringLiteral("Close"), [this] { close(); });
    LayOutStacked(LV_BootpCtrlEntry, nullptr, ButtonRow({RefreshBtn, DeleteBtn, AddBtn, btnClose}), StatusBar1);
    resize(520, 420);

    NewBootpCtrlForm = new TNewBootpCtrlForm(this);
    NewBootpCtrlForm->OnSet = [this] { return WriteNewEntry(); };
    CreateBindings([this] {
        m_table = CreateBinding(DataTableEditorForms::dhcpRelayControlTable, 2, 2, LV_BootpCtrlEntry);
        // Columns 0 and 1 take their values from the add dialog's two edits, so a new row's key
        // comes from what was typed there. WriteNewEntry compares column 0 with Edit1's text.
        m_table->BindEdit(0, QStringLiteral("%s"), NewBootpCtrlForm->Edit1);
        m_table->BindEdit(1, QStringLiteral("%s"), NewBootpCtrlForm->Edit2);
        m_table->BindDropDownList(2, ComboBox1);
        // Delete is usable only while some row is selected.
        WhenSelectionChanges(LV_BootpCtrlEntry,
                             [this] { DeleteBtn->setEnabled(!LV_BootpCtrlEntry->selectedItems().isEmpty()); });
        StartRead(*m_table);
    });
    // Nothing is selected when the window opens, so Delete starts disabled until the selection
    // handler enables it.
    DeleteBtn->setEnabled(false);
}

TBOOTCtrlTableForm::~TBOOTCtrlTableForm() = default;

void TBOOTCtrlTableForm::RefreshBtnClick()
{
    // A click during a running read or write is ignored, not queued.
    if (m_table && !m_table->Busy)
        StartRead(*m_table);
}

void TBOOTCtrlTableForm::DeleteBtnClick()
{
    if (!m_table || LV_BootpCtrlEntry->selectedItems().isEmpty() || RefuseWhileBusy(*m_table))
        return;
    // Position 5 is destroy. It must be set before the write, because ControlsToValues(2) reads
    // column 2 from this combo.
    ComboBox1->setCurrentIndex(StatusDestroy);
    // The selected row's index, not the dialog's edits.
    RunWrites(*m_table, [this](NmVarFlagGuard&) {
        m_table->SelectedRowToValues();
        // Column 2 then carries destroy, while columns 0 and 1 keep the selected row's values.
        m_table->ControlsToValues(2);
        return m_table->Set(false, false);
    });
}

void TBOOTCtrlTableForm::AddBtnClick()
{
    if (!m_table)
        return;
    // The dialog caption names the default device's address.
    NewBootpCtrlForm->Run(QStringLiteral("New DHCP Control: ") + NmDefaultDevice::instance().device.address);
}

bool TBOOTCtrlTableForm::WriteNewEntry()
{
    const QString interfaceName = NewBootpCtrlForm->Edit1->text();
    // Counts the listed rows whose column 0 equals the typed interface name. For example, with
    // three rows for that interface, servers is 3 and the write goes ahead; with four, it is
    // refused. Only rows the list holds now are counted.
    int servers = 0;
    for (int i = 0; i < LV_BootpCtrlEntry->topLevelItemCount(); ++i)
        servers += LV_BootpCtrlEntry->topLevelItem(i)->text(0) == interfaceName ? 1 : 0;
    // The warning appears over the dialog, and false tells OnSet that nothing was written.
    if (servers >= ServersPerInterface) {
        NmDialogs::show(NewBootpCtrlForm, NmDialogs::Kind::Warning, QLatin1String(FourServersAtMost));
        return false;
    }
    if (RefuseWhileBusy(*m_table))
        return false;
    // Position 3 is createAndGo. Columns 0 and 1 come from the dialog's edits.
    ComboBox1->setCurrentIndex(StatusCreateAndGo);
    return RunWrites(*m_table, [this](NmVarFlagGuard&) { return m_table->Set(false, true); });
}
