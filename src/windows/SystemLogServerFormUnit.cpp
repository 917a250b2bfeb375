/*
 * Builds the system log host window: a list of the hosts table, a detail form under it and a
 * button column, all tied to one table binding made in FormCreate. Choosing a row turns on Set and
 * Delete and locks the index field, and emptying the choice returns the detail to add mode. Set,
 * Add and Delete check the fields, then write through RunWrites with some columns left out. They
 * clear the detail when the write went through. Refresh starts a new read unless one is running.
 */
#include "windows/SystemLogServerFormUnit.h"

#include "data/DataSystemForms.h"
#include "generator/NamedControl.h"
#include "generator/WindowBindings.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "mgmtlib/NmVarFlagGuard.h"
#include "panel/FormInputChecks.h"
#include "windows/FormRegistry.h"

#include <QComboBox>
#include <QFormLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
const FormRegistrar<TSystemLogServerForm> registered;
}

TSystemLogServerForm::TSystemLogServerForm(QWidget* owner) : TableEditorForm(owner)
{
    // Closing stops the reads and waits for them to end.
    SetRefusesCloseWhileBusy(false);
    NameAfterClass(this);
    setWindowTitle(QStringLiteral("System Log Host : "));

    VRX_NAMED(LV_SystemLogServerEntry, this);
    StatusBar1 = MakeStatusBar();
    Btn_Refresh = MakeButton("Btn_Refresh", QStringLiteral("Refresh"), [this] { Btn_RefreshClick(); });
    Btn_Edit = MakeButton("Btn_Edit", QStringLiteral("Set"), [this] { Btn_EditClick(); });
    Btn_Add = MakeButton("Btn_Add", QStringLiteral("Add"), [this] { Btn_AddClick(); });
    Btn_Del = MakeButton("Btn_Del", QStringLiteral("Delete"), [this] { Btn_DelClick(); });
    Button1 = MakeButton("Button1", QStringLiteral("Close"), [this] { Button1Click(); });
    VRX_NAMED(ST_Count, QStringLiteral("0"), this);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {Btn_Refresh, Btn_Edit, Btn_Add, Btn_Del, Button1})
        buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(new QLabel(QStringLiteral("Samples"), this));
    buttons->addWidget(ST_Count);
    auto* left = new QVBoxLayout;
    left->addWidget(LV_SystemLogServerEntry, 1);
    left->addWidget(BuildDetail());
    LayOutColumns(left, buttons, StatusBar1);
    resize(640, 520);

    // FormCreate comes last because it binds the controls made above, which must exist by then.
    FormCreate();
}

TSystemLogServerForm::~TSystemLogServerForm() = default;

QWidget* TSystemLogServerForm::BuildDetail()
{
    auto* detail = new QWidget(this);
    auto* form = new QFormLayout(detail);
    form->addRow(QStringLiteral("Server Index"), VRX_NAMED(Ed_Index, detail));
    form->addRow(QStringLiteral("Server IP Address"), VRX_NAMED(Ed_IP, detail));
    form->addRow(QStringLiteral("Server Facility"), VRX_NAMED(CBox_Facility, detail));
    form->addRow(QStringLiteral("Server Severity"), VRX_NAMED(CBox_Severity, detail));
    form->addRow(QStringLiteral("Server UDP Port"), VRX_NAMED(Ed_Port, detail));
    form->addRow(QStringLiteral("Server State"), VRX_NAMED(CBox_State, detail));
    form->addRow(QStringLiteral("Row Status"), VRX_NAMED(CBox_RowStatus, detail));
    return detail;
}

void TSystemLogServerForm::FormCreate()
{
    // When a bind step throws, the window is still marked ready so its buttons and Close work, and
    // the library's message goes to the status line.
    try {
        m_hosts = CreateBinding(DataSystemForms::systemLogHostTable, 3, 1, LV_SystemLogServerEntry);
        m_hosts->BindEdit(ServerIndex, QStringLiteral("%i{n1x4}"), Ed_Index);
        m_hosts->BindEdit(IpAddress, QStringLiteral("%s"), Ed_IP);
        m_hosts->BindDropDownList(Facility, CBox_Facility);
        m_hosts->BindDropDownList(Severity, CBox_Severity);
        m_hosts->BindEdit(UdpPort, QStringLiteral("%i"), Ed_Port);
        m_hosts->BindDropDownList(State, CBox_State);
        m_hosts->BindDropDownList(RowStatus, CBox_RowStatus);
        // ST_Count follows the list's model, so it changes with each row the read inserts or
        // removes.
        CountRows(LV_SystemLogServerEntry, ST_Count);
        // Qt calls slots in connection order, so this handler runs after the index lock that
        // CreateBinding connected to the same signal.
        connect(LV_SystemLogServerEntry->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                [this] { LV_SystemLogServerEntryClick(); });
        StartRead(*m_hosts);
    } catch (const NmException& error) {
        Bindings()->setReady(true);
        StatusPanel()->setText(error.message());
    }
    // Runs whether or not setup succeeded: the window opens with empty fields, Add on, and Set and
    // Delete off.
    ClearDetail();
}

