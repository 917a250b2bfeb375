/*
 * Edits the device's safeguard thresholds, mode and alarm state through one synchronous table
 * binding, with a check box on each writable row that chooses what Set writes. After every read,
 * two hidden labels keep the thresholds the device holds. ThresholdsAcceptable checks each checked
 * threshold against the range, and checks the two thresholds against each other using the labels
 * for any that are unchecked. btnSetClick writes the checked columns one at a time, in an order
 * that keeps falling at or below rising after each write. A successful write is followed by a
 * fresh read.
 */
#include "windows/SafeguardCtrlFormUnit.h"

#include "data/DataAccessProtectionForms.h"
#include "generator/NamedControl.h"
#include "generator/WindowBindings.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "mgmtlib/NmVarFlagGuard.h"
#include "platform/GuiDialogs.h"
#include "windows/CheckedSettingRows.h"
#include "windows/FormRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include <vector>

namespace {
const FormRegistrar<TSafeguardCtrlForm> registered;
}

TSafeguardCtrlForm::TSafeguardCtrlForm(QWidget* owner) : TableEditorForm(owner)
{
    NameAfterClass(this);
    setWindowTitle(QStringLiteral("Safeguard Control"));
    stbStatus = MakeStatusBar("stbStatus");

    m_rows = std::make_unique<CheckedSettingRows>(this);
    m_rows->add(QStringLiteral("Rising Threshold"), VRX_NAMED(edtRising, this), VRX_NAMED(ckRising, this));
    m_rows->add(QStringLiteral("Falling Threshold"), VRX_NAMED(edtFalling, this), VRX_NAMED(ckFalling, this));
    m_rows->add(QStringLiteral("Mode"), VRX_NAMED(cbxMode, this), VRX_NAMED(ckMode, this));
    m_rows->add(QStringLiteral("Alarm State"), VRX_NAMED(cbxAlarm, this), VRX_NAMED(ckAlarm, this));
    // Current State has no check box and is disabled, so it is shown but never written.
    m_rows->add(QStringLiteral("Current State"), VRX_NAMED(cbxCurrentState, this));
    cbxCurrentState->setEnabled(false);
    VRX_NAMED(lblCurrentFalling, this);
    VRX_NAMED(lblCurrentRising, this);
    lblCurrentFalling->hide();
    lblCurrentRising->hide();
    // Any change to a check box recomputes whether Set can be used.
    for (QCheckBox* check : {ckRising, ckFalling, ckMode, ckAlarm})
        connect(check, &QCheckBox::toggled, this, [this] { ChangeSetState(); });

    btnGet = MakeButton("btnGet", QStringLiteral("Refresh"), [this] { btnGetClick(); });
    btnSet = MakeButton("btnSet", QStringLiteral("Set Chekced"), [this] { btnSetClick(); });
    btnCheckAll = MakeButton("btnCheckAll", QStringLiteral("Check All"), [this] { btnCheckAllClick(); });
    btnClearCheck = MakeButton("btnClearCheck", QStringLiteral("Clear Checks"), [this] { btnClearCheckClick(); });
    btnClose = MakeButton("btnClose", QStringLiteral("Close"), [this] { btnCloseClick(); });
    auto* left = new QVBoxLayout;
    left->addLayout(m_rows->layout());
    left->addStretch(1);
    LayOutColumns(left, ButtonColumn({btnGet, btnSet, btnCheckAll, btnClearCheck, btnClose}), stbStatus);
    resize(420, 240);

    FormCreate();
}

TSafeguardCtrlForm::~TSafeguardCtrlForm() = default;

