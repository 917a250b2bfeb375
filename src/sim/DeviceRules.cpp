/*
 * Keeps the device's set rules in plain lists and answers lookups by instance. Each add call
 * appends, except addAction, which replaces an action already registered for the same object.
 * Lookups treat a registered OID as a prefix of the instance, so a column covers each of its
 * cells. readViewFor and actionFor return the first match in registration order, while
 * writeEffectsFor returns all matches.
 */
#include "sim/DeviceRules.h"

#include <algorithm>

std::optional<std::int64_t> DeviceRules::ProposedValues::number(const OidVector& oid) const
{
    // An absent value and a non-numeric one both come back empty.
    const auto found = value(oid);
    if (!found || !found->isNumeric())
        return std::nullopt;
    return found->numericValue();
}

void DeviceRules::addConsistencyCheck(OidVector group, ConsistencyCheck check, bool checksDestroyedRows)
{
    m_checks.push_back({std::move(group), std::move(check), checksDestroyedRows});
}

void DeviceRules::addWriteEffect(OidVector object, WriteEffect effect)
{
    m_writeEffects.emplace_back(std::move(object), std::move(effect));
}

void DeviceRules::addReadView(OidVector object, ReadView view)
{
    m_readViews.emplace_back(std::move(object), std::move(view));
}

std::vector<const DeviceRules::WriteEffect*> DeviceRules::writeEffectsFor(const OidVector& instance) const
{
    // These are pointers into m_writeEffects, valid only until another effect is added, since
    // emplace_back may move the vector's elements.
    std::vector<const WriteEffect*> effects;
    for (const auto& [object, effect] : m_writeEffects)
        if (MibOid::isPrefixOf(object, instance))
            effects.push_back(&effect);
    return effects;
}

const DeviceRules::ReadView* DeviceRules::readViewFor(const OidVector& instance) const
{
    for (const auto& [object, view] : m_readViews)
        if (MibOid::isPrefixOf(object, instance))
            return &view;
    return nullptr;
}

void DeviceRules::addAction(Action action)
{
    // Replacement needs the object OIDs to be equal, so a column and one of its cells stay two
    // actions. The replaced action keeps its place in the list.
    const auto same = std::find_if(m_actions.begin(), m_actions.end(),
                                   [&](const Action& other) { return other.object == action.object; });
    if (same != m_actions.end())
        *same = std::move(action);
    else
        m_actions.push_back(std::move(action));
}

const DeviceRules::Action* DeviceRules::actionFor(const OidVector& instance) const
{
    for (const Action& action : m_actions)
        if (MibOid::isPrefixOf(action.object, instance))
            return &action;
    return nullptr;
}

void DeviceRules::addRowFollower(OidVector entry, RowEffect effect)
{
    m_followers.push_back({std::move(entry), std::move(effect)});
}

std::optional<std::int64_t> DeviceRules::limit(const std::string& name) const
{
    const auto found = m_limits.find(name);
    if (found == m_limits.end())
        return std::nullopt;
    return found->second;
}

void DeviceRules::addGroupFollower(GroupFollower follower)
{
    m_groupFollowers.push_back(std::move(follower));
}

