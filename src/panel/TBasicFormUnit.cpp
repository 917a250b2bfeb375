/*
 * Provides a base dialog that takes its design size and then grows by a quarter off 96 pixels per
 * inch. EmbedPortGrid makes the stacking grid through the virtual CreatePortGrid, adds one unit of
 * 64 boxes and shows the managed model's ports. RequireOnePort checks that grid, so it fails until
 * EmbedPortGrid has succeeded. The text checks forward to FormInputChecks, and the static helpers
 * clear, uncheck or test lists of controls.
 */
#include "panel/TBasicFormUnit.h"

#include "panel/DeviceModels.h"
#include "panel/FormInputChecks.h"
#include "panel/ScreenGrowth.h"
#include "panel/StackingPortUitFormUnit.h"
#include "platform/GuiDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include <new>

TBasicForm::TBasicForm(QWidget* owner, const QSize& designSize) : QDialog(owner)
{
    setObjectName(QStringLiteral("TBasicForm"));
    BitNumbers = TPortUitForm::BitNumberText(TPortUitForm::PortsPerUnit);
    resize(designSize);
    // The growth multiplies the current size, so the design size must be set first.
    ScreenGrowth::GrowUnlessAtBaseDensity(this);
}

TBasicForm::~TBasicForm() = default;

TStackingPortUitForm* TBasicForm::CreatePortGrid(QWidget* panel)
{
    return new TStackingPortUitForm(panel);
}

bool TBasicForm::EmbedPortGrid(QWidget* panel)
{
    TStackingPortUitForm* grid = nullptr;
    try {
        // A null panel and a failed allocation both lead to the message and the close below.
        grid = panel ? CreatePortGrid(panel) : nullptr;
    } catch (const std::bad_alloc&) {
        grid = nullptr;
    }
    if (!grid) {
        NmDialogs::showMessage(this, QLatin1String(MemoryAllocProblem));
        // Queued, so a window still being built closes as soon as it is shown.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return false;
    }
    PortGrid = grid;
    // A layout the panel already has is reused; otherwise one with zero margins lets the grid fill
    // the panel.
    QLayout* layout = panel->layout();
    if (!layout) {
        layout = new QVBoxLayout(panel);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    layout->addWidget(grid);
    grid->show();
    // 12 columns, unless DeviceInfo.ini is in the current folder, which makes AddUnit use 10.
    grid->AddUnit(QStringLiteral("Unit1"), 1, TPortUitForm::PortsPerUnit, 12);
    const QString model = QLatin1String(ManagedModelShortName);
    grid->ShowUnit(1, model, PortCountOfModel(model));
    return true;
}

bool TBasicForm::RequireOnePort()
{
    // With no grid yet, the message is shown and the check fails.
    if (PortGrid && PortGrid->CheckedCount(1, TPortUitForm::PortsPerUnit) > 0)
        return true;
    NmDialogs::showMessage(this, QLatin1String(ChooseOnePort));
    return false;
}

bool TBasicForm::RequireText(const QCheckBox* check, QWidget* control, const QString& message)
{
    return FormInputChecks::RequireText(check, control, message);
}

bool TBasicForm::RequireText(QWidget* control, const QString& message)
{
    return FormInputChecks::RequireText(control, message);
}

void TBasicForm::ClearControls(const QList<QWidget*>& controls)
{
    for (QWidget* control : controls) {
        // Index -1 leaves the combo box with no selection; widgets of other types are left
        // untouched.
        if (auto* combo = qobject_cast<QComboBox*>(control))
            combo->setCurrentIndex(-1);
        else if (auto* edit = qobject_cast<QLineEdit*>(control))
            edit->clear();
    }
}

void TBasicForm::UncheckAll(const QList<QWidget*>& controls)
{
    for (QWidget* control : controls)
        if (auto* box = qobject_cast<QCheckBox*>(control))
            box->setChecked(false);
}

bool TBasicForm::AnyChecked(const QList<QCheckBox*>& boxes)
{
    for (const QCheckBox* box : boxes)
        if (box->isChecked())
            return true;
    return false;
}
