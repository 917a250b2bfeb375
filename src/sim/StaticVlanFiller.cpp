/*
 * Tops up a loaded store's static VLAN table with active rows until it holds a wanted number of
 * VLANs. The table, its RowStatus column and all five columns it writes are checked before any
 * put, so a profile that lacks one throws with nothing written. It then walks the IDs upward from
 * 1 and fills each free one.
 */
#include "sim/StaticVlanFiller.h"

#include "sim/MibStore.h"

#include <stdexcept>
#include <string>

namespace {

const OidVector VlanStaticEntry = {1, 3, 6, 1, 2, 1, 17, 7, 1, 4, 3, 1};
constexpr std::uint32_t Name = 1;
constexpr std::uint32_t Egress = 2;
constexpr std::uint32_t Forbidden = 3;
constexpr std::uint32_t Untagged = 4;
constexpr std::uint32_t RowStatus = 5;
constexpr std::int32_t Active = 1;

} // namespace

void StaticVlanFiller::fill(MibStore& store, std::size_t count)
{
    if (count == 0)
        return;
    if (count > MaxVlans)
        throw std::runtime_error("at most " + std::to_string(MaxVlans) + " VLANs can be configured");
    MibTable* table = store.table(VlanStaticEntry);
    if (!table || table->rowStatusColumn() != RowStatus)
        throw std::runtime_error("the device profile declares no dot1qVlanStaticTable with its RowStatus in column 5");
    for (const std::uint32_t column : {Name, Egress, Forbidden, Untagged, RowStatus})
        if (!table->declaredColumn(column))
            throw std::runtime_error("the device profile declares no column " + std::to_string(column)
                                     + " of dot1qVlanStaticTable");

    const auto put = [&](std::uint32_t column, std::uint32_t vlan, MibValue value) {
        const MibTable::Column* spec = table->declaredColumn(column);
        // Each cell copies its column's declared access and constraint, and the value goes in as
        // that constraint's stored() form.
        store.put(table->cellOid(column, {vlan}), MibObject{spec->constraint.stored(value), spec->access, spec->constraint, {}});
    };
    // Every port a tagged member, as trunks between switches carry them.
    const std::string allPorts("\xFF\xFF\xC0", 3);
    // held starts at the rows already present, so existing VLANs count toward count. With rows 1
    // and 10 and count 4, IDs 2 and 3 are added and the loop stops; with count 2, nothing is
    // added.
    std::size_t held = store.rowInstances(*table).size();
    for (std::uint32_t vlan = 1; vlan <= MaxVlans && held < count; ++vlan) {
        if (store.rowExists(*table, {vlan}))
            continue;
        put(Name, vlan, MibValue::octets("VLAN" + std::to_string(vlan)));
        put(Egress, vlan, MibValue::octets(allPorts));
        put(Forbidden, vlan, MibValue::octets({}));
        put(Untagged, vlan, MibValue::octets({}));
        put(RowStatus, vlan, MibValue::integer(Active));
        ++held;
    }
}
