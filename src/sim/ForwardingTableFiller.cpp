/*
 * Writes learned entries into a forwarding table the profile has already declared. Each entry
 * copies access and constraint from the declared port and status columns. Entries are spread
 * round-robin over the ports whose IfOperStatus reads 1. Too large a count throws before anything
 * is written.
 */
#include "sim/ForwardingTableFiller.h"

#include "sim/MibStore.h"

#include <stdexcept>
#include <vector>

namespace {

const OidVector TpFdbEntry = {1, 3, 6, 1, 2, 1, 17, 7, 1, 2, 2, 1};
constexpr std::uint32_t TpFdbPort = 2;
constexpr std::uint32_t TpFdbStatus = 3;
constexpr std::int32_t Learned = 3;
constexpr std::uint32_t DefaultVlan = 1;
const OidVector IfOperStatus = {1, 3, 6, 1, 2, 1, 2, 2, 1, 8};

} // namespace

void ForwardingTableFiller::fill(MibStore& store, std::size_t count)
{
    // Zero returns before the table is looked up, so it never throws.
    if (count == 0)
        return;
    if (count > MaxEntries)
        throw std::runtime_error("at most " + std::to_string(MaxEntries) + " forwarding entries can be simulated");
    MibTable* table = store.table(TpFdbEntry);
    const MibTable::Column* port = table ? table->declaredColumn(TpFdbPort) : nullptr;
    const MibTable::Column* status = table ? table->declaredColumn(TpFdbStatus) : nullptr;
    if (!port || !status || port->type != MibType::Integer || status->type != MibType::Integer)
        throw std::runtime_error("the device profile declares no dot1qTpFdbTable with integer columns 2 and 3");

    // Only ports 1 to 18 are examined. With none of them up, every entry goes to port 1.
    std::vector<std::int32_t> linkedPorts;
    for (std::uint32_t n = 1; n <= 18; ++n) {
        const MibObject* oper = store.find(MibOid::concat(IfOperStatus, {n}));
        if (oper && oper->value.type() == MibType::Integer && oper->value.asInteger() == 1)
            linkedPorts.push_back(std::int32_t(n));
    }
    if (linkedPorts.empty())
        linkedPorts.push_back(1);

    // Hosts 00:1B:2C:xx:xx:xx, numbered from 1 upwards.
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t host = std::uint32_t(i + 1);
        // The last three MAC octets carry the host number high byte first: host 257 (i = 256)
        // gives 0x00, 0x01, 0x01.
        const OidVector instance = {DefaultVlan, 0x00, 0x1B, 0x2C, (host >> 16) & 0xFF, (host >> 8) & 0xFF, host & 0xFF};
        // With linked ports [3, 5], entries go to ports 3, 5, 3, and so on.
        store.put(table->cellOid(TpFdbPort, instance),
                  MibObject{MibValue::integer(linkedPorts[i % linkedPorts.size()]), port->access, port->constraint, {}});
        store.put(table->cellOid(TpFdbStatus, instance),
                  MibObject{MibValue::integer(Learned), status->access, status->constraint, {}});
    }
}