void TSystemLogServerForm::ClearDetail()
{
    Ed_Index->clear();
    Ed_Index->setEnabled(true);
    Ed_Index->setReadOnly(false);
    // Puts back the window's palette, undoing the background colour LV_SystemLogServerEntryClick
    // gives a locked index.
    Ed_Index->setPalette(palette());
    for (QLineEdit* edit : {Ed_IP, Ed_Port}) {
        edit->clear();
        edit->setEnabled(true);
        edit->setReadOnly(false);
    }
    for (QComboBox* combo : {CBox_Facility, CBox_Severity, CBox_State, CBox_RowStatus})
        combo->setCurrentIndex(-1);
    Btn_Edit->setEnabled(false);
    Btn_Del->setEnabled(false);
    Btn_Add->setEnabled(true);
    Btn_Refresh->setEnabled(true);
}

void TSystemLogServerForm::LV_SystemLogServerEntryClick()
{
    // An empty selection, as after a refresh empties the list, puts the detail back into add mode.
    if (LV_SystemLogServerEntry->selectedItems().isEmpty()) {
        ClearDetail();
        return;
    }
    Btn_Edit->setEnabled(true);
    Btn_Del->setEnabled(true);
    // The index names the row: it is not edited while a row is chosen.
    Ed_Index->setEnabled(false);
    // The locked index is painted in the window's background colour; ClearDetail restores it.
    QPalette locked = Ed_Index->palette();
    locked.setColor(QPalette::Base, palette().color(QPalette::Window));
    Ed_Index->setPalette(locked);
}

bool TSystemLogServerForm::PortAllowed(const QString& port)
{
    bool number = false;
    const int value = port.toInt(&number);
    // For example "514" and "6000" pass, while "600", "70000" and "abc" fail, the last because
    // toInt reports no number.
    return number && (value == 514 || (value >= 6000 && value <= 65535));
}

bool TSystemLogServerForm::CheckPort()
{
    // An empty port passes because Set and Add leave the port column out of the write.
    if (Ed_Port->text().isEmpty() || PortAllowed(Ed_Port->text()))
        return true;
    FormInputChecks::Refuse(Ed_Port, QLatin1String(PortRange));
    return false;
}

void TSystemLogServerForm::Btn_RefreshClick()
{
    // A failed setup leaves no binding, and a running read is not started twice.
    if (!m_hosts || m_hosts->Busy)
        return;
    // The detail is cleared only when a read started, so a refused read keeps what was typed.
    if (StartRead(*m_hosts))
        ClearDetail();
}

void TSystemLogServerForm::Btn_EditClick()
{
    if (!m_hosts || LV_SystemLogServerEntry->selectedItems().isEmpty() || RefuseWhileBusy(*m_hosts))
        return;
    if (!FormInputChecks::RequireDottedQuad(Ed_IP) || !CheckPort())
        return;
    // An emptied port is left as the device has it.
    if (RunWrites(*m_hosts, [this](NmVarFlagGuard& flags) {
            if (Ed_Port->text().isEmpty())
                flags.exclude({UdpPort});
            return m_hosts->Set(false, true);
        }))
        ClearDetail();
}

void TSystemLogServerForm::Btn_AddClick()
{
    if (!m_hosts || RefuseWhileBusy(*m_hosts))
        return;
    // The index must be given and new: it is compared as text with column 0 of each listed row, so
    // "1" and "01" count as different.
    if (Ed_Index->text().isEmpty()) {
        FormInputChecks::Refuse(Ed_Index, QLatin1String(IndexNeeded));
        return;
    }
    for (int i = 0; i < LV_SystemLogServerEntry->topLevelItemCount(); ++i)
        if (LV_SystemLogServerEntry->topLevelItem(i)->text(0) == Ed_Index->text()) {
            FormInputChecks::Refuse(Ed_Index, QLatin1String(IndexExists));
            return;
        }
    if (Ed_IP->text().isEmpty()) {
        FormInputChecks::Refuse(Ed_IP, QLatin1String(IpNeeded));
        return;
    }
    if (!FormInputChecks::RequireDottedQuad(Ed_IP) || !CheckPort())
        return;
    // The create-and-go entry goes into the row-status combo, so the write creates the row.
    CBox_RowStatus->setCurrentIndex(CreateAndGoIndex);
    // What is not given is left to the device's defaults.
    const bool noFacility = CBox_Facility->currentIndex() < 0;
    const bool noSeverity = CBox_Severity->currentIndex() < 0;
    const bool noState = CBox_State->currentIndex() < 0;
    const bool noPort = Ed_Port->text().isEmpty();
    // The exclusions hold only for this write, because RunWrites drops its flag guard once the
    // sequence returns.
    if (RunWrites(*m_hosts, [=, this](NmVarFlagGuard& flags) {
            if (noFacility)
                flags.exclude({Facility});
            if (noSeverity)
                flags.exclude({Severity});
            if (noState)
                flags.exclude({State});
            if (noPort)
                flags.exclude({UdpPort});
            return m_hosts->Set(false, true);
        }))
        ClearDetail();
}

void TSystemLogServerForm::Btn_DelClick()
{
    if (!m_hosts || LV_SystemLogServerEntry->selectedItems().isEmpty() || RefuseWhileBusy(*m_hosts))
        return;
    // With the destroy entry chosen, only the row-status column is sent, so no other field of the
    // chosen row is written.
    CBox_RowStatus->setCurrentIndex(DestroyIndex);
    if (RunWrites(*m_hosts, [this](NmVarFlagGuard& flags) {
            flags.sendOnly({RowStatus});
            return m_hosts->Set(false, true);
        }))
        ClearDetail();
}

void TSystemLogServerForm::Button1Click()
{
    // Refusal to close while busy was turned off in the constructor, so closing during a read goes
    // ahead and done releases the bindings.
    close();
}
