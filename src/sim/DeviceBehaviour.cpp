/*
 * Computes the switch's self-driven state on top of the MibStore. Reads go through valueOf, which
 * serves the stored value, a device-rules read view of it, or one of four computed sources:
 * uptime, LED octets, first free VLAN and VLAN count. After a committed set, afterCommit runs
 * write effects, action objects, row followers, the admin-to-operational link rule and the
 * static-to-current VLAN mirror, then group followers and the LLDP rules. start() must run once
 * the profile is loaded: it resets the uptime clock, records each port's cabled operational state
 * and builds the current VLAN table.
 */
#include "sim/DeviceBehaviour.h"

#include "sim/LldpRules.h"
#include "sim/MibObject.h"
#include "sim/MibStore.h"
#include "sim/SetTransaction.h"

namespace {

const OidVector IfEntry = {1, 3, 6, 1, 2, 1, 2, 2, 1};
constexpr std::uint32_t IfAdminStatus = 7;
constexpr std::uint32_t IfOperStatus = 8;
constexpr std::uint32_t IfLastChange = 9;
const OidVector IfHighSpeed = {1, 3, 6, 1, 2, 1, 31, 1, 1, 1, 15};

const OidVector VlanStaticEntry = {1, 3, 6, 1, 2, 1, 17, 7, 1, 4, 3, 1};
const OidVector VlanCurrentEntry = {1, 3, 6, 1, 2, 1, 17, 7, 1, 4, 2, 1};
const OidVector VlanNumDeletes = {1, 3, 6, 1, 2, 1, 17, 7, 1, 4, 1, 0};
constexpr std::uint32_t StaticEgress = 2;
constexpr std::uint32_t StaticUntagged = 4;
constexpr std::uint32_t StaticRowStatus = 5;
// dot1qVlanCurrentEntry: 1 time mark and 2 VLAN index (the row index), 3 FDB
// ID, 4 egress ports, 5 untagged ports, 6 status, 7 creation time.
constexpr std::uint32_t CurrentFdbId = 3;
constexpr std::uint32_t CurrentEgress = 4;
constexpr std::uint32_t CurrentUntagged = 5;
constexpr std::uint32_t CurrentStatus = 6;
constexpr std::uint32_t CurrentCreationTime = 7;
constexpr std::int32_t VlanPermanent = 2;
constexpr std::int32_t RowActive = 1;
constexpr std::uint32_t MaxVlanId = 4094;

constexpr std::int32_t OperUp = 1;
constexpr std::int32_t OperDown = 2;

// LED codes: status octet 1 is "no link", 2 "link" (0x80 adds activity);
// the code octet gives the colour: 2 green (1000M) and 1 amber for the
// copper ports, 3 green and 2 amber for the combo ports.
constexpr char LedNoLink = 0x01;
constexpr char LedLink = 0x02;
constexpr char LedActivity = char(0x80);
constexpr char PowerGreen = 0x02;
constexpr char ConsoleOff = 0x00;
// Port 17 is cabled on its copper side, port 18 on its fibre side.
constexpr std::uint32_t CopperComboPort = 17;

// Takes the base OID by value so the caller's constant stays unchanged, e.g. IfEntry plus
// {IfOperStatus, 3} gives the cell of column 8 in row 3.
OidVector append(OidVector oid, std::initializer_list<std::uint32_t> tail)
{
    oid.insert(oid.end(), tail);
    return oid;
}

} // namespace

// m_started is set here so uptime() has a base even before start(), which resets it.
DeviceBehaviour::DeviceBehaviour(MibStore& store) : m_store(store), m_started(std::chrono::steady_clock::now()) {}

std::set<std::string> DeviceBehaviour::dynamicSources()
{
    // valueOf handles each of these four names; a profile's '@name' is refused unless it is in the
    // set the parser is given.
    return {"uptime", "front-panel-leds", "next-free-vlan", "vlan-count"};
}

