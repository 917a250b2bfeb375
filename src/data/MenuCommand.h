#pragma once
// One command of the main menu, as plain constant data: where it sits in the
// menu, what it opens, the caption title of that window and, for windows
// generated from descriptor tables, which tables they show and how.
//
// Texts are null when absent; numbers are 0 (sizes, time-outs) or -1
// (positions) when absent.
#include "data/MenuView.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <span>

// What a command does when it is clicked.
enum class MenuOpens : std::uint8_t {
    Editor,      // generated window: one labelled field per descriptor
    List,        // generated window: the table as a list with an edit dialog
    Pages,       // generated window: one editor or list page per view
    Form,        // a dedicated form class of its own
    SiblingTool, // starts a tool of the host with the device's credentials
    Action,      // one of the main window's own actions
};

// The main window's own actions.
enum class MenuAction : std::uint8_t {
    None,
    Reboot,  // confirm, then write one scalar synchronously, ignoring the outcome
    Help,    // opens the help file
    Refresh, // refreshes the front panel
};

// The family of windows a dedicated form belongs to.
enum class FormFamily : std::uint8_t {
    None,
    MainWindow,        // the About box
    TimeSettings,      // current, network and summer time; time ranges
    AccessProfileRule, // access-profile rule windows
    AccessProfileMask, // access-profile mask windows and the DHCP offer permit window
    TableEditor,       // windows of the table-editor pattern
    PortBased,         // port-based windows (mirror, trunk, segmentation, dot3, ...)
    Lldp,              // LLDP windows
    Multicast,         // IGMP/MLD snooping and multicast VLAN windows
    Authentication,    // authentication method and server windows
    SystemWindows,     // the remaining system windows
    AccessProtection,  // SSH, SSL, safeguard, IP-MAC binding, MBA, guest VLAN, ...
};

// When a menu item or top-level menu is enabled. A command can be used when
// both it and its top-level menu are enabled.
enum class MenuEnabling : std::uint8_t {
    Always,
    SnmpV3Only, // only when the default device's SNMP version is 3 at start-up
    RmonState,  // follows the device's RMON state
};

// Work the main window does around a command besides opening its window.
enum class MenuMainWindowHook : std::uint8_t {
    None,
    RereadRmonStateAfterClose, // reads the RMON state again after the window closes
    ReadStpVersionBefore,      // reads the spanning-tree version before opening
};

// One command of the main menu.
struct MenuCommand {
    static constexpr int MaxDepth = 5;
    static constexpr int MaxViews = 2;

    int menu = -1;                       // position of its top-level menu in MenuCatalogue::menus()
    // Captions from the top-level menu's down to the item's own, exactly as
    // the menu shows them (trailing blanks and line breaks included); a null
    // caption ends the path.
    std::array<const char*, MaxDepth> path{};
    const char* itemName = nullptr;      // the menu item's name where rules refer to it
    MenuEnabling enabling = MenuEnabling::Always;

    MenuOpens opens = MenuOpens::Action;
    // The window's caption is title + ": " + the device address. Null for
    // commands that open no window of their own and for windows that keep
    // the caption they were designed with (keepsOwnCaption).
    const char* title = nullptr;
    bool keepsOwnCaption = false;

    // Generated windows: one view, two for page windows; Reboot: the one
    // scalar it writes. A view without a table ends the list.
    std::array<MenuView, MaxViews> views{};
    int height = 0;                      // the window's height after it is built; 0: as built
    bool v2cRule = false;                // SNMPv1 is raised to SNMPv2c while the window is open
    int fieldWidth = 0;                  // every field of the editor is this wide; 0: as built
    MenuMainWindowHook hook = MenuMainWindowHook::None;

    // Dedicated forms.
    const char* formClass = nullptr;     // e.g. "TVlanStaticForm"
    const char* formUnit = nullptr;      // the source unit that holds the class
    FormFamily formFamily = FormFamily::None;

    // Sibling tools.
    const char* toolPage = nullptr;      // page id, e.g. "/TMIB_IFTable"

    // Actions.
    MenuAction action = MenuAction::None;
    const char* actionValue = nullptr;   // value text the action writes
    const char* confirmText = nullptr;   // question asked first (Yes/No)
    const char* confirmCaption = nullptr;

    int depth() const
    {
        int n = 0;
        while (n < MaxDepth && path[static_cast<std::size_t>(n)] != nullptr)
            ++n;
        return n;
    }
    // The captions as texts, top-level menu first.
    QStringList captions() const
    {
        QStringList out;
        for (int i = 0; i < depth(); ++i)
            out.append(QString::fromUtf8(path[static_cast<std::size_t>(i)]));
        return out;
    }
    std::span<const MenuView> viewList() const
    {
        std::size_t n = 0;
        while (n < views.size() && views[n].table != nullptr)
            ++n;
        return {views.data(), n};
    }
};
