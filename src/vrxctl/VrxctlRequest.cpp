#include "vrxctl/VrxctlRequest.h"

#include "snmp/SnmpOid.h"
#include "snmp/SnmpVarBind.h"

void VrxctlRequest::storeReplyValue(int position, const SnmpVarBind& binding)
{
    if (binding.isException())
        missing.insert(position);
    else
        missing.remove(position);
    NmSNMPRequest::storeReplyValue(position, binding);
}

bool VrxctlRequest::columnEnded(const QString& columnOid, const QString& lastInstanceOid, const QString& receivedOid)
{
    const bool ended = NmSNMPRequest::columnEnded(columnOid, lastInstanceOid, receivedOid);
    // A get-next answered with the OID it asked for, or one before it: the
    // agent does not advance (an answer past it ends the column as it should).
    const QString asked = lastInstanceOid.isEmpty() ? columnOid : lastInstanceOid;
    if (ended && stuckAt.isEmpty() && SnmpOid::fromString(receivedOid) <= SnmpOid::fromString(asked))
        stuckAt = receivedOid;
    return ended;
}
