/*
 * Shows the CoS bandwidth table in a list, with the selected row's port, class and rate below it
 * and a sample count beside the buttons. Selecting a row copies the hidden rate label, which the
 * binding fills, into the rate edit and the No Limit box. Set validates the edit, writes it back
 * into the hidden label and sends the selected row through the binding. A rate of 0 is read back
 * as "No Limit", so a row written with No Limit ticked shows as unlimited after the reread. Stop
 * and Close end a running read and mark the window ready.
 */
#include "windows/CoSBrandwidthctrlFormUnit.h"

#include "data/DataPortForms.h"
#include "generator/NamedControl.h"
#include "generator/WindowBindings.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmSNMPVarList.h"
#include "mgmtlib/NmVarFlagGuard.h"
#include "panel/FormInputChecks.h"
#include "platform/GuiDialogs.h"
#include "windows/CoSBrandWidthNewRequest2Edits.h"
#include "windows/FormRegistry.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
const FormRegistrar<TCoSBrandwidthctrlForm> registered;
}

TCoSBrandwidthctrlForm::TCoSBrandwidthctrlForm(QWidget* owner) : TableEditorForm(owner)
{
    // Closing stops the reads and waits for them to end.
    SetRefusesCloseWhileBusy(false);
    NameAfterClass(this);
    setWindowTitle(QStringLiteral("CoS Bandwidth Control Table"));

    VRX_NAMED(ListView1, this);
    StatusBar1 = MakeStatusBar();
    GetButton = MakeButton("GetButton", QStringLiteral("Refresh"), [this] { GetButtonClick(); });
    EditButton = MakeButton("EditButton", QStringLiteral("Set"), [this] { EditButtonClick(); });
    StopButton = MakeButton("StopButton", QStringLiteral("Stop"), [this] { StopButtonClick(); });
    CloseButton = MakeButton("CloseButton", QStringLiteral("Close"), [this] { CloseButtonClick(); });
    // CountRows in FormCreate keeps this label at the list's row count.
    VRX_NAMED(ST_Count, QStringLiteral("0"), this);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {GetButton, EditButton, StopButton, CloseButton})
        buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(new QLabel(QStringLiteral("Samples"), this));
    buttons->addWidget(ST_Count);

    auto* left = new QVBoxLayout;
    left->addWidget(ListView1, 1);
    left->addWidget(BuildDetail());
    LayOutColumns(left, buttons, StatusBar1);
    resize(600, 520);

    FormCreate();
}

TCoSBrandwidthctrlForm::~TCoSBrandwidthctrlForm() = default;

