/*
 * Builds the Network Time window: one grid row per field with a caption, the field and, except for
 * the time source, a tick box, then a button column and a status bar. A single binding ties the
 * SNTP scalars to the fields and is read once during construction; Refresh rereads it. Set Checked
 * writes only the ticked fields, by excluding the unticked ones inside RunWrites. Check All and
 * Clear All set the four tick boxes together.
 */
#include "windows/NetworkTimeUnit.h"

#include "data/DataTimeForms.h"
#include "generator/NamedControl.h"
#include "generator/WindowBindings.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "mgmtlib/NmVarFlagGuard.h"
#include "panel/FormInputChecks.h"
#include "panel/TBasicFormUnit.h"
#include "windows/FormRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {
// Namespace-scope registrar for this window type, built during static initialization.
const FormRegistrar<TfrmNetwroktime> registered;

// Positions in the SNTP descriptor table.
constexpr int TimeState = 0;
constexpr int TimeSource = 1;
constexpr int Server1 = 2;
constexpr int Server2 = 3;
constexpr int PollInterval = 4;
} // namespace

TfrmNetwroktime::TfrmNetwroktime(QWidget* owner) : TableEditorForm(owner)
{
    // Closing stops the reads and waits for them to end.
    SetRefusesCloseWhileBusy(false);
    NameAfterClass(this);
    setWindowTitle(QStringLiteral("Network Time"));
    VRX_NAMED(CBox_TimeSate, this);
    VRX_NAMED(CheckBox_TimeState, this);
    VRX_NAMED(ED_TimeSource, this);
    VRX_NAMED(ED_Server1IPAddress, this);
    VRX_NAMED(CheckBox_Server1IP, this);
    VRX_NAMED(ED_ServerIPAddress2, this);
    VRX_NAMED(CheckBox_Server2IP, this);
    VRX_NAMED(ED_PollInterval, this);
    VRX_NAMED(CheckBox_PollInterval, this);
    StatusBar1 = MakeStatusBar();
    RefreshBtn = MakeButton("RefreshBtn", QStringLiteral("Refresh"), [this] { RefreshBtnClick(); });
    SetCheckedBtn = MakeButton("SetCheckedBtn", QStringLiteral("Set Checked "), [this] { SetCheckedBtnClick(); });
    CheckAllBtn = MakeButton("CheckAllBtn", QStringLiteral("Check All"), [this] { CheckAll(true); });
    ClearAllBtn = MakeButton("ClearAllBtn", QStringLiteral("Clear All"), [this] { CheckAll(false); });
    CloseBtn = MakeButton("CloseBtn", QStringLiteral("Close"), [this] { close(); });

    auto* fields = new QGridLayout;
    // Appends one row below those already in the grid, taking the row from rowCount() on each
    // call; a null check box leaves the third column empty, as for the time source.
    const auto addRow = [this, fields](const QString& caption, QWidget* field, QCheckBox* check) {
        const int row = fields->rowCount();
        fields->addWidget(new QLabel(caption, this), row, 0);
        fields->addWidget(field, row, 1);
        if (check)
            fields->addWidget(check, row, 2);
    };
    addRow(QStringLiteral("Network Time State"), CBox_TimeSate, CheckBox_TimeState);
    addRow(QStringLiteral("Time Source"), ED_TimeSource, nullptr);
    addRow(QStringLiteral("Server1 IP Address"), ED_Server1IPAddress, CheckBox_Server1IP);
    addRow(QStringLiteral("Server2 IP Address"), ED_ServerIPAddress2, CheckBox_Server2IP);
    addRow(QStringLiteral("Poll Interval[30-99999(sec)]"), ED_PollInterval, CheckBox_PollInterval);
    // The stretch row after the last field takes any extra height, so the fields stay at the top.
    fields->setRowStretch(fields->rowCount(), 1);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {RefreshBtn, SetCheckedBtn, CheckAllBtn, ClearAllBtn, CloseBtn})
        buttons->addWidget(button);
    buttons->addStretch(1);
    LayOutColumns(fields, buttons, StatusBar1);
    resize(480, 240);

    try {
        m_binding = CreateBinding(DataTimeForms::networkTime, 0, 0);
        m_binding->BindDropDownList(TimeState, CBox_TimeSate);
        m_binding->BindEdit(TimeSource, QStringLiteral("%s"), ED_TimeSource);
        m_binding->BindEdit(Server1, QStringLiteral("%s{l16}"), ED_Server1IPAddress);
        m_binding->BindEdit(Server2, QStringLiteral("%s{l16}"), ED_ServerIPAddress2);
        m_binding->BindEdit(PollInterval, QStringLiteral("%i{n30x99999l5}"), ED_PollInterval);
        // Set before the first read starts, so that read's completion already goes through the
        // ready handler.
        m_binding->OnGetResult = Bindings()->readyWhenFinished();
        StartRead(*m_binding);
    } catch (const NmException& error) {
        // No read was started, so nothing will finish and set the ready state; it is set here and
        // the error is shown instead.
        Bindings()->setReady(true);
        StatusPanel()->setText(error.message());
    }
    // The device chooses its time source.
    ED_TimeSource->setEnabled(false);
}

TfrmNetwroktime::~TfrmNetwroktime() = default;

// Covers only the four writable fields; the time source has no tick box.
void TfrmNetwroktime::CheckAll(bool checked)
{
    for (QCheckBox* check : {CheckBox_TimeState, CheckBox_Server1IP, CheckBox_Server2IP, CheckBox_PollInterval})
        check->setChecked(checked);
}

void TfrmNetwroktime::RefreshBtnClick()
{
    // m_binding is null when CreateBinding threw in the constructor; then, or while a request is
    // running, the click does nothing.
    if (!m_binding || RefuseWhileBusy(*m_binding))
        return;
    StartRead(*m_binding);
    // The ticks are cleared because the fields are about to show the device's values again.
    CheckAll(false);
}

void TfrmNetwroktime::SetCheckedBtnClick()
{
    if (!m_binding || RefuseWhileBusy(*m_binding))
        return;
    // The addresses are checked before anything is sent.
    if (CheckBox_Server1IP->isChecked() && !FormInputChecks::RequireDottedQuad(ED_Server1IPAddress))
        return;
    if (CheckBox_Server2IP->isChecked() && !FormInputChecks::RequireDottedQuad(ED_ServerIPAddress2))
        return;
    // With nothing ticked there is nothing to write, so no request is made.
    if (!TBasicForm::AnyChecked({CheckBox_TimeState, CheckBox_Server1IP, CheckBox_Server2IP, CheckBox_PollInterval}))
        return;
    // Each unticked field is excluded from the write; e.g. with only Poll Interval ticked,
    // TimeState, Server1 and Server2 are excluded and PollInterval stays among the columns sent.
    const bool written = RunWrites(*m_binding, [this](NmVarFlagGuard& flags) {
        if (!CheckBox_TimeState->isChecked())
            flags.exclude({TimeState});
        if (!CheckBox_Server1IP->isChecked())
            flags.exclude({Server1});
        if (!CheckBox_Server2IP->isChecked())
            flags.exclude({Server2});
        if (!CheckBox_PollInterval->isChecked())
            flags.exclude({PollInterval});
        return m_binding->Set(false, true);
    });
    // The ticks stay set after a failed write, so the same fields can be sent again.
    if (written)
        CheckAll(false);
}
