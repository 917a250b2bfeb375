#pragma once
// The library session: one protocol session and SNMPv3 engine for the
// process, the boots counter, and the operations every request uses to
// build its target and scope its PDUs.
#include <QString>
#include <cstdint>

class NmSNMPDevice;
class NmSNMPScope;
class NmSNMPSecurity;
class SnmpPdu;
class SnmpTarget;

class NmSNMPSession {
public:
    // Local engine ID of the program and the boots counter file name.
    static const char* const EngineId;       // "NmSNMP_PP_Application"
    static const char* const BootCounterFile; // "NmSNMP_PP_BootCounter"

    // Starts the session (once, at start-up): opens the protocol session,
    // takes the boots file under folder (the current directory when folder
    // is empty) for startEngine(), resets the default device and starts the
    // event processor. Raises NmException -506 on failure. A second call
    // also resets the default device, and lets startEngine() count again.
    static void start(const QString& folder);
    static bool isStarted();

    // SNMPv3 only (SNMPv1 and v2c runs never read or write the boots file):
    // counts one more engine boot in the boots file, under the file's lock
    // so that programs started together each get a count of their own, and
    // initialises the local v3 engine with it. Once per start(); called by
    // start-up as soon as the version is known to be 3, and by buildTarget()
    // for every v3 target. Raises NmException -507 or -508, naming the file.
    static void startEngine();

    // The boots file start() uses for a folder text: folder + "\" (added
    // only when missing) + the file name; just the file name when empty.
    static QString bootCounterPath(const QString& folder);

    // The target of a request. Version 3 gives a user target and registers
    // the user again (so a changed password takes effect); any other version
    // a community target. Raises NmException -509 when the address is not
    // a valid IPv4 address or resolvable DNS name.
    static SnmpTarget buildTarget(const NmSNMPDevice& device, const NmSNMPSecurity& security,
                                  std::int32_t timeout, std::int32_t retries);

    // Puts security level, context name and context engine ID into a PDU
    // (for every version).
    static void scopePdu(SnmpPdu& pdu, const NmSNMPScope& scope, const NmSNMPSecurity& security);
};
