/*
 * A port grid that can also enable or disable every check box of every unit at once, leaving
 * checks and visibility as they are.
 */
#include "panel/StackingPortUitFormUnit.h"

#include <QCheckBox>

TStackingPortUitForm::TStackingPortUitForm(QWidget* parent) : TPortUitForm(parent)
{
    setObjectName(QStringLiteral("TStackingPortUitForm"));
}

void TStackingPortUitForm::DisableAll()
{
    for (QCheckBox* box : PortBoxes)
        box->setEnabled(false);
}

void TStackingPortUitForm::EnableAll()
{
    for (QCheckBox* box : PortBoxes)
        box->setEnabled(true);
}
