/*
 * Shows the 802.3 MAC control table through Dot3CounterForm, with one counter for unknown opcodes,
 * and adds the Function Supported bit field. All eight bits are bound to check boxes. Only the
 * first box, pause, is put on screen beside the base's buttons, and the other seven are hidden.
 * The pause box stays disabled until a table read finishes, and clearing the detail unchecks it.
 */
#include "windows/dot3ControlFormUnit.h"

#include "data/DataPortForms.h"
#include "generator/NamedControl.h"
#include "mgmtlib/NmSNMPRequest2Edits.h"
#include "windows/FormRegistry.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace {
const FormRegistrar<Tdot3ControlForm> registered;
// The column position of the Function Supported bits in the dot3 control table.
constexpr int FunctionSupported = 1;
}

Tdot3ControlForm::Tdot3ControlForm(QWidget* owner)
    : Dot3CounterForm(owner, DataPortForms::dot3ControlTable, DataPortForms::dot3ControlCounters,
                      {QStringLiteral("Recived Unknown Opcodes")})
{
    NameAfterClass(this);
    setWindowTitle(QStringLiteral("Dot3 Control Table"));
    VRX_NAMED(CheckBox1, QStringLiteral("pause"), this);
    for (QCheckBox** box : {&CheckBox2, &CheckBox3, &CheckBox4, &CheckBox5, &CheckBox6, &CheckBox7, &CheckBox8}) {
        *box = new QCheckBox(this);
        (*box)->setVisible(false);
    }
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
    CheckBox4->setObjectName(QStringLiteral("CheckBox4"));
    CheckBox5->setObjectName(QStringLiteral("CheckBox5"));
    CheckBox6->setObjectName(QStringLiteral("CheckBox6"));
    CheckBox7->setObjectName(QStringLiteral("CheckBox7"));
    CheckBox8->setObjectName(QStringLiteral("CheckBox8"));
    CheckBox1->setEnabled(false);
    Buttons->insertWidget(0, CheckBox1);
    // FormCreate runs last, after every box that BindDetail hands to the binding has been created.
    FormCreate();
}

Tdot3ControlForm::~Tdot3ControlForm() = default;

void Tdot3ControlForm::BindDetail(NmSNMPRequest2Edits& table)
{
    // The bit list and the boxes pair up by position: bit 0 drives CheckBox1 and bit 7 drives
    // CheckBox8.
    table.BindBitCheckBoxes(FunctionSupported, QStringLiteral("0,1,2,3,4,5,6,7"),
                            {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox7, CheckBox8});
}

void Tdot3ControlForm::TableReadDone()
{
    CheckBox1->setEnabled(true);
}

void Tdot3ControlForm::ClearDetail()
{
    Dot3CounterForm::ClearDetail();
    // Only the visible pause box is unchecked here; the hidden boxes keep whatever bits they last
    // held.
    CheckBox1->setChecked(false);
}
