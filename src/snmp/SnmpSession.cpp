#include "snmp/SnmpSession.h"
#include "snmp/SnmpStatus.h"

#include <QDir>
#include <QElapsedTimer>
#include <QHash>

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>
#include <net-snmp/library/keytools.h>
#include <net-snmp/library/large_fd_set.h>
#include <net-snmp/library/snmpusm.h>
#include <net-snmp/library/snmpv3.h>
#include <net-snmp/library/snmp_transport.h>
#include <net-snmp/library/transform_oids.h>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <map>

// Net-SNMP errors and how they are reported here. The numbering is the one
// of SnmpStatus.h; each library error goes to the entry whose catalogue text
// says the same thing, or the nearest honest one:
//
//   Net-SNMP                              here
//   SNMPERR_TIMEOUT                       -5     request timed out
//   SNMPERR_BAD_ADDRESS                   -18    invalid address
//   SNMPERR_BAD_SENDTO, _RECVFROM,
//     _NO_SOCKET, _BAD_LOCPORT            -22    transport operation failed
//   SNMPERR_TRANSPORT_(NO_)CONFIG(_ERROR) -20    transport not supported
//   SNMPERR_TOO_LONG, _V2_IN_V1,
//     _V1_IN_V2, _BAD_ASN1_BUILD, _NULL_PDU,
//     _NO_VARS, _VAR_TYPE, _VALUE,
//     _UNKNOWN_PDU, _BAD_REPEATERS/ITIONS -11    invalid PDU (cannot be encoded)
//   SNMPERR_BAD_VERSION                   -12    invalid target
//   SNMPERR_NOMIB .. _BAD_NAME,
//     _UNKNOWN_OBJID                      -17    invalid object identifier
//   SNMPERR_MALLOC                        -2     resource unavailable
//   SNMPERR_BAD_SESSION                   -3     internal error
//   SNMPERR_BAD_COMMUNITY                 -1411  community format error
//   SNMPERR_BAD_PARSE, _ASN_PARSE_ERR     -1408  parse error
//   SNMPERR_UNKNOWN_SEC_MODEL             -1402  unsupported security model
//   SNMPERR_INVALID_MSG                   -1405  invalid message
//   SNMPERR_BAD_ENG_ID                    -1406  invalid engine ID
//   SNMPERR_UNKNOWN_REPORT                -1405  invalid message
//   SNMPERR_UNKNOWN_USER_NAME,
//     _BAD_SEC_NAME, _USM_UNKNOWNSECURITYNAME   1404  unknown security name
//   SNMPERR_UNSUPPORTED_SEC_LEVEL, _BAD_SEC_LEVEL,
//     _NOAUTH_DESPRIV, _USM_UNSUPPORTEDSECURITYLEVEL 1403 unsupported security level
//   SNMPERR_AUTHENTICATION_FAILURE,
//     _USM_AUTHENTICATIONFAILURE          1408   authentication failure (wrong password)
//   SNMPERR_NOT_IN_TIME_WINDOW,
//     _USM_NOTINTIMEWINDOW                1411   not in time window
//   SNMPERR_UNKNOWN_ENG_ID,
//     _USM_UNKNOWNENGINEID                1410   unknown engine ID
//   SNMPERR_DECRYPTION_ERR,
//     _USM_DECRYPTIONERROR                1406   decryption error (wrong privacy password)
//   SNMPERR_USM_ENCRYPTIONERROR           1405   encryption error
//   SNMPERR_USM_PARSEERROR                1409   parse error
//   SNMPERR_USM_GENERICERROR, _SC_*,
//     _KT_NOT_AVAILABLE                   1401   USM error
//   anything else                         -1     operation failed
//
// Reports an SNMPv3 agent sends instead of a response are told apart by the
// counter they carry (usmStats*, snmpMPDStats, snmpUnavailable/UnknownContexts):
// see reportStatus(). Errors found before anything is sent:
//   auth protocol not 1-7                 1412   unsupported auth protocol
//   priv protocol not 1, 2, 4, 20, 21     1413   unsupported priv protocol (IDEA, 9)
//   password too short to make a key      1407 (auth) / 1405 (priv)
//   security level not 1-3                1403
//   target without a valid address       -18

