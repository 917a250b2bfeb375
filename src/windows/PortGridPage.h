#pragma once
// A port selection grid on its own page: a scroll box added to a page
// control, holding a grid with one unit of port slotCount (64 unless told),
// 12 a row, that shows the managed model's ports. The scroll box asks for
// room for the whole grid, so no scroll bar covers a port.
#include <QString>

class QScrollArea;
class QTabWidget;
class TPortUitForm;
class TStackingPortUitForm;

class PortGridPage {
public:
    // The new grid; the scroll box is named boxName and the page captioned tab.
    static TPortUitForm* Add(QTabWidget* pages, const char* boxName, const QString& tab);
    // The same grid inside a given parent (a group box or scroll box).
    static TPortUitForm* Fill(QScrollArea* box);
    // The stacking grid (all its boxes disabled or enabled at once) with
    // the given number of port slotCount, on its own page.
    static TStackingPortUitForm* AddStacking(QTabWidget* pages, const char* boxName, const QString& tab, int slotCount);

private:
    static QScrollArea* AddBox(QTabWidget* pages, const char* boxName, const QString& tab);
    static void Populate(QScrollArea* box, TPortUitForm* grid, int slotCount);
};
