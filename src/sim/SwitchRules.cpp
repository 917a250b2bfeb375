#include "sim/SwitchRules.h"

#include "sim/MibStore.h"

namespace {

// Spanning tree bridge timers (dot1dStp, hundredths of a second): a bridge
// refuses times that break 2 x (forward delay - 1 s) >= max age >=
// 2 x (hello time + 1 s), whichever of them a set changes.
const OidVector StpGroup = {1, 3, 6, 1, 2, 1, 17, 2};
const OidVector StpMaxAge = {1, 3, 6, 1, 2, 1, 17, 2, 12, 0};
const OidVector StpHelloTime = {1, 3, 6, 1, 2, 1, 17, 2, 13, 0};
const OidVector StpForwardDelay = {1, 3, 6, 1, 2, 1, 17, 2, 14, 0};

SnmpErrorStatus stpTimersAgree(const DeviceRules::ProposedValues& values, const OidVector&)
{
    const auto maxAge = values.number(StpMaxAge);
    const auto hello = values.number(StpHelloTime);
    const auto forwardDelay = values.number(StpForwardDelay);
    if (!maxAge || !hello || !forwardDelay)
        return SnmpErrorStatus::NoError;
    if (2 * (*forwardDelay - 100) < *maxAge || *maxAge < 2 * (*hello + 100))
        return SnmpErrorStatus::InconsistentValue;
    return SnmpErrorStatus::NoError;
}

// Trusted hosts: "start" (2) on the delete-all state removes every trusted
// host; the state reads "none" (1) again.
const OidVector TrustedHostDeleteAll = {1, 3, 6, 1, 4, 1, 32473, 12, 1, 2, 10, 2, 0};
const OidVector TrustedHostEntry = {1, 3, 6, 1, 4, 1, 32473, 12, 1, 2, 10, 1, 1};
constexpr std::int32_t Start = 2;
constexpr std::int32_t None = 1;

void deleteAllTrustedHosts(MibStore& store, const OidVector&, const MibValue& written)
{
    const MibTable* table = store.table(TrustedHostEntry);
    if (written.asInteger() != Start || !table)
        return;
    for (const OidVector& row : store.rowInstances(*table))
        for (const std::uint32_t column : table->knownColumns())
            store.erase(table->cellOid(column, row));
}

} // namespace

void SwitchRules::install(MibStore& store)
{
    DeviceRules& rules = store.rules();
    rules.addConsistencyCheck(StpGroup, stpTimersAgree);
    rules.addAction({TrustedHostDeleteAll, MibValue::integer(None), deleteAllTrustedHosts});
}
