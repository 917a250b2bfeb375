#include "shell/MainStartup.h"

#include "mgmtlib/NmDefaultDevice.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmIni.h"
#include "platform/HostPath.h"
#include "platform/HostRegistry.h"
#include "shell/LaunchSettings.h"

#include <QFileInfo>
#include <limits>

const QString MainStartup::HelpPathKey = QStringLiteral("\\SOFTWARE\\Qelvora\\Modules\\HelpPath");
const QString MainStartup::HelpPathValue = QStringLiteral("1.3.6.1.4.1.32473.10.113.2");
const QString MainStartup::ExePathKey = QStringLiteral("\\SOFTWARE\\Qelvora\\Pyxant5.1\\ExePath");
const QString MainStartup::MibFileKey = QStringLiteral("\\SOFTWARE\\Qelvora\\Pyxant5.1\\MibFile");
const QString MainStartup::ProgramSection = QStringLiteral("Program Information");

QString MainStartup::catalogueFolder(HostRegistry& registry)
{
    QString path;
    if (registry.createKey(HelpPathKey))
        path = registry.readValue(HelpPathKey, HelpPathValue).value_or(QString());
    path.chop(12);
    return path;
}

QString MainStartup::configurationFolder(const HostRegistry& registry)
{
    const QString pathValue = QStringLiteral("Path");
    if (registry.keyExists(MibFileKey))
        return registry.readValue(MibFileKey, pathValue).value_or(QString());
    if (registry.keyExists(ExePathKey))
        return registry.readValue(ExePathKey, pathValue).value_or(QString()) + QStringLiteral("..\\Conf\\MBF\\");
    return QString();
}

int MainStartup::toInteger(const QString& text)
{
    const auto fail = [&text]() -> int {
        throw NmException(QStringLiteral("'%1' is not a valid integer value").arg(text));
    };
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        negative = text[i++] == QLatin1Char('-');
    int base = 10;
    if (i < text.size() && text[i] == QLatin1Char('$')) {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == QLatin1Char('0')
               && (text[i + 1] == QLatin1Char('x') || text[i + 1] == QLatin1Char('X'))) {
        base = 16;
        i += 2;
    }
    if (i >= text.size())
        return fail();
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        const int digit = text[i].isDigit() ? text[i].digitValue()
                          : (base == 16 && text[i].toLower() >= QLatin1Char('a') && text[i].toLower() <= QLatin1Char('f'))
                              ? text[i].toLower().unicode() - 'a' + 10
                              : -1;
        if (digit < 0 || digit >= base)
            return fail();
        value = value * base + digit;
        // Hexadecimal texts may give the full 32-bit pattern.
        const qint64 limit = base == 16 ? qint64(std::numeric_limits<quint32>::max())
                                        : qint64(std::numeric_limits<int>::max()) + (negative ? 1 : 0);
        if (value > limit)
            return fail();
    }
    return int(negative ? -value : value);
}

