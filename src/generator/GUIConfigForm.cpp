#include "generator/GUIConfigForm.h"

TConfigForm* ConfigForm = nullptr;

TConfigForm::TConfigForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ConfigForm"));
}
