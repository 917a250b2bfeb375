#include "sim/SnmpAgentHost.h"

#include "sim/DeviceBehaviour.h"
#include "sim/FaultInjector.h"
#include "sim/MibStore.h"
#include "sim/SetLogWriter.h"
#include "sim/SetTransaction.h"
#include "sim/SimOptions.h"

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>
#include <net-snmp/agent/net-snmp-agent-includes.h>

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <sys/socket.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

// The agent library's session of the listening transports; not in its
// installed headers but part of its interface since 5.0.
extern "C" netsnmp_session* main_session;

// The agent library asks TCP wrappers whether a peer may talk to it, reading
// /etc/hosts.allow and /etc/hosts.deny for every request: most of the time
// an answer takes. The simulator serves tests and demos on loopback and does
// no host access control (its --help says so): this definition takes the
// place of the wrappers' own and lets every peer in.
extern "C" int hosts_ctl(char*, char*, char*, char*)
{
    return 1;
}

struct SnmpAgentHost::PendingSet {
    const void* request = nullptr; // the agent's record of the PDU being set
    SetTransaction transaction;
    std::vector<int> varbindIndex; // of each binding added, as the agent numbers them
    bool validated = false;
    bool failureReported = false;
    std::optional<SetTransaction::Failure> failure;
    bool committed = false;

    PendingSet(MibStore& store, const void* pdu) : request(pdu), transaction(store) {}
};

