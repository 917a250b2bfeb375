#pragma once
// What the switch does on its own: values that follow time and state
// (uptime, front panel LEDs with link and activity, next free VLAN), and
// what follows a committed set (the action objects' effects, the current
// VLAN table mirrors the active static VLANs, a port's operational state
// follows its admin state).
#include "sim/MibOid.h"
#include "sim/MibValue.h"

#include <chrono>
#include <map>
#include <set>
#include <string>

class MibStore;
struct MibObject;
class SetTransaction;

class DeviceBehaviour {
public:
    static constexpr int PortCount = 18;
    // Front panel LED octets: power, console, then two per port; the two
    // combo ports (17, 18) have a copper and a fibre pair each.
    static constexpr int LedOctetCount = 42;
    // Every port list of the device has this many octets: the 64 port slots
    // of its one unit (the module's port grids show 64 boxes), the first 18
    // bits being its ports. Shorter writes are zero-padded to it.
    static constexpr int PortListOctets = 8;

    explicit DeviceBehaviour(MibStore& store);

    // Names a profile may give as '@name' values.
    static std::set<std::string> dynamicSources();

    // Takes the state the profile gives as the device's wiring (which ports
    // have a cable) and builds the derived tables.
    void start();

    // The value a read of the instance returns: the stored one, the
    // computed one, or the device rules' view of it.
    MibValue valueOf(const OidVector& instance, const MibObject& object) const;

    void afterCommit(const SetTransaction& transaction);

    // Hundredths of a second since start().
    std::uint32_t uptime() const;
    std::string frontPanelLeds() const;

private:
    // True when an action object was written.
    bool runActions(const SetTransaction& transaction);
    void runFollowers(const SetTransaction& transaction);
    void syncCurrentVlans();
    void followAdminStatus(std::uint32_t port);
    std::int32_t integerAt(const OidVector& oid, std::int32_t fallback) const;
    std::int32_t nextFreeVlan() const;
    std::uint32_t vlanCount() const;

    MibStore& m_store;
    std::chrono::steady_clock::time_point m_started;
    std::map<std::uint32_t, std::int32_t> m_cabledOperStatus;
};
