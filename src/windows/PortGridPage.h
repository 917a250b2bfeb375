#pragma once
// A port selection grid on its own page: a scroll box added to a page
// control, holding a grid with one unit of 64 port slots, 12 a row, that
// shows the managed model's ports.
#include <QString>

class QTabWidget;
class TPortUitForm;

class PortGridPage {
public:
    // The new grid; the scroll box is named boxName and the page captioned tab.
    static TPortUitForm* Add(QTabWidget* pages, const char* boxName, const QString& tab);
    // The same grid inside a given parent (a group box or scroll box).
    static TPortUitForm* Fill(class QScrollArea* box);
};