namespace {

const char* const AppName = "vrx-sim";
SnmpAgentHost* g_host = nullptr;
int (*g_originalRecv)(netsnmp_transport*, void*, int, void**, int*) = nullptr;
netsnmp_callback g_originalPacketHandler = nullptr;

int handlerCallback(netsnmp_mib_handler*, netsnmp_handler_registration*, netsnmp_agent_request_info* info,
                    netsnmp_request_info* requests)
{
    return g_host ? g_host->handleRequests(info, requests) : SNMP_ERR_GENERR;
}

int receiveWithFaults(netsnmp_transport* transport, void* buffer, int size, void** opaque, int* opaqueLength)
{
    const int length = g_originalRecv(transport, buffer, size, opaque, opaqueLength);
    if (length <= 0 || !g_host || g_host->admitMessage())
        return length;
    // Dropped: report nothing received, as if the datagram were lost.
    SNMP_FREE(*opaque);
    *opaqueLength = 0;
    errno = EAGAIN;
    return -1;
}

// What the agent library logs while it works on one request, held back
// until it is known whether the answer went out: an answer too long for a
// datagram is otherwise reported with one line per binding.
struct HeldLog {
    bool holding = false;
    std::string text;
} g_heldLog;

int holdLogMessage(int, int, void* message, void*)
{
    const auto* logged = static_cast<const snmp_log_message*>(message);
    if (g_heldLog.holding && logged && logged->msg)
        g_heldLog.text += logged->msg;
    return 0;
}

bool isRead(const netsnmp_pdu* pdu)
{
    return pdu->command == SNMP_MSG_GET || pdu->command == SNMP_MSG_GETNEXT || pdu->command == SNMP_MSG_GETBULK;
}

// Sees every PDU that passed decoding and security, in arrival order. A
// read whose answer does not fit one message is answered with tooBig
// (RFC 3416 4.2.1): the agent library does so for SNMPv3 alone and drops
// the others, logging each binding.
int packetHandler(int operation, netsnmp_session* session, int requestId, netsnmp_pdu* pdu, void* magic)
{
    if (operation != NETSNMP_CALLBACK_OP_RECEIVED_MESSAGE || !pdu || !g_host || !isRead(pdu))
        return g_originalPacketHandler(operation, session, requestId, pdu, magic);
    // The library consumes the request; the answer may need its header.
    netsnmp_pdu* request = snmp_clone_pdu(pdu);
    session->s_snmp_errno = SNMPERR_SUCCESS;
    snmp_disable_stderrlog();
    g_heldLog = {true, {}};
    const u_int tooBigsBefore = snmp_get_statistic(STAT_SNMPOUTTOOBIGS);
    const int result = g_originalPacketHandler(operation, session, requestId, pdu, magic);
    const bool answeredTooBig = snmp_get_statistic(STAT_SNMPOUTTOOBIGS) != tooBigsBefore;
    g_heldLog.holding = false;
    snmp_enable_stderrlog();
    // Too long for the message size the request allows (SNMPv3), or for a
    // UDP datagram (the library leaves that to the socket for v1 and v2c).
    const bool tooLong = session->s_snmp_errno == SNMPERR_TOO_LONG
                         || (session->s_snmp_errno == SNMPERR_BAD_SENDTO && session->s_errno == EMSGSIZE);
    if (tooLong && request) {
        g_host->answerTooBig(session, request);
    } else {
        // SNMPv3 answers beyond the request's message size get their
        // tooBig from the library itself.
        if (answeredTooBig && request)
            std::fprintf(stderr, "vrx-sim: %s: answered tooBig\n", g_host->tooBigNote(request).c_str());
        if (request)
            snmp_free_pdu(request);
        std::fputs(g_heldLog.text.c_str(), stderr);
    }
    g_heldLog.text.clear();
    return result;
}

void wakeUp(unsigned int, void*) {}

OidVector toVector(const oid* name, std::size_t length)
{
    return OidVector(name, name + length);
}

std::vector<oid> toNetSnmp(const OidVector& oid)
{
    return std::vector<::oid>(oid.begin(), oid.end());
}

void putValue(netsnmp_variable_list* var, const MibValue& value)
{
    const auto type = u_char(value.type());
    switch (value.type()) {
    case MibType::Integer: {
        const long number = value.asInteger();
        snmp_set_var_typed_value(var, type, &number, sizeof number);
        break;
    }
    case MibType::Counter32:
    case MibType::Gauge32:
    case MibType::TimeTicks: {
        const u_long number = u_long(value.asUnsigned());
        snmp_set_var_typed_value(var, type, &number, sizeof number);
        break;
    }
    case MibType::Counter64: {
        counter64 number;
        number.high = u_long(value.asUnsigned() >> 32);
        number.low = u_long(value.asUnsigned() & 0xFFFFFFFFull);
        snmp_set_var_typed_value(var, type, &number, sizeof number);
        break;
    }
    case MibType::ObjectId: {
        const std::vector<oid> sub = toNetSnmp(value.oid());
        snmp_set_var_typed_value(var, type, sub.data(), sub.size() * sizeof(oid));
        break;
    }
    case MibType::IpAddress:
    case MibType::OctetString:
        snmp_set_var_typed_value(var, type, value.bytes().data(), value.bytes().size());
        break;
    }
}

std::optional<MibValue> takeValue(const netsnmp_variable_list* var)
{
    switch (var->type) {
    case ASN_INTEGER:
        return MibValue::integer(std::int32_t(*var->val.integer));
    case ASN_COUNTER:
    case ASN_GAUGE:
    case ASN_TIMETICKS:
        return MibValue::unsignedNumber(MibType(var->type), std::uint64_t(u_long(*var->val.integer)));
    case ASN_COUNTER64:
        return MibValue::unsignedNumber(MibType::Counter64, (std::uint64_t(var->val.counter64->high) << 32)
                                                                | std::uint64_t(var->val.counter64->low & 0xFFFFFFFF));
    case ASN_OBJECT_ID:
        return MibValue::objectId(toVector(var->val.objid, var->val_len / sizeof(oid)));
    case ASN_IPADDRESS:
        if (var->val_len != 4)
            return std::nullopt;
        return MibValue::ipAddress(std::string(reinterpret_cast<const char*>(var->val.string), var->val_len));
    case ASN_OCTET_STR:
        return MibValue::octets(std::string(reinterpret_cast<const char*>(var->val.string), var->val_len));
    default:
        return std::nullopt;
    }
}

// The SNMP engine group (snmpEngine, 1.3.6.1.6.3.10.2.1) as the agent's
// own SNMPv3 engine has it, whatever version asks: the store holds these
// objects for their place in walks only.
std::optional<MibValue> engineValue(const OidVector& instance, std::size_t maxMessageSize)
{
    static const OidVector group = {1, 3, 6, 1, 6, 3, 10, 2, 1};
    if (instance.size() != group.size() + 2 || instance.back() != 0
        || !std::equal(group.begin(), group.end(), instance.begin()))
        return std::nullopt;
    constexpr std::uint64_t Integer32Max = 2147483647;
    switch (instance[group.size()]) {
    case 1: { // snmpEngineID
        u_char id[SNMP_MAXBUF_SMALL];
        const std::size_t length = snmpv3_get_engineID(id, sizeof id);
        return MibValue::octets(std::string(reinterpret_cast<const char*>(id), length));
    }
    case 2: // snmpEngineBoots
        return MibValue::integer(std::int32_t(std::min<std::uint64_t>(snmpv3_local_snmpEngineBoots(), Integer32Max)));
    case 3: // snmpEngineTime
        return MibValue::integer(std::int32_t(std::min<std::uint64_t>(snmpv3_local_snmpEngineTime(), Integer32Max)));
    case 4: // snmpEngineMaxMessageSize
        return MibValue::integer(std::int32_t(std::min<std::uint64_t>(maxMessageSize, Integer32Max)));
    default:
        return std::nullopt;
    }
}

// A password or other word inside a configuration line, quoted so that
// blanks and quotes in it stay part of it.
std::string quoted(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '"';
}

void remember(const std::string& line)
{
    std::vector<char> buffer(line.begin(), line.end());
    buffer.push_back('\0');
    netsnmp_config_remember(buffer.data());
}

} // namespace