void DeviceBehaviour::start()
{
    m_started = std::chrono::steady_clock::now();
    // Snapshots each port's operational state as the profile wires it, before any set can change
    // it; a port with no such object counts as down. followAdminStatus restores this value when a
    // port is set back to admin up.
    for (std::uint32_t port = 1; port <= PortCount; ++port)
        m_cabledOperStatus[port] = integerAt(append(IfEntry, {IfOperStatus, port}), OperDown);
    // The current VLAN table is derived from the static rows the profile already holds.
    syncCurrentVlans();
}

std::uint32_t DeviceBehaviour::uptime() const
{
    const auto elapsed = std::chrono::steady_clock::now() - m_started;
    // Milliseconds divided by 10 give hundredths, e.g. 12.345 s gives 1234; the cast to 32 bits
    // wraps after 2^32 hundredths, about 497 days.
    return std::uint32_t(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count() / 10);
}

MibValue DeviceBehaviour::valueOf(const OidVector& instance, const MibObject& object) const
{
    const std::string& source = object.dynamicSource;
    // Without a dynamic source, a device-rules read view may reshape the stored value; otherwise
    // the stored value is returned unchanged.
    if (source.empty()) {
        if (const DeviceRules::ReadView* view = m_store.rules().readViewFor(instance))
            return (*view)(m_store, instance, object.value);
        return object.value;
    }
    if (source == "uptime")
        return MibValue::unsignedNumber(object.value.type(), uptime());
    if (source == "front-panel-leds")
        return MibValue::octets(frontPanelLeds());
    if (source == "next-free-vlan")
        return MibValue::integer(nextFreeVlan());
    if (source == "vlan-count")
        return MibValue::unsignedNumber(object.value.type(), vlanCount());
    // An unrecognised source name falls back to the stored value.
    return object.value;
}

std::int32_t DeviceBehaviour::integerAt(const OidVector& oid, std::int32_t fallback) const
{
    const MibObject* object = m_store.find(oid);
    // Returns the fallback when the object is absent or its value is not numeric; numeric values
    // are cast to 32-bit signed.
    return object && object->value.isNumeric() ? std::int32_t(object->value.numericValue()) : fallback;
}

std::string DeviceBehaviour::frontPanelLeds() const
{
    // Every octet starts as "no link"; octets 0 and 1 are then set for power and console.
    std::string leds(LedOctetCount, LedNoLink);
    leds[0] = PowerGreen;
    leds[1] = ConsoleOff;
    // Traffic comes and goes: each linked port shows activity in three of
    // every four 3-second periods, the ports out of step with each other.
    const std::uint32_t period = uptime() / 300;
    for (std::uint32_t port = 1; port <= PortCount; ++port) {
        const bool link = integerAt(append(IfEntry, {IfOperStatus, port}), OperDown) == OperUp;
        // A port without a high-speed object reads as 0, so it gets the slower colour code.
        const bool gigabit = integerAt(append(IfHighSpeed, {port}), 0) >= 1000;
        const bool activity = (period + port * 7) % 4 != 0;
        const char status = link ? char(LedLink | (activity ? LedActivity : 0)) : LedNoLink;
        // Ports 1 to 16 take octets 2*port and the next one: port 1 uses 2 and 3, port 16 uses 32
        // and 33.
        std::size_t at = 2 * port;
        char code = gigabit ? 0x02 : 0x01;
        if (port > 16) {
            // Combo ports: copper pair, then fibre pair.
            at = 34 + 4 * (port - 17) + (port == CopperComboPort ? 0 : 2);
            code = gigabit ? 0x03 : 0x02;
        }
        leds[at] = status;
        // The colour code octet is written only for a linked port.
        leds[at + 1] = link ? code : LedNoLink;
    }
    return leds;
}

