/*
 * Prepares the default device and the launch texts at start-up. configurationFolder locates the
 * .cfg folder in the host store. applyParameters walks the command-line switches and, before each
 * one other than /I, reads the device's .cfg file again through applyConfigurationFile. File keys
 * can therefore replace earlier switch settings, and those replacements are reported. toInteger
 * parses decimal and hexadecimal text and throws NmException on anything else; toVersion and
 * toPort add range checks on top of it.
 */
#include "shell/MainStartup.h"

#include "mgmtlib/NmDefaultDevice.h"
#include "mgmtlib/NmException.h"
#include "mgmtlib/NmSNMPSecurity.h"
#include "mgmtlib/NmIni.h"
#include "platform/HostPath.h"
#include "platform/HostRegistry.h"
#include "shell/LaunchSettings.h"

#include <QFileInfo>
#include <limits>

const QString MainStartup::ExePathKey = QStringLiteral("\\SOFTWARE\\Qelvora\\Pyxant5.1\\ExePath");
const QString MainStartup::MibFileKey = QStringLiteral("\\SOFTWARE\\Qelvora\\Pyxant5.1\\MibFile");
const QString MainStartup::ProgramSection = QStringLiteral("Program Information");

QString MainStartup::configurationFolder(const HostRegistry& registry)
{
    const QString pathValue = QStringLiteral("Path");
    // MibFile takes precedence: when that key exists, its Path value is used as it is, even if
    // empty.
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
    // Only leading spaces are skipped; any trailing or inner blank counts as a bad digit and
    // fails.
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        negative = text[i++] == QLatin1Char('-');
    int base = 10;
    // Hex is marked by '$' or 0x/0X after the sign: "-$10" gives -16 and "0x1F" gives 31.
    if (i < text.size() && text[i] == QLatin1Char('$')) {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == QLatin1Char('0')
               && (text[i + 1] == QLatin1Char('x') || text[i + 1] == QLatin1Char('X'))) {
        base = 16;
        i += 2;
    }
    // A text that is empty, only spaces, a sign or a bare prefix has no digits and fails.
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
        // The check runs after each digit. Decimal allows 2147483648 only for a negative text. Hex
        // allows values up to FFFFFFFF, which converts to int as -1.
        if (value > limit)
            return fail();
    }
    return int(negative ? -value : value);
}

namespace {

// The integer of a .cfg key; a text that is none names the key and the file.
int integerFrom(const QString& text, const QString& source)
{
    try {
        return MainStartup::toInteger(text);
    } catch (const NmException& error) {
        // The caller's source, such as "AgentPort=abc in path", is appended in parentheses to the
        // parse message.
        throw NmException(QStringLiteral("%1 (%2)").arg(error.message(), source));
    }
}

} // namespace

std::uint8_t MainStartup::toVersion(const QString& text, const QString& source)
{
    const int version = toInteger(text);
    // Only the three version constants pass; any other integer is refused, naming the source.
    if (version != NmSNMPSecurity::V1 && version != NmSNMPSecurity::V2c && version != NmSNMPSecurity::V3)
        throw NmException(QStringLiteral("%1: the SNMP version must be 0 (SNMPv1), 1 (SNMPv2c) or 3 (SNMPv3).").arg(source));
    return std::uint8_t(version);
}

std::uint16_t MainStartup::toPort(const QString& text, const QString& source)
{
    const int port = toInteger(text);
    if (port < 1 || port > 65535)
        throw NmException(QStringLiteral("%1: the agent port must be a number from 1 to 65535.").arg(source));
    return std::uint16_t(port);
}

