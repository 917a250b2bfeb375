/*
 * Binds the device's SMTP settings to seven controls through one binding, reading them when the
 * window opens and on Refresh. FormCreate creates the binding, sets its timeout, lets a finished
 * read mark the bindings ready, and starts the first read. Set first requires a server address
 * that is a dotted quad and a port within its format. It then either takes the test-mail path,
 * which is refused while the status box is at the disabled position, asks for confirmation and
 * shows a progress dialog, or writes every field except the send flag. Cancelling the confirmation
 * or finishing a test mail reads the values back.
 */
#include "windows/SMTPControlFormUnit.h"

#include "data/DataSystemForms.h"
#include "generator/NamedControl.h"
#include "generator/WindowBindings.h"
#include "mgmtlib/NmDefaultDevice.h"
#include "mgmtlib/NmEditConstraintRule.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "mgmtlib/NmVarFlagGuard.h"
#include "panel/FormInputChecks.h"
#include "panel/progress.h"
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
#include <QVBoxLayout>

#include <memory>

namespace {
const FormRegistrar<TSMTPControlForm> registered;

// 500 hundredths of a second gives the device five seconds to answer each request.
constexpr int RequestTimeout = 500; // hundredths of a second
// One string serves both as the port edit's binding format and as the rule checked in
// Btn_SetClick, so the range checked before a write matches the binding's.
const char* const ServerPortFormat = "%i{n0x65535l5a}";
// Both are position 0, in CB_SendTest and CB_Status respectively; Btn_SetClick compares the
// current index of each box against them.
constexpr int SendIndex = 0;
constexpr int DisabledIndex = 0;
} // namespace

