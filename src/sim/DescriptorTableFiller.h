#pragma once
// Fills the store with every object the module's windows read: for each
// descriptor table of the menu catalogue's generated windows and of the
// dedicated windows (FormTableDirectory), the scalars of a scalar group, or
// a table with several rows of plausible values for an 18-port switch
// (option values from the descriptor's list, port lists of the device's
// length, well-formed MAC and IP addresses, texts within their length).
//
// The device profile comes first and wins: an object it defines is kept,
// a table it declares keeps its index form and row-status column, and a
// table it gives rows only gets the missing cells of those rows.
#include <string>
#include <vector>

class MibStore;
struct FormTableInfo;
struct MenuView;

class DescriptorTableFiller {
public:
    // Fills the objects of every view of the menu catalogue, then of every
    // table of the dedicated windows. Returns one
    // line per table or object it had to leave out (it overlaps what the
    // profile defines in another way); empty when everything is served.
    static std::vector<std::string> fillCatalogue(MibStore& store);

    // The same for one view; portWindow: the window is about ports, so a
    // table with one plain number as index has a row per port.
    static void fillView(MibStore& store, const MenuView& view, bool portWindow, std::vector<std::string>& skipped);
    // The same for a dedicated window's table; its rows are created through
    // the column whose options are those of RowStatus, when it has one.
    static void fillFormTable(MibStore& store, const FormTableInfo& info, std::vector<std::string>& skipped);

    // Rows a generated table gets: one per port for tables indexed by a
    // port alone, otherwise this many.
    static constexpr int PortRows = 18;
    static constexpr int OtherRows = 4;
};
