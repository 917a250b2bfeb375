/*
 * Shows the 802.3 pause table with the two pause frame counters of Dot3CounterForm, and lets the
 * admin mode of the selected port be written. A hidden index edit and the admin combo are bound to
 * the row's columns. Set writes the row, clears the detail and, on success, reads the table again.
 * Stop clears the binding's request active flag. Set is enabled only while a row is selected, and
 * every ClearDetail turns it off.
 */
#include "windows/dot3PauseFormUnit.h"

#include "data/DataPortForms.h"
#include "generator/NamedControl.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "mgmtlib/NmVarFlagGuard.h"
#include "windows/FormRegistry.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
const FormRegistrar<Tdot3PauseForm> registered;
}

Tdot3PauseForm::Tdot3PauseForm(QWidget* owner)
    : Dot3CounterForm(owner, DataPortForms::dot3PauseTable, DataPortForms::dot3PauseCounters,
                      {QStringLiteral("In Pause Frame"), QStringLiteral("Out Pause Frame")})
{
    NameAfterClass(this);
    setWindowTitle(QStringLiteral("Dot3 Pause Table"));
    VRX_NAMED(edtIndex, this);
    edtIndex->setVisible(false);
    VRX_NAMED(cbxAdminMode, this);
    btnSet = MakeButton("btnSet", QStringLiteral("Set"), [this] { btnSetClick(); });
    btnStop = MakeButton("btnStop", QStringLiteral("Stop"), [this] { btnStopClick(); });
    Buttons->insertWidget(1, btnSet);
    Buttons->insertWidget(2, btnStop);
    auto* admin = new QHBoxLayout;
    admin->addWidget(new QLabel(QStringLiteral("Admin Mode"), this));
    admin->addWidget(cbxAdminMode, 1);
    // The admin row is inserted after the buttons, so it lands at position 0 and moves btnSet and
    // btnStop from positions 1 and 2 to positions 2 and 3.
    Buttons->insertLayout(0, admin);
    FormCreate();
    // This comes after FormCreate, so Set starts disabled until SelectionChanged enables it.
    btnSet->setEnabled(false);
}

Tdot3PauseForm::~Tdot3PauseForm() = default;

void Tdot3PauseForm::BindDetail(NmSNMPRequest2Edits& table)
{
    table.BindEdit(Index, QStringLiteral("%i"), edtIndex);
    table.BindDropDownList(AdminMode, cbxAdminMode);
}

void Tdot3PauseForm::TableReadDone()
{
    if (!cbxAdminMode->isEnabled())
        cbxAdminMode->setEnabled(true);
}

void Tdot3PauseForm::SelectionChanged(bool selected)
{
    btnSet->setEnabled(selected);
}

void Tdot3PauseForm::ClearDetail()
{
    Dot3CounterForm::ClearDetail();
    // An index of -1 leaves the combo with no current entry, so the previous port's mode is not
    // shown.
    cbxAdminMode->setCurrentIndex(-1);
    btnSet->setEnabled(false);
}

void Tdot3PauseForm::btnSetClick()
{
    if (!TableBinding() || ListView1->selectedItems().isEmpty())
        return;
    if (RefuseWhileBusy(*TableBinding()))
        return;
    // On success the table is read again, so the list shows what the device now reports.
    if (RunWrites(*TableBinding(), [this](NmVarFlagGuard&) { return TableBinding()->Set(false, true); }, false)) {
        ClearDetail();
        StartRead(*TableBinding());
    } else {
        // A failure clears the detail as well, so either way Set stays disabled until a row is
        // selected again.
        ClearDetail();
    }
}

void Tdot3PauseForm::btnStopClick()
{
    // This only clears the request's active flag; before a binding exists it does nothing.
    if (TableBinding())
        TableBinding()->Request.active = false;
}