void TSafeguardCtrlForm::FormCreate()
{
    // Set stays off until some row is checked.
    btnSet->setEnabled(false);
    try {
        m_table = CreateBinding(DataAccessProtectionForms::safeguardControl, 0, 0);
        m_table->Asynchronous = false;
        m_table->BindEdit(Rising, QStringLiteral("%i{n20x100l3}"), edtRising);
        m_table->BindEdit(Falling, QStringLiteral("%i{n20x100l3}"), edtFalling);
        m_table->BindDropDownList(Mode, cbxMode);
        m_table->BindDropDownList(AlarmState, cbxAlarm);
        m_table->BindDropDownList(CurrentState, cbxCurrentState);
        // What the device holds now decides the order of the next writes.
        m_table->OnGetDone = [this] {
            // The labels copy the thresholds as read; later typing changes only the edits, so the
            // labels keep the device's values.
            lblCurrentFalling->setText(edtFalling->text());
            lblCurrentRising->setText(edtRising->text());
        };
    } catch (const NmException& error) {
        Bindings()->setReady(true);
        StatusPanel()->setText(error.message());
        return;
    }
    // The first read goes through btnGetClick, which skips it while the table is busy.
    btnGetClick();
}

void TSafeguardCtrlForm::btnGetClick()
{
    if (!m_table || m_table->Busy)
        return;
    StartRead(*m_table);
}

void TSafeguardCtrlForm::ChangeSetState()
{
    btnSet->setEnabled(m_rows->anyChecked());
}

void TSafeguardCtrlForm::btnCheckAllClick()
{
    m_rows->setAllChecked(true);
}

void TSafeguardCtrlForm::btnClearCheckClick()
{
    m_rows->setAllChecked(false);
}

void TSafeguardCtrlForm::btnCloseClick()
{
    close();
}

int TSafeguardCtrlForm::ThresholdValue(const QString& text)
{
    bool number = false;
    const int value = text.trimmed().toInt(&number, 10);
    // -1 marks text that is not a whole decimal number; the pair check below skips any negative
    // value.
    return number ? value : -1;
}

bool TSafeguardCtrlForm::ThresholdsAcceptable()
{
    const auto inRange = [](int value) { return value >= LowestThreshold && value <= HighestThreshold; };
    if (ckRising->isChecked() && !inRange(ThresholdValue(edtRising->text()))) {
        NmDialogs::showMessage(this, QLatin1String(RisingOutOfRange));
        return false;
    }
    if (ckFalling->isChecked() && !inRange(ThresholdValue(edtFalling->text()))) {
        NmDialogs::showMessage(this, QLatin1String(FallingOutOfRange));
        return false;
    }
    // The pair as the device would hold it afterwards: a falling threshold
    // above the rising one is refused by the device, so it is not sent.
    const int rising = ThresholdValue(ckRising->isChecked() ? edtRising->text() : lblCurrentRising->text());
    const int falling = ThresholdValue(ckFalling->isChecked() ? edtFalling->text() : lblCurrentFalling->text());
    // For example, with rising checked at 60, falling unchecked and the device's falling at 70, 70
    // > 60 is refused; a device falling of 50 passes.
    if ((ckRising->isChecked() || ckFalling->isChecked()) && rising >= 0 && falling >= 0 && falling > rising) {
        NmDialogs::showMessage(this, QLatin1String(FallingAboveRising));
        return false;
    }
    return true;
}

void TSafeguardCtrlForm::btnSetClick()
{
    if (!m_table || !ThresholdsAcceptable())
        return;
    if (m_table->Busy)
        return;
    // Lowering the falling threshold goes first, so that the pair agrees
    // after each write; otherwise the rising one goes first.
    const bool fallingFirst = ckRising->isChecked() && ckFalling->isChecked()
                              && ThresholdValue(edtFalling->text()) < ThresholdValue(lblCurrentFalling->text());
    std::vector<int> order;
    // Only checked thresholds are queued, and mode and alarm state always come after them.
    for (const int column : fallingFirst ? std::vector<int>{Falling, Rising} : std::vector<int>{Rising, Falling})
        if ((column == Rising ? ckRising : ckFalling)->isChecked())
            order.push_back(column);
    if (ckMode->isChecked())
        order.push_back(Mode);
    if (ckAlarm->isChecked())
        order.push_back(AlarmState);

    const bool written = RunWrites(
        *m_table,
        [this, &order](NmVarFlagGuard& flags) {
            for (const int column : order) {
                // Each Set sends only the one column.
                flags.sendOnly({column});
                // The loop stops at the first refused write; columns already written stay written.
                if (!m_table->Set(false, true))
                    return false;
            }
            return true;
        },
        false);
    if (written)
        btnGetClick();
}
