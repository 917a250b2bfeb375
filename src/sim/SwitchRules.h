#pragma once
// The VRX-9000-S's own rules for sets, in one place: which groups of
// objects must agree with each other before a set commits, and which
// objects are actions that go back to rest after a write. The windows of
// the module add theirs here as they come.
#include <set>
#include <string>

class MibStore;

class SwitchRules {
public:
    static void install(MibStore& store);
    // The capacities the rules read ("limit NAME NUMBER" in a profile); a
    // profile that names another is refused.
    static std::set<std::string> limitNames();
};
