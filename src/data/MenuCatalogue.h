#pragma once
// The main menu as data: its eleven top-level menus and every command under
// them, in menu order (separators are not listed). The main window builds
// its menu and dispatches clicks from this catalogue; tests and command-line
// tools read it too. The data is constant and needs no start-up work.
#include "data/MenuCommand.h"

#include <QString>
#include <QStringList>
#include <span>

// One of the top-level menus, in menu order.
struct MenuTopLevel {
    const char* caption = nullptr;
    const char* itemName = nullptr;      // the menu's name where rules refer to it ("VACM1")
    MenuEnabling enabling = MenuEnabling::Always;
    int firstCommand = 0;                // position of its first command in MenuCatalogue::commands()
    int commandCount = 0;
};

class MenuCatalogue {
public:
    static std::span<const MenuTopLevel> menus();
    static std::span<const MenuCommand> commands();
    // The commands of one top-level menu.
    static std::span<const MenuCommand> commandsOf(const MenuTopLevel& menu);

    // The command whose captions, top-level menu first, equal the path;
    // null when there is none.
    static const MenuCommand* find(const QStringList& path);

    // The command's captions joined with " > ".
    static QString pathText(const MenuCommand& command);
};
