#pragma once
// How the switch keeps its access profiles (ACL and CPU interface
// filtering) consistent:
//
// - a mask is created and destroyed, never changed in place: a set that
//   would change a column of an existing mask is inconsistentValue;
// - a rule is created only under an existing mask with its profile ID in
//   the matching mask table (else inconsistentValue), and a profile holds at
//   most "limit acl-rules-per-profile N" rules of one table (the profile
//   line; one more is resourceUnavailable);
// - destroying a mask removes the rules of its profile;
// - the ACL counter table has one row per ACL rule, coming and going with it;
// - the four ACL rule tables share "limit acl-rule-entries N" entries (a
//   rule past them is resourceUnavailable); the totals of used and unused
//   entries read what the tables hold.
//
// fillMasks and fillRules make large IP mask and rule tables for runs that
// need them (vrx-sim --acl-masks N, --acl-rules N).
#include <cstddef>
#include <cstdint>

class MibStore;

class AccessProfileRules {
public:
    // The profile's capacity name, and the capacity when the profile names none.
    static constexpr char RulesPerProfileLimit[] = "acl-rules-per-profile";
    static constexpr std::int64_t DefaultRulesPerProfile = 256;
    // The entries the ACL rule tables share, and their number when the
    // profile names none.
    static constexpr char RuleEntriesLimit[] = "acl-rule-entries";
    static constexpr std::int64_t DefaultRuleEntries = 1536;

    static void install(MibStore& store);
    // Leaves exactly the IP masks 1 to `count` (made active with their
    // defaults where missing; the rules of the masks removed go with them).
    static void fillMasks(MibStore& store, std::size_t count);
    // Replaces the IP rules by `count` rules, profile after profile, each
    // profile filled to its capacity, with the IP masks they need.
    static void fillRules(MibStore& store, std::size_t count);
};
