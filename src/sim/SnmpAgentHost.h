#pragma once
// The SNMP agent around the store, on Net-SNMP's agent library: one handler
// answers get, get-next (and so get-bulk) and the set phases for the whole
// tree; communities and USM users are configured in memory, so no secret is
// written to disk; the transport is wrapped so that faults can drop or delay
// requests before they are parsed.
#include "sim/MibOid.h"

#include <csignal>
#include <cstdint>
#include <memory>
#include <string>

class DeviceBehaviour;
class MibValue;
struct MibObject;
class FaultInjector;
class MibStore;
class SetLogWriter;
class SimOptions;

class SnmpAgentHost {
public:
    // setLog: where SET requests are recorded (--log-sets); may be null.
    SnmpAgentHost(MibStore& store, DeviceBehaviour& behaviour, FaultInjector& faults, SetLogWriter* setLog = nullptr);
    ~SnmpAgentHost();
    SnmpAgentHost(const SnmpAgentHost&) = delete;
    SnmpAgentHost& operator=(const SnmpAgentHost&) = delete;

    // Starts the agent with its state in stateDir; false with a message
    // when it cannot (address in use, bad folder).
    bool open(const SimOptions& options, const std::string& stateDir, std::string* error);
    // The UDP port the agent listens on (the system's choice for port 0).
    std::uint16_t boundPort() const { return m_boundPort; }
    // Answers requests until *stop becomes non-zero (set by a signal).
    void run(const volatile std::sig_atomic_t* stop);
    // Saves the persistent state and releases Net-SNMP.
    void close();

    // Entry points of the C callbacks; not for other callers.
    int handleRequests(void* requestInfo, void* requests);
    bool admitMessage();
    // Sends the tooBig answer to a read (the request's PDU, consumed) and
    // logs one line.
    void answerTooBig(void* session, void* requestPdu);
    // That line's text: the request and the message size it did not fit.
    std::string tooBigNote(const void* requestPdu) const;

private:
    struct PendingSet;

    // One line of the set log for a SET that passed the access checks.
    void recordSet(const void* pdu);
    // What the agent answers for a stored object: the engine's own values
    // for the snmpEngine group, else the device's.
    MibValue valueOf(const OidVector& instance, const MibObject& object) const;

    MibStore& m_store;
    DeviceBehaviour& m_behaviour;
    FaultInjector& m_faults;
    SetLogWriter* m_setLog = nullptr;
    bool m_open = false;
    std::uint16_t m_boundPort = 0;
    std::size_t m_transportMaxSize = 0; // the longest message the agent sends
    const volatile std::sig_atomic_t* m_stop = nullptr;
    std::unique_ptr<PendingSet> m_pendingSet;
};
