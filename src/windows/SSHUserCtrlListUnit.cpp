/*
 * Lists the device's SSH users in a tree that is filled by one table binding, and lets the
 * selected row be edited in a TSSHUserCtrlEdit dialog. The constructor builds the widgets and then
 * calls FormCreate, which binds the table's four columns to the dialog's controls and starts the
 * first read. Selecting a row enables Edit. Edit or a double click opens the dialog, and the
 * dialog's Set callback runs WriteUser, which writes the row through RunWrites. Refresh, Edit and
 * WriteUser return early while no table binding exists.
 */
#include "windows/SSHUserCtrlListUnit.h"

#include "data/DataAccessProtectionForms.h"
#include "generator/NamedControl.h"
#include "generator/WindowBindings.h"
#include "mgmtlib/NmDefaultDevice.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "mgmtlib/NmVarFlagGuard.h"
#include "panel/ScreenGrowth.h"
#include "windows/FormRegistry.h"
#include "windows/SSHUserCtrlEditUnit.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
const FormRegistrar<TSSHUserCtrlList> registered;
}

TSSHUserCtrlList::TSSHUserCtrlList(QWidget* owner) : TableEditorForm(owner)
{
    // Closing stops the reads and waits for them to end.
    SetRefusesCloseWhileBusy(false);
    NameAfterClass(this);
    setWindowTitle(QStringLiteral("SSH User Control Table"));
    statBar = MakeStatusBar("statBar");
    VRX_NAMED(lvData, this);
    VRX_NAMED(StaticText, QStringLiteral("0"), this);
    btnRefresh = MakeButton("btnRefresh", QStringLiteral("Refresh"), [this] { btnRefreshClick(); });
    btnEdit = MakeButton("btnEdit", QStringLiteral("Edit"), [this] { btnEditClick(); });
    btnClose = MakeButton("btnClose", QStringLiteral("Close"), [this] { btnCloseClick(); });
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {btnRefresh, btnEdit, btnClose})
        buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(new QLabel(QStringLiteral("Sample"), this));
    buttons->addWidget(StaticText);
    auto* left = new QVBoxLayout;
    left->addWidget(lvData, 1);
    LayOutColumns(left, buttons, statBar);
    resize(560, 360);
    ScreenGrowth::GrowUnlessAtBaseDensity(this);

    // FormCreate runs last because it binds controls that the lines above create.
    FormCreate();
}

TSSHUserCtrlList::~TSSHUserCtrlList() = default;

void TSSHUserCtrlList::FormCreate()
{
    // The dialog must exist before the bindings below, since they bind the dialog's edits and
    // combo box rather than widgets of this window.
    EditDialog = new TSSHUserCtrlEdit(this);
    // The dialog passes whether the user is host-based, and WriteUser's result tells the dialog
    // whether the write went through.
    EditDialog->OnSet = [this](bool hostBased) { return WriteUser(hostBased); };
    // Edit stays off until a row is selected, through lvDataClick.
    btnEdit->setEnabled(false);
    CountRows(lvData, StaticText);
    try {
        m_table = CreateBinding(DataAccessProtectionForms::sshUserTable, 3, 1, lvData);
        m_table->BindEdit(UserName, QStringLiteral("%s"), EditDialog->edtUserName);
        m_table->BindDropDownList(AuthMode, EditDialog->cbbAuthMode);
        m_table->BindEdit(HostName, QStringLiteral("%s{l32}"), EditDialog->edtHostName);
        m_table->BindEdit(HostIp, QStringLiteral("%s{I}"), EditDialog->edtHostIPAddr);
        connect(lvData->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { lvDataClick(); });
        connect(lvData, &QTreeWidget::itemDoubleClicked, this, [this] { btnEditClick(); });
        StartRead(*m_table);
    } catch (const NmException& error) {
        // The bindings are marked ready even though setup failed, so that Ready() checks such as
        // Refresh's are not held by a read that never started.
        Bindings()->setReady(true);
        StatusPanel()->setText(error.message());
    }
}

void TSSHUserCtrlList::lvDataClick()
{
    const bool selected = !lvData->selectedItems().isEmpty();
    btnEdit->setEnabled(selected);
    // The dialog's auth-mode handler runs on each new selection, and again in btnEditClick before
    // the dialog opens.
    if (selected)
        EditDialog->cbbAuthModeChange();
}

void TSSHUserCtrlList::btnRefreshClick()
{
    // A refresh is ignored while the table is reading or the bindings are not ready, so two reads
    // never overlap.
    if (!m_table || m_table->Busy || !Ready())
        return;
    StartRead(*m_table);
    // The read replaces the rows, so Edit stays off until the user selects a row again.
    btnEdit->setEnabled(false);
}

void TSSHUserCtrlList::btnEditClick()
{
    if (!m_table || lvData->selectedItems().isEmpty() || RefuseWhileBusy(*m_table))
        return;
    // The title names the address of the current default device.
    EditDialog->setWindowTitle(QStringLiteral("SSH User Control: ") + NmDefaultDevice::instance().device.address);
    EditDialog->cbbAuthModeChange();
    // The dialog is modal; any write happens inside exec through OnSet and WriteUser.
    EditDialog->exec();
}

bool TSSHUserCtrlList::WriteUser(bool hostBased)
{
    // A false result tells the dialog that nothing was written.
    if (!m_table || RefuseWhileBusy(*m_table))
        return false;
    // Only host-based users name a host.
    const bool written = RunWrites(*m_table, [this, hostBased](NmVarFlagGuard& flags) {
        if (!hostBased)
            flags.exclude({HostName, HostIp});
        return m_table->Set(false, true);
    });
    if (written)
        btnEdit->setEnabled(false);
    return written;
}

void TSSHUserCtrlList::btnCloseClick()
{
    close();
}

void TSSHUserCtrlList::FormClose()
{
    // Clearing a non-empty selection emits selectionChanged, so lvDataClick turns Edit off before
    // the base class closes the form.
    lvData->clearSelection();
    TableEditorForm::FormClose();
}
