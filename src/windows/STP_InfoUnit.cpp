/*
 * Shows and writes spanning-tree settings through four table bindings: a six-scalar read into a
 * hidden list, the state into a hidden label, the seven parameters bound to the visible controls,
 * and a synchronous read of the running version into the version text. The version text, taken
 * from the owner's ST_Version label when there is one, decides whether the hello time edit is
 * disabled and empty. BT_SetClick checks for empty fields, each edit's format rule and the timer
 * relation, and then writes the seven-parameter binding. It then rereads the device version and,
 * after a successful write, the parameters.
 */
#include "windows/STP_InfoUnit.h"

#include "data/DataSystemForms.h"
#include "generator/NamedControl.h"
#include "generator/WindowBindings.h"
#include "mgmtlib/NmEditConstraintRule.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "mgmtlib/NmVarFlagGuard.h"
#include "panel/Progress2.h"
#include "platform/GuiDialogs.h"
#include "windows/FormRegistry.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <memory>
#include <utility>

namespace {
const FormRegistrar<TSTP_Info> registered;

// So 300 is three seconds.
constexpr int RequestTimeout = 300; // hundredths of a second

// The edits' input rules, also checked by Set.
const char* const MaxAgeFormat = "%i{n600x4000l4a}";
const char* const HelloTimeFormat = "%i{n100x200l3a}";
const char* const ForwardDelayFormat = "%i{n400x3000l4a}";
const char* const MaxHopsFormat = "%i{n6x40l2a}";
const char* const TxHoldCountFormat = "%i{n1x10l2a}";

QString errorText(const std::exception& error)
{
    // A library exception supplies its own message; any other exception's what() is taken in the
    // local 8-bit encoding.
    const auto* library = dynamic_cast<const NmException*>(&error);
    return library ? library->message() : QString::fromLocal8Bit(error.what());
}
} // namespace