TSMTPControlForm::TSMTPControlForm(QWidget* owner) : TableEditorForm(owner)
{
    // Closing stops the reads and waits for them to end.
    SetRefusesCloseWhileBusy(false);
    NameAfterClass(this);
    setWindowTitle(QStringLiteral("SMTP Control Table :") + NmDefaultDevice::instance().device.address);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("SMTP Status"), VRX_NAMED(CB_Status, this));
    fields->addRow(QStringLiteral("Source Address"), VRX_NAMED(Ed_SourceAddress, this));
    fields->addRow(QStringLiteral("Source Port"), VRX_NAMED(Ed_SourcePort, this));
    fields->addRow(QStringLiteral("Self Mail Address "), VRX_NAMED(Ed_SelfMailAddress, this));
    fields->addRow(QStringLiteral("Test Message Subject"), VRX_NAMED(ED_Subject, this));
    fields->addRow(QStringLiteral("Test Message Content"), VRX_NAMED(Ed_Content, this));
    fields->addRow(QStringLiteral("SMTP Send Test Message"), VRX_NAMED(CB_SendTest, this));
    StatusBar1 = MakeStatusBar();
    Btn_Refresh = MakeButton("Btn_Refresh", QStringLiteral("Refresh"), [this] { Btn_RefreshClick(); });
    Btn_Set = MakeButton("Btn_Set", QStringLiteral("Set"), [this] { Btn_SetClick(); });
    Button1 = MakeButton("Button1", QStringLiteral("Close"), [this] { Button1Click(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* button : {Btn_Refresh, Btn_Set, Button1})
        buttons->addWidget(button);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(fields);
    outer->addLayout(buttons);
    outer->addWidget(StatusBar1);
    // The width is fixed at 480, while the height comes from the size hint so every form row fits.
    resize(480, sizeHint().height());

    FormCreate();
}

TSMTPControlForm::~TSMTPControlForm() = default;

void TSMTPControlForm::FormCreate()
{
    try {
        m_smtp = CreateBinding(DataSystemForms::smtpControl, 0, 0);
        m_smtp->OnGetResult = Bindings()->readyWhenFinished();
        m_smtp->Request.timeout = RequestTimeout;
        m_smtp->BindDropDownList(Status, CB_Status);
        m_smtp->BindEdit(ServerAddress, QStringLiteral("%s"), Ed_SourceAddress);
        m_smtp->BindEdit(ServerPort, QLatin1String(ServerPortFormat), Ed_SourcePort);
        m_smtp->BindEdit(SelfMailAddress, QStringLiteral("%s{l64}"), Ed_SelfMailAddress);
        m_smtp->BindEdit(Subject, QStringLiteral("%s{l128}"), ED_Subject);
        m_smtp->BindEdit(Content, QStringLiteral("%s{l512}"), Ed_Content);
        m_smtp->BindDropDownList(SendTest, CB_SendTest);
        StartRead(*m_smtp);
    } catch (const NmException& error) {
        // No read was started here, so nothing would ever mark the bindings ready; it is done
        // directly to keep the window usable.
        Bindings()->setReady(true);
        StatusPanel()->setText(error.message());
    }
}

void TSMTPControlForm::Btn_RefreshClick()
{
    // Refresh silently ignores a click while a request is running, unlike Set, which goes through
    // RefuseWhileBusy.
    if (m_smtp && !m_smtp->Busy)
        StartRead(*m_smtp);
}

void TSMTPControlForm::Button1Click()
{
    close();
}

void TSMTPControlForm::Btn_SetClick()
{
    if (!m_smtp || RefuseWhileBusy(*m_smtp))
        return;
    // An empty address or port gets the generic message before the more specific checks run.
    if (Ed_SourceAddress->text().isEmpty() || Ed_SourcePort->text().isEmpty()) {
        StatusPanel()->setText(QLatin1String(PleaseInputValue));
        return;
    }
    // The address goes to the device as an IP address, the port within its range.
    if (!FormInputChecks::RequireDottedQuad(Ed_SourceAddress))
        return;
    // The check returns a failure only when the text breaks the format. Its message goes to the
    // status panel and focus moves to the port edit, so nothing is written.
    if (const auto failure = NmEditConstraintRule::parse(QString::fromLatin1(ServerPortFormat)).check(Ed_SourcePort->text())) {
        StatusPanel()->setText(failure->message);
        Ed_SourcePort->setFocus();
        return;
    }

    // The test-mail path is taken when the send box sits at SendIndex. If the status box is at the
    // disabled position, a message is shown and nothing is written.
    if (CB_SendTest->currentIndex() == SendIndex) {
        if (CB_Status->currentIndex() == DisabledIndex) {
            NmDialogs::showMessage(this, QLatin1String(EnableSmtpFirst));
            return;
        }
        if (NmDialogs::show(this, NmDialogs::Kind::Confirmation, QLatin1String(SendQuestion),
                            QMessageBox::Ok | QMessageBox::Cancel)
            != QMessageBox::Ok) {
            // Cancelling rereads the device, so the controls drop the unwritten edits and show the
            // values the device still holds.
            StartRead(*m_smtp);
            return;
        }
        SendTestMail();
        return;
    }
    // Without a test mail the send flag stays out of the write.
    RunWrites(*m_smtp, [this](NmVarFlagGuard& flags) {
        flags.exclude({SendTest});
        return m_smtp->Set(true, true);
    });
}

bool TSMTPControlForm::SendTestMail()
{
    // Unlike the plain write in Btn_SetClick, no column is excluded here, so the send flag goes to
    // the device with the other fields.
    const bool written = RunWrites(*m_smtp, [this](NmVarFlagGuard&) { return m_smtp->Set(true, true); }, false);
    // The progress only follows a mail the device took to send.
    if (written) {
        // The dialog is owned by the unique_ptr, and exec blocks until it closes. With
        // ProgressTickMs at 1000 and 30 ticks, that is about thirty seconds.
        auto progress = std::make_unique<TProgressForm>(this);
        progress->setWindowTitle(QStringLiteral("Send the mail Progress"));
        progress->LB_Prompt->setText(QStringLiteral("Send the mail is doing..."));
        progress->Timer1->setInterval(ProgressTickMs);
        progress->exec();
    }
    // The read happens whether or not the write succeeded, so the controls end up showing the
    // device's current state.
    StartRead(*m_smtp);
    return written;
}
