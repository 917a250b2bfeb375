/*
 * Shows the device clock, the time sources the device supports and whether the clock resets on
 * reboot, all from one table binding. The raw capacity bits are bound to a hidden label, and after
 * each read AfterRead turns them into a readable list in the disabled capacity edit. The capacity
 * edit and the reset box are for display only. Set checks that the clock text is a valid date and
 * time, then writes it through the binding. A binding failure is shown on the status line and
 * leaves the window ready.
 */
#include "windows/CurrentTime.h"

#include "data/DataTimeForms.h"
#include "generator/NamedControl.h"
#include "generator/WindowBindings.h"
#include "mgmtlib/NmDateTime.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "mgmtlib/NmSNMPStatus.h"
#include "panel/FormInputChecks.h"
#include "windows/FormRegistry.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {
const FormRegistrar<TCurrentTimeForm> registered;

// Positions in the clock's descriptor table.
constexpr int TimeCapacity = 0;
constexpr int CurrentClock = 1;
constexpr int ClockResetOnReboot = 2;
} // namespace

TCurrentTimeForm::TCurrentTimeForm(QWidget* owner) : TableEditorForm(owner)
{
    // Closing stops the reads and waits for them to end.
    SetRefusesCloseWhileBusy(false);
    NameAfterClass(this);
    setWindowTitle(QStringLiteral("Current Time"));
    VRX_NAMED(tempText, this);
    tempText->hide();
    VRX_NAMED(timecapacityEdit, this);
    // Display only; AfterRead fills it from the hidden bits.
    timecapacityEdit->setEnabled(false);
    VRX_NAMED(currentclockEdit, this);
    VRX_NAMED(cbxReset, this);
    cbxReset->setEnabled(false);
    StatusBar1 = MakeStatusBar();
    RefreshBtn = MakeButton("RefreshBtn", QStringLiteral("Refresh"), [this] { RefreshBtnClick(); });
    SetBtn = MakeButton("SetBtn", QStringLiteral("Set"), [this] { SetBtnClick(); });
    CloseBtn = MakeButton("CloseBtn", QStringLiteral("Close"), [this] { close(); });

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Time Capacity"), timecapacityEdit);
    fields->addRow(QStringLiteral("Current Clock(Example  2007-5-26,15:30:15.0)"), currentclockEdit);
    fields->addRow(QStringLiteral("Clock Reset On Reboot"), cbxReset);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {RefreshBtn, SetBtn, CloseBtn})
        buttons->addWidget(button);
    buttons->addStretch(1);
    LayOutColumns(fields, buttons, StatusBar1);
    resize(520, 180);

    try {
        m_binding = CreateBinding(DataTimeForms::currentTime, 0, 0);
        m_binding->BindControl(TimeCapacity, tempText);
        m_binding->BindEdit(CurrentClock, QStringLiteral("%s{l22}"), currentclockEdit);
        m_binding->BindDropDownList(ClockResetOnReboot, cbxReset);
        m_binding->OnGetResult = Bindings()->readyWhenFinished();
        // AfterRead runs once a read is done, when tempText holds the fresh bits.
        m_binding->OnGetDone = [this] { AfterRead(); };
        StartRead(*m_binding);
    } catch (const NmException& error) {
        // The window is marked ready so it does not wait on a read that never started.
        Bindings()->setReady(true);
        ShowFailure(error.message());
    }
}

TCurrentTimeForm::~TCurrentTimeForm() = default;

QString TCurrentTimeForm::CapacityText(const QString& capacityBits)
{
    // The capacity flags are the bits of the first octet.
    QString digits;
    for (const QChar c : capacityBits) {
        const QChar upper = c.toUpper();
        const bool hex = (upper >= QLatin1Char('0') && upper <= QLatin1Char('9'))
                         || (upper >= QLatin1Char('A') && upper <= QLatin1Char('F'));
        // Stops at the first non-hex character or after two digits, so "C0ff" gives the digits
        // "C0" and "zC0" gives none.
        if (!hex || digits.size() == 2)
            break;
        digits += c;
    }
    if (digits.isEmpty())
        return {};
    // A lone digit is the octet's high nibble: "8" gives 0x80, while "08" gives 0x08, which sets
    // none of the four flags and returns just the blank. As another example, "C0" gives 0xC0 and
    // the text " systemTime,SNTP". The low four bits are never tested.
    const int c = digits.toInt(nullptr, 16) << (digits.size() == 1 ? 4 : 0);
    QString text = QStringLiteral(" ");
    if (c & 0x80)
        text += QStringLiteral("systemTime");
    if (c & 0x40)
        text += QStringLiteral(",SNTP");
    if (c & 0x20)
        text += QStringLiteral(",SummerTime");
    if (c & 0x10)
        text += QStringLiteral(",realTimeClock");
    return text;
}

void TCurrentTimeForm::AfterRead()
{
    const QString bits = tempText->text();
    // An empty read leaves the capacity edit showing what it had before.
    if (bits.isEmpty())
        return;
    timecapacityEdit->setText(CapacityText(bits));
}

void TCurrentTimeForm::ShowFailure(const QString& text)
{
    StatusPanel()->setText(text);
    timecapacityEdit->setEnabled(false);
    cbxReset->setEnabled(false);
}

void TCurrentTimeForm::RefreshBtnClick()
{
    // If the binding is busy, RefuseWhileBusy refuses and no read starts.
    if (m_binding && !RefuseWhileBusy(*m_binding))
        StartRead(*m_binding);
}

void TCurrentTimeForm::SetBtnClick()
{
    if (!m_binding || RefuseWhileBusy(*m_binding))
        return;
    if (!FormInputChecks::RequireText(currentclockEdit, QLatin1String(CurrentEditEmpty)))
        return;
    // Only the clock is writable, so only it is sent. A text that is no
    // real date and time fails as one the codec cannot read: on the status
    // line, nothing sent.
    RunWrites(
        *m_binding,
        [this](NmVarFlagGuard&) {
            if (!NmDateTime::isValidText(currentclockEdit->text()))
                NmException::raiseLibrary(NmSNMPStatus::BadSyntax);
            // Set is reached only after the text has passed the date check above.
            return m_binding->Set(false, true);
        },
        false);
}