TSTP_Info::TSTP_Info(QWidget* owner) : TableEditorForm(owner)
{
    NameAfterClass(this);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("STP Version"), VRX_NAMED(Combo_STPVersion, this));
    fields->addRow(QStringLiteral("Max Age (600-4000ms)"), VRX_NAMED(ET_AgingTime, this));
    fields->addRow(QStringLiteral("Hello Time (100-200ms)"), VRX_NAMED(ET_HelloTime, this));
    fields->addRow(QStringLiteral("Forward Delay (400-3000ms)"), VRX_NAMED(ET_ForwardDelay, this));
    fields->addRow(QStringLiteral("Max Hops (6-40)"), VRX_NAMED(ET_Priority, this));
    fields->addRow(QStringLiteral("TX Hold Count (1-10)"), VRX_NAMED(ED_TxHoldCount, this));
    fields->addRow(QStringLiteral("Forwarding BPDU"), VRX_NAMED(Combo_BPDU, this));
    auto* rules = new QVBoxLayout;
    rules->addWidget(new QLabel(QStringLiteral("Max Age>= 2*(Hello Time + 100)"), this));
    rules->addWidget(new QLabel(QStringLiteral("Notes : 2*(Forward Delay - 100) >= Max Age"), this));

    // The six-scalar list and the state are kept out of sight.
    VRX_NAMED(ListView1, this);
    ListView1->hide();
    VRX_NAMED(lbMSTPState, this);
    lbMSTPState->hide();

    StatusBar1 = MakeStatusBar();
    BT_Get = MakeButton("BT_Get", QStringLiteral("Refresh"), [this] { BT_GetClick(); });
    BT_Set = MakeButton("BT_Set", QStringLiteral("Set"), [this] { BT_SetClick(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BT_Get);
    buttons->addWidget(BT_Set);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(fields);
    outer->addLayout(rules);
    outer->addLayout(buttons);
    outer->addWidget(StatusBar1);

    // findChild searches all of the owner's descendants for a label named ST_Version; when none is
    // found, a hidden label of this window with the same name stands in, so VersionText is never
    // null below.
    VersionText = owner ? owner->findChild<QLabel*>(QStringLiteral("ST_Version")) : nullptr;
    if (!VersionText) {
        VRX_NAMED(VersionText, this);
        VersionText->setObjectName(QStringLiteral("ST_Version"));
        VersionText->hide();
    }
    // activated fires only on a user's choice, not when a read sets the index, so reads never
    // reset the hello time.
    connect(Combo_STPVersion, &QComboBox::activated, this, [this] { Combo_STPVersionChange(); });

    FormCreate();
}

TSTP_Info::~TSTP_Info() = default;

void TSTP_Info::FormCreate()
{
    setWindowTitle(QStringLiteral("Spanning Tree Control : "));
    // The three reads run side by side, so that a device that does not
    // answer holds the window no longer than its slowest request.
    try {
        m_six = CreateBinding(DataSystemForms::stpParametersWithoutHelloTime, 0, 0, ListView1);
        m_six->Request.timeout = RequestTimeout;
        StartRead(*m_six);

        m_state = CreateBinding(DataSystemForms::stpState, 0, 0);
        m_state->OnGetResult = Bindings()->readyWhenFinished();
        m_state->BindControl(0, lbMSTPState);
        ReadQuietly(*m_state);

        m_seven = CreateBinding(DataSystemForms::stpParameters, 0, 0);
        m_seven->Request.timeout = RequestTimeout;
        // A read fills the hello time; under mstp it is emptied again.
        m_seven->OnGetResult = Bindings()->readyWhenFinished(
            [this](NmSNMPRequest2Controls*, const NmSNMPError&) { ShowHelloTime(VersionText->text() == QLatin1String(MstpName)); });
        m_seven->BindDropDownList(Version, Combo_STPVersion);
        m_seven->BindEdit(MaxAge, QLatin1String(MaxAgeFormat), ET_AgingTime);
        m_seven->BindEdit(HelloTime, QLatin1String(HelloTimeFormat), ET_HelloTime);
        m_seven->BindEdit(ForwardDelay, QLatin1String(ForwardDelayFormat), ET_ForwardDelay);
        m_seven->BindEdit(MaxHops, QLatin1String(MaxHopsFormat), ET_Priority);
        m_seven->BindEdit(TxHoldCount, QLatin1String(TxHoldCountFormat), ED_TxHoldCount);
        m_seven->BindDropDownList(ForwardBpdu, Combo_BPDU);
        ReadQuietly(*m_seven);

        // What the device runs after a write goes back into the version text.
        m_version = CreateBinding(DataSystemForms::stpVersion, 0, 0);
        // BT_SetClick reads VersionText right after ReadDeviceVersion, which relies on this
        // binding's Get finishing before it returns.
        m_version->Asynchronous = false;
        m_version->BindControl(0, VersionText);
    } catch (const std::exception& error) {
        // The bindings are marked ready so that busy checks do not wait for reads that never
        // started.
        Bindings()->setReady(true);
        StatusPanel()->setText(errorText(error));
    }
    // When the version text already names mstp at opening, the hello time is greyed at once rather
    // than only after the read ends.
    if (VersionText->text() == QLatin1String(MstpName))
        ShowHelloTime(true);
}

void TSTP_Info::ShowHelloTime(bool mstp)
{
    ET_HelloTime->setEnabled(!mstp);
    QPalette colours = ET_HelloTime->palette();
    // The disabled edit takes the window's button colour as its background; otherwise it gets the
    // normal base colour back.
    colours.setColor(QPalette::Base, palette().color(mstp ? QPalette::Button : QPalette::Base));
    ET_HelloTime->setPalette(colours);
    if (mstp)
        ET_HelloTime->clear();
}

void TSTP_Info::Combo_STPVersionChange()
{
    if (Combo_STPVersion->currentText() == QLatin1String(MstpName)) {
        ShowHelloTime(true);
        return;
    }
    ShowHelloTime(false);
    // Leaving mstp puts a default into the emptied edit, so the range and relation checks have a
    // value to test.
    ET_HelloTime->setText(QLatin1String(DefaultHelloTime));
}

void TSTP_Info::BT_GetClick()
{
    if (!m_seven)
        return;
    // The mode comes from the device's version text, read before the new reads change anything.
    const bool mstp = VersionText->text() == QLatin1String(MstpName);
    ReadQuietly(*m_seven);
    // The six-scalar list is reread only under mstp.
    if (mstp)
        ReadQuietly(*m_six);
    ReadQuietly(*m_state);
    ShowHelloTime(mstp);
}

bool TSTP_Info::TimersInRange(bool mstp)
{
    // Each edit is paired with the same format string its binding uses, so Set applies the same
    // rules as input does.
    const std::pair<QLineEdit*, const char*> timers[] = {{ET_AgingTime, MaxAgeFormat},
                                                         {ET_HelloTime, HelloTimeFormat},
                                                         {ET_ForwardDelay, ForwardDelayFormat},
                                                         {ET_Priority, MaxHopsFormat},
                                                         {ED_TxHoldCount, TxHoldCountFormat}};
    for (const auto& [edit, format] : timers) {
        // Under mstp the hello time is empty on purpose, so it is neither required nor checked.
        if (mstp && edit == ET_HelloTime)
            continue;
        if (edit->text().isEmpty()) {
            StatusPanel()->setText(QLatin1String(DontLeaveEmpty));
            edit->setFocus();
            return false;
        }
        const auto failure = NmEditConstraintRule::parse(QString::fromLatin1(format)).check(edit->text());
        if (failure) {
            StatusPanel()->setText(failure->message);
            edit->setFocus();
            return false;
        }
    }
    return true;
}

void TSTP_Info::BT_SetClick()
{
    if (!m_seven || RefuseWhileBusy(*m_seven))
        return;
    // Another binding's read may still be running, for example the state read that the
    // version-change check below depends on.
    if (Bindings()->anyBusy()) {
        NmDialogs::showMessage(this, QLatin1String(GetDataNotComplete));
        return;
    }
    if (ET_Priority->text().isEmpty() || ET_AgingTime->text().isEmpty() || ET_ForwardDelay->text().isEmpty()) {
        StatusPanel()->setText(QLatin1String(DontLeaveEmpty));
        return;
    }
    const QString chosen = Combo_STPVersion->currentText();
    const bool mstp = chosen == QLatin1String(MstpName);
    // The hello time is required only outside mstp.
    if (!mstp && ET_HelloTime->text().isEmpty()) {
        StatusPanel()->setText(QLatin1String(DontLeaveEmpty));
        return;
    }
    if (!TimersInRange(mstp))
        return;
    // TimersInRange has passed, so these texts parse; under mstp the empty hello time becomes 0,
    // but the check below uses it only outside mstp.
    const int maxAge = ET_AgingTime->text().toInt();
    const int forwardDelay = ET_ForwardDelay->text().toInt();
    const int helloTime = ET_HelloTime->text().toInt();
    // For example, forward delay 1500, max age 2000 and hello 200 pass, since 2800 >= 2000 and
    // 2000 >= 600. Max age 3000 with forward delay 1500 fails, since 2800 < 3000.
    if (2 * forwardDelay - 200 < maxAge || (!mstp && maxAge < 2 * helloTime + 200)) {
        StatusPanel()->setText(QLatin1String(DataError));
        return;
    }

    // Under mstp the device takes version, max age, forward delay, max hops,
    // TX hold count and forward BPDU; the hello time stays out.
    const QString running = VersionText->text();
    const bool written = RunWrites(
        *m_seven,
        [this, mstp](NmVarFlagGuard& flags) {
            if (mstp)
                flags.exclude({HelloTime});
            return m_seven->Set(true, true);
        },
        false);
    // A version change takes the device a while, but only one it took.
    if (written && chosen != running && lbMSTPState->text() == QLatin1String("enabled"))
        ShowProgress();
    // The version text follows the device, not the choice: after a refused
    // write it still names the version that runs (and the refusal stays shown).
    const QString outcome = StatusPanel()->text();
    ReadDeviceVersion();
    if (!written)
        StatusPanel()->setText(outcome);
    // The hello time follows the version the device now runs.
    ShowHelloTime(VersionText->text() == QLatin1String(MstpName));
    if (written)
        ReadQuietly(*m_seven);
}

void TSTP_Info::ShowProgress()
{
    // The dialog is a child of this window and is destroyed when this function returns after exec.
    auto progress = std::make_unique<TProgressForm2>(this);
    progress->setWindowTitle(QStringLiteral("Set STP Progress"));
    progress->LB_Prompt->setText(QStringLiteral("Change STP Version is doing..."));
    // With the default tick of 1000 ms and 30 ticks, the dialog stays open for about 30 seconds.
    progress->Timer1->setInterval(ProgressTickMs);
    progress->exec();
}

void TSTP_Info::ReadDeviceVersion()
{
    try {
        m_version->Request.active = true;
        m_version->Get();
    } catch (const std::exception& error) {
        // A failure is shown in the status line rather than thrown, so BT_SetClick carries on
        // after it.
        StatusPanel()->setText(errorText(error));
    }
}
