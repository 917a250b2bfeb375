/*
 * Switches the device's spanning tree through two bindings on the same stpState scalar. m_choice
 * fills the combo the user edits and writes it. m_deviceState reads quietly into the hidden label
 * lbSTPState, which keeps the value the device last reported. SetButtonClick compares the choice
 * with that label to decide whether there is anything to enable. It asks before enabling and shows
 * a modal progress dialog only after a write the device took.
 */
#include "windows/SpanningTreeAlgorithmFormUnit.h"

#include "data/DataSystemForms.h"
#include "generator/NamedControl.h"
#include "generator/WindowBindings.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "panel/progress.h"
#include "platform/GuiDialogs.h"
#include "windows/FormRegistry.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace {
const FormRegistrar<TSpanningTreeAlgorithmForm> registered;
}

TSpanningTreeAlgorithmForm::TSpanningTreeAlgorithmForm(QWidget* owner) : TableEditorForm(owner)
{
    // Closing stops the reads and waits for them to end.
    SetRefusesCloseWhileBusy(false);
    NameAfterClass(this);
    setWindowTitle(QStringLiteral("Spanning Tree Algorithm"));

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Spanning Tree Algorithm"), VRX_NAMED(ComboBox1, this));
    VRX_NAMED(lbSTPState, this);
    // Never shown; it only holds the device's state for SetButtonClick to compare with.
    lbSTPState->hide();
    StatusBar1 = MakeStatusBar();
    GetButton = MakeButton("GetButton", QStringLiteral("Refresh"), [this] { GetButtonClick(); });
    SetButton = MakeButton("SetButton", QStringLiteral("Set"), [this] { SetButtonClick(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(GetButton);
    buttons->addWidget(SetButton);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(fields);
    outer->addLayout(buttons);
    outer->addWidget(StatusBar1);

    FormCreate();
}

TSpanningTreeAlgorithmForm::~TSpanningTreeAlgorithmForm() = default;

void TSpanningTreeAlgorithmForm::FormCreate()
{
    try {
        m_choice = CreateBinding(DataSystemForms::stpState, 0, 0);
        // Only the read of the choice reports the window ready; the device-state read is quiet.
        m_choice->OnGetResult = Bindings()->readyWhenFinished();
        m_choice->BindDropDownList(0, ComboBox1);
        StartRead(*m_choice);
        m_deviceState = CreateBinding(DataSystemForms::stpState, 0, 0);
        m_deviceState->BindControl(0, lbSTPState);
        ReadDeviceState();
    } catch (const NmException& error) {
        Bindings()->setReady(true);
        StatusPanel()->setText(error.message());
    }
}

void TSpanningTreeAlgorithmForm::ReadDeviceState()
{
    if (m_deviceState)
        ReadQuietly(*m_deviceState);
}

void TSpanningTreeAlgorithmForm::GetButtonClick()
{
    // While a read of the choice is busy, Refresh does nothing and shows no message.
    if (m_choice && !m_choice->Busy) {
        StartRead(*m_choice);
        ReadDeviceState();
    }
}

void TSpanningTreeAlgorithmForm::SetButtonClick()
{
    if (!m_choice || ComboBox1->currentIndex() < 0 || RefuseWhileBusy(*m_choice))
        return;
    const QString chosen = ComboBox1->currentText();
    // Turning off skips both the question and the comparison. It is written even when the device
    // is already off, and it returns before the choice is read again.
    if (chosen == QLatin1String("disabled")) {
        RunWrites(*m_choice, [this](NmVarFlagGuard&) { return m_choice->Set(true, true); });
        ReadDeviceState();
        return;
    }
    // When the combo shows the same text the device last reported, there is nothing to turn on, so
    // nothing is written or read.
    if (chosen == lbSTPState->text())
        return;
    if (NmDialogs::show(this, NmDialogs::Kind::Confirmation, QLatin1String(EnableQuestion),
                        QMessageBox::Ok | QMessageBox::Cancel)
        == QMessageBox::Ok) {
        // The progress only follows a write the device took.
        if (RunWrites(*m_choice, [this](NmVarFlagGuard&) { return m_choice->Set(true, true); }, false)) {
            auto progress = std::make_unique<TProgressForm>(this);
            progress->setWindowTitle(QStringLiteral("Enable STP Progress"));
            progress->LB_Prompt->setText(QStringLiteral("Enable STP is doing..."));
            progress->Timer1->setInterval(ProgressTickMs);
            // exec blocks until the dialog closes, and the unique_ptr then deletes it.
            progress->exec();
        }
        ReadDeviceState();
    }
    // Reached after OK and after Cancel, so the combo goes back to the device's value unless a
    // read is still busy.
    if (!m_choice->Busy)
        StartRead(*m_choice);
}
