/*
 * Prepares the process for one agent run: loads host message catalogues, silences the protocol
 * library's log, makes sure a state folder exists, starts the SNMP session there (and the engine
 * for SNMPv3), then copies the connection options into the shared default device. start must run
 * before any window talks to the agent.
 */
#include "vrxctl/VrxctlSession.h"

#include "mgmtlib/NmDefaultDevice.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmMessageCatalogue.h"
#include "mgmtlib/NmSNMPSecurity.h"
#include "mgmtlib/NmSNMPSession.h"
#include "platform/HostCatalogueFolder.h"
#include "platform/HostRegistry.h"
#include "snmp/SnmpLibraryLog.h"
#include "vrxctl/VrxctlFailure.h"
#include "vrxctl/VrxctlOptions.h"

#include <QDir>
#include <QFile>

namespace {

void loadHostCatalogues()
{
    const QString folder = HostCatalogueFolder::read(HostRegistry());
    if (!folder.isEmpty())
        NmMessageCatalogue::loadAll(folder);
}

} // namespace

QString VrxctlSession::stateFolder(const QProcessEnvironment& environment)
{
    // VRXCTL_STATE_DIR wins as given; otherwise an absolute XDG_STATE_HOME such as /x/state gives
    // /x/state/vrxctl; a relative or empty one falls back to the home folder.
    const QString own = environment.value(QStringLiteral("VRXCTL_STATE_DIR"));
    if (!own.isEmpty())
        return own;
    const QString xdg = environment.value(QStringLiteral("XDG_STATE_HOME"));
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg))
        return xdg + QStringLiteral("/vrxctl");
    return QDir::homePath() + QStringLiteral("/.local/state/vrxctl");
}

void VrxctlSession::start(const VrxctlOptions& options, const QProcessEnvironment& environment)
{
    loadHostCatalogues();
    // Standard error carries the windows' messages only: the protocol
    // library's own notes ("Created directory: ...") are dropped.
    SnmpLibraryLog::silence();

    const QString folder = stateFolder(environment);
    // Permissions are set only on a folder created here; an existing one is left as it is.
    if (!QDir(folder).exists()) {
        if (!QDir().mkpath(folder))
            throw VrxctlFailure(VrxctlFailure::Snmp, QStringLiteral("vrxctl: cannot make the state folder %1").arg(folder));
        // A folder made here is the user's alone.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    try {
        NmSNMPSession::start(folder);
        // SNMPv3 only: v1 and v2c runs leave the boots file alone.
        if (options.security.version == NmSNMPSecurity::V3)
            NmSNMPSession::startEngine();
    } catch (const NmException& e) {
        // Session failures leave with the same Snmp status as other agent errors.
        throw VrxctlFailure(VrxctlFailure::Snmp, e.message().trimmed());
    }

    NmDefaultDevice& device = NmDefaultDevice::instance();
    device.device = options.device;
    device.scope = options.scope;
    device.security = options.security;
    device.timeout = options.timeout;
    device.bulkWalk = options.bulkWalk;
}
