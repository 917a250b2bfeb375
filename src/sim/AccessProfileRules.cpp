/*
 * Simulates the ACL subtree of a MibStore through the store's DeviceRules. Each rule family pairs
 * a rule table with the mask table whose profile is the first index of a rule row. install() adds
 * read views for the used and unused entry totals, checks that refuse changes to an existing mask
 * and new rules that lack a mask or room, and followers that remove a mask's rules with it and
 * keep one counter row per rule of the counted families. fillMasks() and fillRules() fill the IP
 * family directly, writing rows through the store's own calls.
 */
#include "sim/AccessProfileRules.h"

#include "sim/MibStore.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

const OidVector Acl = {1, 3, 6, 1, 4, 1, 32473, 12, 9};

// Appends tail to the ACL prefix; every table and total below is addressed this way.
OidVector under(std::initializer_list<std::uint32_t> tail)
{
    OidVector oid = Acl;
    oid.insert(oid.end(), tail);
    return oid;
}

// A rule table and the mask table its profile ID refers to; counted: the
// ACL counter table has a row per rule of the table.
struct RuleFamily {
    OidVector ruleEntry;
    OidVector maskEntry;
    bool counted;
};

// Built once. fillMasks() and fillRules() take index 1 as the IP family, so the order of the
// entries matters.
const std::vector<RuleFamily>& families()
{
    static const std::vector<RuleFamily> all = {
        {under({3, 1, 1}), under({2, 1, 1}), true},        // Ethernet
        {under({3, 2, 1}), under({2, 2, 1}), true},        // IP
        {under({3, 4, 1}), under({2, 4, 1}), true},        // IPv6
        {under({3, 10, 1, 1}), under({2, 10, 1, 1}), true}, // packet content
        {under({5, 1, 1}), under({4, 1, 1}), false},       // CPU Ethernet
        {under({5, 2, 1}), under({4, 2, 1}), false},       // CPU IP
        {under({5, 3, 1}), under({4, 3, 1}), false},       // CPU packet content
        {under({5, 4, 1}), under({4, 4, 1}), false},       // CPU IPv6
    };
    return all;
}

const OidVector CounterEntry = under({3, 8, 1});
const OidVector UsedRuleEntries = under({1, 2, 0});
const OidVector UnusedRuleEntries = under({1, 3, 0});
constexpr std::uint32_t CounterState = 3;
constexpr std::uint32_t CounterGreen = 5;
constexpr std::int32_t Enabled = 1;
constexpr std::int32_t Active = 1;

// The configured limit if the rules carry one, otherwise the default.
std::int64_t rulesPerProfile(const MibStore& store)
{
    return store.rules().limit(AccessProfileRules::RulesPerProfileLimit).value_or(AccessProfileRules::DefaultRulesPerProfile);
}

std::int64_t ruleEntries(const MibStore& store)
{
    return store.rules().limit(AccessProfileRules::RuleEntriesLimit).value_or(AccessProfileRules::DefaultRuleEntries);
}

// Rows of a table, counted by their status cells under `prefix` (the
// status column, or a profile below it).
std::int64_t statusCells(const MibStore& store, const OidVector& prefix)
{
    std::int64_t count = 0;
    // Counts consecutive entries from store.next(prefix, true) while the prefix still covers them.
    // Each row has one status cell, so the count is a row count.
    for (auto it = store.next(prefix, true); it != store.end() && MibOid::isPrefixOf(prefix, it->first); ++it)
        ++count;
    return count;
}

// The rules of the four ACL rule tables, which share the ACL's entries.
std::int64_t usedRuleEntries(const MibStore& store)
{
    std::int64_t used = 0;
    for (const RuleFamily& family : families()) {
        // Only the counted families share the entry total; the CPU families, and tables without a
        // status column, add nothing.
        const MibTable* rules = family.counted ? store.table(family.ruleEntry) : nullptr;
        if (!rules || !rules->rowStatusColumn())
            continue;
        OidVector column = rules->entry();
        column.push_back(*rules->rowStatusColumn());
        used += statusCells(store, column);
    }
    return used;
}

// The rules a profile holds in a table, counted by their status cells.
std::int64_t rulesOfProfile(const MibStore& store, const MibTable& rules, std::uint32_t profile)
{
    // Needs a table with a status column, which is dereferenced here; both callers check this
    // first. The prefix is the status column followed by the profile, so only rules whose first
    // index is that profile are counted.
    OidVector prefix = rules.entry();
    prefix.push_back(*rules.rowStatusColumn());
    prefix.push_back(profile);
    return statusCells(store, prefix);
}