namespace {

constexpr int MaxDrainPerCall = 512;
constexpr std::size_t MaxIdleTransports = 16;

int mapLibraryError(int error)
{
    switch (error) {
    case SNMPERR_SUCCESS: return SnmpStatus::Error;
    case SNMPERR_TIMEOUT: return SnmpStatus::Timeout;
    case SNMPERR_BAD_ADDRESS: return SnmpStatus::InvalidAddress;
    case SNMPERR_BAD_SENDTO:
    case SNMPERR_BAD_RECVFROM:
    case SNMPERR_NO_SOCKET:
    case SNMPERR_BAD_LOCPORT: return SnmpStatus::TransportError;
    case SNMPERR_TRANSPORT_NO_CONFIG:
    case SNMPERR_TRANSPORT_CONFIG_ERROR: return SnmpStatus::TransportNotSupported;
    case SNMPERR_TOO_LONG:
    case SNMPERR_V2_IN_V1:
    case SNMPERR_V1_IN_V2:
    case SNMPERR_BAD_ASN1_BUILD:
    case SNMPERR_NULL_PDU:
    case SNMPERR_NO_VARS:
    case SNMPERR_VAR_TYPE:
    case SNMPERR_VALUE:
    case SNMPERR_UNKNOWN_PDU:
    case SNMPERR_BAD_REPEATERS:
    case SNMPERR_BAD_REPETITIONS: return SnmpStatus::InvalidPdu;
    case SNMPERR_BAD_VERSION: return SnmpStatus::InvalidTarget;
    case SNMPERR_NOMIB:
    case SNMPERR_RANGE:
    case SNMPERR_MAX_SUBID:
    case SNMPERR_BAD_SUBID:
    case SNMPERR_LONG_OID:
    case SNMPERR_BAD_NAME:
    case SNMPERR_UNKNOWN_OBJID: return SnmpStatus::InvalidOid;
    case SNMPERR_MALLOC: return SnmpStatus::ResourceUnavailable;
    case SNMPERR_BAD_SESSION: return SnmpStatus::InternalError;
    case SNMPERR_BAD_COMMUNITY: return -1411;
    case SNMPERR_BAD_PARSE:
    case SNMPERR_ASN_PARSE_ERR: return SnmpStatus::MpParseError;
    case SNMPERR_UNKNOWN_SEC_MODEL: return SnmpStatus::MpUnsupportedSecurityModel;
    case SNMPERR_INVALID_MSG:
    case SNMPERR_UNKNOWN_REPORT: return SnmpStatus::MpInvalidMessage;
    case SNMPERR_BAD_ENG_ID: return SnmpStatus::MpInvalidEngineId;
    case SNMPERR_UNKNOWN_USER_NAME:
    case SNMPERR_BAD_SEC_NAME:
    case SNMPERR_USM_UNKNOWNSECURITYNAME: return SnmpStatus::UsmUnknownSecurityName;
    case SNMPERR_UNSUPPORTED_SEC_LEVEL:
    case SNMPERR_BAD_SEC_LEVEL:
    case SNMPERR_NOAUTH_DESPRIV:
    case SNMPERR_USM_UNSUPPORTEDSECURITYLEVEL: return SnmpStatus::UsmUnsupportedSecurityLevel;
    case SNMPERR_AUTHENTICATION_FAILURE:
    case SNMPERR_USM_AUTHENTICATIONFAILURE: return SnmpStatus::UsmAuthenticationFailure;
    case SNMPERR_NOT_IN_TIME_WINDOW:
    case SNMPERR_USM_NOTINTIMEWINDOW: return SnmpStatus::UsmNotInTimeWindow;
    case SNMPERR_UNKNOWN_ENG_ID:
    case SNMPERR_USM_UNKNOWNENGINEID: return SnmpStatus::UsmUnknownEngineId;
    case SNMPERR_DECRYPTION_ERR:
    case SNMPERR_USM_DECRYPTIONERROR: return SnmpStatus::UsmDecryptionError;
    case SNMPERR_USM_ENCRYPTIONERROR: return SnmpStatus::UsmEncryptionError;
    case SNMPERR_USM_PARSEERROR: return SnmpStatus::UsmParseError;
    case SNMPERR_USM_GENERICERROR:
    case SNMPERR_SC_GENERAL_FAILURE:
    case SNMPERR_SC_NOT_CONFIGURED:
    case SNMPERR_KT_NOT_AVAILABLE: return SnmpStatus::UsmError;
    default: return SnmpStatus::Error;
    }
}

// The counter an SNMPv3 report carries says what went wrong.
int reportStatus(const netsnmp_pdu* pdu)
{
    static const oid usmStats[] = {1, 3, 6, 1, 6, 3, 15, 1, 1};
    static const oid mpdStats[] = {1, 3, 6, 1, 6, 3, 11, 2, 1};
    static const oid targetStats[] = {1, 3, 6, 1, 6, 3, 12, 1};
    const netsnmp_variable_list* var = pdu->variables;
    if (!var || var->name_length < 10)
        return SnmpStatus::MpInvalidMessage;
    const oid* name = var->name;
    const oid which = name[9];
    if (std::equal(usmStats, usmStats + 9, name)) {
        switch (which) {
        case 1: return SnmpStatus::UsmUnsupportedSecurityLevel; // usmStatsUnsupportedSecLevels
        case 2: return SnmpStatus::UsmNotInTimeWindow;          // usmStatsNotInTimeWindows
        case 3: return SnmpStatus::UsmUnknownSecurityName;      // usmStatsUnknownUserNames
        case 4: return SnmpStatus::UsmUnknownEngineId;          // usmStatsUnknownEngineIDs
        case 5: return SnmpStatus::UsmAuthenticationFailure;    // usmStatsWrongDigests
        case 6: return SnmpStatus::UsmDecryptionError;          // usmStatsDecryptionErrors
        default: return SnmpStatus::UsmError;
        }
    }
    if (std::equal(mpdStats, mpdStats + 9, name)) {
        switch (which) {
        case 1: return SnmpStatus::MpUnsupportedSecurityModel; // snmpUnknownSecurityModels
        case 2: return SnmpStatus::MpInvalidMessage;           // snmpInvalidMsgs
        case 3: return SnmpStatus::MpUnknownPduHandlers;       // snmpUnknownPDUHandlers
        default: return SnmpStatus::MpInvalidMessage;
        }
    }
    if (std::equal(targetStats, targetStats + 8, name)) {
        switch (name[8]) {
        case 4: return SnmpStatus::MpUnavailableContext; // snmpUnavailableContexts
        case 5: return SnmpStatus::MpUnknownContext;     // snmpUnknownContexts
        default: break;
        }
    }
    return SnmpStatus::MpInvalidMessage;
}

struct AuthChoice {
    const oid* protocol = nullptr;
    std::size_t length = 0;
};

bool authProtocolFor(int number, AuthChoice& out)
{
    switch (number) {
    case 1: out = {usmNoAuthProtocol, 10}; return true;
    case 2: out = {usmHMACMD5AuthProtocol, 10}; return true;
    case 3: out = {usmHMACSHA1AuthProtocol, 10}; return true;
    case 4: out = {usmHMAC128SHA224AuthProtocol, 10}; return true;
    case 5: out = {usmHMAC192SHA256AuthProtocol, 10}; return true;
    case 6: out = {usmHMAC256SHA384AuthProtocol, 10}; return true;
    case 7: out = {usmHMAC384SHA512AuthProtocol, 10}; return true;
    default: return false;
    }
}

bool privProtocolFor(int number, AuthChoice& out)
{
    switch (number) {
    case 1: out = {usmNoPrivProtocol, 10}; return true;
    case 2: out = {usmDESPrivProtocol, 10}; return true;
    case 4: out = {usmAESPrivProtocol, 10}; return true;
#ifdef NETSNMP_DRAFT_BLUMENTHAL_AES_04
    case 20: out = {usmAES192PrivProtocol, 9}; return true;
    case 21: out = {usmAES256PrivProtocol, 9}; return true;
#endif
    default: return false; // 9 IDEA, 3 3DES and anything else
    }
}

long libraryVersion(int version)
{
    if (version == 0)
        return SNMP_VERSION_1;
    if (version == 3)
        return SNMP_VERSION_3;
    return SNMP_VERSION_2c;
}

char* copyBytes(const QByteArray& bytes)
{
    // NUL-terminated so the library may also treat it as a C string.
    auto* copy = static_cast<char*>(std::malloc(static_cast<std::size_t>(bytes.size()) + 1));
    if (copy) {
        std::memcpy(copy, bytes.constData(), static_cast<std::size_t>(bytes.size()));
        copy[bytes.size()] = '\0';
    }
    return copy;
}

SnmpVarBind fromLibrary(const netsnmp_variable_list* var)
{
    std::vector<std::uint32_t> ids;
    ids.reserve(var->name_length);
    for (std::size_t i = 0; i < var->name_length; ++i)
        ids.push_back(static_cast<std::uint32_t>(var->name[i]));
    SnmpVarBind binding{SnmpOid(std::move(ids))};
    const auto raw = [var] {
        return var->val.string ? QByteArray(reinterpret_cast<const char*>(var->val.string),
                                            static_cast<qsizetype>(var->val_len))
                               : QByteArray();
    };
    switch (var->type) {
    case ASN_INTEGER:
        binding.setInteger(var->val.integer ? static_cast<std::int32_t>(*var->val.integer) : 0);
        break;
    case ASN_COUNTER:
    case ASN_GAUGE:
    case ASN_TIMETICKS:
    case ASN_UINTEGER:
        binding.setUnsigned(static_cast<SnmpSyntax>(var->type),
                            var->val.integer ? static_cast<std::uint32_t>(*var->val.integer) : 0);
        break;
    case ASN_COUNTER64:
        binding.setCounter64(var->val.counter64 && var->val_len >= sizeof(counter64)
                                 ? (static_cast<std::uint64_t>(var->val.counter64->high & 0xFFFFFFFFul) << 32)
                                     | (var->val.counter64->low & 0xFFFFFFFFul)
                                 : 0);
        break;
    case ASN_OCTET_STR:
    case ASN_OPAQUE:
    case ASN_NSAP:
    case ASN_IPADDRESS:
    case ASN_BIT_STR:
        binding.setOctets(static_cast<SnmpSyntax>(var->type), raw());
        break;
    case ASN_OBJECT_ID: {
        std::vector<std::uint32_t> value;
        const std::size_t count = var->val.objid ? var->val_len / sizeof(oid) : 0;
        value.reserve(count);
        for (std::size_t i = 0; i < count; ++i)
            value.push_back(static_cast<std::uint32_t>(var->val.objid[i]));
        binding.setObjectId(SnmpOid(std::move(value)));
        break;
    }
    case ASN_NULL:
        binding.setNull();
        break;
    case SNMP_NOSUCHOBJECT:
    case SNMP_NOSUCHINSTANCE:
    case SNMP_ENDOFMIBVIEW:
        binding.setException(static_cast<SnmpSyntax>(var->type));
        break;
    default:
        binding.setOther(var->type, raw());
        break;
    }
    return binding;
}

// Adds one binding to a library PDU; false when the value cannot be encoded.
bool addToLibrary(netsnmp_pdu* pdu, const SnmpVarBind& binding)
{
    if (binding.oid.size() > MAX_OID_LEN)
        return false;
    oid name[MAX_OID_LEN];
    for (std::size_t i = 0; i < binding.oid.size(); ++i)
        name[i] = binding.oid[i];
    const std::size_t nameLength = binding.oid.size();
    const auto type = static_cast<u_char>(binding.syntax());
    switch (binding.syntax()) {
    case SnmpSyntax::Integer: {
        long value = binding.integer();
        return snmp_pdu_add_variable(pdu, name, nameLength, type, &value, sizeof(value)) != nullptr;
    }
    case SnmpSyntax::Counter32:
    case SnmpSyntax::Gauge32:
    case SnmpSyntax::TimeTicks:
    case SnmpSyntax::UInteger32: {
        u_long value = binding.unsigned32();
        return snmp_pdu_add_variable(pdu, name, nameLength, type, &value, sizeof(value)) != nullptr;
    }
    case SnmpSyntax::Counter64: {
        counter64 value;
        value.high = static_cast<u_long>(binding.unsigned64() >> 32);
        value.low = static_cast<u_long>(binding.unsigned64() & 0xFFFFFFFFu);
        return snmp_pdu_add_variable(pdu, name, nameLength, type, &value, sizeof(value)) != nullptr;
    }
    case SnmpSyntax::ObjectId: {
        const SnmpOid& value = binding.objectId();
        if (value.size() > MAX_OID_LEN)
            return false;
        oid ids[MAX_OID_LEN];
        for (std::size_t i = 0; i < value.size(); ++i)
            ids[i] = value[i];
        return snmp_pdu_add_variable(pdu, name, nameLength, type, ids, value.size() * sizeof(oid)) != nullptr;
    }
    case SnmpSyntax::IpAddress:
        if (binding.octets().size() != 4)
            return false;
        [[fallthrough]];
    case SnmpSyntax::OctetString:
    case SnmpSyntax::BitString:
    case SnmpSyntax::Opaque:
    case SnmpSyntax::NsapAddress:
        return snmp_pdu_add_variable(pdu, name, nameLength, type, binding.octets().constData(),
                                     static_cast<std::size_t>(binding.octets().size()))
            != nullptr;
    case SnmpSyntax::Null:
    case SnmpSyntax::NoSuchObject:
    case SnmpSyntax::NoSuchInstance:
    case SnmpSyntax::EndOfMibView:
        return snmp_pdu_add_variable(pdu, name, nameLength, type, nullptr, 0) != nullptr;
    }
    return false; // a type only known as received data is not sent
}

struct Transport;

enum class Command { Get, GetNext, GetBulk, Set, Probe };

// One request, from send to delivery. Its address is Net-SNMP's callback
// data. On a report the library writes through that pointer as if it
// pointed at its own synchronous-wait state (waiting: 0 = done, 1 = a resend
// follows), so that state must stay the first member.
struct Request {
    synch_state libraryState {};
    Transport* transport = nullptr;
    Command command = Command::Get;
    SnmpTarget target;
    SnmpPdu pdu; // the request; replaced by the reply's bindings when one came
    SnmpSession::Callback callback;
    bool synchronous = false;
    bool sending = false;        // inside the library's send call
    bool called = false;         // the library called back; outcome below not yet settled
    bool timeWindowReport = false;
    bool finished = false;       // the outcome is final
    bool libraryDone = false;    // the library will never call back for it again
    int reason = SnmpStatus::AsyncResponse;
    int status = SnmpStatus::Success;
};

// One Net-SNMP session: a socket to one agent with one version, retry count
// and (SNMPv3) user.
struct Transport {
    QByteArray key;
    void* handle = nullptr;
    int socket = -1;
    long version = SNMP_VERSION_1;
    QByteArray userName;
    bool authKeyMissing = false; // the auth password could not make a key
    bool privKeyMissing = false;
    bool engineKnown = true;     // SNMPv3: the agent's engine ID was discovered
    bool probing = false;
    std::vector<Request*> waitingForEngine;
    std::vector<Request*> inLibrary; // handed to the library, not yet forgotten by it
    quint64 lastUse = 0;
    bool retired = false; // credentials changed: close when idle
};

} // namespace

