#include "data/FormTableDirectory.h"

#include "data/FormVlanStaticTables.h"

#include <cstring>

namespace {

// Grouped by window class, so that tablesOf() is one contiguous run.
const FormTableInfo formTables[] = {
    // Time settings, access profile and table-editor windows.
    {"TVlanStaticForm", "dot1qVlanStaticTable", FormVlanStaticTables::vlanStaticTable, 3, 1},
    {"TVlanStaticForm", "dot1qNextFreeLocalVlanIndex", FormVlanStaticTables::nextFreeLocalVlanIndex, 0, 0},


    // ----------------------------------------------------------------------
    // (keep this separator: the two groups are written independently)
    // ----------------------------------------------------------------------

    // Port-based, LLDP, multicast, authentication, system and access-protection windows.


    {},
};

std::span<const FormTableInfo> listed()
{
    // The last record only ends the array.
    return {formTables, std::size(formTables) - 1};
}

} // namespace

std::span<const FormTableInfo> FormTableDirectory::tables()
{
    return listed();
}

std::span<const FormTableInfo> FormTableDirectory::tablesOf(const char* formClass)
{
    const auto all = listed();
    std::size_t first = 0;
    while (first < all.size() && std::strcmp(all[first].formClass, formClass) != 0)
        ++first;
    std::size_t last = first;
    while (last < all.size() && std::strcmp(all[last].formClass, formClass) == 0)
        ++last;
    return all.subspan(first, last - first);
}
