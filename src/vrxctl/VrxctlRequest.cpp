/*
 * Tracks reply positions that came back as exceptions, clearing those that later carry values.
 */
#include "vrxctl/VrxctlRequest.h"

#include "snmp/SnmpVarBind.h"

void VrxctlRequest::storeReplyValue(int position, const SnmpVarBind& binding)
{
    if (binding.isException())
        missing.insert(position);
    else
        missing.remove(position);
    NmSNMPRequest::storeReplyValue(position, binding);
}
