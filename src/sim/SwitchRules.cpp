#include "sim/SwitchRules.h"

#include "sim/AccessProfileRules.h"
#include "sim/LldpRules.h"
#include "sim/MibStore.h"
#include "sim/MulticastRules.h"
#include "sim/PortRules.h"
#include "sim/ProtectionRules.h"
#include "sim/StpTimerRelation.h"
#include "sim/SystemRules.h"
#include "sim/TableEditorRules.h"
#include "sim/TimeAuthRules.h"

namespace {

// Spanning tree bridge timers (dot1dStp, hundredths of a second) keep the
// timer relation.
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
    if (!StpTimerRelation::forwardDelayHolds(*maxAge, *forwardDelay) || !StpTimerRelation::helloTimeHolds(*maxAge, *hello))
        return SnmpErrorStatus::InconsistentValue;
    return SnmpErrorStatus::NoError;
}

// Safeguard engine (percent of CPU load): the falling threshold may not lie
// above the rising one, so a window lowers the falling one first.
const OidVector SafeguardGroup = {1, 3, 6, 1, 4, 1, 32473, 12, 19, 2};
const OidVector SafeguardRising = {1, 3, 6, 1, 4, 1, 32473, 12, 19, 2, 1, 0};
const OidVector SafeguardFalling = {1, 3, 6, 1, 4, 1, 32473, 12, 19, 2, 2, 0};

SnmpErrorStatus safeguardThresholdsAgree(const DeviceRules::ProposedValues& values, const OidVector&)
{
    const auto rising = values.number(SafeguardRising);
    const auto falling = values.number(SafeguardFalling);
    if (rising && falling && *falling > *rising)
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

// Guest VLAN: "start" (2) on the delete state removes the guest VLAN, so
// its name reads empty and its port list holds no port; the state reads
// "none" (1) again.
const OidVector GuestVlanName = {1, 3, 6, 1, 4, 1, 32473, 12, 30, 1, 1, 0};
const OidVector GuestVlanPorts = {1, 3, 6, 1, 4, 1, 32473, 12, 30, 1, 2, 0};
const OidVector GuestVlanDelete = {1, 3, 6, 1, 4, 1, 32473, 12, 30, 1, 3, 0};

void deleteGuestVlan(MibStore& store, const OidVector&, const MibValue& written)
{
    if (written.asInteger() != Start)
        return;
    if (MibObject* name = store.find(GuestVlanName))
        name->value = MibValue::octets({});
    if (MibObject* ports = store.find(GuestVlanPorts))
        ports->value = MibValue::octets(std::string(ports->value.bytes().size(), '\0'));
}

} // namespace

std::set<std::string> SwitchRules::limitNames()
{
    return {AccessProfileRules::RulesPerProfileLimit, AccessProfileRules::RuleEntriesLimit};
}

void SwitchRules::install(MibStore& store)
{
    DeviceRules& rules = store.rules();
    rules.addConsistencyCheck(StpGroup, stpTimersAgree);
    rules.addConsistencyCheck(SafeguardGroup, safeguardThresholdsAgree);
    rules.addAction({TrustedHostDeleteAll, MibValue::integer(None), deleteAllTrustedHosts});
    rules.addAction({GuestVlanDelete, MibValue::integer(None), deleteGuestVlan});
    PortRules::install(store);
    LldpRules::install(store);
    TableEditorRules::install(store);
    AccessProfileRules::install(store);
    MulticastRules::install(store);
    ProtectionRules::install(store);
    TimeAuthRules::install(store);
    SystemRules::install(store);
}
