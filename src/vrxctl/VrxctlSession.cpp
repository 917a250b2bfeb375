#include "vrxctl/VrxctlSession.h"

#include "mgmtlib/NmDefaultDevice.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmMessageCatalogue.h"
#include "mgmtlib/NmSNMPSession.h"
#include "platform/HostRegistry.h"
#include "vrxctl/VrxctlFailure.h"
#include "vrxctl/VrxctlOptions.h"

#include <QDir>
#include <QFile>

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

namespace {

// Where the host names the folder of its message catalogues: the value's
// text without its last 12 characters (the help file's name).
const QString HelpPathKey = QStringLiteral("\\SOFTWARE\\Qelvora\\Modules\\HelpPath");
const QString HelpPathValue = QStringLiteral("1.3.6.1.4.1.32473.10.113.2");
constexpr int HelpFileNameLength = 12;

void loadHostCatalogues()
{
    const HostRegistry registry;
    if (!registry.keyExists(HelpPathKey))
        return;
    QString folder = registry.readValue(HelpPathKey, HelpPathValue).value_or(QString());
    folder.chop(HelpFileNameLength);
    if (!folder.isEmpty())
        NmMessageCatalogue::loadAll(folder);
}

} // namespace

QString VrxctlSession::stateFolder(const QProcessEnvironment& environment)
{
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
    netsnmp_register_loghandler(NETSNMP_LOGHANDLER_NONE, LOG_DEBUG);

    const QString folder = stateFolder(environment);
    if (!QDir(folder).exists()) {
        if (!QDir().mkpath(folder))
            throw VrxctlFailure(VrxctlFailure::Snmp, QStringLiteral("vrxctl: cannot make the state folder %1").arg(folder));
        // A folder made here is the user's alone.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    try {
        NmSNMPSession::start(folder);
    } catch (const NmException& e) {
        throw VrxctlFailure(VrxctlFailure::Snmp, e.message().trimmed());
    }

    NmDefaultDevice& device = NmDefaultDevice::instance();
    device.device = options.device;
    device.scope = options.scope;
    device.security = options.security;
    device.timeout = options.timeout;
    device.bulkWalk = options.bulkWalk;
}
