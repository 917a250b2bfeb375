/*
 * Filters and counts requests for the agent. admit decides for each request, using a generator
 * seeded from the settings so drop patterns repeat across runs. setFailureFor picks a set's
 * failure status by OID prefix.
 */
#include "sim/FaultInjector.h"

FaultInjector::FaultInjector(const Settings& settings) : m_settings(settings), m_random(settings.seed) {}

bool FaultInjector::admit()
{
    const bool silent = m_settings.stopAfter && m_answered >= *m_settings.stopAfter;
    // Draw for every request so the pattern of drops depends only on the seed.
    const bool drop = m_settings.dropRate > 0.0 && m_unit(m_random) < m_settings.dropRate;
    if (silent || drop) {
        ++m_dropped;
        return false;
    }
    ++m_answered;
    return true;
}

std::optional<SnmpErrorStatus> FaultInjector::setFailureFor(const OidVector& instance) const
{
    for (const FailingSet& failing : m_settings.failingSets)
        if (MibOid::isPrefixOf(failing.object, instance))
            return failing.status;
    return std::nullopt;
}
