#include "sim/DeviceRules.h"

#include <algorithm>

std::optional<std::int64_t> DeviceRules::ProposedValues::number(const OidVector& oid) const
{
    const auto found = value(oid);
    if (!found || !found->isNumeric())
        return std::nullopt;
    return found->numericValue();
}

void DeviceRules::addConsistencyCheck(OidVector group, ConsistencyCheck check)
{
    m_checks.push_back({std::move(group), std::move(check)});
}

void DeviceRules::addAction(Action action)
{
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

void DeviceRules::addRowCreation(RowCreation creation)
{
    m_rowCreations.push_back(std::move(creation));
}
