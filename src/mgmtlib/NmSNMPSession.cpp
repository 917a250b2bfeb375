/*
 * Sets up the process-wide protocol session and gives each request a target and a scoped PDU.
 * start opens the session and records the boots file path in shared state. startEngine then raises
 * the boots count and gives the local engine its ID and count; this happens only for SNMPv3
 * targets built by buildTarget. The flags started and engineStarted order these calls, so
 * startEngine does nothing before start.
 */
#include "mgmtlib/NmSNMPSession.h"

#include "mgmtlib/NmDefaultDevice.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmSNMPDevice.h"
#include "mgmtlib/NmSNMPScope.h"
#include "mgmtlib/NmSNMPSecurity.h"
#include "mgmtlib/NmSNMPStatus.h"
#include "mgmtlib/SnmpEventProcessor.h"
#include "platform/HostPath.h"
#include "snmp/SnmpBootCounter.h"
#include "snmp/SnmpPdu.h"
#include "snmp/SnmpSession.h"
#include "snmp/SnmpTarget.h"

#include <QDir>
#include <QFileInfo>

const char* const NmSNMPSession::EngineId = "NmSNMP_PP_Application";
const char* const NmSNMPSession::BootCounterFile = "NmSNMP_PP_BootCounter";

namespace {
bool started = false;
bool engineStarted = false;
QString bootsPath; // of the last start()

// The file as the user finds it, and what is wrong with it.
QString bootsFault(int result)
{
    // Every message names the file by its absolute path. Any result not listed, write failures
    // among them, reads as cannot be written.
    const QString file = QFileInfo(bootsPath).absoluteFilePath();
    switch (result) {
    case SnmpBootCounter::Corrupt:
        return file + QStringLiteral(": not a boots counter file; it is left as it is");
    case SnmpBootCounter::ReadError:
        return file + QStringLiteral(": cannot be read");
    case SnmpBootCounter::Locked:
        return file + QStringLiteral(": another program keeps it locked");
    default:
        return file + QStringLiteral(": cannot be written");
    }
}
} // namespace

QString NmSNMPSession::bootCounterPath(const QString& folder)
{
    const QString name = QString::fromLatin1(BootCounterFile);
    if (folder.isEmpty())
        return name;
    return folder.endsWith(u'\\') ? folder + name : folder + u'\\' + name;
}

void NmSNMPSession::start(const QString& folder)
{
    // The program's own folder: where the boots file lives (the current
    // directory when the folder text is empty). Net-SNMP is told to keep
    // any state of its own in a "netsnmp" folder below it.
    const QString stateFolder = folder.isEmpty() ? QDir::currentPath() : HostPath::toLocal(folder);

    SnmpSession& session = SnmpSession::instance();
    // A failing open raises before any shared state changes, so an earlier start keeps its boots
    // path and flags.
    if (session.open(stateFolder) != 0)
        NmException::raiseLibrary(NmSNMPStatus::SessionNotCreated);

    // Built from the folder text, not stateFolder: with an empty folder, the bare file name
    // resolves against the current directory.
    bootsPath = HostPath::toLocal(bootCounterPath(folder));
    engineStarted = false;
    NmDefaultDevice::instance().reset();
    SnmpEventProcessor::instance().start();
    started = true;
}

void NmSNMPSession::startEngine()
{
    if (!started || engineStarted)
        return;
    const QByteArray engineId(EngineId);
    std::uint32_t boots = 0;
    // Fills boots with the new count. A write failure and any other non-Ok result raise different
    // statuses, and engineStarted stays false, so the next v3 target tries again.
    const int result = SnmpBootCounter::increase(bootsPath, engineId, boots);
    if (result == SnmpBootCounter::WriteError)
        NmException::raiseLibrary(NmSNMPStatus::EngineBootsNotSaved, bootsFault(result));
    if (result != SnmpBootCounter::Ok)
        NmException::raiseLibrary(NmSNMPStatus::EngineBootsNotLoaded, bootsFault(result));
    SnmpSession::instance().setLocalEngine(engineId, boots);
    engineStarted = true;
}

bool NmSNMPSession::isStarted()
{
    return started;
}

SnmpTarget NmSNMPSession::buildTarget(const NmSNMPDevice& device, const NmSNMPSecurity& security,
                                      std::int32_t timeout, std::int32_t retries)
{
    SnmpTarget target;
    // The address is checked first, so a bad address raises before the engine is started or a user
    // is registered.
    if (!target.setAddress(device.address, device.port))
        NmException::raiseLibrary(NmSNMPStatus::BadAddress);
    target.version = security.version;
    target.retries = retries;
    target.timeout = timeout;
    if (security.version == NmSNMPSecurity::V3) {
        startEngine();
        target.securityModel = security.securityModel;
        target.securityName = security.securityName.toUtf8();
        // Registered for every operation: a changed password takes effect at
        // once. An unsupported protocol is kept too; the operation then
        // answers with the USM error.
        SnmpUser user;
        user.name = target.securityName;
        user.authProtocol = security.authProtocol;
        user.authPassword = security.authPassword.toUtf8();
        user.privProtocol = security.privProtocol;
        user.privPassword = security.privPassword.toUtf8();
        SnmpSession::instance().addUser(user);
    } else {
        target.readCommunity = security.readCommunity.toUtf8();
        target.writeCommunity = security.writeCommunity.toUtf8();
    }
    return target;
}

void NmSNMPSession::scopePdu(SnmpPdu& pdu, const NmSNMPScope& scope, const NmSNMPSecurity& security)
{
    pdu.securityLevel = security.securityLevel;
    pdu.contextName = scope.contextName.toUtf8();
    // The context engine ID goes as Latin-1, one byte per character, while the context name goes
    // as UTF-8.
    pdu.contextEngineId = scope.contextEngineId.toLatin1();
}
