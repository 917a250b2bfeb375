/*
 * Places port grids in scroll boxes: Fill and AddStacking create a grid parented to the box and
 * pass it to Populate, which installs it, adds unit 1 with slotCount slots, 12 a row, shows the
 * managed model's ports and sizes the box to the grid. Add and AddStacking first put a named
 * scroll box on a new tab page.
 */
#include "windows/PortGridPage.h"

#include "panel/DeviceModels.h"
#include "panel/PortUnitFormUnit.h"
#include "panel/StackingPortUitFormUnit.h"

#include <QScrollArea>
#include <QTabWidget>

namespace {
constexpr int SlotsPerRow = 12;
}

void PortGridPage::Populate(QScrollArea* box, TPortUitForm* grid, int slotCount)
{
    box->setWidgetResizable(true);
    box->setWidget(grid);
    grid->AddUnit(QStringLiteral("Unit") + QString::number(1), 1, slotCount, SlotsPerRow);
    const QString model = QLatin1String(ManagedModelShortName);
    grid->ShowUnit(1, model, PortCountOfModel(model));
    grid->show();
    // The box around the grid asks for room for all of it: its scroll bars
    // never cover a port.
    const int frame = 2 * box->frameWidth();
    // The frame width is counted twice, once for each side.
    box->setMinimumSize(grid->minimumSizeHint() + QSize(frame, frame));
}

TPortUitForm* PortGridPage::Fill(QScrollArea* box)
{
    auto* grid = new TPortUitForm(box);
    Populate(box, grid, TPortUitForm::PortsPerUnit);
    return grid;
}

QScrollArea* PortGridPage::AddBox(QTabWidget* pages, const char* boxName, const QString& tab)
{
    auto* box = new QScrollArea(pages);
    box->setObjectName(QLatin1String(boxName));
    pages->addTab(box, tab);
    return box;
}

TPortUitForm* PortGridPage::Add(QTabWidget* pages, const char* boxName, const QString& tab)
{
    return Fill(AddBox(pages, boxName, tab));
}

TStackingPortUitForm* PortGridPage::AddStacking(QTabWidget* pages, const char* boxName, const QString& tab, int slotCount)
{
    QScrollArea* box = AddBox(pages, boxName, tab);
    auto* grid = new TStackingPortUitForm(box);
    Populate(box, grid, slotCount);
    return grid;
}
