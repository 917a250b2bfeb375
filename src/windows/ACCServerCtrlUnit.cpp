/*
 * A table-editor window for one member row of a server group: group name, server address,
 * authentication protocol and row state. The constructor lays out the four controls and two
 * buttons and binds each control to its position in the member table's variable list. It then
 * starts a synchronous read whose values are not shown, and clears the fields. The Set button
 * checks the fields and writes them through the binding. It reports a failure in a message box and
 * a success on the status line.
 */
#include "windows/ACCServerCtrlUnit.h"

#include "data/DataAuthenticationForms.h"
#include "generator/NamedControl.h"
#include "generator/WindowBindings.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "mgmtlib/NmSNMPVarList.h"
#include "mgmtlib/NmVarFlagGuard.h"
#include "panel/FormInputChecks.h"
#include "platform/GuiDialogs.h"
#include "windows/FormRegistry.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStatusBar>
#include <QTime>
#include <QVBoxLayout>

namespace {
const FormRegistrar<TfrmACCServerCtrl> registered;

// Positions in the member table.
constexpr int GroupName = 0;
constexpr int ServerIp = 1;
constexpr int Protocol = 2;
constexpr int RowState = 3;

// The device's refusal goes to the status line only: the window's own box
// ("Set entry failed!") tells the user.
class MemberBinding : public NmSNMPRequest2Edits {
public:
    using NmSNMPRequest2Edits::NmSNMPRequest2Edits;
    // Sets LastOperation to 1 and puts only the result's message on the status line.
    void ShowSetResult(const NmSNMPError& result) override
    {
        LastOperation = 1;
        ShowStatus(result.message);
    }
};
} // namespace

TfrmACCServerCtrl::TfrmACCServerCtrl(QWidget* owner) : TableEditorForm(owner)
{
    NameAfterClass(this);
    setWindowTitle(QStringLiteral("AAC Server Control Table"));
    VRX_NAMED(edtGroupName, this);
    VRX_NAMED(edtIPAddr, this);
    VRX_NAMED(cbAuthProtocol, this);
    VRX_NAMED(cbRowState, this);
    StatusBar1 = MakeStatusBar();
    btn1 = MakeButton("btn1", QStringLiteral("Set"), [this] { btn1Click(); });
    btn2 = MakeButton("btn2", QStringLiteral("Close"), [this] { close(); });
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Group Name"), edtGroupName);
    fields->addRow(QStringLiteral("IP Address"), edtIPAddr);
    fields->addRow(QStringLiteral("Auth Protocol"), cbAuthProtocol);
    fields->addRow(QStringLiteral("Row State"), cbRowState);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(btn1);
    buttons->addWidget(btn2);
    buttons->addStretch(1);
    LayOutColumns(fields, buttons, StatusBar1);
    resize(420, 200);

    try {
        m_binding = Bindings()->create<MemberBinding>();
        m_binding->Request.varList = NmSNMPVarList(DataAuthenticationForms::serverGroupMemberTable, 3, 3);
        m_binding->SetStatusPanel(StatusPanel());
        m_binding->Asynchronous = false;
        m_binding->BindEdit(GroupName, QStringLiteral("%s{l16}"), edtGroupName);
        m_binding->BindEdit(ServerIp, QStringLiteral("%s{l16}"), edtIPAddr);
        m_binding->BindDropDownList(Protocol, cbAuthProtocol);
        m_binding->BindDropDownList(RowState, cbRowState);
        // The read shows the device answers; what it read is not shown.
        // The binding counts as read only after its first good read has
        // run this, so later reads show what they read.
        m_binding->OnGetDone = [this] {
            if (!Bindings()->hasReadOnce(m_binding))
                ClearFields();
        };
        StartRead(*m_binding);
    } catch (const NmException& error) {
        Bindings()->setReady(true);
        StatusPanel()->setText(error.message());
    }
    // Runs after the read as well, so the window opens with empty fields whether the read
    // succeeded, failed or threw.
    ClearFields();
}

TfrmACCServerCtrl::~TfrmACCServerCtrl() = default;

void TfrmACCServerCtrl::ClearFields()
{
    edtGroupName->clear();
    edtIPAddr->clear();
    cbAuthProtocol->setCurrentIndex(-1);
    cbRowState->setCurrentIndex(-1);
}

// Does nothing while the binding is busy. All four fields must be filled and the address must pass
// the dotted-quad check before any write. A failed write shows the SetEntryFailed box; a good one
// puts the local short time on the status line.
void TfrmACCServerCtrl::btn1Click()
{
    if (!m_binding || RefuseWhileBusy(*m_binding))
        return;
    if (edtGroupName->text().isEmpty() || edtIPAddr->text().isEmpty() || cbAuthProtocol->currentText().isEmpty()
        || cbRowState->currentText().isEmpty()) {
        StatusPanel()->setText(QLatin1String(LeaveNothingEmpty));
        return;
    }
    // The member's address is checked as the servers' are.
    if (!FormInputChecks::RequireDottedQuad(edtIPAddr))
        return;
    const bool written = RunWrites(
        *m_binding, [this](NmVarFlagGuard&) { return m_binding->Set(false, true); }, false);
    if (!written) {
        NmDialogs::showMessage(this, QLatin1String(SetEntryFailed));
        return;
    }
    StatusPanel()->setText(QStringLiteral("Set: Ok!. Receive at ")
                           + QLocale().toString(QTime::currentTime(), QLocale::ShortFormat) + QLatin1Char('.'));
}
