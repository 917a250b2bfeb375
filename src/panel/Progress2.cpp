/*
 * Creates the progress dialog whose limit() reads the settable field Limit2.
 */
#include "panel/Progress2.h"

TProgressForm2::TProgressForm2(QWidget* parent) : TProgressForm(parent)
{
    setObjectName(QStringLiteral("ProgressForm2"));
    Limit2 = TProgressForm::Limit;
}
