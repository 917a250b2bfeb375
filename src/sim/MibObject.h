#pragma once
// One object instance of the store: its value, who may write it, which
// values it accepts, and, for values that follow the device's state (uptime,
// LEDs), the name of the source that computes them at read time.
#include "sim/MibValue.h"
#include "sim/ValueConstraint.h"

#include <string>

enum class MibAccess : std::uint8_t { ReadOnly, ReadWrite, ReadCreate };

struct MibObject {
    MibValue value;
    MibAccess access = MibAccess::ReadOnly;
    ValueConstraint constraint;
    std::string dynamicSource;

    bool writable() const { return access != MibAccess::ReadOnly && dynamicSource.empty(); }
};
