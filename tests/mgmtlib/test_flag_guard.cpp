// The guard over the descriptor flags that windows switch between writable
// and excluded to choose what one write sends.
#include "mgmtlib/NmSNMPVarDescriptor.h"
#include "mgmtlib/NmSNMPVarList.h"
#include "mgmtlib/NmVarFlagGuard.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace {

// An index column, four writable columns and a read-only one.
const NmSNMPVarDescriptor Row[] = {
    {" ", "VLAN Index", NmSyntax::Gauge32, NmVarFlag::Index},
    {"1.3.6.1.2.1.17.7.1.4.3.1.1", "Name", NmSyntax::DisplayString, NmVarFlag::ReadWrite},
    {"1.3.6.1.2.1.17.7.1.4.3.1.2", "Egress Ports", NmSyntax::BitString, NmVarFlag::ReadWrite},
    {"1.3.6.1.2.1.17.7.1.4.3.1.3", "Forbidden Egress Ports", NmSyntax::BitString, NmVarFlag::ReadWrite},
    {"1.3.6.1.2.1.17.7.1.4.3.1.5", "Row Status", NmSyntax::Integer, NmVarFlag::ReadWrite},
    {"1.3.6.1.2.1.17.7.1.4.2.1.3", "Creation Time", NmSyntax::TimeTicks, NmVarFlag::Readable},
    {}};

std::vector<std::uint32_t> flagsOf(const NmSNMPVarList& list)
{
    std::vector<std::uint32_t> flags;
    for (int i = 0; i < list.count(); ++i)
        flags.push_back(list[i].flags);
    return flags;
}

const std::vector<std::uint32_t> Designed{1, 6, 6, 6, 6, 2};

TEST(FlagGuard, ChoosesTheColumnsOfOneWrite)
{
    NmSNMPVarList list(Row, NmSNMPVarList::Table, 1);
    NmVarFlagGuard guard(list);

    const struct {
        std::initializer_list<int> sent;
        std::vector<std::uint32_t> flags;
    } cases[] = {
        {{1}, {1, 6, 32, 32, 32, 2}},
        {{2, 4}, {1, 32, 6, 32, 6, 2}},
        {{}, {1, 32, 32, 32, 32, 2}},
        {{0, 5, 9}, {1, 32, 32, 32, 32, 2}}, // index, read-only and unknown positions are not writes
    };
    for (const auto& c : cases) {
        guard.sendOnly(c.sent);
        EXPECT_EQ(flagsOf(list), c.flags);
    }
    guard.restore();
    EXPECT_EQ(flagsOf(list), Designed);

    guard.exclude({3, 7});
    EXPECT_EQ(flagsOf(list), (std::vector<std::uint32_t>{1, 6, 6, 32, 6, 2}));
    guard.include({3});
    EXPECT_EQ(flagsOf(list), Designed);
}

TEST(FlagGuard, PutsTheFlagsBackOnEveryWayOut)
{
    NmSNMPVarList list(Row, NmSNMPVarList::Table, 1);

    // A write sequence that fails in its third step.
    const auto failingSequence = [&list] {
        NmVarFlagGuard guard(list);
        guard.sendOnly({1});
        guard.sendOnly({2});
        throw std::runtime_error("SNMP: commitFailed");
    };
    EXPECT_THROW(failingSequence(), std::runtime_error);
    EXPECT_EQ(flagsOf(list), Designed);

    // A sequence that returns early.
    const auto earlyReturn = [&list](bool stop) {
        NmVarFlagGuard guard(list);
        guard.exclude({1, 2, 3, 4});
        if (stop)
            return;
        guard.include({1});
    };
    earlyReturn(true);
    EXPECT_EQ(flagsOf(list), Designed);

    // Flags a window had switched before the guard are what it puts back.
    list[2].flags = NmVarFlag::Excluded;
    {
        NmVarFlagGuard guard(list);
        guard.exclude({1});
        EXPECT_EQ(guard.savedFlags(2), 32u);
    }
    EXPECT_EQ(flagsOf(list), (std::vector<std::uint32_t>{1, 6, 32, 6, 6, 2}));
}

} // namespace