void eraseRow(MibStore& store, const MibTable& table, const OidVector& instance)
{
    for (const std::uint32_t column : table.knownColumns())
        store.erase(table.cellOid(column, instance));
}

void addCounter(MibStore& store, const OidVector& instance)
{
    // Without a counter table in the store, rules are kept without counters.
    const MibTable* counters = store.table(CounterEntry);
    if (!counters)
        return;
    // The counter row takes the rule's own index: its state is enabled and its green counter
    // starts at zero.
    store.put(counters->cellOid(CounterState, instance),
              MibObject{MibValue::integer(Enabled), MibAccess::ReadWrite, {}, {}});
    store.put(counters->cellOid(CounterGreen, instance),
              MibObject{MibValue::unsignedNumber(MibType::Counter64, 0), MibAccess::ReadOnly, {}, {}});
    // Gives the stored state cell the constraint its declared column carries.
    if (const MibTable::Column* state = counters->declaredColumn(CounterState))
        store.find(counters->cellOid(CounterState, instance))->constraint = state->constraint;
}

void removeCounter(MibStore& store, const OidVector& instance)
{
    if (const MibTable* counters = store.table(CounterEntry))
        eraseRow(store, *counters, instance);
}

// A mask that exists keeps every value it was created with.
SnmpErrorStatus maskUnchanged(const MibStore& store, const OidVector& entry,
                              const DeviceRules::ProposedValues& values, const OidVector& row)
{
    const MibTable* masks = store.table(entry);
    // A mask that does not exist yet passes, so creating a mask is not restricted here.
    if (!masks || !store.rowExists(*masks, row))
        return SnmpErrorStatus::NoError;
    for (const std::uint32_t column : masks->knownColumns()) {
        const OidVector oid = masks->cellOid(column, row);
        const MibObject* stored = store.find(oid);
        const auto proposed = values.value(oid);
        // Only a proposed value that differs from the stored one is refused; a value proposed for
        // a cell the store lacks is refused too.
        if (proposed && (!stored || !(stored->value == *proposed)))
            return SnmpErrorStatus::InconsistentValue;
    }
    return SnmpErrorStatus::NoError;
}

// A new rule needs its profile's mask and room in the profile.
SnmpErrorStatus ruleFitsItsProfile(const MibStore& store, const RuleFamily& family, const OidVector& row)
{
    const MibTable* rules = store.table(family.ruleEntry);
    // Existing rules and empty indexes pass: only the creation of a rule is limited.
    if (!rules || !rules->rowStatusColumn() || row.empty() || store.rowExists(*rules, row))
        return SnmpErrorStatus::NoError;
    const MibTable* masks = store.table(family.maskEntry);
    // The rule's first index names the profile, whose mask row is {profile}.
    if (!masks || !store.rowExists(*masks, {row[0]}))
        return SnmpErrorStatus::InconsistentValue;
    // With a limit of 128, a profile that already holds 128 rules refuses a new one.
    if (rulesOfProfile(store, *rules, row[0]) >= rulesPerProfile(store))
        return SnmpErrorStatus::ResourceUnavailable;
    // The total is shared by the four counted families only.
    if (family.counted && usedRuleEntries(store) >= ruleEntries(store))
        return SnmpErrorStatus::ResourceUnavailable;
    return SnmpErrorStatus::NoError;
}

// The rules of a mask's profile, with their counters (they leave with the mask).
void removeRulesOf(MibStore& store, const RuleFamily& family, const OidVector& mask)
{
    const MibTable* ruleTable = store.table(family.ruleEntry);
    // Mask rows are indexed by one number; any other index removes nothing.
    if (!ruleTable || mask.size() != 1)
        return;
    for (const OidVector& rule : store.rowInstances(*ruleTable)) {
        if (rule.empty() || rule[0] != mask[0])
            continue;
        eraseRow(store, *ruleTable, rule);
        if (family.counted)
            removeCounter(store, rule);
    }
}

// A row as a created one reads: active, every other column at its default.
void putActiveRow(MibStore& store, const MibTable& table, const OidVector& instance)
{
    for (const auto& [column, spec] : table.declaredColumns()) {
        const OidVector oid = table.cellOid(column, instance);
        // The status column is written active and read-create; other columns are written only when
        // they have a default, so columns without one stay absent.
        if (table.rowStatusColumn() == column)
            store.put(oid, MibObject{MibValue::integer(Active), MibAccess::ReadCreate, spec.constraint, {}});
        else if (spec.defaultValue)
            store.put(oid, MibObject{*spec.defaultValue, spec.access, spec.constraint, {}});
    }
}

} // namespace

