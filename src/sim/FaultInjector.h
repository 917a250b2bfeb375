#pragma once
// Decides, per received request, whether the agent answers: the faults a
// reliability test asks for (drops at a given rate, silence after N answers),
// and which sets fail on purpose (--fail-set).
#include "sim/MibOid.h"
#include "sim/SnmpErrorStatus.h"

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

class FaultInjector {
public:
    // A set that names this object, or an instance below it, fails with
    // this status.
    struct FailingSet {
        OidVector object;
        SnmpErrorStatus status = SnmpErrorStatus::CommitFailed;
    };
    struct Settings {
        int delayMs = 0;
        double dropRate = 0.0;
        std::optional<std::uint64_t> stopAfter;
        bool stuckGetNext = false;
        std::uint32_t seed = 1;
        std::vector<FailingSet> failingSets;
    };

    explicit FaultInjector(const Settings& settings);

    // True when the request just received is to be answered (and counted).
    bool admit();

    int delayMs() const { return m_settings.delayMs; }
    bool stuckGetNext() const { return m_settings.stuckGetNext; }
    // The status a set of this instance is to fail with; the first
    // matching --fail-set wins.
    std::optional<SnmpErrorStatus> setFailureFor(const OidVector& instance) const;
    std::uint64_t answered() const { return m_answered; }
    std::uint64_t dropped() const { return m_dropped; }

private:
    Settings m_settings;
    std::mt19937 m_random;
    std::uniform_real_distribution<double> m_unit{0.0, 1.0};
    std::uint64_t m_answered = 0;
    std::uint64_t m_dropped = 0;
};