SnmpAgentHost::SnmpAgentHost(MibStore& store, DeviceBehaviour& behaviour, FaultInjector& faults,
                             SetLogWriter* setLog)
    : m_store(store), m_behaviour(behaviour), m_faults(faults), m_setLog(setLog)
{
}

SnmpAgentHost::~SnmpAgentHost()
{
    close();
}

bool SnmpAgentHost::open(const SimOptions& options, const std::string& stateDir, std::string* error)
{
    g_host = this;
    snmp_enable_stderrlog();
    // Net-SNMP's debug output, for developers: VRX_SIM_DEBUG=vacm,usm,...
    if (const char* tokens = std::getenv("VRX_SIM_DEBUG"); tokens && *tokens) {
        debug_register_tokens(tokens);
        snmp_set_do_debugging(1);
    }

    // Our own folder only: no system snmpd.conf, no MIB files, state kept apart.
    const std::string persistDir = stateDir + "/persist";
    setenv("MIBS", "", 1);
    setenv("MIBDIRS", (stateDir + "/mibs").c_str(), 1);
    // A search path from the environment would replace ours and hide the
    // persistent folder.
    unsetenv("SNMPCONFPATH");
    unsetenv("SNMP_PERSISTENT_FILE");
    setenv("SNMP_PERSISTENT_DIR", persistDir.c_str(), 1);
    netsnmp_ds_set_string(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_CONFIGURATION_DIR, stateDir.c_str());
    netsnmp_ds_set_string(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_PERSISTENT_DIR, persistDir.c_str());
    netsnmp_ds_set_boolean(NETSNMP_DS_APPLICATION_ID, NETSNMP_DS_AGENT_ROLE, 0);
    netsnmp_ds_set_boolean(NETSNMP_DS_APPLICATION_ID, NETSNMP_DS_AGENT_AGENTX_MASTER, 0);
    netsnmp_ds_set_boolean(NETSNMP_DS_APPLICATION_ID, NETSNMP_DS_AGENT_DONT_LOG_TCPWRAPPERS_CONNECTS, 1);
    const std::string endpoint = "udp:" + options.listenHost + ":" + std::to_string(options.listenPort);
    netsnmp_ds_set_string(NETSNMP_DS_APPLICATION_ID, NETSNMP_DS_AGENT_PORTS, endpoint.c_str());

    // Access: the read community reads, the write community and every USM
    // user read and write (a user at no lower level than its own).
    remember("rocommunity " + options.readCommunity);
    remember("rwcommunity " + options.writeCommunity);
    for (const SimUser& user : options.users) {
        std::string line = "createUser " + user.name;
        const char* level = "noauth";
        if (!user.authProtocol.empty()) {
            line += " " + user.authProtocol + " " + quoted(user.authPassword);
            level = "auth";
        }
        if (!user.privProtocol.empty()) {
            line += " " + user.privProtocol + " " + quoted(user.privPassword);
            level = "priv";
        }
        remember(line);
        remember("rwuser " + user.name + " " + level);
    }

    // No SMUX peer port (TCP 199 on every interface) and no other module
    // of the library's own: this agent serves its store only.
    char noInit[] = "-smux";
    add_to_init_list(noInit);

    if (init_agent(AppName) != 0) {
        *error = "the Net-SNMP agent library did not start";
        return false;
    }
    // One registration per top arc of the store (1.3.6, 1.0.8802, ...): the
    // library keeps placeholder handlers on the arcs above them, which end
    // a get-next walk politely.
    for (const OidVector& arc : m_store.topArcs(3)) {
        const std::vector<oid> root = toNetSnmp(arc);
        netsnmp_handler_registration* registration = netsnmp_create_handler_registration(
            AppName, handlerCallback, root.data(), root.size(), HANDLER_CAN_RWRITE);
        if (!registration || netsnmp_register_handler(registration) != MIB_REGISTERED_OK) {
            *error = "cannot register " + MibOid::toString(arc) + " with the agent library";
            return false;
        }
    }
    init_snmp(AppName);
    m_open = true;

    // Users come from the command line on every start; the persistent
    // file keeps only the engine's own state.
    for (usmUser* user = usm_get_userList(); user; user = user->next)
        user->userStorageType = ST_VOLATILE;

    if (init_master_agent() != 0 || !main_session) {
        *error = "cannot listen on " + endpoint + " (address in use or not available)";
        return false;
    }
    if (netsnmp_transport* transport = snmp_sess_transport(snmp_sess_pointer(main_session))) {
        g_originalRecv = transport->f_recv;
        transport->f_recv = receiveWithFaults;
        m_transportMaxSize = transport->msgMaxSize;
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (getsockname(transport->sock, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            if (address.ss_family == AF_INET)
                m_boundPort = ntohs(reinterpret_cast<const sockaddr_in*>(&address)->sin_port);
            else if (address.ss_family == AF_INET6)
                m_boundPort = ntohs(reinterpret_cast<const sockaddr_in6*>(&address)->sin6_port);
        }
    } else {
        *error = "the agent has no transport on " + endpoint;
        return false;
    }
    if (!main_session->callback) {
        *error = "the agent library left its session without a packet handler";
        return false;
    }
    g_originalPacketHandler = main_session->callback;
    main_session->callback = packetHandler;
    // Held log messages reach the program through this handler only while
    // a request is worked on.
    if (netsnmp_log_handler* held = netsnmp_register_loghandler(NETSNMP_LOGHANDLER_CALLBACK, LOG_DEBUG))
        held->token = strdup("vrx-sim-held");
    snmp_register_callback(SNMP_CALLBACK_LIBRARY, SNMP_CALLBACK_LOGGING, holdLogMessage, nullptr);
    // Wake the loop regularly so a stop request is seen promptly.
    snmp_alarm_register_hr(timeval{0, 200000}, SA_REPEAT, wakeUp, nullptr);
    return true;
}

void SnmpAgentHost::run(const volatile std::sig_atomic_t* stop)
{
    m_stop = stop;
    while (!*stop)
        agent_check_and_process(1);
}

void SnmpAgentHost::close()
{
    if (!m_open)
        return;
    m_open = false;
    m_pendingSet.reset();
    snmp_shutdown(AppName);
    shutdown_master_agent();
    shutdown_agent();
    g_host = nullptr;
}

bool SnmpAgentHost::admitMessage()
{
    if (!m_faults.admit())
        return false;
    if (const int delay = m_faults.delayMs(); delay > 0) {
        timespec wait{delay / 1000, long(delay % 1000) * 1000000L};
        // A stop request ends the wait early.
        while (nanosleep(&wait, &wait) != 0 && errno == EINTR && !(m_stop && *m_stop)) {
        }
    }
    return true;
}

std::string SnmpAgentHost::tooBigNote(const void* requestPdu) const
{
    const auto* request = static_cast<const netsnmp_pdu*>(requestPdu);
    const char* kind = request->command == SNMP_MSG_GET       ? "get"
                       : request->command == SNMP_MSG_GETNEXT ? "get-next"
                                                              : "get-bulk";
    // A v3 request names the longest message it takes; the datagram limits every answer.
    std::size_t limit = m_transportMaxSize;
    if (request->version == SNMP_VERSION_3 && request->msgMaxSize > 0)
        limit = std::min(limit, std::size_t(request->msgMaxSize));
    return "the answer to a " + std::string(kind) + " of " + std::to_string(count_varbinds(request->variables))
           + " bindings does not fit one message of " + std::to_string(limit) + " bytes";
}

void SnmpAgentHost::answerTooBig(void* sessionPointer, void* requestPdu)
{
    auto* session = static_cast<netsnmp_session*>(sessionPointer);
    auto* reply = static_cast<netsnmp_pdu*>(requestPdu);
    const std::string note = tooBigNote(reply);
    // SNMPv2c and v3 answer with no bindings (RFC 3416); SNMPv1 with the
    // request's own (RFC 1157).
    if (reply->version != SNMP_VERSION_1) {
        snmp_free_varbind(reply->variables);
        reply->variables = nullptr;
    }
    reply->command = SNMP_MSG_RESPONSE;
    reply->errstat = SNMP_ERR_TOOBIG;
    reply->errindex = 0;
    const bool sent = snmp_send(session, reply) != 0;
    if (!sent)
        snmp_free_pdu(reply);
    std::fprintf(stderr, "vrx-sim: %s: %s\n", note.c_str(),
                 sent ? "answered tooBig" : "the tooBig answer could not be sent either");
}

void SnmpAgentHost::recordSet(const void* received)
{
    const auto* pdu = static_cast<const netsnmp_pdu*>(received);
    std::vector<SetLogWriter::Binding> bindings;
    for (const netsnmp_variable_list* var = pdu->variables; var; var = var->next_variable) {
        SetLogWriter::Binding binding;
        binding.oid = toVector(var->name, var->name_length);
        binding.tag = var->type;
        binding.value = takeValue(var);
        if (!binding.value && var->val.string && var->type != ASN_NULL)
            binding.contents.assign(reinterpret_cast<const char*>(var->val.string), var->val_len);
        bindings.push_back(std::move(binding));
    }
    m_setLog->record(pdu->reqid, bindings);
}

MibValue SnmpAgentHost::valueOf(const OidVector& instance, const MibObject& object) const
{
    if (auto engine = engineValue(instance, m_transportMaxSize))
        return std::move(*engine);
    return m_behaviour.valueOf(instance, object);
}

int SnmpAgentHost::handleRequests(void* requestInfo, void* requestList)
{
    auto* info = static_cast<netsnmp_agent_request_info*>(requestInfo);
    auto* requests = static_cast<netsnmp_request_info*>(requestList);

    switch (info->mode) {
    case MODE_GET:
        for (netsnmp_request_info* request = requests; request; request = request->next) {
            if (request->processed)
                continue;
            const OidVector name = toVector(request->requestvb->name, request->requestvb->name_length);
            if (const MibObject* object = m_store.find(name))
                putValue(request->requestvb, valueOf(name, *object));
            else
                netsnmp_set_request_error(info, request,
                                          m_store.knowsObjectOf(name) ? SNMP_NOSUCHINSTANCE : SNMP_NOSUCHOBJECT);
        }
        return SNMP_ERR_NOERROR;

    case MODE_GETNEXT:
        for (netsnmp_request_info* request = requests; request; request = request->next) {
            if (request->processed)
                continue;
            const OidVector name = toVector(request->requestvb->name, request->requestvb->name_length);
            const auto next = m_store.next(name, request->inclusive != 0);
            // Nothing after it: the agent goes on and ends with endOfMibView.
            if (next == m_store.end())
                continue;
            if (!m_faults.stuckGetNext()) {
                const std::vector<oid> sub = toNetSnmp(next->first);
                snmp_set_var_objid(request->requestvb, sub.data(), sub.size());
            }
            putValue(request->requestvb, valueOf(next->first, next->second));
        }
        return SNMP_ERR_NOERROR;

    case MODE_SET_RESERVE1:
        if (!m_pendingSet || m_pendingSet->request != info->asp) {
            m_pendingSet = std::make_unique<PendingSet>(m_store, info->asp);
            // The first the agent shows us of a set: it passed the access
            // checks (community or user allowed to write). Logged whole,
            // every binding, whatever part of the tree each lies in.
            if (m_setLog && info->asp && info->asp->pdu)
                recordSet(info->asp->pdu);
        }
        for (netsnmp_request_info* request = requests; request; request = request->next) {
            if (request->processed)
                continue;
            const auto value = takeValue(request->requestvb);
            if (!value) {
                netsnmp_set_request_error(info, request, SNMP_ERR_WRONGTYPE);
                return SNMP_ERR_NOERROR;
            }
            m_pendingSet->transaction.add(toVector(request->requestvb->name, request->requestvb->name_length),
                                          *value);
            m_pendingSet->varbindIndex.push_back(request->index);
        }
        return SNMP_ERR_NOERROR;

    case MODE_SET_RESERVE2: {
        if (!m_pendingSet)
            return SNMP_ERR_NOERROR;
        PendingSet& pending = *m_pendingSet;
        if (!pending.validated) {
            // A failure asked for on the command line comes before any check.
            for (std::size_t i = 0; i < pending.transaction.size() && !pending.failure; ++i)
                if (const auto status = m_faults.setFailureFor(pending.transaction.oidAt(i)))
                    pending.failure = SetTransaction::Failure{int(i), *status};
            if (!pending.failure)
                pending.failure = pending.transaction.validate();
            pending.validated = true;
        }
        if (!pending.failure || pending.failureReported || !requests)
            return SNMP_ERR_NOERROR;
        // Blame the binding at fault; when it lies in another part of the
        // tree the agent handed over separately, the first one here.
        const int index = pending.varbindIndex[std::size_t(pending.failure->binding)];
        netsnmp_request_info* blamed = requests;
        for (netsnmp_request_info* request = requests; request; request = request->next)
            if (request->index == index)
                blamed = request;
        netsnmp_set_request_error(info, blamed, int(pending.failure->status));
        pending.failureReported = true;
        return SNMP_ERR_NOERROR;
    }

    case MODE_SET_ACTION:
        if (m_pendingSet && !m_pendingSet->committed) {
            m_pendingSet->transaction.commit();
            m_pendingSet->committed = true;
        }
        return SNMP_ERR_NOERROR;

    case MODE_SET_COMMIT:
        if (m_pendingSet) {
            m_behaviour.afterCommit(m_pendingSet->transaction);
            m_pendingSet.reset();
        }
        return SNMP_ERR_NOERROR;

    case MODE_SET_UNDO:
        if (m_pendingSet && m_pendingSet->committed)
            m_pendingSet->transaction.undo();
        m_pendingSet.reset();
        return SNMP_ERR_NOERROR;

    case MODE_SET_FREE:
        m_pendingSet.reset();
        return SNMP_ERR_NOERROR;

    default:
        return SNMP_ERR_GENERR;
    }
}
