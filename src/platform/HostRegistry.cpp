#include "platform/HostRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <memory>

namespace {

#ifdef Q_OS_WIN
// An empty key has no values; the store keeps it as this one marker.
const QString KeyMarker = QStringLiteral(".key");
#endif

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

namespace {

#ifndef Q_OS_WIN
// Whether the INI store has a section for the key, empty or not, however its
// parts are separated.
bool hasSection(const QString& iniPath, const QString& group)
{
    QFile file(iniPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))
            && groupOf(line.mid(1, line.size() - 2)) == group)
            return true;
    }
    return false;
}
#endif

} // namespace

bool HostRegistry::keyExists(const QString& keyPath) const
{
    // A key exists when it holds a value or a subkey; on the INI store an
    // empty section is an empty key.
    auto store = openStore(m_iniPath);
    store->beginGroup(groupOf(keyPath));
    if (!store->childKeys().isEmpty() || !store->childGroups().isEmpty())
        return true;
#ifdef Q_OS_WIN
    return false;
#else
    return hasSection(m_iniPath, groupOf(keyPath));
#endif
}

bool HostRegistry::createKey(const QString& keyPath)
{
    if (keyExists(keyPath))
        return true;
#ifdef Q_OS_WIN
    auto store = openStore(m_iniPath);
    store->setValue(groupOf(keyPath) + QLatin1Char('/') + KeyMarker, QString());
    store->sync();
    return store->status() == QSettings::NoError;
#else
    // The store is the user's own file: only the new key's section is
    // appended, everything else stays as it was written.
    QDir().mkpath(QFileInfo(m_iniPath).absolutePath());
    QFile file(m_iniPath);
    QByteArray before;
    if (file.open(QIODevice::ReadOnly)) {
        before = file.readAll();
        file.close();
    }
    const QByteArray lineEnd = before.contains("\r\n") ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
    QByteArray section;
    if (!before.isEmpty() && !before.endsWith('\n'))
        section += lineEnd;
    section += '[' + groupOf(keyPath).toUtf8() + ']' + lineEnd;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    return file.write(section) == section.size() && file.flush();
#endif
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