QWidget* TCoSBrandwidthctrlForm::BuildDetail()
{
    auto* detail = new QWidget(this);
    auto* form = new QFormLayout(detail);
    VRX_NAMED(PortText, detail);
    VRX_NAMED(ClassIDText, detail);
    VRX_NAMED(TXText, detail);
    // This hidden label is bound to the MaximumRate column. The user types into rateEdit, and
    // EditButtonClick copies the checked value into this label just before Set.
    TXText->setVisible(false);
    VRX_NAMED(rateEdit, detail);
    VRX_NAMED(NOLIMITRBT, QStringLiteral("No Limit"), detail);
    VRX_NAMED(PortEditLabel, QStringLiteral("Port Number"), detail);
    auto* rate = new QHBoxLayout;
    rate->addWidget(rateEdit, 1);
    rate->addWidget(new QLabel(QStringLiteral("Kbit/sec"), detail));
    rate->addWidget(NOLIMITRBT);
    form->addRow(PortEditLabel, PortText);
    form->addRow(QStringLiteral("Class ID"), ClassIDText);
    form->addRow(QStringLiteral("Maximum Rate"), rate);
    connect(NOLIMITRBT, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    return detail;
}

void TCoSBrandwidthctrlForm::FormCreate()
{
    // Set stays disabled until ListView1Click sees a selected row.
    EditButton->setEnabled(false);
    PortEditLabel->setEnabled(false);
    try {
        m_cos = Bindings()->create<CoSBrandWidthNewRequest2Edits>();
        m_cos->Request.varList = NmSNMPVarList(DataPortForms::cosBandwidthTable, 3, 2);
        m_cos->BindListView(ListView1, false);
        m_cos->BindControl(PortNumber, PortText);
        m_cos->BindControl(ClassId, ClassIDText);
        m_cos->BindControl(MaximumRate, TXText);
        // Marks the window ready when a read finishes. Until then GetButtonClick refuses to start
        // another read.
        m_cos->OnGetResult = Bindings()->readyWhenFinished();
        m_cos->SetStatusPanel(StatusPanel());
        CountRows(ListView1, ST_Count);
        WhenSelectionChanges(ListView1, [this] { ListView1Click(); });
        StartRead(*m_cos);
    } catch (const NmException& error) {
        // Without this, the window would stay not ready and Refresh would keep reporting the read
        // as incomplete.
        Bindings()->setReady(true);
        StatusPanel()->setText(error.message());
    }
}

void TCoSBrandwidthctrlForm::ListView1Click()
{
    const bool selected = !ListView1->selectedItems().isEmpty();
    EditButton->setEnabled(selected);
    if (!selected)
        return;
    // TXText holds "No Limit" for a rate of 0, because CoSBrandWidthNewRequest2Edits rewrote the
    // value as the row arrived. Any other text is copied into the edit as it stands.
    const bool noLimit = TXText->text() == QLatin1String(CoSBrandWidthNewRequest2Edits::NoLimitText);
    NOLIMITRBT->setChecked(noLimit);
    rateEdit->setEnabled(!noLimit);
    rateEdit->setText(noLimit ? QStringLiteral("0") : TXText->text());
}

void TCoSBrandwidthctrlForm::CheckBox1Click()
{
    // Ticking No Limit pins the edit to "0" and locks it. Unticking empties the edit, so a real
    // rate must be typed before Set.
    if (NOLIMITRBT->isChecked()) {
        rateEdit->setEnabled(false);
        rateEdit->setText(QStringLiteral("0"));
    } else {
        rateEdit->setEnabled(true);
        rateEdit->clear();
    }
}

void TCoSBrandwidthctrlForm::GetButtonClick()
{
    // Ready is false until the running read finishes, so a second Refresh shows a message instead
    // of starting another read.
    if (!m_cos || !Ready()) {
        NmDialogs::showMessage(this, QLatin1String(NotCompleteYet));
        return;
    }
    EditButton->setEnabled(false);
    PortText->setText(QStringLiteral(" "));
    StartRead(*m_cos);
}

void TCoSBrandwidthctrlForm::EditButtonClick()
{
    if (!m_cos || ListView1->selectedItems().isEmpty())
        return;
    if (RefuseWhileBusy(*m_cos))
        return;
    // This check also runs with No Limit ticked; the edit then holds "0" and passes.
    if (!FormInputChecks::RequireText(rateEdit, QLatin1String(NoRate)))
        return;
    bool number = false;
    const int rate = rateEdit->text().trimmed().toInt(&number);
    // The range applies only without No Limit: "63", "abc" and "1024001" are refused, while "64"
    // and "1024000" pass.
    if (!NOLIMITRBT->isChecked() && (!number || rate < MinimumRate || rate > MaximumRateKbit)) {
        FormInputChecks::Refuse(rateEdit, QLatin1String(RateOutOfRange));
        return;
    }
    // The bound TXText label carries the value for Set: "0" for No Limit, otherwise the parsed
    // number, so " 128 " becomes "128".
    TXText->setText(QString::number(NOLIMITRBT->isChecked() ? 0 : rate));
    // The write waits for the device; the table is read again after it.
    RunWrites(*m_cos, [this](NmVarFlagGuard&) { return m_cos->Set(false, true); });
}

void TCoSBrandwidthctrlForm::StopButtonClick()
{
    // Clearing active ends the running request, and setReady lets Refresh start a new read at
    // once.
    if (m_cos)
        m_cos->Request.active = false;
    Bindings()->setReady(true);
}

void TCoSBrandwidthctrlForm::CloseButtonClick()
{
    // Any running read is stopped before the window closes.
    StopButtonClick();
    close();
}

void TCoSBrandwidthctrlForm::FormClose()
{
    // Clears the selection before the base class closes the window.
    ListView1->clearSelection();
    TableEditorForm::FormClose();
}
