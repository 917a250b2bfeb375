#pragma once
// The process-wide SNMP session over Net-SNMP (no Net-SNMP header here).
//
// Everything runs on the calling (GUI) thread: asynchronous replies and
// time-outs are delivered only from processPendingEvents(), which never
// blocks. A synchronous call blocks for at most (retries + 1) x timeout and
// may itself deliver replies of other outstanding asynchronous requests.
//
// Status results: see SnmpStatus.h (0 ok, 1..18 PDU error status, -1..-23
// class errors, -1402..-1418 SNMPv3 message processing, 1401..1414 USM).
#include "snmp/SnmpPdu.h"
#include "snmp/SnmpTarget.h"
#include "snmp/SnmpUser.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class SnmpSession {
public:
    // Delivered once per asynchronous request:
    //   reason  SnmpStatus::AsyncResponse (-6) a reply came, SnmpStatus::Timeout
    //           (-5) no reply after all retries, SnmpStatus::SessionDestroyed (-8)
    //           the session closed with the request outstanding;
    //   status  the outcome in SnmpStatus numbering (0, the reply's error status,
    //           -5, a USM/v3 error from a report, ...);
    //   reply   the reply PDU (bindings, error status and index) when one came,
    //           else the request PDU as it was sent;
    //   peer    the target's address, "a.b.c.d/port".
    // User data goes into the function's captures.
    using Callback = std::function<void(int reason, int status, const SnmpPdu& reply, const QString& peer)>;

    static SnmpSession& instance();

    // Initialises Net-SNMP for this program: no MIB files, no snmp.conf of
    // the machine or the user, no persistent state loaded or saved; the only
    // thing it creates is an empty "netsnmp/cert_indexes" folder under
    // stateFolder (the program's own folder; the current directory when
    // empty). Returns 0, or a class error when no UDP socket can be made.
    // Calling it again once open does nothing and returns 0. Requests open
    // the session themselves (with the current directory) when needed.
    int open(const QString& stateFolder);
    bool isOpen() const;

    // The local SNMPv3 engine: its ID and boots count (engine time starts at 0).
    void setLocalEngine(const QByteArray& engineId, std::uint32_t boots);

    // Registers (or replaces) a USM user by name. Replacing a user with other
    // passwords or protocols makes the next operation use the new keys.
    // Returns 0, or UsmUnsupportedAuthProtocol / UsmUnsupportedPrivProtocol
    // for protocol numbers Net-SNMP cannot do (priv 9, IDEA, never); such a
    // user is kept all the same and every operation with it returns that
    // status. A request naming an unregistered user goes out without keys.
    int addUser(const SnmpUser& user);
    // The user registered under name, or nullptr.
    const SnmpUser* user(const QByteArray& name) const;

    // Synchronous requests: pdu is the request and, on any reply, becomes the
    // reply (bindings, error status, error index). Returns the status.
    int get(const SnmpTarget& target, SnmpPdu& pdu);
    int getNext(const SnmpTarget& target, SnmpPdu& pdu);
    // GETBULK (SNMPv2c and v3 only) with the PDU's non-repeaters and
    // max-repetitions; the reply may carry fewer bindings than asked.
    int getBulk(const SnmpTarget& target, SnmpPdu& pdu);
    int set(const SnmpTarget& target, SnmpPdu& pdu);

    // Asynchronous requests: 0 when sent (the callback follows later, exactly
    // once), else the status of the failed send (the callback never runs).
    int getAsync(const SnmpTarget& target, const SnmpPdu& pdu, Callback callback);
    int getNextAsync(const SnmpTarget& target, const SnmpPdu& pdu, Callback callback);
    int getBulkAsync(const SnmpTarget& target, const SnmpPdu& pdu, Callback callback);
    int setAsync(const SnmpTarget& target, const SnmpPdu& pdu, Callback callback);

    // Reads every reply waiting on the sockets and handles due time-outs and
    // retries, running the callbacks. Never blocks. A callback may start new
    // requests; a nested call from inside a callback returns at once.
    void processPendingEvents();

    // Asynchronous requests sent and not yet answered.
    int outstandingRequests() const;

    // Sockets on which replies arrive (one per agent/credential set in use).
    // A socket notifier can call processPendingEvents() when one turns
    // readable. The handler runs whenever the set changes.
    std::vector<int> socketDescriptors() const;
    void setSocketsChangedHandler(std::function<void()> handler);

    // Closes every Net-SNMP session; outstanding requests get their callback
    // with SessionDestroyed. The next request opens what it needs again.
    void closeTransports();

    SnmpSession(const SnmpSession&) = delete;
    SnmpSession& operator=(const SnmpSession&) = delete;

private:
    SnmpSession();
    ~SnmpSession();

    class Private;
    std::unique_ptr<Private> d;
};