bool MainStartup::applyConfigurationFile(const QString& path, LaunchSettings& launch, NmDefaultDevice& device)
{
    // Without the file nothing is changed, and the caller learns this from the false result.
    if (!QFileInfo(HostPath::toLocal(path)).isFile())
        return false;
    const NmIni ini(path);
    const auto read = [&](const char* key) { return ini.read(ProgramSection, QLatin1String(key)); };
    // A key the file lacks (or spells wrong) is named with the file, so
    // whoever reads the box knows what to mend where.
    const auto source = [&path](const char* key, const QString& value) {
        // An empty value is named as missing; a present value is named with its key, value and
        // file.
        return value.isEmpty() ? QStringLiteral("%1 missing in %2").arg(QLatin1String(key), path)
                               : QStringLiteral("%1=%2 in %3").arg(QLatin1String(key), value, path);
    };

    const QString port = read("AgentPort");
    // The integer parse runs first, so a non-number fails naming the key and file; toPort then
    // checks the range, so AgentPort=70000 fails there.
    integerFrom(port, source("AgentPort", port));
    device.device.port = toPort(port, source("AgentPort", port));
    launch.AgentPortText = QString::number(device.device.port);

    launch.VersionText = read("Version");
    integerFrom(launch.VersionText, source("Version", launch.VersionText));
    device.security.version = toVersion(launch.VersionText, source("Version", launch.VersionText));

    // BulkWalk=0 walks tables with get-next, for an agent that mishandles GETBULK.
    device.bulkWalk = read("BulkWalk").trimmed() != QLatin1String("0");

    // ContextName is kept only when present, while ContextEngineID always replaces the old value,
    // even with an empty one.
    const QString contextName = read("ContextName");
    if (!contextName.isEmpty()) {
        launch.ContextNameText = contextName;
        device.scope.contextName = contextName;
    }
    device.scope.contextEngineId = launch.ContextEngineIdText = read("ContextEngineID");

    const auto integerKey = [&](const char* key) {
        const QString value = read(key);
        return integerFrom(value, source(key, value));
    };
    // SecurityModel must be an integer; a missing key reads as empty and throws.
    device.security.securityModel = integerKey("SecurityModel");
    launch.SecurityModelText = QString::number(device.security.securityModel);

    // Level and protocols are kept 0-based in the file, 1-based here;
    // "0" leaves the setting alone.
    const auto applyZeroBased = [&](const char* key, std::int32_t& field, QString& text) {
        const QString value = read(key);
        // Only the exact text "0" skips; "1" stores 2, and a missing key is not "0", so it fails
        // in integerKey.
        if (value == QLatin1String("0"))
            return;
        field = integerKey(key) + 1;
        text = QString::number(field);
    };
    applyZeroBased("SecurityLevel", device.security.securityLevel, launch.SecurityLevelText);

    // SecurityName is taken even when empty, unlike the passwords below.
    device.security.securityName = launch.SecurityNameText = read("SecurityName");

    applyZeroBased("AuthProtocol", device.security.authProtocol, launch.AuthProtocolText);
    applyZeroBased("PrivProtocol", device.security.privProtocol, launch.PrivProtocolText);

    const QString authPassword = read("AuthPassword");
    // A password replaces the earlier one only when the file gives a non-empty one.
    if (!authPassword.isEmpty())
        device.security.authPassword = launch.AuthPasswordText = authPassword;
    const QString privPassword = read("PrivPassword");
    if (!privPassword.isEmpty())
        device.security.privPassword = launch.PrivPasswordText = privPassword;
    return true;
}

namespace {

// The setting of the default device that a switch fills, as text; empty
// for switches the .cfg file has no key for.
QString settingOf(QChar switchLetter, const NmDefaultDevice& device)
{
    // Each case returns the setting as applyConfigurationFile leaves it, so comparing before and
    // after a file read shows whether the file replaced a switch.
    switch (switchLetter.toLatin1()) {
    case 't': return QString::number(device.device.port);
    case 'v': return QString::number(device.security.version);
    case 'c': return device.scope.contextName;
    case 'd': return device.scope.contextEngineId;
    case 'm': return QString::number(device.security.securityModel);
    case 'l': return QString::number(device.security.securityLevel);
    case 'n': return device.security.securityName;
    case 'A': return device.security.authPassword;
    case 'P': return device.security.privPassword;
    case 'a': return QString::number(device.security.authProtocol);
    case 'p': return QString::number(device.security.privProtocol);
    default: return QString();
    }
}

// Maps the same letters to the .cfg keys that feed those settings; letters without a key give
// null.
const char* cfgKeyOf(QChar switchLetter)
{
    switch (switchLetter.toLatin1()) {
    case 't': return "AgentPort";
    case 'v': return "Version";
    case 'c': return "ContextName";
    case 'd': return "ContextEngineID";
    case 'm': return "SecurityModel";
    case 'l': return "SecurityLevel";
    case 'n': return "SecurityName";
    case 'A': return "AuthPassword";
    case 'P': return "PrivPassword";
    case 'a': return "AuthProtocol";
    case 'p': return "PrivProtocol";
    default: return nullptr;
    }
}

bool isSecret(QChar switchLetter)
{
    return switchLetter == QLatin1Char('A') || switchLetter == QLatin1Char('P');
}

// A switch whose setting the .cfg file may replace later.
struct SwitchSetting {
    QChar letter;
    QString value; // as the switch left the setting
    QString shown; // how the switch is named: with its value, but never a password
};

} // namespace