class SnmpSession::Private {
public:
    bool open = false;
    std::map<QByteArray, std::unique_ptr<Transport>> transports;
    QHash<QByteArray, SnmpUser> users;
    std::vector<Request*> called;       // called back during the current library call
    std::deque<Request*> deliveries;     // finished asynchronous requests
    int outstandingAsync = 0;
    bool processing = false;
    quint64 useCounter = 0;
    std::function<void()> socketsChanged;

    static int onLibrary(int op, netsnmp_session* session, int reqid, netsnmp_pdu* pdu, void* magic);

    int runSync(Command command, const SnmpTarget& target, SnmpPdu& pdu);
    int send(Command command, const SnmpTarget& target, const SnmpPdu& pdu, Callback callback, bool synchronous,
             Request** out);
    int openTransport(const SnmpTarget& target, const SnmpUser& user, Transport*& out);
    int sendNow(Request* request);
    void sendProbe(Transport* transport);
    void probeFinished(Request* probe);
    void fail(Request* request, int status, int reason);
    void settle();
    void finish(Request* request);
    void readTransport(Transport* transport);
    // Reads one datagram the socket holds (the caller saw it readable).
    void readDatagram(Transport* transport);
    void wait(Request* request);
    void closeTransport(Transport* transport);
    void housekeeping();
    void notifySockets()
    {
        if (socketsChanged)
            socketsChanged();
    }
};

