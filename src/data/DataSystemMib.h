#pragma once
// Descriptor tables of the generated windows. System time, system log, SMTP mail and cable
// diagnostics.
// Each table is ended by a record whose OID is null; index columns come first.
#include "mgmtlib/NmSNMPVarDescriptor.h"

namespace DataSystemMib {

// "Time Management" > "System Time"
extern const NmSNMPVarDescriptor timeSystemTime[];
// "System Log Management" > "Global Settings"
extern const NmSNMPVarDescriptor systemLogGlobalSettings[];
// "SMTP Management" > "SMTP Information Table"
extern const NmSNMPVarDescriptor smtpSmtpInformationTable[];
// "SMTP Management" > "Mail Receiver Table"
extern const NmSNMPVarDescriptor smtpMailReceiverTable[];
// "Cable Diagnostics"
extern const NmSNMPVarDescriptor cableDiagnostics[];

} // namespace DataSystemMib
