#include "platform/HostRegistry.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <memory>

namespace {

// An empty key has no values; the INI store keeps it as this one marker.
const QString KeyMarker = QStringLiteral(".key");

QString groupOf(const QString& keyPath)
{
    QString group = keyPath;
    group.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (group.startsWith(QLatin1Char('/')))
        group.remove(0, 1);
    while (group.endsWith(QLatin1Char('/')))
        group.chop(1);
    return group;
}

std::unique_ptr<QSettings> openStore(const QString& iniPath)
{
#ifdef Q_OS_WIN
    Q_UNUSED(iniPath);
    return std::make_unique<QSettings>(QStringLiteral("HKEY_LOCAL_MACHINE"), QSettings::NativeFormat);
#else
    return std::make_unique<QSettings>(iniPath, QSettings::IniFormat);
#endif
}

} // namespace

QString HostRegistry::storePath()
{
    const QString fromEnvironment = qEnvironmentVariable("VRX_HOST_REGISTRY");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (configHome.isEmpty())
        configHome = QDir::homePath() + QStringLiteral("/.config");
    return configHome + QStringLiteral("/Qelvora/host-registry.ini");
}

HostRegistry::HostRegistry(QString iniPath) : m_iniPath(std::move(iniPath)) {}

bool HostRegistry::keyExists(const QString& keyPath) const
{
    // A key exists when it holds a value or a subkey (an empty key holds the marker).
    auto store = openStore(m_iniPath);
    store->beginGroup(groupOf(keyPath));
    return !store->childKeys().isEmpty() || !store->childGroups().isEmpty();
}

bool HostRegistry::createKey(const QString& keyPath)
{
    if (keyExists(keyPath))
        return true;
    auto store = openStore(m_iniPath);
    store->setValue(groupOf(keyPath) + QLatin1Char('/') + KeyMarker, QString());
    store->sync();
    return store->status() == QSettings::NoError;
}

std::optional<QString> HostRegistry::readValue(const QString& keyPath, const QString& valueName) const
{
    auto store = openStore(m_iniPath);
    const QVariant value = store->value(groupOf(keyPath) + QLatin1Char('/') + valueName);
    if (!value.isValid())
        return std::nullopt;
    // The INI form reads an unquoted value with commas as a list.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

bool HostRegistry::writeValue(const QString& keyPath, const QString& valueName, const QString& value)
{
    auto store = openStore(m_iniPath);
    store->setValue(groupOf(keyPath) + QLatin1Char('/') + valueName, value);
    store->sync();
    return store->status() == QSettings::NoError;
}
