#include "windows/PortGridPage.h"

#include "panel/DeviceModels.h"
#include "panel/PortUnitFormUnit.h"

#include <QScrollArea>
#include <QTabWidget>

namespace {
constexpr int SlotsPerRow = 12;
}

TPortUitForm* PortGridPage::Fill(QScrollArea* box)
{
    box->setWidgetResizable(true);
    auto* grid = new TPortUitForm(box);
    box->setWidget(grid);
    grid->AddUnit(QStringLiteral("Unit") + QString::number(1), 1, TPortUitForm::PortsPerUnit, SlotsPerRow);
    const QString model = QLatin1String(ManagedModelShortName);
    grid->ShowUnit(1, model, PortCountOfModel(model));
    grid->show();
    return grid;
}

TPortUitForm* PortGridPage::Add(QTabWidget* pages, const char* boxName, const QString& tab)
{
    auto* box = new QScrollArea(pages);
    box->setObjectName(QLatin1String(boxName));
    pages->addTab(box, tab);
    return Fill(box);
}
