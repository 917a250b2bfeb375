#pragma once
// Decides, per received request, whether the agent answers: the faults a
// reliability test asks for (drops at a given rate, silence after N answers).
#include <cstdint>
#include <optional>
#include <random>

class FaultInjector {
public:
    struct Settings {
        int delayMs = 0;
        double dropRate = 0.0;
        std::optional<std::uint64_t> stopAfter;
        bool stuckGetNext = false;
        std::uint32_t seed = 1;
    };

    explicit FaultInjector(const Settings& settings);

    // True when the request just received is to be answered (and counted).
    bool admit();

    int delayMs() const { return m_settings.delayMs; }
    bool stuckGetNext() const { return m_settings.stuckGetNext; }
    std::uint64_t answered() const { return m_answered; }
    std::uint64_t dropped() const { return m_dropped; }

private:
    Settings m_settings;
    std::mt19937 m_random;
    std::uniform_real_distribution<double> m_unit{0.0, 1.0};
    std::uint64_t m_answered = 0;
    std::uint64_t m_dropped = 0;
};
