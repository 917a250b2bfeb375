#include "generator/GUIWaitingFormUnit.h"

TGUIWaitingForm* GUIWaitingForm = nullptr;

TGUIWaitingForm::TGUIWaitingForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("GUIWaitingForm"));
}