void MainStartup::applyConfigurationFile(const QString& path, LaunchSettings& launch, NmDefaultDevice& device)
{
    if (!QFileInfo(HostPath::toLocal(path)).isFile())
        return;
    const NmIni ini(path);
    const auto read = [&](const char* key) { return ini.read(ProgramSection, QLatin1String(key)); };

    device.device.port = std::uint16_t(toInteger(read("AgentPort")));
    launch.AgentPortText = QString::number(device.device.port);

    launch.VersionText = read("Version");
    device.security.version = std::uint8_t(toInteger(launch.VersionText));

    // BulkWalk=0 walks tables with get-next, for an agent that mishandles GETBULK.
    device.bulkWalk = read("BulkWalk").trimmed() != QLatin1String("0");

    const QString contextName = read("ContextName");
    if (!contextName.isEmpty()) {
        launch.ContextNameText = contextName;
        device.scope.contextName = contextName;
    }
    device.scope.contextEngineId = launch.ContextEngineIdText = read("ContextEngineID");

    device.security.securityModel = toInteger(read("SecurityModel"));
    launch.SecurityModelText = QString::number(device.security.securityModel);

    // Level and protocols are kept 0-based in the file, 1-based here;
    // "0" leaves the setting alone.
    const auto applyZeroBased = [&](const char* key, std::int32_t& field, QString& text) {
        const QString value = read(key);
        if (value == QLatin1String("0"))
            return;
        field = toInteger(value) + 1;
        text = QString::number(field);
    };
    applyZeroBased("SecurityLevel", device.security.securityLevel, launch.SecurityLevelText);

    device.security.securityName = launch.SecurityNameText = read("SecurityName");

    applyZeroBased("AuthProtocol", device.security.authProtocol, launch.AuthProtocolText);
    applyZeroBased("PrivProtocol", device.security.privProtocol, launch.PrivProtocolText);

    const QString authPassword = read("AuthPassword");
    if (!authPassword.isEmpty())
        device.security.authPassword = launch.AuthPasswordText = authPassword;
    const QString privPassword = read("PrivPassword");
    if (!privPassword.isEmpty())
        device.security.privPassword = launch.PrivPasswordText = privPassword;
}

void MainStartup::applyParameters(const QStringList& parameters, const QString& configurationFolder,
                                  LaunchSettings& launch, NmDefaultDevice& device)
{
    for (const QString& parameter : parameters) {
        // A switch is found anywhere in the parameter; its value is the rest.
        QString value;
        const auto has = [&](const char* sw) {
            const qsizetype at = parameter.indexOf(QLatin1String(sw));
            if (at < 0)
                return false;
            value = parameter.mid(at + 2);
            return true;
        };

        if (has("/I")) {
            launch.DeviceAddress = device.device.address = value;
            continue;
        }
        applyConfigurationFile(configurationFolder + launch.DeviceAddress + QStringLiteral(".cfg"), launch, device);

        if (has("/R")) {
            device.security.readCommunity = launch.ReadCommunity = value;
        } else if (has("/W")) {
            device.security.writeCommunity = launch.WriteCommunity = value;
        } else if (has("/v")) {
            device.security.version = std::uint8_t(toInteger(value));
        } else if (launch.VersionText == QLatin1String("3") || device.security.version == NmSNMPSecurity::V3) {
            if (has("/t")) {
                device.device.port = std::uint16_t(toInteger(value));
                launch.AgentPortText = QString::number(device.device.port);
            } else if (has("/c")) {
                device.scope.contextName = value;
                if (!value.isEmpty())
                    launch.ContextNameText = value;
            } else if (has("/d")) {
                device.scope.contextEngineId = launch.ContextEngineIdText = value;
            } else if (has("/m")) {
                device.security.securityModel = toInteger(value);
                launch.SecurityModelText = QString::number(device.security.securityModel);
            } else if (has("/l")) {
                device.security.securityLevel = toInteger(value);
                if (device.security.securityLevel != 0)
                    launch.SecurityLevelText = QString::number(device.security.securityLevel);
            } else if (has("/n")) {
                device.security.securityName = launch.SecurityNameText = value;
            } else if (has("/A")) {
                device.security.authPassword = value;
                if (!value.isEmpty())
                    launch.AuthPasswordText = value;
            } else if (has("/P")) {
                device.security.privPassword = value;
                if (!value.isEmpty())
                    launch.PrivPasswordText = value;
            } else if (has("/a")) {
                device.security.authProtocol = toInteger(value);
                if (launch.AuthProtocolText != QLatin1String("0"))
                    launch.AuthProtocolText = QString::number(device.security.authProtocol);
            } else if (has("/p")) {
                device.security.privProtocol = toInteger(value);
                if (launch.PrivProtocolText != QLatin1String("0"))
                    launch.PrivProtocolText = QString::number(device.security.privProtocol);
            }
        }
    }
}
