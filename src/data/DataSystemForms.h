#pragma once
// Descriptor tables of the remaining dedicated system windows: spanning-tree
// control and algorithm, SMTP, system log hosts, the agent's supported update
// files and the member switches of a switch cluster.
// Each table is ended by a record whose OID is null; index columns come first.
#include "mgmtlib/NmSNMPVarDescriptor.h"

namespace DataSystemForms {

// TSTP_Info: version and the six bridge parameters with hello time (scalars), written
// unless the version is mstp
extern const NmSNMPVarDescriptor stpParameters[];
// TSTP_Info: version and the five bridge parameters without hello time (scalars),
// written when the version is mstp
extern const NmSNMPVarDescriptor stpParametersWithoutHelloTime[];
// TSTP_Info and the main window: the spanning-tree version (one scalar)
extern const NmSNMPVarDescriptor stpVersion[];
// TSTP_Info and TSpanningTreeAlgorithmForm: the spanning-tree state (one scalar)
extern const NmSNMPVarDescriptor stpState[];
// TSMTPControlForm: the SMTP client and its test mail (scalars)
extern const NmSNMPVarDescriptor smtpControl[];
// TSystemLogServerForm: the system log hosts (list kind 3, one index)
extern const NmSNMPVarDescriptor systemLogHostTable[];
// TfrmAgentSupportedUpdateFiles: the files the agent can load or save (list kind 3, one index)
extern const NmSNMPVarDescriptor agentSupportedUpdateFiles[];
// TMSInformationForm: the member switches of the cluster, their passwords left out (list kind 3, one index)
extern const NmSNMPVarDescriptor memberSwitchTable[];
// TMSInformationForm, written by its member dialog: one member switch (list kind 1, one
// index; the dialog sets the member ID as instance suffix)
extern const NmSNMPVarDescriptor memberSwitchEntry[];

} // namespace DataSystemForms
