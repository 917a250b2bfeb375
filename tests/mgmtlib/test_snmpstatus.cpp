/*
 * Checks that NmSNMPStatus turns raw status values into the library's error numbers, and that the
 * number, its message and the NmSNMPError built from it agree. Each parameterized case goes from
 * status to number to text, and error() must carry the same pair; a separate test looks up message
 * texts by number directly.
 */
#include "mgmtlib/NmMessageCatalogue.h"
#include "mgmtlib/NmSNMPError.h"
#include "mgmtlib/NmSNMPStatus.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

struct StatusCase {
    int status;
    int number;
    const char* message;
};

class StatusMapping : public ::testing::TestWithParam<StatusCase> {};

TEST_P(StatusMapping, GivesNumberAndText)
{
    // Resets the catalogue before each case so every lookup starts from the same state.
    NmMessageCatalogue::resetAll();
    const StatusCase& c = GetParam();
    EXPECT_EQ(NmSNMPStatus::errorNumber(c.status), c.number) << c.status;
    EXPECT_EQ(NmSNMPStatus::message(c.number), QString::fromLatin1(c.message)) << c.status;
    const NmSNMPError e = NmSNMPStatus::error(c.number);
    EXPECT_EQ(e.code, c.number);
    EXPECT_EQ(e.message, QString::fromLatin1(c.message));
}

// The table marks each range by its edges: statuses 1 to 18 become -101 to -118, -1402 to -1418
// become -201 to -217, 1401 to 1414 become -301 to -314 and -1 to -23 become -401 to -423, while
// the next value past each range falls back to -528; 0, 1400 and -1401 all give 0.
INSTANTIATE_TEST_SUITE_P(
    Table, StatusMapping,
    ::testing::Values(StatusCase{0, 0, "Ok!"}, StatusCase{1400, 0, "Ok!"}, StatusCase{-1401, 0, "Ok!"},
                      StatusCase{1, -101, "(SNMP) Response PDU Too Big!"},
                      StatusCase{2, -102, "(SNMP) Variable does not exist!"},
                      StatusCase{18, -118, "(SNMP) Cannot create variable, Inconsistent Name!"},
                      StatusCase{19, -528, "Unknown error code!"},
                      StatusCase{-1402, -201, "(SNMPv3) Unsupported Security Model!"},
                      StatusCase{-1418, -217, "(SNMPv3) Report sent!"},
                      StatusCase{-1419, -528, "Unknown error code!"},
                      StatusCase{1401, -301, "(SNMPv3USM) error!"},
                      StatusCase{1413, -313, "(SNMPv3USM) Unsupported PrivProtocol!"},
                      StatusCase{1414, -314, "(SNMPv3USM) Address error!"},
                      StatusCase{1415, -528, "Unknown error code!"},
                      StatusCase{-1, -401, "(SNMPClass) Operation failed!"},
                      StatusCase{-5, -405, "(SNMPClass) SNMP request timed out!"},
                      StatusCase{-23, -423, "(SNMPClass) Blocked Mode Shutdown!"},
                      StatusCase{-24, -528, "Unknown error code!"},
                      StatusCase{-100, -528, "Unknown error code!"}));

TEST(StatusText, LibraryNumbers)
{
    NmMessageCatalogue::resetAll();
    EXPECT_EQ(NmSNMPStatus::message(-509), QStringLiteral("Invalid IP Address or DNS name!"));
    EXPECT_EQ(NmSNMPStatus::message(-515), QStringLiteral("Bad item type of SNMP variable list!"));
    EXPECT_EQ(NmSNMPStatus::message(-528), QStringLiteral("Unknown error code!"));
    EXPECT_EQ(NmSNMPStatus::message(NmSNMPStatus::WalkNotAdvancing),
              QStringLiteral("The table is incomplete: the agent does not advance the walk!"));
    // A number with no entry gets the same text as -528.
    EXPECT_EQ(NmSNMPStatus::message(12345), QStringLiteral("Unknown error code!"));
}

} // namespace