// ---- library callback and settling ----------------------------------------

int SnmpSession::Private::onLibrary(int op, netsnmp_session* session, int, netsnmp_pdu* pdu, void* magic)
{
    auto* request = static_cast<Request*>(magic);
    if (!request)
        return 1;
    switch (op) {
    case NETSNMP_CALLBACK_OP_RECEIVED_MESSAGE:
        if (!pdu)
            return 1;
        request->libraryDone = true;
        if (request->finished)
            return 1;
        request->reason = SnmpStatus::AsyncResponse;
        if (pdu->command == SNMP_MSG_REPORT) {
            request->status = reportStatus(pdu);
            // notInTimeWindow: the library re-sends at once when a retry is
            // left (it then leaves libraryState.waiting at 1), the engine's time
            // being known now.
            request->timeWindowReport = request->status == SnmpStatus::UsmNotInTimeWindow;
            request->libraryState.waiting = request->timeWindowReport ? 1 : 0;
            if (request->timeWindowReport)
                request->libraryDone = false;
            if (request->command == Command::Probe)
                request->status = SnmpStatus::Success; // the report is the expected answer
        } else {
            SnmpPdu reply;
            reply.securityLevel = request->pdu.securityLevel;
            reply.contextName = request->pdu.contextName;
            reply.contextEngineId = request->pdu.contextEngineId;
            for (const netsnmp_variable_list* var = pdu->variables; var; var = var->next_variable)
                reply.bindings.push_back(fromLibrary(var));
            reply.errorStatus = static_cast<std::int32_t>(pdu->errstat);
            reply.errorIndex = static_cast<std::int32_t>(pdu->errindex);
            request->timeWindowReport = false;
            if (request->command == Command::Probe) {
                request->status = SnmpStatus::Success;
            } else {
                request->pdu = std::move(reply);
                const long status = pdu->errstat;
                // An error status outside the protocol's range is the agent's fault.
                request->status = status >= 0 && status <= 18 ? static_cast<int>(status) : -19;
            }
        }
        break;
    case NETSNMP_CALLBACK_OP_TIMED_OUT:
        request->libraryDone = true;
        if (request->finished)
            return 1;
        request->status = SnmpStatus::Timeout;
        request->reason = SnmpStatus::Timeout;
        request->timeWindowReport = false;
        break;
    case NETSNMP_CALLBACK_OP_SEND_FAILED:
    case NETSNMP_CALLBACK_OP_SEC_ERROR:
    case NETSNMP_CALLBACK_OP_DISCONNECT:
        // Whether the library forgets the request after these differs between
        // its versions: the request stays allocated until the session closes.
        if (request->finished)
            return 1;
        request->status = session && session->s_snmp_errno ? mapLibraryError(session->s_snmp_errno)
                                                           : (op == NETSNMP_CALLBACK_OP_SEC_ERROR
                                                                  ? SnmpStatus::UsmError
                                                                  : SnmpStatus::TransportError);
        request->reason = SnmpStatus::AsyncResponse;
        request->timeWindowReport = false;
        break;
    default: // resend notices, connects
        return 1;
    }
    if (!request->called && !request->sending) {
        request->called = true;
        instance().d->called.push_back(request);
    } else {
        request->called = true;
    }
    return 1;
}

void SnmpSession::Private::settle()
{
    std::vector<Request*> batch;
    batch.swap(called);
    for (Request* request : batch) {
        if (!request->called || request->finished)
            continue;
        request->called = false;
        if (request->timeWindowReport) {
            if (request->libraryState.waiting == 1)
                continue; // re-sent by the library; the answer to that follows
            request->libraryDone = true; // no retry left: the library dropped it
        }
        finish(request);
    }
}

// The outcome is final: hand it to whoever waits for it.
void SnmpSession::Private::finish(Request* request)
{
    request->finished = true;
    Transport* transport = request->transport;
    if (request->libraryDone && transport) {
        auto& list = transport->inLibrary;
        list.erase(std::remove(list.begin(), list.end(), request), list.end());
    }
    if (request->command == Command::Probe) {
        probeFinished(request);
        if (request->libraryDone)
            delete request;
        return;
    }
    if (!request->synchronous)
        deliveries.push_back(request);
}

void SnmpSession::Private::fail(Request* request, int status, int reason)
{
    request->status = status;
    request->reason = reason;
    request->libraryDone = true;
    finish(request);
}

