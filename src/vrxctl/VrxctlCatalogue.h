#pragma once
// The menu catalogue as vrxctl shows it and finds windows in it: captions
// trimmed of the blanks and line breaks some of them carry, one plain line
// per command, and a window looked up by its path without regard to case
// and to the blanks around each caption.
#include <QString>
#include <QStringList>

struct MenuCommand;
struct MenuView;

class VrxctlCatalogue {
public:
    // A generated window, or one page of a page window.
    struct Window {
        const MenuCommand* command = nullptr;
        int view = 0;            // the page's position; 0 for editor and list windows
        const MenuView& page() const;
        QString pathText() const; // the path as written to find it
    };

    // The command's captions, top-level menu first, each trimmed.
    static QStringList captions(const MenuCommand& command);
    // The window title without ": " and the address, trimmed; "" when none.
    static QString caption(const MenuCommand& command);
    // "editor", "list", "pages", "form", "tool" or "action".
    static QString opensName(const MenuCommand& command);
    // "1.3.6.1.2.1.17.1.1 (5; 0/0)": the first OID of the table, the number
    // of descriptors, the list kind and the index count.
    static QString tableSummary(const MenuView& view);

    // One line: path, opens, caption and what it opens (tables, form class,
    // page id or action), separated by tabs.
    static QString line(const MenuCommand& command);
    // Every command's line, in menu order.
    static QString text();

    // The generated window (or page: "PATH > PAGE") of a path whose captions
    // are joined by ">". Raises VrxctlFailure (Usage) when the path names
    // no command, or a command that opens no generated window.
    static Window find(const QString& path);
};
