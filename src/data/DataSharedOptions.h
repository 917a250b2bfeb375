#pragma once
// Option lists that many descriptor tables share. Each is one object that the
// tables point at; all compare names without regard to case. They are built
// when the program loads, so no other object's static initialiser may use them.
#include "mgmtlib/NmOptionList.h"

namespace DataSharedOptions {

// 1 "enabled", 2 "disabled"
extern const NmOptionList enabledDisabled;
// TruthValue: 1 "true", 2 "false"
extern const NmOptionList trueFalse;
// 2 "disabled", 3 "enabled"
extern const NmOptionList disabledEnabledFrom2;
// RowStatus: 1 "active", 2 "notInService", 3 "notReady", 4 "createAndGo", 5 "createAndWait", 6 "destroy"
extern const NmOptionList rowStatus;
// the RowStatus values a row is created and removed with: 1 "active", 4 "createAndGo", 6 "destroy"
extern const NmOptionList rowStatusCreateDestroy;
// StorageType: 1 "other", 2 "volatile", 3 "nonVolatile", 4 "permanent", 5 "readOnly"
extern const NmOptionList storageType;
// start(2) of one-shot actions: 1 "other", 2 "start"
extern const NmOptionList otherStart;
// one-shot actions that name their resting value "none": 1 "none", 2 "start"
extern const NmOptionList noneStart;
// authentication server protocols: 1 "tacacs", 2 "xtacacs", 3 "tacacs-plus", 4 "RADIUS", 5 "none", 6 "other"
extern const NmOptionList serverProtocol;
// 1 "disabled", 2 "enabled"
extern const NmOptionList disabledEnabled;
// 1 "other", 2 "disabled", 3 "enabled"
extern const NmOptionList otherDisabledEnabled;
// cable diagnostics pair status: 0 "ok", 1 "open", 2 "short", 3 "open-short", 4 "crosstalk", 5 "unknown", 6 "count", 7 "no-cable", 8 "other"
extern const NmOptionList cablePairStatus;
// 1 "enable", 2 "disable"
extern const NmOptionList enableDisable;
// 1 "other", 2 "enabled", 3 "disabled"
extern const NmOptionList otherEnabledDisabled;
// what a save stores: 1 "other", 2 "cfg-id1", 3 "cfg-id2", 4 "log", 5 "all"
extern const NmOptionList saveTarget;
// SNMPv3 security levels: 1 "noAuthNoPriv", 2 "authNoPriv", 3 "authPriv"
extern const NmOptionList securityLevel;
// 802.1X authenticator PAE states: 1 "initialize", 2 "disconnected", 3 "connecting", 4 "authenticating", 5 "authenticated", 6 "aborting", 7 "held", 8 "forceAuth", 9 "forceUnauth"
extern const NmOptionList paeState;
// 802.1X backend authentication states: 1 "request", 2 "response", 3 "success", 4 "fail", 5 "timeout", 6 "idle", 7 "initialize"
extern const NmOptionList backendAuthState;
// 802.1X session terminate causes: 1 "supplicantLogoff", 2 "portFailure", 3 "supplicantRestart", 4 "reauthFailed", 5 "authControlForceUnauth", 6 "portReInit", 7 "portAdminDisabled", 999 "notTerminatedYet"
extern const NmOptionList sessionTerminateCause;
// LLDP management address interface subtypes: 1 "unknown", 2 "ifIndex", 3 "systemPortNumber"
extern const NmOptionList lldpManAddrIfSubtype;
// when an attack is notified: 1 "none", 2 "attackDetected", 3 "attackCleared", 4 "both"
extern const NmOptionList attackTrapMode;
// protocol VLAN group priority, -1 for none: -1 "-", 0 "0" ... 7 "7"
extern const NmOptionList groupPriority;

} // namespace DataSharedOptions
