/*
 * Builds the protocol VLAN port dialog: four labelled fields in a form, a row-status combo that is
 * never shown, and Set and Cancel buttons. Run sets the title and opens the dialog modally,
 * returning the result of exec.
 */
#include "windows/dot1vProtocolPortEditUnit.h"

#include "generator/NamedControl.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

Tdot1vProtocolPortEdit::Tdot1vProtocolPortEdit(QWidget* owner) : TableEditDialog(owner)
{
    NameAfterClass(this);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Base Port"), VRX_NAMED(edt_baseport, this));
    fields->addRow(QStringLiteral("Group ID"), VRX_NAMED(edt_groupid, this));
    fields->addRow(QStringLiteral("Group VID"), VRX_NAMED(edt_groupvid, this));
    fields->addRow(QStringLiteral("Group Priority"), VRX_NAMED(edt_grouppri, this));
    VRX_NAMED(state, this);
    state->hide();
    LayOut(fields, btnSet, "btnSet", QStringLiteral("Set"), btnCancel, "btnCancel");
}

int Tdot1vProtocolPortEdit::Run(const QString& caption, bool adding)
{
    setWindowTitle(caption);
    // Only the base port, group and VLAN edits follow the adding flag; Run leaves the priority
    // combo as it is.
    for (QLineEdit* edit : {edt_baseport, edt_groupid, edt_groupvid})
        edit->setEnabled(adding);
    return exec();
}
