#pragma once
// Windows choose what one write sends by switching descriptors between
// writable (6) and excluded (32). The guard remembers every descriptor's
// flags when it is made and puts them back when it goes, on every way out
// of the scope, an exception included; restore() puts them back earlier
// (before the read that follows a write sequence, which must see every
// column again).
//
//   NmVarFlagGuard flags(binding->Request.varList);
//   flags.sendOnly({1});       // index and column 1
//   binding->Set(false, true);
//   flags.sendOnly({2});
//   binding->Set(false, true);
//   flags.restore();
//   binding->Get();
#include <cstdint>
#include <initializer_list>
#include <vector>

class NmSNMPVarList;

class NmVarFlagGuard {
public:
    explicit NmVarFlagGuard(NmSNMPVarList& list);
    ~NmVarFlagGuard();
    NmVarFlagGuard(const NmVarFlagGuard&) = delete;
    NmVarFlagGuard& operator=(const NmVarFlagGuard&) = delete;

    // Leaves these positions out of the next requests (flags 32).
    void exclude(std::initializer_list<int> positions);
    // Takes these positions back in with the flags they had when the guard
    // was made.
    void include(std::initializer_list<int> positions);
    // Of the columns that were writable when the guard was made, only these
    // are sent; the others are left out. Index columns stay as they are.
    void sendOnly(std::initializer_list<int> positions);
    // Every descriptor gets its remembered flags back; the guard stays and
    // restores again when it goes.
    void restore();

    // The flags a position had when the guard was made.
    std::uint32_t savedFlags(int position) const;

private:
    bool inRange(int position) const;

    NmSNMPVarList& m_list;
    std::vector<std::uint32_t> m_saved;
};