void AccessProfileRules::install(MibStore& store)
{
    DeviceRules& rules = store.rules();
    // The totals read what the rule tables hold.
    rules.addReadView(UsedRuleEntries, [](const MibStore& current, const OidVector&, const MibValue&) {
        // Clamped so that the count fits a 32-bit integer.
        return MibValue::integer(std::int32_t(std::min<std::int64_t>(usedRuleEntries(current), INT32_MAX)));
    });
    rules.addReadView(UnusedRuleEntries, [](const MibStore& current, const OidVector&, const MibValue&) {
        // Never negative, even when more entries are used than the limit allows.
        return MibValue::integer(std::int32_t(std::max<std::int64_t>(0, ruleEntries(current) - usedRuleEntries(current))));
    });
    for (const RuleFamily& family : families()) {
        // The checks reach the store through this pointer.
        const MibStore* constStore = &store;
        rules.addConsistencyCheck(family.maskEntry, [constStore, entry = family.maskEntry](
                                                        const DeviceRules::ProposedValues& values, const OidVector& row) {
            return maskUnchanged(*constStore, entry, values, row);
        });
        // The proposed values are not looked at; only the row index matters to this check.
        rules.addConsistencyCheck(family.ruleEntry,
                                  [constStore, family](const DeviceRules::ProposedValues&, const OidVector& row) {
                                      return ruleFitsItsProfile(*constStore, family, row);
                                  });
        // A mask that goes takes its rules along.
        rules.addRowFollower(family.maskEntry, [family](MibStore& changed, const OidVector& mask,
                                                        DeviceRules::RowEvent event) {
            if (event == DeviceRules::RowEvent::Destroyed)
                removeRulesOf(changed, family, mask);
        });
        if (family.counted)
            rules.addRowFollower(family.ruleEntry,
                                 [](MibStore& changed, const OidVector& rule, DeviceRules::RowEvent event) {
                                     // Any event other than Created removes the rule's counter.
                                     if (event == DeviceRules::RowEvent::Created)
                                         addCounter(changed, rule);
                                     else
                                         removeCounter(changed, rule);
                                 });
    }
}

void AccessProfileRules::fillMasks(MibStore& store, std::size_t count)
{
    // Only the IP family is filled. For a count of 3, masks 1 to 3 exist afterwards, existing ones
    // are kept unchanged, and mask 5 goes with its rules.
    const RuleFamily& ip = families()[1];
    MibTable* rules = store.table(ip.ruleEntry);
    MibTable* masks = store.table(ip.maskEntry);
    if (!rules || !masks || !masks->rowStatusColumn())
        return;
    for (const OidVector& mask : store.rowInstances(*masks))
        if (!mask.empty() && mask[0] > count) {
            removeRulesOf(store, ip, mask);
            eraseRow(store, *masks, mask);
        }
    for (std::uint32_t profile = 1; profile <= count; ++profile)
        if (!store.rowExists(*masks, {profile}))
            putActiveRow(store, *masks, {profile});
}

void AccessProfileRules::fillRules(MibStore& store, std::size_t count)
{
    const RuleFamily& ip = families()[1];
    MibTable* rules = store.table(ip.ruleEntry);
    MibTable* masks = store.table(ip.maskEntry);
    if (!rules || !masks || !rules->rowStatusColumn() || !masks->rowStatusColumn())
        return;
    // Every IP rule and its counter goes first, so exactly count rules remain afterwards.
    for (const OidVector& rule : store.rowInstances(*rules)) {
        eraseRow(store, *rules, rule);
        removeCounter(store, rule);
    }
    // At least 1, so that a zero or negative limit cannot divide by zero.
    const auto perProfile = std::size_t(std::max<std::int64_t>(1, rulesPerProfile(store)));
    for (std::size_t made = 0; made < count; ++made) {
        // Rules fill profiles in order: with 128 rules a profile, made = 130 gives profile 2, rule
        // 3. A missing mask is created for each profile reached.
        const auto profile = std::uint32_t(made / perProfile + 1);
        const auto access = std::uint32_t(made % perProfile + 1);
        if (!store.rowExists(*masks, {profile}))
            putActiveRow(store, *masks, {profile});
        putActiveRow(store, *rules, {profile, access});
        addCounter(store, {profile, access});
    }
}