// ---- sending ---------------------------------------------------------------

int SnmpSession::Private::openTransport(const SnmpTarget& target, const SnmpUser& user, Transport*& out)
{
    const long version = libraryVersion(target.version);
    const int retries = std::max(0, target.retries);
    QByteArray key = QByteArray::number(target.ipv4()) + ':' + QByteArray::number(target.port()) + '/'
        + QByteArray::number(version) + '/' + QByteArray::number(retries);
    if (version == SNMP_VERSION_3) {
        key += '/' + user.name.toHex() + '/' + QByteArray::number(user.authProtocol) + '/'
            + user.authPassword.toHex() + '/' + QByteArray::number(user.privProtocol) + '/'
            + user.privPassword.toHex();
    }
    auto found = transports.find(key);
    if (found != transports.end()) {
        out = found->second.get();
        out->lastUse = ++useCounter;
        return SnmpStatus::Success;
    }

    netsnmp_session settings;
    snmp_sess_init(&settings);
    const QByteArray peer = "udp:" + target.address().toLatin1() + ':' + QByteArray::number(target.port());
    settings.peername = const_cast<char*>(peer.constData());
    settings.version = version;
    settings.retries = retries;
    settings.timeout = 1000000L; // set per request before each send
    settings.callback = nullptr;
    auto transport = std::make_unique<Transport>();
    transport->key = key;
    transport->version = version;
    AuthChoice auth;
    AuthChoice priv;
    if (version == SNMP_VERSION_3) {
        if (!authProtocolFor(user.authProtocol, auth))
            return SnmpStatus::UsmUnsupportedAuthProtocol;
        if (!privProtocolFor(user.privProtocol, priv))
            return SnmpStatus::UsmUnsupportedPrivProtocol;
        transport->userName = user.name;
        transport->engineKnown = false;
        settings.securityModel = SNMP_SEC_MODEL_USM;
        settings.securityName = const_cast<char*>(user.name.constData());
        settings.securityNameLen = static_cast<std::size_t>(user.name.size());
        settings.securityLevel = SNMP_SEC_LEVEL_NOAUTH;
        settings.flags |= SNMP_FLAGS_DONT_PROBE; // discovery is done here, without blocking
        settings.securityAuthProto = const_cast<oid*>(auth.protocol);
        settings.securityAuthProtoLen = auth.length;
        settings.securityPrivProto = const_cast<oid*>(priv.protocol);
        settings.securityPrivProtoLen = priv.length;
        if (user.authProtocol != 1) {
            settings.securityAuthKeyLen = USM_AUTH_KU_LEN;
            if (generate_Ku(auth.protocol, static_cast<u_int>(auth.length),
                            reinterpret_cast<const u_char*>(user.authPassword.constData()),
                            static_cast<std::size_t>(user.authPassword.size()), settings.securityAuthKey,
                            &settings.securityAuthKeyLen)
                != SNMPERR_SUCCESS) {
                settings.securityAuthKeyLen = 0;
                transport->authKeyMissing = true;
            }
            if (user.privProtocol != 1) {
                settings.securityPrivKeyLen = USM_PRIV_KU_LEN;
                if (generate_Ku(auth.protocol, static_cast<u_int>(auth.length),
                                reinterpret_cast<const u_char*>(user.privPassword.constData()),
                                static_cast<std::size_t>(user.privPassword.size()), settings.securityPrivKey,
                                &settings.securityPrivKeyLen)
                    != SNMPERR_SUCCESS) {
                    settings.securityPrivKeyLen = 0;
                    transport->privKeyMissing = true;
                }
            }
        } else {
            transport->authKeyMissing = true;
            transport->privKeyMissing = true;
        }
    } else {
        // Every PDU carries its own community; the session's is never used.
        static char none[] = "";
        settings.community = reinterpret_cast<u_char*>(none);
        settings.community_len = 0;
    }

    void* handle = snmp_sess_open(&settings);
    // The library copied what it needs; leave no key material on the stack.
    std::memset(settings.securityAuthKey, 0, sizeof(settings.securityAuthKey));
    std::memset(settings.securityPrivKey, 0, sizeof(settings.securityPrivKey));
    if (!handle)
        return settings.s_snmp_errno ? mapLibraryError(settings.s_snmp_errno) : SnmpStatus::TransportError;
    netsnmp_session* session = snmp_sess_session(handle);
    netsnmp_transport* libraryTransport = snmp_sess_transport(handle);
    if (!session || !libraryTransport) {
        snmp_sess_close(handle);
        return SnmpStatus::InternalError;
    }
    // Opening clears the flag; it must stay, or a send would probe and block.
    session->flags |= SNMP_FLAGS_DONT_PROBE;
    transport->handle = handle;
    transport->socket = libraryTransport->sock;
    transport->lastUse = ++useCounter;
    out = transport.get();
    transports.emplace(key, std::move(transport));
    notifySockets();
    return SnmpStatus::Success;
}

int SnmpSession::Private::send(Command command, const SnmpTarget& target, const SnmpPdu& pdu, Callback callback,
                               bool synchronous, Request** out)
{
    *out = nullptr;
    if (!open) {
        const int status = SnmpSession::instance().open(QString());
        if (status != SnmpStatus::Success)
            return status;
    }
    if (!target.hasAddress())
        return SnmpStatus::InvalidAddress;
    if (!synchronous && !callback)
        return SnmpStatus::InvalidCallback;

    SnmpUser user;
    const bool v3 = libraryVersion(target.version) == SNMP_VERSION_3;
    if (v3) {
        if (target.securityModel != SNMP_SEC_MODEL_USM)
            return SnmpStatus::MpUnsupportedSecurityModel;
        if (pdu.securityLevel < 1 || pdu.securityLevel > 3)
            return SnmpStatus::UsmUnsupportedSecurityLevel;
        const auto found = users.constFind(target.securityName);
        if (found != users.constEnd())
            user = *found;
        else
            user.name = target.securityName; // unknown here: sent without keys, the agent decides
    }
    Transport* transport = nullptr;
    const int opened = openTransport(target, user, transport);
    if (opened != SnmpStatus::Success)
        return opened;
    if (v3) {
        if (pdu.securityLevel >= 2 && transport->authKeyMissing)
            return user.authProtocol == 1 ? SnmpStatus::UsmUnsupportedSecurityLevel
                                          : SnmpStatus::UsmAuthenticationError;
        if (pdu.securityLevel == 3 && transport->privKeyMissing)
            return user.privProtocol == 1 ? SnmpStatus::UsmUnsupportedSecurityLevel
                                          : SnmpStatus::UsmEncryptionError;
    }

    auto* request = new Request;
    request->transport = transport;
    request->command = command;
    request->target = target;
    request->pdu = pdu;
    request->callback = std::move(callback);
    request->synchronous = synchronous;
    if (!transport->engineKnown) {
        transport->waitingForEngine.push_back(request);
        if (!transport->probing)
            sendProbe(transport);
        *out = request;
        return SnmpStatus::Success; // the outcome (even a failed probe) comes later
    }
    const int status = sendNow(request);
    if (status != SnmpStatus::Success) {
        delete request;
        return status;
    }
    *out = request;
    return SnmpStatus::Success;
}

