#pragma once
// A request or reply: variable bindings, the reply's error status and
// index, and the SNMPv3 scope (security level, context name and engine ID;
// kept for every version, used on the wire by SNMPv3 only).
#include "snmp/SnmpVarBind.h"

#include <QByteArray>
#include <cstdint>
#include <vector>

class SnmpPdu {
public:
    std::vector<SnmpVarBind> bindings;

    // Filled from a reply: PDU error status (0 noError, 1 tooBig ... 18
    // inconsistentName) and the 1-based index of the binding it names.
    std::int32_t errorStatus = 0;
    std::int32_t errorIndex = 0;

    // A GETBULK request's fields (the places of error status and index on
    // the wire): bindings answered once, and answers per remaining binding.
    std::int32_t nonRepeaters = 0;
    std::int32_t maxRepetitions = 0;

    // 1 noAuthNoPriv, 2 authNoPriv, 3 authPriv.
    std::int32_t securityLevel = 1;
    QByteArray contextName;
    QByteArray contextEngineId; // raw octets; empty = the agent's own engine

    void add(const SnmpVarBind& binding) { bindings.push_back(binding); }
    void add(const SnmpOid& oid) { bindings.emplace_back(oid); }
    std::size_t size() const { return bindings.size(); }
};