std::int32_t DeviceBehaviour::nextFreeVlan() const
{
    const MibTable* table = m_store.table(VlanStaticEntry);
    if (!table)
        return 0;
    // Returns the lowest VLAN id from 1 to 4094 that has no static row; 0 when the static table is
    // missing or every id is taken.
    for (std::uint32_t vlan = 1; vlan <= MaxVlanId; ++vlan)
        if (!m_store.rowExists(*table, {vlan}))
            return std::int32_t(vlan);
    return 0;
}

std::uint32_t DeviceBehaviour::vlanCount() const
{
    const MibTable* table = m_store.table(VlanCurrentEntry);
    // Counts every current row, whatever its index.
    return table ? std::uint32_t(m_store.rowInstances(*table).size()) : 0;
}

void DeviceBehaviour::syncCurrentVlans()
{
    MibTable* statics = m_store.table(VlanStaticEntry);
    MibTable* current = m_store.table(VlanCurrentEntry);
    if (!statics || !current)
        return;
    // Only static rows with a single-arc index whose RowStatus cell reads active (1) are mirrored;
    // a row with no status cell reads 0 and is left out.
    std::set<std::uint32_t> active;
    for (const OidVector& instance : m_store.rowInstances(*statics))
        if (instance.size() == 1
            && integerAt(statics->cellOid(StaticRowStatus, instance), 0) == RowActive)
            active.insert(instance[0]);

    // Current rows are indexed by (time mark, VLAN); this device keeps time mark 0.
    for (const OidVector& instance : m_store.rowInstances(*current)) {
        // A current row is kept when its index is (time mark, VLAN) and that VLAN is active; any
        // other row has the cells of every known column erased. The time mark of a kept row is not
        // checked.
        if (instance.size() == 2 && active.count(instance[1]))
            continue;
        for (const std::uint32_t column : current->knownColumns())
            m_store.erase(current->cellOid(column, instance));
    }
    // Writes a cell only when the current table declares that column with the value's type;
    // otherwise the cell is skipped, so a column the profile leaves out stays absent.
    const auto setCell = [&](std::uint32_t column, const OidVector& instance, MibValue value) {
        const MibTable::Column* spec = current->declaredColumn(column);
        if (!spec || spec->type != value.type())
            return;
        m_store.put(current->cellOid(column, instance), MibObject{std::move(value), spec->access, {}, {}});
    };
    for (const std::uint32_t vlan : active) {
        const OidVector instance = {0, vlan};
        const auto octetsOf = [&](std::uint32_t column) {
            const MibObject* cell = m_store.find(statics->cellOid(column, {vlan}));
            // A static row with no port list of that column mirrors as an empty octet string.
            return cell ? cell->value : MibValue::octets({});
        };
        // Whether the row is new is decided before any cell is put, so the creation time is
        // stamped only on the first mirror and kept on later syncs.
        const bool fresh = !m_store.rowExists(*current, instance);
        // The FDB ID mirrors the VLAN id itself.
        setCell(CurrentFdbId, instance, MibValue::unsignedNumber(MibType::Gauge32, vlan));
        setCell(CurrentEgress, instance, octetsOf(StaticEgress));
        setCell(CurrentUntagged, instance, octetsOf(StaticUntagged));
        setCell(CurrentStatus, instance, MibValue::integer(VlanPermanent));
        if (fresh)
            setCell(CurrentCreationTime, instance, MibValue::unsignedNumber(MibType::TimeTicks, uptime()));
    }
}