// Builds the library PDU of a request and hands it over; 0 or the failure.
int SnmpSession::Private::sendNow(Request* request)
{
    Transport* transport = request->transport;
    netsnmp_session* session = snmp_sess_session(transport->handle);
    if (!session)
        return SnmpStatus::InternalError;
    int type = SNMP_MSG_GET;
    if (request->command == Command::GetNext)
        type = SNMP_MSG_GETNEXT;
    else if (request->command == Command::GetBulk)
        type = SNMP_MSG_GETBULK;
    else if (request->command == Command::Set)
        type = SNMP_MSG_SET;
    netsnmp_pdu* pdu = snmp_pdu_create(type);
    if (!pdu)
        return SnmpStatus::ResourceUnavailable;
    pdu->version = transport->version;
    const SnmpPdu& source = request->pdu;
    if (request->command == Command::GetBulk) {
        pdu->non_repeaters = std::max<long>(0, source.nonRepeaters);
        pdu->max_repetitions = std::max<long>(0, source.maxRepetitions);
    }
    if (transport->version == SNMP_VERSION_3) {
        pdu->securityModel = SNMP_SEC_MODEL_USM;
        if (request->command == Command::Probe) {
            pdu->securityLevel = SNMP_SEC_LEVEL_NOAUTH;
            pdu->securityName = copyBytes(QByteArray());
            pdu->securityNameLen = 0;
        } else {
            pdu->securityLevel = source.securityLevel;
            pdu->securityName = copyBytes(transport->userName);
            pdu->securityNameLen = static_cast<std::size_t>(transport->userName.size());
            pdu->contextName = copyBytes(source.contextName);
            pdu->contextNameLen = static_cast<std::size_t>(source.contextName.size());
            if (!source.contextEngineId.isEmpty()) {
                pdu->contextEngineID = reinterpret_cast<u_char*>(copyBytes(source.contextEngineId));
                pdu->contextEngineIDLen = static_cast<std::size_t>(source.contextEngineId.size());
            }
        }
    } else {
        const QByteArray& community = request->command == Command::Set ? request->target.writeCommunity
                                                                         : request->target.readCommunity;
        pdu->community = reinterpret_cast<u_char*>(copyBytes(community));
        pdu->community_len = static_cast<std::size_t>(community.size());
    }
    if (request->command != Command::Probe) {
        for (const SnmpVarBind& binding : source.bindings) {
            if (!addToLibrary(pdu, binding)) {
                snmp_free_pdu(pdu);
                return SnmpStatus::InvalidPdu;
            }
        }
    }
    // Timeouts are per request; the retry count belongs to the session.
    session->timeout = std::max<long>(1, request->target.timeout) * 10000L;
    session->s_snmp_errno = 0;
    request->sending = true;
    request->called = false;
    const int reqid = snmp_sess_async_send(transport->handle, pdu, &Private::onLibrary, request);
    request->sending = false;
    if (reqid == 0) {
        const int error = session->s_snmp_errno;
        snmp_free_pdu(pdu);
        request->called = false;
        return error ? mapLibraryError(error) : SnmpStatus::Error;
    }
    transport->inLibrary.push_back(request);
    if (request->called) { // called back while sending (a send failure reported that way)
        request->called = false;
        if (!request->finished) {
            request->called = true;
            called.push_back(request);
        }
    }
    return SnmpStatus::Success;
}

void SnmpSession::Private::sendProbe(Transport* transport)
{
    auto* probe = new Request;
    probe->transport = transport;
    probe->command = Command::Probe;
    probe->target.timeout = 100;
    // The waiting requests' own time-out paces the discovery.
    if (!transport->waitingForEngine.empty())
        probe->target = transport->waitingForEngine.front()->target;
    transport->probing = true;
    const int status = sendNow(probe);
    if (status != SnmpStatus::Success) {
        delete probe;
        transport->probing = false;
        std::vector<Request*> waiting;
        waiting.swap(transport->waitingForEngine);
        for (Request* request : waiting)
            fail(request, status, SnmpStatus::AsyncResponse);
    }
}

void SnmpSession::Private::probeFinished(Request* probe)
{
    Transport* transport = probe->transport;
    transport->probing = false;
    netsnmp_session* session = snmp_sess_session(transport->handle);
    int status = probe->status;
    int reason = probe->reason;
    if (session && session->securityEngineIDLen > 0 && status == SnmpStatus::Success) {
        transport->engineKnown = true;
        // The user's keys are localised to the engine just found.
        if (usm_create_user_from_session(session) != SNMPERR_SUCCESS)
            status = SnmpStatus::UsmError;
    } else if (status == SnmpStatus::Success) {
        status = SnmpStatus::UsmUnknownEngineId; // answered, but named no engine
    }
    std::vector<Request*> waiting;
    waiting.swap(transport->waitingForEngine);
    for (Request* request : waiting) {
        if (status != SnmpStatus::Success) {
            fail(request, status, reason == SnmpStatus::Timeout ? SnmpStatus::Timeout : SnmpStatus::AsyncResponse);
            continue;
        }
        const int sent = sendNow(request);
        if (sent != SnmpStatus::Success)
            fail(request, sent, SnmpStatus::AsyncResponse);
    }
}

// ---- reading and waiting ---------------------------------------------------

void SnmpSession::Private::readTransport(Transport* transport)
{
    for (int i = 0; i < MaxDrainPerCall && transport->handle; ++i) {
        pollfd ready {transport->socket, POLLIN, 0};
        if (poll(&ready, 1, 0) <= 0 || !(ready.revents & (POLLIN | POLLERR)))
            break;
        readDatagram(transport);
    }
}

