#include "sim/SystemRules.h"

#include "sim/MibStore.h"
#include "sim/StpTimerRelation.h"

namespace {

// The switch's own spanning-tree scalars (milliseconds).
const OidVector StpScalars = {1, 3, 6, 1, 4, 1, 32473, 12, 15, 1};
const OidVector StpMaxAge = {1, 3, 6, 1, 4, 1, 32473, 12, 15, 1, 3, 0};
const OidVector StpHelloTime = {1, 3, 6, 1, 4, 1, 32473, 12, 15, 1, 4, 0};
const OidVector StpForwardDelay = {1, 3, 6, 1, 4, 1, 32473, 12, 15, 1, 5, 0};
SnmpErrorStatus stpParametersAgree(const DeviceRules::ProposedValues& values, const OidVector&)
{
    const auto maxAge = values.number(StpMaxAge);
    const auto forwardDelay = values.number(StpForwardDelay);
    if (maxAge && forwardDelay && !StpTimerRelation::forwardDelayHolds(*maxAge, *forwardDelay))
        return SnmpErrorStatus::InconsistentValue;
    const auto hello = values.number(StpHelloTime);
    if (maxAge && hello && !StpTimerRelation::helloTimeHolds(*maxAge, *hello))
        return SnmpErrorStatus::InconsistentValue;
    return SnmpErrorStatus::NoError;
}

// SMTP client: "send" (1) on the test-message object sends a mail and reads
// "noAction" (2) again; the device refuses it while SMTP is disabled (2).
const OidVector SmtpScalars = {1, 3, 6, 1, 4, 1, 32473, 12, 29, 1};
const OidVector SmtpState = {1, 3, 6, 1, 4, 1, 32473, 12, 29, 1, 1, 0};
const OidVector SmtpSendTestMessage = {1, 3, 6, 1, 4, 1, 32473, 12, 29, 1, 7, 0};
constexpr std::int64_t Enabled = 3;
constexpr std::int32_t Send = 1;
constexpr std::int32_t NoAction = 2;

SnmpErrorStatus testMailNeedsSmtp(const DeviceRules::ProposedValues& values, const OidVector&)
{
    if (values.number(SmtpSendTestMessage) == Send && values.number(SmtpState) != Enabled)
        return SnmpErrorStatus::InconsistentValue;
    return SnmpErrorStatus::NoError;
}

// System log hosts: a host listens on UDP port 514 or on one from 6000 to 65535.
const OidVector SyslogHostEntry = {1, 3, 6, 1, 4, 1, 32473, 12, 12, 2, 1};
constexpr std::uint32_t SyslogUdpPortColumn = 5;

SnmpErrorStatus syslogPortAllowed(const DeviceRules::ProposedValues& values, const OidVector& row)
{
    OidVector cell = SyslogHostEntry;
    cell.push_back(SyslogUdpPortColumn);
    cell.insert(cell.end(), row.begin(), row.end());
    const auto port = values.number(cell);
    if (port && *port != 514 && (*port < 6000 || *port > 65535))
        return SnmpErrorStatus::WrongValue;
    return SnmpErrorStatus::NoError;
}

// Update files: "start", "delete" and "config-as-bootup-fw" on a file's
// control column act on the file at once; the control reads "inactive" (2).
const OidVector UpdateFileControl = {1, 3, 6, 1, 4, 1, 32473, 12, 1, 2, 1, 1, 8};
constexpr std::int32_t Inactive = 2;

} // namespace

void SystemRules::install(MibStore& store)
{
    DeviceRules& rules = store.rules();
    rules.addConsistencyCheck(StpScalars, stpParametersAgree);
    rules.addConsistencyCheck(SmtpScalars, testMailNeedsSmtp);
    rules.addConsistencyCheck(SyslogHostEntry, syslogPortAllowed);
    rules.addAction({SmtpSendTestMessage, MibValue::integer(NoAction), {}});
    rules.addAction({UpdateFileControl, MibValue::integer(Inactive), {}});
}