void MainStartup::applyParameters(const QStringList& parameters, const QString& configurationFolder,
                                  LaunchSettings& launch, NmDefaultDevice& device, QStringList* overridden)
{
    // Holds the latest switch for each key-backed setting that no later file read has replaced
    // yet.
    QList<SwitchSetting> switchSettings;
    // After the file was read again: name each switch it replaced, once.
    const auto noteReplacedSwitches = [&](const QString& cfgPath) {
        QList<SwitchSetting> kept;
        for (const SwitchSetting& s : std::as_const(switchSettings)) {
            const QString now = settingOf(s.letter, device);
            // An unchanged setting keeps its entry, to be checked again after the next file read.
            if (now == s.value) {
                kept.append(s);
                continue;
            }
            // A changed setting is dropped whether or not it is reported, so each one is named at
            // most once; passwords are named by key only, never by value.
            if (overridden) {
                const QString key = QLatin1String(cfgKeyOf(s.letter));
                *overridden << QStringLiteral("%1 is overridden by %2 in %3, which is read again before every later switch")
                                   .arg(s.shown, isSecret(s.letter) ? key : key + QLatin1Char('=') + now, cfgPath);
            }
        }
        switchSettings = kept;
    };
    for (const QString& parameter : parameters) {
        // A switch is found anywhere in the parameter; its value is the rest.
        QString value;
        // has sets value to everything after the first occurrence of the two-character switch, so
        // "x/t161" gives "161".
        const auto has = [&](const char* sw) {
            const qsizetype at = parameter.indexOf(QLatin1String(sw));
            if (at < 0)
                return false;
            value = parameter.mid(at + 2);
            return true;
        };

        // /I changes the address and skips the file read, so the next switch reads the .cfg file
        // of the new address.
        if (has("/I")) {
            launch.DeviceAddress = device.device.address = value;
            continue;
        }
        // Until /I has been seen, the path uses whatever address launch held on entry.
        const QString cfgPath = configurationFolder + launch.DeviceAddress + QStringLiteral(".cfg");
        if (applyConfigurationFile(cfgPath, launch, device))
            noteReplacedSwitches(cfgPath);
        QChar applied; // the switch taken, when the .cfg file has a key for its setting

        // The order of this if-chain decides which switch wins when one parameter contains
        // several.
        if (has("/R")) {
            device.security.readCommunity = launch.ReadCommunity = value;
        } else if (has("/W")) {
            device.security.writeCommunity = launch.WriteCommunity = value;
        } else if (has("/v")) {
            device.security.version = toVersion(value, QStringLiteral("/v") + value);
            applied = QLatin1Char('v');
        } else if (launch.VersionText == QLatin1String("3") || device.security.version == NmSNMPSecurity::V3) {
            if (has("/t")) {
                applied = QLatin1Char('t');
                device.device.port = toPort(value, QStringLiteral("/t") + value);
                launch.AgentPortText = QString::number(device.device.port);
            } else if (has("/c")) {
                applied = QLatin1Char('c');
                device.scope.contextName = value;
                if (!value.isEmpty())
                    launch.ContextNameText = value;
            } else if (has("/d")) {
                applied = QLatin1Char('d');
                device.scope.contextEngineId = launch.ContextEngineIdText = value;
            } else if (has("/m")) {
                applied = QLatin1Char('m');
                device.security.securityModel = toInteger(value);
                launch.SecurityModelText = QString::number(device.security.securityModel);
            } else if (has("/l")) {
                applied = QLatin1Char('l');
                device.security.securityLevel = toInteger(value);
                // A level of 0 sets the device but leaves the launch text as it was.
                if (device.security.securityLevel != 0)
                    launch.SecurityLevelText = QString::number(device.security.securityLevel);
            } else if (has("/n")) {
                applied = QLatin1Char('n');
                device.security.securityName = launch.SecurityNameText = value;
            } else if (has("/A")) {
                applied = QLatin1Char('A');
                device.security.authPassword = value;
                if (!value.isEmpty())
                    launch.AuthPasswordText = value;
            } else if (has("/P")) {
                applied = QLatin1Char('P');
                device.security.privPassword = value;
                if (!value.isEmpty())
                    launch.PrivPasswordText = value;
            } else if (has("/a")) {
                applied = QLatin1Char('a');
                device.security.authProtocol = toInteger(value);
                // The launch text for a protocol is updated only when it is not the literal "0".
                if (launch.AuthProtocolText != QLatin1String("0"))
                    launch.AuthProtocolText = QString::number(device.security.authProtocol);
            } else if (has("/p")) {
                applied = QLatin1Char('p');
                device.security.privProtocol = toInteger(value);
                if (launch.PrivProtocolText != QLatin1String("0"))
                    launch.PrivProtocolText = QString::number(device.security.privProtocol);
            }
        }
        if (!applied.isNull()) {
            // removeAt(i--) keeps the index on the element that moved into the removed slot, so
            // any earlier entry for the same letter is replaced.
            for (qsizetype i = 0; i < switchSettings.size(); ++i)
                if (switchSettings[i].letter == applied)
                    switchSettings.removeAt(i--);
            // For "/t161" the shown text is "/t161"; for a password, only "/A" or "/P" is kept.
            const QString shown = QLatin1Char('/') + applied + (isSecret(applied) ? QString() : value);
            // The stored value is the setting just applied, read back through settingOf so that
            // later comparisons use the same text form.
            switchSettings.append({applied, settingOf(applied, device), shown});
        }
    }
}