void SnmpSession::Private::readDatagram(Transport* transport)
{
    netsnmp_large_fd_set set;
    netsnmp_large_fd_set_init(&set, transport->socket + 1);
    NETSNMP_LARGE_FD_SET(transport->socket, &set);
    snmp_sess_read2(transport->handle, &set);
    netsnmp_large_fd_set_cleanup(&set);
}

void SnmpSession::Private::wait(Request* request)
{
    // Only this request's session is served: other callbacks wait for the
    // next processPendingEvents(), so none runs inside a synchronous call.
    while (!request->finished) {
        Transport* transport = request->transport;
        int timeoutMs = 50;
        {
            int fds = 0;
            int block = 1;
            timeval until {1, 0};
            netsnmp_large_fd_set set;
            netsnmp_large_fd_set_init(&set, transport->socket + 1);
            snmp_sess_select_info2_flags(transport->handle, &fds, &set, &until, &block, NETSNMP_SELECT_NOALARMS);
            netsnmp_large_fd_set_cleanup(&set);
            if (!block)
                timeoutMs = std::clamp<int>(static_cast<int>(until.tv_sec * 1000 + (until.tv_usec + 999) / 1000), 0, 50);
        }
        // One poll per answer: the one that waits for it. Datagrams of other
        // requests left behind are read by the next processPendingEvents().
        pollfd ready {transport->socket, POLLIN, 0};
        if (poll(&ready, 1, timeoutMs) > 0 && (ready.revents & (POLLIN | POLLERR)) && transport->handle)
            readDatagram(transport);
        snmp_sess_timeout(transport->handle);
        settle();
    }
}

void SnmpSession::Private::closeTransport(Transport* transport)
{
    std::vector<Request*> pending = transport->inLibrary;
    pending.insert(pending.end(), transport->waitingForEngine.begin(), transport->waitingForEngine.end());
    transport->waitingForEngine.clear();
    for (Request* request : pending) {
        if (!request->finished) {
            request->status = SnmpStatus::SessionDestroyed;
            request->reason = SnmpStatus::SessionDestroyed;
            request->finished = true;
            if (request->command != Command::Probe && !request->synchronous)
                deliveries.push_back(request);
        }
    }
    if (transport->handle)
        snmp_sess_close(transport->handle);
    transport->handle = nullptr;
    // Called-back lists must not keep pointers into this transport's requests.
    called.erase(std::remove_if(called.begin(), called.end(),
                                [transport](Request* r) { return r->transport == transport; }),
                 called.end());
    for (Request* request : pending) {
        const bool awaitingDelivery
            = std::find(deliveries.begin(), deliveries.end(), request) != deliveries.end();
        request->transport = nullptr;
        request->libraryDone = true;
        if (!awaitingDelivery)
            delete request;
    }
    transport->inLibrary.clear();
}

void SnmpSession::Private::housekeeping()
{
    bool changed = false;
    std::vector<Transport*> idle;
    for (auto it = transports.begin(); it != transports.end();) {
        Transport* transport = it->second.get();
        const bool busy = !transport->waitingForEngine.empty()
            || std::any_of(transport->inLibrary.begin(), transport->inLibrary.end(),
                           [](const Request* r) { return !r->finished; });
        if (!busy && transport->retired) {
            closeTransport(transport);
            it = transports.erase(it);
            changed = true;
            continue;
        }
        if (!busy)
            idle.push_back(transport);
        ++it;
    }
    if (idle.size() > MaxIdleTransports) {
        std::sort(idle.begin(), idle.end(), [](const Transport* a, const Transport* b) { return a->lastUse < b->lastUse; });
        for (std::size_t i = 0; i + MaxIdleTransports < idle.size(); ++i) {
            const QByteArray key = idle[i]->key;
            closeTransport(idle[i]);
            transports.erase(key);
            changed = true;
        }
    }
    if (changed)
        notifySockets();
}

// ---- public interface --------------------------------------------------------

SnmpSession::SnmpSession() : d(std::make_unique<Private>()) {}

SnmpSession::~SnmpSession() = default;

SnmpSession& SnmpSession::instance()
{
    // Never destroyed: the library's own state lives until the process ends.
    static auto* session = new SnmpSession;
    return *session;
}

int SnmpSession::open(const QString& stateFolder)
{
    if (d->open)
        return SnmpStatus::Success;
    const QString folder = QDir(stateFolder.isEmpty() ? QDir::currentPath() : stateFolder).absolutePath();
    const QByteArray folderBytes = QFile::encodeName(folder);
    // Nothing of the machine's or the user's Net-SNMP set-up is read: no
    // snmp.conf, no persistent files, no host files, no MIB modules.
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_READ_CONFIGS, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_PERSIST_STATE, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_LOAD, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_SAVE, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_LOAD_HOST_FILES, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_NO_TOKEN_WARNINGS, 1);
    // Alarms would otherwise arm SIGALRM; this program has no use for them.
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_ALARM_DONT_USE_SIG, 1);
    // Should the library ever write state, it goes under the program's folder.
    netsnmp_ds_set_string(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_PERSISTENT_DIR,
                          (folderBytes + "/netsnmp").constData());
    netsnmp_ds_set_string(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_CONFIGURATION_DIR,
                          (folderBytes + "/netsnmp").constData());
    netsnmp_ds_set_string(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_MIBDIRS, "");
    // The MIB list comes from the environment only, and only while the
    // library starts: an empty list loads none. Programs this one starts
    // later get the variable as it was.
    const bool hadMibs = qEnvironmentVariableIsSet("MIBS");
    const QByteArray mibs = qgetenv("MIBS");
    qputenv("MIBS", "");
    init_snmp("vrx-module");
    if (hadMibs)
        qputenv("MIBS", mibs);
    else
        qunsetenv("MIBS");
    // Sockets are opened per agent when first needed; one that cannot be
    // made now never will be.
    const int probe = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (probe < 0)
        return SnmpStatus::TransportError;
    ::close(probe);
    d->open = true;
    return SnmpStatus::Success;
}

bool SnmpSession::isOpen() const
{
    return d->open;
}

