/*
 * Builds the option lists that DataSharedOptions.h exports. Each pair array stays private in the
 * unnamed namespace, and each exported NmOptionList is made from one array whose last pair has a
 * null name. Descriptor tables elsewhere point at these objects, so changing a pair here changes
 * every column that uses that list.
 */
#include "data/DataSharedOptions.h"

namespace DataSharedOptions {

namespace {

const NmOptionPair enabledDisabledPairs[] = {{1, "enabled"}, {2, "disabled"}, {0, nullptr}};
const NmOptionPair trueFalsePairs[] = {{1, "true"}, {2, "false"}, {0, nullptr}};
// This list has the same two names as enabledDisabled and disabledEnabled but on other numbers. A
// device value of 2 reads disabled under enabledDisabled and under this list, but enabled under
// disabledEnabled, so a column must use the list that matches its numbering.
const NmOptionPair disabledEnabledFrom2Pairs[] = {{2, "disabled"}, {3, "enabled"}, {0, nullptr}};
const NmOptionPair rowStatusPairs[] = {{1, "active"}, {2, "notInService"}, {3, "notReady"}, {4, "createAndGo"}, {5, "createAndWait"}, {6, "destroy"}, {0, nullptr}};
// This list keeps the RowStatus numbers for the three values it has, so 4 means createAndGo here
// and in rowStatus alike; 2, 3 and 5 have no name here.
const NmOptionPair rowStatusCreateDestroyPairs[] = {{1, "active"}, {4, "createAndGo"}, {6, "destroy"}, {0, nullptr}};
const NmOptionPair storageTypePairs[] = {{1, "other"}, {2, "volatile"}, {3, "nonVolatile"}, {4, "permanent"}, {5, "readOnly"}, {0, nullptr}};
const NmOptionPair otherStartPairs[] = {{1, "other"}, {2, "start"}, {0, nullptr}};
const NmOptionPair noneStartPairs[] = {{1, "none"}, {2, "start"}, {0, nullptr}};
const NmOptionPair serverProtocolPairs[] = {{1, "tacacs"}, {2, "xtacacs"}, {3, "tacacs-plus"}, {4, "RADIUS"}, {5, "none"}, {6, "other"}, {0, nullptr}};
const NmOptionPair disabledEnabledPairs[] = {{1, "disabled"}, {2, "enabled"}, {0, nullptr}};
const NmOptionPair otherDisabledEnabledPairs[] = {{1, "other"}, {2, "disabled"}, {3, "enabled"}, {0, nullptr}};
// This list starts at 0 ok, the same value as the end pair, so only the null name tells the end
// pair apart.
const NmOptionPair cablePairStatusPairs[] = {{0, "ok"}, {1, "open"}, {2, "short"}, {3, "open-short"}, {4, "crosstalk"}, {5, "unknown"}, {6, "count"}, {7, "no-cable"}, {8, "other"}, {0, nullptr}};
const NmOptionPair enableDisablePairs[] = {{1, "enable"}, {2, "disable"}, {0, nullptr}};
const NmOptionPair otherEnabledDisabledPairs[] = {{1, "other"}, {2, "enabled"}, {3, "disabled"}, {0, nullptr}};
const NmOptionPair saveTargetPairs[] = {{1, "other"}, {2, "cfg-id1"}, {3, "cfg-id2"}, {4, "log"}, {5, "all"}, {0, nullptr}};
const NmOptionPair securityLevelPairs[] = {{1, "noAuthNoPriv"}, {2, "authNoPriv"}, {3, "authPriv"}, {0, nullptr}};
const NmOptionPair paeStatePairs[] = {{1, "initialize"}, {2, "disconnected"}, {3, "connecting"}, {4, "authenticating"}, {5, "authenticated"}, {6, "aborting"}, {7, "held"}, {8, "forceAuth"}, {9, "forceUnauth"}, {0, nullptr}};
const NmOptionPair backendAuthStatePairs[] = {{1, "request"}, {2, "response"}, {3, "success"}, {4, "fail"}, {5, "timeout"}, {6, "idle"}, {7, "initialize"}, {0, nullptr}};
// The values jump from 7 to 999, so this list is not a dense range; 999 pairs with
// notTerminatedYet.
const NmOptionPair sessionTerminateCausePairs[] = {{1, "supplicantLogoff"}, {2, "portFailure"}, {3, "supplicantRestart"}, {4, "reauthFailed"}, {5, "authControlForceUnauth"}, {6, "portReInit"}, {7, "portAdminDisabled"}, {999, "notTerminatedYet"}, {0, nullptr}};
const NmOptionPair lldpManAddrIfSubtypePairs[] = {{1, "unknown"}, {2, "ifIndex"}, {3, "systemPortNumber"}, {0, nullptr}};
const NmOptionPair attackTrapModePairs[] = {{1, "none"}, {2, "attackDetected"}, {3, "attackCleared"}, {4, "both"}, {0, nullptr}};
// Here -1 pairs with "-" and comes ahead of 0 "0" through 7 "7". As with the cable list, 0 is a
// real value here and not the end mark.
const NmOptionPair groupPriorityPairs[] = {{-1, "-"}, {0, "0"}, {1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "5"}, {6, "6"}, {7, "7"}, {0, nullptr}};

} // namespace

// Built at load time in this order and destroyed at exit in reverse order.
const NmOptionList enabledDisabled(enabledDisabledPairs);
const NmOptionList trueFalse(trueFalsePairs);
const NmOptionList disabledEnabledFrom2(disabledEnabledFrom2Pairs);
const NmOptionList rowStatus(rowStatusPairs);
const NmOptionList rowStatusCreateDestroy(rowStatusCreateDestroyPairs);
const NmOptionList storageType(storageTypePairs);
const NmOptionList otherStart(otherStartPairs);
const NmOptionList noneStart(noneStartPairs);
const NmOptionList serverProtocol(serverProtocolPairs);
const NmOptionList disabledEnabled(disabledEnabledPairs);
const NmOptionList otherDisabledEnabled(otherDisabledEnabledPairs);
const NmOptionList cablePairStatus(cablePairStatusPairs);
const NmOptionList enableDisable(enableDisablePairs);
const NmOptionList otherEnabledDisabled(otherEnabledDisabledPairs);
const NmOptionList saveTarget(saveTargetPairs);
const NmOptionList securityLevel(securityLevelPairs);
const NmOptionList paeState(paeStatePairs);
const NmOptionList backendAuthState(backendAuthStatePairs);
const NmOptionList sessionTerminateCause(sessionTerminateCausePairs);
const NmOptionList lldpManAddrIfSubtype(lldpManAddrIfSubtypePairs);
const NmOptionList attackTrapMode(attackTrapModePairs);
const NmOptionList groupPriority(groupPriorityPairs);

} // namespace DataSharedOptions
