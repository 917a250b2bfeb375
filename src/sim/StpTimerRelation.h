#pragma once
// The timer relation every spanning-tree bridge keeps (times in hundredths
// of a second, or in milliseconds: the same figures):
//   2 x (forward delay - 100) >= max age >= 2 x (hello time + 100).
// A bridge refuses parameters that break it, whichever of them a set changes.
#include <cstdint>

struct StpTimerRelation {
    static bool forwardDelayHolds(std::int64_t maxAge, std::int64_t forwardDelay)
    {
        return 2 * (forwardDelay - 100) >= maxAge;
    }
    static bool helloTimeHolds(std::int64_t maxAge, std::int64_t helloTime) { return maxAge >= 2 * (helloTime + 100); }
};