void DeviceBehaviour::followAdminStatus(std::uint32_t port)
{
    // A port with no admin status object counts as admin up.
    const std::int32_t admin = integerAt(append(IfEntry, {IfAdminStatus, port}), OperUp);
    // Admin down or testing takes the link down; admin up brings back
    // whatever the cable gives.
    const std::int32_t oper = admin == OperUp ? m_cabledOperStatus[port] : admin;
    const OidVector operOid = append(IfEntry, {IfOperStatus, port});
    MibObject* object = m_store.find(operOid);
    // Nothing changes when the port has no operational status object or it already holds the
    // target value, so repeated writes leave the last-change stamp alone.
    if (!object || object->value.asInteger() == oper)
        return;
    object->value = MibValue::integer(oper);
    // The last-change stamp is the uptime at the moment the operational value actually changes.
    if (MibObject* lastChange = m_store.find(append(IfEntry, {IfLastChange, port})))
        lastChange->value = MibValue::unsignedNumber(MibType::TimeTicks, uptime());
}

bool DeviceBehaviour::runActions(const SetTransaction& transaction)
{
    bool ran = false;
    for (std::size_t i = 0; i < transaction.size(); ++i) {
        const OidVector& oid = transaction.oidAt(i);
        // Each written OID is looked up among the device rules' action objects; writes to other
        // objects are skipped.
        const DeviceRules::Action* action = m_store.rules().actionFor(oid);
        if (!action)
            continue;
        // The effect receives the value that was written before the object is reset.
        if (action->effect)
            action->effect(m_store, oid, transaction.valueAt(i));
        // Back to rest, unless the effect took the object away.
        if (MibObject* object = m_store.find(oid))
            object->value = action->resting;
        ran = true;
    }
    return ran;
}

void DeviceBehaviour::afterCommit(const SetTransaction& transaction)
{
    // Write effects run first, for each varbind in transaction order.
    for (std::size_t i = 0; i < transaction.size(); ++i)
        for (const DeviceRules::WriteEffect* effect : m_store.rules().writeEffectsFor(transaction.oidAt(i)))
            (*effect)(m_store, transaction.oidAt(i), transaction.valueAt(i));
    // An action may change any table, the static VLANs among them.
    bool vlansChanged = runActions(transaction);
    for (const SetTransaction::RowChange& change : transaction.rowChanges()) {
        const OidVector& entry = change.table->entry();
        // Row followers see only creations and destructions, never plain cell changes.
        if (change.kind != SetTransaction::RowChange::Kind::Changed)
            for (const DeviceRules::RowFollower& follower : m_store.rules().rowFollowers())
                if (follower.entry == entry)
                    follower.effect(m_store, change.instance,
                                    change.kind == SetTransaction::RowChange::Kind::Created
                                        ? DeviceRules::RowEvent::Created
                                        : DeviceRules::RowEvent::Destroyed);
        if (entry == VlanStaticEntry) {
            vlansChanged = true;
            // Destroying a static VLAN row adds one to the deletes counter, keeping the counter's
            // own type.
            if (change.kind == SetTransaction::RowChange::Kind::Destroyed)
                if (MibObject* deletes = m_store.find(VlanNumDeletes))
                    deletes->value = MibValue::unsignedNumber(deletes->value.type(), deletes->value.asUnsigned() + 1);
        } else if (entry == IfEntry && change.instance.size() == 1 && m_cabledOperStatus.count(change.instance[0])) {
            followAdminStatus(change.instance[0]);
        }
    }
    // The mirror is rebuilt once, after every row change has been handled.
    if (vlansChanged)
        syncCurrentVlans();
    // Trunk groups and static VLANs may have changed what LLDP reports.
    runFollowers(transaction);
    LldpRules::follow(m_store);
}

void DeviceBehaviour::runFollowers(const SetTransaction& transaction)
{
    for (const DeviceRules::GroupFollower& follower : m_store.rules().groupFollowers()) {
        bool woken = false;
        // A follower wakes when any written OID lies under one of its group prefixes, and its
        // effect runs at most once per commit.
        for (std::size_t i = 0; i < transaction.size() && !woken; ++i)
            for (const OidVector& group : follower.groups)
                woken = woken || MibOid::isPrefixOf(group, transaction.oidAt(i));
        if (woken && follower.effect)
            follower.effect(m_store);
    }
}
