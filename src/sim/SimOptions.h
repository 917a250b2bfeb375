#pragma once
// The command line of vrx-sim.
#include "sim/FaultInjector.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct SimUser {
    std::string name;
    std::string authProtocol; // empty for noAuthNoPriv; MD5, SHA, SHA-224 ... SHA-512
    std::string authPassword;
    std::string privProtocol; // empty without privacy; DES or AES
    std::string privPassword;
};

class SimOptions {
public:
    // Fills the options from argv; false with a message in *error on a
    // malformed command line. --help and --version set the flags below.
    bool parse(const std::vector<std::string>& arguments, std::string* error);
    static std::string helpText();

    bool help = false;
    bool version = false;
    bool checkOnly = false;
    bool exitWithParent = false;
    std::string listenHost = "127.0.0.1";
    std::uint16_t listenPort = 16100;
    std::string readCommunity = "tandem";
    std::string writeCommunity = "harbour";
    std::vector<SimUser> users;
    std::string stateDir; // empty: a temporary folder, removed at exit
    std::string profilePath; // empty: the profile installed beside the program
    std::size_t fdbEntries = 8;
    static constexpr std::size_t MaxLldpRemotes = 100000;
    int lldpRemotes = -1; // --lldp-remotes; -1: the switch's default
    std::size_t staticVlans = 0; // --vlans; 0: the profile's VLANs alone
    // IP rules of the ACL (with their masks) made at start; none: the
    // table as the profile and the filler leave it.
    std::optional<std::size_t> aclRules;
    // IP masks of the ACL made at start (profile IDs 1 to N); none: as the
    // profile and the filler leave them.
    static constexpr std::size_t MaxAclMasks = 512;
    std::optional<std::size_t> aclMasks;
    std::optional<std::size_t> igmpGroups; // --igmp-groups; none: the usual few
    int delayMs = 0;
    double dropRate = 0.0;
    std::optional<std::uint64_t> stopAfter;
    bool stuckGetNext = false;
    std::uint32_t seed = 1;
    std::vector<FaultInjector::FailingSet> failingSets; // --fail-set, in the order given
    std::string setLogPath;                             // --log-sets; empty: no log
};
