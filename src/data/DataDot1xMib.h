#pragma once
// Descriptor tables of the generated windows. Port-based and MAC-based 802.1X authentication and
// the RADIUS client.
// Each table is ended by a record whose OID is null; index columns come first.
#include "mgmtlib/NmSNMPVarDescriptor.h"

namespace DataDot1xMib {

// "Authentication Mode Settings"
extern const NmSNMPVarDescriptor authenticationModeSettings[];
// "802.1X" > "Configuration"
extern const NmSNMPVarDescriptor dot1xConfiguration[];
// "802.1X" > "Port Table"
extern const NmSNMPVarDescriptor dot1xPortTable[];
// "802.1X" > "Port Configuration"
extern const NmSNMPVarDescriptor dot1xPortConfiguration[];
// "802.1X" > "Port Statistics"
extern const NmSNMPVarDescriptor dot1xPortStatistics[];
// "802.1X" > "Port Diagnostics"
extern const NmSNMPVarDescriptor dot1xPortDiagnostics[];
// "802.1X" > "Port Session Statistics"
extern const NmSNMPVarDescriptor dot1xPortSessionStatistics[];
// "802.1X" > "MAC_Based Authentication" > "State Table"
extern const NmSNMPVarDescriptor dot1xMacBasedAuthenticationStateTable[];
// "802.1X" > "MAC_Based Authentication" > "Session Information"
extern const NmSNMPVarDescriptor dot1xMacBasedAuthenticationSessionInformation[];
// "RADIUS Management" > "RADIUS Control"
extern const NmSNMPVarDescriptor radiusRadiusControl[];
// "RADIUS Management" > "RADIUS Command"
extern const NmSNMPVarDescriptor radiusRadiusCommand[];
// "RADIUS Management" > "RADIUS Server Table"
extern const NmSNMPVarDescriptor radiusRadiusServerTable[];
// "RADIUS Management" > "Authentication Information"
extern const NmSNMPVarDescriptor radiusAuthenticationInformation[];
// "RADIUS Management" > "Authentication Table"
extern const NmSNMPVarDescriptor radiusAuthenticationTable[];
// "RADIUS Management" > "Authenticated Port Table"
extern const NmSNMPVarDescriptor radiusAuthenticatedPortTable[];

} // namespace DataDot1xMib