void SnmpSession::setLocalEngine(const QByteArray& engineId, std::uint32_t boots)
{
    if (!d->open)
        open(QString());
    set_exact_engineID(reinterpret_cast<const u_char*>(engineId.constData()), static_cast<std::size_t>(engineId.size()));
    // The library's only public setter of the count reads the value saved at
    // the last run and adds one.
    QByteArray previous = QByteArray::number(boots > 0 ? boots - 1 : 0);
    engineBoots_conf("engineBoots", previous.data());
}

int SnmpSession::addUser(const SnmpUser& user)
{
    // A user with a protocol Net-SNMP cannot do is kept all the same: every
    // operation with it then answers with that USM error.
    AuthChoice choice;
    int status = SnmpStatus::Success;
    if (!authProtocolFor(user.authProtocol, choice))
        status = SnmpStatus::UsmUnsupportedAuthProtocol;
    else if (!privProtocolFor(user.privProtocol, choice))
        status = SnmpStatus::UsmUnsupportedPrivProtocol;
    const auto found = d->users.constFind(user.name);
    if (found != d->users.constEnd() && *found == user)
        return status;
    d->users.insert(user.name, user);
    // The library keeps one key set per engine and user name and never
    // replaces keys it has: forget the old ones, and the sessions made with
    // them once they are idle.
    if (d->open && !user.name.isEmpty()) {
        for (usmUser* entry = usm_get_userList(); entry;) {
            usmUser* next = entry->next;
            if (entry->name && user.name == QByteArray(entry->name)) {
                usm_remove_user(entry);
                usm_free_user(entry);
            }
            entry = next;
        }
    }
    // Sessions made for the old user are never picked again (their key no
    // longer matches) and close once idle.
    std::vector<QByteArray> retire;
    for (auto& [key, transport] : d->transports)
        if (transport->version == SNMP_VERSION_3 && transport->userName == user.name && !transport->retired)
            retire.push_back(key);
    for (const QByteArray& key : retire) {
        auto node = d->transports.extract(key);
        node.mapped()->retired = true;
        node.key() = "retired:" + QByteArray::number(++d->useCounter);
        node.mapped()->key = node.key();
        d->transports.insert(std::move(node));
    }
    return status;
}

const SnmpUser* SnmpSession::user(const QByteArray& name) const
{
    const auto found = d->users.constFind(name);
    return found == d->users.constEnd() ? nullptr : &*found;
}

int SnmpSession::get(const SnmpTarget& target, SnmpPdu& pdu)
{
    return d->runSync(Command::Get, target, pdu);
}

int SnmpSession::getNext(const SnmpTarget& target, SnmpPdu& pdu)
{
    return d->runSync(Command::GetNext, target, pdu);
}

int SnmpSession::getBulk(const SnmpTarget& target, SnmpPdu& pdu)
{
    return d->runSync(Command::GetBulk, target, pdu);
}

int SnmpSession::set(const SnmpTarget& target, SnmpPdu& pdu)
{
    return d->runSync(Command::Set, target, pdu);
}

int SnmpSession::Private::runSync(Command command, const SnmpTarget& target, SnmpPdu& pdu)
{
    Request* request = nullptr;
    const int status = send(command, target, pdu, {}, true, &request);
    if (status != SnmpStatus::Success)
        return status;
    wait(request);
    const int result = request->status;
    if (request->status != SnmpStatus::Timeout && request->status != SnmpStatus::SessionDestroyed)
        pdu = request->pdu;
    // A request the library may still call back stays with its session
    // until that closes.
    if (request->libraryDone || !request->transport)
        delete request;
    return result;
}

int SnmpSession::getAsync(const SnmpTarget& target, const SnmpPdu& pdu, Callback callback)
{
    Request* request = nullptr;
    const int status = d->send(Command::Get, target, pdu, std::move(callback), false, &request);
    if (status == SnmpStatus::Success)
        ++d->outstandingAsync;
    return status;
}

int SnmpSession::getNextAsync(const SnmpTarget& target, const SnmpPdu& pdu, Callback callback)
{
    Request* request = nullptr;
    const int status = d->send(Command::GetNext, target, pdu, std::move(callback), false, &request);
    if (status == SnmpStatus::Success)
        ++d->outstandingAsync;
    return status;
}

int SnmpSession::getBulkAsync(const SnmpTarget& target, const SnmpPdu& pdu, Callback callback)
{
    Request* request = nullptr;
    const int status = d->send(Command::GetBulk, target, pdu, std::move(callback), false, &request);
    if (status == SnmpStatus::Success)
        ++d->outstandingAsync;
    return status;
}

int SnmpSession::setAsync(const SnmpTarget& target, const SnmpPdu& pdu, Callback callback)
{
    Request* request = nullptr;
    const int status = d->send(Command::Set, target, pdu, std::move(callback), false, &request);
    if (status == SnmpStatus::Success)
        ++d->outstandingAsync;
    return status;
}

void SnmpSession::processPendingEvents()
{
    if (d->processing || !d->open)
        return;
    d->processing = true;
    std::vector<Transport*> all;
    all.reserve(d->transports.size());
    for (auto& [key, transport] : d->transports)
        all.push_back(transport.get());
    for (Transport* transport : all)
        d->readTransport(transport);
    for (Transport* transport : all)
        if (transport->handle)
            snmp_sess_timeout(transport->handle);
    d->settle();
    // Callbacks run last, outside the library, so they may send at once.
    while (!d->deliveries.empty()) {
        Request* request = d->deliveries.front();
        d->deliveries.pop_front();
        --d->outstandingAsync;
        const QString peer = request->target.peerText();
        Callback callback = std::move(request->callback);
        const int reason = request->reason;
        const int status = request->status;
        const SnmpPdu reply = std::move(request->pdu);
        if (request->libraryDone || !request->transport)
            delete request;
        if (callback)
            callback(reason, status, reply, peer);
    }
    d->housekeeping();
    d->processing = false;
}

int SnmpSession::outstandingRequests() const
{
    return d->outstandingAsync;
}

std::vector<int> SnmpSession::socketDescriptors() const
{
    std::vector<int> sockets;
    for (const auto& [key, transport] : d->transports)
        if (transport->handle && transport->socket >= 0)
            sockets.push_back(transport->socket);
    return sockets;
}

void SnmpSession::setSocketsChangedHandler(std::function<void()> handler)
{
    d->socketsChanged = std::move(handler);
}

void SnmpSession::closeTransports()
{
    for (auto& [key, transport] : d->transports)
        d->closeTransport(transport.get());
    d->transports.clear();
    d->notifySockets();
}
