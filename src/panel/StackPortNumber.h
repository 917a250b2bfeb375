#pragma once
// The device numbers its ports globally, in blocks of 64 per stack unit:
// global port = (unit - 1) x 64 + port. Windows show a unit and a port and
// write the global number; this is the one place that converts.
struct UnitPort {
    int unit = 0;
    int port = 0;
    bool operator==(const UnitPort&) const = default;
};

class StackPortNumber {
public:
    // Port slots of one unit, as the port grids show them.
    static constexpr int PortsPerUnit = 64;

    static int Global(int unit, int port) { return (unit - 1) * PortsPerUnit + port; }
    // Unit and port of a global number: 64 is unit 1 port 64, 65 unit 2
    // port 1; 0 (no port) and below are unit 0 port 0.
    static UnitPort Split(int global)
    {
        if (global <= 0)
            return {};
        return {(global - 1) / PortsPerUnit + 1, (global - 1) % PortsPerUnit + 1};
    }
};
