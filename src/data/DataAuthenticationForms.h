#pragma once
// Descriptor tables of the dedicated authentication windows: login and enable
// method lists, authentication servers and server group members.
// Each table is ended by a record whose OID is null; index columns come first.
#include "mgmtlib/NmSNMPVarDescriptor.h"

namespace DataAuthenticationForms {

// TLoginMethodListForm: the login method lists, four methods each (list kind 3, one index)
extern const NmSNMPVarDescriptor loginMethodListTable[];
// TEnableMethodForm: the enable method lists, four methods each (list kind 3, one index)
extern const NmSNMPVarDescriptor enableMethodListTable[];
// TServerInformationForm: the authentication servers (list kind 3, two indexes)
extern const NmSNMPVarDescriptor serverInformationTable[];
// TfrmACCServerCtrl: the members of the server groups (list kind 3, three indexes)
extern const NmSNMPVarDescriptor serverGroupMemberTable[];

} // namespace DataAuthenticationForms
